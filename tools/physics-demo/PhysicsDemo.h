#pragma once

#include <string>

class THGEWorld;
struct TPixels;

struct TDemoOptions {
    std::string Scene = "pyramid"; // pyramid, stack, chain or level
    int Size = 12;                 // rows, boxes or links
    int Steps = 300;
    std::string Out = "physics-demo.png";

    // False (and `error`) for an unknown option or a bad value.
    bool Parse(int argc, char** argv, std::string& error);
};

// Fills an empty world with the named scene; false for a name it does not know.
bool BuildDemoScene(const TDemoOptions& options, THGEWorld& world);

// Draws the world onto the 800 × 600 screen: immovable boxes grey, the others by mass, each
// outlined, contact points red and joint anchors yellow. The view is fitted to the bodies.
void DrawWorld(THGEWorld& world, TPixels& frame, std::string& error);
