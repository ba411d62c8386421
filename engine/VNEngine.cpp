#include "engine/VNEngine.h"

#include "data/ContainerKey.h"
#include "data/GameConfig.h"
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNCursor.h"
#include "engine/VNFullScreen.h"
#include "engine/VNGameCommands.h"
#include "engine/VNGamepad.h"
#include "engine/VNLanguage.h"
#include "engine/VNLanguageChoice.h"
#include "engine/VNLevelTables.h"
#include "engine/VNUtils.h"
#include "physics/HGEPhysics.h"
#include "platform/Archive.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/FontStore.h"
#include "platform/FrameTimer.h"
#include "platform/ImageStore.h"
#include "platform/Keyboard.h"
#include "platform/Paths.h"
#include "platform/SpriteEngine.h"
#include "platform/VideoSystem.h"
#include "sound/VNSoundEngine.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

std::unique_ptr<TVNEngine> Engine;
int MouseX = 0;
int MouseY = 0;

namespace
{

constexpr uint32_t kOverlayTop = 0xFFC0FFC0;
constexpr uint32_t kOverlayBottom = 0xFF40FF40;

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

uint32_t ClockSeed()
{
    return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Appends the UTF-8 characters of `text` as code points.
void ForEachCodePoint(const std::string& text, const std::function<void(char32_t)>& visit)
{
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i; // a stray byte: skipped, never half a character
            continue;
        }
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        i += valid ? length : 1;
        if (valid) {
            visit(codePoint);
        }
    }
}

} // namespace

TVNEngine::TVNEngine(TEngineOptions options) : Options(std::move(options))
{
    MouseX = 0;
    MouseY = 0;
    Video = std::make_unique<TVideoSystem>(Options.Headless);
    DesktopWidth = Video->DesktopWidth();
    DesktopHeight = Video->DesktopHeight();
    UsableDesktopWidth = Video->UsableWidth();
    UsableDesktopHeight = Video->UsableHeight();
    DataFolder = Options.DataDir.empty() ? ExeDir() : Options.DataDir;
    while (DataFolder.size() > 1 && DataFolder.back() == '/') {
        DataFolder.pop_back();
    }
}

TVNEngine::~TVNEngine()
{
    // Pictures and fonts hold textures of the device's renderer, and the device needs the video
    // system: free them strictly before what they depend on.
    GameScreen.reset();
    SpriteEngine.reset();
    GUI.reset();
    Cursor.reset();
    Body.reset();
    Joint.reset();
    World.reset();
    SoundEngine.reset();
    Fonts.reset();
    Images.reset();
    if (Device) {
        Device->SetCanvas(nullptr);
    }
    Canvas.reset();
    ImagesArchive.reset();
    Keyboard.reset();
    Camera.reset();
    Profiles.reset();
    Streams.reset();
    Timer.reset();
    FullScreen.reset();
    Device.reset();
    Video.reset();
}

std::string TVNEngine::BuildGameFolder() const
{
    if (!Options.HomeDir.empty()) {
        return Options.HomeDir;
    }
    std::string folder = SpecialFolder(TSpecialFolder::CommonDocuments, ExePath());
    const size_t bar = folder.find('|');
    if (bar != std::string::npos) {
        folder.erase(0, bar + 1);
    }
    folder = Trimmed(folder);
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder + "/Orvale";
}

void TVNEngine::StartUp()
{
    RandomGenerator.seed(Options.Seed.value_or(ClockSeed()));
    OpenSharedContainer();
    const TGameConfig config = ReadConfiguration();
    // The window has no texts of its own to translate. The language is chosen before the
    // profiles are read: a first run names the default best scores in it. Only a first run
    // asks the desktop; after it the profiles keep the language in use.
    const std::vector<std::string> installed = InstalledLanguages(DataFolder);
    std::error_code noFile;
    TLanguageSources languages{.Configured = Language};
    if (!std::filesystem::exists(ProfilesPath, noFile)) {
        languages.Desktop = DesktopLanguages();
    }
    Language = SelectLanguage(ChooseLanguage(languages, installed), DataFolder);
    OpenProfiles(config);
    if (!Profiles->Language.empty()) {
        languages.Saved = Profiles->Language;
        Language = SelectLanguage(ChooseLanguage(languages, installed), DataFolder);
    }
    Profiles->Language = Language;
    FontCharset = Charset;
    CreateGraphics();
    CreateSound();
    SetUpWindow();
    CreateDevice();
    CreateInputAndTimer();
    CreateSceneGraph();
    CreatePhysicsWorld();
    CreatePointer();
    if (Flow) {
        Flow->StartUp();
    }
    // The profile store set a damaged file aside; now that the window exists the player hears
    // of it, once.
    TellAboutDamagedProfiles();
    IssueFirstCommand();
}

