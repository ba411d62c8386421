// The game as a player's system installs it: `cmake --install` into a prefix, then the installed
// binary started from an unrelated working folder, finding its data through its own location.
#include "platform/Screenshot.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

const std::string kBuild = LH_BUILD_DIR;
const std::string kAppId = "org.orvale.Lanceheart";

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The cmake that configured this build, so the install runs with the same version.
std::string CMakeOfThisBuild()
{
    std::istringstream cache(ReadText(kBuild + "/CMakeCache.txt"));
    const std::string key = "CMAKE_COMMAND:INTERNAL=";
    for (std::string line; std::getline(cache, line);) {
        if (line.rfind(key, 0) == 0) {
            return line.substr(key.size());
        }
    }
    return "cmake";
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// Runs a shell command with its output in `log`; the exit status, or -1 when it did not exit.
int RunShell(const std::string& command, const std::string& log)
{
    const int status = std::system((command + " >" + Quoted(log) + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class InstallTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const std::string command =
            Quoted(CMakeOfThisBuild()) + " --install " + Quoted(kBuild) + " --prefix " + Quoted(Prefix());
        ASSERT_EQ(RunShell(command, Folder.File("install.log")), 0) << command << "\n"
                                                                    << ReadText(Folder.File("install.log"));
    }

    std::string Prefix() const { return Folder.File("prefix"); }

    TTempDir Folder;
};

TEST_F(InstallTest, PutsTheGameItsDataAndItsDesktopFilesInTheUsualPlaces)
{
    const fs::path prefix = Prefix();
    const fs::path binary = prefix / "bin/lanceheart";
    ASSERT_TRUE(fs::is_regular_file(binary));
    EXPECT_NE(fs::status(binary).permissions() & fs::perms::owner_exec, fs::perms::none);

    const fs::path share = prefix / "share/lanceheart";
    for (const char* file : {"data/config.dat", "data/images.vndb", "data/fx.vndb", "data/music.vndb",
                             "data/player.plm", "data/player2.plm", "data/maps/level1-1.vnc",
                             "data/maps/level1-98.vnc", "locale/en/LC_MESSAGES/default.mo",
                             "locale/pl/LC_MESSAGES/default.mo", "locale/de/LC_MESSAGES/default.mo",
                             "locale/fr/LC_MESSAGES/default.mo", "locale/es/LC_MESSAGES/default.mo",
                             "locale/it/LC_MESSAGES/default.mo", "locale/pt_BR/LC_MESSAGES/default.mo"}) {
        EXPECT_TRUE(fs::is_regular_file(share / file)) << file;
    }
    // Only the game's own data goes along, nothing else the build keeps in its folders.
    EXPECT_FALSE(fs::exists(prefix / "bin/data"));
    EXPECT_FALSE(fs::exists(share / "contact-sheet.png"));

    const std::string desktop = ReadText(prefix / "share/applications" / (kAppId + ".desktop"));
    for (const std::string& line :
         std::vector<std::string>{"[Desktop Entry]", "Type=Application", "Name=Lanceheart", "Exec=lanceheart",
                                  "Icon=" + kAppId, "StartupWMClass=" + kAppId, "Categories=Game;"}) {
        EXPECT_NE(desktop.find(line), std::string::npos) << line << " is missing from\n" << desktop;
    }

    const std::string metainfo = ReadText(prefix / "share/metainfo" / (kAppId + ".metainfo.xml"));
    EXPECT_NE(metainfo.find("<id>" + kAppId + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find("<name>Lanceheart</name>"), std::string::npos);
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"),
              std::string::npos);

    // The icon the picture build drew, square, at every size of the icon theme's layout.
    for (int size : {32, 48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon = prefix / "share/icons/hicolor" / folder / "apps" / (kAppId + ".png");
        const std::string bytes = ReadText(icon);
        TPixels pixels;
        ASSERT_TRUE(DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()), pixels)) << icon;
        EXPECT_EQ(pixels.Width, size);
        EXPECT_EQ(pixels.Height, size);
        // Drawn, not blank: the middle of the crest is opaque, a corner clear.
        EXPECT_EQ(pixels.At(size / 2, size / 2) >> 24, 0xFFu) << icon;
        EXPECT_LT(pixels.At(0, 0) >> 24, 0x40u) << icon;
    }
}

TEST_F(InstallTest, TheInstalledGameRunsFromAnyFolderAndKeepsProfilesInTheUsersDataFolder)
{
    const std::string elsewhere = Folder.File("elsewhere");
    const std::string dataHome = Folder.File("xdg");
    const std::string trace = Folder.File("trace.jsonl");
    fs::create_directories(elsewhere);
    const std::string command = "cd " + Quoted(elsewhere) + " && XDG_DATA_HOME=" + Quoted(dataHome) + " " +
                                Quoted(Prefix() + "/bin/lanceheart") +
                                " --headless --ticks 5 --seed 3 --trace " + Quoted(trace);
    ASSERT_EQ(RunShell(command, Folder.File("run.log")), 0) << command << "\n"
                                                            << ReadText(Folder.File("run.log"));

    const std::string lines = ReadText(trace);
    // The splash (or the logo) was asked for at start-up, and the profiles saved at the end.
    EXPECT_NE(lines.find("\"tick\":0,\"event\":\"command\""), std::string::npos) << lines;
    EXPECT_EQ(lines.find("\"event\":\"error\""), std::string::npos) << lines;
    EXPECT_NE(lines.find("\"event\":\"profile saved\",\"ok\":1"), std::string::npos) << lines;
    EXPECT_TRUE(fs::is_regular_file(dataHome + "/Orvale/profiles.sav"));
    // The working folder is left as it was.
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(InstallTest, DataNamedOnTheCommandLineWinsOverTheInstalledData)
{
    const std::string data = Folder.File("no-data-here");
    fs::create_directories(data);
    const std::string command = Quoted(Prefix() + "/bin/lanceheart") + " --headless --ticks 1 --home " +
                                Quoted(Folder.File("home")) + " --data " + Quoted(data);
    EXPECT_EQ(RunShell(command, Folder.File("run.log")), 1);
    EXPECT_NE(ReadText(Folder.File("run.log")).find(data + "/data/config.dat"), std::string::npos)
        << ReadText(Folder.File("run.log"));
}

// The software-centre description is checked with the AppStream tool when the machine has it.
TEST(MetainfoTest, PassesTheAppStreamValidator)
{
    if (std::system("command -v appstreamcli >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "appstreamcli is not installed";
    }
    TTempDir folder;
    const std::string metainfo = kBuild + "/packaging/" + kAppId + ".metainfo.xml";
    const std::string command = "appstreamcli validate --no-net " + Quoted(metainfo);
    EXPECT_EQ(RunShell(command, folder.File("validate.log")), 0) << ReadText(folder.File("validate.log"));
}

} // namespace
