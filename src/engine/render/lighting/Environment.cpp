#include "engine/render/lighting/Environment.h"

#include "engine/render/Material.h"
#include "engine/render/Stage.h"
#include "engine/scene/Scenes.h"
#include "engine/system/PerRun.h"

namespace qel {
namespace {

PerRun<Environment> plainEnvironment;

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
    Environment* current = &*plainEnvironment;
    Stage::Get().environments.ForEach([&](Environment& environment) {
        if (environment.object().scene() == &Scenes::Get().active())
            current = &environment;
    });
    return *current;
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