void TVNEngine::OpenSharedContainer()
{
    // Enciphered and not compressed, with the installation's key.
    Streams = std::make_unique<THKStreams>();
    Streams->Key = ResolveContainerKey(DataFolder + "/data");
    Streams->Encrypted = true;
    Streams->Compressed = false;
}

TGameConfig TVNEngine::ReadConfiguration()
{
    const std::string gameFolder = BuildGameFolder();
    std::string folderError;
    if (!CreateFolders(gameFolder, folderError)) {
        ReportError(folderError);
    }
    ProfilesPath = gameFolder + "/profiles.sav";

    ConfigPath = DataFolder + "/data/config.dat";
    TGameConfig config;
    LoadConfig(*Streams, ConfigPath, config);
    TakeConfig(config);
    return config;
}

void TVNEngine::OpenProfiles(const TGameConfig& config)
{
    // A damaged profile file is set aside by the store, never lost.
    Profiles = std::make_unique<TVNProfiles>(*Streams, ProfilesPath, ProfileDefaultsFrom(config));
    Profiles->Load();
}

void TVNEngine::CreateGraphics()
{
    Device = std::make_unique<TDevice>(Options.Headless);
    Canvas = std::make_unique<TCanvas>(nullptr);
    Canvas->SetAntialias(true);
    Device->SetCanvas(Canvas.get());
    Canvas->SetRasterize(!Options.DrawNothing);
    Images = std::make_unique<TImageStore>(nullptr);
    Images->SetCanvas(Canvas.get());
    Images->SetSizesOnly(Options.DrawNothing);
    Fonts = std::make_unique<TFontStore>(*Images, *Canvas);

    // The images archive stays open for the whole run. A missing or damaged archive would
    // leave every scene black, so it ends start-up with its reason instead.
    ImagesArchivePath = DataFolder + "/data/images.vndb";
    ImagesArchive = std::make_unique<TArchive>();
    if (!ImagesArchive->Open(ImagesArchivePath)) {
        throw std::runtime_error("Cannot open the game's pictures: " + ImagesArchive->LastError());
    }
}

void TVNEngine::CreateSound()
{
    // Without an audio device the sound engine stays silent and the game goes on.
    SoundEngine = std::make_unique<TVNSoundEngine>();
    SoundEngine->SetFxVolume(Profiles->FxVol);
    SoundEngine->SetMusicVolume(Profiles->MusicVol);
    SoundEngine->FadeInterval = 2;
    // Every effect, then every music track (each archive is open only while it loads).
    SoundEngine->LoadEffects(DataFolder + "/data/fx.vndb");
    SoundEngine->LoadMusic(DataFolder + "/data/music.vndb");
}

void TVNEngine::SetUpWindow()
{
    // The panel fills the window until the display mode is applied.
    Device->SetCaption(Title);
    Device->SetClientSize(DesktopWidth, DesktopHeight);
    Device->SetPanel({0, 0, DesktopWidth, DesktopHeight});

    // Windowed, with vertical sync and the display settings in force.
    Device->SetFullscreen(false);
    Device->SetVSync(Profiles->VSync);
    Device->Widescreen = Profiles->Widescreen;
    Device->DirectX9 = Profiles->DirectX9;

    // The display switch works at the desktop's own resolution.
    FullScreen = std::make_unique<TVNFullScreen>(
        *Device, TRes{static_cast<uint16_t>(DesktopWidth), static_cast<uint16_t>(DesktopHeight), 32});
    ApplyDisplayMode();
}

