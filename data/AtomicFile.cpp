#include "data/AtomicFile.h"

#include "data/DataErrors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

[[noreturn]] void ThrowWriteError(const std::filesystem::path& path, int error)
{
    throw EDataError("Cannot write " + path.string() + ": " + std::strerror(error));
}

// Owns the descriptor and the name of the file being written until it takes the target's place.
class TPendingFile final
{
public:
    explicit TPendingFile(const std::filesystem::path& target)
    {
        for (int attempt = 0; Descriptor < 0; ++attempt) {
            Path = target;
            Path += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
            Descriptor = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (Descriptor < 0 && (errno != EEXIST || attempt >= 100)) {
                ThrowWriteError(target, errno);
            }
        }
    }
    ~TPendingFile()
    {
        if (Descriptor >= 0) {
            ::close(Descriptor);
        }
        if (!Committed) {
            ::unlink(Path.c_str());
        }
    }
    TPendingFile(const TPendingFile&) = delete;
    TPendingFile& operator=(const TPendingFile&) = delete;

    // 0 on success, else the errno of the failing step.
    int Write(std::span<const uint8_t> bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(Descriptor, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            bytes = bytes.subspan(static_cast<size_t>(written));
        }
        return 0;
    }

    // A replaced file keeps its permissions.
    void CopyModeFrom(const std::filesystem::path& target)
    {
        struct stat existing {
        };
        if (::stat(target.c_str(), &existing) == 0) {
            ::fchmod(Descriptor, existing.st_mode & 07777);
        }
    }

    int FlushAndClose()
    {
        if (::fsync(Descriptor) != 0) {
            return errno;
        }
        const int descriptor = Descriptor;
        Descriptor = -1;
        return ::close(descriptor) == 0 ? 0 : errno;
    }

    int RenameOver(const std::filesystem::path& target)
    {
        if (::rename(Path.c_str(), target.c_str()) != 0) {
            return errno;
        }
        Committed = true;
        return 0;
    }

private:
    std::filesystem::path Path;
    int Descriptor = -1;
    bool Committed = false;
};

// Makes the rename itself durable; a folder that cannot be synced loses nothing already written.
void SyncFolderOf(const std::filesystem::path& path)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw EDataError("Cannot open " + path.string());
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw EDataError("Cannot read " + path.string());
    }
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    TPendingFile pending(path);
    pending.CopyModeFrom(path);
    int error = pending.Write(bytes);
    if (error == 0) {
        error = pending.FlushAndClose();
    }
    if (error == 0) {
        error = pending.RenameOver(path);
    }
    if (error != 0) {
        ThrowWriteError(path, error);
    }
    SyncFolderOf(path);
}
