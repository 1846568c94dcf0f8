/*
 * A control that turns a click into an event which other code or content can answer.
 */
#pragma once

#include "engine/data/BoundEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace qel {

class Button final : public Selectable {
public:
    static void Describe(TypeBuilder<Button>& type) { type.Base<Selectable>().Field("clicked", &Button::clicked); }

    BoundEvent<> clicked;

    void OnClick() override { clicked.Raise(); }
};

}
