#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct zip;

// The game's ".vndb" data archives: a zip file that holds every record under its exact name,
// plus one manifest entry listing the records in order with their type and, for pictures,
// the pattern (frame) size. The manifest is not a record: it is neither counted nor listed.
//
// Manifest lines, one per record, fields separated by a tab:
//   image <name> <pattern width> <pattern height>
//   other <name>
enum class TRecordType { Image, Other };

struct TArchiveRecord {
    std::string Name;
    TRecordType Type = TRecordType::Other;
    int PatternWidth = 0;
    int PatternHeight = 0;
};

inline constexpr const char* kArchiveManifestName = "vndb-manifest.txt";

// Read-only view of an archive; the game never writes into its data.
class TArchive final {
public:
    TArchive() = default;
    ~TArchive();
    TArchive(const TArchive&) = delete;
    TArchive& operator=(const TArchive&) = delete;

    // Opens and checks the whole table of records; false (and LastError) when the file is
    // missing, not a zip, or its manifest is missing or names an entry the zip lacks.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return Zip != nullptr; }
    const std::string& Path() const { return FilePath; }
    const std::string& LastError() const { return Error; }

    int RecordCount() const { return static_cast<int>(Records.size()); }
    const TArchiveRecord& Record(int index) const { return Records.at(index); }
    // Exact, case-sensitive name; nullptr when absent.
    const TArchiveRecord* FindRecord(std::string_view name) const;
    // Reads a whole record; false (and LastError) when absent or unreadable.
    bool ReadRecord(std::string_view name, std::vector<uint8_t>& out);

private:
    bool Fail(std::string message);

    zip* Zip = nullptr;
    std::string FilePath;
    std::string Error;
    std::vector<TArchiveRecord> Records;
};

// Builds an archive for the data build. Records keep the order they are added in; the file
// is written to a temporary name and renamed into place, with fixed timestamps so the same
// input always gives the same bytes.
class TArchiveWriter final {
public:
    void AddImage(std::string name, std::vector<uint8_t> pngBytes, int patternWidth, int patternHeight);
    void AddRecord(std::string name, std::vector<uint8_t> bytes);
    bool Write(const std::string& path, std::string& error) const;

private:
    struct Entry {
        TArchiveRecord Record;
        std::vector<uint8_t> Bytes;
    };
    std::vector<Entry> Entries;
};
