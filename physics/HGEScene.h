#pragma once

#include "physics/HGEBuild.h"
#include "physics/HGEVector.h"

#include <vector>

class THGEWorld;

// A physics scene as plain data: boxes and the joints between them. The demo tool, the
// benchmark (which builds the same scene in a reference engine) and the solver tests share
// these; the game builds its worlds from level files instead.
struct THGESceneJoint {
    int Box1;
    int Box2;
    THGEVector Anchor;
    float BiasFactor = 0.2f;
    float Softness = 0.0f;
};

struct THGEScene {
    std::vector<THGEBoxSpec> Boxes;
    std::vector<THGESceneJoint> Joints;

    int AddBox(const THGEBoxSpec& box);
    // Adds the boxes in order (box i becomes body i of an empty world), then the joints.
    void AddTo(THGEWorld& world) const;

    // A pyramid of rows × (rows + 1) / 2 boxes of 30 px resting on a ground box whose top is y 0.
    static THGEScene Pyramid(int rows);
    // `count` boxes of 30 px stacked on the same ground.
    static THGEScene Stack(int count);
    // A chain of `links` 10 × 30 boxes hanging straight down from an immovable block, a 4 px gap
    // between neighbours and a slightly soft pin in the middle of each gap; the first pin is at
    // (0, 0).
    static THGEScene Chain(int links);
    // The mix of a typical level, 6400 px wide: ground and platforms, crate stacks, hanging
    // chains, drawbridges and falling rocks.
    static THGEScene Level();
};
