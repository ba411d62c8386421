#pragma once

#include "data/VNWindowSize.h"
#include "engine/VNGameFlow.h"
#include "engine/VNGameScreen.h"
#include "platform/Application.h"
#include "platform/InputEvent.h"
#include "platform/Trace.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

class TArchive;
class THGEBody;
class THGEJoint;
class THGEWorld;
class THKStreams;
class TVNProfiles;
struct TGameConfig;
class TCanvas;
class TDevice;
class TFontStore;
class TFrameTimer;
class TImageStore;
class TKeyboard;
class TSpriteEngine;
class TVNSoundEngine;
class TVNCamera;
class TVNBasicGUI;
class TVNCursor;
class TVNFullScreen;
struct TRes;
class TVNGamepad;
class TVideoSystem;

// How this run of the game was started. With everything left at its default the game behaves
// as a player expects; the rest serves tests, tools and anyone checking the game.
struct TEngineOptions {
    // Dummy video and audio drivers, the software renderer and no frame cap.
    bool Headless = false;
    // Seeds the random generator instead of the clock.
    std::optional<uint32_t> Seed;
    // Folder holding data/ and locale/; empty: the executable's folder.
    std::string DataDir;
    // Game folder for the profile file; empty: the per-user data folder.
    std::string HomeDir;
    // Every tick runs and composes its frame, but no picture is decoded and no pixel drawn
    // (long headless runs that only look at the game's state).
    bool DrawNothing = false;
};

// Start-up ends with this when the graphics device cannot be made; the game shows it and stops.
inline constexpr const char* kDeviceFailedMessage = "Failed to initialize game device.";

// The engine: owns every service of the game for the whole run, runs the frame and routes the
// window's input (it is the message loop's handler).
class TVNEngine final : public IApplicationHandler
{
public:
    explicit TVNEngine(TEngineOptions options = {});
    ~TVNEngine() override;
    TVNEngine(const TVNEngine&) = delete;
    TVNEngine& operator=(const TVNEngine&) = delete;

    // Flow state.
    uint8_t Command = 0;
    bool Paused = false;
    int FadeSpeed = 2;
    bool SceneChanging = true;
    bool CommandDone = true;
    int CommandStep = 100;
    int TrophyIndex = 0;
    // The game above the engine: runs the current game command, one step a tick.
    std::unique_ptr<IVNGameFlow> Flow;
    // Set by the restart command: the program starts the game again once shut-down is over.
    bool RestartAfterShutDown = false;

    std::unique_ptr<TSpriteEngine> SpriteEngine;
    std::unique_ptr<TVNSoundEngine> SoundEngine;
    std::unique_ptr<TVNProfiles> Profiles;
    // The services of the layers above the engine, made by the game flow at start-up. The
    // engine frees them in its own order without knowing their classes, hence the interface
    // and the shared pointers.
    // Curtains, the fader and the screen border.
    std::unique_ptr<IVNGameScreen> GameScreen;
    std::shared_ptr<TVNCamera> Camera;
    // The window manager; its controls live in SpriteEngine and read it, so it goes after them.
    std::shared_ptr<TVNBasicGUI> GUI;

    // Configuration (the configuration file's defaults until it is read).
    std::string Title = "Game";
    std::string Charset = "EastEurope";
    std::string Language = "en";
    bool GmUser = true;
    bool OnlyFPS = true;
    int MaxFPS = 30;
    uint8_t ClearR = 0;
    uint8_t ClearG = 0;
    uint8_t ClearB = 0;
    int SplashCount = 0;
    bool DefFullscreen = true;
    bool DefVSync = true;
    bool DefWidescreen = false;
    bool DefCustomCursors = false;
    int DefMusicVol = 75;
    int DefSoundVol = 4000;

    // Graphics and input services.
    std::unique_ptr<TArchive> ImagesArchive;
    std::unique_ptr<TFontStore> Fonts;
    std::unique_ptr<TImageStore> Images;
    std::unique_ptr<TCanvas> Canvas;
    std::unique_ptr<TDevice> Device;
    std::unique_ptr<TKeyboard> Keyboard;
    // The gamepad, played through the keyboard's keys.
    std::unique_ptr<TVNGamepad> Gamepad;
    // The game's own pointer and the hints beside it.
    std::unique_ptr<TVNCursor> Cursor;
    std::unique_ptr<TFrameTimer> Timer;
    // The physics world, and the scratch references the physics-bound sprites hand around.
    std::shared_ptr<THGEWorld> World;
    std::shared_ptr<THGEBody> Body;
    std::shared_ptr<THGEJoint> Joint;
    std::unique_ptr<THKStreams> Streams;
    // Takes the window full screen and back.
    std::unique_ptr<TVNFullScreen> FullScreen;

