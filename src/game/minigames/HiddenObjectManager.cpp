/*
 * Places the hidden objects that the save does not list as found, and records each one when its
 * flight finishes. OnFirstFrame ties each record to its instance, and FinishedCallback searches by
 * that instance to learn which record was found. The remarks and the unlock follow the count that
 * the save manager gives, whereas m_numberLeftToFind covers only the objects that this manager
 * placed.
 */
#include "game/minigames/HiddenObjectManager.h"

#include "engine/data/ContentError.h"
#include "engine/system/Random.h"
#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveManager.h"
#include "game/interaction/FlyToCameraHelper.h"
#include "game/minigames/Remarks.h"

#include <set>

namespace qel {
namespace {

constexpr int kObjectsToUnlock = 8;
constexpr float kRemarkSeconds = 5;

}

void HiddenObject::Describe(TypeBuilder<HiddenObject>& type)
{
    type.Field("_prefab", &HiddenObject::_prefab)
        .Field("_transform", &HiddenObject::_transform)
        .Field("_name", &HiddenObject::_name);
}

void HiddenObjectManager::Describe(TypeBuilder<HiddenObjectManager>& type)
{
    type.Field("_hiddenObjects", &HiddenObjectManager::_hiddenObjects);
}

void HiddenObjectManager::Check() const
{
    std::set<std::string_view> names;
    for (const HiddenObject& record : _hiddenObjects) {
        if (!record._prefab || !record._transform || record._name.empty())
            throw ContentError("each hidden object needs a \"_prefab\", a \"_transform\" and a \"_name\"");
        // The name is the key in the save, so two records that shared one would count as found
        // together.
        if (!names.insert(record._name).second)
            throw ContentError(fmt::format("the hidden object \"{}\" is named twice", record._name));
    }
}

void HiddenObjectManager::OnFirstFrame()
{
    const SaveManager* saveManager = GlobalsManager::FindSaveManager();
    m_numberLeftToFind = 0;
    for (HiddenObject& record : _hiddenObjects) {
        // An object found earlier is neither placed nor counted. Without a save manager, all of
        // them are placed.
        if (saveManager && saveManager->IsHiddenObjectFound(record._name))
            continue;
        Object& instance = Instantiate(record._prefab, {.parent = record._transform.get()});
        // The callback holds a Ref and tests it, so a flight that ends after the manager is gone
        // does nothing.
        if (auto* flight = instance.GetComponent<FlyToCameraHelper>())
            flight->AddFinishedCallback([self = Ref(*this)](Object& object) {
                if (self)
                    self->FinishedCallback(object);
            });
        record.setInstance(&instance);
        ++m_numberLeftToFind;
    }
}

void HiddenObjectManager::FinishedCallback(Object& object)
{
    const auto record = std::ranges::find(_hiddenObjects, &object, &HiddenObject::instance);
    SaveManager* saveManager = GlobalsManager::FindSaveManager();
    // A flight that finishes again, as one that flies back does each time, finds nothing new.
    if (record == _hiddenObjects.end() || !saveManager || saveManager->IsHiddenObjectFound(record->_name))
        return;

    saveManager->FindHiddenObject(record->_name, false);
    const int total = saveManager->GetHiddenObjectCount();
    // Lowered before the remark is chosen, so that zero means this find was the last one here.
    --m_numberLeftToFind;
    // Tests for equality, so the unlock comes only with the find that brings the total to eight. A
    // higher total shows no remark.
    if (total == kObjectsToUnlock) {
        saveManager->UnlockFeature("KZO_Minigame");
        remarks::Show(k_foundObjectStrings[7], kRemarkSeconds);
    } else if (total >= 1 && total <= 6) {
        // The remaining count picks the group of remarks: at a total of 4 with 2 left, the range
        // starts at 3, and with none left it starts at 0.
        const int index = m_numberLeftToFind > 0 ? Random::Range(3, 6) : Random::Range(0, 3);
        remarks::Show(k_foundObjectStrings[index], kRemarkSeconds);
    } else if (total == 7) {
        remarks::Show(k_foundObjectStrings[6], kRemarkSeconds);
    }
    // Comes after the unlock, so that the save takes in both the find and the feature.
    saveManager->SaveData();
}

}
