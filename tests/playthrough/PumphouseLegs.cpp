#include "Road.h"

namespace qel {

std::vector<Road::Leg> PumphouseLegs()
{
    return {};
}

}
