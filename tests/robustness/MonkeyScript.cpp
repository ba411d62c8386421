#include "tests/robustness/MonkeyScript.h"

#include <array>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace
{

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// Where the game's windows keep their buttons (centres on the logical screen), and how often
// the monkey aims at each.
struct TSpot {
    int X;
    int Y;
    int Weight;
};

constexpr TSpot kButtonSpots[] = {
    {400, 400, 12}, // the name prompts' Done, the ready button, hints, the trophy, new game
    {400, 540, 16}, // Play in the menu bar, Continue on the world map
    {400, 500, 8},  // the story pages' Next, the end-of-stage panels
    {400, 500, 5},  // the tutorials' OK
    {280, 500, 2},  // the tutorials' "don't show again"
    {400, 330, 5},  // Continue in the play window
    {280, 350, 4},  // Yes of every question
    {520, 350, 5},  // No of every question
    {400, 450, 6},  // Done of the options, credits, best scores and profiles; back to the game
    {400, 380, 3},  // back to the main menu; delete a profile
    {400, 310, 2},  // create a profile
    {400, 350, 2},  // the name-taken notice
    {657, 540, 2},  // Options; the world map's best scores
    {143, 540, 1},  // Exit; the world map's way back to the menu
    {667, 42, 3},   // the in-game menu button
    {400, 225, 2},  // the greeting's link to the profiles
    {400, 290, 1},  // the options' check boxes
    {400, 325, 1},  {400, 360, 1}, {400, 165, 2}, // the profile list
};

struct TArea {
    int Left;
    int Top;
    int Right;
    int Bottom;

    bool Contains(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
};

// The menu bar's Exit button opens the quit question; its Yes button would end the run. Both
// with a margin around the 224 × 54 button picture.
constexpr TArea kExitButton{20, 505, 270, 575};
constexpr TArea kYesButton{160, 315, 400, 385};
constexpr TSpot kNoButton{520, 350, 0};
// A question opened by a click is on the screen and answerable well within this many ticks.
constexpr int kQuestionDelay = 60;

constexpr std::array<std::string_view, 20> kTappedKeys = {
    "Left",   "Right", "Up",  "Down", "Space", "Return", "Escape", "Backspace", "Left Ctrl", "Right Ctrl",
    "Delete", "Home",  "End", "Tab",  "A",     "D",      "W",      "S",         "P",         "F1",
};
constexpr std::array<std::string_view, 7> kHeldKeys = {"Right", "Left",      "Space", "Up",
                                                       "Down",  "Left Ctrl", "Return"};
constexpr std::array<std::string_view, 8> kTypedTexts = {
    "a", "Ada", "Zażółć gęślą", "x y", "knight of the lance with a very long name indeed", "🐎", "%s%n{}", "Ł",
};

enum class TEvent { ButtonClick, PlayClick, OtherButton, Move, KeyTap, KeyHold, Text };

struct TEventWeight {
    TEvent Event;
    int Weight;
};

constexpr TEventWeight kEventWeights[] = {
    {TEvent::ButtonClick, 30}, {TEvent::PlayClick, 15}, {TEvent::OtherButton, 2}, {TEvent::Move, 18},
    {TEvent::KeyTap, 15},      {TEvent::KeyHold, 12},   {TEvent::Text, 8},
};

template <typename Row, size_t N> const Row& PickWeighted(const Row (&rows)[N], int draw)
{
    for (const Row& row : rows) {
        if (draw < row.Weight) {
            return row;
        }
        draw -= row.Weight;
    }
    return rows[N - 1];
}

template <typename Row, size_t N> constexpr int TotalWeight(const Row (&rows)[N])
{
    int total = 0;
    for (const Row& row : rows) {
        total += row.Weight;
    }
    return total;
}

class TMonkey final
{
public:
    TMonkey(uint32_t seed, int ticks) : Random(seed), Seed(seed), LastTick(ticks) {}

    std::string Script()
    {
        Lines << "# monkey run, seed " << Seed << "\n";
        while (Tick < LastTick) {
            Act(PickWeighted(kEventWeights, Pick(TotalWeight(kEventWeights))).Event);
            // Mostly a few ticks apart, now and then a pause of a second or two.
            Tick += Pick(8) == 0 ? 1 + Pick(60) : 1 + Pick(6);
        }
        return Lines.str();
    }

private:
    // Uniform in 0..n-1, the same with every standard library.
    int Pick(int n)
    {
        return static_cast<int>((static_cast<uint64_t>(Random()) * static_cast<uint64_t>(n)) >> 32);
    }
    int Between(int low, int high) { return low + Pick(high - low + 1); }

    void Act(TEvent event)
    {
        switch (event) {
        case TEvent::ButtonClick:
            ClickButton();
            break;
        case TEvent::PlayClick:
            Click(Between(0, kScreenWidth - 1), Between(60, kScreenHeight - 1), Between(1, 45), "");
            break;
        case TEvent::OtherButton:
            Click(Between(0, kScreenWidth - 1), Between(0, kScreenHeight - 1), Between(1, 5),
                  Pick(2) == 0 ? " right" : " middle");
            break;
        case TEvent::Move: {
            const auto [x, y] = SafePoint(Between(-20, kScreenWidth + 20), Between(-20, kScreenHeight + 20));
            Emit(Tick, "move " + std::to_string(x) + " " + std::to_string(y));
            break;
        }
        case TEvent::KeyTap:
            Emit(Tick, "key " + SafeKey(kTappedKeys[Pick(kTappedKeys.size())]));
            break;
        case TEvent::KeyHold: {
            const std::string key = SafeKey(kHeldKeys[Pick(kHeldKeys.size())]);
            Emit(Tick, "keydown " + key);
            Emit(Tick + Between(2, 60), "keyup " + key);
            break;
        }
        case TEvent::Text:
            Emit(Tick, "text " + std::string(kTypedTexts[Pick(kTypedTexts.size())]));
            break;
        }
    }

    void ClickButton()
    {
        TSpot spot = PickWeighted(kButtonSpots, Pick(TotalWeight(kButtonSpots)));
        if (QuitQuestionMayBeOpen() && kYesButton.Contains(spot.X, spot.Y)) {
            spot = kNoButton;
        }
        const bool answersNo = spot.X == kNoButton.X && spot.Y == kNoButton.Y;
        // A "no" aims at the middle of its button: it must close the question if one is open.
        const int spreadX = answersNo ? 20 : 30;
        const int spreadY = answersNo ? 5 : 10;
        Click(spot.X + Between(-spreadX, spreadX), spot.Y + Between(-spreadY, spreadY), Between(1, 3), "");
        if (answersNo && Tick >= QuestionMayOpenAt + kQuestionDelay) {
            QuestionMayOpenAt = kNever;
        }
    }

    // Presses at (x, y), holds for `ticks` and lets go there. The pointer is placed in the
    // same tick as the press and the release, so a window that moved it in between does not
    // change where they land.
    void Click(int x, int y, int ticks, const std::string& button)
    {
        std::tie(x, y) = SafePoint(x, y);
        const std::string move = "move " + std::to_string(x) + " " + std::to_string(y);
        Emit(Tick, move);
        Emit(Tick, "down" + button);
        Tick += ticks;
        Emit(Tick, move);
        Emit(Tick, "up" + button);
        if (button.empty() && kExitButton.Contains(x, y)) {
            QuestionMayOpenAt = Tick;
        }
    }

    bool QuitQuestionMayBeOpen() const { return QuestionMayOpenAt != kNever; }

    // Return presses a window's default or focused button, which may be the quit question's
    // Yes, and Escape goes back from the main menu to that question: after either it may be
    // open, and while it may, Return is not pressed.
    std::string SafeKey(std::string_view key)
    {
        if (key == "Return" && QuitQuestionMayBeOpen()) {
            return "Tab";
        }
        if (key == "Return" || key == "Escape") {
            QuestionMayOpenAt = Tick;
        }
        return std::string(key);
    }

    // While the quit question may be open, the pointer keeps off its Yes button.
    std::pair<int, int> SafePoint(int x, int y)
    {
        while (QuitQuestionMayBeOpen() && kYesButton.Contains(x, y)) {
            x = Between(0, kScreenWidth - 1);
            y = Between(0, kScreenHeight - 1);
        }
        return {x, y};
    }

    void Emit(int tick, const std::string& line)
    {
        if (tick <= LastTick) {
            Lines << tick << ' ' << line << '\n';
        }
    }

    static constexpr int kNever = -1;

    std::mt19937 Random;
    uint32_t Seed;
    int LastTick;
    int Tick = 1;
    int QuestionMayOpenAt = kNever;
    std::ostringstream Lines;
};

} // namespace

std::string MonkeyScript(uint32_t seed, int ticks)
{
    return TMonkey(seed, ticks).Script();
}
