#pragma once

#include "engine/scene/Component.h"
#include "engine/system/PerRun.h"

namespace qel {

class ColourGrading;
class Texture;

/// Marks a camera whose grading manager follows the tables that volumes hand over.
class LUTPostProcessingCamera final : public Component {
public:
    /// Every one that was created. Those since destroyed read as empty.
    static const std::vector<Ref<LUTPostProcessingCamera>>& Instances() { return *_instances; }

    /// Has the grading manager of every live camera fade to this table, or to the identity without one.
    static void SetLut(const std::shared_ptr<Texture>& table);

    /// The one on the same object. Null if it has none.
    ColourGrading* colourGrading() const;

    void OnCreate() override;

private:
    static inline PerRun<std::vector<Ref<LUTPostProcessingCamera>>> _instances;

    Ref<ColourGrading> _colourGrading;
};

}