void TVNEngine::CreateDevice()
{
    Device->OnCreate = [this](TDevice& device, bool& success) { OnDeviceCreate(device, success); };
    Device->OnTexturesLost = [this] { Images->ReloadTextures(); };
    // The frame pauses the sound in the background too, but a minimised window draws no frame.
    Device->OnDeactivate = [this] {
        if (SoundEngine) {
            SoundEngine->PauseAll();
        }
    };
    if (!Device->Initialize()) {
        if (!Device->LastError().empty()) {
            std::fprintf(stderr, "%s\n", Device->LastError().c_str());
        }
        throw std::runtime_error(kDeviceFailedMessage);
    }
}

void TVNEngine::CreateInputAndTimer()
{
    Keyboard = std::make_unique<TKeyboard>();
    Gamepad = std::make_unique<TVNGamepad>();
    // Headless runs keep their own time, so they run back to back.
    Timer = Options.Headless ? std::make_unique<TFrameTimer>(std::make_unique<TVirtualClock>())
                             : std::make_unique<TFrameTimer>(std::make_unique<TSystemClock>());
    Timer->SetMaxFPS(MaxFPS);
    Timer->SetEnabled(true);
}

void TVNEngine::CreateSceneGraph()
{
    // Over the image store, seeing the whole logical screen.
    SpriteEngine = std::make_unique<TSpriteEngine>(Canvas.get(), Images.get());
    SpriteEngine->VisibleWidth = Device->Width();
    SpriteEngine->VisibleHeight = Device->Height();
    SpriteEngine->OnError = [this](const std::string& message) { ReportError(message); };
}

void TVNEngine::CreatePhysicsWorld()
{
    // Gravity (0, 0.1), four iterations, every solver option on, empty.
    World = std::make_shared<THGEWorld>(THGEVector{0.0f, 0.1f}, 4);
    World->Switches.AccumulateImpulses = true;
    World->Switches.SplitImpulses = true;
    World->Switches.WarmStarting = true;
    World->Switches.PositionCorrection = true;
    World->Clear();
}

void TVNEngine::CreatePointer()
{
    // No pointer shows until the profile's option is applied once a profile is chosen.
    Device->ShowSystemPointer(false);
    Cursor = std::make_unique<TVNCursor>(*this);
    Cursor->DrawOwn = false;
}

void TVNEngine::IssueFirstCommand()
{
    // The loading screen after a restart, else the splashes or the logo.
    if (Profiles->Options) {
        Profiles->Options = false;
        IssueCommand(cmdLoading);
    } else {
        IssueCommand(SplashCount > 0 ? cmdSplash : cmdLogo);
    }
}

void TVNEngine::ShutDown()
{
    StopRunning();
    if (Profiles) {
        SaveProfiles();
    }
    FreePhysicsWorld();
    LeaveFullScreen();
    FreeSound();
    FreeServices();
}

void TVNEngine::StopRunning()
{
    SceneChanging = true;
    Paused = true;
    if (Timer) {
        Timer->SetEnabled(false);
    }
}

void TVNEngine::FreePhysicsWorld()
{
    Body.reset();
    Joint.reset();
    if (World) {
        World->Clear();
    }
    World.reset();
}

void TVNEngine::LeaveFullScreen()
{
    // Leaving full screen puts the window back; the monitor's mode was never switched.
    FullScreen.reset();
    if (Device && Profiles && Profiles->Fullscreen) {
        Device->SetFullscreen(false);
        Device->SetClientSize(Device->Width(), Device->Height());
    }
}

void TVNEngine::FreeSound()
{
    if (SoundEngine) {
        SoundEngine->StopAll();
    }
    SoundEngine.reset();
}

void TVNEngine::FreeServices()
{
    // In this order; the scene graph goes first, as its sprites use them all.
    SpriteEngine.reset();
    GUI.reset();
    Cursor.reset();
    Fonts.reset();
    Images.reset();
    ImagesArchive.reset();
    if (Device) {
        Device->SetCanvas(nullptr);
    }
    Canvas.reset();
    GameScreen.reset();
    Camera.reset();
    Profiles.reset();
    Streams.reset();
    Keyboard.reset();
}

