/*
 * Reads gravity and the ignored layers from content, and falls back to the defaults when there is
 * no such file.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/data/Assets.h"

namespace qel {

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type)
{
    type.Field("gravity", &PhysicsSettings::gravity).Field("ignoredLayers", &PhysicsSettings::ignoredLayers);
}

std::shared_ptr<const PhysicsSettings> PhysicsSettings::Load()
{
    const std::string path = "common/settings/Physics";
    return Assets::Get().files().Contains(path + ".json") ? Assets::Load<PhysicsSettings>(path)
                                                          : std::make_shared<PhysicsSettings>();
}

void PhysicsSettings::OnLoaded()
{
    // A misspelt layer name stops the load here, rather than leaving a rule that matches nothing.
    for (const auto& [name, layers] : ignoredLayers)
        if (LayerNamed(name) < 0)
            throw ContentError("there is no layer \"" + name + '"');
}

}
