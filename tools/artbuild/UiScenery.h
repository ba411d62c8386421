#pragma once

#include "tools/artbuild/Paint.h"

#include <cairo.h>

// Landscape pieces for the full-screen interface pictures (menu, loading, endings, map).

inline constexpr double kScreenWidth = 800;
inline constexpr double kScreenHeight = 600;

void SkyGradient(cairo_t* cr, double bottom, std::initializer_list<TGradientStop> stops);
// A fluffy cloud made of overlapping lumps, `width` wide, bottom edge at `baseY`.
void Cloud(cairo_t* cr, double cx, double baseY, double width, TRandom& random, double alpha = 1,
           TColor light = Palette::kCloud, TColor shade = Palette::kCloudShade);
void StarrySky(cairo_t* cr, TRandom& random, double bottom, int count);
// A wavy band of land from `baseY` down to the bottom of the screen.
void RollingHills(cairo_t* cr, double baseY, double amplitude, double phase, TColor top, TColor bottom,
                  double outline = 2.5);
void Mountains(cairo_t* cr, double baseY, double height, double phase, TColor top, TColor bottom, bool snow);
// A storybook castle; `silhouette` paints it in one colour with lit windows.
void Castle(cairo_t* cr, double cx, double groundY, double scale, bool silhouette, TColor wall,
            TColor windowLight);
void RoundTree(cairo_t* cr, double x, double groundY, double height, TColor leaves);
void PineTree(cairo_t* cr, double x, double groundY, double height, TColor needles);
void Flower(cairo_t* cr, double x, double y, double size, TColor petals);
void GrassTufts(cairo_t* cr, TRandom& random, double y0, double y1, int count, TColor color);
void Sun(cairo_t* cr, double cx, double cy, double radius, int rays);
void Rainbow(cairo_t* cr, double cx, double cy, double radius, double band, double alpha);
// A wooden sign on two posts whose board spans `board` (text is drawn on it by the game).
void SignBoard(cairo_t* cr, double x, double y, double width, double height, TRandom& random);
