/*
 * Simulates a hanging sheet as knots joined by threads, where a knot's last position stands in for
 * its velocity. Weave lays out the knots, the threads and a two-sided mesh, and Hang, which has to
 * follow it, places the knots in the world and measures the threads. A physics step gathers the
 * pushers, then runs short rounds of falling, tightening and yielding. The late frame copies the
 * knots back into the mesh. A sheet that has hardly moved for a while skips its rounds until its
 * timer is reset.
 */
#include "engine/physics/Cloth.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace qel {
namespace {

/// Short steps keep threads from stretching better than more rounds of tightening do.
constexpr int kSubsteps = 6;
constexpr float kSubstep = Time::kPhysicsStep / kSubsteps;

constexpr float kMostCells = 64;
constexpr float kStillSpeed = 0.005f;
constexpr float kSecondsToSleep = 1;

/// In metres. An object that moves further in one step was put there, and its cloth is hung afresh.
constexpr float kTeleport = 0.5f;

}

void Cloth::SpherePair::Describe(TypeBuilder<SpherePair>& type)
{
    type.Field("first", &SpherePair::first).Field("second", &SpherePair::second);
}

void Cloth::Describe(TypeBuilder<Cloth>& type)
{
    type.Field("size", &Cloth::_size)
        .Field("spacing", &Cloth::_spacing)
        .Field("thickness", &Cloth::_thickness)
        .Field("drag", &Cloth::_drag)
        .Field("pinned", &Cloth::_pinned)
        .Field("spheres", &Cloth::spheres)
        .Field("capsules", &Cloth::capsules);
}

bool Cloth::isSleeping() const
{
    return _stillFor > kSecondsToSleep;
}

void Cloth::Check() const
{
    if (!hasSize())
        throw ContentError("the cloth has no size");
}

void Cloth::OnCreate()
{
    _mesh = std::make_shared<Mesh>();
    Weave();
    if (auto* renderer = GetComponent<MeshRenderer>())
        renderer->mesh = _mesh;
}

void Cloth::OnPhysicsStep()
{
    // This runs even while the cloth sleeps, since a pusher that has moved or gone is one of the
    // things that wake it.
    GatherPushers();
    if (isSleeping() || _knots.empty())
        return;
    // Knot 0 is a top corner, pinned in both modes, so it still stands where the object was when
    // the cloth was last simulated.
    if (Distance(_knots[0].position, transform().TransformPoint(_knots[0].home)) > kTeleport)
        Hang();

    for (int i = 0; i < kSubsteps; ++i) {
        Fall(kSubstep);
        Tighten();
        // Pushing comes after tightening, which could otherwise drag a knot back inside a pusher
        // at the end of the round.
        for (const ColliderForm& pusher : _pushers)
            Yield(pusher);
    }

    const auto isStill = [](const Knot& knot) {
        // The two positions are one substep apart, so the speed is scaled by that time to give a
        // distance.
        return Distance(knot.position, knot.previous) < kStillSpeed * kSubstep;
    };
    _stillFor = std::ranges::all_of(_knots, isStill) ? _stillFor + Time::kPhysicsStep : 0;
    _meshStale = true;
}

void Cloth::OnLateFrame()
{
    if (!std::exchange(_meshStale, false))
        return;
    _mesh->Edit([&](Geometry& geometry) {
        // Knot i drives vertex i on the front and its twin on the back, which lies one whole set
        // of knots later.
        for (size_t i = 0; i < _knots.size(); ++i)
            geometry.vertices[i].position = geometry.vertices[i + _knots.size()].position =
                transform().InverseTransformPoint(_knots[i].position);
        geometry.ComputeNormals();
        for (Vertex& vertex : geometry.vertices)
            vertex.tangent = Vec4(Normalised(ProjectOnPlane(kRight, vertex.normal)), vertex.tangent.w);
    });
}

void Cloth::OnFieldsChanged()
{
    _stillFor = 0;
    // Drag and thickness are not compared, so changing them wakes the cloth but keeps its folds.
    if (_woven != std::tuple(_size, _spacing, _pinned)) {
        Weave();
        Hang();
    }
}

