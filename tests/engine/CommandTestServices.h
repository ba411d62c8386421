/*
 * Gives the command tests a TVNGameFlow whose sequencer drives a bare engine but sends every
 * request to TRecordingServices. The recorder turns each call into one line of text in a log and
 * answers queries from public maps that the tests fill in. CommandTest builds the profiles in a
 * temporary folder and hands them and the recorder to the flow. It keeps raw pointers to the
 * recorder and the sequencer after ownership passes to the engine. Tests issue a command, then
 * call Tick or Transcript; each advances the bare engine one tick at a time and drains the log
 * after every tick, so requests are grouped by the step that made them.
 */
#pragma once

// What the command tests run the sequencer on: a bare engine (scene graph, image store, trace)
// and services that write down every request in order instead of acting on it.
#include "data/HKStreamCol.h"
#include "data/VNProfiles.h"
#include "engine/VNCommandServices.h"
#include "engine/VNEngine.h"
#include "flow/VNGameFlow.h"
#include "platform/ImageStore.h"
#include "platform/SpriteEngine.h"
#include "tests/support/BareEngine.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class TRecordingServices final : public IVNCommandServices
{
public:
    // Keeps a reference to the profiles, which must outlive this object; Profiles() hands out that
    // same object.
    explicit TRecordingServices(TVNProfiles& profiles) : Store(profiles) {}

    // Each request becomes one line with fixed wording. The tests compare these exact strings, so
    // changing a wording changes every transcript that contains it.
    void PlayEffect(std::string_view sample) override { Note("play " + std::string(sample)); }
    void PlayMusic(std::string_view sample) override { Note("music " + std::string(sample)); }
    void FadeMusicOut() override { Note("music out"); }

    void CloseCurtains() override { Note("close curtains"); }
    void OpenCurtains() override { Note("open curtains"); }
    void PlaceCurtainsClosed() override { Note("place curtains closed"); }
    void ShowFader() override { Note("darken"); }
    void HideFader() override { Note("lighten"); }
    void SetFaderEffect(int mode, int z) override
    {
        Note("fader effect " + std::to_string(mode) + " " + std::to_string(z));
    }
    void StopFaderEffect() override { Note("stop fader effect"); }

    void OpenWindow(std::string_view window, std::optional<int> argument) override
    {
        // The argument is appended only when present, so GuiTrophy with 1 notes "open GuiTrophy 1"
        // and without an argument just "open GuiTrophy".
        Note("open " + std::string(window) + (argument ? " " + std::to_string(*argument) : ""));
    }
    void CloseWindow(std::string_view window) override { Note("close " + std::string(window)); }
    void EnableWindow(std::string_view window, bool enable) override
    {
        Note((enable ? "enable " : "disable ") + std::string(window));
    }
    // Queries are not noted, so they never appear in a transcript. Through operator[], an unset
    // box answers false and an unset edit answers no text, and the key is inserted.
    bool IsChecked(std::string_view checkBox) override { return Checked[std::string(checkBox)]; }
    std::string EditText(std::string_view edit) override { return Edits[std::string(edit)]; }
    void MoveCaretToEnd(std::string_view edit) override { Note("caret to end " + std::string(edit)); }
    void FillProfileList(std::string_view list) override { Note("fill " + std::string(list)); }
    int ListSelection(std::string_view list) override
    {
        // Uses find rather than operator[] so that asking inserts nothing; an unset list reports
        // -1, meaning no row is selected.
        const auto found = Selection.find(std::string(list));
        return found != Selection.end() ? found->second : -1;
    }
    void SelectListRow(std::string_view list, int row) override
    {
        // Stored so that a later ListSelection in the same test reads the row back; the note
        // leaves out the list name.
        Selection[std::string(list)] = row;
        Note("select row " + std::to_string(row));
    }
    void SelectListText(std::string_view list, std::string_view text) override
    {
        Note("select " + std::string(text) + " in " + std::string(list));
    }
    void SetPanelTitle(std::string_view panel, std::string_view title) override
    {
        Note("title " + std::string(panel) + " " + std::string(title));
    }

    void ShowLoadingLabel() override { Note("loading label"); }
    void MagicCircleEffect() override { Note("magic circle"); }
    void TrophyFireworks() override { Note("fireworks"); }

    TVNProfiles* Profiles() override { return &Store; }
    void SaveProfiles() override { Note("save"); }

    // Both report what the fixture sets, which is off unless a test changes it.
    bool FullScreenActive() override { return FullScreenOn; }
    bool WidescreenInForce() override { return WidescreenOn; }
    void ApplyDisplayMode() override { Note("apply display mode"); }
    void ApplyCursorOption(bool customCursors) override
    {
        Note(customCursors ? "own cursor" : "system cursor");
    }
    void SwitchToNextLanguage() override { Note("next language"); }
    void SwitchToNextWindowSize() override { Note("next window size"); }
    void Terminate() override { Note("terminate"); }
    void Restart() override { Note("restart"); }

    // Requests since the last call.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        // Swapping with an empty vector hands over the log and leaves it empty, so each call gives
        // only the requests made since the previous one.
        taken.swap(Log);
        return taken;
    }

    std::map<std::string, bool> Checked;
    std::map<std::string, std::string> Edits;
    std::map<std::string, int> Selection;
    bool FullScreenOn = false;
    bool WidescreenOn = false;

