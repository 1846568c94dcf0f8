/*
 * Polls the save data each frame and, when its version number has changed, reads the chosen model
 * from the settings and swaps to it. ChangeKyrel is also registered as an operation, and it keeps
 * the current index, which decides what has to be hidden at the next change.
 */
#include "game/interaction/multitool/KyrelVersionManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/sound/AudioSource.h"
#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveManager.h"
#include "game/interaction/highlight/CustomHighlight.h"

namespace qel {

void KyrelVersion::Describe(TypeBuilder<KyrelVersion>& type)
{
    type.Field("_meshRenderers", &KyrelVersion::_meshRenderers).Field("_audioSources", &KyrelVersion::_audioSources);
}

void KyrelVersion::Show(bool shown) const
{
    for (const Ref<MeshRenderer>& renderer : _meshRenderers)
        renderer->object().SetActive(shown);
    for (const Ref<AudioSource>& source : _audioSources) {
        source->mute = !shown;
        source->setEnabled(shown);
    }
}

void KyrelVersionManager::Describe(TypeBuilder<KyrelVersionManager>& type)
{
    using T = KyrelVersionManager;
    type.Field("_kyrelVersions", &T::_kyrelVersions)
        .Field("_customHighlight", &T::_customHighlight)
        .Operation("ChangeKyrel", &T::ChangeKyrel);
}

void KyrelVersionManager::OnFrame()
{
    const SaveManager* saves = GlobalsManager::FindSaveManager();
    if (saves && saves->GetSaveVersion() != _lastSaveVersion) {
        ChangeKyrel(saves->GetSetttingsOption("KyrelVersion", 0));
        // The save version is noted even if the change was refused, so an index out of range is
        // not tried again until the save changes.
        _lastSaveVersion = saves->GetSaveVersion();
    }
}

void KyrelVersionManager::ChangeKyrel(int version)
{
    if (version == _currentKyrelVersion || version < 0 || version >= std::ssize(_kyrelVersions))
        return;

    // With no model chosen yet, any of them may be visible, so all are hidden. Later only the last
    // one shown needs it.
    if (_currentKyrelVersion < 0)
        for (const KyrelVersion& each : _kyrelVersions)
            each.Show(false);
    else
        _kyrelVersions[_currentKyrelVersion].Show(false);

    _currentKyrelVersion = version;
    _kyrelVersions[version].Show(true);
    if (_customHighlight)
        _customHighlight->ResetHighlighter();
}

}
