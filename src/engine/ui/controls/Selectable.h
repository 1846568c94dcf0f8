#pragma once

#include "engine/system/Event.h"
#include "engine/ui/Rectangle.h"

namespace qel {

class Graphic;

/// A control. One at a time is selected, by a pointer that rests on it or by the stick.
class Selectable : public Element {
public:
    /// Where the stick leads from here.
    struct Navigation {
        static void Describe(TypeBuilder<Navigation>& type);

        Ref<Selectable> up, down, left, right;
    };

    /// The tint of its graphic in each state.
    struct Tints {
        static void Describe(TypeBuilder<Tints>& type);

        Colour normal = Colour::Rgb(0.72f, 0.72f, 0.72f);
        Colour selected = kWhite;
        Colour pressed = Colour::Rgb(0.5f, 0.5f, 0.5f);
        Colour disabled{0.5f, 0.5f, 0.5f, 0.5f};
    };

    static void Describe(TypeBuilder<Selectable>& type);

    Navigation navigation;
    Event<> selected;

    /// False also while it is switched off or a group above it is locked.
    bool isInteractable() const;
    void setInteractable(bool interactable) { _interactable = interactable; }

    void Select();

    // What the interface tells it. A point is in its object's own space.

    void setPressed(bool pressed) { _pressed = pressed; }
    virtual void OnClick() {}

    /// While a pointer holds it, from the press on. False leaves the drag to a scroll view above it.
    virtual bool OnDrag(Vec2 /*point*/) { return false; }

    /// The stick was pushed one way: one of the axes is 1 or -1.
    virtual void OnMove(glm::ivec2 direction);

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Colour wantedTint() const;

    Ref<Graphic> _graphic;  ///< The one beside it unless it was given another.
    Tints _tints;
    bool _interactable = true;
    bool _pressed = false;
};

}
