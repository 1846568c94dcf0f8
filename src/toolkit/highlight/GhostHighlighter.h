#pragma once

#include "toolkit/highlight/BaseHighlighter.h"

namespace qel {

/// Turns an object, for good, into a see-through shape of itself. It is for copies that exist only to be a highlight.
class GhostHighlighter final : public BaseHighlighter {
public:
    void Initialise(std::optional<Colour> colour, Object* object, const Options& options) override;
    void ResetHighlighter() override;
    void Highlight(std::optional<Colour> colour, float) override { Paint(colour.value_or(kWhite)); }
    void Unhighlight(std::optional<Colour> colour, float) override { Paint(colour.value_or(kClear)); }

private:
    void Paint(Colour colour) const;
};

}
