/*
 * Reads the memory game from its lights: each frame it looks for lights named "Glow" and gives
 * each to the switch whose lever is nearest.
 */
#include "support/MemoryGame.h"

#include "engine/render/lighting/Light.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <stdexcept>

namespace qel {
namespace {

int NearestSwitch(Vec3 place)
{
    int nearest = 0;
    // On a tie the lower index stays.
    for (int index = 1; index < 4; ++index)
        if (Length(MemoryLever(index).position() - place) < Length(MemoryLever(nearest).position() - place))
            nearest = index;
    return nearest;
}

}

Transform& MemoryLever(int index)
{
    const std::string path = fmt::format("Memory game/Switch {}/Lever", index + 1);
    Object* lever = FindObject(path, Inactive::Include);
    if (!lever)
        throw std::logic_error(fmt::format("there is no object \"{}\"", path));
    return lever->transform();
}

std::vector<int> WatchMemorySequence(const ScriptedPlayer& player)
{
    constexpr float kFrame = 1.f / 72;
    std::vector<int> seen;
    float dark = 0;
    // Darkness ends the watch only once something has shone, so a slow start is not taken for the
    // end. It gives up after 1440 frames, which is 20 seconds.
    for (int frame = 0; frame < 72 * 20 && (seen.empty() || dark < 1.2f); ++frame) {
        bool lit = false;
        for (Light* light : FindComponents<Light>()) {
            if (light->name() != "Glow")
                continue;
            lit = true;
            // A glow lasts many frames, so a switch is noted only the first time.
            if (const int nearest = NearestSwitch(light->transform().position()); !std::ranges::count(seen, nearest))
                seen.push_back(nearest);
        }
        dark = lit ? 0 : dark + kFrame;
        player.Wait(kFrame);
    }
    return seen;
}

}
