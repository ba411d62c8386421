/*
 * Writes a played run's input as input-script lines made by FormatInputEvent, flushing after each
 * line so the record survives an abrupt end; Record does nothing before a successful Open.
 */
#include "platform/InputRecorder.h"

#include "platform/InputScript.h"

TInputRecorder::~TInputRecorder()
{
    if (File != nullptr) {
        std::fclose(File);
    }
}

bool TInputRecorder::Open(const std::string& path, const std::string& note, std::string& error)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        error = "cannot write the input record " + path;
        return false;
    }
    // The new file opens first, so a failed Open keeps the current record.
    if (File != nullptr) {
        std::fclose(File);
    }
    File = file;
    std::fprintf(File, "# Input recorded from a played run. %s\n", note.c_str());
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
