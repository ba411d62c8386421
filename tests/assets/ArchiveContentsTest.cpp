/*
 * Checks the shipped images archive against what the game code expects of it. Each fixed picture
 * name must exist as an image with pattern sizes and counts in range. Placeholders and frames must
 * be transparent where the game draws through them, and GUI plates must fit the window layouts.
 * Deep ground must lack a surface strip, and every record must be reachable by a loading rule. The
 * two GUI fonts must parse, cover the needed characters and measure text sensibly. Each test opens
 * the archive in the fixture's SetUp and reads records by name.
 */
#include "platform/Archive.h"
#include "platform/Canvas.h"
#include "platform/FontStore.h"
#include "platform/ImageStore.h"
#include "platform/Screenshot.h"
#include "tests/assets/BuiltPictures.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{


// The picture sets the game preloads by name part; anything loaded on demand must contain none.
const std::vector<std::string> kPreloadedSets = {".engine", ".particle", ".player", ".hud",   ".sky",
                                                 ".menu",   ".progress", ".trophy", ".level", ".splash"};

// An upper bound no real size reaches, so a row using kAny leaves that limit open.
constexpr int kAny = INT_MAX;

// Every picture the game asks for by a fixed name, with the sizes its placement implies.
struct TExpectedPicture {
    const char* Name;
    int MinWidth;
    int MaxWidth;
    int MinHeight;
    int MaxHeight;
    // Pattern counts default to one, so a row without explicit counts must be a single pattern
    // that covers the whole image.
    int MinPatterns = 1;
    int MaxPatterns = 1;
};