void TVNEngine::TakeConfig(const TGameConfig& config)
{
    Title = config.Title;
    Charset = config.Charset;
    Language = config.Language;
    GmUser = config.GmUser;
    OnlyFPS = config.OnlyFPS;
    MaxFPS = config.MaxFPS;
    ClearR = config.ClearR;
    ClearG = config.ClearG;
    ClearB = config.ClearB;
    SplashCount = config.SplashCount;
    DefFullscreen = config.DefFullscreen;
    DefVSync = config.DefVSync;
    DefWidescreen = config.DefWidescreen;
    DefCustomCursors = config.DefCustomCursors;
    DefMusicVol = config.DefMusicVol;
    DefSoundVol = config.DefSoundVol;
}

bool TVNEngine::SaveProfiles()
{
    TProfileSaveInputs inputs;
    inputs.MusicVol = SoundEngine ? SoundEngine->MusicVolume : Profiles->MusicVol;
    inputs.FxVol = SoundEngine ? SoundEngine->FxVolume : Profiles->FxVol;
    inputs.LevelKind = LevelKind;
    const bool saved = Profiles->Save(inputs);
    TraceEvent("profile saved", {{"ok", saved ? 1 : 0}, {"profiles", Profiles->ProfilesCount()}});
    if (!saved) {
        ReportError("The profiles could not be saved to " + ProfilesPath);
    }
    return saved;
}

void TVNEngine::IssueCommand(uint8_t command)
{
    CommandStep = 0;
    Command = command;
    CommandDone = false;
    TraceEvent("command", {{"command", static_cast<int>(command)}});
}

void TVNEngine::OnTimer()
{
    if (!Device || !Device->Initialized() || !Device->Ready()) {
        if (Timer) {
            Timer->Sleep(5);
        }
        return;
    }
    const uint32_t clear = 0xFF000000u | (uint32_t{ClearR} << 16) | (uint32_t{ClearG} << 8) | ClearB;
    Device->Render(clear, [this] {
        // A failure inside a tick ends only that tick; the game goes on with the next one.
        try {
            RenderFrame();
        } catch (const std::exception& error) {
            ReportError(error.what());
        }
    });
}

void TVNEngine::RenderFrame()
{
    SpriteEngine->Draw();
    // In the background nothing moves, except a scene transition already running.
    if (Device->Active()) {
        SoundEngine->ResumeAll();
    } else {
        SoundEngine->PauseAll();
        if (!SceneChanging) {
            return;
        }
    }
    AdvanceTick();
    if (!GmUser) {
        DrawOverlay();
    }
    // Letterboxed full screen with the game's pointer: the desktop's pointer must not wander
    // into the bars, where the game's one cannot follow it.
    if (!SceneChanging && Profiles->Fullscreen && Profiles->Widescreen && Profiles->CustomCursors) {
        const TPanelRect& panel = Device->PanelRect();
        Cursor->ClipPointer({panel.Left, panel.Top, panel.Left + panel.Width, panel.Top + panel.Height});
    }
}

void TVNEngine::AdvanceTick()
{
    SpriteEngine->Move(1.0f);
    SpriteEngine->Dead();
    if (SoundEngine) {
        SoundEngine->Update();
    }
    if (Cursor) {
        Cursor->Update();
    }
    if (Flow) {
        Flow->CommandTick();
    }
    if (!Paused && World && World->GetActive()) {
        World->Step(1.0f);
    }
    // The keyboard is read only once the scene has settled.
    if (!SceneChanging && Keyboard) {
        Keyboard->Poll();
    }
}

