#pragma once

// Drawing order of a course's boxes, back to front, the same for generated and drawn courses:
// the hero stands on top of everything the level holds.
inline constexpr int kZBehind = 2;
inline constexpr int kZDeep = 3;
inline constexpr int kZGround = 4;
inline constexpr int kZMechanism = 5;
inline constexpr int kZItem = 6;
inline constexpr int kZCreature = 7;
inline constexpr int kZHero = 9;
