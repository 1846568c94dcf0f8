/*
 * Turns the exception in flight into a log line and a count, and keeps the text of the first.
 */
#include "engine/system/Failures.h"

#include "engine/system/Log.h"

namespace qel {

void Failures::ReportCurrent(Handle owner)
{
    // Without the service, the exception goes on to whoever called Guarded.
    if (!Find())
        throw;

    std::string what = "Unknown exception";
    try {
        // Throwing it again reveals its type.
        throw;
    } catch (const std::exception& exception) {
        what = fmt::format("Exception: {}", exception.what());
    } catch (...) {
    }

    const Tracked* about = owner.get();
    if (Get()._count++ == 0)
        Get()._first = about ? fmt::format("{} [{}]", what, about->DebugName()) : what;
    if (about)
        Log::Error(*about, "{}", what);
    else
        Log::Error("{}", what);
}

}
