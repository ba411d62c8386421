#pragma once

#include "tools/artbuild/LevelTheme.h"
#include "tools/artbuild/PictureRegistry.h"

#include <string>
#include <vector>

// The level art: the pictures of level boxes, skies and backgrounds. Every family registers
// its shared pictures once and its themed ones for each land, named "<theme>_<role>.level"
// (assets/art/world/CATALOGUE.md lists them all for the level designers).

std::string ThemePictureName(const TLevelTheme& theme, const std::string& role);

// Ground, platforms, walls, blocks, ledges and breakable walls.
void RegisterLevelTerrain(TPictureRegistry& registry, const std::vector<TLevelTheme>& themes);
// Trampolines, drawbridge, buttons, blockers, struck obstacles, hazards, crates, the exit
// and the start marker.
void RegisterLevelMechanisms(TPictureRegistry& registry, const std::vector<TLevelTheme>& themes);
// The small comic creatures that patrol the levels.
void RegisterLevelCreatures(TPictureRegistry& registry, const std::vector<TLevelTheme>& themes);
// Coins, food, stones, treasures and the pictures that hints and scenes name.
void RegisterLevelItems(TPictureRegistry& registry);
// Trees, plants and rocks; one sky and one background per land.
void RegisterLevelScenery(TPictureRegistry& registry, const std::vector<TLevelTheme>& themes);
// The catapult stage: the catapult, its wheel and stone, pockets and bonus blockers.
void RegisterCatapultPictures(TPictureRegistry& registry);
