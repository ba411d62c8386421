/*
 * Registers one picture job per animation in the riding pose file. For each frame, the job samples
 * the animation's flat pose and builds a horse pose from it. Except for the riderless picture, it
 * also reads a rider pose under the "rider." prefix, then draws both in the file's frame size.
 */
#include "tools/artbuild/HorseAnimations.h"

#include "tools/artbuild/HeroSkeleton.h"
#include "tools/artbuild/HorseSkeleton.h"

#include <memory>
#include <optional>

namespace
{

constexpr const char* kRiderlessPicture = "horse.player";

} // namespace

void RegisterHorsePictures(TPictureRegistry& registry)
{
    // The captured shared pointers keep the vocabulary and library alive after this function
    // returns, for whenever the registry runs the callbacks.
    auto vocabulary = std::make_shared<const TPoseVocabulary>(RidingVocabulary());
    auto library = std::make_shared<const TPoseLibrary>(
        TPoseLibrary::Load(registry.ArtFolder() + "/world/riding.poses", *vocabulary));
    for (const TPoseAnimation& animation : library->Animations()) {
        const int width = library->FrameWidth();
        const int height = library->FrameHeight();
        const bool riderless = animation.Picture == kRiderlessPicture;
        registry.Add(
            TPictureJob{animation.Picture, width, height, animation.Frames,
                        [vocabulary, library, &animation, width, height, riderless](cairo_t* cr, int frame) {
                            TPoseValues values = animation.Sample(*vocabulary, frame);
                            std::optional<THeroPose> rider;
                            if (!riderless) {
                                rider = HeroPoseFrom(*vocabulary, values, "rider.");
                                // Seated, his far leg would be behind the horse, so it is switched
                                // off.
                                rider->FarLeg = false;
                            }
                            // DrawHorse works about the frame centre, so a 200 by 160 frame is
                            // shifted by (100, 80).
                            cairo_translate(cr, width / 2.0, height / 2.0);
                            DrawHorse(cr, HorsePoseFrom(*vocabulary, values), rider);
                        }});
    }
}
