/*
 * Drops the items of a falling-items stage. Create makes 41 TBox sprites once, parks them in a
 * column above the level and names them by number, and KindOf sets each number's kind from the
 * stage's rocks. Tick now and then draws a number and maps it to a kind through the same ranges,
 * and StartItem drops the first waiting item of that kind. Items are looked up by name each time
 * through Item, so a released one is simply no longer found.
 */
#include "game/VNFallingItems.h"

#include "engine/VNEngine.h"
#include "game/VNBox.h"
#include "game/VNLevelFile.h"
#include "particles/VNParticleSystem.h"
#include "platform/SpriteEngine.h"

namespace
{

// One kind of item: its highest item number, what it does on contact, and its picture.
struct TItemKind {
    int Last;
    int32_t CollideType;
    const char* Picture;
};

// Items by number: a kind holds the numbers up to its Last. A draw of RandomBelow(40) uses the same
// ranges, so with the usual rain rocks come about three times as often as each kind of treasure.
// The rocks' range grows with the stage's rain, at the silver coins' expense.
constexpr TItemKind kItemKinds[] = {
    {4, kCollidePoints20, "moneta.level"},   {9, kCollideEnergy20, "marchew.level"},
    {14, kCollideStone, "kamien.level"},     {29, kCollideFallingStone, "stone.level"},
    {40, kCollidePoints10, "moneta2.level"},
};
// The index in kItemKinds of the rocks, the only range KindOf moves.
constexpr size_t kRockKind = 3;

constexpr int kKindDraw = 40;
constexpr int kDustChance = 2;
constexpr float kWaitingX = -100;
constexpr float kWaitingY = -100;
// Waiting items stand 50 apart in a column above and to the left of the screen, so item 40 waits
// at y -2100.
constexpr float kWaitingSpacing = 50;
// Started items are spaced 10 apart by number, so a higher-numbered item begins higher up.
constexpr float kStartSpacing = 10;
constexpr int kItemZ = 10;
constexpr uint32_t kItemOutline = 0xFF00FFFF;
constexpr int kDustZ = 3;

const TItemKind& KindOf(int n, int32_t rocks)
{
    // Rocks begin right after the stones' Last of 14, at 15. Their end moves with rocks: rocks 20
    // gives 15 to 34 and leaves 35 to 40 for silver coins, while rocks 26 or more leaves no silver
    // coins at all.
    const int rocksFrom = kItemKinds[kRockKind - 1].Last + 1;
    for (size_t i = 0; i < std::size(kItemKinds); ++i) {
        const int last = i == kRockKind ? rocksFrom + rocks - 1 : kItemKinds[i].Last;
        if (n <= last)
            return kItemKinds[i];
    }
    // A number past every range counts as the last kind.
    return kItemKinds[std::size(kItemKinds) - 1];
}

int RandomBelow(int n)
{
    return ::Engine->NextRandom(n);
}

void DustFrom(TSpriteEngine& sprites, float x, int direction)
{
    auto* dust = new TVNParticleSimple(&sprites);
    dust->SetPicture("dust.particle");
    dust->X = x;
    dust->Y = 0;
    dust->Direction = direction;
    dust->DrawMode = kDrawAlphaBlend;
    dust->HoldTicks = static_cast<uint8_t>(RandomBelow(20) + 30);
    dust->FadeStep = static_cast<uint8_t>(RandomBelow(10) + 5);
    dust->Speed = 1 + static_cast<float>(RandomBelow(10)) / 10;
    dust->Spin = static_cast<float>(RandomBelow(10)) / 100 - 0.01f;
    dust->Gravity = 0.05f;
    dust->SetZ(kDustZ);
}

} // namespace

std::string TVNFallingItems::ItemName(int n)
{
    // Items are found again only by these names, GameBall0 to GameBall40.
    return "GameBall" + std::to_string(n);
}

int32_t TVNFallingItems::ItemCollideType(int n) const
{
    return KindOf(n, Rain.Rocks).CollideType;
}

