/*
 * Opens one stored entry of a zip archive on its own libzip handle. It exposes the entry both as a
 * C++ reader (Read, Seek, Size, Position) and, through ToSdlStream, as an SDL_RWops whose
 * callbacks reach the object through the stream's data1 pointer. Open checks that the entry
 * exists, has a known size and is stored uncompressed before it hands the archive and file handles
 * to the object. The object then owns both handles and closes them on destruction. Once converted,
 * the SDL stream owns the object, and SdlClose deletes it.
 */
#include "platform/ArchiveRecordStream.h"

#include "platform/SdlStream.h"

#include <SDL.h>
#include <zip.h>

#include <limits>

namespace
{

// Recovers the object from the SDL stream's user data pointer.
TArchiveRecordStream& StreamOf(SDL_RWops* context)
{
    return *static_cast<TArchiveRecordStream*>(context->hidden.unknown.data1);
}

Sint64 SdlSize(SDL_RWops* context)
{
    return static_cast<Sint64>(StreamOf(context).Size());
}

// Adds the offset to the chosen origin. A target that overflows, is negative or lies past the end
// sets SDL's error, and -1 is returned. For a record of 1000 bytes at position 400, RW_SEEK_CUR
// with -500 fails, while RW_SEEK_END with -200 gives 800.
Sint64 SdlSeek(SDL_RWops* context, Sint64 offset, int whence)
{
    TArchiveRecordStream& stream = StreamOf(context);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) {
        base = static_cast<Sint64>(stream.Position());
    } else if (whence == RW_SEEK_END) {
        base = static_cast<Sint64>(stream.Size());
    } else if (whence != RW_SEEK_SET) {
        return SDL_SetError("unknown seek origin");
    }
    Sint64 target = 0;
    if (__builtin_add_overflow(base, offset, &target) || target < 0 ||
        !stream.Seek(static_cast<uint64_t>(target))) {
        return SDL_SetError("seek outside the archive record");
    }
    return target;
}

size_t SdlRead(SDL_RWops* context, void* out, size_t size, size_t count)
{
    // Zero-sized items, or a product that overflows size_t, read nothing. Incomplete items are
    // left out of the count: with 10 bytes left, size 4 and count 3 reads all 10 bytes and returns
    // 2.
    if (size == 0 || count > std::numeric_limits<size_t>::max() / size) {
        return 0;
    }
    return StreamOf(context).Read(out, size * count) / size;
}

size_t SdlWrite(SDL_RWops*, const void*, size_t, size_t)
{
    SDL_SetError("archive records are read-only");
    return 0;
}

int SdlClose(SDL_RWops* context)
{
    // Deletes the object, which closes its zip handles, then frees the RWops itself.
    delete &StreamOf(context);
    SDL_FreeRW(context);
    return 0;
}

} // namespace

std::unique_ptr<TArchiveRecordStream> TArchiveRecordStream::Open(const std::string& archivePath,
                                                                 std::string_view name, std::string& error)
{
    const std::string recordName(name);
    int code = 0;
    // A separate zip handle for each stream, so the stream shares no libzip state with any
    // TArchive.
    zip* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        error = "cannot open " + archivePath;
        return nullptr;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, recordName.c_str(), ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        !(stat.valid & ZIP_STAT_COMP_METHOD)) {
        error = "record not found: " + recordName;
    } else if (stat.comp_method != ZIP_CM_STORE) {
        error = "record is compressed: " + recordName;
    } else if (zip_file_t* file = zip_fopen(archive, recordName.c_str(), ZIP_FL_ENC_RAW)) {
        // On success the archive handle passes to the object; every other path discards it below.
        return std::unique_ptr<TArchiveRecordStream>(new TArchiveRecordStream(archive, file, stat.size));
    } else {
        error = "cannot open record: " + recordName;
    }
    zip_discard(archive);
    return nullptr;
}

SDL_RWops* TArchiveRecordStream::ToSdlStream(std::unique_ptr<TArchiveRecordStream> stream)
{
    constexpr TSdlStreamCalls kCalls{SdlSize, SdlSeek, SdlRead, SdlWrite, SdlClose};
    SDL_RWops* sdlStream = NewSdlStream(kCalls, stream.get());
    if (sdlStream != nullptr) {
        // Ownership passes to the SDL stream only when the stream was created; otherwise the
        // unique_ptr still deletes the object when this function returns.
        stream.release();
    }
    return sdlStream;
}

TArchiveRecordStream::TArchiveRecordStream(zip* archive, zip_file* file, uint64_t length)
    : Archive(archive), File(file), Length(length)
{
}

TArchiveRecordStream::~TArchiveRecordStream()
{
    zip_fclose(File);
    zip_discard(Archive);
}

size_t TArchiveRecordStream::Read(void* out, size_t bytes)
{
    size_t done = 0;
    // Loops because zip_fread may return fewer bytes than asked. It stops at the record's end, or
    // when a read returns 0 or an error, and returns what was read so far.
    while (done < bytes && At < Length) {
        const zip_int64_t got = zip_fread(File, static_cast<uint8_t*>(out) + done, bytes - done);
        if (got <= 0) {
            break;
        }
        done += static_cast<size_t>(got);
        At += static_cast<uint64_t>(got);
    }
    return done;
}

bool TArchiveRecordStream::Seek(uint64_t position)
{
    // Positions up to and including Length are allowed, so seeking exactly to the end succeeds and
    // the next Read returns 0.
    if (position > Length || position > static_cast<uint64_t>(std::numeric_limits<zip_int64_t>::max())) {
        return false;
    }
    if (zip_fseek(File, static_cast<zip_int64_t>(position), SEEK_SET) != 0) {
        return false;
    }
    // At moves only after zip_fseek succeeds.
    At = position;
    return true;
}