private:
    void Note(std::string request) { Log.push_back(std::move(request)); }

    TVNProfiles& Store;
    std::vector<std::string> Log;
};

// The game above a bare engine with nothing but recording services: what a stage asks of the
// commands' services is written down, and no command script runs.
class TRecordedFlow final : public IVNGameFlow
{
public:
    explicit TRecordedFlow(std::unique_ptr<IVNCommandServices> services) : Recorder(std::move(services)) {}

    void StartUp() override {}
    void CommandTick() override {}
    IVNCommandServices& Services() override { return *Recorder; }
    void KeyDown(int, TShiftState) override {}
    void KeyPress(char32_t) override {}
    bool MenuKey(TMenuKey) override { return false; }
    bool TakeKey(int) override { return false; }
    void Click() override {}
    void DisplayModeSwitched() override {}

private:
    std::unique_ptr<IVNCommandServices> Recorder;
};

// A bare engine whose command sequencer acts on recording services.
class CommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Bare.AddPicture("nil.engine", 1, 1);
        // The profile file lies in the temporary folder; SaveProfiles on the recorder only notes
        // "save" rather than writing it.
        Profiles = std::make_unique<TVNProfiles>(Streams, Folder.File("profiles.sav"), TProfileDefaults{});
        auto services = std::make_unique<TRecordingServices>(*Profiles);
        // Raw pointers are taken before the unique_ptrs are moved away, and they stay valid while
        // the engine keeps the flow.
        Services = services.get();
        auto flow = std::make_unique<TVNGameFlow>(*Engine, std::move(services));
        Sequencer = &flow->Commands();
        Engine->Flow = std::move(flow);
    }

    // A profile, selected, as a new game starts it.
    TProfile& AddProfile(const std::string& name = "Ada")
    {
        // A refused name fails the test at this line.
        EXPECT_TRUE(Profiles->CreateProfile(name));
        return *Profiles->Current();
    }

    // One tick of the game. Gives the requests of that tick, with "done" when the command
    // finished.
    std::vector<std::string> Tick()
    {
        // Read before the tick, so "done" is added only on the tick where CommandDone turns true;
        // a command that is already done gives an empty list.
        const bool wasDone = Engine->CommandDone;
        Bare.Tick();
        std::vector<std::string> requests = Services->Take();
        if (!wasDone && Engine->CommandDone) {
            requests.emplace_back("done");
        }
        return requests;
    }

    // Issues `command` and runs it for up to `ticks` ticks (or until done): the requests of each
    // step, as "step: a | b; step: c".
    std::string Transcript(uint8_t command, int ticks = 40)
    {
        Engine->IssueCommand(command);
        std::string transcript;
        // Stops as soon as CommandDone is set, so "done" ends a finished transcript. At the
        // default of 40 ticks, a longer command is cut off.
        for (int i = 0; i < ticks && !Engine->CommandDone; ++i) {
            const std::vector<std::string> requests = Tick();
            // Silent ticks are skipped, so a gap such as 1 followed by 4 means steps 2 and 3 made
            // no requests.
            if (requests.empty()) {
                continue;
            }
            // The step number is read after the tick, so it is the step just run: requests play x
            // and close y at step 1 give "1: play x | close y".
            transcript += (transcript.empty() ? "" : "; ") + std::to_string(Engine->CommandStep) + ":";
            for (size_t k = 0; k < requests.size(); ++k) {
                transcript += (k == 0 ? " " : " | ") + requests[k];
            }
        }
        return transcript;
    }

    TTempDir Folder;
    TBareEngine Bare;
    THKStreams Streams;
    std::unique_ptr<TVNProfiles> Profiles;
    TRecordingServices* Services = nullptr;
    TVNCommandSequencer* Sequencer = nullptr;
};
