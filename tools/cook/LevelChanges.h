#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qel {

class Json;
class Scene;

/// Matches the clips that change the level with the checkpoints that they name. No two bundles are open together, so
/// both ends are noted as they come by, and compared afterwards.
class LevelChanges {
public:
    void NoteCheckpointsOf(const Scene& level);
    void NoteClipsIn(const Json& document);

    /// One for each clip that leads nowhere.
    std::vector<std::string> faults() const;

private:
    struct Change {
        std::string place;
        std::string level;
        std::string checkpoint;
    };

    std::map<std::string, std::set<std::string>> _checkpoints;  ///< By the name of their level, in lower case.
    std::vector<Change> _changes;
};

}