void TVNEngine::DrawOverlay()
{
    const TColorPair colors{kOverlayTop, kOverlayBottom};
    const std::string fps = "FPS: " + std::to_string(Timer ? Timer->FrameRate() : 0);
    if (OnlyFPS) {
        Fonts->TextOut(SmallFont, fps, 3, 17, 1.0f, colors);
        return;
    }
    const std::string resolution = "Resolution: " + std::to_string(Device->Width()) + " x " +
                                   std::to_string(Device->Height()) +
                                   (Device->Depth() >= 32 ? " x 32" : " x 16");
    const struct {
        int Y;
        std::string Text;
    } lines[] = {
        {5, "VARNEL FRAMEWORK 0.5"},
        {35, "[GENERAL]"},
        {50, fps},
        {65, resolution},
        {95, "[SOUND SYSTEM]"},
        {110, "Music Volume: " + std::to_string(SoundEngine->MusicVolume)},
        {125, "Fx Volume: " + std::to_string(SoundEngine->FxVolume)},
        {140, "Items: " + std::to_string(SoundEngine->SoundCount())},
        {155, "FadeInterval: " + std::to_string(SoundEngine->FadeInterval)},
        {185, "[SPRITE ENGINE]"},
        {200, "Sprites: " + std::to_string(SpriteEngine->Count())},
        {230, "[PHYSICS ENGINE]"},
        {245, "Bodies: " + std::to_string(World->GetBodies().GetCount())},
        {260, "Joints: " + std::to_string(World->GetJoints().GetCount())},
        {275, "Arbiters: " + std::to_string(World->GetArbiters().GetCount())},
        {305, "[IMAGES]"},
        {320, "Images: " + std::to_string(Images->Count())},
        {350, "[CURSOR]"},
        {365, "X: " + std::to_string(MouseX)},
        {380, "Y: " + std::to_string(MouseY)},
        {410, "[PROFILES]"},
        {425, "Profile: " + std::to_string(Profiles->ActualProfile) + "/" +
                  std::to_string(Profiles->ProfilesCount())},
        {440, "Game Type: " + std::to_string(Profiles->GameType)},
        {470, "ESC to exit."},
    };
    for (const auto& line : lines) {
        Fonts->TextOut(SmallFont, line.Text, 5, static_cast<float>(line.Y), 1.0f, colors);
    }
}

void TVNEngine::OnDeviceCreate(TDevice& device, bool& /*success*/)
{
    Canvas->SetRenderer(device.RendererHandle());
    Images->SetRenderer(device.RendererHandle());
    // 1. Start from an empty store and a freshly read record table.
    Fonts->RemoveAll();
    Images->RemoveAll();
    if (!ImagesArchive->Open(ImagesArchivePath)) {
        ReportError(ImagesArchive->LastError());
    }
    // 2, 3. The GUI fonts.
    BigFont = LoadFont("GUI_Big_");
    SmallFont = LoadFont("GUI_Small_");
    // 4. The pictures every scene may need at once.
    LoadPreloadedImages();
    // 5.
    if (Timer) {
        Timer->Reset();
    }
}

int TVNEngine::LoadFont(const std::string& prefix)
{
    const std::string imageName = prefix + FontCharset + ".font";
    const std::string xmlName = prefix + FontCharset + ".xml";
    if (!Images->LoadFromArchive(*ImagesArchive, imageName)) {
        ReportError(ImagesArchivePath + " | " + imageName + ": the font picture cannot be loaded");
        return -1;
    }
    std::vector<uint8_t> xml;
    if (!ImagesArchive->ReadRecord(xmlName, xml)) {
        ReportError(ImagesArchive->LastError());
        return -1;
    }
    std::string error;
    const int index = Fonts->Add(imageName, xml, error);
    if (index < 0) {
        ReportError(ImagesArchivePath + " | " + xmlName + ": " + error);
    }
    return index;
}

void TVNEngine::LoadPreloadedImages()
{
    for (int i = 0; i < ImagesArchive->RecordCount(); ++i) {
        const TArchiveRecord& record = ImagesArchive->Record(i);
        if (record.Type != TRecordType::Image) {
            continue;
        }
        const std::string lowered = Lowered(record.Name);
        if (lowered.find(".engine") == std::string::npos && lowered.find(".particle") == std::string::npos) {
            continue;
        }
        if (!Images->LoadFromArchive(*ImagesArchive, record.Name)) {
            ReportError(ImagesArchivePath + " | " + record.Name + ": the picture cannot be loaded");
        }
    }
}

TRes TVNEngine::UsableDesktop() const
{
    return {static_cast<uint16_t>(std::clamp(UsableDesktopWidth, 0, 65535)),
            static_cast<uint16_t>(std::clamp(UsableDesktopHeight, 0, 65535)), 32};
}

TWindowSize TVNEngine::WindowSizeInForce() const
{
    return Profiles && Profiles->WindowSize ? *Profiles->WindowSize : DefaultWindowSize(UsableDesktop());
}

