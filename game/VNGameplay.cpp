#include "game/VNGameplay.h"

#include "data/DataErrors.h"
#include "data/VNProfiles.h"
#include "engine/VNCursor.h"
#include "engine/VNEngine.h"
#include "engine/VNLanguage.h"
#include "game/VNBox.h"
#include "game/VNCamera.h"
#include "game/VNCameraSprite.h"
#include "game/VNFallingItems.h"
#include "game/VNGameplayNotice.h"
#include "game/VNHud.h"
#include "game/VNLevelFile.h"
#include "game/VNMouseSteering.h"
#include "game/VNMyPlayer.h"
#include "game/VNMyWeapon.h"
#include "game/VNMyWeaponBody.h"
#include "game/VNStatistics.h"
#include "physics/HGEWorld.h"
#include "platform/Archive.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace
{

constexpr float kSkyScale = 10.5f;
constexpr float kScreenCentreX = 400;
constexpr float kScreenCentreY = 300;
constexpr int kHorseZ = 11;
constexpr int kBackgroundZ = 1;
// The background shows a little dimmer than the scene.
constexpr float kBackgroundDimming = 1.5f;
// A fade at this speed is over in one tick.
constexpr float kAtOnce = 100;
constexpr uint8_t kFollowLow = 1;

float GameFadeSpeed()
{
    return static_cast<float>(::Engine->FadeSpeed);
}

TVNCamera* Camera()
{
    return ::Engine->Camera.get();
}

TProfile* CurrentProfile()
{
    return ::Engine->Profiles != nullptr ? ::Engine->Profiles->Current() : nullptr;
}

// The pieces the scene hands to the sprite engine are released the way their class asks;
// anything else is simply marked dead.
void ReleaseSprite(TSprite* sprite)
{
    if (sprite == nullptr)
        return;
    if (auto* physics = dynamic_cast<TVNBoxPhysics*>(sprite)) {
        physics->Bound = false;
        physics->Release();
    } else if (auto* cameraSprite = dynamic_cast<TVNCameraSprite*>(sprite)) {
        cameraSprite->Release();
    } else if (auto* playerSprite = dynamic_cast<TVNCameraPlayerSprite*>(sprite)) {
        playerSprite->Release();
    } else {
        sprite->Dead();
    }
}

} // namespace

TVNGameplay::TVNGameplay(TSprite* parent) : TVNGameFrame(parent)
{
    SetName(kName);
    std::optional<TLevelFile> level = ReadLevel();
    if (!level) {
        FailToLoad();
        return;
    }
    if (TVNCamera* camera = Camera()) {
        camera->FollowMode = kFollowLow;
        camera->Clamp = 1;
    }
    TVNMyPlayer* hero = CreateHero();
    TVNMyWeapon::Create(Engine);
    TVNMyWeaponBody::Create(Engine, !::Engine->GmUser);
    CreateHorse();
    auto* hud = new THud(Engine);
    hud->ScoreCaption = Translate("GamePlay SCORE:");
    CreateBackground();
    ShowSky(level->SkyImage);
    LoadBackground(level->BackgroundImage);
    BuildBoxes(*level, *hero);
    Rain = level->Rain;
    // Among sprites of equal depth the one placed last is drawn first, and placing a sprite at
    // the depth it has changes nothing: moved away and back, the background is drawn behind the
    // level's boxes of its depth instead of over them.
    if (TSprite* background = Engine->FindSprite(kBackgroundName)) {
        background->SetZ(kBackgroundZ - 1);
        background->SetZ(kBackgroundZ);
    }
    ShowPointerHint(true);
}

TVNGameplay::~TVNGameplay() = default;

