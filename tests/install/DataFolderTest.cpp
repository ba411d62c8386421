// Where the game looks for its data when no --data is given: beside the executable (a build
// folder), else ../share/lanceheart (an installed game).
#include "platform/Paths.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

namespace fs = std::filesystem;

// One layout to build under a fresh prefix: DataBeside puts data/config.dat in bin, DataInstalled
// puts it in share/lanceheart, and Expected is the folder GameDataFolder must return.
struct TDataFolderCase {
    const char* Title;
    bool DataBeside;
    bool DataInstalled;
    // Relative to the temporary prefix.
    const char* Expected;
};

class DataFolderTest : public testing::TestWithParam<TDataFolderCase>
{
protected:
    // Makes root/data and writes a one-byte config.dat there; the tests only need the file to
    // exist, not any real content.
    void PutConfiguration(const std::string& root)
    {
        fs::create_directories(root + "/data");
        std::ofstream(root + "/data/config.dat") << "x";
    }

    TTempDir Prefix;
};

TEST_P(DataFolderTest, FindsTheFolderThatHoldsTheData)
{
    const TDataFolderCase& c = GetParam();
    const std::string bin = Prefix.File("bin");
    // bin is created even when no case puts data in it, since GameDataFolder is handed bin as the
    // executable's own folder.
    fs::create_directories(bin);
    if (c.DataBeside) {
        PutConfiguration(bin);
    }
    if (c.DataInstalled) {
        PutConfiguration(Prefix.File("share/lanceheart"));
    }
    // Expected is relative, so it goes through Prefix.File to compare with the full path, e.g.
    // "bin" becomes the prefix's bin folder.
    EXPECT_EQ(GameDataFolder(bin), Prefix.File(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(Layouts, DataFolderTest,
                         testing::Values(TDataFolderCase{"a build folder", true, false, "bin"},
                                         TDataFolderCase{"an installed game", false, true,
                                                         "share/lanceheart"},
                                         TDataFolderCase{"data beside the binary wins", true, true, "bin"},
                                         // Start-up then names the configuration it misses beside the binary.
                                         TDataFolderCase{"no data anywhere", false, false, "bin"}),
                         [](const testing::TestParamInfo<TDataFolderCase>& info) {
                             // Test names may hold only letters, digits and underscores, so every
                             // other character turns into '_': "a build folder" becomes
                             // "a_build_folder".
                             std::string name = info.param.Title;
                             for (char& c : name) {
                                 // The cast keeps std::isalnum defined for characters whose char
                                 // value is negative.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// bin/data exists here but holds no config.dat, so the search must pass over it and pick
// share/lanceheart.
TEST(DataFolderTest, AFolderNamedDataWithoutTheConfigurationIsNotTheGamesData)
{
    TTempDir prefix;
    fs::create_directories(prefix.File("bin/data"));
    fs::create_directories(prefix.File("share/lanceheart/data"));
    std::ofstream(prefix.File("share/lanceheart/data/config.dat")) << "x";
    EXPECT_EQ(GameDataFolder(prefix.File("bin")), prefix.File("share/lanceheart"));
}

} // namespace
