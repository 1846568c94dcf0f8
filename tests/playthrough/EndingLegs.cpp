#include "Road.h"

namespace qel {

std::vector<Road::Leg> EndingLegs()
{
    return {};
}

}
