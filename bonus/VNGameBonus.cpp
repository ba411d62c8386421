/*
 * Builds and runs a catapult stage. It reads the level for the profile's game type and progress,
 * makes the HUD, background and catapult, then one box sprite per level box, the joints between
 * bodies and the button links. The scene's own sprite is the sky. When the level cannot be read,
 * nothing is built and a notice is shown until the player leaves. Transitions fade out the boxes
 * and play pieces. Release finds every piece by its fixed name, releases or kills it, drops the
 * background picture this scene loaded and clears the physics world.
 */
#include "bonus/VNGameBonus.h"

#include "bonus/VNBall.h"
#include "bonus/VNBonusBox.h"
#include "bonus/VNBonusHud.h"
#include "bonus/VNBonusLevelFile.h"
#include "bonus/VNBonusStatistics.h"
#include "bonus/VNCatapult.h"
#include "data/DataErrors.h"
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNCursor.h"
#include "engine/VNLanguage.h"
#include "game/VNCamera.h"
#include "game/VNGameplayNotice.h"
#include "physics/HGEWorld.h"
#include "platform/Archive.h"
#include "platform/ImageStore.h"

#include <algorithm>
#include <filesystem>

namespace
{

constexpr float kSkyScale = 10.5f;
constexpr uint32_t kPhysicsOutline = 0xFF00FFFF;
// The camera holds the screen's centre, pinned to the level's top-left corner.
constexpr uint8_t kFollowCentreLow = 1;

// Pockets count as animated here whatever Animated() says of them.
bool AnimatesHere(const TLevelBox& data)
{
    return data.Animated() || data.SpriteType == kSpriteBonusPocket;
}

// Trampolines, lance-animated obstacles and bonus blockers wait to be set off; breakable walls
// crumble on their own here.
bool AnimatesFromStartHere(const TLevelBox& data)
{
    return data.CollideType != kCollideTrampoline && data.CollideType != kCollideLanceAnimated &&
           data.CollideType != kCollideBonusBlocker;
}

bool HasBodyHere(const TLevelBox& data)
{
    return data.HasBody() || data.SpriteType == kSpriteBonusPocket;
}

void FadeOutSprite(TSprite* sprite)
{
    // Sprites that are not faders, and null pointers, are passed over.
    if (auto* fader = dynamic_cast<TFaderSprite*>(sprite))
        fader->FadeOut(255, 255, 255, static_cast<float>(::Engine->FadeSpeed));
}

} // namespace

TProfile* CurrentBonusProfile()
{
    // Returns null when there is no engine or no profile store. Callers then fall back to
    // defaults: no points, progress 1, no stones.
    return ::Engine != nullptr && ::Engine->Profiles != nullptr ? ::Engine->Profiles->Current() : nullptr;
}

TVNGameBonus::TVNGameBonus(TSprite* parent) : TVNGameFrame(parent)
{
    if (::Engine->Camera != nullptr) {
        ::Engine->Camera->FollowMode = kFollowCentreLow;
        ::Engine->Camera->Clamp = 1;
    }
    const TProfile* profile = CurrentBonusProfile();
    // With no stones brought, the stage adds 1 free stone. With 4 brought, the balance is 0 and
    // StonesLeft still gives 4.
    const int32_t broughtStones = profile != nullptr ? profile->BonusAddons : 0;
    // Nobody leaves a catapult stage without a throw: one free stone for empty pockets.
    StoneBalance = broughtStones != 0 ? 0 : 1;
    const std::optional<TLevelFile> level = ReadLevel();
    // On failure the scene stays alive only to show the notice. DoMove and DoDraw turn to the
    // notice while it exists.
    if (!level) {
        FailToLoad();
        return;
    }
    // The play pieces are made before the level, so MakeBox can find the catapult when it meets
    // the player-start box.
    CreatePlayPieces();
    BuildLevel(*level);
}

TVNGameBonus::~TVNGameBonus() = default;

