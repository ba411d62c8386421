// Pictures by name from an archive: lookups, pattern grids and the records that are not pictures.
#include "platform/ImageStore.h"
#include "tests/support/HeadlessDevice.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

namespace
{

class ImageStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Builds a four-record archive in a temporary folder and opens it. The store has a null
        // renderer, so pictures get sizes but no textures.
        TArchiveWriter writer;
        // The last two arguments are the pattern size. Four by two 32×48 patterns make a 128×96
        // picture.
        writer.AddImage("Hero.player", EncodePng(PatternPicture(32, 48, 4, 2, {0xFFFF0000})), 32, 48);
        // 50×30 with 20×20 patterns gives 2 whole columns and 1 whole row, so 2 patterns.
        writer.AddImage("odd.engine", EncodePng(TPixels(50, 30, 0xFF00FF00)), 20, 20);
        // These four bytes are not a PNG, and notes.xml is not an image record.
        writer.AddImage("broken.engine", {1, 2, 3, 4}, 8, 8);
        writer.AddRecord("notes.xml", {'<', 'a', '/', '>'});
        std::string error;
        ASSERT_TRUE(writer.Write(Folder.File("images.vndb"), error)) << error;
        ASSERT_TRUE(Archive.Open(Folder.File("images.vndb"))) << Archive.LastError();
    }

    TTempDir Folder;
    TArchive Archive;
    TImageStore Store{nullptr};
};

TEST_F(ImageStoreTest, APictureIsAGridOfEqualPatterns)
{
    ASSERT_TRUE(Store.LoadFromArchive(Archive, "Hero.player"));
    const TImage* hero = Store.Find("Hero.player");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Width(), 128);
    EXPECT_EQ(hero->Height(), 96);
    EXPECT_EQ(hero->PatternWidth(), 32);
    EXPECT_EQ(hero->PatternHeight(), 48);
    EXPECT_EQ(hero->PatternCount(), 8);
}

TEST_F(ImageStoreTest, OnlyWholePatternsCount)
{
    ASSERT_TRUE(Store.LoadFromArchive(Archive, "odd.engine"));
    EXPECT_EQ(Store.Find("odd.engine")->PatternCount(), 2);
    // A pattern larger than the picture gives no patterns. So does a pattern width of 0, which
    // yields 0 rather than a division.
    EXPECT_EQ(TImage("big", 10, 10, 20, 20).PatternCount(), 0);
    EXPECT_EQ(TImage("none", 10, 10, 0, 10).PatternCount(), 0);
}

TEST_F(ImageStoreTest, NamesAreFoundWithoutRegardToCaseAndTheFirstOfANameWins)
{
    ASSERT_TRUE(Store.LoadFromArchive(Archive, "Hero.player"));
    Store.Add(std::make_unique<TImage>("hero.PLAYER", 1, 1, 1, 1));
    // Add appends the 1×1 picture after the archive one. Both case-insensitive lookups return the
    // first, 128 wide, and a mere prefix finds nothing.
    EXPECT_EQ(Store.Find("HERO.player"), Store.Item(0));
    EXPECT_EQ(Store.Find("hero.player")->Width(), 128);
    EXPECT_EQ(Store.Find("hero"), nullptr);
}

TEST_F(ImageStoreTest, RecordsThatAreNotUsablePicturesLoadNothing)
{
    // Even in the archive, "hero.player" loads nothing while the record is "Hero.player". Nothing
    // is added for any of the four, and empty data fails too.
    for (const char* name : {"missing.engine", "notes.xml", "broken.engine", "hero.player"}) {
        EXPECT_FALSE(Store.LoadFromArchive(Archive, name)) << name;
    }
    EXPECT_EQ(Store.Count(), 0);
    EXPECT_FALSE(Store.LoadFromMemory("empty.engine", {}, 8, 8));
}

TEST_F(ImageStoreTest, RemovingTakesOutTheFirstOfTheNameOrEverything)
{
    ASSERT_TRUE(Store.LoadFromArchive(Archive, "Hero.player"));
    ASSERT_TRUE(Store.LoadFromArchive(Archive, "odd.engine"));
    // Remove matches without regard to case; a name that matches nothing changes nothing.
    Store.Remove("ODD.ENGINE");
    EXPECT_EQ(Store.Count(), 1);
    EXPECT_EQ(Store.Find("odd.engine"), nullptr);
    Store.Remove("nothing");
    EXPECT_EQ(Store.Count(), 1);
    Store.RemoveAll();
    EXPECT_EQ(Store.Count(), 0);
}

TEST_F(ImageStoreTest, WithoutADevicePicturesHaveSizesButNoTextureUntilOneArrives)
{
    ASSERT_TRUE(Store.LoadFromArchive(Archive, "odd.engine"));
    EXPECT_EQ(Store.Find("odd.engine")->Texture(), nullptr);

    THeadlessDevice headless;
    Store.SetRenderer(headless.Device.RendererHandle());
    Store.ReloadTextures();
    EXPECT_NE(Store.Find("odd.engine")->Texture(), nullptr);
    // The headless device is destroyed at the end of the test, so the textures are released while
    // its renderer still exists.
    Store.RemoveAll(); // before the renderer goes
}