void Cloth::Weave()
{
    _woven = {_size, _spacing, _pinned};
    if (!hasSize())
        return Log::Error(*this, "The cloth has no size");
    _knots.clear();
    _threads.clear();

    // A size of 1 by 2 with a spacing of 0.1 gives 10 by 20 cells, so 11 by 21 knots. Past 64
    // cells the knots lie further apart than the spacing asks.
    const glm::uvec2 cells(glm::clamp(glm::round(_size / _spacing), 1.f, kMostCells));
    const uint32_t stride = cells.x + 1, count = stride * (cells.y + 1);
    Geometry sheet{std::vector<Vertex>(2 * count)};

    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t column = i % stride, row = i / stride;
        const Vec2 uv(float(column) / float(cells.x), 1 - float(row) / float(cells.y));
        // The top row gets y = 0 and the lowest -_size.y. At a width of 1, x runs from -0.5 to
        // 0.5.
        const Vec3 home((uv - Vec2(0.5f, 1)) * _size, 0);
        _knots.push_back({.home = home, .pinned = row == 0 && (_pinned == Pinned::TopEdge || column % cells.x == 0)});
        sheet.vertices[i] = sheet.vertices[i + count] = {.position = home, .uv = uv};

        const uint32_t right = i + 1, below = i + stride, across = below + 1;
        if (column < cells.x)
            _threads.push_back({i, right});
        if (row < cells.y)
            _threads.push_back({i, below});
        if (column < cells.x && row < cells.y) {
            // Each cell has one diagonal against shearing. Its direction alternates like a
            // chessboard, so the sheet does not favour one slant.
            _threads.push_back((column + row) % 2 ? Thread{i, across} : Thread{right, below});
            sheet.indices.insert(sheet.indices.end(), {i, right, across, i, across, below});
        }
    }

    // Reading the indices backwards turns each triangle over for the back: 0, 1, 12 becomes 12, 1,
    // 0, plus count.
    for (size_t i = sheet.indices.size(); i-- > 0;)
        sheet.indices.push_back(sheet.indices[i] + count);
    sheet.ComputeNormals();
    sheet.ComputeTangents();
    _mesh->Edit([&](Geometry& geometry) { geometry = std::move(sheet); });
}

void Cloth::Hang()
{
    for (Knot& knot : _knots)
        knot.position = knot.previous = transform().TransformPoint(knot.home);
    // Lengths are taken in the world, so they include the object's scale. Weave leaves them at
    // zero.
    for (Thread& thread : _threads)
        thread.length = Distance(_knots[thread.a].position, _knots[thread.b].position);
    _stillFor = 0;
}

void Cloth::GatherPushers()
{
    _pushers.swap(_lastPushers);
    _pushers.clear();
    const auto add = [&](const Collider* collider) {
        if (!collider || !collider->isActiveAndEnabled())
            return;
        const ColliderForm form = collider->form();
        // Spheres pass too, as their form is a capsule with no straight part. A collider without a
        // size has no kind and is dropped.
        if (form.kind == ColliderForm::Kind::Capsule)
            _pushers.push_back(form);
    };
    for (const SpherePair& pair : spheres) {
        add(pair.first.get());
        add(pair.second.get());
    }
    for (const Ref<CapsuleCollider>& capsule : capsules)
        add(capsule.get());

    if (_pushers != _lastPushers)
        _stillFor = 0;
}

void Cloth::Fall(float seconds)
{
    const Vec3 drop = Physics::gravity() * seconds * seconds;
    // Dividing keeps this above 0 and at most 1 however strong the drag is. A drag of 2 over 0.01
    // seconds keeps about 0.98 of the movement.
    const float kept = 1 / (1 + std::max(0.f, _drag) * seconds);
    for (Knot& knot : _knots) {
        const Vec3 moved = knot.position - knot.previous;
        knot.previous = knot.position;
        knot.position = knot.pinned ? transform().TransformPoint(knot.home) : knot.position + moved * kept + drop;
    }
}

void Cloth::Tighten()
{
    for (const Thread& thread : _threads) {
        Knot &a = _knots[thread.a], &b = _knots[thread.b];
        const Vec3 span = b.position - a.position;
        const float length = Length(span);
        // Threads resist stretching only, so slack cloth can fold. This also keeps a length of
        // zero out of the division below.
        if (length <= thread.length)
            continue;

        // A thread of 0.10 stretched to 0.12 is 0.02 too long: two free knots move 0.01 each,
        // while a free one beside a pinned one moves the full 0.02.
        const Vec3 pull = span * (1 - thread.length / length) * (a.pinned || b.pinned ? 1 : 0.5f);
        if (!a.pinned)
            a.position += pull;
        if (!b.pinned)
            b.position -= pull;
    }
}

void Cloth::Yield(const ColliderForm& pusher)
{
    const Vec3 axis = pusher.pose.rotation * kUp;
    const float radius = pusher.size.x + _thickness;
    for (Knot& knot : _knots) {
        Vec3 out = knot.position - pusher.pose.position;
        // Taking away the nearest point on the capsule's straight part leaves the shortest way out
        // from it. For a sphere that point is the centre.
        out -= axis * Clamp(Dot(out, axis), -pusher.size.y, pusher.size.y);
        if (knot.pinned || LengthSquared(out) >= radius * radius)
            continue;

        // It is moved aside without being flung.
        const Vec3 push = Normalised(out) * radius - out;
        knot.position += push;
        // Moving only the position would count as speed in the next Fall. Shifting the previous
        // position as well removes the outward part and keeps any sliding along the surface.
        if (const Vec3 moved = knot.position - knot.previous; Dot(moved, push) > 0)
            knot.previous += ProjectOnAxis(moved, Normalised(out));
    }
}

}
