/*
 * Waits out a delay, then once shows one of three sets of remarks, chosen by which features the
 * save has unlocked. The fullest set also unlocks the feature that selects the shorter one next
 * time.
 */
#include "game/minigames/KZO_Instructions.h"

#include "game/core/GlobalsManager.h"
#include "game/core/save/SaveManager.h"
#include "game/minigames/Remarks.h"

namespace qel {

void KZO_Instructions::Describe(TypeBuilder<KZO_Instructions>& type)
{
    type.Field("m_initialDelay", &KZO_Instructions::m_initialDelay);
}

void KZO_Instructions::OnFrame()
{
    if (m_complete)
        return;
    m_delayTimer -= Time::delta();
    if (m_delayTimer > 0)
        return;

    m_complete = true;
    SaveManager* saveManager = GlobalsManager::FindSaveManager();
    // Without a save manager nothing counts as unlocked, so the full set is shown and no record of
    // it is made.
    const auto unlocked = [&](std::string_view feature) {
        return saveManager && saveManager->IsFeatureUnlocked(feature);
    };
    if (unlocked("KZO_Minigame")) {
        remarks::Show("{S012664}", 5, 8);
    } else if (unlocked("KZO_Initial_Instruction")) {
        remarks::Show("{S012663}", 10);
    } else {
        for (const char* line : {"{S012661}", "{S012660}", "{S012662}"})
            remarks::Show(line, 10);
        if (saveManager) {
            saveManager->UnlockFeature("KZO_Initial_Instruction");
            saveManager->SaveData();
        }
    }
}

}
