#pragma once

#include <string>

// Replaces this process with a fresh run of the same program, with the same arguments and the
// same working folder. The process (and its id) stays the same, so the old and the new run
// never exist side by side. Returns only when the program cannot be started again, with the
// reason in `error`.
bool RestartProgram(char** argv, std::string& error);
