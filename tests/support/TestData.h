#pragma once

#include "platform/Archive.h"
#include "platform/Screenshot.h"

#include <cstdint>
#include <string>
#include <vector>

// A picture of `columns` × `rows` patterns of the given size, pattern i filled with colors[i]
// (repeated when there are fewer colours than patterns).
TPixels PatternPicture(int patternWidth, int patternHeight, int columns, int rows,
                       const std::vector<uint32_t>& colors);

// The game's data folder for one test: "data/images.vndb" with the pictures the test adds,
// written when the test asks. Pictures start with "nil.engine", the empty picture every
// scene begins with.
class TTestData final
{
public:
    // `root` is the folder the game is pointed at (it gets a "data" folder).
    explicit TTestData(std::string root);

    const std::string& Root() const { return Folder; }

    void AddPicture(const std::string& name, const TPixels& pixels, int patternWidth, int patternHeight);
    // A one-pattern picture of a single colour.
    void AddSolidPicture(const std::string& name, int width, int height, uint32_t argb);
    void AddRecord(const std::string& name, std::vector<uint8_t> bytes);
    // Copies the big and small GUI fonts of the game's own images archive (made by the data
    // build), so text draws as in the game. False when that archive or its fonts are missing.
    bool AddGameFonts(const std::string& charset = "EastEurope");

    // Writes data/images.vndb; fails the running test when it cannot.
    void Write() const;

private:
    std::string Folder;
    TArchiveWriter Images;
};
