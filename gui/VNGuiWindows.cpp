/*
 * Calls each group's registration in turn: the menu, profile, flow, hint and controls windows.
 */
#include "gui/VNGuiWindows.h"

#include "gui/VNGuiWindowsTable.h"

void RegisterWindowBuilders(TVNBasicGUI& gui)
{
    RegisterMenuWindows(gui);
    RegisterProfileWindows(gui);
    RegisterFlowWindows(gui);
    RegisterHintWindows(gui);
    RegisterControlsWindow(gui);
}
