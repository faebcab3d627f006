#pragma once
// Reading and writing "variable.lst" and "function.lst": one engine statement
// per line, CR LF line ends, in the working directory.

#include "FunkStore.h"

#include <string>

namespace quorbel {

inline constexpr const char* VariableListFile = "variable.lst";
inline constexpr const char* FunctionListFile = "function.lst";

// "x:=2": a variable as its window lists it.
std::string VariableListLine(const TVariable& variable);
// "f(x;y):=x*y-y": a function as its window lists it.
std::string FunctionListLine(const TFunctionDef& function);

// Feeds every line of the file to EvaluateExpression, as if typed, ignoring
// every outcome: a line that does not parse, or that faults, is simply lost.
// Lines may end in CR LF, LF or CR; a leading UTF-8 byte-order mark is
// skipped. A missing or unreadable file is skipped. Returns whether the file
// could be opened.
bool LoadListFile(const std::string& path);

// The start-up reading: "function.lst" first, then "variable.lst".
void LoadListFiles();

// The outcome of a save: whether the file was written and, when not, why
// ("Permission denied").
struct TSaveResult {
    bool ok = true;
    std::string reason;
    explicit operator bool() const { return ok; }
};

// Writes every variable ("set x:=2") or every function ("function f(x):=x^2")
// in store order. The lines go to a temporary file in the same directory that
// then replaces the old file, so a failed or interrupted save leaves the old
// list whole; a symbolic link is saved through, so the file it points to is
// replaced and the link stays. A file without any write permission is not
// replaced. When the directory admits no temporary file but the file itself
// is writable, the file is written in place. Temporaries that an interrupted
// earlier save of the same file left behind are removed.
TSaveResult SaveVariables(const std::string& path = VariableListFile);
TSaveResult SaveFunctions(const std::string& path = FunctionListFile);

// What SaveVariables and SaveFunctions would write now.
std::string VariableListText();
std::string FunctionListText();

// Whether the variables or the functions differ from what LoadListFiles last
// read or a save last wrote (before either, from empty lists).
bool ListsChangedSinceSaved();

} // namespace quorbel
