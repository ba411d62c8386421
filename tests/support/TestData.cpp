/*
 * Builds a game data folder for one test. Pictures and records gather in an archive writer and
 * configuration keys in a map, nothing touches the disk until Write, which creates data/, writes
 * the images archive and then the encrypted config. PatternPicture makes the grids of coloured
 * cells that pictures are cut into, and LinkBuiltGameData instead links a folder to the built
 * game's data.
 */
#include "tests/support/TestData.h"

#include "data/ContainerKey.h"
#include "data/HKStreamCol.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

TPixels PatternPicture(int patternWidth, int patternHeight, int columns, int rows,
                       const std::vector<uint32_t>& colors)
{
    TPixels pixels(patternWidth * columns, patternHeight * rows);
    for (int y = 0; y < pixels.Height; ++y) {
        for (int x = 0; x < pixels.Width; ++x) {
            // Cells are numbered row by row. With 8×8 cells and 3 columns, pixel (17, 9) is in
            // cell row 1, column 2, so it is cell 5; with two colours it takes colors[1].
            const size_t pattern = static_cast<size_t>((y / patternHeight) * columns + x / patternWidth);
            // No colours at all gives opaque white everywhere.
            pixels.At(x, y) = colors.empty() ? 0xFFFFFFFF : colors[pattern % colors.size()];
        }
    }
    return pixels;
}

TTestData::TTestData(std::string root) : Folder(std::move(root))
{
    AddSolidPicture("nil.engine", 8, 8, 0x00000000);
    SetConfig("GENERAL", "Fullscreen", "0");
}

void TTestData::SetConfig(const std::string& section, const std::string& key, const std::string& value)
{
    // operator[] makes the section on first use. Sections are written in the map's alphabetical
    // order, keys in the order they were first set, and setting a key again overwrites its value
    // in place.
    auto& keys = Config[section];
    for (auto& entry : keys) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    keys.emplace_back(key, value);
}

void TTestData::AddPicture(const std::string& name, const TPixels& pixels, int patternWidth,
                           int patternHeight)
{
    Images.AddImage(name, EncodePng(pixels), patternWidth, patternHeight);
}

void TTestData::AddSolidPicture(const std::string& name, int width, int height, uint32_t argb)
{
    AddPicture(name, TPixels(width, height, argb), width, height);
}

void TTestData::AddBrokenPicture(const std::string& name)
{
    // The record keeps an 8×8 pattern size so only its decoding fails.
    Images.AddImage(name, {'n', 'o', ' ', 'P', 'N', 'G'}, 8, 8);
}

void TTestData::AddRecord(const std::string& name, std::vector<uint8_t> bytes)
{
    Images.AddRecord(name, std::move(bytes));
}

bool TTestData::AddGameFonts(const std::string& charset)
{
    TArchive game;
    if (!game.Open(std::string(LH_BUILD_DIR) + "/data/images.vndb")) {
        return false;
    }
    for (const std::string prefix : {"GUI_Big_", "GUI_Small_"}) {
        const std::string picture = prefix + charset + ".font";
        const std::string description = prefix + charset + ".xml";
        // The record is looked up only for its pattern size, so the copy is cut into patterns as
        // in the game.
        const TArchiveRecord* record = game.FindRecord(picture);
        std::vector<uint8_t> png;
        std::vector<uint8_t> xml;
        // A missing small font returns false after the big font's records were already added.
        if (record == nullptr || !game.ReadRecord(picture, png) || !game.ReadRecord(description, xml)) {
            return false;
        }
        Images.AddImage(picture, std::move(png), record->PatternWidth, record->PatternHeight);
        Images.AddRecord(description, std::move(xml));
    }
    return true;
}

void TTestData::Write() const
{
    std::string error;
    // Without the data folder neither file is written.
    if (!CreateFolders(Folder + "/data", error)) {
        ADD_FAILURE() << error;
        return;
    }
    if (!Images.Write(Folder + "/data/images.vndb", error)) {
        ADD_FAILURE() << error;
    }
    // The configuration is still written when the images archive failed.
    WriteConfig();
}

void TTestData::WriteConfig() const
{
    std::string ini;
    for (const auto& [section, keys] : Config) {
        ini += "[" + section + "]\n";
        for (const auto& [key, value] : keys) {
            ini += key + "=" + value + "\n";
        }
    }
    try {
        THKStreams streams;
        // Encrypted with the key ResolveContainerKey gives for this data folder, and left
        // uncompressed.
        streams.Key = ResolveContainerKey(Folder + "/data");
        streams.Encrypted = true;
        streams.Compressed = false;
        streams.AddText("config.ini", ini);
        streams.SaveToFile(Folder + "/data/config.dat");
    } catch (const std::exception& error) {
        ADD_FAILURE() << "cannot write the test configuration: " << error.what();
    }
}

void LinkBuiltGameData(const std::string& root)
{
    namespace fs = std::filesystem;
    const fs::path built = LH_BUILD_DIR;
    const fs::path folder = root;
    // Only data/maps is a real folder; every other entry is a symbolic link into the build folder.
    // std::filesystem::create_symlink throws when an entry of that name already exists.
    fs::create_directories(folder / "data/maps");
    for (const char* file : {"images.vndb", "fx.vndb", "music.vndb", "config.dat", "player.plm", "player2.plm"})
        fs::create_symlink(built / "data" / file, folder / "data" / file);
    fs::create_directory_symlink(built / "locale", folder / "locale");
}
