// A game killed while it saves never costs the player the profile file. A child process
// saves the profiles in a loop through the game's own save and is killed (SIGKILL) at a
// random moment, 200 times over: each time the file left behind loads and holds either what
// it held before the save that was cut short or everything that save was writing.
#include "data/AtomicFile.h"
#include "engine/VNLevelTables.h"
#include "tests/robustness/ProfileFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

constexpr int kKills = 200;
constexpr uint32_t kSeed = 20261215;
// Enough players for a file of some tens of kilobytes, so a kill often lands inside a write.
constexpr int kPlayers = 200;

// One save's worth of content: every value is worked out from the save's generation, so
// a file mixing two saves would not match either.
void StampGeneration(TVNProfiles& store, int32_t generation)
{
    while (store.ProfilesCount() < kPlayers) {
        store.CreateProfile("Player " + std::to_string(store.ProfilesCount()));
    }
    for (int32_t n = 0; n < kPlayers; ++n) {
        TProfile& profile = store.Profile(n);
        profile.Points = generation * 7 + n;
        profile.Lifes = (generation + n) % 10;
        profile.Progress = 1 + (generation + n) % 98;
        profile.BonusAddons = generation;
        profile.Continue = (generation + n) % 2 == 1;
        profile.Tutorial = generation % 3 == 0;
        for (int trophy = 1; trophy <= kTrophyCount; ++trophy) {
            profile.Trophy[trophy] = ((generation + n) >> (trophy - 1) & 1) != 0;
        }
    }
    store.ActualProfile = generation % kPlayers;
    store.HighScores[0] = {"Generation " + std::to_string(generation), generation};
}

TProfileSaveInputs SaveInputs(int32_t generation)
{
    TProfileSaveInputs inputs;
    inputs.MusicVol = generation % 101;
    inputs.FxVol = generation;
    inputs.LevelKind = LevelKind;
    return inputs;
}

testing::AssertionResult HoldsGeneration(TVNProfiles& store, int32_t generation)
{
    TGameProfiles expectedStore("unused");
    TVNProfiles& expected = expectedStore.Store();
    StampGeneration(expected, generation);
    if (store.ProfilesCount() != kPlayers || store.ActualProfile != expected.ActualProfile ||
        store.FxVol != generation || store.MusicVol != generation % 101 ||
        store.HighScores[0].Name != expected.HighScores[0].Name) {
        return testing::AssertionFailure()
               << "the file's options or best scores are not those of generation " << generation;
    }
    for (int32_t n = 0; n < kPlayers; ++n) {
        const TProfile& got = store.Profile(n);
        const TProfile& want = expected.Profile(n);
        if (got.Name != want.Name || got.Points != want.Points || got.Lifes != want.Lifes ||
            got.Progress != want.Progress || got.BonusAddons != want.BonusAddons ||
            got.Continue != want.Continue || got.Tutorial != want.Tutorial || got.Trophy != want.Trophy) {
            return testing::AssertionFailure()
                   << "player " << n << " is not that of generation " << generation;
        }
    }
    return testing::AssertionSuccess();
}

// What the saving child tells the test, one record per event.
struct TSaveRecord {
    enum TKind : int32_t { Loaded, Saving, Saved, Failed } Kind;
    int32_t Generation;
};

void Tell(int channel, TSaveRecord::TKind kind, int32_t generation)
{
    const TSaveRecord record{kind, generation};
    // Records are far smaller than a pipe's atomic write.
    if (::write(channel, &record, sizeof record) != sizeof record) {
        std::_Exit(3);
    }
}

// The child: loads the file and saves one generation after another until it is killed.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int channel)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    TGameProfiles profiles(file);
    if (!profiles->Load()) {
        Tell(channel, TSaveRecord::Failed, 0);
        std::_Exit(1);
    }
    int32_t generation = profiles->HighScores[0].Points;
    Tell(channel, TSaveRecord::Loaded, generation);
    for (;;) {
        ++generation;
        StampGeneration(profiles.Store(), generation);
        Tell(channel, TSaveRecord::Saving, generation);
        const bool saved = profiles->Save(SaveInputs(generation));
        Tell(channel, saved ? TSaveRecord::Saved : TSaveRecord::Failed, generation);
    }
}

bool Receive(int channel, TSaveRecord& record)
{
    return ::read(channel, &record, sizeof record) == sizeof record;
}

// How one saving child went, from its records and its end.
struct TKilledSaver {
    bool Started = false;
    bool KilledBySignal = false;
    bool SaveFailed = false;
    // The generation the child found on disk.
    int32_t Loaded = -1;
    // The last save it finished (the loaded generation when it finished none).
    int32_t LastSaved = -1;
    // The save under way when it died; -1 when it died between saves.
    int32_t Unfinished = -1;
};

