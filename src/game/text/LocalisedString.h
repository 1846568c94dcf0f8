#pragma once

#include <string>

namespace qel {

/// Marks a field whose text holds string ids in braces, as "{S000010}", and is translated when it is shown.
/// The field's comment is its documentation.
using LocalisedString = std::string;

}
