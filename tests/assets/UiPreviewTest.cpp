// Puts the interface pictures together the way the game places them and checks that they
// fit: the world map and its overlays line up, the HUD leaves slots where the numbers go,
// and the GUI pieces carry text in both fonts. Each scene is also saved under
// <build>/previews/ for a person to look at.

#include "platform/Archive.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/FontStore.h"
#include "platform/ImageStore.h"
#include "platform/Screenshot.h"
#include "tests/support/PictureChecks.h"
#include "tests/assets/BuiltPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{


// The default colour pair that Text passes to the font store. Both words have 0xFF in the top
// byte, so Alpha gives 255 for each.
constexpr TColorPair kTextColors{0xFFFFF5E6, 0xFFB9AFA0};
// Used only for the checkbox labels in the options scene.
constexpr TColorPair kLabelColors{0xFFEBE1D2, 0xFFA59B8C};

// A point in screen pixels. It is used as a centre for the continent highlights and the route
// stops, and as a sample point for the HUD slots.
struct TPlace {
    double X;
    double Y;
};

// Where the progress scene draws each continent highlight (centred).
const std::map<std::string, TPlace> kContinents = {
    {"europe.progress", {450, 167}},       {"northamerica.progress", {197, 192}},
    {"southamerica.progress", {263, 351}}, {"antarctica.progress", {396, 469}},
    {"africa.progress", {441, 295}},       {"asia.progress", {620, 214}},
    {"australia.progress", {718, 354}},
};

// The stops of both routes across the map.
const TPlace kDots[85] = {
    {392, 211}, {431, 193}, {473, 181}, {437, 164}, {390, 168}, {321, 184}, {256, 194}, {219, 186},
    {188, 192}, {162, 213}, {174, 243}, {197, 273}, {241, 288}, {268, 310}, {281, 348}, {274, 382},
    {248, 416}, {246, 448}, {262, 472}, {312, 484}, {356, 482}, {398, 475}, {434, 463}, {452, 422},
    {453, 374}, {450, 337}, {450, 305}, {463, 277}, {487, 266}, {536, 277}, {573, 261}, {590, 229},
    {614, 210}, {647, 216}, {669, 237}, {702, 275}, {722, 332}, {692, 341}, {672, 365}, {703, 370},
    {730, 375}, {730, 399}, {722, 382}, {732, 362}, {711, 352}, {703, 332}, {717, 312}, {721, 263},
    {717, 215}, {699, 194}, {664, 189}, {639, 217}, {593, 247}, {545, 266}, {496, 278}, {452, 252},
    {424, 278}, {443, 317}, {451, 374}, {461, 423}, {435, 463}, {390, 479}, {341, 485}, {290, 484},
    {246, 463}, {221, 434}, {245, 387}, {280, 367}, {301, 335}, {285, 304}, {256, 282}, {214, 260},
    {169, 245}, {143, 207}, {163, 176}, {202, 180}, {253, 193}, {327, 185}, {405, 190}, {431, 155},
    {474, 153}, {500, 169}, {485, 191}, {434, 205}, {392, 210},
};


