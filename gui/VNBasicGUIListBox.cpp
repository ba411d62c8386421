/*
 * A scrolling list of text rows beside a scroll track, whose up arrow, down arrow and thumb are
 * separate controls found by name on each use. Offset is the first visible item, Selected the
 * chosen item (-1 for none) and MaxOffset the largest Offset. DoDraw stores the list's top and
 * bottom, which mouse hit-testing then reads. Scrolling moves Offset and PlaceThumb sets the
 * thumb's Y from it, while OffsetFromThumb reads a dragged thumb back into Offset. OnSelect runs
 * on a pick while enabled, and OnConfirm on Activate.
 */
#include "gui/VNBasicGUIListBox.h"

#include "data/VNProfiles.h"
#include "engine/VNEngine.h"
#include "gui/VNBasicGUI.h"
#include "gui/VNBasicGUITrackButton.h"
#include "platform/Canvas.h"
#include "platform/FontStore.h"
#include "platform/SpriteEngine.h"

#include <algorithm>
#include <cmath>

namespace
{

// Dark brown writing on the selected row's gold bar.
constexpr TColorPair kSelectedRowTextColors{GuiColor(60, 35, 15), GuiColor(40, 22, 8)};

// Bar edges are rounded to whole pixels.
float Rounded(float value)
{
    return std::round(value);
}

} // namespace

TVNListBox::TVNListBox(TSprite* parent, TVNBasicGUI& gui) : TVNBasicGuiControl(parent, gui)
{
    SetImageName("nil.engine");
}

TVNListBox::TParts TVNListBox::Parts() const
{
    // A name that finds no control, or a thumb that is not a TVNTrackButton, leaves that part
    // null.
    const auto find = [this](const std::string& name) {
        return dynamic_cast<TVNBasicGuiControl*>(Engine->FindSprite(name));
    };
    return {find(UpButtonName), find(DownButtonName), dynamic_cast<TVNTrackButton*>(find(ThumbName))};
}

float TVNListBox::RowHeight(float scale) const
{
    // A row is as high as a space in the small font at this scale.
    return Game().Fonts->TextHeight(Game().SmallFont, " ", scale);
}

TVNListBox::TBounds TVNListBox::BoundsAt(float scale) const
{
    const float top = Y + 1;
    const float rows = static_cast<float>(VisibleRows);
    // At scale 1 with 16-pixel rows and 5 rows, the bottom lies (17*5+1) = 86 pixels below a top
    // of Y+1.
    return {top, ((RowHeight(scale) + 1) * rows + 1) * scale + top};
}

TTextBox TVNListBox::SelectedRowBox() const
{
    const TParts parts = Parts();
    // The selected item's place among the visible rows; an item scrolled out of view gets an empty
    // box, which DoDraw skips.
    const int row = Selected - Offset;
    if (!parts.Complete() || Selected < 0 || Selected >= ItemCount() || row < 0 || row >= VisibleRows)
        return {};
    const float lineHeight = RowHeight(ScaleY);
    // ListWidth/2 is integer division, so an odd width loses a pixel: 201 gives 100.
    const float left = Rounded(X - static_cast<float>(ListWidth / 2) * ScaleX) + 2;
    // The bar stops the up arrow's width plus 6 pixels short of the right edge, clear of the
    // scroll track.
    const float right = Rounded(X + static_cast<float>(ListWidth / 2) * ScaleX -
                                static_cast<float>(parts.Up->PatternWidth()) * ScaleX - 6);
    const float top = BoundsAt(ScaleY).Top;
    // Top 101, 16-pixel rows and row 2 give a bar from round(133)+2 = 135 to round(149)+2 = 151.
    const float barTop = Rounded(top + lineHeight * static_cast<float>(row)) + 2;
    const float barBottom = Rounded(top + lineHeight * static_cast<float>(row + 1)) + 2;
    return {left, barTop, right - left, barBottom - barTop};
}

