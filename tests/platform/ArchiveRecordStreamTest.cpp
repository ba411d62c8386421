// Long records read from the archive file while they are used: whole, from any position, and
// refused where the record cannot be read that way.
#include "platform/Archive.h"
#include "platform/ArchiveRecordStream.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <numeric>

namespace
{

// Builds an archive in the temp folder before each test, with a 200,000-byte stored record and a
// deflated text record. The tests open records with TArchiveRecordStream::Open and wrap them with
// ToSdlStream as SDL_RWops, then check size, full reads, seeks and refusals. Path() names the file
// that SetUp writes and that every test opens.
class ArchiveRecordStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tune.resize(200'000);
        // Each byte is (7 + index) mod 256, so a read from the wrong offset shows up unless it is
        // off by a multiple of 256; index 150,000 holds 247.
        std::iota(Tune.begin(), Tune.end(), uint8_t{7});
        TArchiveWriter writer;
        writer.AddRecord("Tune.ogg", Tune);
        // Plain text is deflated in the archive.
        writer.AddRecord("notes.txt", std::vector<uint8_t>(5000, 'x'));
        std::string error;
        // Failing here aborts the test, with the writer's reason as the message.
        ASSERT_TRUE(writer.Write(Path(), error)) << error;
    }

    std::string Path() const { return Folder.File("music.vndb"); }

    std::vector<uint8_t> ReadAll(SDL_RWops* source) const
    {
        std::vector<uint8_t> bytes(Tune.size() + 100);
        size_t total = 0;
        size_t got = 0;
        // Reads 3000-byte chunks until SDL_RWread returns 0: the 200,000-byte record takes 66 full
        // chunks and one of 2000.
        while ((got = SDL_RWread(source, bytes.data() + total, 1, 3000)) > 0) {
            total += got;
        }
        // Trimming to the bytes actually read makes the comparison check the length as well as the
        // content.
        bytes.resize(total);
        return bytes;
    }

    TTempDir Folder;
    std::vector<uint8_t> Tune;
};

TEST_F(ArchiveRecordStreamTest, AStoredRecordReadsAsItIsInTheArchive)
{
    std::string error;
    SDL_RWops* source = TArchiveRecordStream::ToSdlStream(TArchiveRecordStream::Open(Path(), "Tune.ogg", error));
    ASSERT_NE(source, nullptr) << error;
    EXPECT_EQ(SDL_RWsize(source), static_cast<Sint64>(Tune.size()));
    EXPECT_EQ(ReadAll(source), Tune);
    // At the end of the record a read returns 0 items rather than failing.
    EXPECT_EQ(SDL_RWread(source, Tune.data(), 1, 1), 0u) << "nothing past the end";
    SDL_RWclose(source);
}

TEST_F(ArchiveRecordStreamTest, ItIsReadFromAnyPositionTheDecoderSeeksTo)
{
    std::string error;
    SDL_RWops* source = TArchiveRecordStream::ToSdlStream(TArchiveRecordStream::Open(Path(), "Tune.ogg", error));
    ASSERT_NE(source, nullptr) << error;
    struct TSeek {
        Sint64 Offset;
        int Whence;
        Sint64 Expected;
    };
    const Sint64 size = SDL_RWsize(source);
    // The seeks chain: SET 150,000; CUR −100,000 from there gives 50,000; END −10 gives 199,990,
    // so the 8-byte read ends inside the record; SET 0 returns to the start.
    for (const TSeek seek : {TSeek{150'000, RW_SEEK_SET, 150'000}, TSeek{-100'000, RW_SEEK_CUR, 50'000},
                             TSeek{-10, RW_SEEK_END, size - 10}, TSeek{0, RW_SEEK_SET, 0}}) {
        ASSERT_EQ(SDL_RWseek(source, seek.Offset, seek.Whence), seek.Expected);
        uint8_t bytes[8] = {};
        ASSERT_EQ(SDL_RWread(source, bytes, 1, sizeof bytes), sizeof bytes);
        EXPECT_EQ(bytes[0], Tune[static_cast<size_t>(seek.Expected)]) << "after seeking to " << seek.Expected;
        EXPECT_EQ(bytes[7], Tune[static_cast<size_t>(seek.Expected) + 7]);
        // Back to where the seek went, so the next relative seek starts from there.
        SDL_RWseek(source, seek.Expected, RW_SEEK_SET);
    }
    // Out-of-range seeks return −1: before the start, one byte past the end, and an END offset
    // whose sum with the size would overflow Sint64.
    EXPECT_EQ(SDL_RWseek(source, -1, RW_SEEK_SET), -1);
    EXPECT_EQ(SDL_RWseek(source, size + 1, RW_SEEK_SET), -1);
    EXPECT_EQ(SDL_RWseek(source, std::numeric_limits<Sint64>::max(), RW_SEEK_END), -1);
    // The position is still 0, where the last loop seek left it.
    EXPECT_EQ(SDL_RWtell(source), 0) << "a refused seek leaves the position";
    SDL_RWclose(source);
}

TEST_F(ArchiveRecordStreamTest, RecordsThatCannotBeReadInPlaceAreNotOpened)
{
    struct TCase {
        std::string Archive;
        std::string Record;
        std::string Error;
    };
    // The cases are a deflated record, a name that differs only in case, and an archive file that
    // does not exist.
    const std::vector<TCase> cases = {
        {Path(), "notes.txt", "record is compressed: notes.txt"},
        {Path(), "tune.ogg", "record not found: tune.ogg"},
        {Folder.File("missing.vndb"), "Tune.ogg", "cannot open " + Folder.File("missing.vndb")},
    };
    for (const TCase& test : cases) {
        std::string error;
        EXPECT_EQ(TArchiveRecordStream::Open(test.Archive, test.Record, error), nullptr) << test.Record;
        EXPECT_EQ(error, test.Error);
    }
}

} // namespace
