#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A course drawn as text: one character a cell of 40 × 40 px, rows top to bottom, the last row
// at the bottom of the world. Lines starting with ';' are notes for the designer and take no
// room; every other line is a row (a blank line is a row of air). Legend() lists the cells;
// the README's "Making a stage" shows how to draw with them.
//
// Reading checks what can be checked on the text alone: known characters, the size, one start
// and one exit each standing on something, bridges of the bridge's length and a button for
// each. A map that fails throws TCourseMapError naming the file and line.
class TCourseMapError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TCourseMap final
{
public:
    static constexpr int kCell = 40;
    static constexpr int kMaxColumns = 160; // the camera's world is 6400 px wide
    static constexpr int kMaxRows = 120;    // and 4800 px high
    static constexpr int kDrawbridgeCells = 5;

    // Every character a map may hold, with what it stands for.
    struct TLegendEntry {
        char Symbol;
        const char* Meaning;
    };
    static const std::vector<TLegendEntry>& Legend();

    static TCourseMap Parse(const std::string& text, const std::string& fileName);
    static TCourseMap Load(const std::filesystem::path& path);

    int Rows() const { return static_cast<int>(Grid.size()); }
    int Columns() const { return Width; }
    // The cell at (row, column); air outside the map.
    char At(int row, int column) const;
    // The file line a row was read from, for messages about it.
    int LineOf(int row) const { return Lines.at(static_cast<size_t>(row)); }
    const std::string& FileName() const { return File; }

    // Cells that a knight, a crate or an item stands on.
    static bool IsFooting(char cell);

private:
    void Check() const;
    [[noreturn]] void Fail(int row, const std::string& message) const;

    std::string File;
    std::vector<std::string> Grid;
    std::vector<int> Lines;
    int Width = 0;
};
