#pragma once

#include "engine/system/Service.h"
#include "engine/system/Tracked.h"

namespace qel {

/// Counts the exceptions that left a hook, handler or routine, whether or not the log is on.
class Failures : public Service<Failures> {
public:
    /// Logs and counts the exception being handled. Call it from a catch block.
    static void ReportCurrent(Handle owner);

    int count() const { return _count; }
    const std::string& first() const { return _first; }

private:
    int _count = 0;
    std::string _first;
};

/// Calls out of the engine: an exception is laid at the owner's door, and the frame goes on.
template <class Call>
void Guarded(Handle owner, const Call& call)
{
    try {
        call();
    } catch (...) {
        Failures::ReportCurrent(owner);
    }
}

}
