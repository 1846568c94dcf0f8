/*
 * Asks the renderers on the stage for their pieces and sorts these into what a camera sees and
 * what casts shadows. Gather sets the current renderer, its bounds and whether it is seen, then
 * calls its Draw, which answers through Add. Add therefore has meaning only during that call.
 * Group afterwards marks the items that can be drawn together.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/OcclusionPortal.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"

namespace qel {
namespace {

using Item = DrawList::Item;

bool IsSolid(const Item& item)
{
    return item.queue <= kLastSolidQueue;
}

auto LookOf(const Item& item)
{
    // Blocks are compared by address, so equal values in two blocks do not match. Add turns empty
    // blocks into null, which lets the renderers without values share a group.
    return std::tuple(item.queue, item.sortingOrder, item.material, item.mesh.get(), item.subMesh, item.block);
}

bool HasHoles(const Item& item)
{
    return item.material && item.material->hasHoles();
}

/// Every shadow is drawn by one shader, except those with holes, which need their material.
auto ShadowOf(const Item& item)
{
    const bool holes = HasHoles(item);
    return std::tuple(holes ? item.material : nullptr, item.mesh.get(), item.subMesh, item.pieces,
                      holes ? item.block : nullptr);
}

bool CastsShadow(const Item& item)
{
    const RenderState state = item.material ? item.material->resolvedState() : RenderState();
    return IsSolid(item) && state.writesDepth() && state.colourWrite.value_or(true);
}

bool LiesWithin(const Bounds& bounds, const std::array<Plane, 5>& space)
{
    // The right side is how far the box reaches along the normal. Extents of 0.5 and a normal of
    // (0.6, 0.8, 0) give 0.7, so the centre must lie more than 0.7 inside that plane for the whole
    // box to be within.
    return std::ranges::all_of(space, [&](const Plane& plane) {
        return plane.SignedDistance(bounds.centre()) > Dot(glm::abs(plane.normal), bounds.extents());
    });
}

}

void DrawList::Add(const std::shared_ptr<Mesh>& mesh, size_t subMesh, const Mat4& matrix, const Material* material,
                   const PropertyBlock* block)
{
    if (!mesh || subMesh >= mesh->subMeshes().size() || mesh->subMeshes()[subMesh].indexCount == 0)
        return;
    if (mesh == Graphics::Get().errorMesh())
        material = nullptr;
    if (!block)
        block = &_renderer->properties;

    // The distance is that of the renderer's bounds, so all its pieces tie and later steps fall
    // back on arrival. Arrival counts the entries of both lists, 5 after three seen and two
    // casters. It grows with each item that is kept, so no two in one list share it.
    const Item item{.mesh = mesh,
                    .subMesh = subMesh,
                    .matrix = matrix,
                    .material = material,
                    .block = block->isEmpty() ? nullptr : block,
                    .bounds = _bounds,
                    .layer = _renderer->object().layer(),
                    .receivesShadows = _renderer->receivesShadows,
                    .queue = material ? material->renderQueue() : kOpaqueQueue,
                    .sortingOrder = _renderer->sortingOrder,
                    .distance = Distance(_viewpoint.position, _bounds.centre()),
                    .arrival = _seen.size() + _casters.size()};
    if (_isSeen)
        _seen.push_back(item);
    if (_renderer->castsShadows && CastsShadow(item))
        AddCaster(item);
}

void DrawList::AddCaster(const Item& item)
{
    // The pieces of a mesh cast one shadow, whatever they are made of.
    Item* last = _casters.empty() || _lastCaster != _renderer ? nullptr : &_casters.back();
    _lastCaster = _renderer;
    // The matrix is compared too, because a renderer may draw one mesh in several places. Pieces
    // with holes stay apart, as each needs its own material.
    if (last && last->mesh == item.mesh && last->matrix == item.matrix && !HasHoles(*last) && !HasHoles(item)) {
        const std::span<const SubMesh> pieces = item.mesh->subMeshes();
        // A piece that is drawn again, such as with a second material, is already in the shadow.
        if (item.subMesh >= last->subMesh && item.subMesh < last->subMesh + last->pieces)
            return;
        // A piece joins only if its indices begin where those of the piece before it end, since
        // the joined pieces are drawn as one range. After indices 0 to 299, the next must start at
        // 300.
        if (item.subMesh == last->subMesh + last->pieces &&
            pieces[item.subMesh].firstIndex ==
                pieces[item.subMesh - 1].firstIndex + pieces[item.subMesh - 1].indexCount) {
            ++last->pieces;
            return;
        }
    }
    _casters.push_back(item);
}

void DrawList::Gather(const Pose& viewpoint, std::span<const Vec3> eyes, const Frustum& frustum, LayerMask layers,
                      OpaqueSortMode sortMode)
{
    Clear();
    _viewpoint = viewpoint;
    _lastCaster = nullptr;
    // Each closed portal adds one space for each eye, side by side. IsHidden steps through the
    // list by the number of eyes and relies on this order.
    Stage::Get().portals.ForEach([&](const OcclusionPortal& portal) {
        for (size_t i = 0; i < eyes.size() && !portal.isOpen; ++i)
            _hiddenSpaces.push_back(portal.SpaceHiddenFrom(eyes[i]));
    });

    Stage::Get().renderers.ForEach([&](Renderer& renderer) {
        if (!layers.Contains(renderer.object().layer()))
            return;
        _renderer = &renderer;
        _bounds = renderer.bounds();
        // A distance that is not a number would break the ordering that the sorts below depend on.
        if (_bounds.isEmpty() || !IsFinite(_bounds.centre()))
            return;
        _isSeen = frustum.Intersects(_bounds) && !(renderer.allowsOcclusion && IsHidden(_bounds, eyes.size()));
        // A renderer out of view is still asked if it casts shadows, because its shadow may fall
        // into view. Add then leaves it out of the seen items.
        if (_isSeen || renderer.castsShadows)
            renderer.Draw(*this);
    });

    // Solid items of one look take the distance of the nearest, so that they stay together. With A
    // at 5 and 9 and B at 7, the order is A, A, B. FrontToBack keeps the true distances and gives
    // A, B, A.
    Group(_seen, sortMode != OpaqueSortMode::FrontToBack, [](const Item& item) { return LookOf(item); });
    if (sortMode == OpaqueSortMode::NoDistanceSort)
        for (Item& item : _seen)
            item.distance = IsSolid(item) ? 0 : item.distance;
    // Solid items go from near to far, the others from far to near so that they blend over what
    // lies behind them. At equal distance the group keeps solid items of one look together.
    std::ranges::sort(_seen, {}, [](const Item& item) {
        return std::tuple(item.queue, item.sortingOrder, IsSolid(item) ? item.distance : -item.distance,
                          IsSolid(item) ? item.group : 0, item.arrival);
    });
    // No sort follows, so the casters stay as Group leaves them, with equal shadows side by side.
    Group(_casters, false, [](const Item& item) { return ShadowOf(item); });
}

void DrawList::Clear()
{
    _seen.clear();
    _casters.clear();
    _hiddenSpaces.clear();
}

bool DrawList::IsHidden(const Bounds& bounds, size_t eyeCount) const
{
    // One portal has to hide the box from every eye. A box that one portal hides from the left eye
    // and another from the right still counts as seen.
    for (size_t first = 0; first < _hiddenSpaces.size(); first += eyeCount)
        if (std::ranges::all_of(std::span(_hiddenSpaces).subspan(first, eyeCount),
                                [&](const auto& space) { return LiesWithin(bounds, space); }))
            return true;
    return false;
}

template <class Look>
void DrawList::Group(std::vector<Item>& items, bool shareDistance, Look look)
{
    // Addresses only bring like items together. A group goes by its first arrival, so they decide no order.
    std::ranges::sort(items, {}, [&](const Item& item) { return std::tuple(look(item), item.arrival); });
    for (auto first = items.begin(); first != items.end();) {
        const auto end = std::find_if(first, items.end(), [&](const Item& item) { return look(item) != look(*first); });
        const float nearest = std::ranges::min_element(first, end, {}, &Item::distance)->distance;
        for (auto item = first; item != end; ++item) {
            // Arrival is the last sort key, so the first of a run is its earliest: arrivals 4 and
            // 7 of one look both get group 4.
            item->group = int(first->arrival);
            if (shareDistance && IsSolid(*item))
                item->distance = nearest;
        }
        first = end;
    }
}

}
