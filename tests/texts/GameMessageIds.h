#pragma once

#include <string_view>
#include <vector>

// The complete list of message ids the windows, scenes and gameplay translate.
const std::vector<std::string_view>& GameMessageIds();
