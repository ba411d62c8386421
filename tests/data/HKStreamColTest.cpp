/*
 * Tests the container of named streams: its file layout, round trips, and its handling of damaged
 * or foreign files. A file starts with two marker bytes, one for compression and one for
 * encipherment. A directory image follows: an 8-byte signature, a 4-byte little-endian count, then
 * entries of a 2-byte name length, the name, a 4-byte size and the data. Names are kept sorted
 * without regard to case, and the first of two equal names wins. Loading takes the markers from
 * the file, and a failed load throws ECorruptFile and leaves the container as it was.
 */
#include "data/HKStreamCol.h"
#include "data/ContainerKey.h"
#include "data/DataErrors.h"
#include "data/LZHCodec.h"
#include "data/StreamCipher.h"
#include "tests/data/DataTestSupport.h"

#include <gtest/gtest.h>

using namespace DataTest;

namespace
{

// The game's own key, the one its shipped containers are sealed with.
const std::string kStreamKey{kDefaultContainerKey};

// A missing stream fails the expectation with its name and returns an empty vector, since
// GetStream leaves the destination alone.
std::vector<uint8_t> Stream(const THKStreams& streams, const std::string& name)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(streams.GetStream(name, bytes)) << name;
    return bytes;
}

// Defaults to the game's key; the key is moved into the container.
THKStreams Container(bool compressed, bool encrypted, std::string key = kStreamKey)
{
    THKStreams streams;
    streams.Compressed = compressed;
    streams.Encrypted = encrypted;
    streams.Key = std::move(key);
    return streams;
}

struct TMarkers {
    bool Compressed;
    bool Encrypted;
};

class HKStreamsMarkers : public testing::TestWithParam<TMarkers>
{
};

TEST_P(HKStreamsMarkers, SaveAndLoadRoundTrip)
{
    const auto [compressed, encrypted] = GetParam();
    THKStreams writer = Container(compressed, encrypted);
    const std::vector<uint8_t> level = LevelLikeIni(20000);
    const std::vector<uint8_t> binary = RandomBytes(3000, 4);
    writer.AddStream("map.ini", level);
    writer.AddStream("Empty", {});
    writer.AddStream("blob.bin", binary);
    const std::vector<uint8_t> file = writer.SaveToStream();
    // The first marker is 0x26 when compressed and 0x20 when stored; the second is 0x2A when
    // enciphered and 0x20 when plain.
    EXPECT_EQ(file[0], compressed ? 0x26 : 0x20);
    EXPECT_EQ(file[1], encrypted ? 0x2A : 0x20);

    // The reader starts with the opposite flags, so matching afterwards shows they come from the
    // file.
    THKStreams reader = Container(!compressed, !encrypted);
    reader.LoadFromStream(file);
    EXPECT_EQ(reader.Compressed, compressed);
    EXPECT_EQ(reader.Encrypted, encrypted);
    // Names come back sorted without regard to case, which puts "Empty" between "blob.bin" and
    // "map.ini".
    EXPECT_EQ(reader.StreamNames(), (std::vector<std::string>{"blob.bin", "Empty", "map.ini"}));
    EXPECT_EQ(Stream(reader, "map.ini"), level);
    EXPECT_EQ(Stream(reader, "blob.bin"), binary);
    // A zero-length stream survives the trip.
    EXPECT_TRUE(Stream(reader, "Empty").empty());
    // The settings taken over write the same file again.
    EXPECT_EQ(reader.SaveToStream(), file);
}

INSTANTIATE_TEST_SUITE_P(AllMarkers, HKStreamsMarkers,
                         testing::Values(TMarkers{false, false}, TMarkers{false, true}, TMarkers{true, false},
                                         TMarkers{true, true}),
                         [](const testing::TestParamInfo<TMarkers>& info) {
                             // Names each instance from the two flags, for example
                             // CompressedEnciphered.
                             return std::string(info.param.Compressed ? "Compressed" : "Stored") +
                                    (info.param.Encrypted ? "Enciphered" : "Plain");
                         });

