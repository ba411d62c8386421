/*
 * Builds each trace line as a flat JSON object: tick and event first, then the fields in the order
 * given, numbers bare and texts quoted. Every line is kept in Written and, once OpenFile has
 * succeeded, also written to the file and flushed.
 */
#include "platform/Trace.h"

namespace
{

void AppendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

TTrace::~TTrace()
{
    if (File != nullptr) {
        std::fclose(File);
    }
}

// A failed open leaves any file already open in use.
bool TTrace::OpenFile(const std::string& path, std::string& error)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        error = "cannot write the trace file " + path;
        return false;
    }
    if (File != nullptr) {
        std::fclose(File);
    }
    File = file;
    return true;
}

void TTrace::Write(int tick, std::string_view event, std::initializer_list<TTraceField> fields)
{
    std::string line = "{\"tick\":" + std::to_string(tick) + ",\"event\":";
    AppendJsonString(line, event);
    for (const TTraceField& field : fields) {
        line += ',';
        AppendJsonString(line, field.Key);
        line += ':';
        if (const auto* number = std::get_if<long long>(&field.Value)) {
            line += std::to_string(*number);
        } else {
            AppendJsonString(line, std::get<std::string>(field.Value));
        }
    }
    line += '}';
    if (File != nullptr) {
        std::fputs(line.c_str(), File);
        std::fputc('\n', File);
        // A run that crashes or is killed still leaves every line written so far.
        std::fflush(File);
    }
    Written.push_back(std::move(line));
}
