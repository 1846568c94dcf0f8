#pragma once

#include "engine/data/BoundEvent.h"
#include "engine/scene/Component.h"

namespace qel {

class DRELK_BaseControllable;

/// Makes a control a switch that is on at its maximum, off at its minimum and in limbo between them.
class SwitchInteractionHelper final : public Component {
public:
    enum class SwitchPosition { MaxValue, Limbo, MinValue };
    using SwitchInteractionEvent = BoundEvent<>;

    static void Describe(TypeBuilder<SwitchInteractionHelper>& type);

    SwitchInteractionEvent m_OnSwitchOn;
    SwitchInteractionEvent m_OnSwitchOff;
    SwitchInteractionEvent m_OnSwitchLimbo;

    void OnCreate() override;

private:
    void MoveTo(SwitchPosition position, const SwitchInteractionEvent& event);

    Ref<DRELK_BaseControllable> _controllable;  ///< The one beside it, unless it is given another.
    SwitchPosition _switchStartPosition = SwitchPosition::MaxValue;

    SwitchPosition _currentSwitchPosition = SwitchPosition::MaxValue;
};

}
