#pragma once

#include <iosfwd>

namespace qel::CopyExtension {

inline constexpr int BUFFER_LENGTH = 65536;

/// Copies all that is left of `input`.
void CopyTo(std::istream& input, std::ostream& output);

}
