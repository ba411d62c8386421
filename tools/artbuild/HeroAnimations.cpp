/*
 * Turns every animation of the hero pose file into one picture job with the file's frame size and
 * the animation's frame count. The vocabulary and the pose library are held by shared pointers
 * captured in each job's lambda, so they stay alive after this function returns. When a job runs,
 * it samples the animation at the requested frame, converts the values into a pose, and draws the
 * knight.
 */
#include "tools/artbuild/HeroAnimations.h"

#include "tools/artbuild/HeroSkeleton.h"
#include "tools/artbuild/WorldShapes.h"

#include <memory>

void RegisterHeroPictures(TPictureRegistry& registry)
{
    auto vocabulary = std::make_shared<const TPoseVocabulary>(HeroVocabulary());
    auto library = std::make_shared<const TPoseLibrary>(
        TPoseLibrary::Load(registry.ArtFolder() + "/world/hero.poses", *vocabulary));
    for (const TPoseAnimation& animation : library->Animations()) {
        const int width = library->FrameWidth();
        const int height = library->FrameHeight();
        registry.Add(TPictureJob{animation.Picture, width, height, animation.Frames,
                                 [vocabulary, library, &animation, width, height](cairo_t* cr, int frame) {
                                     THeroPose pose =
                                         HeroPoseFrom(*vocabulary, animation.Sample(*vocabulary, frame));
                                     // Moves the origin to the frame's centre, so pose coordinates
                                     // are measured from the middle of the frame.
                                     cairo_translate(cr, width / 2.0, height / 2.0);
                                     DrawHero(cr, pose);
                                 }});
    }
}
