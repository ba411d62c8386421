#include "engine/VNRestart.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace
{

// The running program itself, whatever name or folder it was started by.
constexpr const char* kRunningProgram = "/proc/self/exe";

} // namespace

bool RestartProgram(char** argv, std::string& error)
{
    if (argv == nullptr || argv[0] == nullptr) {
        error = "the game cannot restart itself: it was started without a program name";
        return false;
    }
    execv(kRunningProgram, argv);
    // Where the running program cannot be named that way, by the name it was started with.
    execvp(argv[0], argv);
    error = std::string("the game cannot restart itself: ") + std::strerror(errno);
    return false;
}
