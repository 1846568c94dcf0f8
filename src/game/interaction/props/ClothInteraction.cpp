/*
 * Tracks the colliders that touch the trigger and hands them to the cloth. Stay calls fill two
 * sphere slots and exit calls empty them, and the whole pair is then written over the cloth's own
 * list, so the slots are the master copy. A capsule goes straight to the cloth.
 */
#include "game/interaction/props/ClothInteraction.h"

#include "engine/physics/Collider.h"

namespace qel {

void ClothInteraction::OnFirstFrame()
{
    a = GetComponent<Cloth>();
    if (a)
        WriteBack();
}

void ClothInteraction::OnTriggerStay(Collider& collider)
{
    if (!a)
        return;

    if (auto* sphere = dynamic_cast<SphereCollider*>(&collider)) {
        auto& [first, second] = colliders[0];
        // Matching the sphere already in the slot keeps its repeated stay calls from filling the
        // second one too. A third sphere finds both taken and is ignored.
        if (!first || first == sphere) {
            first = sphere;
            tempRadiusA = sphere->radius();
        } else if (!second || second == sphere) {
            second = sphere;
            tempRadiusB = sphere->radius();
        }
        WriteBack();
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&collider)) {
        // This replaces the list, so of several capsules the last to report is the one that
        // counts.
        a->capsules.assign(1, capsule);
    }
}

void ClothInteraction::OnTriggerExit(Collider& collider)
{
    if (!a)
        return;

    const auto vacate = [&](Ref<SphereCollider>& slot, float radius) {
        if (slot.get() != &collider)
            return false;
        slot = nullptr;
        if (auto* capsule = collider.GetComponent<CapsuleCollider>())
            capsule->setRadius(radius);
        return true;
    };
    // A sphere may hold both slots: it takes the first again when that falls empty.
    const bool heldFirst = vacate(colliders[0].first, tempRadiusA);
    const bool heldSecond = vacate(colliders[0].second, tempRadiusB);
    if (!heldFirst && !heldSecond)
        colliders = {};
    WriteBack();
}

}
