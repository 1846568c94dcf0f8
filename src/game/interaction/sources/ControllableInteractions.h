#pragma once

#include "game/interaction/sources/SimpleInteraction.h"

namespace qel {

class DRELK_ArtificialRotator;
class DRELK_BaseControllable;

/// Completes each time that the rotator beside it reaches one end, and never uncompletes.
class ArtificalRotatorInteraction final : public SimpleInteraction {
public:
    enum class Location { MaxAngle, MinAngle };

    static void Describe(TypeBuilder<ArtificalRotatorInteraction>& type);

    void Reset() override {}
    void OnCreate() override;

private:
    void Reached(Location end);

    Location _interactingAngle = Location::MaxAngle;

    Ref<DRELK_ArtificialRotator> _rotator;
};

/// Completes when a control reaches one of its limits.
class ArtificialControllableInteraction final : public SimpleInteraction {
public:
    enum class Location { MaxValue, MinValue };

    static void Describe(TypeBuilder<ArtificialControllableInteraction>& type);

    void Reset() override {}
    void OnCreate() override;
    void OnDisable() override { _complete = false; }

private:
    void Reached(Location limit);
    void Exited(Location limit);

    Ref<DRELK_BaseControllable> _controllable;  ///< The one beside it, unless it is given another.
    Location _targetLocation = Location::MaxValue;
    bool _allowComplete = true;
    bool _allowUncomplete = false;  ///< Of the maximum only. Leaving the minimum always uncompletes.
};

/// Completes each time that the rotator beside it has been turned to and fro.
class ArtificialRotatorTwiddleInteraction final : public SimpleInteraction {
public:
    void OnCreate() override;
    void OnDisable() override { _complete = false; }

private:
    Ref<DRELK_ArtificialRotator> _controllable;
};

}
