/*
 * Extends the beam that hits it instead of creating a new one, and plays sounds when the first
 * beam arrives and the last one leaves.
 */
#include "game/interaction/laser/LaserReflector.h"

#include "game/audio/SoundChannel.h"
#include "game/interaction/laser/LaserBeam.h"

namespace qel {

void LaserReflector::Describe(TypeBuilder<LaserReflector>& type)
{
    using T = LaserReflector;
    type.Field("_lensActiveLoopSoundName", &T::_lensActiveLoopSoundName)
        .Field("_lensBeginActiveSoundName", &T::_lensBeginActiveSoundName)
        .Field("_lensEndActiveSoundName", &T::_lensEndActiveSoundName);
}

void LaserReflector::OnLaserHit(LaserBeam& beam, Vec3 point, Vec3 direction, Vec3 normal, Colour, int)
{
    // Calls back into the beam while its own AddRay is still running. The beam's segment limit
    // bounds the depth.
    beam.AddRay(point, Reflect(direction, normal));
    _seen = true;
}

void LaserReflector::OnLateFrame()
{
    // Sounds start and stop only where this frame differs from the one before, however many beams
    // hit.
    if (_seen && !_previousSeen) {
        _reflectorLoopChannel = _lensActiveLoopSoundName.Play(transform());
        _lensBeginActiveSoundName.Play(transform());
    } else if (!_seen && _previousSeen && SoundEffect::StopLoop(_reflectorLoopChannel)) {
        _lensEndActiveSoundName.Play(transform());
    }
    _previousSeen = std::exchange(_seen, false);
}

}