TEST(HKStreams, EmptyContainerIsMarkersAndTwelveBytes)
{
    const THKStreams empty = Container(false, false);
    // Two plain markers, signature bytes 1 to 8 and a zero count: 2 + 8 + 4 = 14 bytes.
    const std::vector<uint8_t> expected = {0x20, 0x20, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0};
    EXPECT_EQ(empty.SaveToStream(), expected);
    THKStreams reader;
    // The stale stream must go: loading replaces the contents rather than merging.
    reader.AddText("stale", "x");
    reader.LoadFromStream(expected);
    EXPECT_EQ(reader.StreamCount(), 0u);
}

TEST(HKStreams, DirectoryIsSortedWithoutRegardToCase)
{
    THKStreams streams = Container(false, false);
    for (const char* name : {"b.ini", "A.ini", "c", "B2", "a.INI"}) {
        streams.AddText(name, name);
    }
    // "a.INI" matches "A.ini" without regard to case, so it is dropped and four names remain.
    EXPECT_EQ(streams.StreamNames(), (std::vector<std::string>{"A.ini", "b.ini", "B2", "c"}));
    // The file lists them in that order too: the first entry starts right after the count.
    const std::vector<uint8_t> file = streams.SaveToStream();
    // Offset 16 is 2 markers + 8 signature + 4 count + 2 name-length bytes, where the first name's
    // five characters begin.
    EXPECT_EQ(std::string(file.begin() + 16, file.begin() + 21), "A.ini");
}

TEST(HKStreams, FirstOfTwoNamesDifferingInCaseStays)
{
    THKStreams streams;
    streams.AddText("Map.ini", "first");
    streams.AddText("MAP.INI", "second");
    std::string text;
    // Lookup ignores case as well, so both spellings find the first stream's text.
    ASSERT_TRUE(streams.GetText("map.ini", text));
    EXPECT_EQ(text, "first");
    ASSERT_TRUE(streams.GetText("MAP.INI", text));
    EXPECT_EQ(text, "first");
    EXPECT_EQ(streams.StreamCount(), 1u);
}

TEST(HKStreams, UnknownOrEmptyNamesLeaveTheDestinationAlone)
{
    THKStreams streams;
    // An empty name is not stored.
    streams.AddText("", "ignored");
    EXPECT_EQ(streams.StreamCount(), 0u);
    streams.AddText("known", "bytes");
    std::vector<uint8_t> destination = Bytes("untouched");
    EXPECT_FALSE(streams.GetStream("unknown", destination));
    // Unknown and empty names return false and leave the destination untouched.
    EXPECT_FALSE(streams.GetStream("", destination));
    EXPECT_EQ(destination, Bytes("untouched"));
}

TEST(HKStreams, EmptyKeyWritesAPlainFileAndCannotReadAnEncipheredOne)
{
    THKStreams writer = Container(false, true, "");
    writer.AddText("a", "b");
    // Encrypted is set but the key is empty, so the second marker says plain and the file is
    // written unenciphered.
    EXPECT_EQ(writer.SaveToStream()[1], 0x20);

    THKStreams enciphered = Container(false, true);
    enciphered.AddText("a", "b");
    THKStreams reader = Container(false, false, "");
    // Without a key, and with no OnAskForKey handler given here, an enciphered file cannot be
    // opened.
    EXPECT_THROW(reader.LoadFromStream(enciphered.SaveToStream()), ECorruptFile);
}

TEST(HKStreams, KeyLongerThan255BytesCannotSave)
{
    THKStreams writer = Container(false, true, std::string(256, 'k'));
    writer.AddText("a", "b");
    // A key over 255 bytes fails at save time with EDataError.
    EXPECT_THROW(writer.SaveToStream(), EDataError);
}