// Takes the plain mean of the red, green and blue bytes and ignores alpha, so the result is 0 to
// 255. For example, 0xFF3060C0 gives (48 + 96 + 192) / 3 = 112.
int Brightness(uint32_t argb)
{
    return static_cast<int>(((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF)) / 3;
}

// Each test gets its own archive, device, stores and fonts, built fresh in SetUp.
class UiPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The archive is opened first, because the image loop and AddFont both read records from
        // it.
        ASSERT_TRUE(Archive.Open(kImagesArchive)) << Archive.LastError();
        ASSERT_TRUE(Device.Initialize()) << Device.LastError();
        // The image store and the canvas both take the renderer handle, so they can only be built
        // after Device.Initialize succeeds.
        Images = std::make_unique<TImageStore>(Device.RendererHandle());
        Canvas = std::make_unique<TCanvas>(Device.RendererHandle());
        Device.SetCanvas(Canvas.get());
        // The font store is given references to the image store and the canvas. The member order
        // below makes Fonts be destroyed before both of them.
        Fonts = std::make_unique<TFontStore>(*Images, *Canvas);
        // Every image record is loaded, so Draw can find any picture by name. ASSERT_TRUE ends
        // SetUp at the first picture that fails to load.
        for (int i = 0; i < Archive.RecordCount(); ++i) {
            const TArchiveRecord& record = Archive.Record(i);
            if (record.Type == TRecordType::Image) {
                ASSERT_TRUE(Images->LoadFromArchive(Archive, record.Name)) << record.Name;
            }
        }
        // The fonts are added only after all images are loaded. A negative index is kept as it is
        // if adding fails.
        BigFont = AddFont("GUI_Big_EastEurope");
        SmallFont = AddFont("GUI_Small_EastEurope");
        // Does nothing if the folder already exists. Render saves every preview there.
        std::filesystem::create_directories(kPreviewFolder);
    }

    // Reads "<name>.xml" from the archive and registers it under "<name>.font". Failures are
    // EXPECTs, so the test goes on, and the store's index is returned whatever it is.
    int AddFont(const std::string& name)
    {
        std::vector<uint8_t> xml;
        EXPECT_TRUE(Archive.ReadRecord(name + ".xml", xml));
        std::string error;
        const int index = Fonts->Add(name + ".font", xml, error);
        EXPECT_GE(index, 0) << error;
        return index;
    }

    // Decodes the PNG straight from the archive, without the image store or the renderer, so pixel
    // checks see the file's own pixels. If decoding fails, an empty TPixels is returned.
    TPixels Picture(const std::string& name)
    {
        std::vector<uint8_t> png;
        TPixels pixels;
        EXPECT_TRUE(Archive.ReadRecord(name, png)) << name;
        EXPECT_TRUE(DecodePng(png, pixels)) << name;
        return pixels;
    }

    // A pattern with its top-left corner at (x, y), or centred there, scaled about that point.
    void Draw(const std::string& name, double x, double y, bool centred = false, double scaleX = 1,
              double scaleY = 1, bool flipY = false, int pattern = 0, bool mirrorX = false)
    {
        // ASSERT_NE in a void helper returns only from Draw; the calling test keeps running.
        const TImage* image = Images->Find(name);
        ASSERT_NE(image, nullptr) << name;
        // The drawn size is the pattern size times the scale. For example, screen_fader is
        // stretched 10.5 times each way.
        float w = static_cast<float>(image->PatternWidth() * scaleX);
        float h = static_cast<float>(image->PatternHeight() * scaleY);
        // Centred placement subtracts half the scaled size. For example, a 170-pixel-wide pattern
        // centred at x 400 starts at x 315.
        float left = static_cast<float>(centred ? x - w / 2 : x);
        float top = static_cast<float>(centred ? y - h / 2 : y);
        // The four corners go clockwise from the top-left. They are drawn with a uniform opaque
        // white, alpha blending, and the mirror and flip flags passed through.
        Canvas->DrawPattern(
            *image, pattern,
            {TPoint2{left, top}, TPoint2{left + w, top}, TPoint2{left + w, top + h}, TPoint2{left, top + h}},
            UniformColors(0xFFFFFFFF), kDrawAlphaBlend, mirrorX, flipY);
    }

    // Centres the text horizontally on centreX using the font's measured width. Top is the text's
    // top edge, not its centre.
    void Text(int font, const std::string& text, double centreX, double top, TColorPair colors = kTextColors)
    {
        Fonts->TextOut(font, text, static_cast<float>(centreX - Fonts->TextWidth(font, text) / 2),
                       static_cast<float>(top), 1.0f, colors, 255);
    }

    // A form as the GUI draws it: picture centred, title at top + 30, lines below it.
    void Form(const std::string& picture, double x, double y, const std::string& title,
              const std::vector<std::string>& lines)
    {
        Draw(picture, x, y, true);
        // The top edge of the centred picture. For example, a picture 300 high centred at y 300
        // has top 150, so the title sits at y 180.
        const double top = y - Images->Find(picture)->PatternHeight() / 2.0;
        Text(BigFont, title, x, top + 30);
        // k starts at 1, so the first line sits one line height below top + 42. Each line's offset
        // uses that line's own measured height.
        for (size_t k = 1; k <= lines.size(); ++k) {
            Text(SmallFont, lines[k - 1], x, top + 30 + 12 + k * Fonts->TextHeight(SmallFont, lines[k - 1]));
        }
    }

    // A font of -2 means "use BigFont", which is read at call time, after SetUp has set it.
    void Button(const std::string& caption, double x, double y, int font = -2)
    {
        Draw("GUI_button.engine", x, y, true);
        const int used = font == -2 ? BigFont : font;
        // Raising the caption by half its height centres it vertically on the button.
        Text(used, caption, x, y - Fonts->TextHeight(used, caption) / 2);
    }

    // Clears to opaque black, runs the scene inside the device's render, captures the frame and
    // saves it as a PNG. The frame is returned for pixel checks even if capturing or saving
    // failed, because those failures are EXPECTs.
    TPixels Render(const std::string& file, const std::function<void()>& scene)
    {
        Device.Render(0xFF000000, scene);
        TPixels frame;
        EXPECT_TRUE(Device.CaptureFrame(frame));
        std::string error;
        EXPECT_TRUE(SavePng(frame, kPreviewFolder + "/" + file, error)) << error;
        return frame;
    }

    TArchive Archive;
    TDevice Device{true};
    // Members are destroyed in reverse order, so Fonts goes before the Canvas and Images it refers
    // to, and Device and Archive outlive all three.
    std::unique_ptr<TImageStore> Images;
    std::unique_ptr<TCanvas> Canvas;
    std::unique_ptr<TFontStore> Fonts;
    // Both stay -1 until SetUp adds the fonts.
    int BigFont = -1;
    int SmallFont = -1;
};

