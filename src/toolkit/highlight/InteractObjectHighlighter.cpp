/*
 * Listens for interactions beginning and ending, and each time works out afresh from the object's
 * state which colour it should have. Refresh paints first and raises the matching event
 * afterwards. The highlighter is looked up, or created, when a colour that is not clear is first
 * needed.
 */
#include "toolkit/highlight/InteractObjectHighlighter.h"

#include "toolkit/highlight/GlowHighlighter.h"

namespace qel {

void InteractObjectHighlighter::Describe(TypeBuilder<InteractObjectHighlighter>& type)
{
    using T = InteractObjectHighlighter;
    type.Base<InteractableListener>()
        .Field("objectToHighlight", &T::_objectToHighlight)
        .Field("highlighter", &T::_highlighter)
        .Field("nearTouchColour", &T::_nearTouchColour)
        .Field("touchColour", &T::_touchColour)
        .Field("grabColour", &T::_grabColour)
        .Field("useColour", &T::_useColour);
}

// False means that there is no object yet and that nothing was subscribed.
bool InteractObjectHighlighter::SetupListeners()
{
    if (!objectToAffect)
        return false;
    for (const InteractionType interaction : kInteractionTypes) {
        const auto refresh = [this, interaction](const InteractableEvent& event) {
            Refresh(interaction, event.interactingObject);
        };
        objectToAffect->began(interaction).Add(this, refresh);
        objectToAffect->ended(interaction).Add(this, refresh);
    }
    return true;
}

void InteractObjectHighlighter::Refresh(InteractionType changed, Object& interactingObject)
{
    // The first interaction that is still going on wins. When a grab ends while the hand still
    // touches, the touch colour is shown and `highlighted` is raised with Touch. One whose colour
    // is clear wins as well, and hides those after it.
    const std::pair<InteractionType, Colour> closestFirst[] = {{InteractionType::Use, _useColour},
                                                               {InteractionType::Grab, _grabColour},
                                                               {InteractionType::Touch, _touchColour},
                                                               {InteractionType::NearTouch, _nearTouchColour}};
    for (const auto& [interaction, colour] : closestFirst) {
        if (objectToAffect->Is(interaction)) {
            Highlight(colour);
            return highlighted.Raise(SetEventArgs(interaction, &interactingObject));
        }
    }
    Unhighlight();
    unhighlighted.Raise(SetEventArgs(changed, &interactingObject));
}

BaseHighlighter& InteractObjectHighlighter::InitialiseHighlighter(Colour colour)
{
    Object& painted = _objectToHighlight ? *_objectToHighlight : objectToAffect ? objectToAffect->object() : object();
    if (!_highlighter) {
        _highlighter = painted.GetComponent<BaseHighlighter>();
        // A highlighter found anew has not been initialised, even if an earlier one was.
        _isInitialised = false;
    }
    if (!_highlighter)
        _highlighter = painted.AddComponent<GlowHighlighter>();
    if (!std::exchange(_isInitialised, true))
        _highlighter->Initialise(colour, &painted);
    return *_highlighter;
}

void InteractObjectHighlighter::Highlight(Colour colour)
{
    if (colour == kClear)
        InteractObjectHighlighter::Unhighlight();
    else
        InitialiseHighlighter(colour).Highlight(colour);
}

void InteractObjectHighlighter::Unhighlight()
{
    // One that was assigned but has not been initialised has nothing to take off.
    if (_highlighter && _isInitialised)
        _highlighter->Unhighlight();
}

void InteractObjectHighlighter::OnDisable()
{
    InteractableListener::OnDisable();
    // Takes off a colour that is still showing, without raising `unhighlighted`.
    InteractObjectHighlighter::Unhighlight();
}

}
