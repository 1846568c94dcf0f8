#pragma once

#include "engine/scene/Component.h"

// Settings for capturing pictures, kept for the tools that read them.

namespace qel {

class ScreenshotTool final : public Component {
public:
    static void Describe(TypeBuilder<ScreenshotTool>& type)
    {
        type.Field("_shotWidth", &ScreenshotTool::_shotWidth)
            .Field("_shotHeight", &ScreenshotTool::_shotHeight)
            .Field("_captureKey", &ScreenshotTool::_captureKey);
    }

private:
    int _shotWidth = 3840;               ///< The width of the resulting PNG files.
    int _shotHeight = 2160;              ///< The height of the resulting PNG files.
    std::string _captureKey = "Equals";  ///< The keypress to trigger a screenshot to be saved.
};

class CapturePostProcessing final : public Component {};

}
