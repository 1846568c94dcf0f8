/*
 * Turns registered debug functions into rows of the menu. An entry created while there is no panel
 * goes into a waiting list, which Initialize turns into rows; with a panel it becomes a row at
 * once. The waiting list, the rows and the background's image and colour are static and kept per
 * run, while the prefabs and the parent belong to the panel. The function itself is the key by
 * which an entry is found again.
 */
#include "game/debug/DebugParameterPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"

namespace qel {
namespace {

void RemoveRow(const DebugParameterItem& row)
{
    // Switching the row off hides it at once, whenever the destruction itself takes effect.
    row.object().SetActive(false);
    row.object().Destroy();
}

}

void DebugParameterPanel::Describe(TypeBuilder<DebugParameterPanel>& type)
{
    using T = DebugParameterPanel;
    type.Field("_parameterPrefab", &T::_parameterPrefab)
        .Field("_parameterPrefabSlider", &T::_parameterPrefabSlider)
        .Field("_parameterRoot", &T::_parameterRoot)
        .Field("_menuBackground", &T::_menuBackground);
}

DebugParameterFunction DebugParameterPanel::CreateDebugParameter(DebugParameterFunction func, SliderAction funcSlider,
                                                                 float sliderMin, float sliderMax, float sliderInit)
{
    // The function is copied, not moved, into the row or the waiting list. Copies share one body
    // and so compare equal, which lets the caller remove the entry with the returned one.
    if (instance())
        instance()->CreateParameterUI(func, std::move(funcSlider), sliderMin, sliderMax, sliderInit);
    else
        _funcsToAdd->push_back({func, std::move(funcSlider), sliderMin, sliderMax, sliderInit});
    return func;
}

void DebugParameterPanel::DestroyDebugParameter(const DebugParameterFunction& func)
{
    // Initialize reads the waiting list without emptying it, so an entry can be there and have a
    // row too. It is taken out of both.
    std::erase_if(*_funcsToAdd, [&](const funcStore& waiting) { return waiting.func == func; });
    if (instance())
        instance()->DestroyParameterUI(func);
}

void DebugParameterPanel::RefreshBackground()
{
    // The background is hidden through its alpha alone. The stored colour keeps the first alpha,
    // so 0.8 becomes 0 and later 0.8 again.
    if (*_menuBackgroundImage)
        (*_menuBackgroundImage)->colour =
            _menuBackgroundColor->WithAlpha(*_showBackground ? _menuBackgroundColor->a : 0);
}

// The instance is set before any row is built, so an entry created from within a row's function
// gets its row directly.
void DebugParameterPanel::Initialize()
{
    *_instance = this;
    // Building a row calls its function, which may remove entries from the waiting list, so a copy
    // is walked.
    for (const auto& [func, funcSlider, min, max, init] : std::vector(*_funcsToAdd))
        if (func)
            CreateParameterUI(func, funcSlider, min, max, init);

    if (auto* image = _menuBackground ? _menuBackground->GetComponent<Image>() : nullptr) {
        *_menuBackgroundImage = image;
        *_menuBackgroundColor = image->colour;
    }
}

DebugParameterItem& DebugParameterPanel::CreateParameterUI(DebugParameterFunction func, SliderAction funcSlider,
                                                           float min, float max, float init)
{
    const Object& row =
        Instantiate(funcSlider ? _parameterPrefabSlider : _parameterPrefab, {.parent = _parameterRoot.get()});
    if (auto* slider = funcSlider ? row.GetComponentInChildren<Slider>(Inactive::Include) : nullptr) {
        // Done before Setup adds its listener, so setting the start value does not call the slider
        // action.
        slider->SetRange(min, max);
        slider->setValue(init);
    }

    // Both prefabs need a DebugParameterItem on their root object, as it is used without a test.
    const Ref<DebugParameterItem> item = row.GetComponent<DebugParameterItem>();
    item->Setup(std::move(func), std::move(funcSlider));
    _debugParameter->push_back(item);
    return *item;
}

void DebugParameterPanel::DestroyParameterUI(const DebugParameterFunction& func)
{
    const auto row = std::ranges::find_if(
        *_debugParameter, [&](const Ref<DebugParameterItem>& item) { return item && item->function() == func; });
    if (row == _debugParameter->end())
        return;
    RemoveRow(**row);
    _debugParameter->erase(row);
    Refresh();
}

void DebugParameterPanel::Refresh()
{
    // A row's function may create or remove entries while it runs, so this loop also walks a copy.
    for (const Ref<DebugParameterItem>& row : std::vector(*_debugParameter)) {
        if (row && row->function())
            row->Refresh();
        else if (row)
            RemoveRow(*row);
    }
    // Takes out the rows removed above together with references whose row has gone by other means.
    std::erase_if(*_debugParameter, [](const Ref<DebugParameterItem>& row) { return !row || !row->function(); });
}

}