void TVNListBox::DoDraw()
{
    const TParts parts = Parts();
    // Nothing is drawn until the arrows and the thumb all exist.
    if (!parts.Complete()) {
        return;
    }
    TCanvas& canvas = *Game().Canvas;
    const float lineHeight = RowHeight(ScaleY);
    const float halfWidth = static_cast<float>(ListWidth / 2) * ScaleX;
    const float left = X - halfWidth;
    const float right = X + halfWidth;
    const TBounds bounds = BoundsAt(ScaleY);
    const float top = bounds.Top;
    const float bottom = bounds.Bottom;
    const float upWidth = static_cast<float>(parts.Up->PatternWidth());

    // The arrows and the thumb take the list's alpha and scale, so they fade and scale with it.
    for (TVNBasicGuiControl* part : {parts.Up, parts.Down, static_cast<TVNBasicGuiControl*>(parts.Thumb)}) {
        part->Alpha = Alpha;
        part->ScaleX = ScaleX;
        part->ScaleY = ScaleY;
    }

    canvas.FrameRect(left, top, right - left, bottom - top, GuiColor(0, 0, 0, Alpha / 2));
    // The track fills the right-hand column, one pixel inside the frame, from 5 pixels left of the
    // up arrow's width.
    const float trackLeft = right - upWidth - 5;
    canvas.FillRect(trackLeft, top + 1, (right - 1) - trackLeft, (bottom - 1) - (top + 1),
                    GuiColor(200, 200, 200, Alpha), kDrawFill);
    if (const TTextBox bar = SelectedRowBox(); bar.Width > 0) {
        // The selected row is a gold bar with dark writing: it stands out of the list and reads.
        canvas.FillRect(bar.Left, bar.Top, bar.Width, bar.Height, GuiColor(240, 205, 130, Alpha));
    }
    if (Focused) {
        canvas.FrameRect(left - 3, top - 3, right - left + 6, bottom - top + 6, kFocusColor);
        canvas.FrameRect(left - 2, top - 2, right - left + 4, bottom - top + 4, kFocusColor);
    }
    // MouseArea and RowAt read these, so mouse tests follow the last drawn place of the list.
    TopY = top;
    BottomY = bottom;
    // Keeps a dragged thumb within its travel on every draw.
    ClampThumb(parts);

    const TRect area = MouseArea();
    // The comparisons are strict: a pointer on the area's edge counts as outside.
    const bool pointerInside =
        MouseX > area.Left && MouseX < area.Right && MouseY > area.Top && MouseY < area.Bottom;
    // Drawing stops after VisibleRows rows or at the last item, whichever comes first.
    for (int row = 0; row < VisibleRows && row + Offset < ItemCount(); ++row) {
        // The selected row wins, then the row under a pointer that is inside the rows, then the
        // plain label colours.
        const TColorPair& colors = row + Offset == Selected         ? kSelectedRowTextColors
                                   : row == HotRow && pointerInside ? Gui.TextColors
                                                                    : Gui.LabelColors;
        DrawText(Game().SmallFont, Items[static_cast<size_t>(row + Offset)], left + 2,
                 top + 2 + lineHeight * static_cast<float>(row) + 1, ScaleY, colors);
    }
}

void TVNListBox::SetEnabled(bool enabled)
{
    TVNBasicGuiControl::SetEnabled(enabled);
    if (!enabled) {
        // A disabled list puts the cursor back to its default shape.
        SetCursorShape(kCursorDefault);
    }
}

void TVNListBox::Release()
{
    // Dropping the callbacks releases whatever they hold before the base release.
    Items.clear();
    OnSelect = nullptr;
    OnConfirm = nullptr;
    TVNBasicGuiControl::Release();
}

bool TVNListBox::Clickable() const
{
    // The list takes presses only while its arrows and thumb all exist.
    return TVNBasicGuiControl::Clickable() && Parts().Complete();
}

TRect TVNListBox::MouseArea() const
{
    // The rows only: the scroll track on the right belongs to the arrows and the thumb.
    const TParts parts = Parts();
    const float upWidth = parts.Up != nullptr ? static_cast<float>(parts.Up->PatternWidth()) : 0;
    const float halfWidth = static_cast<float>(ListWidth) / 2;
    // The four values are the edges, not a width and height; the right one stops 6 pixels left of
    // the up arrow's width.
    return {static_cast<int>(std::lround(X - halfWidth)), static_cast<int>(std::lround(TopY)),
            static_cast<int>(std::lround(X + halfWidth - upWidth - 6)),
            static_cast<int>(std::lround(BottomY))};
}

