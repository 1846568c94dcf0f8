#pragma once

#include "engine/physics/simulation/FixtureTree.h"
#include "engine/physics/simulation/Solver.h"
#include "engine/scene/Layers.h"
#include "engine/system/Ref.h"
#include "engine/system/Service.h"

namespace qel {

class PhysicsSettings;

/// The physical world. Only the components of this folder talk to it.
///
/// Bullet finds the points of contact and solves them, but its own world is not used. That one knows a body as one
/// shape and visits every body in every step. Here each collider has its own layer, material and contacts, and a step
/// starts from the lists of what is awake or has changed.
class Simulation : public Service<Simulation> {
public:
    explicit Simulation(const PhysicsSettings& settings);

    Vec3 gravity() const { return _gravity; }
    const FixtureTree& tree() const { return _tree; }

    LayerMask layersIgnoredBy(int layer) const { return _ignoredLayers[layer]; }
    void IgnoreLayers(int a, int b, bool ignore);

    // What the scene tells it. A fixture is added by its first change.

    void Add(Body& body);
    void Remove(Body& body);
    void Remove(Fixture& fixture);
    void NoteChange(Body& body);
    void NoteChange(Fixture& fixture);
    void NoteMove(Body& body);
    void NoteMove(Fixture& fixture);

    /// What it may meet has changed.
    void NoteNewRules(Body& body);
    void NoteNewRules(Fixture& fixture);

    void Wake(Body& body);

    /// Catches up with all that was noted.
    void Sync();

    void Step();

    /// Between these two, bodies that interpolate are where they should be drawn.
    void ShowInterpolatedPoses();
    void ShowTruePoses();

private:
    /// Who is setting transforms at the moment.
    enum class Mover { Scene, Step, Interpolation };

    struct Shown {
        Ref<RigidBody> body;
        Pose real;
        Pose shown;
    };

    // Simulation.cpp: following the scene
    void MarkStale(Body& body);
    void NoteCollidersBelow(const Body& body);
    void Refresh(Fixture& fixture);
    void Attach(Fixture& fixture, Body* body);
    void Withdraw(Fixture& fixture);
    void Place(Fixture& fixture, const btTransform& place);
    void WakeAround(const Fixture& fixture);
    void WakeJoined(const Body& body);

    // SimulationStep.cpp
    bool IsAllowed(const Fixture& a, const Fixture& b) const;
    void UpdatePairs();
    void MeasureKinematicBodies();
    void SolveIslands();
    void GatherIsland(Body& seed);
    void MoveBodies();
    float FreeShareOf(const Body& body, Vec3 motion) const;
    void WriteTransforms();
    void WatchContacts();
    void PutToSleep();

    Vec3 _gravity;
    std::array<LayerMask, kLayerCount> _ignoredLayers;
    FixtureTree _tree;
    Contacts _contacts;
    Solver _solver;
    int64_t _step = 0;
    Mover _mover = Mover::Scene;

    std::vector<Body*> _awake;
    std::vector<Body*> _staleBodies;
    std::vector<Fixture*> _staleFixtures;
    std::vector<Fixture*> _unpaired;  ///< Their neighbours may have changed.
    std::vector<Fixture*> _stirred;   ///< Have moved since contacts were last watched.
    std::vector<Shown> _shown;

    // Used within one step.
    std::vector<Body*> _moving;  ///< Island after island.
    std::vector<size_t> _islandEnds;
    std::vector<std::pair<Contact*, bool>> _collided;  ///< And whether each touches.
    std::vector<Body*> _displaced;                     ///< Dynamic bodies whose parents the step has moved.
    std::vector<Fixture*> _neighbours;
    const Body* _writing = nullptr;
};

}
