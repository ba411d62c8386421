#include "engine/VNLanguage.h"
#include "engine/VNLanguageChoice.h"
#include "tests/texts/GameFonts.h"
#include "tests/texts/GameMessageIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <string>

namespace
{

const std::filesystem::path kGameFolder = LH_BUILD_DIR;

class TextDrawing : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(Fonts.Error(), ""); }

    TGameFonts Fonts;
};

// Code points of a UTF-8 text (the catalogues are valid UTF-8; msgfmt checks it).
std::u32string Decode(const std::string& text)
{
    std::u32string codes;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        codes += code;
        i += length;
    }
    return codes;
}

std::string Encode(char32_t code)
{
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

TEST_F(TextDrawing, EveryLetterOfTheTextsHasItsOwnGlyph)
{
    // A letter the fonts lack is drawn as a question mark.
    std::set<char32_t> used;
    for (const auto& language : InstalledLanguages(kGameFolder)) {
        SelectLanguage(language, kGameFolder);
        for (const auto id : GameMessageIds())
            for (const char32_t code : Decode(Translate(id)))
                used.insert(code);
    }
    used.erase(U' ');
    used.erase(U'?');
    for (const int font : {Fonts.Big(), Fonts.Small()}) {
        const auto questionMark = Fonts.DrawLabel(font, "?", 10, 10).Argb;
        for (const char32_t code : used)
            EXPECT_NE(Fonts.DrawLabel(font, Encode(code), 10, 10).Argb, questionMark)
                << "U+" << std::hex << static_cast<uint32_t>(code);
    }
}

// Whether `id` matches one of the '|'-separated patterns, where '*' stands for any text.
bool Matches(std::string_view patterns, std::string_view id)
{
    auto glob = [](auto& self, std::string_view pattern, std::string_view text) -> bool {
        if (pattern.empty())
            return text.empty();
        if (pattern[0] == '*')
            return self(self, pattern.substr(1), text) ||
                   (!text.empty() && self(self, pattern, text.substr(1)));
        return !text.empty() && pattern[0] == text[0] && self(self, pattern.substr(1), text.substr(1));
    };
    for (size_t start = 0;;) {
        const size_t end = patterns.find('|', start);
        if (glob(glob, patterns.substr(start, end - start), id))
            return true;
        if (end == std::string_view::npos)
            return false;
        start = end + 1;
    }
}

TEST_F(TextDrawing, TextsFitTheirPlaces)
{
    enum TFont { Small, Big };
    // Widest text in pixels, first matching id wins. Buttons are 224 pixels wide, small forms
    // 400 and the others 520; story lines start at x 100 and the first one is followed by
    // the player's name; continent texts are centred beside their continent on the map.
    const struct {
        std::string_view ids;
        TFont font;
        float width;
    } places[] = {
        // The controls window: action names left of the key buttons, a message line across
        // the form below them; its link in the options shares a row with the credits'.
        {"GUI_Controls Left|GUI_Controls Right|GUI_Controls Jump|GUI_Controls Strike|GUI_Controls "
         "Crouch|GUI_Controls Menu",
         Big, 180},
        {"GUI_Controls Controls", Big, 360},
        {"GUI_Controls Defaults|GUI_Controls Done", Big, 200},
        {"GUI_Controls Press a key", Small, 180},
        {"GUI_Controls This key is taken by:", Small, 330},
        {"GUI_Controls *", Small, 470},
        // The options' row of links under the language: the controls, showing the tutorials again
        // and the credits, 160 pixels apart.
        {"GUI_Options Controls|GUI_Menu Credits", Small, 140},
        {"GUI_Options Show tutorials again", Small, 170},
        // Under the name field, inside the small form.
        {"GUI_NewProfile Gamepad keys", Small, 340},
        {"GameStory Text1|GameStory2 Text1", Small, 520},
        {"GameStory Text*|GameStory2 Text*", Small, 680},
        {"GameProgress * *", Small, 340},
        {"MouseSteering *", Small, 160},
        // The window size row shares the options' row with the language, its caption and the
        // size between two marks in half the form's width.
        {"GUI_Options Window:", Small, 80},
        {"GUI_Options WindowSize *", Small, 130},
        // The catapult's tube labels stand over the playfield beside the tubes.
        {"GameCatapult Power|GameCatapult Stones thrown", Small, 160},
        {"GUI_Options FullScreen|GUI_Options Widescreen|GUI_Options CustomCursors", Small, 200},
        {"HIGHSCORE *", Small, 200},
        {"Credits *", Small, 440},
        {"GUI_* Yes|GUI_* No|GUI_* OK|GUI_* Done|GUI_* Continue|GUI_* Next|GUI_* Go|GUI_* New Game|GUI_* "
         "Delete|"
         "GUI_* Create|GUI_* HighScores|GUI_* Back To *|GUI_* Exit|GUI_* Play|GUI_* Options",
         Big, 200},
        {"GUI_* Restart|GUI_* Credits|GUI_* Profiles|GUI_* New Profile|GUI_* Welcome|GUI_* Conflict|"
         "GUI_* BackToMainMenu|GUI_* Tutorial|GUI_* Pause|GUI_* Hint",
         Big, 360},
        {"GUI_*", Small, 360},
        {"GameOver Try again!|GameEnd You can back to home!|GameplayStatistics Next Challenge!|"
         "GameplayStatistics Don't Worry And Try Again!",
         Small, 500},
        // Centred on the screen in place of a stage that cannot be loaded.
        {"GamePlay The level could not be loaded.", Big, 720},
        // Told in the system's message box and on the error stream, never drawn by the game.
        {"The profile file *", Small, std::numeric_limits<float>::infinity()},
        {"*", Big, 400},
    };
    for (const auto& language : InstalledLanguages(kGameFolder)) {
        SelectLanguage(language, kGameFolder);
        for (const auto id : GameMessageIds()) {
            const auto place = std::find_if(std::begin(places), std::end(places),
                                            [&](const auto& p) { return Matches(p.ids, id); });
            const std::string text = Translate(id);
            const int font = place->font == Big ? Fonts.Big() : Fonts.Small();
            EXPECT_LE(Fonts.Width(font, text), place->width) << language << " \"" << id << "\": " << text;
        }
    }
}

// Left and right edges of what is drawn, -1 when nothing is.
std::pair<int, int> DrawnColumns(const TPixels& frame)
{
    int left = frame.Width, right = -1;
    for (int y = 0; y < frame.Height; ++y) {
        for (int x = 0; x < frame.Width; ++x) {
            if ((frame.At(x, y) & 0x00FFFFFF) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {right < 0 ? -1 : left, right};
}

TEST_F(TextDrawing, BigLabelShowsEachLanguage)
{
    // The story title centred on the screen, saved beside the build for a look by eye.
    std::vector<TPixels> shots;
    for (const auto& language : InstalledLanguages(kGameFolder)) {
        SCOPED_TRACE(language);
        SelectLanguage(language, kGameFolder);
        const std::string title = Translate("GameStory Title");
        const float width = Fonts.Width(Fonts.Big(), title);
        shots.push_back(Fonts.DrawLabel(Fonts.Big(), title, 400 - width / 2, 300));

        std::filesystem::create_directories(kGameFolder / "screenshots");
        const auto file = kGameFolder / "screenshots" / ("texts_big_label_" + std::string(language) + ".png");
        std::string error;
        EXPECT_TRUE(SavePng(shots.back(), file.string(), error)) << error;

        const auto [left, right] = DrawnColumns(shots.back());
        // The rim reaches a few pixels past the glyphs' advances.
        EXPECT_NEAR(left, 400 - width / 2, 4);
        EXPECT_NEAR(right, 400 + width / 2, 4);
    }
    EXPECT_NE(shots[0].Argb, shots[1].Argb);
}

} // namespace
