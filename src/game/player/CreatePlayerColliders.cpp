/*
 * Puts a trigger sphere of radius 0.3 on the headset and on each controller, on the first frame
 * rather than at creation.
 */
#include "game/player/CreatePlayerColliders.h"

#include "engine/physics/Collider.h"

namespace qel {

void CreatePlayerColliders::OnFirstFrame()
{
    constexpr float kRadius = 0.3f;
    for (Transform* part :
         {PlayerRig::headset(), PlayerRig::controller(Hand::Left), PlayerRig::controller(Hand::Right)}) {
        auto& sphere = part->object().AddComponent<SphereCollider>();
        sphere.setTrigger(true);
        sphere.setRadius(kRadius);
    }
}

}
