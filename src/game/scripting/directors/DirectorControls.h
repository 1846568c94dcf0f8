#pragma once

#include "engine/scene/Component.h"

// Components that watch or steer the director beside them.

namespace qel {

class PlayableDirector;

/// Destroys objects once its director has played and no longer does. A pause counts.
class DestroyOnTimelinePlayed final : public Component {
public:
    static void Describe(TypeBuilder<DestroyOnTimelinePlayed>& type);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::vector<Ref<Object>> _destroy;
    bool _destroySelf = false;

    Ref<PlayableDirector> _director;
    bool _playStarted = false;
};

/// Keeps its director enabled only while the player's head is near.
class EnableTimelineInProximity final : public Component {
public:
    static void Describe(TypeBuilder<EnableTimelineInProximity>& type);

    float distanceToCheck = 5;
    float checkInterval = 0.5f;
    Vec3 offset;  ///< In the world, from its position.

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnDrawDebug() override;

private:
    Routine Watch();
    Vec3 centre() const { return transform().position() + offset; }

    Ref<PlayableDirector> playableDirector;
    bool playableDirectorEnabled = true;
};

/// Moves its playing director on by an extra 1/300 s in every frame, whatever its frame rate says.
class PlayableDirectorFramePacer final : public Component {
public:
    static void Describe(TypeBuilder<PlayableDirectorFramePacer>& type);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    int _frameRate = 30;

    Ref<PlayableDirector> _playableDirector;
    float _frameTime = 0;
};

/// A marker, with no behaviour.
class StartTimelineOnInteractionComplete final : public Component {};

}
