#pragma once

#include "engine/xr/headset/OpenXr.h"

#include <string>

namespace qel::openxr {

/// The system's OpenXR runtime, with a headset plugged in.
class Runtime {
public:
    static constexpr const char* kCosmosExtension = "XR_HTC_vive_cosmos_controller_interaction";
    static constexpr const char* kWaveExtension = "XR_HTC_vive_focus3_controller_interaction";

    /// Throws an Error if either is missing.
    Runtime();

    XrInstance instance() const { return _instance.get(); }
    XrSystemId system() const { return _system; }
    const std::string& name() const { return _name; }
    bool hasFoveation() const { return _hasFoveation; }

    XrPath Path(const std::string& text) const;

    bool Offers(std::string_view extension) const;

    /// One of an extension, which the loader does not export.
    template <class Function>
    Function FunctionNamed(const char* name) const
    {
        PFN_xrVoidFunction function = nullptr;
        Require(xrGetInstanceProcAddr(instance(), name, &function), name);
        return reinterpret_cast<Function>(function);
    }

    /// In the OpenGL context that is current. The caller owns it.
    XrSession CreateSession() const;

private:
    Owned<XrInstance, xrDestroyInstance> _instance;
    XrSystemId _system = XR_NULL_SYSTEM_ID;
    std::string _name;
    std::vector<XrExtensionProperties> _offered;
    bool _hasFoveation = false;
};

}
