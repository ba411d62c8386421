/*
 * Lays out labelled rendered pictures as tiles on shelves and paints them onto one new surface
 * over a grey checkerboard. MakeContactSheet measures every entry with MeasureTile, places the
 * tiles left to right, and starts a new shelf when a tile would pass the right margin. It then
 * sizes the surface from the placed tiles, paints the checker once, and draws each tile. A tile
 * shows its label above a grid of the picture's patterns, each cut out of the picture's own
 * surface.
 */
#include "tools/artbuild/ContactSheet.h"

#include "tools/artbuild/Paint.h"

#include <algorithm>

namespace
{

constexpr int kMargin = 12;
constexpr int kGap = 16;
constexpr int kFrameGap = 2;
constexpr int kLabelHeight = 18;
constexpr double kLabelSize = 12;

struct TTile {
    const TSheetEntry* Entry = nullptr;
    int X = 0;
    int Y = 0;
    int FramesPerRow = 1;
    int Width = 0;
    int Height = 0;
};

// Chooses how many patterns fit in one row of the tile, how many rows that needs, and how big the
// tile is.
TTile MeasureTile(const TSheetEntry& entry, int sheetWidth)
{
    const TRenderedPicture& picture = *entry.Picture;
    TTile tile;
    tile.Entry = &entry;
    int usable = sheetWidth - 2 * kMargin;
    // Each frame takes PatternWidth plus kFrameGap except the last, so kFrameGap is added to the
    // usable width first. With sheetWidth 512 the usable width is 488; for 64-pixel patterns that
    // gives 490 / 66 = 7 per row, clamped to between 1 and Patterns.
    tile.FramesPerRow =
        std::clamp((usable + kFrameGap) / (picture.PatternWidth + kFrameGap), 1, picture.Patterns);
    int rows = (picture.Patterns + tile.FramesPerRow - 1) / tile.FramesPerRow;
    // The extra 4 pixels keep the label clear of the next tile.
    int labelWidth = static_cast<int>(TextAdvance(TFaceStyle::Sans, kLabelSize, entry.Label)) + 4;
    // The tile is as wide as its frame strip (no gap after the last frame) or its label, whichever
    // is wider.
    tile.Width = std::max(tile.FramesPerRow * (picture.PatternWidth + kFrameGap) - kFrameGap, labelWidth);
    tile.Height = kLabelHeight + rows * (picture.PatternHeight + kFrameGap);
    return tile;
}

void DrawChecker(cairo_t* cr, int width, int height)
{
    SetColor(cr, Rgb(0x54545E));
    cairo_paint(cr);
    SetColor(cr, Rgb(0x62626D));
    constexpr int kCell = 16;
    for (int y = 0; y < height; y += kCell) {
        // Odd rows start one cell in and every row steps two cells, so the lighter cells
        // alternate. Row 0 covers x 0, 32, 64…; row 1 covers 16, 48….
        for (int x = (y / kCell) % 2 * kCell; x < width; x += 2 * kCell) {
            cairo_rectangle(cr, x, y, kCell, kCell);
        }
    }
    // All light cells are filled in a single call.
    cairo_fill(cr);
}

void DrawTile(cairo_t* cr, const TTile& tile)
{
    const TRenderedPicture& picture = *tile.Entry->Picture;
    TextPath(cr, TFaceStyle::Sans, kLabelSize, tile.Entry->Label, tile.X, tile.Y + kLabelSize);
    FillPreserve(cr, Rgb(0xFFFFFF));
    // Drops the label path kept by FillPreserve, so the first frame's border stroke does not pick
    // it up.
    cairo_new_path(cr);

    for (int frame = 0; frame < picture.Patterns; ++frame) {
        // Where the frame goes follows the tile's FramesPerRow, but where it is read from follows
        // the picture's own Columns. For example, frame 5 with Columns 4 and FramesPerRow 7 is
        // read from column 1, row 1 and drawn at column 5, row 0.
        int cellX = tile.X + (frame % tile.FramesPerRow) * (picture.PatternWidth + kFrameGap);
        int cellY = tile.Y + kLabelHeight + (frame / tile.FramesPerRow) * (picture.PatternHeight + kFrameGap);
        int sourceX = (frame % picture.Columns) * picture.PatternWidth;
        int sourceY = (frame / picture.Columns) * picture.PatternHeight;
        TSaved saved(cr);
        // A half-pixel offset and one extra pixel put the 1-pixel border exactly on the pixels
        // just outside the cell.
        cairo_rectangle(cr, cellX - 0.5, cellY - 0.5, picture.PatternWidth + 1, picture.PatternHeight + 1);
        StrokeLine(cr, 1, Rgb(0xFFFFFF, 0.18));
        cairo_rectangle(cr, cellX, cellY, picture.PatternWidth, picture.PatternHeight);
        // The clip keeps the neighbouring patterns of the source surface out of this cell.
        cairo_clip(cr);
        // Shifts the whole source surface so that this frame's top-left corner lands on the cell's
        // corner.
        cairo_set_source_surface(cr, picture.Surface.get(), cellX - sourceX, cellY - sourceY);
        cairo_paint(cr);
    }
}

} // namespace

TSurfacePtr MakeContactSheet(const std::vector<TSheetEntry>& entries, int sheetWidth)
{
    std::vector<TTile> tiles;
    int x = kMargin;
    int y = kMargin;
    int shelfHeight = 0;
    for (const TSheetEntry& entry : entries) {
        TTile tile = MeasureTile(entry, sheetWidth);
        // A tile wraps only if its shelf already holds something, so a tile wider than the sheet
        // gets a shelf of its own instead of leaving an empty one.
        if (x > kMargin && x + tile.Width > sheetWidth - kMargin) {
            x = kMargin;
            y += shelfHeight + kGap;
            shelfHeight = 0;
        }
        tile.X = x;
        tile.Y = y;
        x += tile.Width + kGap;
        shelfHeight = std::max(shelfHeight, tile.Height);
        tiles.push_back(tile);
    }
    // A tile wider than the sheet widens the whole sheet rather than being cut off.
    int width = sheetWidth;
    for (const TTile& tile : tiles) {
        width = std::max(width, tile.X + tile.Width + kMargin);
    }
    // With no entries the sheet is sheetWidth wide and 2 × kMargin tall.
    int height = y + shelfHeight + kMargin;

    TSurfacePtr sheet = MakeSurface(width, height);
    cairo_t* cr = cairo_create(sheet.get());
    DrawChecker(cr, width, height);
    for (const TTile& tile : tiles) {
        DrawTile(cr, tile);
    }
    cairo_destroy(cr);
    // Makes the drawing visible in the surface before it is handed back.
    cairo_surface_flush(sheet.get());
    return sheet;
}
