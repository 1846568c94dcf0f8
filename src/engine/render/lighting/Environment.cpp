/*
 * Decides which sky, fog and ambient light are in force. Enabled environments are listed in the
 * Stage, and Current looks there for one in the active scene before it falls back on a plain one
 * of its own.
 */
#include "engine/render/lighting/Environment.h"

#include "engine/render/Material.h"
#include "engine/render/Stage.h"
#include "engine/scene/Scenes.h"
#include "engine/system/PerRun.h"

namespace qel {
namespace {

/// What a scene without an environment of its own is lit by. Each such scene starts with it plain, whatever was made of
/// it while another was active.
struct Plain {
    Ref<Scene> scene;
    std::unique_ptr<Environment> environment;
};

PerRun<Plain> plain;

}

void Environment::Fog::Describe(TypeBuilder<Fog>& type)
{
    type.Field("enabled", &Fog::enabled)
        .Field("colour", &Fog::colour)
        .Field("start", &Fog::start)
        .Field("end", &Fog::end);
}

void Environment::Describe(TypeBuilder<Environment>& type)
{
    type.Field("sky", &Environment::sky)
        .Field("fog", &Environment::fog)
        .Field("ambientSky", &Environment::ambientSky)
        .Field("ambientHorizon", &Environment::ambientHorizon)
        .Field("ambientGround", &Environment::ambientGround)
        .Field("reflectionIntensity", &Environment::reflectionIntensity);
}

Environment& Environment::Current()
{
    Scene& active = Scenes::Get().active();
    Environment* current = nullptr;
    // The search does not stop at the first match: if a scene has several, the last one visited
    // counts.
    Stage::Get().environments.ForEach([&](Environment& environment) {
        if (environment.object().scene() == &active)
            current = &environment;
    });
    if (current)
        return *current;
    // Replacing the plain one destroys its predecessor, so do not keep a reference from Current
    // across a change of scene. If neither scene A nor B has an environment, going from A to B
    // makes a new one.
    if (!plain->environment || plain->scene.get() != &active) {
        plain->environment = std::make_unique<Environment>();
        plain->scene = active;
    }
    return *plain->environment;
}

void Environment::OnEnable()
{
    Stage::Get().environments.Add(*this);
}

void Environment::OnDisable()
{
    Stage::Get().environments.Remove(*this);
}

}