std::optional<TLevelFile> TVNGameplay::ReadLevel() const
{
    const TProfile* profile = CurrentProfile();
    const int32_t gameType = ::Engine->Profiles != nullptr ? ::Engine->Profiles->GameType : 0;
    const int32_t progress = profile != nullptr ? profile->Progress : 1;
    try {
        const std::optional<std::filesystem::path> path = LevelPath(::Engine->DataDir(), gameType, progress);
        if (!path)
            throw ELevelError("there is no level " + std::to_string(gameType) + "-" +
                              std::to_string(progress));
        if (::Engine->Streams == nullptr)
            throw ELevelError("no container to read " + path->string() + " with");
        return LoadLevelFile(*::Engine->Streams, *path);
    } catch (const EDataError& error) {
        ::Engine->ReportError(error.what());
        return std::nullopt;
    }
}

// Nothing of the level is made, so there is nothing to undo: the profile keeps its stage, its
// mount and its counters.
void TVNGameplay::FailToLoad()
{
    Notice = std::make_unique<TVNGameplayNotice>();
    Notice->ClearStage();
}

std::string TVNGameplay::LoadError() const
{
    return Notice != nullptr ? Notice->Text() : std::string();
}

TVNMyPlayer* TVNGameplay::CreateHero()
{
    auto* hero = new TVNMyPlayer(Engine, Camera());
    hero->Alpha = 0;
    hero->DoAnimate = false;
    hero->SetImageName("nil.engine");
    hero->DrawType = kDrawTypeRotated;
    hero->ResetLevelCounters();
    // The stage decides whether he walks; until it does, he rides.
    hero->SetOnFoot(false);
    hero->LoadPlayerAnimations();
    hero->StartFalling();
    hero->BoxNames = &LevelBoxes;
    hero->Steering = std::make_unique<TVNMouseSteering>(::Engine->Cursor.get());
    hero->OnLevelEnd = [this, hero](bool won) {
        TStatistics::Open(Engine, *hero, won);
        ShowPointerHint(false);
    };
    return hero;
}

void TVNGameplay::CreateHorse()
{
    auto* horse = new TVNCameraSprite(Engine, Camera());
    horse->SetName(kHorseName);
    horse->Alpha = 0;
    horse->SetImageName("horse.player");
    horse->Visible = false;
    horse->DrawType = kDrawTypeRotated;
    horse->SetX(kParkedHorse);
    horse->SetY(kParkedHorse);
    horse->SetZ(kHorseZ);
    horse->FadeIn(255, 255, 255, kAtOnce);
}

void TVNGameplay::CreateBackground()
{
    auto* background = new TSpriteEx(Engine);
    background->SetName(kBackgroundName);
    background->SetImageName("nil.engine");
    background->Alpha = 0;
    background->SetZ(kBackgroundZ);
}

// The scene itself is the sky: a small gradient stretched over the whole screen.
void TVNGameplay::ShowSky(const std::string& picture)
{
    Alpha = 0;
    SetImageName(picture);
    DrawType = kDrawTypeRotated;
    SetX(kScreenCentreX);
    SetY(kScreenCentreY);
    SetZ(0);
    ScaleX = kSkyScale;
    ScaleY = kSkyScale;
}

// Backgrounds are too large to keep loaded between stages: each stage loads its own and takes
// it out again. A picture the store already holds is someone else's and stays.
void TVNGameplay::LoadBackground(const std::string& picture)
{
    TImageStore* images = Engine->Images;
    if (images != nullptr && images->Find(picture) == nullptr && ::Engine->ImagesArchive != nullptr &&
        images->LoadFromArchive(*::Engine->ImagesArchive, picture))
        LoadedBackground = picture;
    if (TSprite* background = Engine->FindSprite(kBackgroundName))
        background->SetImageName(picture);
}

