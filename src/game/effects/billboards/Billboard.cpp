/*
 * Small components that place, turn or remove objects according to the viewer, and one that sets
 * up an image. They work independently of each other, and those that need a camera, headset or
 * target skip the frame when it is absent.
 */
#include "game/effects/billboards/Billboard.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/core/components/CameraHelper.h"
#include "toolkit/rig/PlayerRig.h"

namespace qel {

void Billboard::OnFrame()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    // The heading comes from where the camera looks and not from where it stands, so all
    // billboards turn the same way.
    const Vec3 ahead = Horizontal(camera->transform().forward());
    // Looking straight up or down gives no heading: keep the last one.
    if (Length(ahead) > 1e-5f)
        transform().setRotation(LookRotation(Normalised(ahead)));
}

void BillboardFollow::Describe(TypeBuilder<BillboardFollow>& type)
{
    type.Field("transformToFollow", &BillboardFollow::transformToFollow)
        .Field("rendererToFollow", &BillboardFollow::rendererToFollow);
}

void BillboardFollow::OnFirstFrame()
{
    // A renderer that was set explicitly wins. The lookup is done once, so a later change of
    // transformToFollow is not noticed.
    if (!rendererToFollow && transformToFollow)
        rendererToFollow = transformToFollow->object().GetComponent<Renderer>();
}

void BillboardFollow::OnLateFrame()
{
    const Transform* head = PlayerRig::headset();
    if (!rendererToFollow || !head)
        return;
    const Vec3 centre = rendererToFollow->bounds().centre();
    const Vec3 towardHead = head->position() - centre;
    // With the centre at 0 and the head 3 m along an axis, this lands at -0.1 on it. A head at the
    // very centre gives no direction, so the last place is kept.
    if (Length(towardHead) > 1e-5f)
        transform().setPosition(centre - kBehind * Normalised(towardHead));
}

void AlignQuad::Describe(TypeBuilder<AlignQuad>& type)
{
    type.Field("planet", &AlignQuad::planet).Field("player", &AlignQuad::player);
}

void AlignQuad::OnFrame()
{
    if (planet) {
        transform().setPosition(planet->position());
        transform().setLocalScale(planet->localScale());
    }
    if (player) {
        // Comes after the move, so that it aims from the new place. It also sets the rotation
        // afresh, which keeps the half turn below from adding up over frames.
        transform().LookAt(player->position());
        transform().Rotate(AngleAxis(180, kRight));
    }
}

void FiguresLookHide::OnFrame()
{
    const Camera* camera = CameraHelper::GetMainCamera();
    Object* figure = object().parent();
    if (!camera || !figure)
        return;
    const Transform& view = camera->transform();
    // This is depth along the view direction and not distance. It is negative behind the camera,
    // so a figure that has been passed is removed too.
    if (Dot(view.forward(), transform().position() - view.position()) < kHideDistance)
        figure->Destroy();
}

void UITightMesh::OnFirstFrame()
{
    if (Image* image = GetComponent<Image>())
        image->useTightMesh = true;
}

}
