#pragma once

#include "tools/artbuild/HeroSkeleton.h"
#include "tools/artbuild/Paint.h"
#include "tools/artbuild/WorldPoseFile.h"

#include <cairo.h>

#include <optional>

// The knight's chestnut charger as a 2D skeleton. A pose places the barrel of the body (its
// centre and tilt), turns the neck and the head, puts the four hooves where they stand and
// swings the tail. Frame coordinates as for the knight: pixels from the frame centre, facing
// right, y down, angles in degrees clockwise. Hoof points are the ground under the hoof.
//
// Eyes ("eye"): 0 open, 1 closed happily, 2 knocked out.
struct THorsePose {
    TPoint Body;
    double BodyAngle = 0;
    double Neck = -58; // direction of the neck, relative to the body
    double Head = 40;  // direction of the face from the poll, relative to the neck's
    TPoint HoofFrontNear, HoofFrontFar, HoofHindNear, HoofHindFar;
    double HoofFrontNearAngle = 0, HoofFrontFarAngle = 0, HoofHindNearAngle = 0, HoofHindFarAngle = 0;
    double Tail = 0;
    double Ears = 0;
    int Eye = 0;
    bool MouthOpen = false;
};

// The horse's parameters, and the riding poses' (horse plus "rider." + the knight's
// parameters, the rider placed relative to the saddle: his hip at (0, 0) sits in it).
TPoseVocabulary HorseVocabulary();
TPoseVocabulary RidingVocabulary();
THorsePose HorsePoseFrom(const TPoseVocabulary& vocabulary, const TPoseValues& values);

// Draws the saddled horse with the origin at the frame centre; with a rider, the knight sits
// in the saddle holding the reins in his far hand.
void DrawHorse(cairo_t* cr, const THorsePose& horse, const std::optional<THeroPose>& rider);
