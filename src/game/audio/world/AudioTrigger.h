#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioMixer.h"
#include "engine/system/PerRun.h"

namespace qel {

/// Plays plain clips once, each on an object of its own that is gone when the clip has ended.
class AudioTrigger final : public Component {
public:
    static void Describe(TypeBuilder<AudioTrigger>& type);

    /// The one made last.
    static AudioTrigger* instance() { return _instance->get(); }

    /// The pitch is used only within 0.5 to 2. Delay and distances are in seconds and metres.
    void PlayClipAt(AudioClipPtr clip, Vec3 position, float volume, bool threedee, float minDistance, float maxDistance,
                    float delay, float pitch);

    void OnCreate() override { *_instance = this; }

    MixerGroup effectsMixerGroup;  ///< Where every clip goes.

private:
    Routine PlayClip(AudioClipPtr clip, Ref<Object> holder, float volume, bool threedee, float minDistance,
                     float maxDistance, float delay, float pitch);

    static inline PerRun<Ref<AudioTrigger>> _instance;
};

/// Now and then, an ambient clip somewhere below and to the left of the camera.
class RandomAudio final : public Component {
public:
    static void Describe(TypeBuilder<RandomAudio>& type);

    /// Another round of clips, the first after `delay` seconds.
    void StartRandomAudio(float delay);

    void Check() const override;
    void OnEnable() override { StartRandomAudio(0); }

    std::vector<AudioClipPtr> randomSounds;

private:
    Routine Playing(float delay);
};

/// Plays one of its clips where its body hits something, pitched by the body's speed.
class ImpactSound : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;

protected:
    virtual const std::vector<AudioClipPtr>& clips() const = 0;
};

class coin final : public ImpactSound {
public:
    static void Describe(TypeBuilder<coin>& type) { type.Field("coinCollision", &coin::coinCollision); }
    std::vector<AudioClipPtr> coinCollision;

private:
    const std::vector<AudioClipPtr>& clips() const override { return coinCollision; }
};

/// The props that share a field for their impacts.
template <class Self>
class ObjectCollisionSound : public ImpactSound {
public:
    static void Describe(TypeBuilder<Self>& type) { type.Field("objectCollision", &Self::objectCollision); }
    std::vector<AudioClipPtr> objectCollision;

private:
    const std::vector<AudioClipPtr>& clips() const override { return objectCollision; }
};

class laserReflectorObject final : public ObjectCollisionSound<laserReflectorObject> {};
class phonographCone final : public ObjectCollisionSound<phonographCone> {};
class phonographCylinder final : public ObjectCollisionSound<phonographCylinder> {};
class pictureFrame final : public ObjectCollisionSound<pictureFrame> {};
class victorianBook final : public ObjectCollisionSound<victorianBook> {};

/// Marks the handset of a telephone. It does nothing.
class phoneHandset final : public Component {
public:
    static void Describe(TypeBuilder<phoneHandset>&) {}
};

}
