#pragma once

#include "engine/VNCommandServices.h"

#include <set>
#include <string>

class TVNEngine;

// The commands' services in the running game: the engine's sound engine, GUI manager,
// transitions, cursor, display switch and profile store. Whatever the engine does not have is
// skipped, said once per name through the engine's error report.
class TVNEngineCommandServices final : public IVNCommandServices
{
public:
    explicit TVNEngineCommandServices(TVNEngine& engine) : Game(engine) {}

    void PlayEffect(std::string_view sample) override;
    void PlayMusic(std::string_view sample) override;
    void FadeMusicOut() override;

    void CloseCurtains() override;
    void OpenCurtains() override;
    void PlaceCurtainsClosed() override;
    void ShowFader() override;
    void HideFader() override;
    void SetFaderEffect(int mode, int z) override;
    void StopFaderEffect() override;

    void OpenWindow(std::string_view window, std::optional<int> argument) override;
    void CloseWindow(std::string_view window) override;
    void EnableWindow(std::string_view window, bool enable) override;
    bool IsChecked(std::string_view checkBox) override;
    std::string EditText(std::string_view edit) override;
    void MoveCaretToEnd(std::string_view edit) override;
    void FillProfileList(std::string_view list) override;
    int ListSelection(std::string_view list) override;
    void SelectListRow(std::string_view list, int row) override;
    void SelectListText(std::string_view list, std::string_view text) override;
    void SetPanelTitle(std::string_view panel, std::string_view title) override;

    void ShowLoadingLabel() override;
    void MagicCircleEffect() override;
    void TrophyFireworks() override;

    TVNProfiles* Profiles() override;
    void SaveProfiles() override;

    bool FullScreenActive() override;
    bool WidescreenInForce() override;
    void ApplyDisplayMode() override;
    void ApplyCursorOption(bool customCursors) override;
    void SwitchToNextLanguage() override;
    void SwitchToNextWindowSize() override;
    void Terminate() override;
    void Restart() override;

private:
    // Says once per name that something the commands asked for is not in the game.
    void Missing(const std::string& what);
    // The control of that full name and class, or nullptr (said once).
    template <typename TControl> TControl* Control(std::string_view name);

    TVNEngine& Game;
    std::set<std::string> ReportedMissing;
};
