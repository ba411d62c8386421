// The language as a player meets it: the first start speaks the desktop's language, the options
// turn the game to another one at once, and the choice is still there when the game starts again.
#include "engine/VNGameCommands.h"
#include "tests/flows/FlowRun.h"
#include "tests/flows/FlowScreens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

using namespace FlowScreens;

// The pixels that differ between two pictures in a rectangle.
int DifferentPixels(const TPixels& a, const TPixels& b, int left, int top, int right, int bottom)
{
    int different = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            different += a.At(x, y) != b.At(x, y) ? 1 : 0;
        }
    }
    return different;
}

// The Play button of the menu bar and the title of the options window, where their words are.
struct TArea {
    int Left, Top, Right, Bottom;
};
constexpr TArea kPlayCaption{kMenuPlay.X - 60, kMenuPlay.Y - 14, kMenuPlay.X + 60, kMenuPlay.Y + 14};
constexpr TArea kOptionsTitle{300, 108, 500, 138};

int Difference(const TPixels& a, const TPixels& b, const TArea& area)
{
    return DifferentPixels(a, b, area.Left, area.Top, area.Right, area.Bottom);
}

// Sets an environment variable for the runs of one test and restores it afterwards.
class TScopedVariable final
{
public:
    TScopedVariable(const char* name, const char* value) : Name(name)
    {
        const char* old = std::getenv(name);
        HadValue = old != nullptr;
        Old = HadValue ? old : "";
        setenv(name, value, 1);
    }
    ~TScopedVariable()
    {
        if (HadValue) {
            setenv(Name, Old.c_str(), 1);
        } else {
            unsetenv(Name);
        }
    }
    TScopedVariable(const TScopedVariable&) = delete;
    TScopedVariable& operator=(const TScopedVariable&) = delete;

private:
    const char* Name;
    std::string Old;
    bool HadValue = false;
};

TEST(LanguageFlowTest, OptionsSwitchTheMenuAtOnceAndTheChoiceSurvivesARestart)
{
    TScopedVariable noList("LANGUAGE", "");
    TFlowRun run;
    TFlowScript script(kFirstPromptClickable);
    script.Type("Ann").Wait(5).Click(kNamePromptOk.X, kNamePromptOk.Y);
    script.Wait(kFirstProfileToMenu).Screenshot("language-menu-en");
    script.Wait(2).Click(kMenuOptions.X, kMenuOptions.Y).Wait(kWindowShown).Screenshot("language-options-en");
    // English, Polski, Deutsch: two clicks on the row.
    script.Click(kOptionsLanguage.X, kOptionsLanguage.Y).Wait(5);
    script.Click(kOptionsLanguage.X, kOptionsLanguage.Y).Wait(5).Screenshot("language-options-de");
    script.Wait(2).Click(kOptionsDone.X, kOptionsDone.Y).Wait(kWindowGone).Screenshot("language-menu-de");
    script.Wait(2);
    ASSERT_EQ(run.Run(script, script.Now(), 5), 0) << run.CommandLine();
    EXPECT_TRUE(run.TraceOf("error").empty()) << run.TraceOf("error").front();
    EXPECT_TRUE(InOrder(run.CommandNumbers(),
                        {cmdMenuOptions, cmdOptionsLanguage, cmdOptionsLanguage, cmdOptionsDone}));
    EXPECT_EQ(run.LoadProfiles()->Language, "de");

    const TPixels menuEnglish = run.Screenshot("language-menu-en");
    const TPixels menuGerman = run.Screenshot("language-menu-de");
    // "Optionen" stands where "Options" stood while the window is still open, and the menu
    // under it reads "Spielen" when it closes.
    EXPECT_GT(Difference(run.Screenshot("language-options-en"), run.Screenshot("language-options-de"),
                         kOptionsTitle),
              50);
    EXPECT_GT(Difference(menuEnglish, menuGerman, kPlayCaption), 100);

    // The next start, with a desktop that asks for French, keeps the player's German.
    TScopedVariable desktop("LANGUAGE", "fr");
    TFlowScript again(kStartUpEnds + kSceneChange + kWindowShown);
    again.Screenshot("language-menu-after-restart").Wait(2);
    ASSERT_EQ(run.Run(again, again.Now(), 5), 0) << run.CommandLine();
    const TPixels restarted = run.Screenshot("language-menu-after-restart");
    EXPECT_LT(Difference(restarted, menuGerman, kPlayCaption),
              Difference(restarted, menuEnglish, kPlayCaption));
    EXPECT_EQ(run.LoadProfiles()->Language, "de");
}

TEST(LanguageFlowTest, TheFirstStartSpeaksTheDesktopsLanguage)
{
    const struct {
        const char* Lang;
        const char* Language;
    } cases[] = {{"it_IT.UTF-8", "it"}, {"pt_BR.UTF-8", "pt_BR"}, {"nl_NL.UTF-8", "en"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lang);
        // The test's own catalogue look-ups leave a LANGUAGE behind, which would come first.
        TScopedVariable noList("LANGUAGE", "");
        TScopedVariable desktop("LANG", c.Lang);
        TFlowRun run;
        ASSERT_EQ(run.Run(TFlowScript(1), kFirstPromptClickable, 5), 0) << run.CommandLine();
        EXPECT_EQ(run.LoadProfiles()->Language, c.Language);
    }
}

} // namespace
