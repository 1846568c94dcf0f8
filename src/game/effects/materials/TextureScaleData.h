#pragma once

#include "engine/data/Asset.h"
#include "engine/data/Describe.h"

namespace qel {

struct TextureUsage {
    static void Describe(TypeBuilder<TextureUsage>& type)
    {
        type.Field("texSlotName", &TextureUsage::texSlotName).Field("scaleFactor", &TextureUsage::scaleFactor);
    }

    std::string texSlotName;
    float scaleFactor = 0;
};

/// Texture sizes for each platform, as a reference for artists. The game does not read it.
/// It is made as "Qel/Texture Scale Data".
class TextureScaleData final : public Asset {
public:
    struct PlatformSetting {
        static void Describe(TypeBuilder<PlatformSetting>& type)
        {
            type.Field("name", &PlatformSetting::name)
                .Field("maxTextureSize", &PlatformSetting::maxTextureSize)
                .Field("_textureParams", &PlatformSetting::_textureParams);
        }

        std::string name;
        int maxTextureSize = 0;
        std::vector<TextureUsage> _textureParams;
    };

    static void Describe(TypeBuilder<TextureScaleData>& type) { type.Field("_setting", &TextureScaleData::_setting); }

    std::vector<PlatformSetting> _setting;
};

}
