/*
 * Tests how the variable and function list files are saved and loaded, each test in its own
 * temporary working directory. Saves write one "set" or "function" line per entry with CRLF
 * endings. A save replaces the whole file while keeping its permissions and any symbolic link,
 * reports failures, removes leftover temporaries and falls back to writing in place. Restart
 * reloads the engine from the files, and ListsChangedSinceSaved compares the stores with what was
 * last read or saved.
 */
#include "EngineFixture.h"
#include "ListFiles.h"
#include "TempDirectory.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace quorbel {
namespace {

class ListFilesTest : public EngineTest {
protected:
    // What the next start of the program would find.
    static void Restart()
    {
        // InitEngine resets the engine before the lists are loaded, so only what is in the files
        // survives.
        InitEngine();
        LoadListFiles();
    }
    static std::vector<std::string> FileNames()
    {
        std::vector<std::string> names;
        // The tests use relative paths, so "." is the per-test directory; sorting makes the
        // comparisons independent of the directory order.
        for (const auto& entry : std::filesystem::directory_iterator("."))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Every test expects this directory to start empty, as FileNames shows by listing only the
    // files the test creates.
    TempWorkingDirectory directory_;
};

TEST_F(ListFilesTest, VariablesAreSavedByValueAndReadBack)
{
    EvaluateExpression("set Radius:=2");
    EvaluateExpression("set x:=1/3");
    EvaluateExpression("set abcdefghijklm:=-1e-20");
    ASSERT_TRUE(SaveVariables());
    // Names are saved lower-cased and cut to ten characters, and values are saved in the
    // fourteen-digit result format.
    EXPECT_EQ(ReadFile(VariableListFile), "set radius:=2\r\nset x:=0.33333333333333\r\nset abcdefghij:=-1E-20\r\n");

    Restart();
    // The value read back is the rounded 0.33333333333333, not 1/3.
    EXPECT_EQ(EvaluateExpression("x").value, 0.33333333333333);
    EXPECT_EQ(EvaluateExpression("abcdefghij").value, -1e-20);
    EXPECT_EQ(Variables.size(), 3u);
}

TEST_F(ListFilesTest, FunctionsComeBackInReverseOrderOfTheFile)
{
    for (const char* line : {"function a(x):=x+1", "function b(x;y):=x*y-y", "function c(x):=-(x^2)"})
        ASSERT_EQ(EvaluateExpression(line).code, 108);
    ASSERT_TRUE(SaveFunctions());
    // Functions are saved newest first. Loading reverses that order again, so the second save
    // lists them oldest first.
    EXPECT_EQ(ReadFile(FunctionListFile), "function c(x):=-(x^2)\r\nfunction b(x;y):=x*y-y\r\nfunction a(x):=x+1\r\n");

    Restart();
    ASSERT_TRUE(SaveFunctions());
    EXPECT_EQ(ReadFile(FunctionListFile), "function a(x):=x+1\r\nfunction b(x;y):=x*y-y\r\nfunction c(x):=-(x^2)\r\n");
    EXPECT_EQ(EvaluateExpression("b(2;3)").value, 3.0);
}

TEST_F(ListFilesTest, FunctionsAreReadBeforeTheVariablesThatUseThem)
{
    // y can only be 9 if sq is defined before the variable file is read.
    WriteFile(VariableListFile, "set y:=sq(3)\r\n");
    WriteFile(FunctionListFile, "function sq(x):=x*x\r\n");
    Restart();
    EXPECT_EQ(EvaluateExpression("y").value, 9.0);
}

TEST_F(ListFilesTest, AnyLineEndAndBadLinesAreTakenInStride)
{
    using namespace std::string_literals;
    // The lines mix a byte-order mark, CRLF, LF and a bare CR, a bad line, an empty line, values
    // that overflow or fault, text after a NUL, a 100000-character name, three million
    // parentheses, invalid bytes and a last line with no ending. Only a, b, c, d, the ten-e name
    // and last are kept.
    const std::string lines = "\xEF\xBB\xBFset a:=1\r\n"
                              "set b:=2\n"
                              "set c:=3\r"
                              "garbage #\r\n"
                              "\r\n"
                              "set big:=1e400\r\n"
                              "set zero:=0^3\r\n"s +
        "set d:=4\0junk\r\n"s + "set " + std::string(100000, 'e') + ":=5\r\n" + std::string(3000000, '(') + "\r\n" +
        "set \xFF\xFE:=6\r\n" + "set last:=7";
    WriteFile(VariableListFile, lines);
    EXPECT_TRUE(LoadListFile(VariableListFile));
    std::vector<std::string> names;
    for (const TVariable& v : Variables)
        names.push_back(VariableListLine(v));
    EXPECT_EQ(names, (std::vector<std::string> {"a:=1", "b:=2", "c:=3", "d:=4", "eeeeeeeeee:=5", "last:=7"}));
}

TEST_F(ListFilesTest, MissingFilesAreSkippedSilently)
{
    // A missing file makes LoadListFile return false, and Restart then leaves both stores empty.
    EXPECT_FALSE(LoadListFile(VariableListFile));
    Restart();
    EXPECT_TRUE(Variables.empty());
    EXPECT_TRUE(Functions.empty());
}

TEST_F(ListFilesTest, SavingReplacesTheFileWholeAndKeepsItsPermissions)
{
    WriteFile(VariableListFile, "set old:=1\r\n");
    ::chmod(VariableListFile, 0640);
    EvaluateExpression("set x:=2");
    ASSERT_TRUE(SaveVariables());
    EXPECT_EQ(ReadFile(VariableListFile), "set x:=2\r\n");
    struct stat info { };
    ASSERT_EQ(::stat(VariableListFile, &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // No temporary file is left beside the saved one.
    EXPECT_EQ(FileNames(), (std::vector<std::string> {"variable.lst"}));

    // An empty store writes an empty file.
    Variables.Clear();
    ASSERT_TRUE(SaveVariables());
    EXPECT_EQ(ReadFile(VariableListFile), "");
}

TEST_F(ListFilesTest, AFailedSaveLeavesNoTraceAndReportsIt)
{
    EvaluateExpression("set x:=2");
    // A directory at the target path cannot be replaced by a file. Like a parent directory that
    // does not exist, it makes the save fail and leaves nothing else behind.
    std::filesystem::create_directory(VariableListFile); // cannot be replaced by a file
    EXPECT_FALSE(SaveVariables());
    EXPECT_TRUE(std::filesystem::is_directory(VariableListFile));
    EXPECT_FALSE(SaveVariables("no-such-directory/variable.lst"));
    EXPECT_EQ(FileNames(), (std::vector<std::string> {"variable.lst"}));
}

TEST_F(ListFilesTest, ASymbolicLinkIsSavedThroughAndStaysALink)
{
    std::filesystem::create_directory("lists");
    WriteFile("lists/mine.lst", "set old:=1\r\n");
    std::filesystem::create_symlink("lists/mine.lst", VariableListFile);
    // A dangling link to a file that does not exist yet is written through as well, and the target
    // gets created.
    std::filesystem::create_symlink("lists/new.lst", FunctionListFile); // not there yet
    EvaluateExpression("set x:=2");
    EvaluateExpression("function f(x):=x");
    ASSERT_TRUE(SaveVariables());
    ASSERT_TRUE(SaveFunctions());
    EXPECT_TRUE(std::filesystem::is_symlink(VariableListFile));
    EXPECT_TRUE(std::filesystem::is_symlink(FunctionListFile));
    EXPECT_EQ(ReadFile("lists/mine.lst"), "set x:=2\r\n");
    EXPECT_EQ(ReadFile("lists/new.lst"), "function f(x):=x\r\n");
    EXPECT_EQ(FileNames(), (std::vector<std::string> {"function.lst", "lists", "variable.lst"}));
}

TEST_F(ListFilesTest, AReadOnlyFileIsNotReplaced)
{
    WriteFile(VariableListFile, "set old:=1\r\n");
    ::chmod(VariableListFile, 0444);
    EvaluateExpression("set x:=2");
    const TSaveResult result = SaveVariables();
    EXPECT_FALSE(result);
    // The failure reason is the system's text for EACCES.
    EXPECT_EQ(result.reason, std::generic_category().message(EACCES));
    EXPECT_EQ(ReadFile(VariableListFile), "set old:=1\r\n");
    EXPECT_EQ(FileNames(), (std::vector<std::string> {"variable.lst"}));
}

TEST_F(ListFilesTest, AFileInADirectoryWithoutRoomForATemporaryIsWrittenInPlace)
{
    // The directory refuses new files to anyone but root, so root tries it
    // as an unprivileged user.
    WriteFile(VariableListFile, "set old:=1\r\n");
    WriteFile(FunctionListFile, "function old(x):=x\r\n");
    ::chmod(VariableListFile, 0666);
    ::chmod(FunctionListFile, 0444);
    ::chmod(".", 0555);
    EvaluateExpression("set x:=2");
    EvaluateExpression("function f(x):=x");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // When running as root, the child switches to user and group 65534 and exits with 3 if it
        // cannot.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        ::_exit((SaveVariables() ? 0 : 1) | (SaveFunctions() ? 2 : 0));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(".", 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0); // variables written, functions refused
    EXPECT_EQ(ReadFile(VariableListFile), "set x:=2\r\n");
    EXPECT_EQ(ReadFile(FunctionListFile), "function old(x):=x\r\n");
    EXPECT_EQ(FileNames(), (std::vector<std::string> {"function.lst", "variable.lst"}));
}

TEST_F(ListFilesTest, ASaveRemovesTheTemporariesAnInterruptedSaveOfTheSameFileLeft)
{
    // Saving variable.lst removes the temporary named for variable.lst and the one with only a
    // six-character suffix, but keeps the one for function.lst and .quorbel-save-notes.
    for (const char* name : {".quorbel-save-variable.lst-a1B2c3", ".quorbel-save-Zx9yQ1",
                             ".quorbel-save-function.lst-a1B2c3", ".quorbel-save-notes"})
        WriteFile(name, std::string(1000, 'x'));
    EvaluateExpression("set x:=2");
    ASSERT_TRUE(SaveVariables());
    EXPECT_EQ(FileNames(),
              (std::vector<std::string> {".quorbel-save-function.lst-a1B2c3", ".quorbel-save-notes", "variable.lst"}));
}

TEST_F(ListFilesTest, ChangesCountFromTheLastReadingOrSaving)
{
    WriteFile(VariableListFile, "set a:=1\r\ngarbage #\r\n");
    Restart();
    EXPECT_FALSE(ListsChangedSinceSaved()); // a dropped line is no change
    // Setting a variable to the value it already holds is no change.
    EvaluateExpression("set a:=1");
    EXPECT_FALSE(ListsChangedSinceSaved());
    EvaluateExpression("set b:=2");
    EXPECT_TRUE(ListsChangedSinceSaved());
    ASSERT_TRUE(SaveVariables());
    EXPECT_FALSE(ListsChangedSinceSaved());
    EvaluateExpression("function f(x):=x");
    EXPECT_TRUE(ListsChangedSinceSaved());
    Functions.DeleteFunction("f");
    // Deleting f restores the saved state, so the check compares contents rather than keeping a
    // dirty flag.
    EXPECT_FALSE(ListsChangedSinceSaved());
    Variables.DeleteVariable("a");
    EXPECT_TRUE(ListsChangedSinceSaved());
}

} // namespace
} // namespace quorbel
