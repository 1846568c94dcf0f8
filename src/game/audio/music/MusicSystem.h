#pragma once

#include "engine/system/PerRun.h"
#include "game/audio/music/MusicPlayer.h"

namespace qel {

/// Keeps one looping track playing, and at most one sting over it. A sting starts on the loop's next bar and silences
/// the loop while it plays. A loop asked for meanwhile waits for the sting to end.
class MusicSystem final : public Component {
public:
    static void Describe(TypeBuilder<MusicSystem>& type);
    static MusicSystem* instance() { return _instance->get(); }

    void Play(std::string_view trackName, std::string_view variantName, float fadeTime);

    /// Fades the loop out to stop, and forgets it.
    void StopMusicPlayer(float fadeTime);

    /// Silences all music at once, and forgets what was waiting.
    void Reset();

    /// Null if there is no such track.
    MusicPlayer* StartMusicPlayer(std::string objName, std::string_view trackName, std::string_view variantName,
                                  float fadeTime);

    MusicPlayer* currentPlayer() const { return _currentMusicPlayer.get(); }
    const MusicTrackGroupData* musicData() const { return _musicData.get(); }

    void OnCreate() override { *_instance = this; }
    void OnDestroy() override;
    void OnFrame() override;

private:
    static inline PerRun<Ref<MusicSystem>> _instance;

    TemplatePtr _sourceTemplate;  ///< What each part of a player plays on: an audio source and an AudioSourceHelper.
    std::shared_ptr<MusicTrackGroupData> _musicData;

    Ref<MusicPlayer> _currentMusicPlayer;
    Ref<MusicPlayer> _currentStingPlayer;

    /// A loop asked for while a sting played. None while the name is empty.
    std::string _nextMusicTrackName;
    std::string _nextMusicTrackVariantName;
    float _nextMusicTrackFadeTime = 0;
};

}