// Each row gives the name, then min and max pattern width, min and max pattern height, and
// optional min and max pattern counts. Rows are grouped by when the game loads them.
const TExpectedPicture kFixedPictures[] = {
    // Loaded at device creation.
    {"nil.engine", 1, 16, 1, 16},
    {"cursor_up.engine", 8, 64, 8, 64},
    {"cursor_down.engine", 8, 64, 8, 64},
    {"screen_loading.engine", 800, 800, 600, 600},
    {"screen_border.engine", 800, 800, 600, 600},
    {"screen_fader.engine", 77, 200, 58, 200},
    {"screen_curtainl.engine", 400, 800, 600, kAny},
    {"screen_curtainr.engine", 400, 800, 600, kAny},
    {"screen_curtainc.engine", 300, 600, 300, 600},
    {"GUI_button.engine", 120, 240, 30, 80},
    {"GUI_nilbutton.engine", 60, 300, 16, 60},
    {"GUI_gameplaybutton.engine", 60, 160, 20, 58},
    {"GUI_checkboxtrue.engine", 16, 300, 16, 34},
    {"GUI_checkboxfalse.engine", 16, 300, 16, 34},
    {"GUI_form.engine", 450, 700, 400, 560},
    {"GUI_panel.engine", 470, 700, 180, 300},
    {"GUI_smallform.engine", 320, 560, 280, 400},
    {"GUI_smallpanel.engine", 120, 257, 40, 120},
    {"GUI_edit.engine", 160, 500, 24, 80},
    {"GUI_listboxbutton.engine", 8, 40, 8, 30},
    {"GUI_listboxtrackbutton.engine", 8, 40, 6, 24},
    {"GUI_trackbar.engine", 150, 500, 4, 40},
    {"GUI_trackbarbutton.engine", 8, 48, 12, 48},
    {"dust.particle", 4, 64, 4, 64},
    {"firework.particle", 4, 64, 4, 64},
    {"hitenemy.particle", 4, 64, 4, 64},
    {"buttons.particle", 4, 64, 4, 64},
    {"bubble.particle", 4, 64, 4, 64},
    {"fire.particle", 4, 64, 4, 64},
    {"edit.particle", 4, 64, 4, 64},
    {"points.particle", 4, 64, 4, 64},
    {"energy.particle", 4, 64, 4, 64},
    {"bonusaddons.particle", 4, 64, 4, 64},
    {"life.particle", 4, 64, 4, 64},
    {"progress.particle", 4, 64, 4, 64},
    {"progress2.particle", 4, 64, 4, 64},
    {"menu.particle", 4, 64, 4, 64},
    // Loaded on demand.
    {"logo.image", 100, 800, 100, 600},
    {"game_title_en.image", 200, 800, 60, 170},
    {"game_title_pl.image", 200, 800, 60, 170},
    {"game_title_de.image", 200, 800, 60, 170},
    {"game_title_fr.image", 200, 800, 60, 170},
    {"game_title_es.image", 200, 800, 60, 170},
    {"game_title_it.image", 200, 800, 60, 170},
    {"game_title_pt_BR.image", 200, 800, 60, 170},
    {"game_over.image", 800, 800, 600, 600},
    {"game_end.image", 800, 800, 600, 600},
    {"game_progress.image", 800, 800, 600, 600},
    {"game_tutorial1.image", 800, 800, 600, 600},
    {"game_keytutorial1.image", 800, 800, 600, 600},
    {"game_tutorialbonus1.image", 800, 800, 600, 600},
    // Loaded by the loading scene.
    {"game_menu.menu", 800, 800, 600, 600},
    {"sky.sky", 800, 800, 600, 600},
    {"europe.progress", 40, 400, 40, 400},
    {"northamerica.progress", 40, 400, 40, 400},
    {"southamerica.progress", 40, 400, 40, 400},
    {"antarctica.progress", 40, 500, 40, 400},
    {"africa.progress", 40, 400, 40, 400},
    {"asia.progress", 40, 500, 40, 400},
    {"australia.progress", 40, 400, 40, 400},
    {"path.progress", 800, 800, 600, 600},
    {"path2.progress", 800, 800, 600, 600},
    {"dot.progress", 4, 20, 4, 20},
    {"coinback.trophy", 40, 200, 40, 200},
    {"coin1.trophy", 20, 70, 20, 70},
    {"coin2.trophy", 20, 70, 20, 70},
    {"coin3.trophy", 20, 70, 20, 70},
    {"coin4.trophy", 20, 70, 20, 70},
    {"coin5.trophy", 20, 70, 20, 70},
    {"coin6.trophy", 20, 70, 20, 70},
    {"coin7.trophy", 20, 70, 20, 70},
    {"coin8.trophy", 20, 70, 20, 70},
    {"hud_down.hud", 800, 800, 600, 600},
    {"hud_up.hud", 800, 800, 600, 600},
    {"hud_energy.hud", 8, 60, 514, 514},
    {"hud_road.hud", 8, 60, 514, 514},
    {"horse.player", 100, 400, 100, 300, 1, kAny},
    {"catapult_body.player", 60, 400, 60, 400, 9, kAny},
    {"catapult_wheel.player", 16, 80, 16, 80},
    {"catapult_stone.player", 8, 40, 8, 40, 1, kAny},
    {"zovadezud_walk.player", 100, 300, 120, 300, 32, 32},
    {"zovadezud_longstand.player", 100, 300, 120, 300, 18, kAny},
    {"donhorse_walk.player", 100, 400, 120, 400, 18, 18},
    {"nil.level", 1, 16, 1, 16},
    {"butterfly.level", 8, 200, 8, 200, 1, kAny},
    {"chwast1.level", 8, 300, 8, 300, 1, kAny},
    {"chwast2.level", 8, 300, 8, 300, 1, kAny},
    {"kwiatek20.level", 8, 300, 8, 300, 1, kAny},
    {"kwiatek19.level", 8, 300, 8, 300, 1, kAny},
    {"logo.level", 16, 460, 16, 400, 1, kAny},
    {"hint3.level", 8, 360, 8, 200, 1, kAny},
    {"toadstool.level", 8, 120, 8, 120, 1, kAny},
    {"pitch.level", 8, 200, 8, 160, 1, kAny},
    {"kufer.level", 8, 200, 8, 160, 1, kAny},
    {"moneta.level", 8, 80, 8, 80, 1, kAny},
    {"moneta2.level", 8, 80, 8, 80, 1, kAny},
    {"marchew.level", 8, 100, 8, 100, 1, kAny},
    {"kamien.level", 8, 100, 8, 100, 1, kAny},
    {"stone.level", 8, 160, 8, 160, 1, kAny},
    {"horseshoe.level", 36, 70, 16, 80, 1, kAny},
    {"special_item1.level", 8, 160, 8, 160, 1, kAny},
    {"special_item2.level", 8, 160, 8, 160, 1, kAny},
    {"special_item3.level", 8, 160, 8, 160, 1, kAny},
};