// The highlights are decoded once from the archive, not rendered. Each stop is checked against
// them.
TEST_F(UiPreviewTest, EveryStopOfBothRoutesLiesOnAContinentHighlight)
{
    std::map<std::string, TPixels> highlights;
    for (const auto& [name, place] : kContinents) {
        highlights[name] = Picture(name);
    }
    // Stops are numbered from 1 in the messages, so the array index is dot - 1.
    for (int dot = 1; dot <= 85; ++dot) {
        bool covered = false;
        for (const auto& [name, place] : kContinents) {
            const TPixels& picture = highlights[name];
            // A stop is moved into the highlight's own coordinates by subtracting the highlight's
            // top-left corner (centre minus half size). For example, stop 2 at (431, 193) against
            // a 100 × 80 picture centred at (450, 167) lands at (31, 66). The cast truncates
            // toward zero, so a point less than one pixel left of or above the picture still reads
            // column or row 0.
            const int x = static_cast<int>(kDots[dot - 1].X - (place.X - picture.Width / 2.0));
            const int y = static_cast<int>(kDots[dot - 1].Y - (place.Y - picture.Height / 2.0));
            if (x >= 0 && y >= 0 && x < picture.Width && y < picture.Height &&
                Alpha(picture.At(x, y)) > 200) {
                // A stop counts as covered if any highlight is nearly opaque there; the loop does
                // not stop at the first match.
                covered = true;
            }
        }
        // One EXPECT per stop, so every uncovered stop is reported.
        EXPECT_TRUE(covered) << "dot " << dot << " is off every continent";
    }
}

TEST_F(UiPreviewTest, WorldMapWithItsOverlays)
{
    // Layers are drawn in call order, each over the last, and the border comes last so it frames
    // everything.
    const TPixels frame = Render("world-map.png", [&] {
        Draw("game_progress.image", 0, 0);
        Draw("europe.progress", 450, 167, true);
        Draw("path.progress", 0, 0);
        // Only the first four stops are drawn, indices 0 to 3. This includes kDots[1], which is
        // sampled below.
        for (int dot = 1; dot < 5; ++dot) {
            Draw("dot.progress", kDots[dot - 1].X, kDots[dot - 1].Y, true);
        }
        for (int coin = 1; coin <= 3; ++coin) {
            // The coins are centred at x 63, 133 and 203.
            Draw("coin" + std::to_string(coin) + ".trophy", 63 + 70 * (coin - 1), 65, true);
        }
        Text(BigFont, "Level 5", 400, 30);
        Text(SmallFont, "SCORE: 1250", 400, 65);
        // Each of the three small panels shares its centre with the button drawn on it next.
        for (double x : {143.0, 400.0, 657.0}) {
            Draw("GUI_smallpanel.engine", x, 540, true);
        }
        Button("Back To Main Menu", 143, 540);
        Button("Continue", 400, 540);
        Button("High Scores", 657, 540);
        Draw("screen_border.engine", 0, 0);
    });
    // The reached stop shows its red seal where the route says.
    const uint32_t seal = frame.At(static_cast<int>(kDots[1].X), static_cast<int>(kDots[1].Y));
    // Red must exceed blue by more than 60 at stop 2's pixel. Green is not checked.
    EXPECT_GT((seal >> 16) & 0xFF, (seal & 0xFF) + 60);
}

