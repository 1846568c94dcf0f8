#pragma once

#include "game/interaction/highlight/VRInteractionSettings.h"
#include "toolkit/highlight/InteractObjectHighlighter.h"

namespace qel {

/// Highlights an object with a colour that fades in, pulses and fades out, in game time.
class Vask_InteractObjectHighlighter final : public InteractObjectHighlighter {
public:
    enum class HighlightFadeState { Idle, In, Running, Out };

    static void Describe(TypeBuilder<Vask_InteractObjectHighlighter>& type);

    /// The colour counts for nothing: the kind of interaction decides.
    void Highlight(Colour colour) override;
    void Unhighlight() override;

    /// Gives it the pointer's colours, until the next interaction.
    void SetPointerHighlight(Object& object);

    void OnFrame() override;
    void OnDisable() override;

private:
    using Definition = VRInteractionSettings::InteractionTypeDef;

    HighlightEvent SetEventArgs(InteractionType interaction, Object* interactingObject) override;

    /// Null for a kind of interaction that has none.
    const Definition* GetInteractionData() const;
    template <class Definitions>
    const Definition* ChooseFrom(const Definitions& definitions) const;

    void Animate(const VRInteractionSettings& settings);
    Colour AdvancePulse(const VRInteractionSettings& settings);
    void StartFade(HighlightFadeState state, Colour from);

    /// True when the fade is over.
    bool AdvanceFade(Colour target, float seconds);
    void Paint(Colour colour);

    Colour _noHighlightColour = kClear;
    bool _allowClearColours = false;              ///< Without it, transparent black is never painted.
    bool _overrideInteractionParameters = false;  ///< The six below hold over the game's.
    Definition _nearTouch;
    Definition _touch;
    Definition _grab;
    Definition _pickedUp;
    Definition _use;
    Definition _pointer;

    InteractionType _currentInteractionType = InteractionType::None;
    bool _pointerInteractionType = false;
    HighlightFadeState _highlightState = HighlightFadeState::Idle;
    HighlightFadeState _highlightStatePrev = HighlightFadeState::Out;
    float _fadeTimer = 0;
    float _highlightTimer = 0;  ///< The clock of the pulse.
    Colour _startColour = kClear;
    Colour _currentColour = kClear;
};

}