    int BigFont = -1;
    int SmallFont = -1;
    std::string ConfigPath;
    std::string ProfilesPath;
    std::string FontCharset = "EastEurope";
    int16_t PanelCursor = 0;
    int DesktopWidth = 0;
    int DesktopHeight = 0;
    // The part of the desktop windows may take (without its panels and docks).
    int UsableDesktopWidth = 0;
    int UsableDesktopHeight = 0;

    // Life cycle.
    void StartUp();
    void ShutDown();

    // Saves the profile file with the sound engine's volumes; false (reported) when it fails.
    bool SaveProfiles();

    // Game commands: the number now running.
    void IssueCommand(uint8_t command);

    // Frame loop: draws the scene and, unless the game is in the background, advances it.
    void OnTimer();
    void RenderFrame();
    // One tick of the game without drawing: every sprite moves, the dead are freed, sound,
    // pointer, game command and physics take their step and the keyboard is read. The frame
    // calls it, and so do tests that need no frame; services the engine lacks are skipped.
    void AdvanceTick();
    void OnDeviceCreate(TDevice& device, bool& success);

    void ApplyDisplayMode();
    // The window's size the player chose, or the one that suits the desktop when he has not.
    TWindowSize WindowSizeInForce() const;
    TRes UsableDesktop() const;
    void SetPaused(bool paused);
    void SetPanelCursor(int16_t cursor);
    void CenterPanel();

    // Mouse routing in logical screen coordinates; a coordinate outside the logical screen
    // (the pointer left the panel on that axis) leaves its global unchanged.
    void MouseMove(int x, int y);
    void MouseDown(TMouseButton button);
    void MouseUp(TMouseButton button);
    void MouseWheel(int notches);
    // The window's key-down and key-press events (`virtualKey` in the game's key codes).
    void FormKeyDown(int virtualKey, TShiftState shift);
    void FormKeyPress(char32_t character);
    // Enter and Escape pressed afresh: the topmost window's default or back button.
    void MenuKeyDown(int virtualKey);
    // A fresh key, pad button or stick push: a window waiting for the player to go on goes.
    void GoOnPress();

    // The message loop's side (IApplicationHandler).
    void HandleInput(const TInputEvent& event) override;
    void Resized() override { CenterPanel(); }
    void CloseAsked() override { Close(); }
    bool Terminated() const override { return Closing; }
    int BeginTick() override { return ++TickCount; }
    void Frame() override { OnTimer(); }

    // Closes the window: the message loop ends and the normal shut-down follows.
    void Close() { Closing = true; }

    // The tick now running (1 for the first frame); start-up runs in tick 0.
    int Tick() const { return TickCount; }
    // A uniform whole number from 0 to n − 1 (0 when n is 0 or below).
    int NextRandom(int n);
    // Reports a failure the player does not need to see: on stderr and in the trace.
    void ReportError(std::string_view message);
    // Tells the player something that does not stop the game: in a message box when there is a
    // display, and like an error on stderr and in the trace (as a "notice").
    void TellPlayer(std::string_view message);
    // Adds one line to the run's trace, stamped with the current tick.
    void TraceEvent(std::string_view event, std::initializer_list<TTraceField> fields = {});
    TTrace& RunTrace() { return Trace; }

    // The folder the game's data/ and locale/ are read from, with no trailing separator.
    const std::string& DataDir() const { return DataFolder; }
    bool Headless() const { return Options.Headless; }

private:
    // Start-up, in order.
    void OpenSharedContainer();
    TGameConfig ReadConfiguration();
    void OpenProfiles(const TGameConfig& config);
    void CreateGraphics();
    void CreateSound();
    void SetUpWindow();
    void CreateDevice();
    void CreateInputAndTimer();
    void CreateSceneGraph();
    void CreatePhysicsWorld();
    void CreatePointer();
    void IssueFirstCommand();
    // Shut-down, in order.
    void StopRunning();
    void FreePhysicsWorld();
    void LeaveFullScreen();
    void FreeSound();
    void FreeServices();

    std::string BuildGameFolder() const;
    void TakeConfig(const TGameConfig& config);
    void ToggleFullscreen();
    void RouteInput(const TInputEvent& event);
    void DrawOverlay();
    int LoadFont(const std::string& prefix);
    void LoadPreloadedImages();
    void TellAboutDamagedProfiles();

    TEngineOptions Options;
    std::unique_ptr<TVideoSystem> Video;
    std::string DataFolder;
    std::string ImagesArchivePath;
    TTrace Trace;
    std::mt19937 RandomGenerator;
    int TickCount = 0;
    bool Closing = false;
};

// The one engine of the running game (created by the program entry, freed at its end).
extern std::unique_ptr<TVNEngine> Engine;
// Mouse position on the logical 800 × 600 screen.
extern int MouseX;
extern int MouseY;
