#pragma once

#include "engine/system/Roster.h"
#include "engine/system/Service.h"

namespace qel {

class NavAgent;
class NavSurface;

/// The surfaces and agents that are enabled. Only they talk to it.
class Navigation : public Service<Navigation> {
public:
    Roster<NavSurface> surfaces;
    Roster<NavAgent> agents;
};

}
