/*
 * Reads and writes the zip-based data archives. Open loads the manifest entry and checks each
 * line's type, name and pattern size. It also rejects names listed twice or absent from the zip,
 * and keeps the records in manifest order. ReadRecord then reads a listed record whole through
 * ReadEntry, which bounds the size and checks that the bytes read match the directory's size.
 * TArchiveWriter collects entries in memory, and Write builds the manifest, writes everything to a
 * temporary file and renames it over the target. Fail and Close leave a TArchive either open with
 * its records or closed with none.
 */
#include "platform/Archive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <sstream>

namespace {

// Larger records than this are not game data; refusing them keeps a damaged archive from
// asking for absurd allocations.
constexpr zip_uint64_t kMaxRecordBytes = 256ull * 1024 * 1024;
// Room made at once for a record; a larger one grows as it is read.
constexpr zip_uint64_t kTrustedRecordBytes = 16ull * 1024 * 1024;

// A name must be non-empty, must not be the manifest's own, and must hold no tab or line break,
// since those would split a manifest line into the wrong fields.
bool ValidRecordName(const std::string& name)
{
    return !name.empty() && name != kArchiveManifestName &&
           name.find_first_of("\t\r\n") == std::string::npos;
}

// Reads a whole zip entry into `out`. Names are matched as raw bytes (ZIP_FL_ENC_RAW), with no
// encoding conversion.
bool ReadEntry(zip* archive, const char* name, std::vector<uint8_t>& out, std::string& error)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    // An entry whose size the directory does not give is treated as absent, because the read below
    // is checked against that size.
    if (zip_stat(archive, name, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        error = std::string("record not found: ") + name;
        return false;
    }
    if (stat.size > kMaxRecordBytes) {
        error = std::string("record too large: ") + name;
        return false;
    }
    zip_file_t* file = zip_fopen(archive, name, ZIP_FL_ENC_RAW);
    if (file == nullptr) {
        error = std::string("cannot open record: ") + name;
        return false;
    }
    // The record grows with what actually comes out of it: a damaged directory that claims a
    // huge size costs only the bytes the record really holds.
    out.clear();
    out.reserve(static_cast<size_t>(std::min<zip_uint64_t>(stat.size, kTrustedRecordBytes)));
    std::array<uint8_t, 64 * 1024> chunk;
    zip_int64_t got = 0;
    // Stops once the declared size is reached or a read yields nothing more. A record of 100 000
    // bytes takes two 64 KiB reads: 65 536 bytes, then 34 464.
    while (out.size() < stat.size && (got = zip_fread(file, chunk.data(), chunk.size())) > 0) {
        out.insert(out.end(), chunk.begin(), chunk.begin() + got);
    }
    zip_fclose(file);
    // A read error, or a count that differs from the directory's size, means the record is
    // damaged. `out` is emptied so that partial data is never taken for the record.
    if (got < 0 || out.size() != stat.size) {
        out.clear();
        error = std::string("damaged record: ") + name;
        return false;
    }
    return true;
}

// Splits the line on tabs. An other line needs exactly 2 fields and an image line exactly 4; any
// other type or count fails.
bool ParseManifestLine(const std::string& line, TArchiveRecord& record)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    // A carriage return left by CRLF line ends stays in the last field. An other line's name then
    // fails ValidRecordName, while stoi reads an image's height only up to it.
    while (std::getline(in, field, '\t')) {
        fields.push_back(field);
    }
    if (fields.size() == 2 && fields[0] == "other") {
        record = {fields[1], TRecordType::Other, 0, 0};
        return ValidRecordName(record.Name);
    }
    if (fields.size() == 4 && fields[0] == "image") {
        // stoi throws on text with no leading number or out of int range, and both make the line
        // invalid. Trailing text after the digits is accepted, so "16px" reads as 16.
        try {
            record = {fields[1], TRecordType::Image, std::stoi(fields[2]), std::stoi(fields[3])};
        } catch (const std::exception&) {
            return false;
        }
        // Zero or negative pattern sizes are rejected.
        return ValidRecordName(record.Name) && record.PatternWidth > 0 && record.PatternHeight > 0;
    }
    return false;
}

} // namespace

TArchive::~TArchive()
{
    Close();
}

// Prefixes the archive path and then closes, so a failed Open leaves no partly built record list.
// It always returns false, so callers can return its result directly.
bool TArchive::Fail(std::string message)
{
    Error = FilePath + ": " + std::move(message);
    Close();
    return false;
}

