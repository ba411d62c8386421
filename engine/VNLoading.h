#pragma once

#include "platform/FaderSprite.h"

#include <functional>
#include <string>

// The loading screen: fades in, loads every picture the scenes and stages need into the image
// store behind a progress bar, fades out and hands over to command 71. The load runs within
// one tick; a frame is rendered after each record so the bar is seen to grow.
class TVNLoading final : public TFaderSprite
{
public:
    // Told after each record of the load, with the records done and the record count, once
    // the frame showing it has been rendered (the headless runs take their pictures there).
    using TProgressHook = std::function<void(int done, int total)>;

    explicit TVNLoading(TSprite* parent);

    void DoDraw() override;
    void DoMove(float moveCount) override;
    // Loads the pictures, then starts the fade-out.
    void LoadAll();
    // Marks the scene dead, once.
    void Release();

    // Full width of the bar on the logical screen.
    int BarWidth = kBarFullWidth;
    // Width the bar has grown to, and whether it is shown.
    int BarFill = 0;
    bool BarVisible = false;
    std::string Text;
    TProgressHook OnProgress;

    static constexpr int kBarFullWidth = 698;
    static constexpr int kBarTop = 572;
    static constexpr int kBarHeight = 4;
    static constexpr uint32_t kBarColor = 0xFFFFFFFF;

private:
    void DrawBar() const;
    void RenderProgressFrame() const;
    bool Loaded = false;
};