void TVNFallingItems::Create(bool showOutlines, float fadeSpeed)
{
    // Item 0's name shows that a set has already been made, so a second call changes nothing.
    if (Sprites.FindSprite(ItemName(0)) != nullptr)
        return;
    for (int n = 0; n < kCount; ++n) {
        // The kinds follow the same rock-adjusted ranges as the draws in Tick, so any kind Tick
        // asks for has items to match.
        const TItemKind& kind = KindOf(n, Rain.Rocks);
        auto* item = new TBox(&Sprites, Camera);
        item->Bound = false;
        item->Active = 1;
        item->Alpha = 0;
        item->SetImageName(kind.Picture);
        item->SpriteType = kSpritePhysics;
        item->CollideType = kind.CollideType;
        item->SetName(ItemName(n));
        item->StaticX = kWaitingX;
        item->StaticY = -kWaitingSpacing * static_cast<float>(n) + kWaitingY;
        item->SetX(kWaitingX);
        item->SetY(item->StaticY);
        item->SetZ(kItemZ);
        item->Angle = 0;
        item->MirrorX = false;
        item->PhysicsType = 0;
        item->Mass = 1;
        // Friction and torque are stored as whole draws and reach CreateBody in tenths. Mass
        // reaches it as 0.1.
        item->Friction = RandomBelow(5) + 1;
        item->Torque = RandomBelow(5) + 1;
        item->CreateBody(static_cast<float>(item->Mass) / 10, static_cast<float>(item->Friction) / 10,
                         static_cast<float>(item->Torque) / 10);
        item->OutlineColor = kItemOutline;
        item->ShowOutline = showOutlines;
        item->FadeIn(255, 255, 255, fadeSpeed);
    }
}

void TVNFallingItems::Tick()
{
    // Dust needs a zero from a draw below 2, and an item needs a zero from a draw below the rain's
    // Chance, so a larger Chance means rarer items.
    if (RandomBelow(kDustChance) == 0)
        Dust();
    if (RandomBelow(Rain.Chance) == 0)
        StartItem(ItemCollideType(RandomBelow(kKindDraw)));
}

void TVNFallingItems::Dust() const
{
    // One puff comes from each top corner, with directions mirrored about 63.
    DustFrom(Sprites, 50, 63 - RandomBelow(63));
    DustFrom(Sprites, 750, 63 + RandomBelow(63));
}

bool TVNFallingItems::StartItem(int32_t collideType)
{
    for (int n = 0; n < kCount; ++n) {
        TBox* item = Item(n);
        // Bound marks an item that has already dropped, so each item falls at most once. Items
        // that are gone, inactive or of another kind are passed over.
        if (item == nullptr || item->Active != 1 || item->Bound || item->CollideType != collideType)
            continue;
        // The start x lies near one side or the other, 790 minus a draw or 10 plus one.
        item->StaticX = RandomBelow(2) == 0 ? static_cast<float>(790 - RandomBelow(100))
                                            : static_cast<float>(RandomBelow(100) + 10);
        item->StaticY = -kStartSpacing * static_cast<float>(n);
        item->Bound = true;
        // Without a body the item is only marked bound. With one, it is moved to its start and
        // drops from rest, keeping no earlier velocity or force.
        if (const IHGEBody& body = item->Body()) {
            body->SetVelocity({0, 0});
            body->SetPosition({item->StaticX, item->StaticY});
            body->SetForce({0, 0});
        }
        return true;
    }
    return false;
}

void TVNFallingItems::FadeOut(float speed)
{
    for (int n = 0; n < kCount; ++n) {
        if (TBox* item = Item(n))
            item->FadeOut(255, 255, 255, speed);
    }
}

void TVNFallingItems::Release()
{
    for (int n = 0; n < kCount; ++n) {
        if (TBox* item = Item(n)) {
            // Each item is unbound before its release, in the same order the scene uses for every
            // physics box it frees.
            item->Bound = false;
            item->Release();
        }
    }
}

// A collected item is released at once but freed only by the next dead pass: until then it
// counts as gone.
TBox* TVNFallingItems::Item(int n) const
{
    auto* item = dynamic_cast<TBox*>(Sprites.FindSprite(ItemName(n)));
    return item != nullptr && !item->Deaded() ? item : nullptr;
}