// Runs that draw nothing read only the pictures' headers; once drawing, the pictures they hold
// are decoded into textures after all.
TEST_F(ImageStoreTest, AStoreOfSizesOnlyReadsHeadersAndDecodesWhenTurnedOff)
{
    THeadlessDevice headless;
    Store.SetRenderer(headless.Device.RendererHandle());
    Store.SetSizesOnly(true);
    ASSERT_TRUE(Store.LoadFromArchive(Archive, "Hero.player"));
    const TImage* hero = Store.Find("Hero.player");
    EXPECT_EQ(hero->Width(), 128);
    EXPECT_EQ(hero->Height(), 96);
    EXPECT_EQ(hero->PatternCount(), 8);
    EXPECT_EQ(hero->Texture(), nullptr);
    EXPECT_FALSE(Store.LoadFromArchive(Archive, "broken.engine")) << "not even a header";
    std::vector<uint8_t> huge = EncodePng(TPixels(4, 4, 0xFF000000));
    // In a PNG, byte 16 is the high byte of the IHDR width. 0x7F there makes the width at least
    // 0x7F000000.
    huge[16] = 0x7F; // a width of over two billion pixels
    EXPECT_FALSE(Store.LoadFromMemory("huge.engine", huge, 4, 4));

    // Leaving sizes-only mode decodes the pictures already held. The picture loaded in header-only
    // form gains a texture and an opacity result.
    Store.SetSizesOnly(false);
    EXPECT_NE(hero->Texture(), nullptr);
    EXPECT_TRUE(hero->FullyOpaque());
    Store.RemoveAll(); // before the renderer goes
}

// Opaque pictures may be copied instead of blended; one pixel short of full alpha is enough to
// need blending.
TEST_F(ImageStoreTest, APictureIsOpaqueOnlyWhenEveryPixelHasFullAlpha)
{
    TPixels opaque(40, 30, 0xFF336699);
    TPixels oneSeeThrough = opaque;
    oneSeeThrough.At(39, 29) = 0xFE336699;
    struct TCase {
        const char* Name;
        TPixels Picture;
        bool Opaque;
    };
    for (const TCase& c : {TCase{"opaque.engine", opaque, true}, TCase{"corner.engine", oneSeeThrough, false},
                           TCase{"clear.engine", TPixels(8, 8, 0x00FFFFFF), false}}) {
        // The 8×8 pattern size plays no part in the opacity check.
        ASSERT_TRUE(Store.LoadFromMemory(c.Name, EncodePng(c.Picture), 8, 8));
        EXPECT_EQ(Store.Find(c.Name)->FullyOpaque(), c.Opaque) << c.Name;
    }
}

// Tiles are 32 pixels square, the last column and row cut short; a picture is known by tiles
// only when that spares drawing, that is when some tile is clear or solid and it is not
// opaque throughout.
TEST_F(ImageStoreTest, PicturesAreKnownTileByTileWhenSomeTilesAreClearOrSolid)
{
    // Tiles cover columns x 0–31, 32–63 and 64–69, and rows y 0–31 and 32–39.
    TPixels picture(70, 40, 0); // three columns (the last 6 wide), two rows (the last 8 high)
    for (int y = 0; y < 40; ++y) {
        for (int x = 32; x < 64; ++x) {
            picture.At(x, y) = 0xFF102030;
        }
        picture.At(66, y) = 0x80102030;
    }
    // Column 1 is opaque in both rows, making it Solid. Column 2 holds the half-alpha line at x
    // 66, making it Partial. Column 0 is clear in row 0 but has this one black pixel in row 1,
    // making that tile Partial.
    picture.At(5, 35) = 0xFF000000;
    ASSERT_TRUE(Store.LoadFromMemory("tiles.engine", EncodePng(picture), 70, 40));
    const TImage& image = *Store.Find("tiles.engine");
    ASSERT_TRUE(image.HasTileCovers());
    const TTileCover expected[2][3] = {{TTileCover::Clear, TTileCover::Solid, TTileCover::Partial},
                                       {TTileCover::Partial, TTileCover::Solid, TTileCover::Partial}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(image.TileCover(column, row), expected[row][column]) << column << "," << row;
        }
    }
    // Tile coordinates outside the grid report Partial.
    for (const auto& [column, row] : {std::pair{-1, 0}, std::pair{3, 0}, std::pair{0, 2}, std::pair{0, -1}}) {
        EXPECT_EQ(image.TileCover(column, row), TTileCover::Partial) << column << "," << row;
    }

    TPixels seeThrough(64, 64, 0x80FFFFFF);
    for (const auto& [name, plain] : {std::pair{"opaque.engine", TPixels(64, 64, 0xFF336699)},
                                      std::pair{"seethrough.engine", seeThrough}}) {
        ASSERT_TRUE(Store.LoadFromMemory(name, EncodePng(plain), 64, 64));
        // A picture opaque throughout, and one with no clear or solid tile, both skip tile covers.
        // Their tiles then report Partial.
        EXPECT_FALSE(Store.Find(name)->HasTileCovers()) << name;
        EXPECT_EQ(Store.Find(name)->TileCover(1, 1), TTileCover::Partial) << name;
    }
}

} // namespace
