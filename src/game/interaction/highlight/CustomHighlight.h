#pragma once

#include "toolkit/highlight/BaseHighlighter.h"

namespace qel {

class Material;
class MeshRenderer;
class Renderer;

/// Highlights an object by showing copies of its meshes that glow where they turn away from the eye.
class CustomHighlight final : public BaseHighlighter {
public:
    static void Describe(TypeBuilder<CustomHighlight>& type);

    std::vector<Ref<Object>> customOutlineModels;  ///< What to copy. Without any, the object's first renderer.
    bool enableSubmeshHighlight = false;           ///< Merges a model's sub-meshes, so that its copy is one draw.
    bool ignoreInactiveCustomModels = false;

    void Initialise(std::optional<Colour> colour = {}, Object* object = nullptr, const Options& options = {}) override;
    void ResetHighlighter() override;
    void Highlight(std::optional<Colour> colour, float duration = 0) override;
    void Unhighlight(std::optional<Colour> colour = {}, float duration = 0) override;

    void OnDestroy() override { DeleteExistingHighlightModels(); }

private:
    void ResetHighlighterWithCustomModels();
    void SetOptions(const Options& options);
    void DeleteExistingHighlightModels();
    /// Of one of the custom models, or else of the object's first renderer.
    const MeshRenderer* SourceOf(const Object* model) const;
    void CreateHighlightModel(const Object* customModel);
    void ShowModels(bool show) const;

    // How far a surface is turned away, in 0..1, where its glow starts and where it is full.
    bool _overrideGlobalThreshholds = false;
    float _lowerThreshold = 0;
    float _upperThreshold = 1;

    std::vector<std::string> copyComponents{"MeshRenderer"};

    std::shared_ptr<Material> highlightMaterial;
    std::vector<Ref<Renderer>> highlightModels;
};

}
