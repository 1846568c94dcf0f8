#pragma once

#include "game/scripting/TimelineAssetBase.h"

namespace qel {

class MusicBehaviour;

/// Changes the music when it is entered.
struct MusicAsset final : TimelineAssetBase<MusicBehaviour> {
    static void Describe(TypeBuilder<MusicAsset>& type);

    void Check() const override;

    // Start Music Track
    bool _startTrack = false;
    std::string _trackName;
    std::string _variantName;  ///< Or several separated by commas, of which one is chosen at random.

    // Stop All Music
    bool _stopMusic = false;

    // Enable/Disable Parts on Playing Track
    std::vector<std::string> _enablePart;  ///< Each entry names parts separated by commas.
    std::vector<std::string> _disablePart;
};

class MusicBehaviour final : public TimelineBehaviour<MusicAsset> {
    void OnBehaviourEnter(const PlayableFrame&) override;
};

}
