#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace qel {

/// Tells whether a foot of the player is on the tile that it is on.
class ColliderMessage final : public Component {
public:
    static void Describe(TypeBuilder<ColliderMessage>& type);

    bool playerContact() const { return _in; }

    void OnDisable() override { _in = false; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool IsFoot(const Collider& other) const;

    std::string _colliderName = "FootCollider";  ///< What the name of a foot's collider contains.
    bool _in = false;
};

/// A floor of tiles with one safe path across, to be walked in order. Stepping off it starts the walk again.
class GridVask final : public Component {
public:
    static void Describe(TypeBuilder<GridVask>& type);

    /// The next tile of the path to step on.
    int index() const { return _index; }

    void Check() const override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Pass();
    void Fail();

    std::vector<Ref<Collider>> _gridCollider;  ///< Every tile, the path's among them.
    std::vector<Ref<Collider>> _pathCollider;  ///< The safe tiles, in walking order.
    std::vector<Ref<Transform>> _pathEnable;   ///< Switched on as the path tile of the same place is reached.
    std::vector<Ref<Transform>> _pathDisable;  ///< Switched off as the path tile of the same place is reached.
    Ref<Transform> _globalFail;
    Ref<Transform> _globalSuccess;
    std::string _successFlagName;
    std::string _failFlagName;

    int _index = 0;
    std::vector<Ref<ColliderMessage>> _gridColliderMessage;
};

/// Marks a part of a cube puzzle in scene data.
class cubePuzzleA final : public Component {};
class cubePuzzleB final : public Component {};
class cubePuzzleC final : public Component {};
class cubePuzzleD final : public Component {};

}
