#pragma once

#include "engine/scene/Component.h"

namespace qel {

class AudioSource;
class CustomHighlight;
class MeshRenderer;

/// One model of the multi-tool, and its sounds.
struct KyrelVersion {
    static void Describe(TypeBuilder<KyrelVersion>& type);

    void Show(bool shown) const;

    std::vector<Ref<MeshRenderer>> _meshRenderers;
    std::vector<Ref<AudioSource>> _audioSources;
};

/// Shows the model of the multi-tool that the setting "KyrelVersion" names.
class KyrelVersionManager final : public Component {
public:
    static void Describe(TypeBuilder<KyrelVersionManager>& type);

    /// A version that it does not have changes nothing.
    void ChangeKyrel(int version);

    void OnFrame() override;

private:
    std::vector<KyrelVersion> _kyrelVersions;
    Ref<CustomHighlight> _customHighlight;

    int _lastSaveVersion = -1;
    int _currentKyrelVersion = -1;  ///< None yet.
};

}