std::optional<TLevelFile> TVNGameBonus::ReadLevel() const
{
    const TProfile* profile = CurrentBonusProfile();
    const int32_t gameType = ::Engine->Profiles != nullptr ? ::Engine->Profiles->GameType : 0;
    const int32_t progress = profile != nullptr ? profile->Progress : 1;
    try {
        // An empty result means this game type and progress have no level file.
        const std::optional<std::filesystem::path> path = LevelPath(::Engine->DataDir(), gameType, progress);
        if (!path)
            throw ELevelError("The stage has no level file.");
        if (::Engine->Streams == nullptr)
            throw ELevelError("Level " + path->filename().string() +
                              " cannot be read: the game has no container.");
        return LoadBonusLevelFile(*::Engine->Streams, *path);
    } catch (const EDataError& error) {
        ::Engine->ReportError(error.what());
        // Errors of type EDataError are reported through the engine and become nullopt, which
        // sends the constructor to FailToLoad.
        return std::nullopt;
    }
}

// Nothing of the stage is made, so there is nothing to throw and nothing to hand out: the
// profile keeps its stage, its stones and its counters.
void TVNGameBonus::FailToLoad()
{
    // A non-null Notice marks the scene as failed for DoMove, DoDraw and LoadError.
    Notice = std::make_unique<TVNGameplayNotice>();
    Notice->ClearStage();
}

std::string TVNGameBonus::LoadError() const
{
    // Empty when the stage loaded.
    return Notice != nullptr ? Notice->Text() : std::string();
}

// The HUD, the background and the catapult with its ball.
void TVNGameBonus::CreatePlayPieces()
{
    // The pieces take this scene's parent, so they are its siblings. Release and the fades find
    // them again by name.
    TSprite* parent = Parent();
    auto* hud = new VNGameBonus::THud(parent);
    hud->SetName(kHudName);
    hud->SetImageName("nil.engine");
    hud->ScoreCaption = Translate("GamePlay SCORE:");

    auto* background = new TSpriteEx(parent);
    background->SetName(kBackgroundName);
    background->SetImageName("nil.engine");
    // The background starts invisible; DoMove then keeps its alpha at two thirds of the scene's.
    background->Alpha = 0;
    background->X = 0;
    background->Y = 0;
    background->SetZ(1);

    auto* catapult = new TVNCatapult(parent);
    catapult->SetName(TVNCatapult::kName);
    catapult->SetImageName("catapult_body.player");
    catapult->Alpha = 0;
    catapult->SetZ(9);
    catapult->Angle = 0;
    catapult->MirrorX = false;
    // The catapult fades in here; its constructor already started the ball's fade.
    catapult->FadeIn(255, 255, 255, static_cast<float>(::Engine->FadeSpeed));
}

void TVNGameBonus::BuildLevel(const TLevelFile& level)
{
    // The sky is this scene's own sprite.
    BuildSky(level.SkyImage);
    BuildBackground(level.BackgroundImage);
    if (::Engine->Camera != nullptr) {
        ::Engine->Camera->X = static_cast<float>(level.CameraX);
        ::Engine->Camera->Y = static_cast<float>(level.CameraY);
    }
    for (const TLevelBox& data : level.Boxes)
        MakeBox(data);
    BuildJointsAndLinks(level);
}

void TVNGameBonus::BuildSky(const std::string& picture)
{
    Alpha = 0;
    SetImageName(picture);
    SetDrawType(kDrawTypeRotated);
    // Centred on the screen's middle (400, 300) and scaled 10.5 times, at Z 0 under the background
    // at Z 1.
    X = 400;
    Y = 300;
    SetZ(0);
    ScaleX = kSkyScale;
    ScaleY = kSkyScale;
}

void TVNGameBonus::BuildBackground(const std::string& picture)
{
    TImageStore* images = ::Engine->Images.get();
    // The picture is loaded from the archive only when the store lacks it, and only then
    // remembered. Release therefore removes only what this scene added.
    if (images != nullptr && images->Find(picture) == nullptr && ::Engine->ImagesArchive != nullptr &&
        images->LoadFromArchive(*::Engine->ImagesArchive, picture))
        LoadedBackground = picture;
    // The picture name is set even when the load was skipped or failed.
    if (auto* background = FindBonusSprite<TSpriteEx>(kBackgroundName))
        background->SetImageName(picture);
}

