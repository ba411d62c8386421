#pragma once

#include "tools/artbuild/Paint.h"
#include "tools/artbuild/WorldPoseFile.h"

#include <cairo.h>

#include <string>

// The young knight as a small 2D skeleton. A pose places his hip, leans his body, turns his
// head, puts hands and feet where they should be (arms and legs bend to reach them) and
// holds the lance in the near hand at an angle. Coordinates are pixels from the centre of
// the animation frame, the knight facing right, y down; angles in degrees, clockwise.
//
// Expressions ("face"): 0 bright, 1 happy (eyes closed in a smile), 2 knocked out,
// 3 straining, 4 surprised.
struct THeroPose {
    TPoint Hip;
    double Lean = 0;
    double Head = 0;
    TPoint FootBack, FootFront;
    double FootBackAngle = 0, FootFrontAngle = 0;
    TPoint HandBack, HandFront;
    double LanceAngle = 0;   // 0 points forward; negative raises the tip
    double LanceGrip = 0.45; // where along the lance (0 butt, 1 tip) the near hand holds it
    double Plume = 0;        // sway of the plume and the pennant
    int Face = 0;
    bool FarLeg = true; // hidden when he sits on the horse
    bool Lance = true;
    bool LanceHeld = true; // let go, the lance lies with its butt at LanceButt
    TPoint LanceButt;
};

// The parameters of a knight's pose in the pose files (names as above, dotted).
TPoseVocabulary HeroVocabulary();
// The knight's pose out of a flat pose; `prefix` selects the rider's parameters of a
// riding pose ("rider.").
THeroPose HeroPoseFrom(const TPoseVocabulary& vocabulary, const TPoseValues& values,
                       const std::string& prefix = "");

// Draws the knight with the origin at the frame centre.
void DrawHero(cairo_t* cr, const THeroPose& pose);
// Where his far hand really is (it holds the reins on horseback).
TPoint HeroFarHand(const THeroPose& pose);

// Bone lengths, for poses that must meet the ground or a ledge exactly.
namespace HeroBones
{
inline constexpr double kThigh = 22;
inline constexpr double kShin = 21;
inline constexpr double kAnkle = 6; // ankle above the sole
inline constexpr double kTorso = 30;
inline constexpr double kUpperArm = 15;
inline constexpr double kForearm = 14;
inline constexpr double kLance = 120;
} // namespace HeroBones
