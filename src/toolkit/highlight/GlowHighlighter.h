#pragma once

#include "engine/render/PropertyBlock.h"
#include "toolkit/highlight/BaseHighlighter.h"

namespace qel {

class MeshRenderer;

/// Makes an object's own surfaces give off the colour, as strongly as its alpha says.
class GlowHighlighter final : public BaseHighlighter {
public:
    void Initialise(std::optional<Colour>, Object* object, const Options&) override { objectToAffect = object; }
    void ResetHighlighter() override { Unhighlight({}, 0); }

    /// With a duration it ends by itself.
    void Highlight(std::optional<Colour> colour, float duration) override;
    void Unhighlight(std::optional<Colour> colour, float duration) override;

    void OnDisable() override { Unhighlight({}, 0); }

private:
    Routine EndAfter(float seconds);

    std::vector<std::pair<Ref<MeshRenderer>, PropertyBlock>> _painted;  ///< With what each had before.
};

}