// gtest finds this overload through argument-dependent lookup and uses it in failure messages, so
// a failing row shows its picture name instead of raw bytes.
void PrintTo(const TExpectedPicture& picture, std::ostream* out)
{
    *out << picture.Name;
}

// Lower-cases byte by byte through std::tolower, so names can be compared without regard to case.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}


class ArchiveContentsTest : public ::testing::Test
{
protected:
    // An ASSERT in SetUp ends the test before its body runs when the archive cannot be opened, and
    // the archive's error is appended to the failure.
    void SetUp() override { ASSERT_TRUE(Archive.Open(kImagesArchive)) << Archive.LastError(); }

    // Failures here are EXPECTs, so the calling test continues with whatever pixels DecodePng left
    // behind.
    TPixels Picture(const std::string& name)
    {
        std::vector<uint8_t> png;
        TPixels pixels;
        EXPECT_TRUE(Archive.ReadRecord(name, png)) << name;
        EXPECT_TRUE(DecodePng(png, pixels)) << name;
        return pixels;
    }

    TArchive Archive;
};

class FixedPictureTest : public ArchiveContentsTest, public ::testing::WithParamInterface<TExpectedPicture>
{
};

TEST_P(FixedPictureTest, ExistsWithAPlausiblePatternSize)
{
    const TExpectedPicture& expected = GetParam();
    const TArchiveRecord* record = Archive.FindRecord(expected.Name);
    ASSERT_NE(record, nullptr) << expected.Name << " is missing";
    ASSERT_EQ(record->Type, TRecordType::Image);
    EXPECT_GE(record->PatternWidth, expected.MinWidth);
    EXPECT_LE(record->PatternWidth, expected.MaxWidth);
    EXPECT_GE(record->PatternHeight, expected.MinHeight);
    EXPECT_LE(record->PatternHeight, expected.MaxHeight);

    const TPixels pixels = Picture(expected.Name);
    // A zero width means decoding failed. Stopping here keeps the divisions and count below from
    // working on an empty image.
    ASSERT_GT(pixels.Width, 0);
    EXPECT_EQ(pixels.Width % record->PatternWidth, 0) << "a partial pattern column";
    EXPECT_EQ(pixels.Height % record->PatternHeight, 0) << "a partial pattern row";
    // Patterns form a grid. A 256 x 128 image of 64 x 64 patterns holds 4 x 2 = 8 patterns, and
    // that count must lie within the row's limits.
    const int patterns = (pixels.Width / record->PatternWidth) * (pixels.Height / record->PatternHeight);
    EXPECT_GE(patterns, expected.MinPatterns);
    EXPECT_LE(patterns, expected.MaxPatterns);
}

// The name generator turns every non-alphanumeric character into '_', so "nil.engine" becomes the
// test name nil_engine. gtest accepts only letters, digits and underscores in parameter names.
INSTANTIATE_TEST_SUITE_P(Appendix, FixedPictureTest, ::testing::ValuesIn(kFixedPictures),
                         [](const ::testing::TestParamInfo<TExpectedPicture>& info) {
                             std::string name = info.param.Name;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });


TEST_F(ArchiveContentsTest, PlaceholdersAreInvisibleAndFramesLeaveTheMiddleClear)
{
    // An empty pixel vector passes std::all_of, so this check relies on Picture having already
    // reported a failed read or decode.
    for (const char* empty : {"nil.engine", "nil.level"}) {
        const TPixels pixels = Picture(empty);
        EXPECT_TRUE(std::all_of(pixels.Argb.begin(), pixels.Argb.end(), [](uint32_t p) {
            return Alpha(p) == 0;
        })) << empty;
    }
    for (const char* frame : {"screen_border.engine", "hud_up.hud", "hud_down.hud", "path.progress"}) {
        // (400, 300) is the middle of the 800 x 600 screen these frames are drawn over.
        EXPECT_EQ(Alpha(Picture(frame).At(400, 300)), 0u) << frame << " hides the middle of the screen";
    }
    const TPixels fader = Picture("screen_fader.engine");
    // Only the centre pixel is sampled; for a 100 x 80 fader that is (50, 40).
    const uint32_t veil = Alpha(fader.At(fader.Width / 2, fader.Height / 2));
    EXPECT_GT(veil, 60u);
    EXPECT_LT(veil, 230u) << "the fader darkens the scene behind a dialog, it does not hide it";
}

