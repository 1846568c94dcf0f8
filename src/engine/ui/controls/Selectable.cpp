/*
 * Gives a control its state and shows it as a tint. The selection itself is held by the interface,
 * so a control asks there whether it is the selected one. The wanted tint is worked out anew in
 * every late frame, which is how a change in a group above or in the selection shows without any
 * notice.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

namespace qel {
namespace {

constexpr float kTintSeconds = 0.04f;

}

void Selectable::Navigation::Describe(TypeBuilder<Navigation>& type)
{
    type.Field("up", &Navigation::up)
        .Field("down", &Navigation::down)
        .Field("left", &Navigation::left)
        .Field("right", &Navigation::right);
}

void Selectable::Tints::Describe(TypeBuilder<Tints>& type)
{
    type.Field("normal", &Tints::normal)
        .Field("selected", &Tints::selected)
        .Field("pressed", &Tints::pressed)
        .Field("disabled", &Tints::disabled);
}

void Selectable::Describe(TypeBuilder<Selectable>& type)
{
    type.Field("interactable", &Selectable::_interactable)
        .Field("navigation", &Selectable::navigation)
        .Field("graphic", &Selectable::_graphic)
        .Field("tints", &Selectable::_tints);
}

bool Selectable::isInteractable() const
{
    // The walk starts at the control's own object, and a single locked group on the way up is
    // enough to lock it.
    for (const Object* above = &object(); above; above = above->parent())
        if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->isEnabled() && !group->interactable)
            return false;
    return _interactable && isActiveAndEnabled();
}

void Selectable::Select()
{
    Interface::Get().setSelection(this);
}

void Selectable::OnMove(glm::ivec2 direction)
{
    // A control that cannot be used is stepped over. Links may run in a ring, so the walk is bounded.
    Selectable* next = this;
    for (int steps = 0; next && steps < 32; ++steps) {
        const Navigation& links = next->navigation;
        // The vertical axis is looked at first. A missing link gives null, which ends the walk and
        // leaves the selection as it was.
        next = (direction.y > 0   ? links.up
                : direction.y < 0 ? links.down
                : direction.x < 0 ? links.left
                                  : links.right)
                   .get();
        if (next && next->isInteractable())
            return next->Select();
    }
}

Colour Selectable::wantedTint() const
{
    if (!isInteractable())
        return _tints.disabled;
    // Pressed wins over selected, as a control can be both.
    return _pressed ? _tints.pressed : Interface::Get().selection() == this ? _tints.selected : _tints.normal;
}

void Selectable::OnEnable()
{
    if (!_graphic)
        _graphic = GetComponent<Graphic>();
    // Set at once, so that a control does not fade in from an old tint.
    if (_graphic)
        _graphic->tint = wantedTint();
}

void Selectable::OnLateFrame()
{
    // Covers about 63% of the remaining way in each kTintSeconds, whatever the frame rate.
    if (_graphic)
        _graphic->tint = Lerp(_graphic->tint, wantedTint(), 1 - std::exp(-Time::unscaledDelta() / kTintSeconds));
}

void Selectable::OnDisable()
{
    // Otherwise it would still look pressed when it is enabled again.
    _pressed = false;
    if (Interface::Get().selection() == this)
        Interface::Get().setSelection(nullptr);
}

}
