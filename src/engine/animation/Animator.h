#pragma once

#include "engine/animation/LookAtRig.h"
#include "engine/math/NameHash.h"
#include "engine/scene/Component.h"

namespace qel {

class AnimatorController;
class StateMachine;

/// Plays a "controller" on its object and those below it, and then turns the bones of "lookAt".
/// While it is disabled or inactive it keeps its state and its parameters.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    Animator();
    ~Animator() override;

    // A parameter goes by its name or the NameHash of that. One that the controller lacks is warned of, unless the name
    // is empty or there is no controller.

    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t hash, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetBool(int32_t hash, bool value) { SetFloat(hash, value); }

    /// It stays set until a transition uses it up.
    void SetTrigger(const std::string& name) { SetBool(name, true); }

    float GetFloat(std::string_view name);
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }

    /// The state that it is in or fading into. Empty without a controller.
    std::string_view stateName();

    /// Raised in each frame once the clips have posed it. It looks at nothing unless a handler fills in the goal.
    Event<LookAtGoal&> lookAtPass;

    void Check() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animators;

    void Update();
    bool TrySet(int32_t hash, float value);
    StateMachine* machine();

    std::shared_ptr<AnimatorController> _controller;
    LookAtRig _lookAt;
    bool _unscaledTime = false;  ///< It goes on while the game is paused.
    std::unique_ptr<StateMachine> _machine;
};

}
