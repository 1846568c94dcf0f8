#pragma once

#include "engine/data/BoundEvent.h"
#include "engine/scene/Component.h"

// Components that remove or switch off what they are on.

namespace qel {

/// For objects that are only there for authoring.
class DestroyOnPlay final : public Component {
public:
    void OnCreate() override { object().Destroy(); }
};

/// Switches its object off as it is created. It can be switched on again.
class RuntimeDisable final : public Component {
public:
    void OnCreate() override { object().SetActive(false); }
};

/// Switches its object off after a while.
class DisableTimer final : public Component {
public:
    static void Describe(TypeBuilder<DisableTimer>& type);

    float disableTime = 0;  ///< Disable after time. Zero stays on.

    void OnFirstFrame() override { StartRoutine(Countdown()); }

private:
    Routine Countdown();
};

/// Raises its events as the player enters and leaves the trigger beside it.
class DoorCloseTrigger final : public Component {
public:
    static void Describe(TypeBuilder<DoorCloseTrigger>& type);

    bool disableOnTrigger = true;  ///< The first entry is the last thing that it reports.
    BoundEvent<> triggerEnterEvent;
    BoundEvent<> triggerExitEvent;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}