void TVNGameBonus::MakeBox(const TLevelBox& data)
{
    auto* box = new VNGameBonus::TBox(Parent(), ::Engine->Camera.get());
    box->Active = 1;
    box->Alpha = 0;
    box->SetImageName(data.ImageName);
    box->SpriteType = data.SpriteType;
    box->SetName(data.Name);
    // Each name is recorded, so the fade and Release can find the box again.
    AddBoxName(data.Name);
    box->StaticX = data.StaticX;
    box->StaticY = data.StaticY;
    box->SetZ(data.Z);
    box->Angle = data.Angle;
    box->MirrorX = data.MirrorX;
    box->CollideType = data.CollideType;
    if (AnimatesHere(data)) {
        box->Frames = data.Frames;
        box->AnimPos = 0;
        box->PatternIndex = 0;
        // Whether the animation runs from the start comes from AnimatesFromStartHere, so
        // trampolines, lance obstacles and blockers are set up but held.
        box->SetAnim(data.ImageName, 0, data.Frames, data.AnimSpeed(), true, AnimatesFromStartHere(data),
                     kAnimForward);
    }
    if (data.HasCollisionSize() || data.SpriteType == kSpriteBonusPocket) {
        box->BodyWidth = data.BodyWidth;
        box->BodyHeight = data.BodyHeight;
        // Pockets get the fixed physics outline colour. The outline is shown for any user who is
        // not GmUser.
        box->OutlineColor = data.SpriteType == kSpriteBonusPocket ? kPhysicsOutline : data.OutlineColor();
        box->ShowOutline = !::Engine->GmUser;
    }
    if (data.SpriteType == kSpriteEnemy) {
        box->MoveLength = static_cast<float>(data.MoveLength);
        // Move speed is stored in tenths: a level value of 25 gives 2.5 per tick.
        box->MoveSpeed = data.MoveSpeed / 10.0f;
        box->MoveCentreX = data.StaticX;
        box->MoveCentreY = data.StaticY;
    }
    if (HasBodyHere(data)) {
        box->PhysicsType = data.PhysicsType;
        box->Mass = data.Mass;
        box->Friction = data.Friction;
        box->Torque = data.Torque;
        // The position is set before the body is made. Mass is passed as it is, while friction and
        // torque are in tenths, so a friction of 5 gives 0.5.
        box->SetX(data.StaticX);
        box->SetY(data.StaticY);
        box->CreateBodySized(data.BodyWidth, data.BodyHeight, static_cast<float>(data.Mass),
                             data.Friction / 10.0f, data.Torque / 10.0f);
        // Bound is off only for physics type 1.
        box->Bound = data.PhysicsType != 1;
    }
    if (data.SpriteType == kSpritePlayerStart) {
        if (auto* catapult = FindBonusSprite<TVNCatapult>(TVNCatapult::kName)) {
            // The player-start box sets the catapult's home X, the centre of its kTravel range,
            // and its height.
            catapult->HomeX = data.StaticX;
            catapult->Y = data.StaticY;
        }
    }
    box->FadeIn(255, 255, 255, static_cast<float>(::Engine->FadeSpeed));
}

void TVNGameBonus::BuildJointsAndLinks(const TLevelFile& level)
{
    for (const TLevelJoint& joint : level.Joints) {
        // BoxAt gives null for a negative index or for an item that is not a TBox. Joints with
        // such a box, or with a box without a body, are skipped.
        VNGameBonus::TBox* box1 = BoxAt(FindBoxIndex(joint.Box1Name));
        VNGameBonus::TBox* box2 = BoxAt(FindBoxIndex(joint.Box2Name));
        if (box1 == nullptr || box2 == nullptr || box1->Body() == nullptr || box2->Body() == nullptr)
            continue;
        // The joint is anchored at box1's level position. Bias and softness are in tenths.
        CreateJoint(box1, box2, THGEVector{box1->StaticX, box1->StaticY}, joint.BiasFactory / 10.0f,
                    joint.Softness / 10.0f);
    }
    for (const TLevelLink& link : level.Links) {
        // The first named box gets the second box's name as its LinkName. A link whose first box
        // is missing is dropped.
        if (auto* button = FindBonusSprite<VNGameBonus::TBox>(link.Box1Name))
            button->LinkName = link.Box2Name;
    }
}

VNGameBonus::TBox* TVNGameBonus::BoxAt(int index) const
{
    return index < 0 ? nullptr : dynamic_cast<VNGameBonus::TBox*>(Engine->Items(index));
}

int TVNGameBonus::FindBoxIndex(const std::string& name) const
{
    return ::FindBoxIndex(*Engine, name);
}

void TVNGameBonus::AddBoxName(const std::string& name)
{
    BoxNames.AddBoxName(name);
}

