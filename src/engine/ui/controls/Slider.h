#pragma once

#include "engine/data/BoundEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace qel {

/// A value that runs from the left of its rectangle to the right.
class Slider final : public Selectable {
public:
    static void Describe(TypeBuilder<Slider>& type);

    BoundEvent<float> valueChanged;

    float value() const { return _value; }
    void setValue(float value);
    void SetRange(float min, float max);

    bool OnDrag(Vec2 point) override;
    void OnMove(glm::ivec2 direction) override;
    void OnLateFrame() override;

private:
    float _min = 0;
    float _max = 1;
    float _value = 0;
    Ref<Rectangle> _fill;    ///< A child that is stretched up to the value.
    Ref<Rectangle> _handle;  ///< A child that is moved to the value.
};

}
