#include "ListFiles.h"

#include "Evaluate.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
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

std::string NameOf(const std::string& path)
{
    return path.substr(DirectoryOf(path).size());
}

TSaveResult Failure(int error)
{
    return {false, std::generic_category().message(error)};
}

// The file a save replaces: the path itself or, for a symbolic link, the file
// at the end of its chain, so that the link the user made stays a link.
bool ResolveLinks(std::string& path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info { };
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
            return false;
        const std::string link(target.data(), static_cast<std::size_t>(n));
        path = link.front() == '/' ? link : DirectoryOf(path) + link;
    }
    errno = ELOOP;
    return false;
}

constexpr std::string_view TemporaryPrefix = ".quorbel-save-";
constexpr std::size_t TemporaryTail = 6; // mkstemp's XXXXXX

// ".quorbel-save-variable.lst-XXXXXX": whose temporary it is shows in its name.
std::string TemporaryPattern(const std::string& path)
{
    return DirectoryOf(path) + std::string(TemporaryPrefix) + NameOf(path) + "-XXXXXX";
}

// A save killed between making its temporary and renaming it leaves the
// temporary behind; the next save of the same file removes it (as well as
// the unnamed ".quorbel-save-XXXXXX" of earlier releases).
void RemoveStaleTemporaries(const std::string& path)
{
    const std::string directory = DirectoryOf(path);
    DIR* listing = ::opendir(directory.empty() ? "." : directory.c_str());
    if (listing == nullptr)
        return;
    const std::string owned = std::string(TemporaryPrefix) + NameOf(path) + "-";
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        const bool ours = name.size() == owned.size() + TemporaryTail && name.starts_with(owned);
        const bool unnamed = name.size() == TemporaryPrefix.size() + TemporaryTail && name.starts_with(TemporaryPrefix);
        if (!ours && !unnamed)
            continue;
        const std::string stale = directory + std::string(name);
        struct stat info { };
        if (::lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(stale.c_str());
    }
    ::closedir(listing);
}

bool WriteAndSync(int fd, const std::string& contents)
{
    const bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (!ok)
        errno = error;
    return ok && closed;
}

// Makes a finished rename survive a power loss.
void SyncDirectory(const std::string& path)
{
    const std::string directory = DirectoryOf(path);
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The fallback for a directory that admits no new file: the file itself is
// overwritten, which an interrupted save can leave cut short.
TSaveResult WriteInPlace(const std::string& path, const std::string& contents)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0 || !WriteAndSync(fd, contents))
        return Failure(errno);
    return {};
}

// Writes the file as a whole or not at all.
TSaveResult ReplaceFile(std::string path, const std::string& contents)
{
    if (!ResolveLinks(path))
        return Failure(errno);
    struct stat old { };
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && S_ISREG(old.st_mode)) {
        // A file the user made read-only stays as it is, even for a user
        // whom the system would let replace it.
        if ((old.st_mode & 0222) == 0)
            return Failure(EACCES);
        if (::access(path.c_str(), W_OK) != 0)
            return Failure(errno);
    }
    RemoveStaleTemporaries(path);

    std::string temporary = TemporaryPattern(path);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        const int error = errno;
        if (exists && S_ISREG(old.st_mode) && (error == EACCES || error == EPERM))
            return WriteInPlace(path, contents);
        return Failure(error);
    }

    // The new file gets the old one's permissions, or the usual ones for a new file.
    if (exists) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    if (!WriteAndSync(fd, contents) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(temporary.c_str());
        return Failure(error);
    }
    SyncDirectory(path);
    return {};
}

// The list texts as last read or written.
std::string SavedVariables;
std::string SavedFunctions;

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
    SavedVariables = VariableListText();
    SavedFunctions = FunctionListText();
}

std::string VariableListText()
{
    std::string contents;
    for (const TVariable& variable : Variables)
        contents += "set " + VariableListLine(variable) + "\r\n";
    return contents;
}

std::string FunctionListText()
{
    std::string contents;
    for (const TFunctionDef& function : Functions)
        contents += "function " + FunctionListLine(function) + "\r\n";
    return contents;
}

TSaveResult SaveVariables(const std::string& path)
{
    std::string contents = VariableListText();
    TSaveResult result = ReplaceFile(path, contents);
    if (result)
        SavedVariables = std::move(contents);
    return result;
}

TSaveResult SaveFunctions(const std::string& path)
{
    std::string contents = FunctionListText();
    TSaveResult result = ReplaceFile(path, contents);
    if (result)
        SavedFunctions = std::move(contents);
    return result;
}

bool ListsChangedSinceSaved()
{
    return VariableListText() != SavedVariables || FunctionListText() != SavedFunctions;
}

} // namespace quorbel
