// Restarting the game to apply display options (command 35): the restart marker is saved first,
// the game shuts down, and only then does the same process start the game again.
#include "data/ContainerKey.h"
#include "data/HKStreamCol.h"
#include "data/IniText.h"
#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNRestart.h"
#include "flow/VNCommands.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr const char* kMarkerVariable = "LH_RESTART_PROBE_FILE";

// The profile file's restart marker as it is on disk now.
bool MarkerOnDisk(const std::string& profileFile, const std::string& dataFolder)
{
    THKStreams streams;
    streams.Key = ResolveContainerKey(dataFolder);
    streams.LoadFromFile(profileFile);
    std::string text;
    EXPECT_TRUE(streams.GetText("profiles.ini", text));
    return TIniText(text).ReadBool("GENERAL", "Options", false);
}

TEST(CommandRestartTest, TheMarkerIsOnDiskBeforeTheGameGoesDown)
{
    TTempDir folder;
    TTestData data(folder.Path());
    data.Write();
    const std::string home = folder.File("home");
    {
        THeadlessGame game({folder.Path(), home});
        ASSERT_TRUE(game.Started());
        Engine->Profiles->CreateProfile("Ada");
        Engine->IssueCommand(cmdRestartYes);
        game.Run(5);
        EXPECT_TRUE(Engine->Terminated());
        EXPECT_TRUE(Engine->RestartAfterShutDown);
        // Saved by the command itself, before any shut-down.
        EXPECT_TRUE(MarkerOnDisk(home + "/profiles.sav", folder.Path() + "/data"));
    }
    // The next run begins with the loading screen and clears the marker.
    THeadlessGame next({folder.Path(), home});
    ASSERT_TRUE(next.Started());
    EXPECT_EQ(next.Commands(), std::vector<int>{cmdLoading});
    EXPECT_FALSE(Engine->Profiles->Options);
}

// Started with the probe file set, this "test" writes the id of its process into it: the
// restart below replaces a child process with this program and checks it is still the same
// process, so the old run and the new never exist side by side.
TEST(RestartProbe, WritesItsProcessId)
{
    const char* probe = std::getenv(kMarkerVariable);
    if (probe == nullptr) {
        GTEST_SKIP() << "only run by the restart test";
    }
    std::ofstream(probe) << getpid();
}

TEST(CommandRestartTest, TheSameProcessStartsTheProgramAgain)
{
    TTempDir folder;
    const std::string probe = folder.File("probe");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv(kMarkerVariable, probe.c_str(), 1);
        std::string program = "test_engine";
        std::string filter = "--gtest_filter=RestartProbe.WritesItsProcessId";
        char* arguments[] = {program.data(), filter.data(), nullptr};
        std::string error;
        RestartProgram(arguments, error);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    pid_t written = 0;
    std::ifstream(probe) >> written;
    EXPECT_EQ(written, child);
}

TEST(CommandRestartTest, WithoutAProgramNameTheRestartIsRefused)
{
    char* arguments[] = {nullptr};
    std::string error;
    EXPECT_FALSE(RestartProgram(arguments, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
