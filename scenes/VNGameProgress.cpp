/*
 * Shows the world map between stages. The constructor first rebuilds the profile's Level (the
 * current dot) from Progress (the stage), sets the heading and score texts, and spawns the coins,
 * continent, path, 85 dots and memo as top-level sprites that later code finds again only by name.
 * Each DoMove tick shows newly won coins and walks ReachedDot one dot every ten ticks towards the
 * current dot, fading in each dot passed. Once per sparkle cycle it sparkles the road and bursts
 * on the current dot. StartTransition fades these sprites out on a fade-out, and Release kills
 * them and drops the picture.
 */
#include "scenes/VNGameProgress.h"

#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "engine/VNLevelTables.h"
#include "engine/VNUtils.h"
#include "gui/VNBasicGUI.h"
#include "gui/VNBasicGUIMemo.h"
#include "platform/SpriteEngine.h"
#include "scenes/VNSceneEffects.h"
#include "scenes/VNScenePictures.h"
#include "scenes/VNSceneText.h"
#include "sound/VNSoundEngine.h"

#include <algorithm>
#include <cmath>

namespace
{

// Loaded in the constructor and dropped in Release under the same name.
constexpr const char* kProgressPicture = "game_progress.image";
// Marks start on this picture with clear colour; a dot gets kDotPicture only when the walk reaches
// it, and a coin gets its trophy picture only once won.
constexpr const char* kEmptyPicture = "nil.engine";
constexpr const char* kDotPicture = "dot.progress";
constexpr const char* kStepSound = "progress.wav";

// Draw order from the bottom: continent, path, then coins and dots, with the memo on top.
constexpr int kContinentZ = 2;
constexpr int kPathZ = 3;
constexpr int kMarkZ = 4; // coins and dots
constexpr int kMemoZ = 6;
constexpr float kContinentFadeSpeed = 3;
constexpr float kPathFadeSpeed = 2;
constexpr float kDotFadeSpeed = 10;
constexpr float kCoinY = 65;
// The memo asks for ten translated lines per continent, ids "GameProgress europe 1" to
// "GameProgress europe 10" and so on.
constexpr int kContinentTextLines = 10;
constexpr int kMemoViewHeight = 500;

// The road moves on one dot every ten ticks; the clock stops counting at 1000.
constexpr int kTicksPerDot = 10;
// Reaching all 85 dots from dot 0 takes 850 ticks, so the walk has ended before the count holds at
// 1000; a held multiple of ten would otherwise allow a step every tick.
constexpr int kStepTicksLimit = 1000;
// The dots sparkle, and the stage ahead goes off, once every 52 ticks.
constexpr int kSparkleCycleEnd = 50;
// Sparkle and MarkCurrentDot act only when SparkleTicks equals this, once per cycle.
constexpr int kSparkleTick = 1;

constexpr float kHeadingTop = 30;
constexpr float kScoreTop = 65;

// Both ends count: {1, 7} holds stages 1 through 7.
struct TStageRange {
    int First;
    int Last;

