#include "platform/SpriteEngine.h"

#include "platform/SpriteEx.h"

#include <algorithm>
#include <cctype>
#include <iostream>

TSpriteEngine::TSpriteEngine(TCanvas* canvas, TImageStore* images)
    : TSprite(TRootTag{}, this), Canvas(canvas), Images(images)
{
    Width = VisibleWidth;
    Height = VisibleHeight;
}

TSpriteEngine::~TSpriteEngine()
{
    // The sprites still reach the engine while they go, so they go before its members.
    Clear();
}

void TSpriteEngine::Draw()
{
    Drawn = 0;
    DrawChildren();
}

void TSpriteEngine::Dead()
{
    // Freeing a sprite takes it (and any dead children) off the list; a destructor that marks
    // further sprites dead only lengthens it.
    while (!DeadList.empty()) {
        TSprite* sprite = DeadList.front();
        sprite->Parent()->Free(sprite);
    }
}

TSprite* TSpriteEngine::FindSprite(std::string_view name) const
{
    for (int i = 0; i < Count(); ++i) {
        TSprite* sprite = Children[static_cast<size_t>(i)].get();
        if (sprite->Name == name) {
            return sprite;
        }
    }
    return nullptr;
}

namespace
{

// The sprites a mouse pass visits: every top-level extended sprite that is not dead. Taken
// before the pass, so that a handler creating sprites does not disturb it; a sprite marked dead
// by an earlier handler of the same pass is skipped.
template <typename Visit> void ForEachMouseSprite(const TSpriteEngine& engine, Visit visit)
{
    std::vector<TSpriteEx*> sprites;
    sprites.reserve(static_cast<size_t>(engine.Count()));
    for (int i = 0; i < engine.Count(); ++i) {
        if (auto* sprite = dynamic_cast<TSpriteEx*>(engine.Items(i))) {
            sprites.push_back(sprite);
        }
    }
    for (TSpriteEx* sprite : sprites) {
        if (!sprite->Deaded()) {
            visit(*sprite);
        }
    }
}

} // namespace

void TSpriteEngine::MouseMovePass(int x, int y)
{
    ForEachMouseSprite(*this, [&](TSpriteEx& sprite) {
        if (sprite.MouseOver(x, y)) {
            if (sprite.MouseInside) {
                sprite.OnMouseMove(x, y);
                if (sprite.MouseDown) {
                    sprite.OnMouseDrag(x, y);
                }
            } else {
                sprite.MouseInside = true;
                sprite.OnMouseEnter();
            }
        } else if (sprite.MouseInside) {
            sprite.MouseInside = false;
            sprite.OnMouseLeave();
        }
    });
}

bool TSpriteEngine::MouseDownPass(int x, int y)
{
    // Decided before any handler runs, so that a window a press opens or closes does not change
    // who gets it.
    bool kept = false;
    ForEachMouseSprite(
        *this, [&](TSpriteEx& sprite) { kept = kept || (sprite.KeepsPresses() && sprite.MouseOver(x, y)); });
    ForEachMouseSprite(*this, [&](TSpriteEx& sprite) {
        if (sprite.MouseOver(x, y) && (!kept || sprite.KeepsPresses())) {
            sprite.MouseDown = true;
            sprite.OnMouseDown(x, y);
        }
    });
    return kept;
}

void TSpriteEngine::MouseUpPass(int x, int y)
{
    ForEachMouseSprite(*this, [&](TSpriteEx& sprite) {
        // A release anywhere ends a press, or a sprite left while pressed would drag forever.
        sprite.MouseDown = false;
        if (sprite.MouseOver(x, y)) {
            sprite.OnMouseUp(x, y);
        }
    });
}

void TSpriteEngine::MouseWheelPass(int x, int y, int notches)
{
    ForEachMouseSprite(*this, [&](TSpriteEx& sprite) { sprite.OnMouseWheel(x, y, notches); });
}

void TSpriteEngine::ReportError(const std::string& message) const
{
    if (OnError) {
        OnError(message);
    } else {
        std::cerr << message << '\n';
    }
}

void TSpriteEngine::ReportMissingImage(const std::string& imageName, const std::string& message)
{
    std::string key = imageName;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    if (MissingImagesReported.insert(key).second) {
        ReportError(message);
    }
}
