/*
 * Shows the loading picture and its text, fading them in together with the game border. DoMove
 * acts only once a fade has finished. At full opacity it runs LoadAll a single time, which loads
 * the matching pictures, renders a frame after each record and then starts the fade-out. Once that
 * fade reaches alpha 0, the screen releases itself and issues the command that follows loading.
 * The Loaded flag tells the two ends of the fade apart.
 */
#include "engine/VNLoading.h"

#include "engine/VNEngine.h"
#include "engine/VNGameCommands.h"
#include "engine/VNLanguage.h"
#include "platform/Archive.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/FontStore.h"
#include "platform/FrameTimer.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace
{

constexpr int kOpaque = 255;
constexpr const char* kPicture = "screen_loading.engine";
constexpr TColorPair kTextColors{0xFFFFF5E6, 0xFFB9AFA0};
constexpr float kTextCentreY = 545;

// The picture sets the scenes and stages draw from; the rest was loaded with the device.
constexpr std::array<std::string_view, 7> kLoadedSets = {".player",   ".hud",    ".sky",  ".menu",
                                                         ".progress", ".trophy", ".level"};

// Matches a set by substring, ignoring case, anywhere in the name: "Title.HUD.png" contains ".hud"
// and is loaded here.
bool IsLoadedHere(const TArchiveRecord& record)
{
    if (record.Type != TRecordType::Image) {
        return false;
    }
    std::string lowered = record.Name;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(kLoadedSets.begin(), kLoadedSets.end(),
                       [&lowered](std::string_view set) { return lowered.find(set) != std::string::npos; });
}

} // namespace

TVNLoading::TVNLoading(TSprite* parent) : TFaderSprite(parent)
{
    // Starts transparent so the fade-in rises from 0.
    Alpha = 0;
    const auto fadeSpeed = static_cast<float>(::Engine->FadeSpeed);
    if (auto* border = dynamic_cast<TFaderSprite*>(Engine->FindSprite("GameBorder"))) {
        border->FadeIn(255, 255, 255, fadeSpeed);
        border->Move(1);
        border->Visible = true;
    }
    SetName("GameLoading");
    SetImageName(kPicture);
    // Places the picture's top-left corner so that it centres on the point 400,300.
    X = static_cast<float>(400 - PatternWidth() / 2);
    Y = static_cast<float>(300 - PatternHeight() / 2);
    SetZ(1);
    FadeIn(255, 255, 255, fadeSpeed);
    // Translated once, in the language selected when the screen is built.
    Text = Translate("Loading...");
    Alive = 1;
}

void TVNLoading::DoDraw()
{
    TFaderSprite::DoDraw();
    const TFontStore* fonts = ::Engine->Fonts.get();
    if (fonts != nullptr) {
        const int font = ::Engine->BigFont;
        // The text centres horizontally on x 400 and vertically on kTextCentreY.
        const float x = 400 - fonts->TextWidth(font, Text) / 2;
        const float y = kTextCentreY - fonts->TextHeight(font, Text) / 2;
        fonts->TextOut(font, Text, x, y, 1.0f, kTextColors, Alpha);
    }
    if (BarVisible) {
        DrawBar();
    }
}

void TVNLoading::DrawBar() const
{
    // Nothing is drawn before the first step has grown the bar.
    if (Engine->Canvas == nullptr || BarFill <= 0) {
        return;
    }
    // The bar starts at the left end of its full width and grows to the right.
    const float left = static_cast<float>(400 - BarWidth / 2);
    Engine->Canvas->FillRect(left, kBarTop, static_cast<float>(BarFill), kBarHeight, kBarColor);
}

void TVNLoading::DoMove(float moveCount)
{
    TFaderSprite::DoMove(moveCount);
    // Acts only after a fade has completed and while the screen is still alive, so nothing runs
    // after Release.
    if (Alive != 1 || !FadeDone) {
        return;
    }
    // Loaded stops LoadAll from running again at full opacity. It also makes the alpha-0 branch
    // mean "faded out after loading" rather than "not yet faded in".
    if (Alpha == kOpaque && !Loaded) {
        LoadAll();
    } else if (Alpha == 0 && Loaded) {
        Release();
        ::Engine->IssueCommand(cmdAfterLoading);
        ::Engine->SceneChanging = false;
    }
}

void TVNLoading::LoadAll()
{
    Loaded = true;
    BarVisible = true;
    BarFill = 0;
    TArchive* archive = ::Engine->ImagesArchive.get();
    TImageStore* images = Engine->Images;
    const int total = archive != nullptr ? archive->RecordCount() : 0;
    // Rounds the step up. With 100 records, (698 + 99) / 100 = 7, so 100 steps reach 700 and the
    // cap below holds the bar at 698. With no records the loop does not run.
    const int step = total > 0 ? (BarWidth + total - 1) / total : BarWidth;
    for (int i = 0; i < total; ++i) {
        // A picture that fails to load is reported, and the load goes on with the next record.
        const TArchiveRecord& record = archive->Record(i);
        // A picture already in the store stays as it is: the store keeps the first of a name.
        if (IsLoadedHere(record) && images->Find(record.Name) == nullptr &&
            !images->LoadFromArchive(*archive, record.Name)) {
            ::Engine->ReportError(archive->Path() + " | " + record.Name + ": the picture cannot be loaded");
        }
        BarFill = std::min(BarFill + step, BarWidth);
        // Draws a whole frame on the spot, inside the same tick, since the game loop gets no turn
        // until the load ends.
        RenderProgressFrame();
        if (OnProgress) {
            OnProgress(i + 1, total);
        }
    }
    // The alpha-0 branch of DoMove fires when this fade ends.
    FadeOut(255, 255, 255, static_cast<float>(::Engine->FadeSpeed));
    if (::Engine->Timer != nullptr) {
        ::Engine->Timer->SetEnabled(true);
        ::Engine->Timer->Reset();
    }
    // Hides the bar for the fade-out.
    BarVisible = false;
}

void TVNLoading::RenderProgressFrame() const
{
    TDevice* device = ::Engine->Device.get();
    if (device == nullptr || !device->Initialized()) {
        return;
    }
    // An opaque ARGB colour built from the engine's clear components.
    const uint32_t clear = 0xFF000000u | (uint32_t{::Engine->ClearR} << 16) |
                           (uint32_t{::Engine->ClearG} << 8) | ::Engine->ClearB;
    // The callback draws the whole engine, this screen and its bar included.
    device->Render(clear, [this] { Engine->Draw(); });
}

void TVNLoading::Release()
{
    // Release runs once; later calls return here.
    if (Alive != 1) {
        return;
    }
    Alive = 0;
    BarVisible = false;
    Dead();
}
