#pragma once

#include "platform/InputEvent.h"

#include <cstdio>
#include <string>

// Writes the input of a played run in the input-script format, so it can be replayed exactly.
class TInputRecorder final
{
public:
    TInputRecorder() = default;
    ~TInputRecorder();
    TInputRecorder(const TInputRecorder&) = delete;
    TInputRecorder& operator=(const TInputRecorder&) = delete;

    // Starts the file with `note` as a comment (how to replay it).
    bool Open(const std::string& path, const std::string& note, std::string& error);
    void Record(int tick, const TInputEvent& event);

private:
    std::FILE* File = nullptr;
};
