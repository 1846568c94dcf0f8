#pragma once

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Component.h"

namespace qel {

enum class ParticleSpace {
    Local,  ///< The particles move with the emitter.
    World,
};

/// Emits particles and moves them, in game time, after the late hooks. A ParticleRenderer beside it draws them.
/// Disabling or deactivating it stops it and takes its particles away.
///
///     "ParticleSystem": { "rate": 30, "lifetime": [1, 2], "speed": 0.5, "size": [0.1, 0.2], "gravity": -0.05,
///                         "shape": { "kind": "Sphere", "radius": 0.3 }, "bursts": [{ "time": 0, "count": 20 }],
///                         "sizeOverLife": [[0, 1], [1, 3]], "colourOverLife": [[0, "#ffffff"], [1, "#ffffff00"]] }
class ParticleSystem final : public Component {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);
    static constexpr HookOrder kHookOrder = HookOrder::Engine;

    // These three also reach the active systems below it.

    /// Starts a cycle, unless it is playing.
    void Play();

    /// The particles that are there live out their lives.
    void Stop();
    void Clear();

    /// From Play until Stop, or the end of a cycle that does not loop.
    bool isPlaying() const { return _isPlaying; }

    /// Seconds into its cycle, and the length of one.
    float time() const { return _time; }
    float duration() const { return _duration; }

    /// So many at once, playing or not, as far as there is room.
    void Emit(int count);

    /// While this is off the cycle runs on, with neither its rate nor its bursts.
    bool isEmissionEnabled() const { return _emission; }
    void setEmissionEnabled(bool enabled) { _emission = enabled; }

    /// Particles per second.
    float rate() const { return _rate; }
    void setRate(float rate) { _rate = rate; }

    // What particles are born with from now on.
    Colour startColour() const { return _colour; }
    void setStartColour(Colour colour) { _colour = colour; }
    void setStartLifetime(RandomRange seconds) { _lifetime = seconds; }
    void setStartSpeed(RandomRange speed) { _speed = speed; }

    int maxParticles() const { return std::clamp(_maxParticles, 0, kMostParticles); }
    void setMaxParticles(int count);

    ParticleSpace space() const { return _space; }
    void setSpace(ParticleSpace space) { _space = space; }

    /// From the space of its particles to the world.
    Mat4 toWorld() const { return _space == ParticleSpace::Local ? transform().matrix() : Mat4(1); }

    /// The oldest first.
    std::span<const Particle> particles() const { return _particles; }
    int particleCount() const { return int(_particles.size()); }

    /// Copies as many as fit, and says how many.
    int GetParticles(std::span<Particle> buffer) const;
    void SetParticles(std::span<const Particle> particles);

    // How a particle looks at its age.
    float SizeOf(const Particle& particle) const;
    Colour ColourOf(const Particle& particle) const;

    void Check() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Particles;

    static constexpr int kMostParticles = 100'000;

    void Start();
    void Simulate(float seconds);
    void Move(std::span<Particle> particles, float seconds) const;
    void RunCycle(float seconds);
    void EmitBursts(float from, float until);
    void EmitAtRate(float seconds);
    bool Spawn();
    void Reschedule();

    float _duration = 5;
    bool _loop = true;
    bool _playOnEnable = true;
    bool _prewarm = false;  ///< It starts as if it had run for as long as a particle lives.
    bool _emission = true;
    float _rate = 10;
    std::vector<Burst> _bursts;
    EmitterShape _shape;
    int _maxParticles = 1000;
    ParticleSpace _space = ParticleSpace::Local;

    RandomRange _lifetime = 5;
    RandomRange _speed = 1;
    RandomRange _size = 0.1f;
    RandomRange _rotation;
    RandomRange _spin;
    Colour _colour = kWhite;
    Curve _sizeOverLife;
    Gradient _colourOverLife;

    float _gravity = 0;      ///< As a multiple of the earth's.
    float _drag = 0;         ///< The rate per second at which speed decays.
    float _forceFields = 1;  ///< How strongly they act on it.

    std::vector<Particle> _particles;
    float _time = 0;
    float _owed = 0;  ///< The fraction of a particle that the rate has earned.
    bool _isPlaying = false;
    bool _isScheduled = false;
};

}
