#pragma once

#include "platform/Sprite.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TCanvas;
class TImageStore;

// The root of the scene graph: owns the top-level sprites, draws them in Z order, moves them
// in creation order, frees the dead ones once per frame and routes the mouse to them.
class TSpriteEngine final : public TSprite
{
public:
    using TErrorHook = std::function<void(const std::string&)>;

    TSpriteEngine(TCanvas* canvas, TImageStore* images);
    ~TSpriteEngine() override;

    // Resets the drawn counter and draws every top-level sprite (and its children) in Z order.
    void Draw() override;
    // The dead pass: frees every sprite marked dead since the last pass, each exactly once.
    // (It hides TSprite::Dead: the root itself is never marked.)
    void Dead();
    // The first top-level sprite of that exact name, in creation order, or nullptr.
    TSprite* FindSprite(std::string_view name) const;

    // Mouse passes over the top-level extended sprites, with the mouse in logical screen
    // coordinates. Every sprite under the mouse gets the event; there is no front-most rule,
    // except that a press on sprites that keep presses goes to those alone. The down pass tells
    // whether such a sprite took the press.
    void MouseMovePass(int x, int y);
    bool MouseDownPass(int x, int y);
    void MouseUpPass(int x, int y);
    void MouseWheelPass(int x, int y, int notches);

    // Sprites alive in the whole graph, children included.
    int AllCount() const { return SpriteCount; }
    // Sprites drawn by the last Draw.
    int DrawCount() const { return Drawn; }

    // Hands a sprite error to OnError (stderr when unset). Errors never stop the frame.
    void ReportError(const std::string& message) const;

    TCanvas* Canvas;
    TImageStore* Images;
    int VisibleWidth = 800;
    int VisibleHeight = 600;
    float WorldX = 0;
    float WorldY = 0;
    TErrorHook OnError;

private:
    friend class TSprite;
    // Reports a missing picture only the first time its name (in any letter case) comes up.
    void ReportMissingImage(const std::string& imageName, const std::string& message);
    void CountDrawn() { ++Drawn; }

    std::vector<TSprite*> DeadList;
    std::set<std::string> MissingImagesReported;
    int SpriteCount = 0;
    int Drawn = 0;
};
