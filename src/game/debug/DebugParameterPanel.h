#pragma once

#include "engine/data/Template.h"
#include "engine/system/PerRun.h"
#include "game/debug/DebugParameterItem.h"

namespace qel {

class Image;

/// The register of the debug menu's entries, and the list that shows them. Entries wait while there is no panel.
///
///     _func = DebugParameterPanel::CreateDebugParameter({this, [this](bool clicked, auto& name, auto& value) { ...
///     }});
class DebugParameterPanel final : public Component {
public:
    using SliderAction = DebugParameterItem::SliderAction;

    static void Describe(TypeBuilder<DebugParameterPanel>& type);
    static DebugParameterPanel* instance() { return _instance->get(); }

    /// Without a slider action it is a button. Keep what this gives, to remove the entry.
    static DebugParameterFunction CreateDebugParameter(DebugParameterFunction func, SliderAction funcSlider = {},
                                                       float sliderMin = 0, float sliderMax = 1, float sliderInit = 0);
    static void DestroyDebugParameter(const DebugParameterFunction& func);

    static inline PerRun<bool> _showBackground{true};
    static void RefreshBackground();

    void Initialize();
    DebugParameterItem& CreateParameterUI(DebugParameterFunction func, SliderAction funcSlider, float min, float max,
                                          float init);
    void DestroyParameterUI(const DebugParameterFunction& func);

    /// Reads every row anew, and drops those whose owners are gone.
    void Refresh();

    void OnEnable() override { Refresh(); }

private:
    struct funcStore {
        DebugParameterFunction func;
        SliderAction funcSlider;
        float sliderMin, sliderMax, sliderInit;
    };

    static inline PerRun<Ref<DebugParameterPanel>> _instance;
    static inline PerRun<std::vector<Ref<DebugParameterItem>>> _debugParameter;
    static inline PerRun<std::vector<funcStore>> _funcsToAdd;
    static inline PerRun<Ref<Image>> _menuBackgroundImage;
    static inline PerRun<Colour> _menuBackgroundColor;

    TemplatePtr _parameterPrefab;
    TemplatePtr _parameterPrefabSlider;
    Ref<Transform> _parameterRoot;
    Ref<Object> _menuBackground;
};

}
