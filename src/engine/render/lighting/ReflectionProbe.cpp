/*
 * Lists probes in the Stage while they are enabled, and makes the cube that a probe's picture goes
 * into.
 */
#include "engine/render/lighting/ReflectionProbe.h"

#include "engine/render/Stage.h"
#include "engine/render/Texture.h"

namespace qel {

TexturePtr MakeReflectionCube()
{
    constexpr int kSide = 128;
    // The depth counts the six faces. A side of 128 gives 8 mipmap levels.
    return std::make_shared<Texture>(
        Texture::Layout{.width = kSide, .height = kSide, .depth = 6, .shape = Texture::Shape::Cube, .mipmaps = true});
}

void ReflectionProbe::Describe(TypeBuilder<ReflectionProbe>& type)
{
    type.Field("cullingMask", &ReflectionProbe::cullingMask);
}

const TexturePtr& ReflectionProbe::cubeMap()
{
    // Made on first request, then kept for the probe's life.
    if (!_cubeMap)
        _cubeMap = MakeReflectionCube();
    return _cubeMap;
}

void ReflectionProbe::OnEnable()
{
    Stage::Get().probes.Add(*this);
}

void ReflectionProbe::OnDisable()
{
    Stage::Get().probes.Remove(*this);
}

}
