#pragma once

#include "engine/scene/Component.h"

// Markers, and notes for authoring tools. None of them does anything in the game.

namespace qel {

class Material;

// For other objects to find by type.
class BeaconA final : public Component {};
class BeaconB final : public Component {};
class BeaconC final : public Component {};

/// Which of the objects in a box a bake takes.
class BakeBBcubeProperties final : public Component {
public:
    static void Describe(TypeBuilder<BakeBBcubeProperties>& type);

    bool isExcluded(const Object& obj) const;

    bool selectStatic = true;
    bool selectDynamic = false;
    bool bboxContained = true;  ///< Bbox contained within, rather than intersecting
    bool logOmissions = false;
    std::vector<Ref<Object>> excludeObjects;

    bool materialExclude = false;
    bool materialInclude = false;
    std::vector<std::shared_ptr<Material>> userMaterials;

    bool rendModeOpaque = true;
    bool rendModeCutout = true;
    bool rendModeFade = true;
    bool rendModeExclusive = false;
};

// What an editor can say about a field.

struct InspectorCommentAttribute {
    std::string message;
};

struct InspectorNoteAttribute {
    std::string header;
    std::string message;
};

struct ObsoleteFieldAttribute {};

}