TEST(HKStreams, PlainFileAfterAnEncipheredOneTurnsEnciphermentOff)
{
    THKStreams enciphered = Container(false, true);
    enciphered.AddText("a", "b");
    THKStreams plain = Container(false, false);
    plain.AddText("c", "d");

    THKStreams shared = Container(false, true);
    shared.LoadFromStream(enciphered.SaveToStream());
    EXPECT_TRUE(shared.Encrypted);
    shared.LoadFromStream(plain.SaveToStream());
    // Encrypted follows the file's marker, while the key stays for later enciphered files.
    EXPECT_FALSE(shared.Encrypted);
    EXPECT_EQ(shared.Key, kStreamKey);
    // The next save therefore writes a plain file.
    EXPECT_EQ(shared.SaveToStream()[1], 0x20);
}

TEST(HKStreams, FileEncipheredWithAnotherKeyLeavesEverythingAsItWas)
{
    THKStreams other = Container(true, true, "another key");
    other.AddText("map.ini", "[Sky]\r\nImageName=sky.level\r\n");
    const std::vector<uint8_t> file = other.SaveToStream();

    THKStreams shared = Container(false, true);
    shared.AddText("kept", "old bytes");
    int reports = 0;
    // Counts reports and checks that the callback receives the container itself.
    shared.OnCorrupt = [&reports, &shared](THKStreams& sender) {
        EXPECT_EQ(&sender, &shared);
        ++reports;
    };
    try {
        shared.LoadFromStream(file);
        FAIL() << "loaded with the wrong key";
    } catch (const ECorruptFile& error) {
        // The message is fixed text that names neither the file nor the key.
        EXPECT_STREQ(error.what(), "File is corrupt.");
    }
    // OnCorrupt fires once for the failed load.
    EXPECT_EQ(reports, 1);
    // Streams, flags and key all keep their values from before the load.
    EXPECT_EQ(shared.StreamNames(), std::vector<std::string>{"kept"});
    EXPECT_FALSE(shared.Compressed);
    EXPECT_TRUE(shared.Encrypted);
    EXPECT_EQ(shared.Key, kStreamKey);
}

TEST(HKStreams, AskedKeyOpensTheFileAndIsKept)
{
    THKStreams writer = Container(false, true, "asked key");
    writer.AddText("a", "b");
    THKStreams reader = Container(false, false, "wrong");
    int asked = 0;
    reader.OnAskForKey = [&asked](THKStreams&) {
        ++asked;
        return std::string("asked key");
    };
    reader.LoadFromStream(writer.SaveToStream());
    // The reader's own key is wrong here; the handler is asked once and its answer is kept as Key.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(reader.Key, "asked key");

    // Plain files ask for nothing and keep the key.
    reader.LoadFromStream(Container(false, false).SaveToStream());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(reader.Key, "asked key");
}

// Damaged directory images, each stored plain so the damage reaches the parser as it is.
std::vector<uint8_t> PlainImage(std::vector<uint8_t> directory)
{
    // Puts the two plain markers in front so the directory bytes reach the parser unchanged.
    directory.insert(directory.begin(), {0x20, 0x20});
    return directory;
}

std::vector<uint8_t> Directory(int32_t count, std::vector<uint8_t> entries)
{
    // Starts with signature bytes 1 to 8, then writes count as 4 little-endian bytes, so -1
    // becomes FF FF FF FF.
    std::vector<uint8_t> image = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int shift = 0; shift < 32; shift += 8) {
        image.push_back(static_cast<uint8_t>(static_cast<uint32_t>(count) >> shift));
    }
    image.insert(image.end(), entries.begin(), entries.end());
    return image;
}

struct TDamaged {
    const char* Name;
    std::vector<uint8_t> File;
};

