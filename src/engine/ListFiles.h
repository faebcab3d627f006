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

// Writes every variable ("set x:=2") or every function ("function f(x):=x^2")
// in store order. The lines go to a temporary file in the same directory that
// then replaces the old file, so a failed save leaves the old list whole.
// Returns false, writing nothing, when the file cannot be written.
bool SaveVariables(const std::string& path = VariableListFile);
bool SaveFunctions(const std::string& path = FunctionListFile);

} // namespace quorbel
