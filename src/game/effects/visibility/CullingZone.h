#pragma once

#include "engine/scene/Component.h"

namespace qel {

class Collider;
class HeadsetCollision;

/// A group of objects that could be hidden by moving them to a hidden layer. Zones are never hidden here, so showing
/// one changes nothing.
class CullingZone final : public Component {
public:
    struct Root {
        static void Describe(TypeBuilder<Root>& type);

        Ref<Object> _root;
        bool _includeChildren = false;
        std::vector<Ref<Object>> _excludeRoot;  ///< Skipped with all below them.
    };

    static void Describe(TypeBuilder<CullingZone>& type);

    /// Puts back the layers that hiding saved.
    void Show();
    void Hide() {}

    void OnCreate() override;
    void OnFrame() override;

private:
    void Restore(Object& object, const Root& root);

    std::vector<Root> _cullingRoot;
    bool _showing = true;
    int _hiddenLayerId = 0;
    std::map<Ref<Object>, int> _originalLayer;
    bool _testToggle = false;  ///< Shows the zone once, when set.
};

/// Where the head stands to see some zones.
class CullingCameraArea final : public Component {
public:
    static void Describe(TypeBuilder<CullingCameraArea>& type)
    {
        type.Field("_visibleZone", &CullingCameraArea::_visibleZone);
    }

    const std::vector<Ref<CullingZone>>& visibleZone() const { return _visibleZone; }

    void OnCreate() override;

private:
    std::vector<Ref<CullingZone>> _visibleZone;
};

/// Follows the head, and shows the zones of each area that the head is in.
class CullingViewController final : public Component {
public:
    static void Describe(TypeBuilder<CullingViewController>& type);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnHeadsetCollision(Ref<Collider> collider);
    void OnHeadsetCollisionEnded() {}

    std::vector<Ref<CullingZone>> _allZones;
    Ref<HeadsetCollision> _headsetCollision;
};

}
