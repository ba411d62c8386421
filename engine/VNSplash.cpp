#include "engine/VNSplash.h"

#include "data/HKStreamCol.h"
#include "engine/VNEngine.h"
#include "engine/VNGameCommands.h"
#include "platform/Archive.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace
{

constexpr int kOpaqueAlpha = 255;
constexpr std::string_view kSplashSet = ".splash";

bool IsSplashPicture(const TArchiveRecord& record)
{
    std::string lowered = record.Name;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return record.Type == TRecordType::Image && lowered.find(kSplashSet) != std::string::npos;
}

} // namespace

TVNSplash::TVNSplash(TSprite* parent) : TSpriteEx(parent)
{
    ReadSplashes();
    LoadSplashPictures();
    if (Count > 0) {
        ShowSplash(0);
    }
    SetColor(0, 0, 0, 0);
    Visible = false;
    SetZ(1);
    Alive = 1;
}

void TVNSplash::ReadSplashes()
{
    TGameConfig config;
    try {
        LoadConfig(*::Engine->Streams, ::Engine->ConfigPath, config);
    } catch (const std::exception& error) {
        // Start-up has read the same file; if it has gone bad since, the game skips to the logo.
        ::Engine->ReportError(error.what());
        return;
    }
    Items = config.Splashes;
    // A negative time would never be reached by the splash's tick count.
    for (TSplashes& splash : Items) {
        splash.Time = std::max(splash.Time, 0);
    }
    Count = static_cast<int>(Items.size());
    // A speed of 0 would never finish a fade; the byte the speed is kept in caps it at 255.
    SplashFadeSpeed = static_cast<uint8_t>(std::clamp(config.SplashFadeSpeed, 1, kOpaqueAlpha));
}

void TVNSplash::LoadSplashPictures()
{
    TArchive* archive = ::Engine->ImagesArchive.get();
    TImageStore* images = ::Engine->Images.get();
    if (archive == nullptr || images == nullptr) {
        return;
    }
    for (int i = 0; i < archive->RecordCount(); ++i) {
        const TArchiveRecord& record = archive->Record(i);
        if (IsSplashPicture(record) && images->Find(record.Name) == nullptr &&
            !images->LoadFromArchive(*archive, record.Name)) {
            ::Engine->ReportError(archive->Path() + " | " + record.Name + ": the picture cannot be loaded");
        }
    }
}

void TVNSplash::ShowSplash(int index)
{
    if (index < 0 || index >= Count) {
        return;
    }
    const TSplashes& splash = Items[index];
    if (Engine->Images == nullptr || Engine->Images->Find(splash.FileName) == nullptr) {
        return;
    }
    SetImageName(splash.FileName);
    if (splash.Center) {
        X = static_cast<float>(Engine->VisibleWidth / 2 - PatternWidth() / 2);
        Y = static_cast<float>(Engine->VisibleHeight / 2 - PatternHeight() / 2);
    } else {
        X = static_cast<float>(splash.Left);
        Y = static_cast<float>(splash.Top);
    }
}

void TVNSplash::Release()
{
    if (Alive != 1) {
        return;
    }
    Alive = 0;
    if (Engine->Images != nullptr) {
        for (const TSplashes& splash : Items) {
            Engine->Images->Remove(splash.FileName);
        }
    }
    Items.clear();
    Dead();
}

void TVNSplash::DoMove(float moveCount)
{
    TSpriteEx::DoMove(moveCount);
    if (Alive != 1) {
        return;
    }
    if (Count == 0) {
        // Nothing to show (the list has gone since start-up): straight on to the logo.
        Release();
        ::Engine->IssueCommand(cmdLogo);
        return;
    }
    if (Ticks == 0 && Index == 0) {
        Phase = kSplashFadingIn;
        ShowSplash(0);
        Visible = true;
    }
    if (Items[Index].Time == Ticks) {
        Phase = kSplashFadingOut;
        PhaseTicks = 0;
    }
    const bool last = Index == Count - 1;
    if (Ticks >= Items[Index].Time && !last && Phase == kSplashFinished) {
        Phase = kSplashFadingIn;
        PhaseTicks = 0;
        Ticks = 0;
        ++Index;
        ShowSplash(Index);
    }
    if (Ticks >= Items[Count - 1].Time && last && Phase == kSplashFinished) {
        Release();
        ::Engine->IssueCommand(cmdLogo);
        return;
    }
    ++Ticks;
}

void TVNSplash::Draw()
{
    const bool counts = Visible && !Deaded();
    TSpriteEx::Draw();
    // Every frame the splash is shown counts, even when its picture could not be drawn (missing
    // or placed off the screen), so the sequence always runs to its end.
    if (counts) {
        AdvancePhase();
    }
}

void TVNSplash::AdvancePhase()
{
    // Past full opacity the count has done its work; it stops there rather than run on.
    PhaseTicks = std::min(PhaseTicks + 1, kOpaqueAlpha);
    const int alpha = std::min(SplashFadeSpeed * PhaseTicks, kOpaqueAlpha);
    if (alpha >= kOpaqueAlpha) {
        if (Phase == kSplashFadingIn) {
            Phase = kSplashShown;
        } else if (Phase == kSplashFadingOut) {
            Phase = kSplashFinished;
        }
    }
    switch (Phase) {
    case kSplashFadingIn:
        SetColor(255, 255, 255, alpha);
        break;
    case kSplashFadingOut:
        SetColor(255, 255, 255, kOpaqueAlpha - alpha);
        break;
    case kSplashShown:
        SetColor(255, 255, 255, kOpaqueAlpha);
        break;
    default:
        SetColor(0, 0, 0, 0);
        break;
    }
}
