/*
 * Owns the SDL window, its renderer and a kWidth × kHeight target texture. Each frame is drawn
 * into that texture, stretched into the letterboxed panel of the window and presented. Initialize
 * must run before any drawing: it creates the window, renderer and target once, falling back to
 * the software renderer, and then calls OnCreate. Render, CaptureFrame and TexturesLost flush or
 * warn the attached canvas before they switch render targets or free textures. The free functions
 * map panel coordinates to logical ones and fit the picture's shape into the window.
 */
#include "platform/Device.h"

#include "platform/Canvas.h"
#include "platform/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace
{

// SetSystemCursor compares the shape it is given with this value; any other shape gives the arrow.
constexpr int kPointingHandCursor = -21;

} // namespace

// Scales a coordinate in a panel of panelSize pixels to a device of deviceSize, rounding half to
// even. With panel 1000 and device 800, coordinate 1 is 0.8 and rounds to 1. With device 2, 250 is
// 0.5 and rounds to 0, while 750 is 1.5 and rounds to 2. A coordinate outside 0..panelSize, or a
// panel without pixels, gives no value.
std::optional<int> PanelToLogical(int panelCoordinate, int panelSize, int deviceSize)
{
    if (panelSize <= 0 || panelCoordinate < 0 || panelCoordinate > panelSize) {
        return std::nullopt;
    }
    const long long scaled = static_cast<long long>(panelCoordinate) * deviceSize;
    long long quotient = scaled / panelSize;
    const long long twiceRemainder = 2 * (scaled % panelSize);
    if (twiceRemainder > panelSize || (twiceRemainder == panelSize && quotient % 2 != 0)) {
        ++quotient;
    }
    return static_cast<int>(quotient);
}

// Gives the largest rectangle of the device's shape that fits inside the client, centred. A 1000 ×
// 600 client for an 800 × 600 device compares 600000 with 480000, so it is too wide. It gets width
// (600 × 800 + 300) / 600 = 800 and left 100. Any non-positive size gives the device rectangle at
// the origin.
TPanelRect LetterboxPanel(int clientWidth, int clientHeight, int deviceWidth, int deviceHeight)
{
    if (clientWidth <= 0 || clientHeight <= 0 || deviceWidth <= 0 || deviceHeight <= 0) {
        return {0, 0, deviceWidth, deviceHeight};
    }
    TPanelRect panel{0, 0, clientWidth, clientHeight};
    // Compared as whole numbers: client width / height against device width / height.
    const long long wideness = static_cast<long long>(clientWidth) * deviceHeight;
    const long long pictureWideness = static_cast<long long>(clientHeight) * deviceWidth;
    if (wideness > pictureWideness) {
        panel.Width = static_cast<int>(
            (static_cast<long long>(clientHeight) * deviceWidth + deviceHeight / 2) / deviceHeight);
    } else if (wideness < pictureWideness) {
        panel.Height = static_cast<int>(
            (static_cast<long long>(clientWidth) * deviceHeight + deviceWidth / 2) / deviceWidth);
    }
    // Centred as the display modes centre their panels, so a resize lands on the same pixel.
    panel.Left = clientWidth / 2 - panel.Width / 2;
    panel.Top = clientHeight / 2 - panel.Height / 2;
    return panel;
}

TDevice::TDevice(bool headless) : IsHeadless(headless) {}

// Textures belong to their renderer and the renderer to its window, so they are destroyed in that
// order.
TDevice::~TDevice()
{
    DestroyCursor();
    if (Screen != nullptr) {
        SDL_DestroyTexture(Screen);
    }
    if (Renderer != nullptr) {
        SDL_DestroyRenderer(Renderer);
    }
    if (Window != nullptr) {
        SDL_DestroyWindow(Window);
    }
}

// The caption is kept, so a window created later by Initialize takes it.
void TDevice::SetCaption(const std::string& caption)
{
    Caption = caption;
    if (Window != nullptr) {
        SDL_SetWindowTitle(Window, Caption.c_str());
    }
}

bool TDevice::SetIcon(const std::string& pngPath)
{
    if (Window == nullptr) {
        return false;
    }
    SDL_Surface* icon = IMG_Load(pngPath.c_str());
    if (icon == nullptr) {
        return false;
    }
    SDL_SetWindowIcon(Window, icon);
    SDL_FreeSurface(icon);
    return true;
}

// The setting is remembered for Initialize, which asks for a vsync renderer. A headless run never
// switches vsync on a renderer that already exists.
void TDevice::SetVSync(bool on)
{
    WaitForRetrace = on;
    if (Renderer != nullptr && !IsHeadless) {
        SDL_RenderSetVSync(Renderer, on ? 1 : 0);
    }
}

