/*
 * Hands the program's arguments, minus the program name, to RunStreamsTool.
 */
#include "tools/vnstreams/StreamsTool.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return RunStreamsTool(arguments, std::cout, std::cerr);
}
