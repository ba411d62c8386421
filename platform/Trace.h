#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One named value of a trace line: a number or a text.
struct TTraceField {
    TTraceField(std::string key, long long value) : Key(std::move(key)), Value(value) {}
    TTraceField(std::string key, int value) : Key(std::move(key)), Value(static_cast<long long>(value)) {}
    TTraceField(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    TTraceField(std::string key, const char* value) : Key(std::move(key)), Value(std::string(value)) {}

    std::string Key;
    std::variant<long long, std::string> Value;
};

// The flow of a run, one JSON object a line ({"tick":12,"event":"command","command":69}), so a
// test or a person can check what happened and when. Lines are kept in memory and, once a file
// is opened, also written to it as they come.
class TTrace final
{
public:
    TTrace() = default;
    ~TTrace();
    TTrace(const TTrace&) = delete;
    TTrace& operator=(const TTrace&) = delete;

    bool OpenFile(const std::string& path, std::string& error);
    void Write(int tick, std::string_view event, std::initializer_list<TTraceField> fields = {});
    const std::vector<std::string>& Lines() const { return Written; }

private:
    std::FILE* File = nullptr;
    std::vector<std::string> Written;
};
