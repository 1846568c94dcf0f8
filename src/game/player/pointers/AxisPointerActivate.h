#pragma once

#include "toolkit/locomotion/StickControl.h"

namespace qel {

class DRELK_Pointer;

/// Shows the pointer beside it while the stick is pushed one way, and selects when the stick comes back.
class AxisPointerActivate final : public Component {
public:
    using Axis = StickAxis;
    enum class Direction { Positive, Negative };

    static void Describe(TypeBuilder<AxisPointerActivate>& type);

    void OnCreate() override;

private:
    void AxisChanged(const ObjectControlEvent& event);

    Axis _axis = Axis::X;
    Direction _direction = Direction::Positive;
    Ref<StickControl> _touchPadControlDisable;  ///< It is off while the pointer shows.

    Ref<DRELK_Pointer> _pointer;
    Ref<StickControl> _touchPad;
    bool _pressed = false;
};

}