std::vector<TDamaged> DamagedFiles()
{
    // One well-formed entry: name length 1, name "a", size 2 and data "xy".
    const std::vector<uint8_t> entry = {1, 0, 'a', 2, 0, 0, 0, 'x', 'y'};
    THKStreams compressed = Container(true, false);
    compressed.AddStream("level", LevelLikeIni(5000));
    std::vector<uint8_t> cutCompressed = compressed.SaveToStream();
    // Keeping the first third cuts the compressed data short.
    cutCompressed.resize(cutCompressed.size() / 3);
    std::vector<uint8_t> garbledCompressed = compressed.SaveToStream();
    // Flips bits in every seventh byte from offset 10 onward, past the markers and into the packed
    // data.
    for (size_t i = 10; i < garbledCompressed.size(); i += 7) {
        garbledCompressed[i] ^= 0x5A;
    }
    THKStreams enciphered = Container(false, true);
    enciphered.AddText("a", "b");
    std::vector<uint8_t> partBlock = enciphered.SaveToStream();
    // Dropping one byte leaves the enciphered data short of a whole 8-byte block.
    partBlock.pop_back();

    // Each case breaks one step of parsing; for example, NameBeyondEnd claims a 9-byte name with 2
    // bytes left, and HugeCount claims 0x7FFFFFFF entries where only one follows.
    return {
        {"Empty", {}},
        {"MarkerOnly", {0x20}},
        {"NoDirectory", {0x20, 0x20}},
        {"WrongSignature", PlainImage({1, 2, 3, 4, 5, 6, 7, 9, 0, 0, 0, 0})},
        {"NoCount", PlainImage({1, 2, 3, 4, 5, 6, 7, 8, 0})},
        {"NegativeCount", PlainImage(Directory(-1, {}))},
        {"CountBeyondEntries", PlainImage(Directory(2, entry))},
        {"HugeCount", PlainImage(Directory(0x7FFFFFFF, entry))},
        {"NameBeyondEnd", PlainImage(Directory(1, {9, 0, 'a', 'b'}))},
        {"SizeMissing", PlainImage(Directory(1, {1, 0, 'a', 2, 0}))},
        {"NegativeSize", PlainImage(Directory(1, {1, 0, 'a', 0xFF, 0xFF, 0xFF, 0xFF}))},
        {"SizeBeyondEnd", PlainImage(Directory(1, {1, 0, 'a', 9, 0, 0, 0, 'x'}))},
        {"CutCompressed", cutCompressed},
        {"GarbledCompressed", garbledCompressed},
        {"PartBlockEnciphered", partBlock},
    };
}

class HKStreamsDamaged : public testing::TestWithParam<TDamaged>
{
};

TEST_P(HKStreamsDamaged, IsCorruptAndChangesNothing)
{
    // These settings differ from the damaged files' markers, so any change made by a failed load
    // would show.
    THKStreams shared = Container(false, true);
    shared.AddText("kept", "old");
    // Every case must throw ECorruptFile in particular, not some other error.
    EXPECT_THROW(shared.LoadFromStream(GetParam().File), ECorruptFile);
    EXPECT_EQ(shared.StreamNames(), std::vector<std::string>{"kept"});
    EXPECT_FALSE(shared.Compressed);
    EXPECT_TRUE(shared.Encrypted);
}

INSTANTIATE_TEST_SUITE_P(Files, HKStreamsDamaged, testing::ValuesIn(DamagedFiles()),
                         [](const testing::TestParamInfo<TDamaged>& info) { return info.param.Name; });

// Zero bytes for a stream "a" whose container directory image ends `extra` bytes past the limit.
std::vector<uint8_t> ZerosAroundTheLimit(int extra)
{
    // Bytes of the image besides the data: 8 signature + 4 count + 2 name length + 1 for "a" + 4
    // size = 19.
    constexpr size_t kImageOverhead = 8 + 4 + 2 + 1 + 4;
    // The image then totals kMaxUnpackedImage + extra bytes.
    return std::vector<uint8_t>(THKStreams::kMaxUnpackedImage - kImageOverhead + extra);
}

