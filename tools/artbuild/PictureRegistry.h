#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

// One picture of the images archive. The tool lays its patterns out on a grid and calls Draw
// once per pattern with the context clipped and translated to that pattern's cell, so Draw
// always paints in 0..PatternWidth × 0..PatternHeight.
struct TPictureJob {
    std::string Name;
    int PatternWidth = 0;
    int PatternHeight = 0;
    int Patterns = 1;
    std::function<void(cairo_t* cr, int pattern)> Draw;
};

// Every picture the tool renders, in the order it goes into the archive.
class TPictureRegistry final
{
public:
    // `artFolder` is assets/art of the source tree: the shapes, palettes and poses kept as data.
    explicit TPictureRegistry(std::string artFolder) : Folder(std::move(artFolder)) {}
    const std::string& ArtFolder() const { return Folder; }

    void Add(TPictureJob job) { Entries.push_back(std::move(job)); }
    // Shorthand for the common one-pattern picture.
    void Add(std::string name, int width, int height, std::function<void(cairo_t* cr)> draw)
    {
        Add(TPictureJob{std::move(name), width, height, 1,
                        [draw = std::move(draw)](cairo_t* cr, int) { draw(cr); }});
    }
    const std::vector<TPictureJob>& Jobs() const { return Entries; }

private:
    std::string Folder;
    std::vector<TPictureJob> Entries;
};

// Each art area registers its pictures; main calls them in a fixed order.
// Interface, cursor, screen, map, trophy and HUD pictures (tools/artbuild/Ui*.cpp).
void RegisterUiPictures(TPictureRegistry& registry);
// Hero, horse, level boxes, skies and backgrounds (tools/artbuild/World*.cpp, Hero*.cpp, Horse*.cpp).
void RegisterWorldPictures(TPictureRegistry& registry);
