/*
 * Moves a sprite along smooth noise around its starting point and turns it to the player each
 * frame. Only x and y drift; z stays as it started.
 */
#include "game/effects/props/swarmer.h"

#include "engine/math/Noise.h"
#include "engine/system/Random.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void swarmer::Describe(TypeBuilder<swarmer>& type)
{
    type.Field("player", &swarmer::player)
        .Field("heightScale", &swarmer::heightScale)
        .Field("widthScale", &swarmer::widthScale);
}

void swarmer::OnFirstFrame()
{
    startingPos = transform().position();
    // Random rates keep several sprites from moving in step. Despite the names, xScale paces the
    // vertical drift and yScale the sideways one.
    xScale = Random::Range(0.5f, 1.f);
    yScale = Random::Range(0.2f, 0.5f);
}

void swarmer::OnFrame()
{
    if (!player)
        player = PlayerRig::headset();
    if (player)
        transform().LookAt(player->position());

    const float t = float(Time::now());
    transform().setPosition({startingPos.x + widthScale * PerlinNoise(0, t * yScale),
                             startingPos.y + heightScale * PerlinNoise(t * xScale, 0), startingPos.z});
}

}