TEST_F(UiPreviewTest, HudLeavesDarkSlotsWhereTheNumbersGo)
{
    // The slots are checked in the decoded picture, so nothing drawn over it can hide a light
    // slot.
    const TPixels hud = Picture("hud_up.hud");
    for (TPlace slot : {TPlace{127, 37}, TPlace{207, 37}, TPlace{594, 37}, TPlace{400, 35}}) {
        const uint32_t pixel = hud.At(static_cast<int>(slot.X), static_cast<int>(slot.Y));
        // Every slot must be fully opaque as well as dark.
        EXPECT_EQ(Alpha(pixel), 255u) << slot.X;
        EXPECT_LT(Brightness(pixel), 100) << "light numbers need a dark ground at x " << slot.X;
    }
    // This render is only saved as a preview; no pixels of it are checked.
    Render("hud.png", [&] {
        Draw("sky.sky", 400, 300, true);
        Draw("screen_border.engine", 0, 0); // Z 50, under the HUD layers (Z 51 to 54)
        Draw("hud_down.hud", 0, 0);
        // The top is raised by 514 times the vertical scale: 588 − 359.8 = 228.2 here. For any
        // scale, a 514-pixel-high pattern then ends at y 588.
        Draw("hud_energy.hud", 10, 588 - 514 * 0.7, false, 1, 0.7);
        // Right-aligns the road bar to x 790 using its own pattern width.
        Draw("hud_road.hud", 790 - Images->Find("hud_road.hud")->PatternWidth(), 588 - 514 * 0.35, false, 1,
             0.35);
        if (Images->Find("horseshoe.level") != nullptr) {
            Draw("horseshoe.level", 50, 90); // the world art's icon; its presence is checked elsewhere
        }
        Draw("hud_up.hud", 0, 0);
        Text(BigFont, "SCORE: 12345", 400, 24);
        Text(SmallFont, "3", 127, 29);
        Text(SmallFont, "12", 207, 29);
        Text(SmallFont, "17", 594, 29);
        // A single colour for both entries of the pair.
        Text(SmallFont, "9", 75, 103, {0xFFFFFF00, 0xFFFFFF00});
        Draw("GUI_gameplaybutton.engine", 667, 42, true);
        Text(SmallFont, "Menu", 667, 42 - Fonts->TextHeight(SmallFont, "Menu") / 2);
        Draw("cursor_up.engine", 430, 330);
    });
}

