#pragma once

#include "tools/artbuild/Paint.h"

#include <string>
#include <vector>

// One land of the journey: the palette its level art is painted in (assets/art/world/themes.txt).
enum class TSurfaceStyle { Grass, Needles, Moss, Snow, Sand, Dust };

struct TLevelTheme {
    std::string Name;
    TSurfaceStyle Style = TSurfaceStyle::Grass;
    TColor SkyTop, SkyHorizon;
    TColor Surface, SurfaceLight;
    TColor Soil, SoilDark;
    TColor Stone, StoneDark;
    TColor Plank, PlankDark;
    TColor Foliage, FoliageLight;
    TColor Accent;
    TColor Far, FarLow;
    TColor Near, NearDark;
};

// Reads every theme of the file, in file order; throws std::runtime_error with the line of
// anything it cannot read or a theme missing a colour.
std::vector<TLevelTheme> LoadLevelThemes(const std::string& path);
std::vector<TLevelTheme> ParseLevelThemes(const std::string& text, const std::string& sourceName);
