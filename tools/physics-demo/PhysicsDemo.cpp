/*
 * Parses the demo's options, fills a physics world with one of the named test scenes and draws the
 * stepped world into a pixel frame. DrawWorld first fits one view to all bodies. It then paints
 * each box as a filled, outlined quad, marks contact points and the first body's joint anchors,
 * and reads the rendered frame back. Colours are 32-bit words with the top byte set.
 */
#include "tools/physics-demo/PhysicsDemo.h"

#include "physics/HGEScene.h"
#include "physics/HGEWorld.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/Screenshot.h"
#include "platform/VideoSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string_view>

namespace
{

constexpr uint32_t kBackground = 0xFF20242C;
constexpr uint32_t kImmovable = 0xFF707880;
constexpr uint32_t kMovable = 0xFFC08040;
constexpr uint32_t kOutline = 0xFF101010;
constexpr uint32_t kContact = 0xFFFF3030;
constexpr uint32_t kAnchor = 0xFFFFE040;
constexpr float kMargin = 20.0f;

// Only a string made wholly of digits, with no trailing text, passes, and its value must be at
// least `low`: "12x" and "" fail. Any upper bound is left to the caller.
bool ParseInt(std::string_view text, int low, int& value)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && value >= low;
}

// World to screen: uniform scale, the bodies' bounds centred horizontally and resting on the
// bottom margin.
struct TView {
    float Scale = 1;
    THGEVector Offset;

    TPoint2 ToScreen(THGEVector p) const { return {Offset.X + Scale * p.X, Offset.Y + Scale * p.Y}; }

    // For a box turned by R, |R| times its half size gives the half extents of its axis-aligned
    // bounds. A 20×10 box turned 90 degrees reaches 5 across and 10 up.
    static TView Fit(const THGEWorld& world)
    {
        float minX = std::numeric_limits<float>::max();
        float minY = minX;
        float maxX = -minX;
        float maxY = -minX;
        for (const IHGEBody& body : world.GetBodies()) {
            const THGEVector p = body->GetPosition();
            const THGEVector reach =
                Abs(THGEMatrix::Rotation(body->GetRotation())) * (0.5f * body->GetWidth());
            if (!std::isfinite(p.X) || !std::isfinite(p.Y))
                continue;
            minX = std::min(minX, p.X - reach.X);
            maxX = std::max(maxX, p.X + reach.X);
            minY = std::min(minY, p.Y - reach.Y);
            maxY = std::max(maxY, p.Y + reach.Y);
        }
        TView view;
        // With no body at a finite position the bounds stay inverted, and the default view with
        // scale 1 is returned.
        if (minX > maxX)
            return view;
        const float width = static_cast<float>(TDevice::kWidth) - 2 * kMargin;
        const float height = static_cast<float>(TDevice::kHeight) - 2 * kMargin;
        // The view only ever shrinks, never enlarges. On the 800×600 screen with 20 px margins,
        // bounds 1520 wide give 760 / 1520 = 0.5.
        view.Scale = std::min({1.0f, width / (maxX - minX), height / (maxY - minY)});
        // Centres the bounds across the screen and puts their largest y, the bottom on screen,
        // kMargin above the lower edge.
        view.Offset = {0.5f * static_cast<float>(TDevice::kWidth) - view.Scale * 0.5f * (minX + maxX),
                       static_cast<float>(TDevice::kHeight) - kMargin - view.Scale * maxY};
        return view;
    }
};

uint32_t BodyColor(const THGEBody& body)
{
    if (body.IsStatic())
        return kImmovable;
    // Heavier boxes darker, so stacks of mixed crates read at a glance.
    const float shade = std::clamp(1.0f - std::log10(1.0f + body.GetMass()) / 3.0f, 0.4f, 1.0f);
    const auto channel = [shade](uint32_t color, int shift) {
        return static_cast<uint32_t>(static_cast<float>((color >> shift) & 0xFF) * shade) << shift;
    };
    return 0xFF000000u | channel(kMovable, 16) | channel(kMovable, 8) | channel(kMovable, 0);
}