void TVNGameplay::BuildBoxes(const TLevelFile& level, TVNMyPlayer& hero)
{
    TLevelScene scene;
    scene.Sprites = Engine;
    scene.Camera = Camera();
    scene.Hover = &hero.Hover;
    scene.BoxNames = &LevelBoxes;
    scene.ShowOutlines = !::Engine->GmUser;
    scene.FadeSpeed = ::Engine->FadeSpeed;
    scene.Progress = hero.Profile->Progress;
    scene.OnFoot = &hero.Profile->OnFoot;
    scene.ReloadPlayerAnimations = [&hero] { hero.LoadPlayerAnimations(); };
    const TLevelPoints points = BuildLevel(level, scene);
    LevelLength = points.Length;
    ExitPoint = {points.ExitX, points.ExitY};
    // Everything stands where the camera shows it before the first tick: the hero and the
    // boxes test their contacts in their own moves, and a sprite still at the engine's default
    // place would touch whatever else is there (the exit, a deadly pit) on the first tick.
    const float cameraX = scene.Camera != nullptr ? scene.Camera->X : 0;
    const float cameraY = scene.Camera != nullptr ? scene.Camera->Y : 0;
    hero.SetX(hero.LevelX - cameraX);
    hero.SetY(hero.LevelY - cameraY);
    for (int i = 0; i < Engine->Count(); ++i) {
        auto* box = dynamic_cast<TBox*>(Engine->Items(i));
        if (box == nullptr)
            continue;
        // Bubbling pitch stops once the hero has won or died.
        box->HeroState = &hero.State;
        box->SetX(box->StaticX - cameraX);
        box->SetY(box->StaticY - cameraY);
    }
}

void TVNGameplay::SetFallingItems(bool on)
{
    FallingItems = on;
    if (auto* hero = dynamic_cast<TVNMyPlayer*>(Engine->FindSprite(TVNMyPlayer::kSpriteName)))
        hero->FallingItems = on;
    if (!on || Notice != nullptr)
        return;
    if (Items == nullptr)
        Items = std::make_unique<TVNFallingItems>(*Engine, Camera(), Rain);
    Items->Create(!::Engine->GmUser, GameFadeSpeed());
}

int TVNGameplay::FindBoxIndex(const std::string& name) const
{
    return ::FindBoxIndex(*Engine, name);
}

void TVNGameplay::AddBoxName(const std::string& name)
{
    LevelBoxes.AddBoxName(name);
}

const std::string* TVNGameplay::BoxName(int index) const
{
    if (index < 0 || index >= LevelBoxes.Count())
        return nullptr;
    return &LevelBoxes[static_cast<size_t>(index)];
}

void TVNGameplay::DoMove(float moveCount)
{
    TVNGameFrame::DoMove(moveCount);
    if (Alive != 1)
        return;
    if (Notice != nullptr) {
        Notice->LeaveWhenRead(*this);
        return;
    }
    if (Engine->FindSprite(kBackgroundName) == nullptr ||
        Engine->FindSprite(TVNMyPlayer::kSpriteName) == nullptr)
        return;
    ScrollBackground();
    if (FallingItems && Items != nullptr && !::Engine->Paused &&
        Engine->FindSprite(kStatisticsName) == nullptr)
        Items->Tick();
}

// The background moves across its own overhang while the camera crosses the level.
void TVNGameplay::ScrollBackground()
{
    auto* background = dynamic_cast<TSpriteEx*>(Engine->FindSprite(kBackgroundName));
    const TVNCamera* camera = Camera();
    if (background == nullptr)
        return;
    if (camera != nullptr) {
        const auto overhangX = static_cast<float>(background->PatternWidth() - TVNCamera::kScreenWidth);
        const auto overhangY = static_cast<float>(background->PatternHeight() - TVNCamera::kScreenHeight);
        background->SetX(-(overhangX * camera->X) / static_cast<float>(std::max(1, camera->LevelWidth)));
        background->SetY(-(overhangY * camera->Y) / static_cast<float>(std::max(1, camera->LevelHeight)));
    }
    background->Alpha = static_cast<int>(std::lround(static_cast<float>(Alpha) / kBackgroundDimming));
}

void TVNGameplay::DoDraw()
{
    TVNGameFrame::DoDraw();
    if (Notice != nullptr)
        Notice->Draw(Alpha);
}

