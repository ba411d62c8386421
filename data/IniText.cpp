/*
 * Parses INI text into sections and entries kept in first-appearance order, each with a map from
 * the lower-cased name to its index for lookups. Every reader goes through FindValue and falls
 * back to the caller's default. The parser and the writers share SectionForWriting and SetValue;
 * the parser passes replace false so an earlier key keeps its value, and the writers pass true.
 * ToText writes entries back in stored order, without the skipped comment lines.
 */
#include "data/IniText.h"

#include "data/TextCase.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace
{

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Each CR and LF becomes a space, so "a\r\nb" is stored as "a  b" and ToText never splits a value
// across lines.
std::string OneLine(std::string_view value)
{
    std::string line(value);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

} // namespace

bool ParseIniInteger(std::string_view text, int32_t& value)
{
    // from_chars takes a leading '-' but not '+', so one '+' is stripped here; "+-5" is refused,
    // because from_chars would otherwise read it as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    int32_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Rejects "", "+", values outside int32 and trailing text such as "12x"; value is only written
    // on success.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = parsed;
    return true;
}

TIniText::TIniText(std::string_view text)
{
    TSection* current = nullptr;
    while (!text.empty()) {
        const size_t lineEnd = text.find_first_of("\r\n");
        const std::string_view line = Trim(text.substr(0, lineEnd));
        text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);

        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            // A repeated header reopens the earlier section, so its keys join that section, and
            // keys already there keep their first value.
            current = &SectionForWriting(Trim(line.substr(1, line.size() - 2)));
            continue;
        }
        const size_t equals = line.find('=');
        // Key lines before the first section header are dropped.
        if (current == nullptr || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = Trim(line.substr(0, equals));
        if (!key.empty()) {
            // The value is everything after the first '=', trimmed: "a = b = c" gives key "a" and
            // value "b = c".
            SetValue(*current, key, std::string(Trim(line.substr(equals + 1))), false);
        }
    }
}

void TIniText::SetValue(TSection& section, std::string_view key, std::string value, bool replace)
{
    // try_emplace stores the next entry index only for a new name, so an existing key keeps the
    // spelling it was first written with.
    const auto [found, added] = section.KeyIndex.try_emplace(LowerAscii(key), section.Entries.size());
    if (added) {
        section.Entries.push_back({std::string(key), std::move(value)});
    } else if (replace) {
        section.Entries[found->second].Value = std::move(value);
    }
}

const TIniText::TSection* TIniText::FindSection(std::string_view section) const
{
    const auto found = SectionIndex.find(LowerAscii(section));
    return found == SectionIndex.end() ? nullptr : &Sections[found->second];
}

TIniText::TSection& TIniText::SectionForWriting(std::string_view section)
{
    const auto [found, added] = SectionIndex.try_emplace(LowerAscii(section), Sections.size());
    if (added) {
        Sections.push_back({std::string(section), {}, {}});
    }
    return Sections[found->second];
}

const std::string* TIniText::FindValue(std::string_view section, std::string_view key) const
{
    const TSection* found = FindSection(section);
    if (found == nullptr) {
        return nullptr;
    }
    const auto entry = found->KeyIndex.find(LowerAscii(key));
    return entry == found->KeyIndex.end() ? nullptr : &found->Entries[entry->second].Value;
}

bool TIniText::HasSection(std::string_view section) const
{
    return FindSection(section) != nullptr;
}

bool TIniText::HasKey(std::string_view section, std::string_view key) const
{
    return FindValue(section, key) != nullptr;
}

std::vector<std::string> TIniText::SectionNames() const
{
    std::vector<std::string> names;
    names.reserve(Sections.size());
    for (const TSection& section : Sections) {
        names.push_back(section.Name);
    }
    return names;
}

std::string TIniText::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const
{
    const std::string* value = FindValue(section, key);
    return value != nullptr ? *value : std::string(fallback);
}

int32_t TIniText::ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const
{
    const std::string* value = FindValue(section, key);
    int32_t parsed = fallback;
    // A missing key, or a value such as "12x" or "1.5", gives fallback.
    return value != nullptr && ParseIniInteger(*value, parsed) ? parsed : fallback;
}

bool TIniText::ReadBool(std::string_view section, std::string_view key, bool fallback) const
{
    // The default is passed as 1 or 0; "2" and "-1" read as true, while "yes" does not parse and
    // gives the default.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

double TIniText::ReadFloat(std::string_view section, std::string_view key, double fallback) const
{
    const std::string* value = FindValue(section, key);
    if (value == nullptr || value->empty()) {
        return fallback;
    }
    std::string_view text = *value;
    // from_chars refuses a leading '+', so it is stripped first; it reads '.' decimals without
    // regard to locale.
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // "inf" and "nan" parse but are not finite, so they give fallback, as trailing text does.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) {
        return fallback;
    }
    return parsed;
}

void TIniText::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    SetValue(SectionForWriting(section), key, OneLine(value), true);
}

void TIniText::WriteInteger(std::string_view section, std::string_view key, int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void TIniText::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

std::string TIniText::ToText() const
{
    std::string text;
    for (const TSection& section : Sections) {
        if (!text.empty()) {
            text += "\r\n";
        }
        // A section without entries is still written as a header line, and an object with no
        // sections gives an empty string.
        text += "[" + section.Name + "]\r\n";
        for (const TEntry& entry : section.Entries) {
            text += entry.Key + "=" + entry.Value + "\r\n";
        }
    }
    return text;
}
