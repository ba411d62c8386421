#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct TPixels;
class TCanvas;

// The drawing panel (`Panel1`): where the logical screen is shown inside the window's client
// area, in window coordinates. A panel of another size than the device stretches the picture.
struct TPanelRect {
    int Left = 0;
    int Top = 0;
    int Width = 800;
    int Height = 600;
};

// Maps one panel coordinate onto the logical screen: p × deviceSize / panelSize rounded to the
// nearest integer, halves to even. Nothing when p lies outside 0 .. panelSize.
std::optional<int> PanelToLogical(int panelCoordinate, int panelSize, int deviceSize);

// The largest panel of the device's shape that fits a client area, centred in it: a window
// resized to any shape shows the whole picture undistorted between black bars.
TPanelRect LetterboxPanel(int clientWidth, int clientHeight, int deviceWidth, int deviceHeight);

// The graphics device: one window with one renderer (hardware when the machine has one, the
// software renderer otherwise) drawing an 800 × 600 logical screen. Each frame is drawn into an
// off-screen picture of the logical size, then stretched into the panel, so what the game draws
// never depends on the window's size, and a screenshot is exactly the logical screen.
class TDevice final
{
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    explicit TDevice(bool headless);
    ~TDevice();
    TDevice(const TDevice&) = delete;
    TDevice& operator=(const TDevice&) = delete;

    bool Headless() const { return IsHeadless; }
    int Width() const { return kWidth; }
    int Height() const { return kHeight; }
    // Bits per pixel of the logical screen (32: high colour).
    int Depth() const { return 32; }

    // Settings in force when the device was set up, compared later by the option commands.
    // There is one renderer family here, so the flag of the newer provider is always set.
    bool Widescreen = false;
    bool DirectX9 = true;

    // Called inside Initialize, once the renderer exists (the game loads its fonts and
    // images there). The flag is the result of the initialisation so far.
    std::function<void(TDevice&, bool&)> OnCreate;
    // Called when the renderer has lost its textures and they must be uploaded again.
    std::function<void()> OnTexturesLost;
    // Called at once when the window loses the input focus, before any further frame (a
    // minimised window draws no frame until it is shown again).
    std::function<void()> OnDeactivate;

    void SetCaption(const std::string& caption);
    // The window's icon from a PNG file; false (the window keeps the default icon) when the
    // picture cannot be read or there is no window yet.
    bool SetIcon(const std::string& pngPath);
    void SetVSync(bool on);
    bool VSync() const { return WaitForRetrace; }

    // Window layout. The client size is in window coordinates; full screen covers the
    // desktop (no change of the monitor's mode).
    void SetClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;
    void CenterOnDesktop();
    void SetFullscreen(bool on);
    bool Fullscreen() const { return FullscreenOn; }
    void SetPanel(const TPanelRect& panel) { Panel = panel; }
    const TPanelRect& PanelRect() const { return Panel; }
    // The player resized the window: a window (not full screen) letterboxes the picture into
    // its new client area. Full screen keeps the panel its display mode chose.
    void ClientResized();

    // Creates the window and the renderer and runs OnCreate; false (and LastError) on failure.
    bool Initialize();
    bool Initialized() const { return Renderer != nullptr; }
    // Drawing is possible: initialised and the window is not minimised.
    bool Ready() const;
    const std::string& LastError() const { return Error; }

    // The canvas that draws into this device's renderer: what it holds back in its batch is
    // drawn before the device clears, switches targets, shows or reads the screen.
    void SetCanvas(TCanvas* canvas) { Canvas = canvas; }

    // Clears the logical screen to `clearArgb`, runs `scene` to draw into it, and shows it.
    void Render(uint32_t clearArgb, const std::function<void()>& scene);
    // The logical screen as last drawn.
    bool CaptureFrame(TPixels& pixels) const;
    // The renderer lost its render targets (contents only) or every texture.
    void TexturesLost(bool everyTexture);

    // Whether the window has the input focus. Headless windows count as focused.
    bool Active() const { return HasFocus; }
    void SetActive(bool active);

    // The system pointer over the window: its shape (0 arrow, −21 pointing hand), shown or
    // hidden.
    void SetSystemCursor(int shape);
    void ShowSystemPointer(bool show);

    SDL_Renderer* RendererHandle() const { return Renderer; }
    // The renderer's driver ("software", "opengl", ...); empty before Initialize.
    std::string RendererName() const;
    SDL_Window* WindowHandle() const { return Window; }

private:
    bool CreateScreenTarget();
    void DestroyCursor();
    void FlushCanvas() const;

    bool IsHeadless;
    bool WaitForRetrace = false;
    bool FullscreenOn = false;
    bool HasFocus = true;
    int RequestedWidth = kWidth;
    int RequestedHeight = kHeight;
    std::string Caption;
    std::string Error;
    TPanelRect Panel;
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* Screen = nullptr;
    TCanvas* Canvas = nullptr;
    struct SDL_Cursor* SystemCursor = nullptr;
};
