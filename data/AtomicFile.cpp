#include "data/AtomicFile.h"

#include "data/DataErrors.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A new file is named after its target, the writing process and an attempt number:
// "profiles.sav.tmp-1234-0".
constexpr std::string_view kNewFileMarker = ".tmp-";

std::filesystem::path NewFileName(const std::filesystem::path& target, int attempt)
{
    std::filesystem::path name = target;
    name += std::string(kNewFileMarker) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    return name;
}

// The id of the process that wrote the new file `fileName` of `targetName`; 0 when the name
// is not one of ours.
pid_t WriterOf(std::string_view fileName, std::string_view targetName)
{
    if (!fileName.starts_with(targetName) ||
        !fileName.substr(targetName.size()).starts_with(kNewFileMarker)) {
        return 0;
    }
    const std::string_view rest = fileName.substr(targetName.size() + kNewFileMarker.size());
    pid_t writer = 0;
    const auto [afterPid, pidError] = std::from_chars(rest.data(), rest.data() + rest.size(), writer);
    if (pidError != std::errc() || writer <= 0 || afterPid == rest.data() + rest.size() || *afterPid != '-') {
        return 0;
    }
    int attempt = 0;
    const auto [end, attemptError] = std::from_chars(afterPid + 1, rest.data() + rest.size(), attempt);
    return attemptError == std::errc() && end == rest.data() + rest.size() ? writer : 0;
}

bool ProcessIsGone(pid_t process)
{
    // Our own id on an old file is a former process that had it before us: nothing of this
    // process is being written while it looks.
    return process == ::getpid() || (::kill(process, 0) != 0 && errno == ESRCH);
}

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
            Path = NewFileName(target, attempt);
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

void RemoveAbandonedNewFiles(const std::filesystem::path& path)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string targetName = path.filename().string();
    // A folder that cannot be listed keeps its files; they cost space, not saves.
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const pid_t writer = WriterOf(entry->path().filename().string(), targetName);
        std::error_code ignored;
        if (writer != 0 && ProcessIsGone(writer) && entry->is_regular_file(ignored)) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}
