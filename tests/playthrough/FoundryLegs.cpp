#include "Road.h"

namespace qel {

std::vector<Road::Leg> FoundryLegs()
{
    return {};
}

}
