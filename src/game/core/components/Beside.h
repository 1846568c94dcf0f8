#pragma once

#include "engine/scene/Component.h"

namespace qel {

/// The T that `user` needs on its own object. Null, with an error that names both, if there is none.
template <class T>
T* Beside(const Component& user)
{
    T* found = user.GetComponent<T>();
    if (!found)
        Log::Error(user, "{} needs a {} beside it", user.type().name, ClassName(typeid(T)));
    return found;
}

}
