#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct zip;
struct zip_file;
struct SDL_RWops;

// One stored (uncompressed) record of an archive, read piece by piece from where it lies in
// the file: long records such as music then need no copy in memory. It opens the archive file
// on a handle of its own, so it may be read on another thread (the audio device's) than the
// one that uses the archive. A compressed record cannot be read from any position and is not
// opened.
class TArchiveRecordStream final
{
public:
    // nullptr (and `error`) when the archive or the record cannot be opened, or the record is
    // compressed.
    static std::unique_ptr<TArchiveRecordStream> Open(const std::string& archivePath, std::string_view name,
                                                      std::string& error);
    // An SDL stream over the record that frees it when closed.
    static SDL_RWops* ToSdlStream(std::unique_ptr<TArchiveRecordStream> stream);

    ~TArchiveRecordStream();
    TArchiveRecordStream(const TArchiveRecordStream&) = delete;
    TArchiveRecordStream& operator=(const TArchiveRecordStream&) = delete;

    uint64_t Size() const { return Length; }
    uint64_t Position() const { return At; }
    // Up to `bytes` from the current position: fewer at the end, 0 past it or when the file
    // cannot be read.
    size_t Read(void* out, size_t bytes);
    // False (and the position unchanged) beyond the end.
    bool Seek(uint64_t position);

private:
    TArchiveRecordStream(zip* archive, zip_file* file, uint64_t length);

    zip* Archive;
    zip_file* File;
    uint64_t Length;
    uint64_t At = 0;
};
