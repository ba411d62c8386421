#pragma once

#include "data/TextCase.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The stream-collection container every data file of the game goes through (levels, player
// animation sets, the configuration and the profiles): named byte streams kept in memory and
// stored together as one file.
//
// File: a compression marker ('&' compressed, else stored), an encryption marker ('*'
// enciphered, else plain), then the directory image, compressed with LZHCompress when marked
// and then enciphered with EncryptStream when marked. Directory image: the signature bytes
// 01..08, a signed 32-bit entry count, then per entry a 16-bit name length, the name, a signed
// 32-bit size and the bytes; all little-endian, entries sorted by name without regard to case.
//
// The game shares one container: each user loads a file, copies the streams it needs out and
// clears it again (TScopedStreams does both ends).
class THKStreams final
{
public:
    using TAskForKey = std::function<std::string(THKStreams& sender)>;
    using TNotify = std::function<void(THKStreams& sender)>;

    // Saving compresses / enciphers the directory image. A successful load replaces both, and
    // the key, with what the loaded file used, so a later save writes the same way.
    bool Compressed = true;
    bool Encrypted = false;
    // Enciphering needs a key of 1 to 255 bytes; with an empty key saving writes a plain file.
    std::string Key;
    // When set, asked for the key whenever an enciphered file is loaded.
    TAskForKey OnAskForKey;
    // When set, told just before a corrupt file is reported.
    TNotify OnCorrupt;

    // Copies `source` in under `name`. Nothing happens for an empty name or when a stream of
    // that name (compared without case) is already stored: the stored one stays.
    void AddStream(std::string_view name, std::span<const uint8_t> source);
    void AddText(std::string_view name, std::string_view text);

    // Replaces `destination` with the stored stream's bytes; false, leaving it untouched,
    // when no stream has that name.
    bool GetStream(std::string_view name, std::vector<uint8_t>& destination) const;
    bool GetText(std::string_view name, std::string& destination) const;

    // Stored names in directory order.
    std::vector<std::string> StreamNames() const;
    size_t StreamCount() const { return Directory.size(); }
    void ClearStreams();

    // Replace the stored streams with a container file's. Throw ECorruptFile ("File is
    // corrupt.") for a file that does not parse completely, is enciphered with another key
    // or decompresses badly; the stored streams and the three settings are then unchanged.
    // LoadFromFile throws EDataError when the file cannot be read; it never opens it for
    // writing.
    void LoadFromFile(const std::filesystem::path& path);
    void LoadFromStream(std::span<const uint8_t> image);

    // Largest directory image a compressed file may unpack to; a compressed file claiming
    // more is corrupt. The game compresses only small files (its largest compressed file holds
    // under 2 KiB, its largest stage, stored, 19 KiB): the bound keeps a damaged file of a few
    // hundred bytes from having the game decode hundreds of MiB. Stored files are not limited.
    static constexpr size_t kMaxUnpackedImage = size_t{1} << 20;

    // SaveToFile replaces the file only once the whole new one is on disk. Both throw
    // EDataError for a name over 65535 bytes, a stream over 2 GiB, a compressed directory
    // image over kMaxUnpackedImage, an unusable key or (files) a failed write.
    void SaveToFile(const std::filesystem::path& path) const;
    std::vector<uint8_t> SaveToStream() const;

private:
    using TDirectory = std::map<std::string, std::vector<uint8_t>, TNoCaseLess>;

    static std::optional<TDirectory> ParseDirectory(std::span<const uint8_t> image);
    [[noreturn]] void ReportCorrupt();
    std::vector<uint8_t> DirectoryImage() const;

    TDirectory Directory;
};

// The name under which a container file keeps its INI text: the file's own name with the
// extension ".ini" ("config.dat" holds "config.ini").
std::string IniStreamNameFor(const std::filesystem::path& containerFile);

// Clears the shared container on the way in and on every way out, so a user never sees
// streams another left behind, nor leaves its own to be saved by someone else.
class TScopedStreams final
{
public:
    explicit TScopedStreams(THKStreams& streams) : Streams(streams) { Streams.ClearStreams(); }
    ~TScopedStreams() { Streams.ClearStreams(); }
    TScopedStreams(const TScopedStreams&) = delete;
    TScopedStreams& operator=(const TScopedStreams&) = delete;

    THKStreams* operator->() const { return &Streams; }

private:
    THKStreams& Streams;
};
