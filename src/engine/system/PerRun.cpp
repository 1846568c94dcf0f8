/*
 * Links the values made in a run into a list for EndRun to empty.
 */
#include "engine/system/PerRun.h"

#include <utility>

namespace qel {

void PerRunBase::Enlist()
{
    _older = std::exchange(_newest, this);
}

void PerRunBase::EndRun()
{
    // The head moves on before Forget, so a value first made by a destructor is destroyed too.
    while (_newest)
        std::exchange(_newest, _newest->_older)->Forget();
}

}
