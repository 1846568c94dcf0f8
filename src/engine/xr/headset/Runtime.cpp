/*
 * Starts the OpenXR runtime and finds its headset, then answers questions about both and makes the
 * session. The constructor lists the extensions on offer before it creates the instance, because
 * an instance that asks for a missing one is refused. CreateSession comes later, once an OpenGL
 * context is current on the calling thread, and ties the session to that context.
 */
#include "engine/xr/headset/Runtime.h"

#include <epoxy/glx.h>

#define XR_USE_PLATFORM_XLIB
#define XR_USE_GRAPHICS_API_OPENGL
#include <openxr/openxr_platform.h>

namespace qel::openxr {
namespace {

// Foveation counts as present only if all three are offered, and they are enabled together.
constexpr const char* kFoveationExtensions[] = {
    XR_FB_FOVEATION_EXTENSION_NAME,
    XR_FB_FOVEATION_CONFIGURATION_EXTENSION_NAME,
    XR_FB_SWAPCHAIN_UPDATE_STATE_EXTENSION_NAME,
};

// Throws where no GLX context is current, as with a window that runs on EGL.
XrGraphicsBindingOpenGLXlibKHR CurrentContext()
{
    XrGraphicsBindingOpenGLXlibKHR binding{XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR};
    binding.xDisplay = glXGetCurrentDisplay();
    binding.glxDrawable = glXGetCurrentDrawable();
    binding.glxContext = glXGetCurrentContext();
    if (!binding.glxContext)
        throw Error("a headset needs an X11 display");

    // The query writes the context's configuration id into the middle slot, which turns the list
    // into a search for that one configuration. If nothing matches, glxFBConfig and visualid stay
    // zero.
    int wanted[] = {GLX_FBCONFIG_ID, 0, None};
    glXQueryContext(binding.xDisplay, binding.glxContext, GLX_FBCONFIG_ID, &wanted[1]);
    int count = 0;
    if (GLXFBConfig* configs = glXChooseFBConfig(binding.xDisplay, DefaultScreen(binding.xDisplay), wanted, &count)) {
        int visual = 0;
        glXGetFBConfigAttrib(binding.xDisplay, configs[0], GLX_VISUAL_ID, &visual);
        binding.glxFBConfig = configs[0];
        binding.visualid = uint32_t(visual);
        // The list came from Xlib and must be freed, while the configuration copied out of it is a
        // handle that stays valid.
        XFree(configs);
    }
    return binding;
}

}

Runtime::Runtime()
{
    // The loader would print several lines about a missing runtime, which is no fault at a desk.
    setenv("XR_LOADER_DEBUG", "none", false);

    // The blank item carries the structure type, which OpenXR wants set in each element before it
    // fills the list.
    _offered = Enumerate<XrExtensionProperties>(
        "find an OpenXR runtime", [](auto... list) { return xrEnumerateInstanceExtensionProperties(nullptr, list...); },
        {XR_TYPE_EXTENSION_PROPERTIES});
    _hasFoveation = std::ranges::all_of(kFoveationExtensions, [&](std::string_view name) { return Offers(name); });

    std::vector<const char*> extensions{XR_KHR_OPENGL_ENABLE_EXTENSION_NAME};
    if (_hasFoveation)
        extensions.insert(extensions.end(), std::begin(kFoveationExtensions), std::end(kFoveationExtensions));
    // These are enabled one by one, as either kind of controller may be known without the other.
    // Actions makes the same test before it suggests their bindings.
    for (const char* controllers : {kCosmosExtension, kWaveExtension})
        if (Offers(controllers))
            extensions.push_back(controllers);

    XrInstanceCreateInfo info{XR_TYPE_INSTANCE_CREATE_INFO};
    info.applicationInfo = {"Qel", 1, "Qel", 1, XR_MAKE_VERSION(1, 0, 0)};
    info.enabledExtensionCount = uint32_t(extensions.size());
    info.enabledExtensionNames = extensions.data();
    XrInstance created = XR_NULL_HANDLE;
    Require(xrCreateInstance(&info, &created), "start the OpenXR runtime");
    // Owned at once, so the instance is destroyed if a later step throws, such as when no headset
    // is found.
    _instance.reset(created);

    XrInstanceProperties properties{XR_TYPE_INSTANCE_PROPERTIES};
    Require(xrGetInstanceProperties(created, &properties), "ask the runtime for its name");
    _name = properties.runtimeName;

    const XrSystemGetInfo headset{XR_TYPE_SYSTEM_GET_INFO, nullptr, XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY};
    Require(xrGetSystem(created, &headset, &_system), "find a headset");
}

XrPath Runtime::Path(const std::string& text) const
{
    XrPath path = XR_NULL_PATH;
    Require(xrStringToPath(instance(), text.c_str(), &path), "name " + text);
    return path;
}

XrSession Runtime::CreateSession() const
{
    // A runtime makes no session for those who have not asked.
    XrGraphicsRequirementsOpenGLKHR requirements{XR_TYPE_GRAPHICS_REQUIREMENTS_OPENGL_KHR};
    // The answer itself is not used, as the call alone is what allows xrCreateSession.
    const auto ask = FunctionNamed<PFN_xrGetOpenGLGraphicsRequirementsKHR>("xrGetOpenGLGraphicsRequirementsKHR");
    Require(ask(instance(), _system, &requirements), "ask what the runtime needs of OpenGL");

    const XrGraphicsBindingOpenGLXlibKHR binding = CurrentContext();
    // The binding travels in the chain of next pointers, so it must live until the session has
    // been created.
    const XrSessionCreateInfo info{XR_TYPE_SESSION_CREATE_INFO, &binding, 0, _system};
    XrSession session = XR_NULL_HANDLE;
    Require(xrCreateSession(instance(), &info, &session), "create an OpenXR session");
    return session;
}

bool Runtime::Offers(std::string_view name) const
{
    // The string_view on the left makes this compare text, not addresses.
    return std::ranges::any_of(_offered, [&](const auto& extension) { return name == extension.extensionName; });
}

}
