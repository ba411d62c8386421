/*
 * Holds the fixed catalogue of pictures the level generator places, each given as its file, pixel
 * size and pattern count. Terrain pieces are looked up per theme through Pieces::Terrain, and the
 * other pieces are shared constants. The builders centre pictures and size bodies from these
 * numbers, so changing a size here moves everything laid out around that piece.
 */
#pragma once

#include <string>

// Sizes and pattern counts of the level pictures the generator places, as the picture
// catalogue lists them (assets/art/world/CATALOGUE.md). Terrain pictures carry the theme in
// their name; the rest are shared by every land.
struct TPiece {
    std::string Picture;
    int Width = 0;
    int Height = 0;
    // Left at 1 for still pictures; the map builder gives creature pieces 8.
    int Frames = 1;
};

namespace Pieces
{

// Throws std::logic_error for a part not in its table.
TPiece Terrain(const std::string& theme, const std::string& part);

// The map builder uses this small picture for bodies that show nothing of their own, such as
// ground, walls, pits and the floors under crates.
inline const TPiece kNil{"nil.level", 8, 8, 1};
inline const TPiece kStart{"start.level", 60, 90, 1};
inline const TPiece kExit{"exit.level", 120, 160, 8};
// In the forest and jungle themes the map builder uses the mushroom trampoline instead of this
// one.
inline const TPiece kTrampoline{"trampoline.level", 100, 40, 6};
inline const TPiece kMushroomTrampoline{"trampoline_mushroom.level", 100, 40, 6};
inline const TPiece kDrawbridge{"drawbridge.level", 200, 24, 1};
// The map builder centres buttons in their cell rather than standing them on the cell below, and
// pairs them with drawbridges in order from the left.
inline const TPiece kButton{"button.level", 48, 48, 8};
inline const TPiece kBlocker{"blocker.level", 60, 120, 6};
inline const TPiece kDummy{"dummy.level", 60, 110, 12};
inline const TPiece kBell{"bell.level", 70, 100, 12};
// Tiled across each run of spike cells, and turned upside down for spikes that hang.
inline const TPiece kSpikes{"spikes.level", 100, 32, 1};
inline const TPiece kCrate{"crate.level", 50, 50, 1};
inline const TPiece kBigCrate{"crate_big.level", 80, 80, 1};
inline const TPiece kBarrel{"barrel.level", 50, 60, 1};
inline const TPiece kTorch{"torch.level", 40, 90, 8};
inline const TPiece kFlag{"flag.level", 80, 120, 8};

// The map builder links these to map symbols, each symbol with its own collide type, such as
// points, energy or an extra life.
inline const TPiece kSilverCoin{"moneta2.level", 28, 28, 1};
inline const TPiece kGoldCoin{"moneta.level", 32, 32, 1};
inline const TPiece kGem{"gem.level", 34, 34, 1};
inline const TPiece kCrown{"crown.level", 44, 36, 1};
inline const TPiece kCarrot{"marchew.level", 40, 40, 1};
inline const TPiece kApple{"apple.level", 34, 36, 1};
inline const TPiece kCarrots{"carrots.level", 48, 44, 1};
inline const TPiece kBasket{"basket.level", 52, 44, 1};
inline const TPiece kHeart{"heart.level", 40, 36, 1};
inline const TPiece kStone{"kamien.level", 30, 26, 1};
inline const TPiece kSpecial1{"special_item1.level", 48, 48, 1};
inline const TPiece kSpecial2{"special_item2.level", 48, 48, 1};
inline const TPiece kSpecial3{"special_item3.level", 48, 48, 1};
inline const TPiece kToadstool{"toadstool.level", 44, 44, 1};
inline const TPiece kPitch{"pitch.level", 60, 44, 6};
inline const TPiece kHorseshoe{"horseshoe.level", 48, 44, 1};

inline const TPiece kCatapultBase{"catapult_base.level", 300, 200, 1};
inline const TPiece kLosePocket{"pocket_lose.level", 100, 60, 4};
inline const TPiece kPocket10{"pocket10.level", 100, 60, 4};
inline const TPiece kPocket20{"pocket20.level", 100, 60, 4};
inline const TPiece kPocket50{"pocket50.level", 100, 60, 4};
inline const TPiece kPocket100{"pocket100.level", 100, 60, 4};
inline const TPiece kBonusBlocker{"bonus_blocker.level", 60, 60, 7};

// Creatures' pictures are 80 × 64 with their feet 4 px above the bottom; this body fits them.
inline constexpr int kCreatureBodyWidth = 60;
inline constexpr int kCreatureBodyHeight = 44;
inline constexpr int kCreatureFeet = 4;

} // namespace Pieces
