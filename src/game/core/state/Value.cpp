/*
 * Describes a Value by its type tag and its integer.
 */
#include "game/core/state/Value.h"

#include "engine/data/Describe.h"

namespace qel {

void Value::Describe(TypeBuilder<Value>& type)
{
    type.Field("_type", &Value::_type).Field("_counter", &Value::_counter);
}

}
