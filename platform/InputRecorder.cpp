#include "platform/InputRecorder.h"

#include "platform/InputScript.h"

TInputRecorder::~TInputRecorder()
{
    if (File != nullptr) {
        std::fclose(File);
    }
}

bool TInputRecorder::Open(const std::string& path, std::string& error)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        error = "cannot write the input record " + path;
        return false;
    }
    if (File != nullptr) {
        std::fclose(File);
    }
    File = file;
    std::fputs("# Input recorded from a played run; replay it with --input.\n", File);
    return true;
}

void TInputRecorder::Record(int tick, const TInputEvent& event)
{
    if (File == nullptr) {
        return;
    }
    std::fputs(FormatInputEvent(tick, event).c_str(), File);
    std::fputc('\n', File);
    std::fflush(File);
}
