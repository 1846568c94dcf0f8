/*
 * Keeps a state machine for one object and advances it each frame, then lets handlers aim the
 * look-at bones over the finished pose. The machine is built on first need, so a set, a get or an
 * update may be what creates it. Enabling and disabling just enter and leave the roster that
 * drives Update, which is why state and parameters outlast them.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animators.h"
#include "engine/animation/StateMachine.h"

namespace qel {

void Animator::Describe(TypeBuilder<Animator>& type)
{
    type.Field("controller", &Animator::_controller)
        .Field("lookAt", &Animator::_lookAt)
        .Field("unscaledTime", &Animator::_unscaledTime)
        .Operation("SetTrigger", &Animator::SetTrigger);
}

Animator::Animator() = default;
Animator::~Animator() = default;

StateMachine* Animator::machine()
{
    if (!_machine && _controller)
        _machine = std::make_unique<StateMachine>(object(), _controller);
    return _machine.get();
}

bool Animator::TrySet(int32_t hash, float value)
{
    if (hash == NameHash("") || !machine())
        return true;
    // FindValue also wakes a settled machine, so the new value is noticed at the next Advance.
    float* parameter = _machine->FindValue(hash);
    // NaN and infinities are dropped without a warning, as the result tells only whether the
    // parameter exists.
    if (parameter && std::isfinite(value))
        *parameter = value;
    return parameter != nullptr;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (!TrySet(NameHash(name), value))
        Log::Warning(*this, "There is no parameter \"{}\"", name);
}

void Animator::SetFloat(int32_t hash, float value)
{
    if (!TrySet(hash, value))
        Log::Warning(*this, "There is no parameter with the hash {}", hash);
}

float Animator::GetFloat(std::string_view name)
{
    const float* parameter = machine() ? _machine->FindValue(NameHash(name)) : nullptr;
    return parameter ? *parameter : 0;
}

std::string_view Animator::stateName()
{
    return machine() ? _machine->stateName() : std::string_view();
}

void Animator::Check() const
{
    if (_controller)
        for (const AnimatorController::State& state : _controller->states())
            for (const AnimatorController::Motion& motion : state.motions)
                AnimationMixer::Check(object(), *motion.clip);
}

void Animator::OnEnable()
{
    Animators::Get().running.Add(*this);
}

void Animator::OnDisable()
{
    Animators::Get().running.Remove(*this);
}

void Animator::Update()
{
    // This must precede the clips: the mixer skips unchanged values, so a resting bone would keep
    // its old turn and Aim would add to it.
    _lookAt.Relax();
    if (machine())
        _machine->Advance(_unscaledTime ? Time::unscaledDelta() : Time::delta());

    if (lookAtPass.hasHandlers()) {
        LookAtGoal goal;
        lookAtPass.Raise(goal);
        _lookAt.Aim(transform(), goal);
    }
}

}