// Only the options render is checked; the question and profile scenes are previews.
TEST_F(UiPreviewTest, DialogsCarryTextInBothFonts)
{
    const TPixels options = Render("options.png", [&] {
        Draw("game_menu.menu", 0, 0);
        // Drawn from the top-left and stretched 10.5 times each way over the menu.
        Draw("screen_fader.engine", 0, 0, false, 10.5, 10.5);
        Form("GUI_form.engine", 400, 300, "Opcje", {});
        for (double y : {195.0, 245.0}) {
            Draw("GUI_trackbar.engine", 400, y, true);
            // The first thumb sits at x 460 and the second at x 360.
            Draw("GUI_trackbarbutton.engine", 400 + (y == 195 ? 60 : -40), y, true);
        }
        // The labels line up with the bar's left edge. Each sits one "M" height plus 2 pixels
        // above its thumb's top.
        const double thumb = Images->Find("GUI_trackbarbutton.engine")->PatternHeight() / 2.0;
        const double bar = Images->Find("GUI_trackbar.engine")->PatternWidth() / 2.0;
        // TextOut is called directly, not through Text, so the label is left-aligned rather than
        // centred.
        Fonts->TextOut(SmallFont, "Muzyka:", static_cast<float>(400 - bar),
                       static_cast<float>(195 - thumb - Fonts->TextHeight(SmallFont, "M") - 2), 1,
                       kTextColors);
        Fonts->TextOut(SmallFont, "Dźwięki:", static_cast<float>(400 - bar),
                       static_cast<float>(245 - thumb - Fonts->TextHeight(SmallFont, "M") - 2), 1,
                       kTextColors);
        const char* boxes[] = {"Pełny ekran", "Szeroki ekran", "Własne kursory"};
        // The boxes are at y 290, 325 and 360, and only the middle one is drawn unchecked.
        for (int i = 0; i < 3; ++i) {
            const double y = 290 + 35 * i;
            Draw(i == 1 ? "GUI_checkboxfalse.engine" : "GUI_checkboxtrue.engine", 400, y, true);
            // The label is centred at x 410 and raised 4 pixels more than exact vertical centring.
            Text(SmallFont, boxes[i], 410, y - Fonts->TextHeight(SmallFont, boxes[i]) / 2 - 4, kLabelColors);
        }
        Draw("GUI_nilbutton.engine", 400, 400, true);
        Text(SmallFont, "Autorzy", 400, 400 - Fonts->TextHeight(SmallFont, "A") / 2);
        Button("Gotowe", 400, 450);
        Draw("screen_border.engine", 0, 0);
    });
    // The caption of the Done button is lighter than the button around it.
    int brightest = 0;
    // Scans 80 pixels of row 450, the vertical centre of the "Gotowe" button drawn at y 450.
    for (int x = 360; x < 440; ++x) {
        brightest = std::max(brightest, Brightness(options.At(x, 450)));
    }
    EXPECT_GT(brightest, 200);

    Render("question.png", [&] {
        Draw("game_menu.menu", 0, 0);
        Draw("game_title_pl.image", 400, 140, true);
        Draw("screen_fader.engine", 0, 0, false, 10.5, 10.5);
        Form("GUI_panel.engine", 400, 300, "Wyjście",
             {"Czy na pewno chcesz wyjść z gry?", "Postęp zostanie zapisany."});
        Button("Tak", 280, 350);
        Button("Nie", 520, 350);
        for (double x : {143.0, 400.0, 657.0}) {
            Draw("GUI_smallpanel.engine", x, 540, true);
        }
        Button("Exit", 143, 540);
        Button("Play", 400, 540);
        Button("Options", 657, 540);
        Draw("screen_border.engine", 0, 0);
    });

    Render("profiles.png", [&] {
        Draw("sky.sky", 400, 300, true);
        // Form advances by each line's own height, so the empty first line only leaves a gap
        // before the prompt.
        Form("GUI_smallform.engine", 400, 300, "New Profile", {"", "Please enter Your name:"});
        Draw("GUI_edit.engine", 400, 300, true);
        // The preview shows letters with diacritics in the big font.
        Text(BigFont, "Zażółć Jaźń", 400, 300 - Fonts->TextHeight(BigFont, "Z") / 2);
        Button("Done", 400, 400);
        Draw("screen_border.engine", 0, 0);
    });
}

