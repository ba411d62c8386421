#pragma once

// A small move of a control, or of its caption alone, in screen pixels.
struct TNudge {
    int X = 0;
    int Y = 0;
};

// How a pressable control answers the pointer: entering lifts it a pixel up and to the left, a
// press pushes it right and down by the control's depth, a release takes the press back, and
// leaving takes back the lift and any press the pointer carried away. Buttons and list arrows
// move themselves by these nudges; check boxes and the greeting place only their caption. Each
// hook also keeps the control's Pressed flag, so a release counts only after a press.
class TVNPressNudge final
{
public:
    constexpr TVNPressNudge(int depthX, int depthY) : Depth{depthX, depthY} {}

    static constexpr TNudge Enter() { return {-1, -1}; }

    constexpr TNudge Leave(bool& pressed) const
    {
        constexpr TNudge kDrop{1, 1};
        if (!pressed) {
            return kDrop;
        }
        pressed = false;
        return {kDrop.X - Depth.X, kDrop.Y - Depth.Y};
    }

    constexpr TNudge Press(bool& pressed) const
    {
        pressed = true;
        return Depth;
    }

    // Nothing moves for a release without a press on the control.
    constexpr TNudge Release(bool& pressed) const
    {
        if (!pressed) {
            return {};
        }
        pressed = false;
        return {-Depth.X, -Depth.Y};
    }

private:
    TNudge Depth;
};

// A press pushes a button, a check box's caption or the greeting's link 2 pixels right and 4 down.
inline constexpr TVNPressNudge kPressNudge{2, 4};
