// A damaged profile file never stops the game and is never lost: the real game, started over
// one, moves it aside under a name of its own, keeps every byte of it, tells the player where
// it went and starts as on a first run with a fresh file of its own.
#include "data/HKStreamCol.h"
#include "flow/VNCommands.h"
#include "tests/robustness/GameRun.h"
#include "tests/robustness/ProfileFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using TBytes = std::vector<uint8_t>;

TBytes ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const TBytes& bytes)
{
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A profile file as the game saves it, with two players.
TBytes GoodSave(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / "good.sav";
    TGameProfiles profiles(file);
    profiles->CreateProfile("Ada");
    profiles->CreateProfile("Bolesław");
    profiles->Save({});
    TBytes bytes = ReadBytes(file);
    std::filesystem::remove(file);
    return bytes;
}

TBytes ContainerOf(const std::string& streamName, const std::string& key)
{
    THKStreams streams;
    streams.Key = key;
    streams.Encrypted = true;
    streams.Compressed = false;
    streams.AddText(streamName, "[PROFILES]\r\nProfilesCount=1\r\n");
    return streams.SaveToStream();
}

struct TDamage {
    const char* Name;
    std::function<TBytes(const std::filesystem::path& folder)> Bytes;
};

const TDamage kDamages[] = {
    {"NotAContainer", [](auto&) { return TBytes{'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}; }},
    {"Empty", [](auto&) { return TBytes{}; }},
    {"OneByte", [](auto&) { return TBytes{0x20}; }},
    {"HalfOfASave",
     [](auto& folder) {
         TBytes bytes = GoodSave(folder);
         bytes.resize(bytes.size() / 2);
         return bytes;
     }},
    {"ASaveWithoutItsLastByte",
     [](auto& folder) {
         TBytes bytes = GoodSave(folder);
         bytes.pop_back();
         return bytes;
     }},
    {"ASaveWithAnotherKey", [](auto&) { return ContainerOf("profiles.ini", "not the installation's key"); }},
    {"AContainerWithoutTheProfiles", [](auto&) { return ContainerOf("settings.ini", "quillmarsh"); }},
};

// A home folder for one run of the game, with its trace beside it.
class DamagedProfileRun : public testing::Test
{
protected:
    DamagedProfileRun() { std::filesystem::create_directories(Home()); }

    std::string Home() const { return Folder.File("home"); }
    std::string SaveFile() const { return Home() + "/profiles.sav"; }
    std::string Trace() const { return Folder.File("trace.jsonl"); }

    TGameRunResult RunGameFor(int ticks, const std::vector<std::string>& more = {})
    {
        std::vector<std::string> arguments = {"--seed", "1",    "--ticks", std::to_string(ticks),
                                              "--home", Home(), "--trace", Trace()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return RunGame(arguments, Folder.Path());
    }

    // The game started and shut down normally, told the player once where the damaged file
    // went, and left a fresh profile file that loads.
    void ExpectTheGameRanAndToldThePlayer(const TGameRunResult& run)
    {
        EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
        EXPECT_EQ(run.SanitizerReport, "");
        const TTraceSummary trace = ReadTrace(Trace());
        ASSERT_EQ(trace.Notices.size(), 1u) << run.Stderr;
        EXPECT_NE(trace.Notices[0].find(SaveFile() + ".damaged-1"), std::string::npos) << trace.Notices[0];
        EXPECT_NE(run.Stderr.find(SaveFile() + ".damaged-1"), std::string::npos) << run.Stderr;
        EXPECT_EQ(trace.FailedProfileSaves, 0);
        TGameProfiles fresh(SaveFile());
        EXPECT_TRUE(fresh->Load());
        EXPECT_FALSE(fresh->DamagedFileNotice());
    }

    TTempDir Folder;
};

class DamagedProfileTest : public DamagedProfileRun, public testing::WithParamInterface<TDamage>
{
};

TEST_P(DamagedProfileTest, IsKeptAsideWholeAndTheGameStarts)
{
    const TBytes damaged = GetParam().Bytes(Folder.Path());
    WriteBytes(SaveFile(), damaged);

    ExpectTheGameRanAndToldThePlayer(RunGameFor(3));
    EXPECT_EQ(ReadBytes(SaveFile() + ".damaged-1"), damaged);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedProfileTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<TDamage>& info) { return info.param.Name; });

// Not even a file: whatever sits under the profile file's name is moved aside, not deleted.
TEST_F(DamagedProfileRun, AFolderInItsPlaceIsMovedAsideWithItsContents)
{
    std::filesystem::create_directories(SaveFile() + "/inside");

    ExpectTheGameRanAndToldThePlayer(RunGameFor(3));
    EXPECT_TRUE(std::filesystem::is_directory(SaveFile() + ".damaged-1/inside"));
}

// The player goes on as on a first run: the first profile prompt comes, the name is taken and
// saved, and the damaged file stays where it was put.
TEST_F(DamagedProfileRun, ThePlayerCreatesAProfileAndTheDamagedFileStaysAside)
{
    const TBytes damaged = GoodSave(Folder.Path());
    WriteBytes(SaveFile(), TBytes(damaged.begin(), damaged.begin() + damaged.size() / 2));
    const std::string script = Folder.File("input.txt");
    std::ofstream(script) << "600 move 400 400\n600 down\n601 up\n";

    ExpectTheGameRanAndToldThePlayer(RunGameFor(700, {"--input", script}));
    const std::vector<int> commands = ReadTrace(Trace()).Commands;
    EXPECT_NE(std::find(commands.begin(), commands.end(), cmdStartProfileOK), commands.end());
    TGameProfiles fresh(SaveFile());
    ASSERT_TRUE(fresh->Load());
    EXPECT_EQ(fresh->ProfilesCount(), 1);
    EXPECT_EQ(ReadBytes(SaveFile() + ".damaged-1"),
              TBytes(damaged.begin(), damaged.begin() + damaged.size() / 2));
    EXPECT_FALSE(std::filesystem::exists(SaveFile() + ".damaged-2"));
}

} // namespace
