/*
 * Makes rendering part of an engine: it registers the renderer's types, adds the services, and
 * hangs two of them on the engine's phases. Later steps use the references that earlier ones
 * return, so their order matters.
 */
#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/data/Assets.h"
#include "engine/data/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OcclusionPortal.h"
#include "engine/render/QuadOverlay.h"
#include "engine/render/ShaderCollection.h"
#include "engine/render/Stage.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/LensFlare.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/ReflectionProbe.h"
#include "engine/render/post/PostEffect.h"
#include "engine/render/post/PostVolume.h"

namespace qel {

void InstallRender(Engine& engine)
{
    Types& types = Types::Get();
    types.Add<Mesh, Texture, Shader, Material, ShaderCollection, GraphicsSettings>();
    types.Add<Camera, MeshRenderer, LineRenderer, QuadOverlay, OcclusionPortal>();
    types.Add<Light, Environment, ReflectionProbe, LensFlare>();
    types.Add<PostVolume, PostProfile, Grading>();

    engine.AddService<Stage>();
    DebugLines& lines = engine.AddService<DebugLines>(engine.options().debug);
    Graphics& graphics = engine.AddService<Graphics>();
    // The lambdas keep plain references, so both services must live for as long as the phases can
    // run them.
    engine.during(Phase::Input).Add([&lines] { lines.DropExpired(); });
    engine.during(Phase::Draw).Add([&graphics] { graphics.DrawFrame(); });

    if (!engine.options().checkContent) {
        Assets::Get().SetStandIn(graphics.errorMesh());
        Assets::Get().SetStandIn(graphics.errorTexture());
    }
}

}