    bool Holds(int stage) const { return stage >= First && stage <= Last; }
};

// Each continent is crossed once on each road; its text shows on the first stage of each
// crossing. Australia lies at the turn, so it ends the first road and begins the second.
struct TContinent {
    const char* Word;
    TStageRange FirstRoad;
    TStageRange SecondRoad;
    // X and Y place the continent's picture; MemoX and MemoY place the memo when its text is
    // shown.
    float X;
    float Y;
    float MemoX;
    float MemoY;
};

// A text stands clear of the continent it tells about. Asia's lies over the sea south of it,
// between Africa and Australia: in the west, where the others' texts are, it would cover South
// America and its road.
// clang-format off
constexpr TContinent kContinents[] = {
//   word            first road  second road  position    text at
    {"europe",       {1, 7},     {92, 98},    450, 167,   250, 400},
    {"northamerica", {8, 14},    {85, 91},    197, 192,   550, 400},
    {"southamerica", {15, 21},   {78, 84},    263, 351,   550, 275},
    {"antarctica",   {22, 28},   {71, 77},    396, 469,   400, 320},
    {"africa",       {29, 35},   {64, 70},    441, 295,   250, 275},
    {"asia",         {36, 42},   {57, 63},    620, 214,   540, 400},
    {"australia",    {43, 49},   {50, 56},    718, 354,   250, 275},
};

// The road across the map, dot 1 to dot 85.
constexpr TPoint2 kDots[TVNGameProgress::kDotCount] = {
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

// Thrown once from each coin as it first shows; its Spin is replaced with a random one per coin.
constexpr TSceneBurst kCoinBurst{
    .Picture = "points.particle", .DrawMode = 5, .Count = 20,
    .Hold = 10, .HoldSpread = 5, .Fade = 10, .FadeSpread = 10,
    .Speed = 1.5f, .SpeedSpread = 0.5f, .Spin = 0, .SpinSpread = 0.1f, .Gravity = 0.02f, .ExactTrig = 0,
    .Colour = {255, 255, 255}, .ColourSpread = {10, 10, 10},
};

// Thrown on the current dot once per sparkle cycle while MarkCurrent is 1.
constexpr TSceneBurst kCurrentDotBurst{
    .Picture = "progress.particle", .DrawMode = 1, .Count = 10,
    .Hold = 10, .HoldSpread = 5, .Fade = 10, .FadeSpread = 10,
    .Speed = 1.5f, .SpeedSpread = 0.5f, .Spin = 0, .SpinSpread = 0.1f, .Gravity = 0.02f, .ExactTrig = 0,
    .Colour = {255, 255, 255}, .ColourSpread = {10, 10, 10},
};
// clang-format on

constexpr int kCoinZ = 6;
constexpr int kCurrentDotBurstZ = 5;
constexpr int kSparkZ = 3;

// The continent a stage lies on, or nullptr for a number outside the campaign.
const TContinent* ContinentOf(int stage)
{
    // The fourteen ranges cover stages 1 to 98 without overlap, so at most one continent matches;
    // stage 0 or 99 gives nullptr.
    for (const TContinent& continent : kContinents) {
        if (continent.FirstRoad.Holds(stage) || continent.SecondRoad.Holds(stage)) {
            return &continent;
        }
    }
    return nullptr;
}

// Coins 1 to 4 land at X 63, 133, 203 and 273, coins 5 to 8 at 523, 593, 663 and 733.
float CoinX(int coin)
{
    // Four coins at each end of the top edge, the heading between them.
    return static_cast<float>(coin <= 4 ? 63 + 70 * (coin - 1) : 523 + 70 * (coin - 5));
}

// Dots are numbered from 1, so dot must be 1 to 85; Dot and MarkCurrentDot check this first, and
// Sparkle caps its range at kDotCount.
TPoint2 DotPosition(int dot)
{
    return kDots[static_cast<size_t>(dot - 1)];
}

// The mark stays invisible until it gets a picture and is faded in; the caller does both.
TFaderSprite* AddMark(TSprite* parent, const std::string& name, TPoint2 at)
{
    auto* mark = new TFaderSprite(parent);
    mark->SetName(name);
    mark->SetImageName(kEmptyPicture);
    mark->SetDrawType(kDrawTypeRotated);
    mark->SetColor(0, 0, 0, 0);
    mark->X = at.X;
    mark->Y = at.Y;
    mark->SetZ(kMarkZ);
    return mark;
}

// Without a sound engine the step is silent.
void PlaySound(const char* sample)
{
    if (TVNSoundEngine* sound = ::Engine->SoundEngine.get()) {
        sound->PlayEffect(sample);
    }
}

} // namespace

TVNGameProgress::TVNGameProgress(TSprite* parent) : TVNGameFrame(parent)
{
    TProfile* profile = Profile();
    if (profile != nullptr) {
        // Level is rebuilt from Progress before CurrentDot is read for the heading and the walk.
        profile->Level = CountPlayableLevels(profile->Progress);
    }
    LoadScenePicture(kProgressPicture);
    SetImageName(kProgressPicture);
    IsBonus = 0;
    Heading = Translate("GameProgress Level") + " " + std::to_string(CurrentDot());
    ScoreText = Translate("GamePlay SCORE:") + " " + std::to_string(profile != nullptr ? profile->Points : 0);
    StepTicks = 0;
    // On the second road the walk starts at dot 43, so that dot lights on the first tick and dots
    // 1 to 42 stay unlit; on the first road it starts at 0, which Dot rejects.
    ReachedDot = OnSecondRoad() ? kFirstDotOfSecondRoad : 0;
    SparkleTicks = 0;
    MarkCurrent = 1;
    // A stage with no continent leaves ContinentImage empty, which AddContinent checks.
    if (const TContinent* continent = ContinentOf(Stage())) {
        ContinentImage = std::string(continent->Word) + ".progress";
        ContinentX = continent->X;
        ContinentY = continent->Y;
    }
    AddCoins();
    AddContinent();
    AddPath();
    AddDots();
    AddMemo();
}

std::string TVNGameProgress::CoinName(int coin)
{
    return "GameProgress_coin" + std::to_string(coin);
}

std::string TVNGameProgress::DotName(int dot)
{
    return "GameProgress_dot" + std::to_string(dot);
}

TProfile* TVNGameProgress::Profile() const
{
    TVNProfiles* profiles = ::Engine->Profiles.get();
    return profiles != nullptr ? profiles->Current() : nullptr;
}

int TVNGameProgress::Stage() const
{
    const TProfile* profile = Profile();
    return profile != nullptr ? profile->Progress : 0;
}

int TVNGameProgress::CurrentDot() const
{
    const TProfile* profile = Profile();
    return profile != nullptr ? profile->Level : 0;
}

TFaderSprite* TVNGameProgress::Coin(int coin) const
{
    return dynamic_cast<TFaderSprite*>(Engine->FindSprite(CoinName(coin)));
}

TFaderSprite* TVNGameProgress::Dot(int dot) const
{
    if (dot < 1 || dot > kDotCount) {
        return nullptr;
    }
    return dynamic_cast<TFaderSprite*>(Engine->FindSprite(DotName(dot)));
}

void TVNGameProgress::AddCoins()
{
    for (int coin = 1; coin <= kCoinCount; ++coin) {
        TFaderSprite* sprite = AddMark(Engine, CoinName(coin), {CoinX(coin), kCoinY});
        // Cleared until the coin is shown, so each coin is won on the map only once a visit.
        sprite->Alive = 0;
    }
}

void TVNGameProgress::AddContinent()
{
    // A stage outside the campaign has no continent to show.
    if (ContinentImage.empty()) {
        return;
    }
    auto* continent = new TFaderSprite(Engine);
    continent->SetName(kContinentSprite);
    continent->SetDrawType(kDrawTypeRotated);
    // Starts clear; FadeIn raises it at kContinentFadeSpeed.
    continent->Alpha = 0;
    continent->SetImageName(ContinentImage);
    continent->X = ContinentX;
    continent->Y = ContinentY;
    continent->SetZ(kContinentZ);
    continent->FadeIn(255, 255, 255, kContinentFadeSpeed);
}

void TVNGameProgress::AddPath()
{
    auto* path = new TFaderSprite(Engine);
    path->SetName(kPathSprite);
    path->Alpha = 0;
    // Each road has its own full-screen path picture, placed at the origin.
    path->SetImageName(OnSecondRoad() ? "path2.progress" : "path.progress");
    path->X = 0;
    path->Y = 0;
    path->SetZ(kPathZ);
    path->FadeIn(255, 255, 255, kPathFadeSpeed);
}

void TVNGameProgress::AddDots()
{
    for (int dot = 1; dot <= kDotCount; ++dot) {
        AddMark(Engine, DotName(dot), DotPosition(dot));
    }
}

void TVNGameProgress::AddMemo()
{
    TVNBasicGUI* gui = ::Engine->GUI.get();
    if (gui == nullptr) {
        return;
    }
    auto* memo = new TVNMemo(Engine, *gui);
    memo->SetName(kMemoSprite);
    memo->SetImageName(kEmptyPicture);
    memo->SetZ(kMemoZ);
    memo->LineSpacing = 0;
    memo->ViewHeight = kMemoViewHeight;
    memo->Rolling = false;
    memo->PopScale = false;
    memo->Backed = true;
    const int stage = Stage();
    const TContinent* continent = ContinentOf(stage);
    // Only the first stage of a crossing gets the text: stage 29 opens Africa's first crossing and
    // shows it, stage 30 does not, and the memo then stays empty.
    if (continent != nullptr &&
        (continent->FirstRoad.First == stage || continent->SecondRoad.First == stage)) {
        memo->X = continent->MemoX;
        memo->Y = continent->MemoY;
        for (int line = 1; line <= kContinentTextLines; ++line) {
            const std::string id =
                "GameProgress " + std::string(continent->Word) + " " + std::to_string(line);
            memo->AddLine(Translate(id), gui->HotTextColors, ::Engine->SmallFont);
        }
    }
    // Layout runs after all lines are added, also when there are none.
    memo->Layout();
}

void TVNGameProgress::SetBonus(bool bonus)
{
    IsBonus = bonus ? 1 : 0;
    // A bonus stage shows the bonus word in place of the dot number, and MarkCurrent 0 stops
    // MarkCurrentDot's burst.
    MarkCurrent = bonus ? 0 : 1;
    Heading = bonus ? Translate("GameProgress Bonus")
                    : Translate("GameProgress Level") + " " + std::to_string(CurrentDot());
}

void TVNGameProgress::DoMove(float moveCount)
{
    TVNGameFrame::DoMove(moveCount);
    // None of the map work runs once the frame is no longer alive.
    if (Alive != 1) {
        return;
    }
    ShowWonCoins();
    StepAlongRoad();
    Sparkle();
    // SparkleTicks runs 0, 1, ... 51 and then back to 0.
    if (SparkleTicks <= kSparkleCycleEnd) {
        ++SparkleTicks;
    } else {
        SparkleTicks = 0;
    }
    // This runs after the count moves on, so its burst comes on the tick the count becomes 1, one
    // tick before Sparkle sees 1.
    MarkCurrentDot();
}

void TVNGameProgress::ShowWonCoins()
{
    const TProfile* profile = Profile();
    if (profile == nullptr) {
        return;
    }
    for (int coin = 1; coin <= kCoinCount; ++coin) {
        TFaderSprite* sprite = Coin(coin);
        // Trophy is indexed by coin number from 1. A coin is shown only when won, found and still
        // unshown (Alive 0); setting Alive to 1 keeps it from being shown twice.
        if (!profile->Trophy[static_cast<size_t>(coin)] || sprite == nullptr || sprite->Alive != 0) {
            continue;
        }
        sprite->SetImageName("coin" + std::to_string(coin) + ".trophy");
        sprite->FadeIn(255, 255, 255, static_cast<float>(::Engine->FadeSpeed));
        sprite->Alive = 1;
        TSceneBurst burst = kCoinBurst;
        burst.Spin = static_cast<float>(Random(10)) / 100 - 0.01f;
        SceneBurst(burst, sprite->X, sprite->Y, kCoinZ);
    }
}

void TVNGameProgress::StepAlongRoad()
{
    const int current = CurrentDot();
    if (StepTicks < kStepTicksLimit) {
        ++StepTicks;
    }
    // With current dot 5 and ReachedDot 0, the walk reaches dots 1 to 5 at ticks 10, 20, 30, 40
    // and 50.
    if (StepTicks % kTicksPerDot == 0 && ReachedDot < current) {
        ++ReachedDot;
        // On the first road the step onto the stage ahead is made in silence.
        if (OnSecondRoad() || ReachedDot < current) {
            PlaySound(kStepSound);
        }
    }
    // The dot just passed keeps starting its fade-in until the road moves on from it, so it
    // appears over the ten ticks after; the stage ahead never gets a dot.
    if (TFaderSprite* dot = Dot(ReachedDot); dot != nullptr && ReachedDot < current) {
        dot->SetImageName(kDotPicture);
        dot->FadeIn(255, 255, 255, kDotFadeSpeed);
    }
}

void TVNGameProgress::Sparkle()
{
    // Only on the cycle's tick 1, and only while the frame is fully shown, so there are no sparks
    // during a fade.
    if (SparkleTicks != kSparkleTick || Alpha != 255) {
        return;
    }
    // Every dot of the current road up to the current dot sparkles, whether the walk has reached
    // it yet or not.
    const int first = OnSecondRoad() ? kFirstDotOfSecondRoad : 1;
    const int last = std::min(CurrentDot(), kDotCount);
    for (int dot = first; dot <= last; ++dot) {
        TSceneSpark spark;
        spark.Picture = "progress2.particle";
        spark.DrawMode = 1;
        spark.Hold = 5;
        spark.Fade = 5;
        spark.Speed = 0;
        spark.Direction = 192;
        spark.Spin = static_cast<float>(Random(10)) / 100 + 0.01f;
        spark.Gravity = 0;
        const TPoint2 at = DotPosition(dot);
        SceneSpark(spark, std::round(at.X), std::round(at.Y), kSparkZ);
    }
}

void TVNGameProgress::MarkCurrentDot()
{
    const int current = CurrentDot();
    // The burst waits until the walk has reached the current dot, is off for bonus stages, and
    // needs a dot in range.
    if (MarkCurrent != 1 || ReachedDot < current || SparkleTicks != kSparkleTick || current < 1 ||
        current > kDotCount) {
        return;
    }
    const TPoint2 at = DotPosition(current);
    SceneBurst(kCurrentDotBurst, at.X, at.Y, kCurrentDotBurstZ);
}

void TVNGameProgress::DoDraw()
{
    TVNGameFrame::DoDraw();
    DrawSceneText(::Engine->BigFont, Heading, TTextAnchor::TopCentre, 400, kHeadingTop, Alpha);
    DrawSceneText(::Engine->SmallFont, ScoreText, TTextAnchor::TopCentre, 400, kScoreTop, Alpha);
}

void TVNGameProgress::StartTransition(uint8_t mode, uint8_t nextCommand)
{
    TVNGameFrame::StartTransition(mode, nextCommand);
    if (mode != kTransitionFadeOut) {
        return;
    }
    const auto fadeSpeed = static_cast<float>(::Engine->FadeSpeed);
    // Null or non-fading sprites are passed over, so the calls below need no checks of their own.
    const auto fadeOut = [fadeSpeed](TSprite* sprite) {
        if (auto* fader = dynamic_cast<TFaderSprite*>(sprite)) {
            fader->FadeOut(255, 255, 255, fadeSpeed);
        }
    };
    for (int coin = 1; coin <= kCoinCount; ++coin) {
        // Coins never won still have Alive 0 and are left as they are.
        if (TFaderSprite* sprite = Coin(coin); sprite != nullptr && sprite->Alive == 1) {
            fadeOut(sprite);
        }
    }
    fadeOut(Engine->FindSprite(kContinentSprite));
    fadeOut(Engine->FindSprite(kPathSprite));
    for (int dot = 1; dot <= kDotCount; ++dot) {
        fadeOut(Dot(dot));
    }
    fadeOut(Engine->FindSprite(kMemoSprite));
}

void TVNGameProgress::Release()
{
    // A frame no longer alive has already been released; a second call does nothing.
    if (Alive != 1) {
        return;
    }
    for (int coin = 1; coin <= kCoinCount; ++coin) {
        if (TSprite* sprite = Coin(coin)) {
            sprite->Dead();
        }
    }
    for (const char* name : {kContinentSprite, kPathSprite}) {
        if (TSprite* sprite = Engine->FindSprite(name)) {
            sprite->Dead();
        }
    }
    for (int dot = 1; dot <= kDotCount; ++dot) {
        if (TSprite* sprite = Dot(dot)) {
            sprite->Dead();
        }
    }
    // The memo is ended through its own Release rather than Dead.
    if (auto* memo = dynamic_cast<TVNMemo*>(Engine->FindSprite(kMemoSprite))) {
        memo->Release();
    }
    ReleaseScenePicture(kProgressPicture);
    TVNGameFrame::Release();
}
