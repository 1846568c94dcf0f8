/*
 * Runs the rig in a window on an ordinary screen. Poll gathers SDL's events into the player's
 * input, fits the one eye to the window, and then has the player turn that input into a rig state.
 * Present draws the finished picture, lays the crosshair over it and swaps. Guiding, refusing and
 * levelling the look are passed straight on to the player.
 */
#include "engine/xr/Station.h"
#include "engine/xr/Window.h"
#include "engine/xr/desktop/DeskPlayer.h"
#include "engine/xr/desktop/KeyHelp.h"
#include "engine/xr/desktop/WristDial.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace qel {
namespace {

constexpr float kVerticalDegrees = 70;

/// By place rather than by letter, so that every layout has them under the same fingers.
/// content/common/desktop/KeyHelp.json tells the player.
constexpr std::pair<SDL_Scancode, DeskKey> kKeys[] = {
    {SDL_SCANCODE_W, DeskKey::Forward},
    {SDL_SCANCODE_S, DeskKey::Back},
    {SDL_SCANCODE_A, DeskKey::Left},
    {SDL_SCANCODE_D, DeskKey::Right},
    {SDL_SCANCODE_UP, DeskKey::StickUp},
    {SDL_SCANCODE_DOWN, DeskKey::StickDown},
    {SDL_SCANCODE_LEFT, DeskKey::StickLeft},
    {SDL_SCANCODE_RIGHT, DeskKey::StickRight},
    {SDL_SCANCODE_C, DeskKey::Crouch},
    {SDL_SCANCODE_E, DeskKey::Keep},
    {SDL_SCANCODE_F, DeskKey::Throw},
    {SDL_SCANCODE_Q, DeskKey::SwapHands},
    {SDL_SCANCODE_R, DeskKey::TurnWrist},
    {SDL_SCANCODE_LCTRL, DeskKey::MoveHand},
    {SDL_SCANCODE_1, DeskKey::RightOne},
    {SDL_SCANCODE_2, DeskKey::RightTwo},
    {SDL_SCANCODE_3, DeskKey::LeftOne},
    {SDL_SCANCODE_4, DeskKey::LeftTwo},
    {SDL_SCANCODE_LSHIFT, DeskKey::LeftStickClick},
    {SDL_SCANCODE_SPACE, DeskKey::RightStickClick},
    {SDL_SCANCODE_ESCAPE, DeskKey::Menu},
    {SDL_SCANCODE_H, DeskKey::Help},
};

constexpr std::pair<int, DeskKey> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, DeskKey::Grab},
    {SDL_BUTTON_RIGHT, DeskKey::Use},
    {SDL_BUTTON_MIDDLE, DeskKey::MoveHand},
};

