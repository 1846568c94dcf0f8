/*
 * Both functions replace the whole object, so the hash cannot fall out of step with the name.
 */
#include "game/audio/HashedString.h"

#include "engine/data/Json.h"
#include "engine/system/Log.h"

namespace qel {

void HashedString::setValue(std::string name)
{
    *this = HashedString(std::move(name));
    Log::Info("Set to {0}", _string);
}

void HashedString::Read(Reader&, const Json& json)
{
    *this = HashedString(json.string());
}

}