void TVNEngine::ApplyDisplayMode()
{
    FullScreen->ApplyDisplayMode(Profiles->Fullscreen, Profiles->Widescreen,
                                 WindowClientSize(WindowSizeInForce(), UsableDesktop()));
    // Applied live, the widescreen choice is the one in force from now on.
    Device->Widescreen = Profiles->Widescreen;
    if (Timer) {
        Timer->Reset();
    }
}

void TVNEngine::ToggleFullscreen()
{
    // Alt+Enter: the window goes full screen or back at once, as the options window's check
    // box does, and that box follows when the window is open.
    if (!Profiles || !FullScreen) {
        return;
    }
    Profiles->Fullscreen = !Profiles->Fullscreen;
    ApplyDisplayMode();
    if (Flow) {
        Flow->DisplayModeSwitched();
    }
}

void TVNEngine::SetPaused(bool paused)
{
    Paused = paused;
}

void TVNEngine::SetPanelCursor(int16_t cursor)
{
    PanelCursor = cursor;
    Device->SetSystemCursor(cursor);
}

void TVNEngine::CenterPanel()
{
    TPanelRect panel = Device->PanelRect();
    panel.Left = Device->ClientWidth() / 2 - panel.Width / 2;
    panel.Top = Device->ClientHeight() / 2 - panel.Height / 2;
    Device->SetPanel(panel);
}

void TVNEngine::MouseMove(int x, int y)
{
    if (SceneChanging) {
        return;
    }
    if (x >= 0 && x <= Device->Width()) {
        MouseX = x;
    }
    if (y >= 0 && y <= Device->Height()) {
        MouseY = y;
    }
    SpriteEngine->MouseMovePass(MouseX, MouseY);
}

void TVNEngine::MouseDown(TMouseButton button)
{
    if (SceneChanging || button != TMouseButton::Left) {
        return;
    }
    Cursor->SetPressed(true);
    // A press a window took goes no further; the rest may steer the hero.
    if (SpriteEngine->MouseDownPass(MouseX, MouseY)) {
        return;
    }
    if (Flow) {
        Flow->Click();
    }
}

void TVNEngine::MouseUp(TMouseButton button)
{
    if (SceneChanging || button != TMouseButton::Left) {
        return;
    }
    Cursor->SetPressed(false);
    SpriteEngine->MouseUpPass(MouseX, MouseY);
}

void TVNEngine::MouseWheel(int notches)
{
    if (!SceneChanging) {
        SpriteEngine->MouseWheelPass(MouseX, MouseY, notches);
    }
}

void TVNEngine::FormKeyDown(int virtualKey, TShiftState shift)
{
    if (!GmUser && virtualKey == kVkEscape) {
        Close();
    }
    if (Flow) {
        Flow->KeyDown(virtualKey, shift);
    }
}

void TVNEngine::MenuKeyDown(int virtualKey)
{
    if (Flow == nullptr || SceneChanging) {
        return;
    }
    static constexpr std::pair<int, TMenuKey> kArrows[] = {{kVkUp, TMenuKey::Up},
                                                           {kVkDown, TMenuKey::Down},
                                                           {kVkLeft, TMenuKey::Left},
                                                           {kVkRight, TMenuKey::Right}};
    for (const auto& [arrow, key] : kArrows) {
        if (virtualKey == arrow) {
            Flow->MenuKey(key);
        }
    }
    if (virtualKey == kVkReturn) {
        Flow->MenuKey(TMenuKey::Confirm);
    } else if (virtualKey == kVkEscape && !Flow->MenuKey(TMenuKey::Back)) {
        // In a stage Escape opens the in-game menu, which the pad's B (crouch there) must not.
        Flow->MenuKey(TMenuKey::Menu);
    }
}

void TVNEngine::GoOnPress()
{
    if (Flow != nullptr && !SceneChanging) {
        Flow->AnyPress();
    }
}

void TVNEngine::FormKeyPress(char32_t character)
{
    if (Flow) {
        Flow->KeyPress(character);
    }
}

void TVNEngine::HandleInput(const TInputEvent& event)
{
    // Input is handled between ticks; a failure in a handler ends only that event.
    try {
        RouteInput(event);
    } catch (const std::exception& error) {
        ReportError(error.what());
    }
}

