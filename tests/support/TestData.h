#pragma once

#include "platform/Archive.h"
#include "platform/Screenshot.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A picture of `columns` × `rows` patterns of the given size, pattern i filled with colors[i]
// (repeated when there are fewer colours than patterns).
TPixels PatternPicture(int patternWidth, int patternHeight, int columns, int rows,
                       const std::vector<uint32_t>& colors);

// Makes `root` a game folder over the data build's own game: its archives, configuration, player
// sets and catalogues linked in, and an empty "data/maps" for the test's fixture stages.
void LinkBuiltGameData(const std::string& root);

// The game's data folder for one test, written when the test asks: "data/images.vndb" with the
// pictures the test adds (starting with "nil.engine", the empty picture every scene begins
// with) and "data/config.dat" with the configuration keys the test sets. Unless a test says
// otherwise the game runs windowed; every other key takes the game's default.
class TTestData final
{
public:
    // `root` is the folder the game is pointed at (it gets a "data" folder).
    explicit TTestData(std::string root);

    const std::string& Root() const { return Folder; }

    void AddPicture(const std::string& name, const TPixels& pixels, int patternWidth, int patternHeight);
    // A one-pattern picture of a single colour.
    void AddSolidPicture(const std::string& name, int width, int height, uint32_t argb);
    // A picture record whose bytes are no PNG, as in a damaged archive.
    void AddBrokenPicture(const std::string& name);
    void AddRecord(const std::string& name, std::vector<uint8_t> bytes);
    // Sets one key of the configuration ("GENERAL", "gmUser", "0").
    void SetConfig(const std::string& section, const std::string& key, const std::string& value);
    // Copies the big and small GUI fonts of the game's own images archive (made by the data
    // build), so text draws as in the game. False when that archive or its fonts are missing.
    bool AddGameFonts(const std::string& charset = "EastEurope");

    // Writes data/images.vndb and data/config.dat; fails the running test when it cannot.
    void Write() const;

private:
    void WriteConfig() const;

    std::string Folder;
    TArchiveWriter Images;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> Config;
};
