#pragma once

#include "engine/scene/Object.h"

#include <fmt/format.h>

namespace qel {

/// What the game state calls a variable: its own name, after that of its scope and "//" if it has one.
/// Conditions form one in every frame, so it stays off the heap.
class VariableName {
public:
    VariableName(std::string_view name, const Transform* scope)
    {
        if (scope)
            fmt::format_to(fmt::appender(_text), "{}//", scope->object().name());
        _text.append(name);
    }

    operator std::string_view() const { return {_text.data(), _text.size()}; }

private:
    fmt::memory_buffer _text;
};

}
