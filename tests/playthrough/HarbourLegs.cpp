#include "Road.h"

namespace qel {

std::vector<Road::Leg> HarbourLegs()
{
    return {};
}

}
