/*
 * Keeps one record for each beam that hits the lens, holding the child beams that it sends out.
 * OnLaserHit finds or makes the record, aims its children anew and marks it as seen. OnLateFrame
 * destroys the children of records not seen in the frame and clears the marks for the next one.
 * The active sounds belong to the lens as a whole, not to a single beam.
 */
#include "game/interaction/laser/LaserLens.h"

#include "game/audio/SoundChannel.h"
#include "game/interaction/laser/LaserBeam.h"

namespace qel {

void LaserLens::ColorTransform::Describe(TypeBuilder<ColorTransform>& type)
{
    type.Field("entryColor", &ColorTransform::entryColor).Field("exitColor", &ColorTransform::exitColor);
}

void LaserLens::Describe(TypeBuilder<LaserLens>& type)
{
    using T = LaserLens;
    type.Field("_laserPrefab", &T::_laserPrefab)
        .Field("_lensActiveLoopSoundName", &T::_lensActiveLoopSoundName)
        .Field("_lensBeginActiveSoundName", &T::_lensBeginActiveSoundName)
        .Field("_lensEndActiveSoundName", &T::_lensEndActiveSoundName)
        .Field("_refract", &T::_refract)
        .Field("_splitCount", &T::_splitCount)
        .Field("_splitAngle", &T::_splitAngle)
        .Field("_depth", &T::_depth)
        .Field("_depthInBeamDirection", &T::_depthInBeamDirection)
        .Field("_colorTransform", &T::_colorTransform)
        .Field("_transformUnknownColor", &T::_transformUnknownColor)
        .Field("_unknownExitColor", &T::_unknownExitColor);
}

void LaserLens::Check() const
{
    // AddBeam uses the LaserBeam of each new child without a test, so the template must have one
    // at its root.
    if (!_laserPrefab || !_laserPrefab->root().GetComponent<LaserBeam>())
        throw ContentError("_laserPrefab must be a template with a LaserBeam");
}

bool LaserLens::CompareColor(Colour a, Colour b)
{
    constexpr float kTolerance = 0.05f;
    // Each channel must differ by less than 0.05: a red of 1 matches 0.96 but not 0.94.
    return std::abs(a.r - b.r) < kTolerance && std::abs(a.g - b.g) < kTolerance && std::abs(a.b - b.b) < kTolerance;
}

void LaserLens::OnLaserHit(LaserBeam& beam, Vec3 point, Vec3 direction, Vec3 normal, Colour colour, int bouncesLeft)
{
    // The lens's own beams are its children and start at or near it. Without this test, one that
    // hit the lens would be split again.
    if (beam.transform().parent() == &transform())
        return;

    const auto known = std::ranges::find(_beam, Ref(beam), &Beam::source);
    // Colour and segment limit are given to the children only here, when the record is made.
    // Position and direction follow the source on every hit.
    Beam& record = known != _beam.end() ? *known : AddBeam(beam, colour, bouncesLeft);
    Aim(record, point, direction, normal);
    record.seen = true;
}

LaserLens::Beam& LaserLens::AddBeam(LaserBeam& source, Colour colour, int bouncesLeft)
{
    Beam record{source};
    for (int i = 0; i < _splitCount; ++i) {
        const Ref child = Instantiate(_laserPrefab, {.parent = &transform()}).GetComponent<LaserBeam>();
        child->setColor(ExitColour(colour));
        // With 0 left, the child casts nothing, which ends a chain of lenses.
        child->setMaxBounces(bouncesLeft);
        record.reflection.push_back(child);
    }
    if (!_lensActiveChannel) {
        _lensActiveChannel = _lensActiveLoopSoundName.Play(transform());
        _lensBeginActiveSoundName.Play(transform());
    }
    return _beam.emplace_back(std::move(record));
}

Colour LaserLens::ExitColour(Colour entry) const
{
    Colour exit = entry;
    // The loop does not stop at a match, so the last matching rule wins. A colour without a rule
    // leaves unchanged.
    for (const ColorTransform& rule : _colorTransform)
        if (CompareColor(rule.entryColor, entry))
            exit = rule.exitColor;
    return _transformUnknownColor ? _unknownExitColor : exit;
}

void LaserLens::Aim(const Beam& beam, Vec3 point, Vec3 direction, Vec3 normal) const
{
    Vec3 base = Reflect(direction, normal);
    if (_refract) {
        const Vec3 axis = transform().forward();
        // Picks the end of the axis that the beam is heading for, so the lens works from both
        // sides.
        base = Dot(direction, axis) > 0 ? axis : -axis;
        point += _depth * (_depthInBeamDirection ? direction : base);
    }

    // Spreads the beams evenly about the base direction. Three beams at 0.3 turn by -0.3, 0 and
    // 0.3, and two turn by -0.15 and 0.15. A negative angle turns away from the lens's right.
    const float halfSpread = _splitAngle * float(_splitCount - 1) * 0.5f;
    for (size_t i = 0; i < beam.reflection.size(); ++i) {
        const float angle = _splitAngle * float(i) - halfSpread;
        const Vec3 turned = RotateTowards(base, transform().right() * Sign(angle), Degrees(std::abs(angle)));
        beam.reflection[i]->transform().setPose({point, LookRotation(turned)});
    }
}

void LaserLens::OnLateFrame()
{
    // Children go before their records, which hold the references needed to destroy them. A child
    // may already be gone, hence the null test.
    for (const Beam& beam : _beam)
        for (const Ref<LaserBeam>& child : beam.reflection)
            if (!beam.seen && child)
                child->object().Destroy();
    std::erase_if(_beam, [](const Beam& beam) { return !beam.seen; });

    if (_beam.empty() && SoundEffect::StopLoop(_lensActiveChannel))
        _lensEndActiveSoundName.Play(transform());
    for (Beam& beam : _beam)
        beam.seen = false;
}

}
