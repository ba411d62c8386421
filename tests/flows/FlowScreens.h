#pragma once

// Where a player clicks and how long he waits, taken from the window builders (each control's
// centre on the 800 × 600 screen) and from the game's fade speeds, for the scripted runs.
namespace FlowScreens
{

struct TSpot {
    int X;
    int Y;
};

// --- Timing (ticks) ---

// Start-up from a fresh home: the splash, the logo and the loading screen end on tick 534 with
// the command that opens the first-profile prompt two ticks later; its controls pop in over
// 25 ticks.
inline constexpr int kStartUpEnds = 534;
inline constexpr int kFirstPromptClickable = kStartUpEnds + 36;
// A GUI window pops in over 25 ticks before it takes clicks ...
inline constexpr int kWindowShown = 30;
// ... and a closed one is gone (and the one it re-enables takes clicks) 24 ticks later.
inline constexpr int kWindowGone = 30;
// A scene fades out over 50 ticks (2 percent a tick), then the next one fades in as long, and the
// mouse is locked until it has.
inline constexpr int kSceneChange = 125;
// A finished stage waits 128 ticks (as long as the slowest fade) before the next scene fades in.
inline constexpr int kStageEnd = 128 + 50 + 17;
// The first profile's magic circle runs 150 ticks before the menu starts and fades in.
inline constexpr int kFirstProfileToMenu = 150 + 65;

// --- The main menu ---

// The bar at the bottom of the main menu and of the world map: Exit / Back to main menu,
// Play / Continue, Options / High scores.
inline constexpr TSpot kBarLeft{143, 540};
inline constexpr TSpot kBarMiddle{400, 540};
inline constexpr TSpot kBarRight{657, 540};
inline constexpr TSpot kMenuPlay = kBarMiddle;
inline constexpr TSpot kMenuOptions = kBarRight;
// The greeting's "If this is not you, click here." line below the welcome.
inline constexpr TSpot kGreetingLink{400, 268};

// --- Dialogs ---

// Yes and No of the exit, delete and back-to-menu questions.
inline constexpr TSpot kQuestionYes{280, 350};
inline constexpr TSpot kQuestionNo{520, 350};
// Done of the first name prompt; the prompt for another player has Done higher, with Cancel
// below it.
inline constexpr TSpot kNamePromptOk{400, 400};
inline constexpr TSpot kNewProfileOk{400, 375};
inline constexpr TSpot kNewProfileCancel{400, 420};

// The options: the music slider's bar is 300 pixels long around x 400, for volumes 0 to 100.
inline constexpr int kMusicSliderY = 195;
constexpr int kVolumeThumbX(int volume)
{
    return 250 + volume * 3;
}
inline constexpr TSpot kCustomCursorsBox{400, 360};
inline constexpr TSpot kOptionsDone{400, 462};
// The language row between the check boxes and the credits: a click turns to the next language.
inline constexpr TSpot kOptionsLanguage{290, 390};
// Beside it the window size row, turned the same way.
inline constexpr TSpot kOptionsWindowSize{510, 390};

// The profiles: the list's rows start at y 151, one small-font line (17 pixels) each; x 380
// keeps clear of the scroll track on its right.
inline constexpr int kListX = 380;
constexpr int ProfileRowY(int row)
{
    return 151 + 17 * row + 9;
}
inline constexpr TSpot kProfilesCreate{400, 310};
inline constexpr TSpot kProfilesDelete{400, 380};
inline constexpr TSpot kProfilesDone{400, 450};

// The play question.
inline constexpr TSpot kPlayContinue{400, 330};
inline constexpr TSpot kPlayNewGame{400, 380};
inline constexpr TSpot kPlayBack{400, 422};

// The options' links to the credits and to the controls window.
inline constexpr TSpot kOptionsCredits{560, 422};
inline constexpr TSpot kOptionsControls{240, 422};

// OK of the best scores and of the credits.
inline constexpr TSpot kScoresOk{400, 450};
inline constexpr TSpot kCreditsOk{400, 450};

// --- The campaign ---

// Next of both story pages, and the button of every end panel (won, lost, game end).
inline constexpr TSpot kStoryNext{400, 500};
inline constexpr TSpot kEndPanelButton{400, 500};
inline constexpr TSpot kTutorialOk{400, 500};
// Go of the ready window and OK of the hint windows.
inline constexpr TSpot kReadyGo{400, 400};
inline constexpr TSpot kHintOk{400, 400};
// The menu button at the top right during a stage, and the in-game menu's buttons.
inline constexpr TSpot kGameplayMenu{667, 42};
inline constexpr TSpot kGameplayMenuResume{400, 318};
inline constexpr TSpot kGameplayMenuRestart{400, 370};
inline constexpr TSpot kGameplayMenuOptions{400, 422};
inline constexpr TSpot kGameplayMenuBackToMenu{400, 474};

} // namespace FlowScreens
