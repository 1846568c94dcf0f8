/*
 * Turns drags and sideways pushes into a value within a range. Both go through setValue, which
 * clamps, and the fill and handle are brought into line in the late frame.
 */
#include "engine/ui/controls/Slider.h"

namespace qel {
namespace {

constexpr float kStickSteps = 10;

}

void Slider::Describe(TypeBuilder<Slider>& type)
{
    type.Base<Selectable>()
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("value", &Slider::_value)
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle)
        .Field("valueChanged", &Slider::valueChanged);
}

void Slider::setValue(float value)
{
    value = Clamp(value, _min, _max);
    // The exchange stores the new value and hands back the old one, so setting the same value
    // again raises nothing.
    if (std::exchange(_value, value) != value)
        valueChanged.Raise(value);
}

void Slider::SetRange(float min, float max)
{
    _min = min;
    _max = max;
    // Clamps the present value to the new range, which may raise the event.
    setValue(_value);
}

bool Slider::OnDrag(Vec2 point)
{
    setValue(Lerp(_min, _max, rectangle().area().FractionAt(point).x));
    return true;
}

void Slider::OnMove(glm::ivec2 direction)
{
    // One push is a tenth of the range: 5 on a range of 0 to 50.
    if (direction.x != 0)
        setValue(_value + float(direction.x) * (_max - _min) / kStickSteps);
    else
        Selectable::OnMove(direction);
}

void Slider::OnLateFrame()
{
    Selectable::OnLateFrame();
    const float fraction = InverseLerp(_min, _max, _value);
    if (_fill)
        _fill->anchorMax.x = fraction;
    if (_handle)
        _handle->anchorMin.x = _handle->anchorMax.x = fraction;
}

}
