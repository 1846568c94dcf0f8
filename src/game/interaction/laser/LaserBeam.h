#pragma once

#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "game/audio/SoundEffect.h"

namespace qel {

class LineRenderer;

/// A beam along its object's z, which is traced anew in every frame.
class LaserBeam final : public Component {
public:
    static void Describe(TypeBuilder<LaserBeam>& type);

    Colour color() const { return _initialColor; }
    void setColor(Colour colour) { _initialColor = colour; }

    /// The largest number of segments.
    int maxBounces() const { return _maxBounces; }
    void setMaxBounces(int bounces) { _maxBounces = bounces; }

    /// Casts one more segment. One that meets nothing is not drawn.
    void AddRay(Vec3 origin, Vec3 direction);

    void OnEnable() override;
    void OnFirstFrame() override { CreateJoins(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    void CreateJoins();
    void Render();

    Ref<LineRenderer> _laserLineRenderer;
    TemplatePtr _joinPrefab;
    SoundEffect _emitLoopSoundName;  ///< A loop played on the laser beam while it is on.
    SoundEffect _enableSoundName;    ///< A one-shot sound played on the laser beam when it is turned on.
    SoundEffect _disableSoundName;   ///< A one-shot sound played on the laser beam when it is turned off.
    Colour _initialColor = kRed;
    int _maxBounces = 10;

    std::vector<Ref<Object>> _joinInstance;
    std::vector<Vec3> _point;
    Ref<SoundChannel> _emitLoopChannel;
    int _bounces = 0;
};

}
