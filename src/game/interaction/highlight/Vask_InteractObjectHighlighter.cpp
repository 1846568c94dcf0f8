/*
 * Runs a small state machine that paints the object's highlight from frame to frame. Highlight and
 * Unhighlight only switch the state and note the colour to fade from, while OnFrame does the
 * painting through Animate. SetEventArgs picks the kind of interaction, and with it the colours of
 * the pulse. Fade times come from the game-wide settings even when the object overrides its
 * colours, so without those settings a started fade stands still.
 */
#include "game/interaction/highlight/Vask_InteractObjectHighlighter.h"

#include "engine/system/Time.h"
#include "toolkit/highlight/BaseHighlighter.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

using enum Vask_InteractObjectHighlighter::HighlightFadeState;

void Vask_InteractObjectHighlighter::Describe(TypeBuilder<Vask_InteractObjectHighlighter>& type)
{
    using T = Vask_InteractObjectHighlighter;
    type.Base<InteractObjectHighlighter>()
        .Field("_noHighlightColour", &T::_noHighlightColour)
        .Field("_allowClearColours", &T::_allowClearColours)
        .Field("_overrideInteractionParameters", &T::_overrideInteractionParameters)
        .Field("_nearTouch", &T::_nearTouch)
        .Field("_touch", &T::_touch)
        .Field("_grab", &T::_grab)
        .Field("_pickedUp", &T::_pickedUp)
        .Field("_use", &T::_use)
        .Field("_pointer", &T::_pointer);
}

void Vask_InteractObjectHighlighter::Highlight(Colour)
{
    // The pulse clock restarts only from Idle. A highlight that returns during a fade-out starts
    // at the current colour, and in the other two states the call changes nothing.
    if (_highlightState == Idle) {
        _highlightTimer = 0;
        StartFade(In, _noHighlightColour);
    } else if (_highlightState == Out) {
        StartFade(In, _currentColour);
    }
}

void Vask_InteractObjectHighlighter::Unhighlight()
{
    // A fade-out under way is left alone, since starting it again would reset its timer and delay
    // the end.
    if (_highlightState == In || _highlightState == Running)
        StartFade(Out, _currentColour);
}

void Vask_InteractObjectHighlighter::SetPointerHighlight(Object& object)
{
    SetEventArgs(InteractionType::Use, &object);
    // Must follow SetEventArgs, which clears this flag.
    _pointerInteractionType = true;
}

HighlightEvent Vask_InteractObjectHighlighter::SetEventArgs(InteractionType interaction, Object* interactingObject)
{
    _currentInteractionType = interaction;
    _pointerInteractionType = false;
    if (const Definition* definition = GetInteractionData(); !definition || !definition->_enable)
        Unhighlight();
    return InteractObjectHighlighter::SetEventArgs(interaction, interactingObject);
}

template <class Definitions>
auto Vask_InteractObjectHighlighter::ChooseFrom(const Definitions& definitions) const -> const Definition*
{
    if (_pointerInteractionType)
        return &definitions._pointer;
    switch (_currentInteractionType) {
    case InteractionType::NearTouch: return &definitions._nearTouch;
    case InteractionType::Touch: return &definitions._touch;
    case InteractionType::Grab: return PlayerRig::HandOf(transform()) ? &definitions._pickedUp : &definitions._grab;
    case InteractionType::Use: return &definitions._use;
    default: return nullptr;
    }
}

auto Vask_InteractObjectHighlighter::GetInteractionData() const -> const Definition*
{
    if (_overrideInteractionParameters)
        return ChooseFrom(*this);
    const VRInteractionSettings* settings = VRInteractionSettings::GameWide();
    return settings ? ChooseFrom(*settings) : nullptr;
}

void Vask_InteractObjectHighlighter::OnFrame()
{
    if (_highlightState == Idle) {
        // The resting colour is painted once, on the first idle frame after another state. The
        // previous state starts as Out, so a new object gets it too.
        if (_highlightStatePrev != Idle)
            Paint(_noHighlightColour);
    } else if (const VRInteractionSettings* settings = VRInteractionSettings::GameWide()) {
        Animate(*settings);
    }
    _highlightStatePrev = _highlightState;
}

void Vask_InteractObjectHighlighter::OnDisable()
{
    // It hears of no interaction's end from now on, and must not come back glowing.
    InteractObjectHighlighter::OnDisable();
    _highlightState = Idle;
    // Any state but Idle would do: it makes the next idle frame paint the resting colour.
    _highlightStatePrev = Out;
}

void Vask_InteractObjectHighlighter::Animate(const VRInteractionSettings& settings)
{
    const Colour pulse = AdvancePulse(settings);
    if (_highlightState == Running) {
        Paint(pulse);
    } else if (_highlightState == In) {
        if (AdvanceFade(pulse, settings._fadeInTime))
            _highlightState = Running;
    } else if (AdvanceFade(_noHighlightColour, settings._fadeOutTime)) {
        // The last step of a fade stops short of its target, so the end colour is painted here.
        // OnFrame then records Idle and does not paint it again.
        Paint(_noHighlightColour);
        _highlightState = Idle;
    }
}

Colour Vask_InteractObjectHighlighter::AdvancePulse(const VRInteractionSettings& settings)
{
    // Takes the time before this frame is added, so a new pulse begins at 0. With a period of 2, a
    // clock of 5 reads the curve at 1.
    const float clock = std::exchange(_highlightTimer, _highlightTimer + Time::delta());
    const Definition* definition = GetInteractionData();
    if (!definition)
        return kClear;

    const bool custom = definition->_customCurve;
    const Curve& curve = custom ? definition->_pulseAnimationCurve : settings._pulseAnimationCurve;
    const float period = custom ? definition->_pulseAnimationCurveLength : settings._pulseAnimationCurveLength;
    return Lerp(definition->_min, definition->_max, curve.Evaluate(period > 0 ? std::fmod(clock, period) : 0));
}

void Vask_InteractObjectHighlighter::StartFade(HighlightFadeState state, Colour from)
{
    _highlightState = state;
    _startColour = from;
    _fadeTimer = 0;
}

bool Vask_InteractObjectHighlighter::AdvanceFade(Colour target, float seconds)
{
    // Paints before the timer moves. With 0.5 seconds and frames of 0.125, the fractions are 0,
    // 0.25, 0.5 and 0.75, and the fourth call returns true. A time of zero paints the target at
    // once.
    Paint(Lerp(_startColour, target, seconds > 0 ? _fadeTimer / seconds : 1));
    _fadeTimer += Time::delta();
    return _fadeTimer >= seconds;
}

void Vask_InteractObjectHighlighter::Paint(Colour colour)
{
    // Kept even when a clear colour is not painted, since the next fade starts from it.
    _currentColour = colour;
    BaseHighlighter& highlighter = InitialiseHighlighter(colour);
    if (colour != kClear || _allowClearColours)
        highlighter.Highlight(colour, 0);
}

}
