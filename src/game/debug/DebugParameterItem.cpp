/*
 * Runs a menu row through one function, which both acts on a click and supplies the row's name and
 * value. Setup comes first, as it stores that function and finds the scroll view. From then on a
 * click, a slider move and a refresh all pass through Call, which writes the two labels.
 */
#include "game/debug/DebugParameterItem.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/debug/DebugScrollView.h"

namespace qel {

void DebugParameterItem::Describe(TypeBuilder<DebugParameterItem>& type)
{
    type.Field("_nameText", &DebugParameterItem::_nameText)
        .Field("_valueText", &DebugParameterItem::_valueText)
        .Operation("OnClick", &DebugParameterItem::OnClick);
}

void DebugParameterItem::Setup(DebugParameterFunction func, SliderAction funcSlider)
{
    _func = std::move(func);
    _dsv = GetComponentInParent<DebugScrollView>(Inactive::Include);
    if (auto* slider = funcSlider ? GetComponentInChildren<Slider>(Inactive::Include) : nullptr) {
        slider->valueChanged.Add(this, [this, funcSlider](float value) {
            // The row can outlive the function's owner until the next refresh of the panel. The
            // slider action may use that owner, so it runs only while the function still holds.
            if (_func)
                funcSlider(value);
            Refresh();
        });
    }
    Refresh();
}

void DebugParameterItem::OnClick()
{
    // A click made while the list is being dragged is dropped. A row with no scroll view above it
    // takes every click.
    if (!_dsv || !_dsv->isDragging())
        Call(true);
}

void DebugParameterItem::Call(bool clicked) const
{
    // An empty function, or one whose owner is gone, leaves the old texts standing.
    if (!_func)
        return;
    std::string name, value;
    _func(clicked, name, value);
    SetText(name, value);
}

void DebugParameterItem::SetText(const std::string& name, const std::string& value) const
{
    _nameText->setText(name);
    _valueText->setText(value);
}

}
