#pragma once

#include "engine/system/FunctionRef.h"

#include <optional>
#include <string>

namespace qel {

/// Replaces each run of `open`, one or more characters other than `close`, and `close`, as "<hint>" or "[trigger]".
/// `replace` is given what lies between them, and gives none to leave the run as it stands.
std::string ReplaceEnclosed(std::string_view text, std::string_view open, char close,
                            FunctionRef<std::optional<std::string>(std::string_view)> replace);

}
