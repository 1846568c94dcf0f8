#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// A place on a patrol path: where an agent goes, how long it waits and whether it turns to face this way first.
class StealthPatrolPoint final : public Component {
public:
    static void Describe(TypeBuilder<StealthPatrolPoint>& type);

    bool useFacingAngle() const { return _useFacingAngle; }
    float pauseTime() const { return _pauseTime; }
    int index() const { return _index; }
    void setIndex(int index) { _index = index; }

private:
    bool _useFacingAngle = false;  ///< On arrival the agent turns to the point's orientation before its pause.
    float _pauseTime = 0;          ///< Seconds to wait at the point.
    int _index = 0;
};

/// Marks a place for the player. It has no behaviour.
class PlayerPatrolPoint final : public Component {
public:
    static void Describe(TypeBuilder<PlayerPatrolPoint>&) {}
};

/// The points that an agent walks in turn, round and round or there and back.
class StealthPatrolPath final : public Component {
public:
    enum class Type { Looping = 0, PingPong = 1 };

    static void Describe(TypeBuilder<StealthPatrolPath>& type);

    /// The step after `idx`. There and back, the far end is a step of its own twice over.
    int GetNextPatrolPoint(int idx) const;
    StealthPatrolPoint* GetPatrolPoint(int idx) const;

    /// The earlier point wins a tie.
    StealthPatrolPoint* GetClosestPatrolPointTo(Vec3 position) const;

    void Check() const override;
    void OnCreate() override;

private:
    int count() const { return int(_point.size()); }

    Type _type = Type::Looping;
    std::vector<Ref<StealthPatrolPoint>> _point;
};

}
