/*
 * Checks that atomic writes either replace a file completely or leave it as it was. The failure
 * cases run the write in a death-test child process. That child caps its file size with setrlimit,
 * so a 256 KiB write breaks part way. The parent then confirms that the old bytes survive and that
 * no extra file remains in the folder. Other cases cover a replace that cannot succeed, kept
 * permissions, an empty write and reading a missing file.
 */
#include "data/AtomicFile.h"
#include "data/DataErrors.h"
#include "data/HKStreamCol.h"
#include "tests/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace DataTest;

namespace
{

// Counts only the entries directly inside the folder, not recursing; the tests use it to see that
// nothing was left beside the target.
size_t FilesIn(const std::filesystem::path& folder)
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Runs `write` in a child process whose files may not grow past 16 KiB, so the write fails
// half-way through; the child exits 0 when the failure was reported.
template <typename Write> [[noreturn]] void WriteWithSmallFileLimit(Write write)
{
    // With SIGXFSZ ignored, a write past the limit fails with an error the code can report,
    // instead of the signal ending the child.
    std::signal(SIGXFSZ, SIG_IGN);
    // 16 << 10 is 16384 bytes, set as both soft and hard limit, far below the 256 KiB the tests
    // write.
    const rlimit limit{16 << 10, 16 << 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    // Exit code 1 means the write claimed success; std::_Exit ends the child at once, running no
    // destructors or exit handlers.
    std::_Exit(write() ? 1 : 0);
}

template <typename Write> void FailHalfWay(Write write)
{
    // The limit is set only inside the child, so the parent still writes normally and can read the
    // file afterwards.
    EXPECT_EXIT(WriteWithSmallFileLimit(write), testing::ExitedWithCode(0), "");
}

TEST(AtomicFile, WriteFailingHalfWayKeepsTheOldFile)
{
    TTempFolder folder;
    const auto target = folder / "profiles.sav";
    WriteFile(target, Bytes("the old profiles"));
    const std::vector<uint8_t> large = RandomBytes(256 << 10, 1);
    FailHalfWay([&] {
        try {
            WriteFileAtomically(target, large);
            return true;
        } catch (const EDataError&) {
            return false;
        }
    });
    EXPECT_EQ(ReadFile(target), Bytes("the old profiles"));
    // A single entry means the partly written new file did not stay behind.
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(AtomicFile, ContainerSaveFailingHalfWayKeepsTheOldFile)
{
    TTempFolder folder;
    const auto target = folder / "level1-1.vnc";
    THKStreams old;
    old.AddText("map.ini", "[Sky]\r\n");
    old.SaveToFile(target);
    const std::vector<uint8_t> before = ReadFile(target);

    THKStreams large;
    // Stored uncompressed so the random 256 KiB stream keeps the file far past the 16 KiB limit.
    large.Compressed = false;
    large.AddStream("map.ini", RandomBytes(256 << 10, 2));
    FailHalfWay([&] {
        try {
            large.SaveToFile(target);
            return true;
        } catch (const EDataError&) {
            return false;
        }
    });
    EXPECT_EQ(ReadFile(target), before);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(AtomicFile, FailedRenameRemovesTheNewFile)
{
    TTempFolder folder;
    const auto target = folder / "occupied";
    // A directory with something inside sits at the target path, so replacing it with a file
    // cannot succeed.
    std::filesystem::create_directories(target / "inside");
    EXPECT_THROW(WriteFileAtomically(target, Bytes("x")), EDataError);
    EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
    // Only the directory remains: the new file written before the failed replace is gone.
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(AtomicFile, ReplacesTheFileAndKeepsItsPermissions)
{
    TTempFolder folder;
    const auto target = folder / "profiles.sav";
    WriteFile(target, Bytes("old"));
    ::chmod(target.c_str(), 0600);
    // The replace must carry over the 0600 mode set just before.
    WriteFileAtomically(target, Bytes("new"));
    EXPECT_EQ(ReadFile(target), Bytes("new"));
    struct stat status {
    };
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // An empty write to a path that does not exist yet still creates the file.
    WriteFileAtomically(folder / "fresh", {});
    EXPECT_TRUE(ReadFile(folder / "fresh").empty());
}

TEST(AtomicFile, MissingFileCannotBeRead)
{
    TTempFolder folder;
    EXPECT_THROW(ReadWholeFile(folder / "missing"), EDataError);
}

} // namespace