// The requested size is kept for window creation and for leaving fullscreen. While fullscreen, the
// window itself is left alone.
void TDevice::SetClientSize(int width, int height)
{
    RequestedWidth = width;
    RequestedHeight = height;
    if (Window != nullptr && !FullscreenOn) {
        SDL_SetWindowSize(Window, width, height);
    }
}

// Until Initialize creates the window, this reports the requested width.
int TDevice::ClientWidth() const
{
    if (Window == nullptr) {
        return RequestedWidth;
    }
    int width = 0;
    SDL_GetWindowSize(Window, &width, nullptr);
    return width;
}

int TDevice::ClientHeight() const
{
    if (Window == nullptr) {
        return RequestedHeight;
    }
    int height = 0;
    SDL_GetWindowSize(Window, nullptr, &height);
    return height;
}

void TDevice::CenterOnDesktop()
{
    if (Window != nullptr && !FullscreenOn) {
        SDL_SetWindowPosition(Window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

// Leaving fullscreen restores the requested size, not whatever size the window had before.
void TDevice::SetFullscreen(bool on)
{
    FullscreenOn = on;
    if (Window != nullptr) {
        SDL_SetWindowFullscreen(Window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!on) {
            SDL_SetWindowSize(Window, RequestedWidth, RequestedHeight);
        }
    }
}

// While fullscreen the panel is not recomputed here and keeps its last value.
void TDevice::ClientResized()
{
    if (!FullscreenOn) {
        Panel = LetterboxPanel(ClientWidth(), ClientHeight(), kWidth, kHeight);
    }
}

// OnDeactivate fires only on a change from focused to unfocused; further false calls fire nothing.
void TDevice::SetActive(bool active)
{
    const bool lost = HasFocus && !active;
    HasFocus = active;
    if (lost && OnDeactivate) {
        OnDeactivate();
    }
}

// A second call after a renderer exists does nothing and returns true. A headless run never asks
// for an accelerated renderer, so it always gets the software one. On failure the window is
// destroyed too, so a later call starts over. OnCreate may clear `success` to fail the start.
bool TDevice::Initialize()
{
    if (Renderer != nullptr) {
        return true;
    }
    // The player may resize the window; the picture keeps its shape inside it.
    Uint32 windowFlags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    if (FullscreenOn) {
        windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    Window = SDL_CreateWindow(Caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RequestedWidth,
                              RequestedHeight, windowFlags);
    if (Window == nullptr) {
        Error = std::string("cannot create the window: ") + SDL_GetError();
        return false;
    }
    // The window may not shrink below a quarter of the logical screen in either direction.
    SDL_SetWindowMinimumSize(Window, kWidth / 4, kHeight / 4);
    if (!IsHeadless) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (WaitForRetrace) {
            flags |= SDL_RENDERER_PRESENTVSYNC;
        }
        Renderer = SDL_CreateRenderer(Window, -1, flags);
    }
    if (Renderer == nullptr) {
        Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (Renderer == nullptr || !CreateScreenTarget()) {
        Error = std::string("cannot create the renderer: ") + SDL_GetError();
        if (Renderer != nullptr) {
            SDL_DestroyRenderer(Renderer);
            Renderer = nullptr;
        }
        SDL_DestroyWindow(Window);
        Window = nullptr;
        return false;
    }
    bool success = true;
    if (OnCreate) {
        OnCreate(*this, success);
    }
    return success;
}

// Needs the renderer. The target has the logical screen's size and the ARGB8888 format that
// CaptureFrame reads back.
bool TDevice::CreateScreenTarget()
{
    Screen = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    if (Screen == nullptr) {
        return false;
    }
    // The picture is stretched into panels of any size; smooth scaling keeps it readable.
    SDL_SetTextureScaleMode(Screen, SDL_ScaleModeLinear);
    return true;
}

// Empty when there is no renderer or SDL cannot name it.
std::string TDevice::RendererName() const
{
    SDL_RendererInfo info{};
    if (Renderer == nullptr || SDL_GetRendererInfo(Renderer, &info) != 0 || info.name == nullptr) {
        return {};
    }
    return info.name;
}

// A minimised window counts as not ready, and Render then draws nothing.
bool TDevice::Ready() const
{
    return Renderer != nullptr && (SDL_GetWindowFlags(Window) & SDL_WINDOW_MINIMIZED) == 0;
}

void TDevice::Render(uint32_t clearArgb, const std::function<void()>& scene)
{
    if (!Ready()) {
        return;
    }
    // A frame may be drawn inside another's scene (the loading screen's progress).
    FlushCanvas();
    // A run that rasterises nothing still composes the frame, but clearing, scaling and
    // presenting the screen would be most of its tick.
    if (Canvas != nullptr && !Canvas->Rasterizes()) {
        if (scene) {
            scene();
        }
        return;
    }
    // The clear takes red, green and blue from clearArgb and always uses full alpha.
    SDL_SetRenderTarget(Renderer, Screen);
    SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(Renderer, static_cast<Uint8>(clearArgb >> 16), static_cast<Uint8>(clearArgb >> 8),
                           static_cast<Uint8>(clearArgb), 255);
    SDL_RenderClear(Renderer);
    if (scene) {
        scene();
    }
    // The batch must reach Screen before the target switches away from it.
    FlushCanvas();
    SDL_SetRenderTarget(Renderer, nullptr);
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(Renderer, &outputWidth, &outputHeight);
    const int clientWidth = ClientWidth();
    const int clientHeight = ClientHeight();
    // Window coordinates and output pixels differ on high-density displays.
    const double scaleX = clientWidth > 0 ? static_cast<double>(outputWidth) / clientWidth : 1.0;
    const double scaleY = clientHeight > 0 ? static_cast<double>(outputHeight) / clientHeight : 1.0;
    // Panel is in window coordinates. At output scale 2, a panel starting at window x 100 starts
    // at output x 200.
    const SDL_Rect target{static_cast<int>(Panel.Left * scaleX), static_cast<int>(Panel.Top * scaleY),
                          static_cast<int>(Panel.Width * scaleX), static_cast<int>(Panel.Height * scaleY)};
    // Outside the panel the window shows black bars; a panel over the whole window leaves
    // nothing to clear, which spares the software renderer a pass over every pixel.
    if (target.x > 0 || target.y > 0 || target.x + target.w < outputWidth || target.y + target.h < outputHeight) {
        SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
        SDL_RenderClear(Renderer);
    }
    // The copy is made without blending, so the picture replaces the black of the bars.
    SDL_SetTextureBlendMode(Screen, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(Renderer, Screen, nullptr, &target);
    SDL_RenderPresent(Renderer);
}

// Reads the composed logical frame, not the window. `pixels` is resized to kWidth × kHeight before
// the read, even when the read then fails.
bool TDevice::CaptureFrame(TPixels& pixels) const
{
    if (Renderer == nullptr || Screen == nullptr) {
        return false;
    }
    pixels = TPixels(kWidth, kHeight);
    // The waiting batch is drawn first, so the capture holds every call made so far.
    FlushCanvas();
    SDL_SetRenderTarget(Renderer, Screen);
    const int result =
        SDL_RenderReadPixels(Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.Argb.data(), kWidth * 4);
    SDL_SetRenderTarget(Renderer, nullptr);
    if (result != 0) {
        return false;
    }
    // The logical screen is opaque; the render target may leave the alpha byte undefined.
    for (uint32_t& pixel : pixels.Argb) {
        pixel |= 0xFF000000u;
    }
    return true;
}

void TDevice::FlushCanvas() const
{
    if (Canvas != nullptr) {
        Canvas->Flush();
    }
}

// The canvas is told first, so nothing drawn from the lost pictures is reused. `everyTexture` also
// rebuilds the screen target, whose contents are gone.
void TDevice::TexturesLost(bool everyTexture)
{
    if (Renderer == nullptr) {
        return;
    }
    if (Canvas != nullptr) {
        Canvas->TexturesChanging();
    }
    if (everyTexture) {
        if (Screen != nullptr) {
            SDL_DestroyTexture(Screen);
            Screen = nullptr;
        }
        CreateScreenTarget();
    }
    if (OnTexturesLost) {
        OnTexturesLost();
    }
}

// The new cursor is set before the old one is freed, so SDL never keeps a freed cursor as current.
// Each call creates a fresh cursor, even for the same shape.
void TDevice::SetSystemCursor(int shape)
{
    if (IsHeadless) {
        return;
    }
    SDL_Cursor* cursor = SDL_CreateSystemCursor(shape == kPointingHandCursor ? SDL_SYSTEM_CURSOR_HAND
                                                                             : SDL_SYSTEM_CURSOR_ARROW);
    if (cursor == nullptr) {
        return;
    }
    SDL_SetCursor(cursor);
    DestroyCursor();
    SystemCursor = cursor;
}

void TDevice::DestroyCursor()
{
    if (SystemCursor != nullptr) {
        SDL_FreeCursor(SystemCursor);
        SystemCursor = nullptr;
    }
}

// Headless runs leave the pointer as SDL has it.
void TDevice::ShowSystemPointer(bool show)
{
    if (!IsHeadless) {
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    }
}