void TVNGameplay::StartTransition(uint8_t mode, uint8_t nextCommand)
{
    TVNGameFrame::StartTransition(mode, nextCommand);
    if (mode == kTransitionFadeOut)
        FadeOutPlayPieces(true);
    else if (mode == kTransitionWait)
        FadeOutPlayPieces(false);
}

// A fade-out takes the whole level with it; a wait leaves the level standing behind the
// curtains and only fades the hero, his horse and the statistics.
void TVNGameplay::FadeOutPlayPieces(bool wholeLevel)
{
    const float speed = GameFadeSpeed();
    auto* hero = dynamic_cast<TVNMyPlayer*>(Engine->FindSprite(TVNMyPlayer::kSpriteName));
    if (hero != nullptr)
        hero->FadeOut(255, 255, 255, speed);
    if (wholeLevel) {
        if (FallingItems && Items != nullptr)
            Items->FadeOut(speed);
        const TFadeColor tint = hero != nullptr ? TFadeColor{hero->TintR, hero->TintG, hero->TintB, 255}
                                                : TFadeColor{255, 255, 255, 255};
        for (int32_t i = 0; i < LevelBoxes.Count(); ++i) {
            if (auto* box =
                    dynamic_cast<TFaderSprite*>(Engine->FindSprite(LevelBoxes[static_cast<size_t>(i)])))
                box->FadeOut(tint.R, tint.G, tint.B, speed);
        }
    }
    auto* horse = dynamic_cast<TFaderSprite*>(Engine->FindSprite(kHorseName));
    if (horse != nullptr && horse->Visible)
        horse->FadeOut(255, 255, 255, speed);
    TSprite* statistics = Engine->FindSprite(kStatisticsName);
    if (auto* fader = dynamic_cast<TFaderSprite*>(statistics))
        fader->FadeOut(255, 255, 255, speed);
    if (auto* panel = dynamic_cast<IVNStatisticsPanel*>(statistics))
        panel->SkipCounting();
    ShowPointerHint(false);
}

void TVNGameplay::ShowPointerHint(bool show)
{
    if (::Engine->Cursor != nullptr)
        ::Engine->Cursor->ShowHint = show;
}

void TVNGameplay::Release()
{
    if (Alive != 1)
        return;
    ShowPointerHint(false);
    if (!LoadedBackground.empty() && Engine->Images != nullptr)
        Engine->Images->Remove(LoadedBackground);
    LoadedBackground.clear();
    if (Items != nullptr)
        Items->Release();
    // Every box of a listed name goes, also the second of two boxes that share one.
    std::unordered_set<std::string> names;
    for (int32_t i = 0; i < LevelBoxes.Count(); ++i)
        names.insert(LevelBoxes[static_cast<size_t>(i)]);
    for (int i = 0; i < Engine->Count(); ++i) {
        auto* box = dynamic_cast<TBox*>(Engine->Items(i));
        if (box != nullptr && !box->Deaded() && names.count(box->Name) != 0) {
            box->Bound = false;
            box->Release();
        }
    }
    LevelBoxes.Clear();
    ReleasePlayPieces();
    if (::Engine->World != nullptr)
        ::Engine->World->Clear();
    TVNGameFrame::Release();
}

void TVNGameplay::ReleasePlayPieces()
{
    // The HUD takes its pictures along, which stand beside it.
    if (auto* hud = dynamic_cast<THud*>(Engine->FindSprite(kHudName)))
        hud->Release();
    if (auto* statistics = dynamic_cast<TStatistics*>(Engine->FindSprite(kStatisticsName)))
        statistics->Release();
    for (const char* name : {kHudName, kWeaponName, kWeaponBodyName, TVNMyPlayer::kSpriteName, kHorseName,
                             kBackgroundName, kStatisticsName})
        ReleaseSprite(Engine->FindSprite(name));
}