int TVNListBox::RowAt(int y) const
{
    const float lineHeight = RowHeight(ScaleY);
    int row = 0;
    // The largest a from 0 to VisibleRows with y-TopY > a*rowHeight: TopY 100, 16-pixel rows and y
    // 140 give 2; y at or above TopY gives 0, and a point below the last row gives VisibleRows.
    for (int a = 0; a <= VisibleRows; ++a) {
        if (static_cast<float>(y) - TopY > lineHeight * static_cast<float>(a)) {
            row = a;
        }
    }
    return row;
}

void TVNListBox::OnMouseMove(int, int y)
{
    HotRow = RowAt(y);
}

void TVNListBox::OnMouseDown(int, int y)
{
    // Only a visible row that holds an item can be chosen, whatever row the last move saw.
    HotRow = RowAt(y);
    const int index = Offset + HotRow;
    // VisibleRows, a row past the last item or a negative index leaves the selection as it was.
    if (HotRow >= VisibleRows || index < 0 || index >= ItemCount()) {
        return;
    }
    Selected = index;
    // Selected changes even while disabled; only the callback waits for Enabled.
    if (OnSelect && Enabled) {
        OnSelect(*this);
    }
}

void TVNListBox::OnMouseLeave()
{
    SetCursorShape(kCursorDefault);
}

void TVNListBox::OnMouseWheel(int x, int y, int notches)
{
    // The rows take the mouse only while the list can; the wheel also turns over the track.
    TRect area = MouseRect;
    // An empty mouse rectangle means the rows are not taking the mouse, and then the wheel does
    // nothing either.
    if (area.Right <= area.Left) {
        return;
    }
    // The area widens to the list's right edge, taking in the scroll track.
    area.Right = static_cast<int>(std::lround(X + static_cast<float>(ListWidth) / 2));
    if (!area.Contains(x, y)) {
        return;
    }
    // No more rows than the list holds, however far the wheel turned.
    const int rows = std::abs(std::clamp(notches, -ItemCount(), ItemCount()));
    for (int notch = 0; notch < rows; ++notch) {
        if (notches > 0) {
            ScrollUp();
        } else {
            ScrollDown();
        }
    }
}

bool TVNListBox::FocusKey(TMenuKey key)
{
    // From nothing selected, Down starts at the first row and Up at the last.
    const int step = key == TMenuKey::Down ? 1 : key == TMenuKey::Up ? -1 : 0;
    // With nothing selected, Up on 6 items gives 5; with Selected 4, Down gives 5.
    const int index =
        Selected < 0 || Selected >= ItemCount() ? (step > 0 ? 0 : ItemCount() - 1) : Selected + step;
    // Any key but Up and Down, either end of the list or an unclickable list returns false with
    // the selection unchanged.
    if (step == 0 || !Clickable() || index < 0 || index >= ItemCount()) {
        return false;
    }
    Choose(index);
    return true;
}

bool TVNListBox::Activate()
{
    // Without a clickable list and a confirm callback nothing runs and the result is false.
    if (!Clickable() || !OnConfirm) {
        return false;
    }
    OnConfirm(*this);
    return true;
}

void TVNListBox::Choose(int index)
{
    Selected = index;
    // The view scrolls the least that shows the item: 5 visible rows, Offset 0 and Selected 7 give
    // Offset 3.
    if (Selected < Offset) {
        Offset = Selected;
    } else if (Selected >= Offset + VisibleRows) {
        Offset = Selected - VisibleRows + 1;
    }
    PlaceThumb();
    if (OnSelect && Enabled) {
        OnSelect(*this);
    }
}

void TVNListBox::Clear()
{
    Items.clear();
    // A negative MaxOffset keeps ScrollDown still and puts the thumb at the top of its travel.
    MaxOffset = -VisibleRows;
}

void TVNListBox::AddItem(std::string text)
{
    Items.push_back(std::move(text));
    // Recomputed on each add: 8 items with 5 visible rows give 3.
    MaxOffset = ItemCount() - VisibleRows;
}

