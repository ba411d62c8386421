#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// INI text as the game's data and settings files use it: "[Section]" lines and "Key=Value"
// lines, section and key names compared without regard to case, blanks around names and
// values ignored, lines starting with ';' or '#' and lines without '=' skipped. The first of
// repeated sections or keys wins.
//
// Readers never fail: a missing key, or a value that does not parse as the asked type, gives
// the caller's default. Integers are decimal 32-bit, Booleans are integers (0 false, any other
// true) and floats use '.' whatever the user's locale.
class TIniText final
{
public:
    TIniText() = default;
    explicit TIniText(std::string_view text);

    bool HasSection(std::string_view section) const;
    bool HasKey(std::string_view section, std::string_view key) const;
    // Sections in the order they first appear.
    std::vector<std::string> SectionNames() const;

    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
    double ReadFloat(std::string_view section, std::string_view key, double fallback) const;

    // Writing replaces a key's value or adds the key at the end of its section (new sections
    // go at the end). Line breaks in a value are written as spaces: a value is one line.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Sections and keys in order, CR LF line ends, a blank line between sections.
    std::string ToText() const;

private:
    struct TEntry {
        std::string Key;
        std::string Value;
    };
    struct TSection {
        std::string Name;
        std::vector<TEntry> Entries;
        // Lower-cased key -> index in Entries.
        std::unordered_map<std::string, size_t> KeyIndex;
    };

    const TSection* FindSection(std::string_view section) const;
    TSection& SectionForWriting(std::string_view section);
    static void SetValue(TSection& section, std::string_view key, std::string value, bool replace);
    const std::string* FindValue(std::string_view section, std::string_view key) const;

    std::vector<TSection> Sections;
    // Lower-cased section name -> index in Sections.
    std::unordered_map<std::string, size_t> SectionIndex;
};

// Decimal 32-bit integer with an optional sign and nothing else; false when it does not parse.
bool ParseIniInteger(std::string_view text, int32_t& value);
