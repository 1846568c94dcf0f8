/*
 * Lets a record set an asset's name, and wraps the bytes of a text file unchanged in an asset.
 */
#include "engine/data/Asset.h"

#include "engine/data/Describe.h"

namespace qel {

void Asset::Describe(TypeBuilder<Asset>& type)
{
    type.Field("name", &Asset::_name);
}

std::shared_ptr<Asset> TextAsset::Decode(std::string bytes, std::string_view)
{
    auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(bytes);
    return asset;
}

}