TEST_F(UiPreviewTest, ClosedCurtainsWithTheLoadingText)
{
    const TPixels curtains = Render("curtains.png", [&] {
        Draw("game_menu.menu", 0, 0);
        const TImage* left = Images->Find("screen_curtainl.engine");
        const TImage* right = Images->Find("screen_curtainr.engine");
        Draw("screen_curtainl.engine", 0, 0);
        Draw("screen_curtainr.engine", 800 - right->PatternWidth(), 0);
        Draw("screen_curtainc.engine", 400, 300, true);
        Text(BigFont, "Wczytywanie...", 400, 575 - Fonts->TextHeight(BigFont, "W") / 2,
             {0xFFFFFFFF, 0xFFFFFFFF});
        Draw("screen_border.engine", 0, 0);
        // Runs inside the scene. It requires the two curtains together to be at least 800 wide;
        // the right one is placed flush with x 800.
        EXPECT_GE(left->PatternWidth() + right->PatternWidth(), 800);
    });
    // The two curtains hide the menu from edge to middle, and the text shows at the foot.
    const auto curtainRed = [](uint32_t argb) {
        const int red = static_cast<int>((argb >> 16) & 0xFF);
        // A pixel counts as curtain red when red exceeds green by more than 60 and blue by more
        // than 40.
        return red > static_cast<int>((argb >> 8) & 0xFF) + 60 && red > static_cast<int>(argb & 0xFF) + 40;
    };
    for (const TPictureArea side : {TPictureArea{20, 80, 200, 540}, TPictureArea{600, 80, 780, 540}}) {
        // Each area is (200 − 20) × (540 − 80) = 180 × 460 pixels, so every pixel in it must be
        // curtain red. This count shows the right and bottom bounds are exclusive.
        EXPECT_EQ(CountPixels(curtains, side, curtainRed), 180 * 460) << "curtain from x " << side.Left;
    }
    // More than 300 pixels, by GuiTextPixels' count, in the strip around the loading text.
    EXPECT_GT(GuiTextPixels(curtains, {300, 560, 500, 592}), 300);

    const TPixels loading = Render("loading.png", [&] {
        Draw("screen_loading.engine", 400, 300, true);
        Text(BigFont, "Loading...", 400, 545 - Fonts->TextHeight(BigFont, "L") / 2);
        // The bar is 698 × 0.6 = 418.8 pixels wide and 4 high.
        Canvas->FillRect(51, 572, 698 * 0.6f, 4, 0xFFFFFFFF);
        Draw("screen_border.engine", 0, 0);
    });
    // The bar, 60 % of its 698 pixels, is drawn over the plank and not beyond.
    const auto white = [](uint32_t argb) { return (argb & 0xFFFFFF) == 0xFFFFFF; };
    // Covers x 51 to 468, the 418 fully covered columns: 418 × 4 = 1672 pixels. Column 469,
    // covered only 0.8, is left out of both checks.
    EXPECT_EQ(CountPixels(loading, {51, 572, 51 + 418, 576}, white), 418 * 4);
    EXPECT_EQ(CountPixels(loading, {51 + 419, 572, 749, 576}, white), 0);
    // The rows just above (571) and below (576) the four bar rows must hold no pure white.
    EXPECT_EQ(CountPixels(loading, {51, 571, 749, 572}, white) +
                  CountPixels(loading, {51, 576, 749, 577}, white),
              0);
    EXPECT_GT(GuiTextPixels(loading, {300, 530, 500, 560}), 300) << "the loading text";
}

