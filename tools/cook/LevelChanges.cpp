/*
 * Gathers the checkpoints of levels and the clips that lead to them, in any order, and compares
 * the two once faults is called, so everything must be noted before then.
 */
#include "cook/LevelChanges.h"

#include "engine/scene/Scene.h"
#include "game/core/checkpoints/StageCheckpoint.h"
#include "game/scripting/state/ProgressClips.h"

namespace qel {
namespace {

std::string TextOf(const Json& record, std::string_view key)
{
    const Json* value = record.Find(key);
    return value && value->isString() ? value->string() : "";
}

}

void LevelChanges::NoteCheckpointsOf(const Scene& level)
{
    // The entry is made even for a level without checkpoints, which lets faults tell a missing
    // checkpoint from a missing level.
    std::set<std::string>& names = _checkpoints[ToLower(level.name())];
    level.holder().ForEachInChildren<StageCheckpoint>(
        [&](const StageCheckpoint& checkpoint) { names.insert(checkpoint.name()); }, Inactive::Include);
}

void LevelChanges::NoteClipsIn(const Json& document)
{
    if (document.isRecord() && TextOf(document, "type") == TypeOf<ChangeLevelAsset>().name)
        _changes.push_back({document.place(), TextOf(document, "_sceneName"), TextOf(document, "_checkpointName")});
    else if (document.isList() || document.isRecord())
        for (const Json& part : document.isList() ? document.items() : document.members())
            NoteClipsIn(part);
}

std::vector<std::string> LevelChanges::faults() const
{
    std::vector<std::string> faults;
    for (const auto& [place, level, checkpoint] : _changes) {
        // Level names match whatever their case, but checkpoint names must match exactly.
        const auto names = _checkpoints.find(ToLower(level));
        if (names == _checkpoints.end())
            faults.push_back(fmt::format("{}: there is no level \"{}\"", place, level));
        else if (!names->second.contains(checkpoint))
            faults.push_back(fmt::format("{}: there is no checkpoint \"{}\" in \"{}\"", place, checkpoint, level));
    }
    return faults;
}

}
