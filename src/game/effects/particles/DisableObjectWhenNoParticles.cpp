/*
 * Gathers the particle systems of its object, or of its children as well, at the first frame and
 * then polls them every frame. They share one timer: a system with particles sets it to zero, one
 * without adds the frame's time, and reaching the limit switches the whole object off.
 */
#include "game/effects/particles/DisableObjectWhenNoParticles.h"

#include "engine/particles/ParticleSystem.h"

namespace qel {

void DisableObjectWhenNoParticles::Describe(TypeBuilder<DisableObjectWhenNoParticles>& type)
{
    using T = DisableObjectWhenNoParticles;
    type.Field("_includeChildren", &T::_includeChildren).Field("_disableTime", &T::_disableTime);
}

void DisableObjectWhenNoParticles::OnFirstFrame()
{
    _particleSystem.clear();
    if (_includeChildren)
        object().Search([this](Object& each) {
            for (ParticleSystem* system : each.GetComponents<ParticleSystem>())
                _particleSystem.emplace_back(system);
            return false;
        });
    else
        _particleSystem.emplace_back(GetComponent<ParticleSystem>());
}

void DisableObjectWhenNoParticles::OnFrame()
{
    for (const Ref<ParticleSystem>& system : _particleSystem) {
        // A system that is gone counts as empty, so it cannot keep the object active.
        if (system && system->particleCount() > 0) {
            _timer = 0;
        } else {
            _timer += Time::delta();
            if (_timer >= _disableTime) {
                object().SetActive(false);
                return;
            }
        }
    }
}

}