TEST_F(UiPreviewTest, TutorialsAndEndings)
{
    auto label = [&](const std::string& text, double x, double y) {
        // Centres the label vertically on y as well as horizontally on x.
        Text(SmallFont, text, x, y - Fonts->TextHeight(SmallFont, text) / 2);
    };
    auto rightLabel = [&](const std::string& text, double y) {
        // Text subtracts half the width again, so the text's right edge ends at 800 − 25 = 775.
        label(text, 800 - 25 - Fonts->TextWidth(SmallFont, text) / 2, y);
    };
    // The panel is centred at y 450, and the OK button sits 50 pixels lower.
    auto tutorialWindow = [&] {
        Form("GUI_panel.engine", 400, 450, "Tutorial",
             {"Click where you want the knight to go.", "Have fun!"});
        Button("OK", 400, 500);
    };
    // The tutorial window's title, lines and button caption on its panel.
    const auto expectTutorialWindow = [](const TPixels& frame, const char* picture) {
        EXPECT_GT(GuiTextPixels(frame, {340, 365, 460, 395}), 300) << picture << ": title";
        EXPECT_GT(GuiTextPixels(frame, {240, 398, 560, 435}), 300) << picture << ": lines";
        EXPECT_GT(GuiTextPixels(frame, {290, 475, 510, 525}), 100) << picture << ": OK";
        // The strip between the lines and the button must show no text at all.
        EXPECT_EQ(GuiTextPixels(frame, {160, 440, 400, 470}), 0) << picture << ": nothing between";
    };
    // An ending's two lines on the sign of its picture.
    const auto expectSign = [](const TPixels& frame, const char* picture) {
        EXPECT_GT(GuiTextPixels(frame, {200, 385, 600, 415}), 500) << picture << ": big line";
        EXPECT_GT(GuiTextPixels(frame, {200, 418, 600, 445}), 300) << picture << ": small line";
        // A strip below the two lines, where the sign's post stands, must stay free of text.
        EXPECT_EQ(GuiTextPixels(frame, {190, 450, 230, 470}), 0) << picture << ": the sign's post";
    };
    const TPixels mouse = Render("tutorial-mouse.png", [&] {
        Draw("sky.sky", 400, 300, true);
        // The screen art comes from the archive as a plain image, and the labels are drawn over
        // it.
        Draw("game_tutorial1.image", 0, 0);
        label("WALK", 86, 258);
        label("WALK", 488, 258);
        label("JUMP", 314, 72);
        label("CROUCH", 314, 314);
        rightLabel("ATTACK", 258);
        tutorialWindow();
        Draw("screen_border.engine", 0, 0);
    });
    expectTutorialWindow(mouse, "tutorial-mouse");
    const TPixels keys = Render("tutorial-keys.png", [&] {
        Draw("sky.sky", 400, 300, true);
        Draw("game_keytutorial1.image", 0, 0);
        tutorialWindow();
        Draw("screen_border.engine", 0, 0);
    });
    expectTutorialWindow(keys, "tutorial-keys");
    const TPixels catapult = Render("tutorial-catapult.png", [&] {
        Draw("sky.sky", 400, 300, true);
        Draw("game_tutorialbonus1.image", 0, 0);
        label("MOVE", 98, 204);
        rightLabel("MOVE", 206);
        label("POWER UP", 426, 84);
        label("POWER DOWN", 426, 288);
        label("FIRE", 426, 202);
        tutorialWindow();
        Draw("screen_border.engine", 0, 0);
    });
    expectTutorialWindow(catapult, "tutorial-catapult");
    const TPixels gameOver = Render("game-over.png", [&] {
        Draw("game_over.image", 0, 0);
        Text(BigFont, "Score: 31250 (2. Ala 31250)", 400, 30);
        Text(BigFont, "GAME OVER", 400, 400 - Fonts->TextHeight(BigFont, "G") / 2);
        Text(SmallFont, "The kingdom waits for another try.", 400,
             430 - Fonts->TextHeight(SmallFont, "T") / 2);
        Draw("screen_border.engine", 0, 0);
    });
    // The game-over and game-end pictures share the same sign area.
    expectSign(gameOver, "game-over");
    const TPixels gameEnd = Render("game-end.png", [&] {
        Draw("game_end.image", 0, 0);
        Text(BigFont, "Congratulations!", 400, 400 - Fonts->TextHeight(BigFont, "C") / 2);
        Text(SmallFont, "All seven lands are free again.", 400, 430 - Fonts->TextHeight(SmallFont, "A") / 2);
        Draw("screen_border.engine", 0, 0);
    });
    expectSign(gameEnd, "game-end");
}