TEST_F(ArchiveContentsTest, CurtainsCoverTheScreenAndBothCursorsMatch)
{
    const TArchiveRecord* left = Archive.FindRecord("screen_curtainl.engine");
    const TArchiveRecord* right = Archive.FindRecord("screen_curtainr.engine");
    ASSERT_TRUE(left && right);
    // The two halves together must span the 800-pixel screen width, for example 400 + 400.
    EXPECT_GE(left->PatternWidth + right->PatternWidth, 800);
    const TArchiveRecord* up = Archive.FindRecord("cursor_up.engine");
    const TArchiveRecord* down = Archive.FindRecord("cursor_down.engine");
    ASSERT_TRUE(up && down);
    // The two cursor states must have the same pattern size, and the two checkbox states are held
    // to the same rule below.
    EXPECT_EQ(up->PatternWidth, down->PatternWidth);
    EXPECT_EQ(up->PatternHeight, down->PatternHeight);
    const TArchiveRecord* checked = Archive.FindRecord("GUI_checkboxtrue.engine");
    const TArchiveRecord* unchecked = Archive.FindRecord("GUI_checkboxfalse.engine");
    ASSERT_TRUE(checked && unchecked);
    EXPECT_EQ(checked->PatternWidth, unchecked->PatternWidth);
    EXPECT_EQ(checked->PatternHeight, unchecked->PatternHeight);
}

// The windows place their controls at fixed points: the pictures must leave room for them.
TEST_F(ArchiveContentsTest, GuiPlatesFitTheWindowLayouts)
{
    const TArchiveRecord* button = Archive.FindRecord("GUI_button.engine");
    const TArchiveRecord* panel = Archive.FindRecord("GUI_panel.engine");
    const TArchiveRecord* form = Archive.FindRecord("GUI_form.engine");
    const TArchiveRecord* smallForm = Archive.FindRecord("GUI_smallform.engine");
    const TArchiveRecord* smallPanel = Archive.FindRecord("GUI_smallpanel.engine");
    const TArchiveRecord* menuButton = Archive.FindRecord("GUI_gameplaybutton.engine");
    ASSERT_TRUE(button && panel && form && smallForm && smallPanel && menuButton);
    // Question buttons at x 280 and 520 must not overlap and must sit on the panel.
    EXPECT_LE(button->PatternWidth, 240);
    // The button centres are 240 apart, with half a button beyond each one. With 200-wide buttons
    // the panel must be at least 440 wide.
    EXPECT_GE(panel->PatternWidth, 240 + button->PatternWidth);
    // The panel is centred at y 300 and the buttons at y 350. With 40-high buttons the panel's
    // bottom must reach 370, so it needs a height of at least 140.
    EXPECT_GE(300 + panel->PatternHeight / 2, 350 + button->PatternHeight / 2);
    // Large forms: list top at y 150, buttons down to y 450.
    EXPECT_LE(300 - form->PatternHeight / 2, 150 - 30);
    EXPECT_GE(300 + form->PatternHeight / 2, 450 + button->PatternHeight / 2);
    // Small forms: button at y 400.
    EXPECT_GE(300 + smallForm->PatternHeight / 2, 400 + button->PatternHeight / 2);
    // Bar plates sit 257 px apart, each behind one button.
    EXPECT_GE(smallPanel->PatternWidth, button->PatternWidth);
    EXPECT_GE(smallPanel->PatternHeight, button->PatternHeight);
    // The in-game menu button at (667, 42) stays in the HUD band above y 100.
    EXPECT_LE(42 + menuButton->PatternHeight / 2, 100);
}