const std::string* TVNGameBonus::BoxName(int index) const
{
    // Indices outside the recorded names give null instead of failing.
    if (index < 0 || index >= BoxNames.Count())
        return nullptr;
    return &BoxNames[static_cast<size_t>(index)];
}

VNGameBonus::TBox* TVNGameBonus::Box(const std::string& name) const
{
    return FindBonusSprite<VNGameBonus::TBox>(name);
}

int32_t TVNGameBonus::StonesLeft() const
{
    const TProfile* profile = CurrentBonusProfile();
    // The balance is added to the profile's stones; with nothing brought, that is the 1 free
    // stone.
    return StoneBalance + (profile != nullptr ? profile->BonusAddons : 0);
}

TStageTakings TVNGameBonus::Takings() const
{
    // The takings report the balance alone, not the profile's stones.
    return {Score, 0, LivesWon, StoneBalance};
}

void TVNGameBonus::DoMove(float moveCount)
{
    TVNGameFrame::DoMove(moveCount);
    if (Notice != nullptr) {
        // While a notice is up, the stage does nothing else: the camera does not follow and the
        // background is not faded.
        Notice->LeaveWhenRead(*this);
        return;
    }
    if (::Engine->Camera != nullptr)
        ::Engine->Camera->Follow(400, 300);
    if (auto* background = FindBonusSprite<TSpriteEx>(kBackgroundName))
        background->Alpha = static_cast<int>(static_cast<float>(Alpha) / 1.5f);
}

void TVNGameBonus::DoDraw()
{
    TVNGameFrame::DoDraw();
    if (Notice != nullptr)
        Notice->Draw(Alpha);
}

void TVNGameBonus::FadeOutBoxes()
{
    for (int i = 0; i < BoxNames.Count(); ++i)
        FadeOutSprite(Box(BoxNames[static_cast<size_t>(i)]));
}

void TVNGameBonus::FadeOutPlayPieces()
{
    FadeOutSprite(FindBonusSprite<TSprite>(TVNCatapult::kName));
    FadeOutSprite(FindBonusSprite<TSprite>(TVNCatapult::kBallName));
    if (auto* statistics = FindBonusSprite<TBonusStatistics>(kStatisticsName)) {
        statistics->FadeOut(255, 255, 255, static_cast<float>(::Engine->FadeSpeed));
        // Skip makes the panel show its final numbers while it fades.
        statistics->Skip = 1;
    }
    if (auto* catapult = FindBonusSprite<TVNCatapult>(TVNCatapult::kName))
        catapult->HintKey.clear();
}

void TVNGameBonus::StartTransition(uint8_t mode, uint8_t nextCommand)
{
    TVNGameFrame::StartTransition(mode, nextCommand);
    // A fade-out fades both the boxes and the play pieces; a wait fades only the play pieces and
    // leaves the boxes shown.
    if (mode == kTransitionFadeOut)
        FadeOutBoxes();
    if (mode == kTransitionFadeOut || mode == kTransitionWait)
        FadeOutPlayPieces();
}

void TVNGameBonus::Release()
{
    // Only a scene with Alive equal to 1 releases its pieces.
    if (Alive != 1)
        return;
    TVNGameFrame::Release();
    // The catapult is going: its hint must not stay on the pointer over the next scene.
    if (::Engine->Cursor != nullptr)
        ::Engine->Cursor->ShowHint = false;
    // Removes only the picture this scene loaded itself.
    if (!LoadedBackground.empty() && ::Engine->Images != nullptr)
        ::Engine->Images->Remove(LoadedBackground);
    for (int i = 0; i < BoxNames.Count(); ++i) {
        if (VNGameBonus::TBox* box = Box(BoxNames[static_cast<size_t>(i)]))
            box->Release();
    }
    // The names are cleared after the boxes are released, so later lookups through them find
    // nothing.
    BoxNames.Clear();
    if (auto* catapult = FindBonusSprite<TVNCatapult>(TVNCatapult::kName))
        catapult->Release();
    if (auto* hud = FindBonusSprite<VNGameBonus::THud>(kHudName))
        hud->Release();
    if (auto* background = FindBonusSprite<TSprite>(kBackgroundName))
        background->Dead();
    if (auto* statistics = FindBonusSprite<TBonusStatistics>(kStatisticsName))
        statistics->Release();
    // The world is cleared last, after every sprite that owns a body has been released.
    if (::Engine->World != nullptr)
        ::Engine->World->Clear();
}
