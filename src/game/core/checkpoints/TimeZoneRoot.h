#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"

namespace qel {

/// One of several versions of a place, of which one is shown at a time.
class TimeZoneRoot final : public Component {
public:
    static void Describe(TypeBuilder<TimeZoneRoot>& type);

    /// Into each zone whose object has that name.
    static void TeleportToZone(std::string_view name);

    /// Shows that zone's objects, and hides those of every other.
    void SetActiveZone(TimeZoneRoot& zoneRoot);

    /// Shows this zone, and takes the player to the same spot in it. From no zone at all, the player stays put.
    void Teleport();

    void Check() const override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    using Zones = std::vector<Ref<TimeZoneRoot>>;

    static inline PerRun<std::optional<Zones>> _zones;
    static inline PerRun<Ref<TimeZoneRoot>> _currentTimeZone;

    Ref<Transform> _locationReference;  ///< The point that matches between the versions.
    std::vector<Ref<Object>> _rootObjectList;
    bool _initiallyActive = false;
};

}
