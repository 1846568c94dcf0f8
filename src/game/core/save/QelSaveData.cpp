/*
 * Names the fields of the save record and its rows, so that `SaveGame` can turn the record into
 * JSON and back. A field left out here would not be carried from one run to the next.
 */
#include "game/core/save/QelSaveData.h"

#include "engine/data/Describe.h"

namespace qel {

void FoundHiddenObject::Describe(TypeBuilder<FoundHiddenObject>& type)
{
    type.Field("_foundOrder", &FoundHiddenObject::_foundOrder).Field("_name", &FoundHiddenObject::_name);
}

void SettingsOption::Describe(TypeBuilder<SettingsOption>& type)
{
    type.Field("_settingsValue", &SettingsOption::_settingsValue).Field("_name", &SettingsOption::_name);
}

void QelSaveData::Describe(TypeBuilder<QelSaveData>& type)
{
    type.Field("_foundObjects", &QelSaveData::_foundObjects)
        .Field("_settings", &QelSaveData::_settings)
        .Field("_unlockedFeature", &QelSaveData::_unlockedFeature)
        .Field("_saveState", &QelSaveData::_saveState);
}

}
