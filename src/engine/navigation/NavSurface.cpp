/*
 * Gathers the triangles of a scene's static, solid colliders into a navigation mesh and offers
 * that mesh to the running game. Bake walks the object tree from the scene's roots through Collect
 * and hands the corners, three to a triangle, to NavMesh. OnEnable loads a cooked file if there is
 * one, or else bakes on the spot, and then joins the roster in Navigation, which OnDisable leaves
 * again.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/data/Assets.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace qel {

void NavSurface::Describe(TypeBuilder<NavSurface>& type)
{
    type.Field("settings", &NavSurface::_settings)
        .Field("layers", &NavSurface::_layers)
        .Field("includeInactive", &NavSurface::_includeInactive);
}

std::string NavSurface::Bake() const
{
    std::vector<Vec3> corners;
    for (const Object& root : object().scene()->rootObjects())
        Collect(root, corners);
    return NavMesh::Bake(corners, _settings);
}

void NavSurface::Collect(const Object& object, std::vector<Vec3>& corners) const
{
    // Returning here skips the whole subtree, so nothing below an agent or a switched-off object
    // is baked either.
    if (!(object.isActiveSelf() || _includeInactive) || object.GetComponent<NavAgent>())
        return;
    for (const Collider* collider : object.GetComponents<Collider>())
        if (collider->isEnabled() && !collider->isTrigger() && !collider->body() && _layers.Contains(object.layer()))
            collider->ForEachTriangle([&](Vec3 a, Vec3 b, Vec3 c) { corners.insert(corners.end(), {a, b, c}); });
    for (const Object& child : object.children())
        Collect(child, corners);
}

void NavSurface::Check() const
{
    const Scene* scene = object().scene();
    if (scene && scene->holder().GetComponentInChildren<NavSurface>(Inactive::Include) != this)
        throw ContentError("a scene can have only one NavSurface");
}

void NavSurface::OnEnable()
{
    // The mesh is kept through a disable, so enabling again neither loads nor bakes.
    if (!_mesh) {
        const std::string& path = object().scene()->path();
        const bool isCooked = Assets::Get().files().Contains(path + NavMesh::kExtensions[0]);
        _mesh = isCooked ? Assets::Load<NavMesh>(path) : std::make_shared<NavMesh>(Bake());
    }
    Navigation::Get().surfaces.Add(*this);
}

void NavSurface::OnDisable()
{
    Navigation::Get().surfaces.Remove(*this);
}

}
