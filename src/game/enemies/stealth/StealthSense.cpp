/*
 * Decides which stealth objects an agent sees and picks the one that draws it most.
 * GetObjectOfInterest rebuilds the visible list from the shared object list, testing each entry
 * with IsObjectVisible, and then ranks those that attract attention. Between such calls the list
 * is a snapshot, which OnFrame empties once the player is not close.
 */
#include "game/enemies/stealth/StealthSense.h"

#include "engine/physics/Collider.h"
#include "game/core/loading/LoadGameScene.h"
#include "game/enemies/health/HealthBar.h"
#include "game/enemies/stealth/StealthObject.h"

namespace qel {

void StealthSense::Describe(TypeBuilder<StealthSense>& type)
{
    using T = StealthSense;
    type.Field("_sightRange", &T::_sightRange)
        .Field("_fovAngle", &T::_fovAngle)
        .Field("_closeDetectRange", &T::_closeDetectRange)
        .Field("_useLineOfSight", &T::_useLineOfSight)
        .Field("_agentRoot", &T::_agentRoot)
        .Field("_sensePosition", &T::_sensePosition)
        .Field("_layerMask", &T::_layerMask);
}

void StealthSense::OnFirstFrame()
{
    if (_layerMask == LayerMask{0})
        _layerMask = LayerMask{0x7fffffff};
}

void StealthSense::OnFrame()
{
    // The agent asks for the list itself while the player is near. Farther off it sees nothing.
    if (!_visibleObject.empty() && !HealthBar::IsCloseToPlayer(transform(), 0))
        _visibleObject = {};
}

bool StealthSense::IsObjectVisible(const StealthObject& so, bool ignorePovAngle, bool forceLineOfSight) const
{
    // A player on the way in from a load still stands where the last level left them, and is not in this one yet.
    if (!so.isActiveAndEnabled() || (so.isPlayer() && LoadGameScene::instance() && LoadGameScene::instance()->isBusy()))
        return false;
    const Transform& eye = this->eye();
    const Vec3 d = so.transform().position() - eye.position();
    const Vec3 dir = Normalised(d);
    const Vec3 flat(d.x, 0, d.z);
    const float flatSquared = LengthSquared(flat);
    // Close range is settled before the angle and the ray, so such an object is seen from behind
    // or through a wall, even with forceLineOfSight. Height does not count: 0.8 m away and 3 m up
    // is within a range of 1.
    if (flatSquared < _closeDetectRange * _closeDetectRange)
        return true;
    if (flatSquared > _sightRange * _sightRange)
        return false;

    if (so.requiresPovAngle() && !ignorePovAngle) {
        const Vec3 facing = Normalised(Horizontal(eye.forward()));
        // The facing is level but the direction is not, so height adds to the angle: 5 m ahead and
        // 5 m up is 45 degrees, inside a limit of 60.
        if (Angle(facing, dir) > _fovAngle)
            return false;
    }

    if ((so.requiresLineOfSight() && _useLineOfSight) || forceLineOfSight) {
        QueryFilter filter;
        filter.layers = _layerMask;
        filter.triggers = Triggers::Ignore;
        // The ray ends at the object, so nothing behind it can block. All hits are needed, since
        // the first may belong to the agent or to the object itself, and neither hides it.
        Physics::RaycastAll({eye.position(), dir}, Length(d), filter, _hits);
        for (const RayHit& hit : _hits) {
            const Collider* collider = hit.collider.get();
            if (!collider || collider->transform().IsChildOf(so.transform()))
                continue;
            if (!_agentRoot || !collider->transform().IsChildOf(*_agentRoot))
                return false;
        }
    }
    return true;
}

void StealthSense::UpdateVisibleList()
{
    _visibleObject.clear();
    for (StealthObject* so : StealthObject::objectList())
        if (IsObjectVisible(*so, false, false))
            _visibleObject.emplace_back(so);
}

StealthObject* StealthSense::GetObjectOfInterest()
{
    UpdateVisibleList();
    StealthObject* best = nullptr;
    float bestDistance = 0;
    const Vec3 from = transform().position();
    for (const Ref<StealthObject>& ref : _visibleObject) {
        StealthObject* so = ref.get();
        if (!so || !so->isAttractingAttention())
            continue;
        const float distance = LengthSquared(so->transform().position() - from);
        // Priority outweighs distance: an enemy 9 m away beats a fixed target at 2 m. On a full
        // tie the object created earlier stays.
        if (!best || so->priority() < best->priority() ||
            (so->priority() == best->priority() && distance < bestDistance)) {
            best = so;
            bestDistance = distance;
        }
    }
    return best;
}

}