// Starts a child saving in a loop, kills it `delay` after it has loaded the file and tells
// what it did.
TKilledSaver KillASaver(const std::filesystem::path& file, std::chrono::microseconds delay)
{
    TKilledSaver saver;
    int channel[2];
    if (::pipe(channel) != 0) {
        return saver;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        SaveUntilKilled(file, channel[1]);
    }
    ::close(channel[1]);
    TSaveRecord record{};
    saver.Started = child > 0 && Receive(channel[0], record) && record.Kind == TSaveRecord::Loaded;
    if (saver.Started) {
        saver.Loaded = saver.LastSaved = record.Generation;
        std::this_thread::sleep_for(delay);
    }
    if (child > 0) {
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        saver.KilledBySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    while (Receive(channel[0], record)) {
        if (record.Kind == TSaveRecord::Saving) {
            saver.Unfinished = record.Generation;
        } else if (record.Kind == TSaveRecord::Saved) {
            saver.LastSaved = record.Generation;
            saver.Unfinished = -1;
        } else {
            saver.SaveFailed = true;
        }
    }
    ::close(channel[0]);
    return saver;
}

std::chrono::microseconds OneSave(const std::filesystem::path& file)
{
    TGameProfiles profiles(file);
    StampGeneration(profiles.Store(), 0);
    const auto start = std::chrono::steady_clock::now();
    constexpr int kSaves = 10;
    for (int n = 0; n < kSaves; ++n) {
        profiles->Save(SaveInputs(0));
    }
    const auto spent = std::chrono::steady_clock::now() - start;
    return std::chrono::duration_cast<std::chrono::microseconds>(spent / kSaves);
}

std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(SaveSafetyTest, AGameKilledWhileSavingLeavesTheOldOrTheNewFileTwoHundredTimes)
{
    TTempDir folder;
    const std::filesystem::path file = folder.File("profiles.sav");
    // The kill moments spread over two saves; how long one takes only decides how they
    // spread, never whether the test passes.
    const auto window = 2 * OneSave(file) + std::chrono::microseconds(100);
    {
        TGameProfiles first(file);
        StampGeneration(first.Store(), 1);
        ASSERT_TRUE(first->Save(SaveInputs(1)));
    }
    std::mt19937 killMoments(kSeed);

    int32_t onDisk = 1;
    int cutShort = 0;
    int cutShortKeptNew = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const TKilledSaver saver =
            KillASaver(file, std::chrono::microseconds(killMoments() % window.count()));
        ASSERT_TRUE(saver.Started) << "kill " << kill;
        ASSERT_TRUE(saver.KilledBySignal) << "kill " << kill;
        ASSERT_FALSE(saver.SaveFailed) << "kill " << kill;
        ASSERT_EQ(saver.Loaded, onDisk) << "kill " << kill;

        // The game starting after the kill.
        TGameProfiles left(file);
        ASSERT_TRUE(left->Load()) << "kill " << kill;
        ASSERT_FALSE(left->DamagedFileNotice()) << "kill " << kill;
        onDisk = left->HighScores[0].Points;
        ASSERT_TRUE(onDisk == saver.LastSaved || onDisk == saver.Unfinished)
            << "kill " << kill << ": generation " << onDisk << " on disk, the last save finished was "
            << saver.LastSaved << ", the one under way " << saver.Unfinished;
        ASSERT_TRUE(HoldsGeneration(left.Store(), onDisk)) << "kill " << kill;
        // Whatever the killed save left beside the file is gone once the game has started.
        ASSERT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"profiles.sav"}) << "kill " << kill;
        if (saver.Unfinished >= 0) {
            ++cutShort;
            cutShortKeptNew += onDisk == saver.Unfinished ? 1 : 0;
        }
    }
    std::printf("%d of %d kills cut a save short; %d of those had already put the new file in place\n",
                cutShort, kKills, cutShortKeptNew);
    // The children spend nearly all their time saving, so kills do land inside saves.
    EXPECT_GT(cutShort, 0);
}

// At start-up the store removes only what a killed save of its own file left: a new file of
// a game still running (saving at this very moment) and every other file stay.
TEST(SaveSafetyTest, StartingRemovesOnlyTheNewFilesOfGamesThatAreGone)
{
    TTempDir folder;
    const pid_t gone = ::fork();
    if (gone == 0) {
        std::_Exit(0);
    }
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string ofGone = "profiles.sav.tmp-" + std::to_string(gone) + "-0";
    const std::string ofRunning = "profiles.sav.tmp-" + std::to_string(::getppid()) + "-0";
    const std::vector<std::string> kept = {
        ofRunning,
        "profiles.sav.damaged-1",
        "profiles.sav.tmp-abc-0",
        "profiles.sav.tmp-" + std::to_string(gone),
        "profiles.sav.tmp-" + std::to_string(gone) + "-0.bak",
        "other.sav.tmp-" + std::to_string(gone) + "-0",
    };
    for (const std::string& name : kept) {
        std::ofstream(folder.File(name)) << "x";
    }
    std::ofstream(folder.File(ofGone)) << "half a save";

    TGameProfiles profiles(folder.File("profiles.sav"));
    EXPECT_FALSE(profiles->Load());
    std::vector<std::string> left = FilesIn(folder.Path());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

} // namespace