// The earth stacked under a stretch of ground has no surface of its own (grass, sand, snow): its
// top rows look like the soil further down. A surface on the deep pieces showed as a second
// strip of ground below the ground whenever the camera looked down the stack.
TEST_F(ArchiveContentsTest, DeepGroundCarriesNoSurfaceOfItsOwn)
{
    // The mean red, green and blue of rows [top, bottom).
    const auto meanColour = [](const TPixels& pixels, int top, int bottom) {
        std::array<double, 3> sum{};
        int count = 0;
        // Rows past the picture's height are skipped, and the divisor is at least 1. A range lying
        // wholly beyond the image therefore averages to zeros instead of dividing by zero.
        for (int y = top; y < std::min(bottom, pixels.Height); ++y) {
            for (int x = 0; x < pixels.Width; ++x, ++count) {
                const uint32_t argb = pixels.At(x, y);
                // Channels 0, 1 and 2 shift by 16, 8 and 0, which takes red, green and blue out of
                // the ARGB word.
                for (int channel = 0; channel < 3; ++channel)
                    sum[static_cast<size_t>(channel)] +=
                        static_cast<double>((argb >> (16 - 8 * channel)) & 0xFF);
            }
        }
        for (double& value : sum)
            value /= std::max(count, 1);
        return sum;
    };
    const auto distance = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        // The sum of the absolute channel differences. Both checks below use 40 as their
        // threshold.
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    int themes = 0;
    for (int i = 0; i < Archive.RecordCount(); ++i) {
        const std::string name = Archive.Record(i).Name;
        if (!name.ends_with("_ground_deep.level"))
            continue;
        ++themes;
        const TPixels deep = Picture(name);
        // The deep piece's top 24 rows must match its body at rows 100-200 to within a distance of
        // 40.
        EXPECT_LT(distance(meanColour(deep, 0, 24), meanColour(deep, 100, 200)), 40) << name;
        // For "hill_ground_deep.level" this gives "hill_ground.level".
        const std::string turfName =
            name.substr(0, name.size() - std::string("_deep.level").size()) + ".level";
        const TPixels turf = Picture(turfName);
        // The turf piece's top rows must differ from its rows 60-100 by more than 40, which shows
        // that it does carry a surface.
        EXPECT_GT(distance(meanColour(turf, 0, 24), meanColour(turf, 60, 100)), 40) << turfName;
    }
    // Fails if no record ends with the deep suffix, so the loop cannot pass without checking
    // anything.
    EXPECT_GT(themes, 0);
}

TEST_F(ArchiveContentsTest, EveryPictureCanBeLoadedByTheGame)
{
    std::set<std::string> names;
    for (int i = 0; i < Archive.RecordCount(); ++i) {
        const TArchiveRecord& record = Archive.Record(i);
        // Names are compared lower-cased, so "Sky.sky" and "sky.sky" count as duplicates.
        EXPECT_TRUE(names.insert(Lower(record.Name)).second) << record.Name << " twice (names ignore case)";
        if (record.Type != TRecordType::Image) {
            // Non-image records are allowed only as XML descriptions. This suffix check is
            // case-sensitive and looks at the raw name.
            EXPECT_TRUE(record.Name.ends_with(".xml")) << record.Name;
            continue;
        }
        const std::string lower = Lower(record.Name);
        // A set name counts wherever it appears in the lower-cased name, not only as the suffix.
        const bool preloaded =
            std::any_of(kPreloadedSets.begin(), kPreloadedSets.end(),
                        [&](const std::string& set) { return lower.find(set) != std::string::npos; });
        const bool onDemand = lower.ends_with(".image");
        const bool font = lower.ends_with(".font");
        EXPECT_TRUE(preloaded || onDemand || font) << record.Name << " is never loaded";
        // A name such as "x.sky.image" fails here even though it ends with ".image".
        if (onDemand) {
            for (const std::string& set : kPreloadedSets) {
                EXPECT_EQ(lower.find(set), std::string::npos)
                    << record.Name << " is loaded on demand but contains " << set;
            }
        }
    }
}

// The two GUI fonts: their descriptions parse, cover what the game writes, and the store
// measures text with them.
class FontRecordsTest : public ArchiveContentsTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(FontRecordsTest, CoverTheTextsAndMeasure)
{
    const std::string font = GetParam();
    // A font is a pair of records sharing one stem: the glyph sheet as an image under .font, and
    // its description as an other-type record under .xml.
    const TArchiveRecord* sheet = Archive.FindRecord(font + ".font");
    const TArchiveRecord* description = Archive.FindRecord(font + ".xml");
    ASSERT_TRUE(sheet != nullptr && description != nullptr);
    EXPECT_EQ(sheet->Type, TRecordType::Image);
    EXPECT_EQ(description->Type, TRecordType::Other);

