/*
 * Keeps the throw for an empty Ref out of the header's template.
 */
#include "engine/system/Ref.h"

#include <stdexcept>

namespace qel {

void ThrowEmptyRef()
{
    throw std::logic_error("followed an empty reference");
}

}
