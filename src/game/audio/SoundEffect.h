#pragma once

#include "engine/system/Ref.h"
#include "game/audio/HashedString.h"

namespace qel {

class SoundChannel;
class Transform;

/// How a component names a sound of the banks. In content it is the name. An empty one plays nothing.
class SoundEffect {
public:
    SoundEffect() = default;
    explicit SoundEffect(std::string name) : _soundName(std::move(name)) {}

    const HashedString& name() const { return _soundName; }
    void Set(std::string name) { _soundName.setValue(std::move(name)); }

    /// Null if nothing plays. Keep a Ref to the channel to stop a looping sound.
    SoundChannel* Play(Transform& location) const;

    /// At that location or, without one, everywhere.
    void Stop(const Transform* location) const;
    static void Stop(SoundChannel* channel);
    /// Also forgets the channel, which may go to another sound. False if there was none.
    static bool StopLoop(Ref<SoundChannel>& channel);

    void Read(Reader& reader, const Json& json) { _soundName.Read(reader, json); }

    /// The cooker looks for the name in the banks of "common/audio/SoundEffects".
    void Check() const;

private:
    HashedString _soundName;
};

}