// A clear confined by the scissor box, which needs no shader or vertices. The caller must have
// switched the scissor test on, or this would fill the whole window. A radius of 2 gives a square
// of 4 by 4 pixels.
void FillSquare(PixelSize centre, int radius, Vec3 colour)
{
    const float rgba[] = {colour.x, colour.y, colour.z, 1};
    glScissor(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
    glClearNamedFramebufferfv(0, GL_COLOR, 0, rgba);
}

/// A window, where a keyboard and a mouse stand for the head and both hands.
class Desktop final : public Station {
public:
    // So that the eye has a size and a field of view even before the first Poll.
    Desktop() { FitEye(); }

    void Begin(RigState& state) override { _player.Begin(state); }
    void Poll(RigState& state) override;
    void Guide(Hand hand, const HeldWay& way) override { _player.Guide(hand, way); }
    void Refuse(Hand hand) override { _player.Refuse(hand); }
    void LookLevel() override { _player.LookLevel(); }

    std::span<const Eye> eyes() const override { return {&_eye, 1}; }
    PixelSize screenSize() const override { return _eye.size; }
    void MakeCurrent() override { _window.MakeCurrent(); }
    bool BeginFrame() override { return !_window.isMinimised(); }
    void Present(const Picture& picture) override;

private:
    void Handle(const SDL_Event& event);
    void SetKey(const auto& table, int code, bool down);
    void FitEye();
    void DrawCrosshair() const;

    Window _window{Window::Role::Game};
    DeskPlayer _player;
    KeyHelp _help;
    WristDial _wristDial;
    Eye _eye;
};

void Desktop::Poll(RigState& state)
{
    _window.Pace();
    _window.PollEvents([this](const SDL_Event& event) { Handle(event); });
    FitEye();

    // Must come before the player's Poll, which wipes the frame's presses.
    if (_player.input.WentDown(DeskKey::Help))
        _help.Toggle();
    _help.Place(_eye.fieldOfView);

    _player.hasFocus = _window.hasFocus();
    // Relative mode hides the cursor and goes on reporting movement past the window's edge.
    // Without focus the cursor is given back.
    SDL_SetRelativeMouseMode(SDL_bool(_player.hasFocus));
    _player.Poll(state);
    // After the player's Poll, so that the dial shows the wrist as this frame has turned it.
    _wristDial.Show(_player.wristTurn());
}

void Desktop::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A repeat would count as a new press: holding H would flip the help on and off.
        if (!event.key.repeat)
            SetKey(kKeys, event.key.keysym.scancode, event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: SetKey(kMouseButtons, event.button.button, event.type == SDL_MOUSEBUTTONDOWN); break;
    case SDL_MOUSEMOTION:
        // Outside relative mode this is the ordinary cursor passing over the window, which should
        // not turn the head.
        if (SDL_GetRelativeMouseMode())
            _player.input.mouse += Vec2(event.motion.xrel, event.motion.yrel);
        break;
    // Summed, as several events can arrive in one frame, and precise, as smooth wheels send parts
    // of a notch.
    case SDL_MOUSEWHEEL: _player.input.wheel += event.wheel.preciseY; break;
    }
}

// A template over the table, as keys and mouse buttons have codes of different types. A code that
// is not in it does nothing.
void Desktop::SetKey(const auto& table, int code, bool down)
{
    for (const auto& [bound, key] : table)
        if (bound == code)
            down ? _player.input.Press(key) : _player.input.Release(key);
}

// The vertical angle is fixed, so a wider window sees more to the sides.
void Desktop::FitEye()
{
    _eye.size = _window.size();
    _eye.fieldOfView = FieldOfView::Symmetric(kVerticalDegrees, float(_eye.size.x) / float(_eye.size.y));
}

void Desktop::Present(const Picture& picture)
{
    // A picture made for the screen is preferred and goes without a crosshair. Otherwise the first
    // eye's is shown, with the crosshair drawn over it before the swap.
    _window.Draw(picture.screen.value_or(picture.eyes[0]));
    if (!picture.screen)
        DrawCrosshair();
    _window.Swap();
}

/// A dot, with four more around it when there is something to take, or four dim ones further out when there is
/// something that could be taken from closer by.
void Desktop::DrawCrosshair() const
{
    constexpr PixelSize kDots[] = {{0, 0}, {8, 0}, {-8, 0}, {0, 8}, {0, -8}};
    constexpr Vec3 kDark(0.1f), kLight(1), kDim(0.55f, 0.5f, 0.45f);
    // Whole steps keep the dots sharp: 1 for a height of 1080, 2 from 1200 and 3 from 2400.
    const int scale = 1 + _eye.size.y / 1200;
    const bool far = _player.seesThingOutOfReach();
    const int spread = far ? 2 : 1;
    glEnable(GL_SCISSOR_TEST);
    // The middle dot stands first in the table, so that taking just one leaves it alone.
    for (const PixelSize& dot : std::span(kDots).first(_player.seesHandyThing() || far ? 5 : 1)) {
        const bool isMiddle = dot == PixelSize();
        // The dark square is twice as wide and goes down first, which leaves a rim that shows up
        // against a bright scene. At scale 1 that is 4 pixels under 2, with the outer dots 8
        // pixels from the middle, or 16 when the thing is too far away.
        FillSquare(_eye.size / 2 + dot * spread * scale, 2 * scale, kDark);
        FillSquare(_eye.size / 2 + dot * spread * scale, scale, far && !isMiddle ? kDim : kLight);
    }
    // Left on, it would confine later clears and drawing to the last dot.
    glDisable(GL_SCISSOR_TEST);
}

}

std::shared_ptr<Station> Station::OpenDesktop()
{
    return std::make_shared<Desktop>();
}

}
