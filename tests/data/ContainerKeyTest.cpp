/*
 * Tests how the container key for a data folder is resolved. The environment variable is used
 * first, then a container.key file beside the data, then the built-in default. Key files lose
 * their trailing line break. Keys must be 1 to 255 bytes, and error messages never echo the key.
 */
#include "data/ContainerKey.h"
#include "data/DataErrors.h"
#include "tests/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <stdlib.h>

using namespace DataTest;

namespace
{

// Each test starts and ends without the variable set.
class ContainerKey : public testing::Test
{
protected:
    // Clearing in both constructor and destructor means a value set by one test cannot change the
    // resolution in another.
    ContainerKey() { ::unsetenv(kContainerKeyVariable); }
    ~ContainerKey() override { ::unsetenv(kContainerKeyVariable); }

    TTempFolder Folder;
};

TEST_F(ContainerKey, DefaultWithoutVariableOrFile)
{
    EXPECT_EQ(ResolveContainerKey(Folder.Path()), "quillmarsh");
}

TEST_F(ContainerKey, FileBesideTheDataWithoutItsLineBreak)
{
    WriteFile(Folder / "container.key", Bytes("from file\r\n"));
    // A trailing CR LF is dropped, and a file with no break at all is taken as written.
    EXPECT_EQ(ResolveContainerKey(Folder.Path()), "from file");
    WriteFile(Folder / "container.key", Bytes("no line break"));
    EXPECT_EQ(ResolveContainerKey(Folder.Path()), "no line break");
}

TEST_F(ContainerKey, VariableComesFirst)
{
    WriteFile(Folder / "container.key", Bytes("from file\n"));
    ::setenv(kContainerKeyVariable, "from environment", 1);
    EXPECT_EQ(ResolveContainerKey(Folder.Path()), "from environment");
}

TEST_F(ContainerKey, KeysMustBe1To255BytesAndErrorsNeverShowThem)
{
    const std::string longKey(256, 'k');
    WriteFile(Folder / "container.key", Bytes(longKey));
    try {
        ResolveContainerKey(Folder.Path());
        FAIL() << "accepted a 256-byte key";
    } catch (const EDataError& error) {
        // The error text is searched for a run of the key's bytes to show the key is not quoted.
        EXPECT_EQ(std::string(error.what()).find("kkkk"), std::string::npos);
    }
    WriteFile(Folder / "container.key", Bytes(std::string(255, 'k')));
    EXPECT_EQ(ResolveContainerKey(Folder.Path()).size(), 255u);

    ::setenv(kContainerKeyVariable, "", 1);
    // A variable set to the empty string is an error, not a fallback to the file.
    EXPECT_THROW(ResolveContainerKey(Folder.Path()), EDataError);
    WriteFile(Folder / "empty.key", Bytes("\n"));
    // A file holding only a line break leaves an empty key once the break is stripped, and that
    // key is rejected.
    EXPECT_THROW(ReadContainerKeyFile(Folder / "empty.key"), EDataError);
}

} // namespace
