/*
 * Picks the tutorial for the current profile: the keyboard picture with no captions when the
 * profile's UnKey is set, else the mouse picture with the five captions in kMouseCaptions. Both
 * use the same background and the same four labels. A caption names its label by position, so the
 * enum must list labels in the order of kLabelIds.
 */
#include "scenes/VNGameTutorial.h"

#include "data/VNProfiles.h"
#include "engine/VNEngine.h"

#include <span>

namespace
{

// kWalk is 0 and picks "MouseSteering WALK"; kAttack is 3 and picks "MouseSteering ATTACK".
enum : int { kWalk, kJump, kCrouch, kAttack };

constexpr std::array<const char*, 4> kLabelIds = {"MouseSteering WALK", "MouseSteering JUMP",
                                                  "MouseSteering CROUCH", "MouseSteering ATTACK"};

// clang-format off
constexpr TVNTutorialScene::TCaption kMouseCaptions[] = {
//   label    right  X    Y
    {kWalk,   false, 86,  258},
    {kWalk,   false, 488, 258},
    {kJump,   false, 314, 72},
    {kCrouch, false, 314, 314},
    {kAttack, true,  0,   258},
};
// clang-format on

bool SteersByKeyboard()
{
    TVNProfiles* profiles = ::Engine->Profiles.get();
    const TProfile* profile = profiles != nullptr ? profiles->Current() : nullptr;
    // No profiles, or no current profile, means mouse steering.
    return profile != nullptr && profile->UnKey;
}

} // namespace

// SteersByKeyboard is asked twice, once for the picture and once for the captions.
TVNGameTutorial::TVNGameTutorial(TSprite* parent)
    : TVNTutorialScene(parent, PictureOfGameType(SteersByKeyboard() ? "game_keytutorial" : "game_tutorial"),
                       "game_tutorialback", kLabelIds,
                       SteersByKeyboard() ? std::span<const TCaption>()
                                          : std::span<const TCaption>(kMouseCaptions))
{
}