void TVNEngine::RouteInput(const TInputEvent& event)
{
    switch (event.Kind) {
    case TInputKind::MouseMove:
        MouseMove(event.X, event.Y);
        break;
    case TInputKind::MouseDown:
        MouseDown(event.Button);
        break;
    case TInputKind::MouseUp:
        MouseUp(event.Button);
        break;
    case TInputKind::MouseWheel:
        MouseWheel(event.Wheel);
        break;
    case TInputKind::KeyDown: {
        const int gameKey = GameKeyCode(event.ScanCode);
        // A key held down repeats its key-down; only the first one presses a window's button.
        const bool repeated = Keyboard->LiveKey(gameKey);
        Keyboard->KeyEvent(gameKey, true);
        // A key the controls window takes as a new key does nothing else.
        if (!repeated && Flow != nullptr && !SceneChanging && Flow->TakeKey(gameKey)) {
            break;
        }
        const TShiftState shift{Keyboard->LiveKey(kKeyLeftShift) || Keyboard->LiveKey(kKeyRightShift),
                                Keyboard->LiveKey(kKeyLeftCtrl) || Keyboard->LiveKey(kKeyRightCtrl),
                                Keyboard->LiveKey(kKeyLeftAlt) || Keyboard->LiveKey(kKeyRightAlt)};
        const int virtualKey = VirtualKeyCode(event.ScanCode);
        if (virtualKey == kVkReturn && shift.Alt) {
            ToggleFullscreen();
            break;
        }
        FormKeyDown(virtualKey, shift);
        if (!repeated && !shift.Alt) {
            MenuKeyDown(virtualKey);
            GoOnPress();
        }
        // These keys type a control character of their own, as text input does not carry them.
        if (virtualKey == kVkBack || virtualKey == kVkReturn || virtualKey == kVkEscape ||
            virtualKey == kVkTab) {
            FormKeyPress(static_cast<char32_t>(virtualKey));
        }
        break;
    }
    case TInputKind::KeyUp:
        Keyboard->KeyEvent(GameKeyCode(event.ScanCode), false);
        break;
    case TInputKind::PadDown:
    case TInputKind::PadUp:
    case TInputKind::PadAxis:
        if (Gamepad == nullptr) {
            break;
        }
        if (const std::optional<TMenuKey> key =
                Gamepad->Apply(event, *Keyboard, Profiles ? Profiles->Keys : TKeyBindings{});
            key && Flow != nullptr && !SceneChanging) {
            Flow->PadKey(*key);
        }
        if (event.Kind == TInputKind::PadDown ||
            (event.Kind == TInputKind::PadAxis && std::abs(event.AxisValue) > TVNGamepad::kStickThreshold)) {
            GoOnPress();
        }
        break;
    case TInputKind::Text:
        ForEachCodePoint(event.Text, [this](char32_t character) { FormKeyPress(character); });
        break;
    }
}

int TVNEngine::NextRandom(int n)
{
    if (n <= 0) {
        return 0;
    }
    // Scaling the 32-bit draw keeps the sequence of a seed the same with every standard library.
    return static_cast<int>((static_cast<uint64_t>(RandomGenerator()) * static_cast<uint64_t>(n)) >> 32);
}

void TVNEngine::ReportError(std::string_view message)
{
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    TraceEvent("error", {{"message", std::string(message)}});
}

void TVNEngine::TellPlayer(std::string_view message)
{
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    TraceEvent("notice", {{"message", std::string(message)}});
    if (!Options.Headless) {
        ShowWarningBox(Title, std::string(message));
    }
}

void TVNEngine::TellAboutDamagedProfiles()
{
    if (!Profiles->DamagedFileNotice()) {
        return;
    }
    const std::filesystem::path& copy = Profiles->DamagedFileCopy();
    if (copy.empty()) {
        TellPlayer(Translate("The profile file is damaged and could not be moved aside. The game starts "
                             "without profiles and will not save over it:") +
                   "\n" + ProfilesPath);
    } else {
        TellPlayer(Translate("The profile file was damaged and could not be read. The game starts without "
                             "profiles; the damaged file was kept as:") +
                   "\n" + copy.string());
    }
    Profiles->DismissDamagedFileNotice();
}

void TVNEngine::TraceEvent(std::string_view event, std::initializer_list<TTraceField> fields)
{
    Trace.Write(TickCount, event, fields);
}