TEST(HKStreams, CompressedImageStopsAtTheUnpackLimitBothWays)
{
    const std::vector<uint8_t> atLimitBytes = ZerosAroundTheLimit(0);
    THKStreams atLimit = Container(true, false);
    // An image exactly at the limit compresses and loads back.
    atLimit.AddStream("a", atLimitBytes);
    THKStreams reader;
    reader.LoadFromStream(atLimit.SaveToStream());
    EXPECT_EQ(Stream(reader, "a"), atLimitBytes);

    const std::vector<uint8_t> overLimitBytes = ZerosAroundTheLimit(1);
    THKStreams overLimit = Container(true, false);
    overLimit.AddStream("a", overLimitBytes);
    // One byte over, a compressed save fails with EDataError, while a stored save succeeds and
    // loads back.
    EXPECT_THROW(overLimit.SaveToStream(), EDataError);
    overLimit.Compressed = false;
    reader.LoadFromStream(overLimit.SaveToStream());
    EXPECT_EQ(Stream(reader, "a"), overLimitBytes);

    // Compressed by hand, as another tool might: a file that would unpack past the limit is corrupt.
    std::vector<uint8_t> image = overLimit.SaveToStream();
    // Drops the two markers, leaving the stored directory image to compress.
    image.erase(image.begin(), image.begin() + 2);
    std::vector<uint8_t> packed = LZHCompress(image);
    // Puts the compressed marker 0x26 and the plain marker 0x20 in front.
    packed.insert(packed.begin(), {0x26, 0x20});
    EXPECT_THROW(reader.LoadFromStream(packed), ECorruptFile);
    // The failed load keeps the stream from the previous load.
    EXPECT_EQ(Stream(reader, "a"), overLimitBytes);
}

TEST(HKStreams, LaterDuplicateEntryInAFileIsDropped)
{
    // Two entries, "a" holding "1" and "A" holding "2", which are equal without regard to case.
    const std::vector<uint8_t> entries = {1, 0, 'a', 1, 0, 0, 0, '1', 1, 0, 'A', 1, 0, 0, 0, '2'};
    THKStreams streams;
    streams.LoadFromStream(PlainImage(Directory(2, entries)));
    std::string text;
    ASSERT_TRUE(streams.GetText("a", text));
    // The first entry in the file wins, and only one stream is kept.
    EXPECT_EQ(text, "1");
    EXPECT_EQ(streams.StreamCount(), 1u);
}

TEST(HKStreams, ScopedUseClearsOnTheWayInAndOut)
{
    THKStreams shared;
    shared.AddText("stale", "left behind");
    {
        // TScopedStreams empties the container when made and again when it goes out of scope;
        // operator-> reaches the container.
        TScopedStreams scoped(shared);
        EXPECT_EQ(scoped->StreamCount(), 0u);
        scoped->AddText("mine", "x");
    }
    // The stream added inside the scope is gone along with the stale one.
    EXPECT_EQ(shared.StreamCount(), 0u);
}

TEST(HKStreams, IniStreamIsNamedAfterTheFile)
{
    // The stream name is the file's base name, with folders dropped and the extension replaced by
    // .ini.
    EXPECT_EQ(IniStreamNameFor("/game/data/config.dat"), "config.ini");
    EXPECT_EQ(IniStreamNameFor("profiles.sav"), "profiles.ini");
    EXPECT_EQ(IniStreamNameFor("maps/level1-4.vnc"), "level1-4.ini");
}

TEST(HKStreamsFile, SavesAndLoadsThroughFiles)
{
    TTempFolder folder;
    THKStreams writer = Container(false, true);
    writer.AddText("config.ini", "[GENERAL]\r\nTitle=Lanceheart\r\n");
    writer.SaveToFile(folder / "config.dat");
    THKStreams reader;
    // A default reader needs the key set to open the enciphered file.
    reader.Key = kStreamKey;
    reader.LoadFromFile(folder / "config.dat");
    std::string text;
    ASSERT_TRUE(reader.GetText("config.ini", text));
    EXPECT_EQ(text, "[GENERAL]\r\nTitle=Lanceheart\r\n");
    // A missing file throws EDataError, and the streams from the earlier load remain.
    EXPECT_THROW(reader.LoadFromFile(folder / "missing.dat"), EDataError);
    EXPECT_EQ(reader.StreamCount(), 1u);
}

} // namespace
