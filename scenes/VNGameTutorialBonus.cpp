/*
 * Sets up the catapult stage tutorial with its own picture, background, four labels and five
 * captions, the same for either way of steering.
 */
#include "scenes/VNGameTutorialBonus.h"

namespace
{

// The values are positions in kBonusLabelIds; kMove has two captions, the second with right set.
enum : int { kMove, kPowerUp, kPowerDown, kFire };

constexpr std::array<const char*, 4> kBonusLabelIds = {"MouseSteering MOVE", "MouseSteering POWER UP",
                                                  "MouseSteering POWER DOWN", "MouseSteering FIRE"};

// clang-format off
constexpr TVNTutorialScene::TCaption kCaptions[] = {
//   label       right  X    Y
    {kMove,      false, 98,  204},
    {kMove,      true,  0,   206},
    {kPowerUp,   false, 426, 84},
    {kPowerDown, false, 426, 288},
    {kFire,      false, 426, 202},
};
// clang-format on

} // namespace

TVNGameTutorialBonus::TVNGameTutorialBonus(TSprite* parent)
    : TVNTutorialScene(parent, PictureOfGameType("game_tutorialbonus"), "game_tutorialbonusback", kBonusLabelIds,
                       kCaptions)
{
}
