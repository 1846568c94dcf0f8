/*
 * Emits, moves and retires particles, and keeps a system listed with Particles while it plays or
 * has particles left. In a step, Simulate has Move age and shift the particles, erases the dead,
 * lets RunCycle emit new ones by rate and by bursts, and then calls Reschedule to bring the
 * listing up to date. Stop and Clear leave the listing to the next Simulate, while Emit and
 * SetParticles settle it themselves, since they can wake an idle system.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/ParticleForceField.h"
#include "engine/particles/Particles.h"

namespace qel {
namespace {

constexpr Vec3 kEarthGravity(0, -9.81f, 0);
constexpr float kLongestPrewarm = 60;
constexpr int kPrewarmSteps = 100;

}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type)
{
    type.Field("duration", &ParticleSystem::_duration)
        .Field("loop", &ParticleSystem::_loop)
        .Field("playOnEnable", &ParticleSystem::_playOnEnable)
        .Field("prewarm", &ParticleSystem::_prewarm)
        .Field("emission", &ParticleSystem::_emission)
        .Field("rate", &ParticleSystem::_rate)
        .Field("bursts", &ParticleSystem::_bursts)
        .Field("shape", &ParticleSystem::_shape)
        .Field("maxParticles", &ParticleSystem::_maxParticles)
        .Field("space", &ParticleSystem::_space)
        .Field("lifetime", &ParticleSystem::_lifetime)
        .Field("speed", &ParticleSystem::_speed)
        .Field("size", &ParticleSystem::_size)
        .Field("rotation", &ParticleSystem::_rotation)
        .Field("spin", &ParticleSystem::_spin)
        .Field("colour", &ParticleSystem::_colour)
        .Field("sizeOverLife", &ParticleSystem::_sizeOverLife)
        .Field("colourOverLife", &ParticleSystem::_colourOverLife)
        .Field("gravity", &ParticleSystem::_gravity)
        .Field("drag", &ParticleSystem::_drag)
        .Field("forceFields", &ParticleSystem::_forceFields)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play()
{
    object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop()
{
    object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system._isPlaying = false; });
}

void ParticleSystem::Clear()
{
    object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Start()
{
    if (_isPlaying || !isActiveAndEnabled())
        return;
    _isPlaying = true;
    _time = _owed = 0;
    Reschedule();

    // The steps together cover the longest lifetime, up to 60 seconds: a lifetime of 5 is run in
    // 100 steps of 0.05. This has to follow the lines above, as Simulate emits nothing unless the
    // system is playing.
    if (_prewarm && _loop)
        for (int step = 0; step < kPrewarmSteps; ++step)
            Simulate(Clamp(_lifetime.most, 0, kLongestPrewarm) / kPrewarmSteps);
}

void ParticleSystem::Emit(int count)
{
    while (count > 0 && Spawn())
        --count;
    // Being listed even when not playing is what lets these particles move and die.
    Reschedule();
}

void ParticleSystem::setMaxParticles(int count)
{
    _maxParticles = count;
    // Cutting from the end drops the youngest.
    _particles.resize(std::min(particleCount(), maxParticles()));
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const
{
    const size_t count = std::min(buffer.size(), _particles.size());
    std::copy_n(_particles.begin(), count, buffer.begin());
    return int(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles)
{
    _particles.resize(std::min(particles.size(), size_t(maxParticles())));
    for (size_t i = 0; i < _particles.size(); ++i)
        _particles[i] = particles[i];
    Reschedule();
}

float ParticleSystem::SizeOf(const Particle& particle) const
{
    // An endless particle has a progress of 0, so it stays at the start of the curve.
    return particle.size * (_sizeOverLife.isEmpty() ? 1 : _sizeOverLife.Evaluate(particle.progress()));
}

Colour ParticleSystem::ColourOf(const Particle& particle) const
{
    return particle.colour * _colourOverLife.Evaluate(particle.progress());
}

void ParticleSystem::Check() const
{
    if (_duration <= 0 || _lifetime.least <= 0)
        throw ContentError("the duration and the lifetime must be above 0");
    // The getter clamps, so a difference means that the field itself is out of range.
    if (_maxParticles != maxParticles())
        throw ContentError(fmt::format("maxParticles must lie in 0..{}", kMostParticles));
    for (const Burst& burst : _bursts)
        if (burst.time < 0 || burst.time >= _duration)
            throw ContentError("a burst must lie within the duration");
}

void ParticleSystem::OnEnable()
{
    // This precedes Start, whose prewarming may already fill the system, so that births up to this
    // maximum need not reallocate.
    _particles.reserve(maxParticles());
    if (_playOnEnable)
        Start();
    Reschedule();
}

void ParticleSystem::OnDisable()
{
    _isPlaying = false;
    _particles.clear();
    Reschedule();
}

void ParticleSystem::Reschedule()
{
    const bool isAlive = isActiveAndEnabled() && (_isPlaying || !_particles.empty());
    // The exchange stores the new state and returns the old one, so repeated calls neither add nor
    // remove the system twice.
    if (std::exchange(_isScheduled, isAlive) == isAlive)
        return;
    if (isAlive)
        Particles::Get().alive.Add(*this);
    else
        Particles::Get().alive.Remove(*this);
}

void ParticleSystem::Simulate(float seconds)
{
    // The old particles move before any are born, or the newborn would be moved by the whole step.
    // EmitAtRate moves those by their own share of it.
    Move(_particles, seconds);
    // Written as a negation so that a particle whose age or lifetime is NaN is erased too.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
    if (_isPlaying)
        RunCycle(seconds);
    Reschedule();
}

void ParticleSystem::Move(std::span<Particle> particles, float seconds) const
{
    // Gravity and force fields act in the world's axes, but velocities are kept in the particles'
    // space, so a local system has to convert them.
    const auto fromWorld = [&](Vec3 vector) {
        return _space == ParticleSpace::Local ? transform().InverseTransformVector(vector) : vector;
    };
    const Mat4 matrix = toWorld();
    const Vec3 fall = fromWorld(kEarthGravity * _gravity * seconds);
    // Exponential decay does not depend on how time is sliced: at a drag of 1, one step of a
    // second keeps 0.37 of the speed, and so do two steps of half a second.
    const float kept = std::exp(-_drag * seconds);
    const std::span<const ParticleForceField* const> fields = Particles::Get().fields;

    for (Particle& particle : particles) {
        Vec3 push;
        if (_forceFields != 0)
            for (const ParticleForceField* field : fields)
                push += field->AccelerationAt(Vec3(matrix * Vec4(particle.position, 1)));
        if (push != Vec3())
            particle.velocity += fromWorld(push * _forceFields * seconds);

        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
}

void ParticleSystem::RunCycle(float seconds)
{
    const float from = _time;
    _time += seconds;
    // Without a loop, the rate earns only for what is left of the cycle: a step of 0.2 from 4.9 in
    // a duration of 5 counts as 0.1.
    EmitAtRate(_loop ? seconds : std::min(seconds, _duration - from));
    EmitBursts(from, _time);
    if (_time < _duration)
        return;

    // The test of the duration keeps Repeat from wrapping by zero. A system that does not loop
    // stops here, with its time resting at the duration.
    _isPlaying = _loop && _duration > 0;
    _time = _isPlaying ? Repeat(_time, _duration) : _duration;
    // A looping step of 0.2 from 4.9 in a duration of 5 wraps to 0.1. This second pass covers 0 to
    // 0.1, so that a burst at time 0 fires in the new cycle.
    if (_isPlaying)
        EmitBursts(0, _time);
}

void ParticleSystem::EmitBursts(float from, float until)
{
    // The start of the span counts and its end does not, so a burst on the border between two
    // steps fires once.
    for (const Burst& burst : _bursts)
        if (_emission && from <= burst.time && burst.time < until)
            Emit(burst.count);
}

void ParticleSystem::EmitAtRate(float seconds)
{
    if (!_emission || !(_rate > 0))
        return;

    // Each is born at its own moment within the step, or a fast stream would come in clumps.
    _owed = std::min(_owed + _rate * seconds, float(kMostParticles));
    // At a rate of 30 with 2.5 owed, the first particle leaves 1.5 and is moved on by 1.5 / 30 =
    // 0.05 seconds, the second leaves 0.5 and is moved by about 0.017. So the earlier born is also
    // the older.
    while (_owed >= 1 && Spawn()) {
        _owed -= 1;
        Move({&_particles.back(), 1}, _owed / _rate);
    }
    // Only the fraction carries over. Whole particles that found no room are forgotten, or they
    // would all burst out once there was some.
    _owed -= std::floor(_owed);
}

bool ParticleSystem::Spawn()
{
    if (particleCount() >= maxParticles())
        return false;

    const auto [position, direction] = _shape.Draw();
    const bool inWorld = _space == ParticleSpace::World;
    Particle& particle = _particles.emplace_back();
    // In world space the emitter's placement is applied once, at birth, so the particle does not
    // follow it afterwards. Local particles get it through toWorld when they are drawn.
    particle.position = inWorld ? transform().TransformPoint(position) : position;
    particle.velocity = (inWorld ? transform().TransformDirection(direction) : direction) * _speed.Draw();
    particle.colour = _colour;
    particle.size = _size.Draw();
    particle.rotation = _rotation.Draw();
    particle.spin = _spin.Draw();
    // The lifetime must stay above 0, because progress divides by it and 0 / 0 would be NaN.
    particle.lifetime = std::max(_lifetime.Draw(), std::numeric_limits<float>::min());
    return true;
}

}