void DrawBody(TCanvas& canvas, const TView& view, const THGEBody& body)
{
    const THGEMatrix rot = THGEMatrix::Rotation(body.GetRotation());
    const THGEVector h = 0.5f * body.GetWidth();
    // The corners are in winding order, so the outline loop joins neighbours and closes from the
    // last corner back to the first.
    const THGEVector corners[] = {{-h.X, -h.Y}, {h.X, -h.Y}, {h.X, h.Y}, {-h.X, h.Y}};
    TQuad quad;
    for (int i = 0; i < 4; ++i)
        quad[i] = view.ToScreen(body.GetPosition() + rot * corners[i]);
    canvas.FillQuad(quad, UniformColors(BodyColor(body)));
    for (int i = 0; i < 4; ++i)
        canvas.Line(quad[i], quad[(i + 1) % 4], kOutline);
}

void DrawMark(TCanvas& canvas, TPoint2 at, uint32_t color)
{
    canvas.FillRect(at.X - 1.5f, at.Y - 1.5f, 3, 3, color);
}

} // namespace

// Options come strictly in pairs, so an option with no value after it fails before it is even
// looked at. A repeated option overrides the earlier one. At the first failure `error` is set and
// the remaining arguments are not read.
bool TDemoOptions::Parse(int argc, char** argv, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc) {
            error = "missing value after " + std::string(option);
            return false;
        }
        const std::string_view value = argv[++i];
        if (option == "--scene") {
            Scene = value;
        } else if (option == "--out") {
            Out = value;
        } else if (option == "--size") {
            if (!ParseInt(value, 1, Size) || Size > 60) {
                error = "--size takes a number from 1 to 60";
                return false;
            }
        } else if (option == "--steps") {
            if (!ParseInt(value, 0, Steps)) {
                error = "--steps takes a number of 0 or more";
                return false;
            }
        } else {
            error = "unknown option " + std::string(option);
            return false;
        }
    }
    return true;
}

bool BuildDemoScene(const TDemoOptions& options, THGEWorld& world)
{
    const std::map<std::string, THGEScene (*)(int), std::less<>> scenes = {
        {"pyramid", [](int size) { return THGEScene::Pyramid(size); }},
        {"stack", [](int size) { return THGEScene::Stack(size); }},
        {"chain", [](int size) { return THGEScene::Chain(size); }},
        {"level", [](int) { return THGEScene::Level(); }},
    };
    const auto scene = scenes.find(options.Scene);
    if (scene == scenes.end())
        return false;
    // Each scene builder takes the size; the level scene ignores it.
    scene->second(options.Size).AddTo(world);
    return true;
}

void DrawWorld(THGEWorld& world, TPixels& frame, std::string& error)
{
    // The video system and device live only for this call. If the device cannot start, its error
    // is returned and `frame` is left untouched.
    TVideoSystem video(true);
    TDevice device(true);
    if (!device.Initialize()) {
        error = device.LastError();
        return;
    }
    TCanvas canvas(device.RendererHandle());
    device.SetCanvas(&canvas);
    const TView view = TView::Fit(world);
    // The drawing order sets the layering: bodies first, then the red contact marks, then the
    // yellow anchors on top.
    device.Render(kBackground, [&] {
        for (const IHGEBody& body : world.GetBodies())
            DrawBody(canvas, view, *body);
        THGEArbiterList& arbiters = world.GetArbiters();
        for (const THGEArbiter* a = arbiters.First(); a; a = arbiters.Next()) {
            for (int i = 0; i < a->GetContactCount(); ++i)
                DrawMark(canvas, view.ToScreen(a->GetContact(i).Position), kContact);
        }
        for (const IHGEJoint& joint : world.GetJoints()) {
            // The anchor's world point is the first body's local anchor, rotated and moved by that
            // body's current pose.
            const THGEBody& body = *joint->GetBody1();
            const THGEVector anchor =
                body.GetPosition() + THGEMatrix::Rotation(body.GetRotation()) * joint->GetLocalAnchor1();
            DrawMark(canvas, view.ToScreen(anchor), kAnchor);
        }
    });
    // The frame is read back after Render, so it holds the finished picture; a failure is reported
    // only through `error`.
    if (!device.CaptureFrame(frame))
        error = "the frame could not be read back";
}
