/*
 * Translates between layer names and numbers through the project's `layers` map, and builds masks
 * with one bit per layer from names in code or in content.
 */
#include "engine/scene/Layers.h"

#include "engine/data/Project.h"

namespace qel {

int LayerNamed(std::string_view name)
{
    const auto& layers = Project::Get().layers;
    const auto found = layers.find(name);
    return found != layers.end() ? found->second : -1;
}

std::string_view LayerName(int layer)
{
    for (const auto& [name, number] : Project::Get().layers)
        if (number == layer)
            return name;
    return {};
}

int ReadLayer(const Json& json)
{
    const int layer = LayerNamed(json.string());
    if (layer < 0)
        json.Fail("there is no layer \"" + json.string() + '"');
    return layer;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    // Of gives an empty mask for the -1 of an unknown name, so such a name adds nothing here.
    for (const std::string_view name : names)
        mask = mask | Of(LayerNamed(name));
    return mask;
}

void LayerMask::Read(Reader& reader, const Json& json)
{
    if (json.isString() && json.string() == "all") {
        *this = All();
    } else if (json.isRecord() && json.members().size() == 1 && json.Find("except")) {
        // The inner value is read into this same mask and then inverted. Excepting layers 0 and 2
        // gives 0b101, then every bit but those two, unnamed layers included.
        Read(reader, json.members()[0]);
        bits = ~bits;
    } else if (json.isList()) {
        bits = 0;
        for (const Json& name : json.items())
            bits |= Of(ReadLayer(name)).bits;
    } else {
        json.FailExpecting(R"(a list of layers, "all" or { "except": [...] })");
    }
}

}
