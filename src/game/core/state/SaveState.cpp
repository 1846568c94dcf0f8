/*
 * Registers the fields of a snapshot and of its name and value entries with the type builder, each
 * under its member's name.
 */
#include "game/core/state/SaveState.h"

#include "engine/data/Describe.h"

namespace qel {

void DataEntry::Describe(TypeBuilder<DataEntry>& type)
{
    type.Field("_name", &DataEntry::_name).Field("_value", &DataEntry::_value);
}

void SaveState::Describe(TypeBuilder<SaveState>& type)
{
    type.Field("_currentSceneName", &SaveState::_currentSceneName)
        .Field("_currentCheckpointName", &SaveState::_currentCheckpointName)
        .Field("_state", &SaveState::_state);
}

}
