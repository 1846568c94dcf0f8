/*
 * Turns pushes of a stick along one axis into showing a pointer and, on return, selecting with it.
 * OnCreate subscribes only when both the pointer and the stick control exist, so the handler uses
 * the pointer unchecked.
 */
#include "game/player/pointers/AxisPointerActivate.h"

#include "toolkit/pointers/DRELK_Pointer.h"
#include "toolkit/rig/PlayerObject.h"

namespace qel {

void AxisPointerActivate::Describe(TypeBuilder<AxisPointerActivate>& type)
{
    using T = AxisPointerActivate;
    type.Field("_axis", &T::_axis)
        .Field("_direction", &T::_direction)
        .Field("_touchPadControlDisable", &T::_touchPadControlDisable);
}

void AxisPointerActivate::OnCreate()
{
    _pointer = GetComponent<DRELK_Pointer>();
    _touchPad = GetComponent<StickControl>();
    if (!_pointer || !_touchPad)
        return LogMissingComponent(*this, type().name, _pointer ? "StickControl" : "DRELK_Pointer");
    _touchPad->axisChanged(_axis).Add(this, &AxisPointerActivate::AxisChanged);
}

void AxisPointerActivate::AxisChanged(const ObjectControlEvent& event)
{
    const bool pushed = _direction == Direction::Positive ? event.axis > 0 : event.axis < 0;
    // Only a change of state goes on, so a held stick toggles once.
    if (std::exchange(_pressed, pushed) == pushed)
        return;

    // On the Y axis the selection runs before the pointer is toggled off, on the X axis after it.
    if (!pushed && _axis == Axis::Y)
        _pointer->ExecuteSelectionButtonAction();
    _pointer->Toggle(pushed);
    if (!pushed && _axis == Axis::X)
        _pointer->ExecuteSelectionButtonAction();
    if (_touchPadControlDisable)
        _touchPadControlDisable->setEnabled(!pushed);
}

}
