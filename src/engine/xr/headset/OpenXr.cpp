/*
 * Turns a failed OpenXR result into an Error whose text gives both the attempt and the result's
 * name.
 */
#include "engine/xr/headset/OpenXr.h"

#include <fmt/core.h>
#include <openxr/openxr_reflection.h>

namespace qel::openxr {
namespace {

/// xrResultToString needs a live instance, which is just what is missing when it matters.
std::string NameOf(XrResult result)
{
#define QEL_NAME_RESULT(name, value)                                                                                   \
    if (result == (name))                                                                                              \
        return #name;
    // Expands to one comparison for each result in the OpenXR headers, so a newer runtime's code
    // falls through to its number.
    XR_LIST_ENUM_XrResult(QEL_NAME_RESULT);
#undef QEL_NAME_RESULT
    return fmt::format("error {}", int(result));
}

}

// Success codes other than XR_SUCCESS pass as well, and callers such as Session::PollEvents rely
// on that.
void Require(XrResult result, std::string_view action)
{
    if (XR_FAILED(result))
        throw Error(fmt::format("could not {} ({})", action, NameOf(result)));
}

}
