#pragma once

#include "platform/InputEvent.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

// Scripted input for a run, one event a line, each applied before the tick it names:
//   TICK move X Y          pointer to logical (X, Y)
//   TICK down [BUTTON]     button pressed (left unless "right" or "middle")
//   TICK up [BUTTON]       button released
//   TICK wheel N           mouse wheel turned N notches (positive away from the player: up)
//   TICK key NAME          key tapped: down at TICK, up at TICK + 1 (names as "Left", "A", "Return")
//   TICK keydown NAME      key pressed and held
//   TICK keyup NAME        held key released
//   TICK text STRING       text typed (UTF-8, the rest of the line)
//   TICK pad down BUTTON   gamepad button pressed (SDL's names: a b x y back start dpup ...)
//   TICK pad up BUTTON     gamepad button released
//   TICK pad axis AXIS V   gamepad axis moved to V, −32768 to 32767 (leftx lefty ... triggerright)
// Blank lines and lines starting with "#" are skipped. Ticks count from 1.
class TInputScript final
{
public:
    bool Load(const std::string& path, std::string& error);
    // False (and `error` naming the line) at the first line that is not an event.
    bool Parse(const std::string& text, std::string& error);

    // Events of one tick, in the order the script gives them.
    std::vector<TInputEvent> EventsAt(int tick) const;
    bool Empty() const { return Events.empty(); }

private:
    bool ParseLine(const std::string& line, std::string& error);
    // The rest of a "pad" line after its tick and kind.
    bool ParsePad(std::istringstream& words, int tick, std::string& error);

    std::multimap<int, TInputEvent> Events;
};

// One script line for an event of the given tick (no line break).
std::string FormatInputEvent(int tick, const TInputEvent& event);