bool TArchive::Open(const std::string& path)
{
    // Reopening discards any previous archive and its records first.
    Close();
    FilePath = path;
    Error.clear();
    int code = 0;
    // On failure libzip leaves only an error code, which is turned into text here.
    Zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (Zip == nullptr) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        std::string text = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return Fail(text);
    }
    std::vector<uint8_t> manifest;
    std::string readError;
    if (!ReadEntry(Zip, kArchiveManifestName, manifest, readError)) {
        return Fail("no record table (" + readError + ")");
    }
    // The manifest is split on '\n'; empty lines are skipped, so a trailing newline is harmless.
    std::istringstream lines(std::string(manifest.begin(), manifest.end()));
    std::string line;
    std::set<std::string> seen;
    while (std::getline(lines, line)) {
        if (line.empty()) {
            continue;
        }
        TArchiveRecord record;
        if (!ParseManifestLine(line, record)) {
            return Fail("bad record table line: " + line);
        }
        // `seen` holds the names accepted so far; a second listing of any name fails the whole
        // Open.
        if (!seen.insert(record.Name).second) {
            return Fail("record listed twice: " + record.Name);
        }
        // Every listed name must exist in the zip now, so later reads of a listed record do not
        // meet a missing entry.
        if (zip_name_locate(Zip, record.Name.c_str(), ZIP_FL_ENC_RAW) < 0) {
            return Fail("record listed but missing: " + record.Name);
        }
        Records.push_back(std::move(record));
    }
    return true;
}

void TArchive::Close()
{
    if (Zip != nullptr) {
        // The archive was opened read-only; zip_discard closes it without writing anything back.
        zip_discard(Zip);
        Zip = nullptr;
    }
    Records.clear();
}

const TArchiveRecord* TArchive::FindRecord(std::string_view name) const
{
    // Linear search in manifest order; Open has already made the names unique.
    auto found = std::find_if(Records.begin(), Records.end(),
                              [&](const TArchiveRecord& record) { return record.Name == name; });
    return found == Records.end() ? nullptr : &*found;
}

bool TArchive::ReadRecord(std::string_view name, std::vector<uint8_t>& out)
{
    out.clear();
    // Only names listed in the manifest are read, so the manifest itself and unlisted zip entries
    // are never returned as records.
    if (Zip == nullptr || FindRecord(name) == nullptr) {
        Error = FilePath + ": no record " + std::string(name);
        return false;
    }
    std::string readError;
    if (!ReadEntry(Zip, std::string(name).c_str(), out, readError)) {
        Error = FilePath + ": " + readError;
        return false;
    }
    return true;
}

void TArchiveWriter::AddImage(std::string name, std::vector<uint8_t> pngBytes, int patternWidth,
                              int patternHeight)
{
    // Nothing is checked here; names are validated when Write runs.
    Entries.push_back({{std::move(name), TRecordType::Image, patternWidth, patternHeight}, std::move(pngBytes)});
}

void TArchiveWriter::AddRecord(std::string name, std::vector<uint8_t> bytes)
{
    Entries.push_back({{std::move(name), TRecordType::Other, 0, 0}, std::move(bytes)});
}

bool TArchiveWriter::Write(const std::string& path, std::string& error) const
{
    std::string manifest;
    std::set<std::string> seen;
    for (const Entry& entry : Entries) {
        const TArchiveRecord& record = entry.Record;
        // An invalid or repeated name fails Write before any file is touched.
        if (!ValidRecordName(record.Name) || !seen.insert(record.Name).second) {
            error = "invalid or repeated record name: " + record.Name;
            return false;
        }
        if (record.Type == TRecordType::Image) {
            manifest += "image\t" + record.Name + "\t" + std::to_string(record.PatternWidth) + "\t" +
                        std::to_string(record.PatternHeight) + "\n";
        } else {
            manifest += "other\t" + record.Name + "\n";
        }
    }

    // Writing goes to path + ".tmp", and only a finished zip replaces `path`, so a failure leaves
    // any existing archive as it was.
    const std::string temporary = path + ".tmp";
    // A temporary file left by an earlier failed write is removed first.
    std::remove(temporary.c_str());
    int code = 0;
    zip* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) {
        error = "cannot create " + temporary;
        return false;
    }
    auto add = [&](const std::string& name, const void* bytes, size_t size, bool compress) {
        // With flag 0, libzip does not free the buffer. The manifest and Entries must stay alive
        // until zip_close, which is when the data is actually read.
        zip_source_t* source = zip_source_buffer(archive, bytes, size, 0);
        if (source == nullptr) {
            return false;
        }
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW);
        if (index < 0) {
            // A source that zip_file_add did not take still belongs to the caller and is freed
            // here.
            zip_source_free(source);
            return false;
        }
        zip_set_file_compression(archive, index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive, index, 0, 0);
        return true;
    };
    // The manifest goes in first, compressed. Once `ok` turns false, the && skips every remaining
    // add.
    bool ok = add(kArchiveManifestName, manifest.data(), manifest.size(), true);
    for (const Entry& entry : Entries) {
        // Pictures and Vorbis data are compressed already; deflating them again only costs time.
        const bool compress = entry.Record.Type == TRecordType::Other &&
                              entry.Record.Name.find(".ogg") == std::string::npos;
        ok = ok && add(entry.Record.Name, entry.Bytes.data(), entry.Bytes.size(), compress);
    }
    if (!ok) {
        error = std::string("cannot add records: ") + zip_strerror(archive);
        zip_discard(archive);
        std::remove(temporary.c_str());
        return false;
    }
    // zip_close is where the file is actually written. On failure the handle stays open, so it is
    // discarded.
    if (zip_close(archive) != 0) {
        error = std::string("cannot write ") + temporary + ": " + zip_strerror(archive);
        zip_discard(archive);
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temporary + " to " + path;
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