    std::vector<uint8_t> xml;
    ASSERT_TRUE(Archive.ReadRecord(font + ".xml", xml));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(xml.data(), xml.size()));
    const pugi::xml_node root = document.child("font");
    // pugixml's as_int returns 0 for a missing attribute, which the next assertion rejects.
    const int lineHeight = root.attribute("lineHeight").as_int();
    ASSERT_GT(lineHeight, 8);
    std::set<uint32_t> codes;
    for (const pugi::xml_node& glyph : root.children("glyph")) {
        codes.insert(glyph.attribute("code").as_uint());
        if (glyph.attribute("code").as_uint() == ' ') {
            EXPECT_EQ(glyph.attribute("h").as_int(), lineHeight) << "list rows are a space high";
        }
    }
    // Every printable ASCII code, from space to tilde, must have a glyph.
    for (uint32_t code = 0x20; code <= 0x7E; ++code) {
        EXPECT_TRUE(codes.count(code)) << font << " lacks U+" << std::hex << code;
    }
    // Each listed code point must also have a glyph; a missing one is printed in hex.
    for (uint32_t code :
         {0x105u, 0x107u, 0x119u, 0x142u, 0x144u, 0xF3u, 0x15Bu, 0x17Au, 0x17Cu, 0x104u, 0x106u, 0x118u,
          0x141u, 0x143u, 0xD3u, 0x15Au, 0x179u, 0x17Bu, 0x10Du, 0x158u, 0x160u, 0x17Du,
          // ... and the Western European letters of French, Spanish, Italian and Portuguese.
          0xE0u, 0xE8u, 0xEAu, 0xECu, 0xF2u, 0xF9u, 0xFBu, 0xEFu, 0x153u, 0x152u, 0xF1u, 0xA1u, 0xBFu, 0xE3u,
          0xF5u, 0xC0u, 0xC8u, 0xD9u, 0xC3u, 0xD5u, 0x178u}) {
        EXPECT_TRUE(codes.count(code)) << font << " lacks U+" << std::hex << code;
    }

    TImageStore images(nullptr);
    ASSERT_TRUE(images.LoadFromArchive(Archive, font + ".font"));
    TCanvas canvas(nullptr);
    TFontStore fonts(images, canvas);
    std::string error;
    // Add returns the font's index in the store; a negative index is a failure, with the reason
    // written into error.
    const int index = fonts.Add(font + ".font", xml, error);
    ASSERT_GE(index, 0) << error;
    EXPECT_GT(fonts.TextWidth(index, "Loading..."), 40);
    EXPECT_LT(fonts.TextWidth(index, "Loading..."), 200);
    EXPECT_FLOAT_EQ(fonts.TextHeight(index, " "), static_cast<float>(lineHeight));
    // The accented sentence must measure at least 90% of its unaccented spelling, so accented
    // letters are not treated as absent or zero-width.
    EXPECT_GT(fonts.TextWidth(index, "Zażółć gęślą jaźń"),
              fonts.TextWidth(index, "Zazolc gesla jazn") * 0.9f);
    // Width scales linearly with the third argument: scale 2 gives exactly twice the scale-1
    // width.
    EXPECT_FLOAT_EQ(fonts.TextWidth(index, "Score", 2.0f), fonts.TextWidth(index, "Score") * 2);
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontRecordsTest,
                         ::testing::Values("GUI_Big_EastEurope", "GUI_Small_EastEurope"));

TEST_F(ArchiveContentsTest, TheBigFontIsTallerThanTheSmallOne)
{
    // The read and parse results are not asserted here. pugixml's as_int gives 0 for a missing
    // root or attribute, which then fails the comparisons below.
    auto lineHeight = [&](const std::string& name) {
        std::vector<uint8_t> xml;
        EXPECT_TRUE(Archive.ReadRecord(name, xml));
        pugi::xml_document document;
        document.load_buffer(xml.data(), xml.size());
        return document.child("font").attribute("lineHeight").as_int();
    };
    const int big = lineHeight("GUI_Big_EastEurope.xml");
    const int small = lineHeight("GUI_Small_EastEurope.xml");
    // With the bounds below, a small line height of 18 passes, while 12 or 24 fails.
    EXPECT_GT(big, small);
    // Form lines are a small line apart and list rows a small line plus one: keep them readable
    // but let five lines fit in a small form.
    EXPECT_GE(small, 14);
    EXPECT_LE(small, 22);
}

} // namespace
