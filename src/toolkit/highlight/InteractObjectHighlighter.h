#pragma once

#include "toolkit/grab/InteractableListener.h"

namespace qel {

class BaseHighlighter;

struct HighlightEvent {
    InteractionType interactionType;
    Ref<Object> interactingObject;
};

/// Highlights an interactable object in the colour of the closest thing that is being done to it.
class InteractObjectHighlighter : public InteractableListener {
public:
    static void Describe(TypeBuilder<InteractObjectHighlighter>& type);

    Event<const HighlightEvent&> highlighted;
    Event<const HighlightEvent&> unhighlighted;

    /// A clear colour unhighlights.
    virtual void Highlight(Colour colour);
    virtual void Unhighlight();

    void OnDisable() override;

protected:
    bool SetupListeners() override;

    /// Follows each Highlight or Unhighlight that an interaction causes.
    virtual HighlightEvent SetEventArgs(InteractionType interaction, Object* interactingObject)
    {
        return {interaction, interactingObject};
    }

    /// The one that it was given, or the one on the object to highlight, or else a glow. It is initialised once.
    BaseHighlighter& InitialiseHighlighter(Colour colour);

private:
    void Refresh(InteractionType changed, Object& interactingObject);

    Ref<Object> _objectToHighlight;  ///< The interactable object's unless it is given another.
    Ref<BaseHighlighter> _highlighter;
    Colour _nearTouchColour;
    Colour _touchColour{1, 0.85f, 0.5f, 0.35f};
    Colour _grabColour;
    Colour _useColour;
    bool _isInitialised = false;
};

}
