#pragma once
// Saving the variables and the functions from the windows: as the list files
// do, and a failure is told to the user, so that definitions are never
// thought saved when they are not.

namespace quorbel {

// Writes "variable.lst" (or "function.lst"); when that fails, reports "Could
// not save variable.lst: " and the reason through the application's failure
// presenter. Returns whether the file was written.
bool SaveVariableList();
bool SaveFunctionList();

} // namespace quorbel
