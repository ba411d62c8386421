// Opens the bytes as a pictures archive and loads everything in it, as the game's start does.
#include "platform/Archive.h"
#include "platform/ImageStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

// Image records go through the image store, as the game's start loads them; every other record is
// read raw into one buffer that each read reuses.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // mkstemp replaces the trailing XXXXXX with a unique suffix, so runs side by side each get
    // their own file for the archive to open by path.
    char path[] = "/tmp/fuzz-archive-XXXXXX";
    const int descriptor = mkstemp(path);
    if (descriptor < 0) {
        return 0;
    }
    // A short write leaves written false, so a half-written file is never opened, yet it is still
    // removed below.
    const bool written = write(descriptor, data, size) == static_cast<ssize_t>(size);
    close(descriptor);
    TArchive archive;
    if (written && archive.Open(path)) {
        TImageStore images(nullptr);
        std::vector<uint8_t> bytes;
        for (int i = 0; i < archive.RecordCount(); ++i) {
            const TArchiveRecord& record = archive.Record(i);
            if (record.Type == TRecordType::Image) {
                images.LoadFromArchive(archive, record.Name);
            } else {
                archive.ReadRecord(record.Name, bytes);
            }
        }
    }
    // Runs whether or not the archive opened, so no temporary file is left behind.
    std::remove(path);
    return 0;
}
