#include "ListFiles.h"

#include "Evaluate.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quorbel {

std::string VariableListLine(const TVariable& variable)
{
    return variable.name + ":=" + FormatResult(variable.value);
}

std::string FunctionListLine(const TFunctionDef& function)
{
    return function.Print();
}

namespace {

void EvaluateListLine(const std::string& line)
{
    try {
        EvaluateExpression(line);
    } catch (const FloatingPointFault&) {
        // A saved line that overflows (say "set x:=1e400", edited by hand) is
        // dropped like any other line the engine rejects.
    }
}

bool WriteAll(int fd, const std::string& data)
{
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

std::string DirectoryOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Writes the file as a whole or not at all.
bool ReplaceFile(const std::string& path, const std::string& contents)
{
    std::string temporary = DirectoryOf(path) + ".quorbel-save-XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    temporary = name.data();

    // The new file gets the old one's permissions, or the usual ones for a new file.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    const bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!ok || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

bool LoadListFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;

    std::string line;
    bool firstLine = true;
    bool pendingCarriageReturn = false;
    auto finishLine = [&] {
        if (firstLine && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);
        firstLine = false;
        EvaluateListLine(line);
        line.clear();
    };

    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        for (std::size_t i = 0; i < n; ++i) {
            const char c = buffer[i];
            if (pendingCarriageReturn) {
                pendingCarriageReturn = false;
                if (c == '\n')
                    continue; // the LF of a CR LF pair
            }
            if (c == '\r') {
                finishLine();
                pendingCarriageReturn = true;
            } else if (c == '\n') {
                finishLine();
            } else {
                line.push_back(c);
            }
        }
    }
    if (!line.empty())
        finishLine();
    std::fclose(file);
    return true;
}

void LoadListFiles()
{
    LoadListFile(FunctionListFile);
    LoadListFile(VariableListFile);
}

bool SaveVariables(const std::string& path)
{
    std::string contents;
    for (const TVariable& variable : Variables)
        contents += "set " + VariableListLine(variable) + "\r\n";
    return ReplaceFile(path, contents);
}

bool SaveFunctions(const std::string& path)
{
    std::string contents;
    for (const TFunctionDef& function : Functions)
        contents += "function " + FunctionListLine(function) + "\r\n";
    return ReplaceFile(path, contents);
}

} // namespace quorbel