const std::string* TVNListBox::Item(int index) const
{
    if (index < 0 || index >= ItemCount()) {
        return nullptr;
    }
    return &Items[static_cast<size_t>(index)];
}

int TVNListBox::IndexOf(std::string_view text) const
{
    const auto found = std::find(Items.begin(), Items.end(), text);
    return found == Items.end() ? -1 : static_cast<int>(found - Items.begin());
}

void TVNListBox::FillWithProfiles(const TVNProfiles& profiles)
{
    Clear();
    for (int32_t i = 0; i < profiles.ProfilesCount(); ++i) {
        AddItem(profiles.Profile(i).Name);
    }
    MaxOffset = profiles.ProfilesCount() - VisibleRows;
    // The view goes back to the top with nothing selected and no row under the pointer.
    Offset = 0;
    Selected = -1;
    HotRow = -1;
}

void TVNListBox::SelectText(std::string_view text)
{
    Selected = IndexOf(text);
    // The found item lands on the last visible row: Selected 10 with 5 rows gives Offset 6; a miss
    // gives Selected -1 and Offset 0.
    Offset = std::max(Selected - (VisibleRows - 1), 0);
    PlaceThumb();
}

void TVNListBox::ScrollUp()
{
    if (Offset > 0) {
        --Offset;
    }
    // The thumb is set even when Offset stays put, pulling a dragged thumb back to its place.
    PlaceThumb();
}

void TVNListBox::ScrollDown()
{
    if (Offset < MaxOffset) {
        ++Offset;
    }
    PlaceThumb();
}

TVNListBox::TThumbTravel TVNListBox::ThumbTravel(const TParts& parts) const
{
    // Between the arrows, measured on the list at full size so that the thumb keeps its place
    // while the list pops in.
    const TBounds bounds = BoundsAt(1);
    // The top of the travel lies half a thumb, the up arrow's height and 6 pixels below the list's
    // top; the bottom mirrors it with the down arrow and 7.
    const float thumbHalf = static_cast<float>(parts.Thumb->PatternHeight()) / 2;
    return {bounds.Top + thumbHalf + static_cast<float>(parts.Up->PatternHeight()) + 6,
            bounds.Bottom - thumbHalf - static_cast<float>(parts.Down->PatternHeight()) - 7};
}

float TVNListBox::ThumbPlace(const TParts& parts, int offset) const
{
    const TThumbTravel travel = ThumbTravel(parts);
    // Without a scroll range the thumb rests at the top, and no division by zero occurs.
    if (MaxOffset <= 0) {
        return travel.Highest;
    }
    // Linear between the ends: travel 40 to 140, MaxOffset 4 and offset 1 give 65.
    return travel.Highest +
           (travel.Lowest - travel.Highest) * static_cast<float>(offset) / static_cast<float>(MaxOffset);
}

void TVNListBox::PlaceThumb()
{
    const TParts parts = Parts();
    if (parts.Complete()) {
        parts.Thumb->Y = ThumbPlace(parts, Offset);
    }
}

void TVNListBox::OffsetFromThumb()
{
    const TParts parts = Parts();
    // Offset starts at 0, so missing parts or no range leave the first page.
    Offset = 0;
    if (!parts.Complete() || MaxOffset <= 0) {
        return; // nothing to scroll, and no range to divide by
    }
    // The offset whose thumb place is nearest: reading the thumb gives back the offset it was
    // placed for, and the ends of the track reach the first and the last page.
    float nearest = std::abs(parts.Thumb->Y - ThumbPlace(parts, 0));
    for (int c = 1; c <= MaxOffset; ++c) {
        const float distance = std::abs(parts.Thumb->Y - ThumbPlace(parts, c));
        // The comparison is strict, so of two equally near places the lower offset wins.
        if (distance < nearest) {
            nearest = distance;
            Offset = c;
        }
    }
}

void TVNListBox::ClampThumb(const TParts& parts) const
{
    const TThumbTravel travel = ThumbTravel(parts);
    // The method is const, yet it moves the thumb through the part pointer.
    if (parts.Thumb->Y < travel.Highest) {
        parts.Thumb->Y = travel.Highest;
    } else if (parts.Thumb->Y > travel.Lowest) {
        parts.Thumb->Y = travel.Lowest;
    }
}
