#pragma once

#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "game/audio/SoundEffect.h"
#include "game/interaction/laser/ILaserHit.h"

namespace qel {

/// Answers each beam that hits it with beams of its own: split, recoloured, and reflected or let through.
/// They get what is left of their source's segments, so lenses that feed each other run out.
class LaserLens final : public Component, public ILaserHit {
public:
    struct ColorTransform {
        static void Describe(TypeBuilder<ColorTransform>& type);

        Colour entryColor;
        Colour exitColor;
    };

    static void Describe(TypeBuilder<LaserLens>& type);

    /// Whether a player would call them the same. Alpha does not count.
    static bool CompareColor(Colour a, Colour b);

    void OnLaserHit(LaserBeam& beam, Vec3 point, Vec3 direction, Vec3 normal, Colour colour, int bouncesLeft) override;

    void Check() const override;
    void OnLateFrame() override;
    void OnDisable() override { SoundEffect::StopLoop(_lensActiveChannel); }

private:
    struct Beam {
        Ref<LaserBeam> source;
        std::vector<Ref<LaserBeam>> reflection;
        bool seen = false;
    };

    Beam& AddBeam(LaserBeam& source, Colour colour, int bouncesLeft);
    Colour ExitColour(Colour entry) const;
    void Aim(const Beam& beam, Vec3 point, Vec3 direction, Vec3 normal) const;

    TemplatePtr _laserPrefab;
    SoundEffect _lensActiveLoopSoundName;
    SoundEffect _lensBeginActiveSoundName;
    SoundEffect _lensEndActiveSoundName;
    bool _refract = false;  ///< Beams come out on the far side, along its z. Otherwise they bounce off.
    int _splitCount = 1;    ///< The number of rays produced for each input ray
    /// The amount the split rays are bent from the normal direction of this object. In radians.
    float _splitAngle = 0.3f;
    /// The depth of the object between the beam being received and refracted beams being generated.
    float _depth = 0.5f;
    bool _depthInBeamDirection = false;
    /// A list of colours that are converted to other colours as they pass through this object.
    std::vector<ColorTransform> _colorTransform;
    bool _transformUnknownColor = false;  ///< Every colour leaves as `_unknownExitColor`, whatever the list says.
    Colour _unknownExitColor;

    std::vector<Beam> _beam;
    Ref<SoundChannel> _lensActiveChannel;
};

}
