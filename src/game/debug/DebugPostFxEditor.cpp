/*
 * Offers a post-processing volume's settings as debug-menu rows. Each of the volume's rows pairs a
 * function that prints the current value with a slider action that writes to the same place, so
 * the text follows the slider. These rows have the editor as owner and go when it does, while the
 * background's function has no owner and outlives it. Without a volume only the background is
 * offered.
 */
#include "game/debug/DebugPostFxEditor.h"

#include "engine/render/post/PostEffect.h"
#include "engine/render/post/PostVolume.h"
#include "game/debug/DebugParameterPanel.h"
#include "toolkit/rig/PlayerObject.h"

namespace qel {
namespace {

// Gives the first grading effect in the profile's order, or null if there is no profile or no such
// effect in it.
std::shared_ptr<Grading> GradingOf(const PostVolume& volume)
{
    if (!volume.profile)
        return nullptr;
    for (const std::shared_ptr<PostEffect>& effect : volume.profile->effects)
        if (auto grading = std::dynamic_pointer_cast<Grading>(effect))
            return grading;
    return nullptr;
}

}

void DebugPostFxEditor::AddBackgroundRow()
{
    // With no owner the function stays valid once it is set, so it is built a single time per run.
    // It must not capture an editor, since it can be called after that editor is gone; it works on
    // the panel's static state alone.
    if (!*_debugFuncTransBg)
        *_debugFuncTransBg = {nullptr, [](bool clicked, std::string& name, std::string& value) {
                                  if (clicked) {
                                      *DebugParameterPanel::_showBackground = !*DebugParameterPanel::_showBackground;
                                      DebugParameterPanel::RefreshBackground();
                                  }
                                  // The texts are filled in after the switch, so a click that
                                  // turns the background off already reads "off" in the same call.
                                  name = "PostFX menu bg";
                                  value = *DebugParameterPanel::_showBackground ? "on" : "off";
                              }};
    DebugParameterPanel::CreateDebugParameter(*_debugFuncTransBg);
}

void DebugPostFxEditor::OnFirstFrame()
{
    _postVol = GetComponent<PostVolume>();
    if (!_postVol) {
        // The menu's background is not the volume's, so its row is there all the same.
        LogMissingComponent(*this, type().name, "PostVolume");
        return AddBackgroundRow();
    }
    _grading = GradingOf(*_postVol);

    // The slider starts at the volume's own weight, so adding the row changes nothing in the
    // picture.
    _debugFuncWeight = DebugParameterPanel::CreateDebugParameter(
        {this,
         [this](bool, std::string& name, std::string& value) {
             name = "PostFX dbg weight";
             value = fmt::format("{:.2f}", _postVol->weight);
         }},
        [this](float weight) { _postVol->weight = weight; }, 0, 1, _postVol->weight);

    // A profile without grading has nothing for these two to edit.
    if (const std::shared_ptr<Grading> grading = _grading) {
        // These functions hold the grading itself, not the editor, so it stays alive as long as
        // they do. They go on editing the effect found here even if the volume is given another
        // profile.
        _debugFuncContrast = DebugParameterPanel::CreateDebugParameter(
            {this,
             [grading](bool, std::string& name, std::string& value) {
                 name = "PostFX: Contrast";
                 value = fmt::format("{:.2f}", grading->contrast);
             }},
            [grading](float contrast) { grading->contrast = contrast; }, -90, 100, grading->contrast);
        _debugFuncExposure = DebugParameterPanel::CreateDebugParameter(
            {this,
             [grading](bool, std::string& name, std::string& value) {
                 name = "PostFX: Exposure";
                 value = fmt::format("{:.2f}", grading->postExposure);
             }},
            [grading](float exposure) { grading->postExposure = exposure; }, -5, 5, grading->postExposure);
    }

    AddBackgroundRow();
}

}