// One frame of play as the game layers it: a level of two themes with the hero on foot and
// riding, the HUD over it and the ready window on top.
TEST_F(UiPreviewTest, GameplayTestScene)
{
    std::vector<std::string> grounds;
    // Keeps at most the first two names that end in "_ground.level", in record order. That suffix
    // is 13 characters, so "> 13" also requires a non-empty prefix.
    for (int i = 0; i < Archive.RecordCount() && grounds.size() < 2; ++i) {
        const std::string& name = Archive.Record(i).Name;
        if (name.size() > 13 && name.compare(name.size() - 13, 13, "_ground.level") == 0) {
            grounds.push_back(name);
        }
    }
    const TPixels frame = Render("test-scene.png", [&] {
        Draw("sky.sky", 400, 300, true);
        // Theme 0 tiles x 0 to 399 and theme 1 tiles x 400 to 799, stepping by the tile's pattern
        // width. A tile that overruns x 400 is covered by theme 1's tiles, which are drawn later.
        // With fewer than two grounds, part of the bottom shows sky.
        for (size_t theme = 0; theme < grounds.size(); ++theme) {
            const TImage* tile = Images->Find(grounds[theme]);
            for (int x = 400 * static_cast<int>(theme); x < 400 * static_cast<int>(theme + 1);
                 x += tile->PatternWidth()) {
                Draw(grounds[theme], x, 480);
            }
            // Swaps the suffix on the same prefix, so "a_ground.level" becomes "a_platform.level".
            const std::string platform =
                grounds[theme].substr(0, grounds[theme].size() - 13) + "_platform.level";
            if (Images->Find(platform) != nullptr) {
                // The platforms are drawn at x 130 and 530, one per theme.
                Draw(platform, 130 + 400.0 * theme, 330);
            }
        }
        if (Images->Find("zovadezud_walk.player") != nullptr) {
            // A frame 180 high has half-height 90, and the knight's centre lands 90 − 10 above the
            // ground at y 480, which gives y 400. Pattern 5 is drawn, while the rider uses pattern
            // 3 and is mirrored.
            Draw("zovadezud_walk.player", 90, 480 - 90 + 10, true, 1, 1, false, 5);
        }
        if (Images->Find("donhorse_walk.player") != nullptr) {
            Draw("donhorse_walk.player", 670, 480 - 90 + 10, true, 1, 1, false, 3, true);
        }
        // The border goes under the HUD layers, in the same order as the HUD scene.
        Draw("screen_border.engine", 0, 0);
        Draw("hud_down.hud", 0, 0);
        Draw("hud_energy.hud", 10, 588 - 514 * 0.8, false, 1, 0.8);
        Draw("hud_road.hud", 790 - Images->Find("hud_road.hud")->PatternWidth(), 588 - 514 * 0.25, false, 1,
             0.25);
        Draw("hud_up.hud", 0, 0);
        Text(BigFont, "SCORE: 2750", 400, 24);
        Text(SmallFont, "3", 127, 29);
        Text(SmallFont, "1", 207, 29);
        Text(SmallFont, "4", 594, 29);
        Draw("GUI_gameplaybutton.engine", 667, 42, true);
        Text(SmallFont, "Menu", 667, 42 - Fonts->TextHeight(SmallFont, "Menu") / 2);
        // The empty line leaves a gap before the last line.
        Form("GUI_smallform.engine", 400, 300, "Pauza",
             {"Kliknij, dokąd ma iść rycerz.", "Zbieraj monety i marchewki,", "omijaj spadające kamienie.",
              "", "Powodzenia!"});
        Button("Start!", 400, 400);
        Draw("cursor_up.engine", 400, 404);
    });
    // The two themes' ground tiles meet and cover the bottom between the HUD's side bars, under
    // a sky that shows around the window.
    const auto skyBlue = [](uint32_t argb) { return (argb & 0xFF) > ((argb >> 16) & 0xFF) + 40; };
    // In the strip between the HUD's side bars, no pixel may have blue exceeding red by more than
    // 40.
    EXPECT_EQ(CountPixels(frame, {40, 495, 760, 580}, skyBlue), 0);
    // The sky area is 160 × 200 = 32000 pixels, and more than 20000 of them must be sky blue.
    EXPECT_GT(CountPixels(frame, {40, 100, 200, 300}, skyBlue), 20000);
    // The window's title, lines and button caption, and the HUD's score, each in its place.
    EXPECT_GT(GuiTextPixels(frame, {330, 178, 470, 205}), 200) << "title";
    // The lines area is larger than the others, so it needs more text pixels.
    EXPECT_GT(GuiTextPixels(frame, {230, 205, 570, 300}), 1000) << "lines";
    EXPECT_GT(GuiTextPixels(frame, {290, 375, 510, 425}), 200) << "Start!";
    // The score drawn at y 24 must show between y 20 and 55.
    EXPECT_GT(GuiTextPixels(frame, {300, 20, 500, 55}), 500) << "score";
}

} // namespace
