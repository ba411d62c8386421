#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The command line of vnstreams, the tool that reads and writes the game's container files
// (levels, player animation sets, the configuration, profiles):
//
//   vnstreams list FILE                      streams with their sizes
//   vnstreams extract FILE NAME [OUT]        one stream to OUT, or to standard output
//   vnstreams pack OUT NAME=PATH... [--compress] [--encrypt]
//   vnstreams check FILE                     whether the file reads completely
//
// Every command takes --key K or --key-file F; without them the key is VN_CONTAINER_KEY from
// the environment, else the game's default. Keys are never printed. Exit status: 0 done,
// 1 failed (unreadable or corrupt file, unknown stream, write error), 2 wrong usage.
int RunStreamsTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
