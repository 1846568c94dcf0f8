/*
 * Builds a Bullet shape from a collider's form and answers overlap, ray and sweep questions about
 * it. Become decides whether a changed form needs a new shape, and Build makes a primitive or a
 * Surface with the scaled triangles of a hull or mesh. Rays are solved in the shape's own space.
 * Sweeps and overlaps go through ForEachPiece, which hands out the convex shape itself or a mesh's
 * triangles near a region, and Separation measures the gap to each piece.
 */
#include "engine/physics/simulation/Shape.h"

#include "engine/render/Mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>

namespace qel {
namespace {

using Kind = ColliderForm::Kind;
using Hit = Shape::Hit;
using TriangleVisit = FunctionRef<void(Vec3, Vec3, Vec3)>;

/// In metres. Bullet rounds a box's edges by this much, and grows a hull by it.
constexpr float kMargin = 0.002f;

/// In metres. A sweep that is this close has arrived.
constexpr float kArrived = 0.0002f;

class TriangleVisitor final : public btTriangleCallback {
public:
    explicit TriangleVisitor(FunctionRef<void(const btVector3*)> visit) : _visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override { _visit(corners); }

private:
    FunctionRef<void(const btVector3*)> _visit;
};

/// The point of `b` that is nearest to `a`, with the gap as its distance. None if they overlap deeply.
std::optional<Hit> Separation(const btConvexShape& a, const btTransform& placeOfA, const btConvexShape& b,
                              const btTransform& placeOfB)
{
    btGjkEpaSolver2::sResults cores;
    // Bullet measures between the cores, which are the shapes without their margins; a sphere's
    // margin is its whole radius. Cores 0.010 apart with margins of 0.002 each leave a gap of
    // 0.006. A negative gap means that the margins overlap but the cores do not.
    if (!btGjkEpaSolver2::Distance(&a, placeOfA, &b, placeOfB, btVector3(1, 0, 0), cores))
        return {};
    const Vec3 normal = Normalised(FromBullet(cores.witnesses[0] - cores.witnesses[1]));
    return Hit{FromBullet(cores.witnesses[1]) + normal * b.getMargin(), normal,
               cores.distance - a.getMargin() - b.getMargin()};
}

/// Conservative advancement: each round moves as far as the plane between the two allows.
std::optional<Hit> SweepConvex(const btConvexShape& moving, btTransform place, Vec3 direction, float length,
                               const btConvexShape& target, const btTransform& placeOfTarget)
{
    const btVector3 start = place.getOrigin();
    std::optional<Hit> hit;
    float travelled = 0;
    for (int round = 0; round < 32; ++round) {
        const std::optional<Hit> apart = Separation(moving, place, target, placeOfTarget);
        if (!apart || (round == 0 && apart->distance < 0))
            break;
        hit = Hit{apart->point, apart->normal, travelled};
        // In the first round being close is not enough: a body that rests against the target must
        // pass the closing test below, or it could not slide along it or leave it.
        if (round > 0 && apart->distance < kArrived)
            break;

        // The share of the motion that goes straight at the plane between the two. With a gap of
        // 0.5 and a share of 0.5, the body may travel 1.0 before it reaches that plane. Near zero
        // or below, it moves along the plane or away, and cannot hit.
        const float closing = -Dot(direction, apart->normal);
        if (closing < 1e-4f)
            return {};
        travelled += apart->distance / closing;
        if (travelled > length)
            return {};
        // The distance now matches the new place, so the hit still holds if the next round finds a
        // deep overlap or the rounds run out.
        hit->distance = travelled;
        place.setOrigin(start + ToBullet(direction * travelled));
    }
    return hit;
}

// The rays below are in the shape's own space, and their hits have no point yet.

std::optional<Hit> RaycastBox(const Ray& ray, Vec3 half)
{
    Hit entry{.distance = -kInfinity};
    float exit = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], along = ray.direction[axis], side = Sign(along);
        if (along == 0) {
            if (std::abs(origin) > half[axis])
                return {};
            continue;
        }
        // With half 1, origin -3 and direction 1, the ray enters at (-1 + 3) / 1 = 2 and leaves at
        // 4. The latest entry counts, and a negative one, as from inside the box, is no hit.
        if (const float near = (-side * half[axis] - origin) / along; near > entry.distance)
            entry = {{}, Mat3(-side)[axis], near};
        exit = std::min(exit, (side * half[axis] - origin) / along);
    }
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

/// How many `along` from `start` a line first comes within `radius` of the origin. Negative if it never does.
float Approach(Vec3 start, Vec3 along, float radius)
{
    // The result counts in multiples of `along`, so a flattened ray still gives a distance on the
    // full one. From 5 away, with an `along` of length 0.5 straight at the origin and radius 1,
    // `nearest` is 10 and the result 10 - 2 = 8.
    const float pace = LengthSquared(along);
    if (pace < 1e-12f)
        return -1;
    const float nearest = -Dot(start, along) / pace;
    const float depth = radius * radius - LengthSquared(start + along * nearest);
    return depth < 0 ? -1 : nearest - std::sqrt(depth / pace);
}

std::optional<Hit> RaycastCapsule(const Ray& ray, float radius, float half)
{
    const auto fromSpine = [&](Vec3 point) { return point - kUp * Clamp(point.y, -half, half); };
    if (Length(fromSpine(ray.origin)) < radius)
        return {};

    // Seen from above, the straight part is a circle. A vertical ray gets -1 here and is left to
    // the caps.
    float distance = Approach(Horizontal(ray.origin), Horizontal(ray.direction), radius);
    if (distance < 0 || std::abs(ray.PointAt(distance).y) > half)
        distance = kInfinity;
    // Each cap is tested as a whole sphere. Its inner half does no harm, because the ray meets the
    // capsule's outside first and the least distance is kept.
    for (const float cap : {-half, half})
        if (const float toCap = Approach(ray.origin - kUp * cap, ray.direction, radius); toCap >= 0)
            distance = std::min(distance, toCap);
    if (distance == kInfinity)
        return {};
    return Hit{{}, Normalised(fromSpine(ray.PointAt(distance))), distance};
}

std::optional<Hit> RaycastTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c)
{
    const Vec3 area = Cross(b - a, c - a);
    const float facing = Dot(area, ray.direction);
    if (facing >= 0)
        return {};
    const float distance = Dot(a - ray.origin, area) / facing;
    const Vec3 point = ray.PointAt(distance);

    // The edges overlap a little, so that no ray slips between two triangles.
    const auto isInside = [&](Vec3 from, Vec3 to) {
        // Divided by the squared length of `area`, the left side is the point's weight for one
        // corner, so the tolerance is the same share of a large or a small triangle.
        return Dot(Cross(to - from, point - from), area) >= -1e-4f * LengthSquared(area);
    };
    if (distance >= 0 && isInside(a, b) && isInside(b, c) && isInside(c, a))
        return Hit{{}, glm::normalize(area), distance};
    return {};
}

bool Opposes(const btTriangleShape& triangle, const btVector3& direction)
{
    const btVector3* corners = triangle.m_vertices1;
    return direction.triple(corners[1] - corners[0], corners[2] - corners[0]) < 0;
}

void KeepNearer(std::optional<Hit>& nearest, const std::optional<Hit>& hit)
{
    if (hit && (!nearest || hit->distance < nearest->distance))
        nearest = hit;
}

void TriangulateBox(Vec3 half, TriangleVisit visit)
{
    const Mat3 axes(1);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            const Vec3 centre = axes[axis] * half * side;
            // Giving `u` the sign of the side flips the winding with it, so both faces of an axis
            // look outwards.
            const Vec3 u = axes[(axis + 1) % 3] * half * side, v = axes[(axis + 2) % 3] * half;
            visit(centre - u - v, centre + u - v, centre + u + v);
            visit(centre - u - v, centre + u + v, centre - u + v);
        }
    }
}

void TriangulateCapsule(float radius, float half, TriangleVisit visit)
{
    // The equator is there twice, once for each cap.
    constexpr int kSides = 12, kRingsPerCap = 4, kLastRing = 2 * kRingsPerCap - 1;
    // Rings 0 to 3 go down the upper cap in steps of 30 degrees, and rings 4 to 7 go on from 90
    // down the lower one. The remainder makes side 12 equal side 0, which closes the seam exactly.
    const auto corner = [&](int ring, int side) {
        const bool upper = ring < kRingsPerCap;
        const float down = float(upper ? ring : ring - 1) * 90 / (kRingsPerCap - 1);
        return Euler(down, float(side % kSides) * 360 / kSides, 0) * kUp * radius + kUp * (upper ? half : -half);
    };
    for (int ring = 0; ring < kLastRing; ++ring) {
        if (half == 0 && ring == kRingsPerCap - 1)
            continue;
        for (int side = 0; side < kSides; ++side) {
            // At a pole the ring shrinks to a point, so one of the side's two triangles would have
            // no area.
            if (ring != kLastRing - 1)
                visit(corner(ring, side), corner(ring + 1, side), corner(ring + 1, side + 1));
            if (ring != 0)
                visit(corner(ring, side), corner(ring + 1, side + 1), corner(ring, side + 1));
        }
    }
}

}

/// A mesh's triangles or those of its hull, already scaled.
struct Shape::Surface {
    explicit Surface(const ColliderForm& form)
    {
        for (const Vertex& vertex : form.mesh->vertices())
            points.push_back(vertex.position * form.size);
        if (form.kind == Kind::Hull)
            BuildHull();
        else
            BuildTree(form.mesh->indices(), form.size.x * form.size.y * form.size.z < 0);
    }

    void BuildHull()
    {
        btConvexHullComputer computer;
        computer.compute(&points[0].x, sizeof(Vec3), int(points.size()), 0, 0);
        // From here on `points` must keep the computer's order, because the edges below name
        // vertices by index.
        points.clear();
        hull.emplace().setMargin(kMargin);
        for (int i = 0; i < computer.vertices.size(); ++i) {
            points.push_back(FromBullet(computer.vertices[i]));
            hull->addPoint(computer.vertices[i], false);
        }
        hull->recalcLocalAabb();

        // Cuts each face into a fan around its first corner. For corners 0 1 2 3 it gives 0 1 2
        // and 0 2 3, and stops at the edge that leads back to 0.
        for (int face = 0; face < computer.faces.size(); ++face) {
            const auto& first = computer.edges[computer.faces[face]];
            const int hub = first.getSourceVertex();
            for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != hub;
                 edge = edge->getNextEdgeOfFace())
                indices.insert(indices.end(), {hub, edge->getSourceVertex(), edge->getTargetVertex()});
        }
    }

    void BuildTree(std::span<const uint32_t> corners, bool mirrored)
    {
        indices.assign(corners.begin(), corners.end());
        // An odd number of negative scales turns the triangles inside out: (-1, 1, 1) does, while
        // (-1, -1, 1) is just a turn. Reversing the list restores the winding, as 0 1 2 3 4 5
        // becomes 5 4 3 2 1 0.
        if (mirrored)
            std::ranges::reverse(indices);
        // Bullet keeps these pointers and copies nothing, so `points` and `indices` must not
        // change afterwards. The tree in turn refers to `arrays`, which is declared before it and
        // so destroyed after it.
        arrays.emplace(int(indices.size() / 3), indices.data(), int(3 * sizeof(int)), int(points.size()), &points[0].x,
                       int(sizeof(Vec3)));
        tree.emplace(&*arrays, true);
    }

    void ForEachTriangle(TriangleVisit visit) const
    {
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            visit(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]);
    }

    std::optional<Hit> Raycast(const Ray& ray, float length)
    {
        std::optional<Hit> nearest;
        const auto test = [&](Vec3 a, Vec3 b, Vec3 c) { KeepNearer(nearest, RaycastTriangle(ray, a, b, c)); };
        if (tree) {
            const auto visit = [&](const btVector3* p) { test(FromBullet(p[0]), FromBullet(p[1]), FromBullet(p[2])); };
            TriangleVisitor visitor(visit);
            tree->performRaycast(&visitor, ToBullet(ray.origin), ToBullet(ray.PointAt(length + kMargin)));
        } else {
            ForEachTriangle(test);
        }
        return nearest;
    }

    std::vector<Vec3> points;
    std::vector<int> indices;
    std::optional<btConvexHullShape> hull;
    std::optional<btTriangleIndexVertexArray> arrays;
    std::optional<btBvhTriangleMeshShape> tree;
};

Shape::Shape(const ColliderForm& form)
{
    Become(form);
    setPlace(ToBullet(form.pose));
}

// Defined here because deleting a `Surface` needs the whole type, which the header does not have.
Shape::~Shape() = default;

bool Shape::Become(const ColliderForm& form)
{
    // The scale of a child wavers in its last digits as its parent turns.
    const uint32_t revision = form.mesh ? form.mesh->revision() : 0;
    // Compares with the form that was last built, so small changes add up until they pass the
    // tolerance, about 0.00001 for a size of length 1. The revision catches new contents in the
    // same mesh.
    if (form.kind == _form.kind && form.mesh == _form.mesh && revision == _meshRevision &&
        Distance(form.size, _form.size) <= 1e-5f * Length(form.size))
        return false;

    _form = form;
    _meshRevision = revision;
    _localBounds = ColliderForm{form.kind, {}, form.size, form.mesh}.bounds();
    _object.setCollisionShape(Build());
    return true;
}

btCollisionShape* Shape::Build()
{
    const Vec3 size = _form.size;
    _surface.reset();
    switch (_form.kind) {
    case Kind::None: return nullptr;
    case Kind::Box: {
        auto& box = _primitive.emplace<btBoxShape>(ToBullet(size));
        // Bullet may have picked a smaller margin for a thin box, and that one is kept.
        box.setMargin(std::min(box.getMargin(), kMargin));
        return &box;
    }
    case Kind::Capsule:
        if (size.y == 0)
            return &_primitive.emplace<btSphereShape>(size.x);
        // `size.y` is half the straight part and Bullet wants all of it: radius 0.5 with half 1
        // gives 2, and 3 from end to end.
        return &_primitive.emplace<btCapsuleShape>(size.x, 2 * size.y);
    default:
        _surface = std::make_unique<Surface>(_form);
        return _surface->hull ? static_cast<btCollisionShape*>(&*_surface->hull) : &*_surface->tree;
    }
}

Bounds Shape::bounds() const
{
    btVector3 min, max;
    _object.getCollisionShape()->getAabb(place(), min, max);
    return {FromBullet(min), FromBullet(max)};
}

Vec3 Shape::inertia() const
{
    const Vec3 squares = _localBounds.size() * _localBounds.size();
    // Per unit of mass, as for a solid box: 1 by 2 by 3 gives (13, 10, 5) / 12. Dividing by 20
    // makes a sphere exact, as radius 1 gives (4 + 4) / 20 = 0.4.
    return (squares.x + squares.y + squares.z - squares) / (_form.kind == Kind::Capsule ? 20.f : 12.f);
}

void Shape::ForEachPiece(const Bounds& region, FunctionRef<void(const btConvexShape&)> visit) const
{
    if (isConvex())
        return visit(convex());

    const auto visitTriangle = [&](const btVector3* corners) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        visit(triangle);
    };
    TriangleVisitor visitor(visitTriangle);
    btVector3 min, max;
    // The region's box grows when it is turned into the mesh's space, so triangles a little
    // outside may be visited too. The pieces stay in that space, and callers must pair them with
    // place().
    btTransformAabb(ToBullet(region.min), ToBullet(region.max), kMargin, place().inverse(), min, max);
    _surface->tree->processAllTriangles(&visitor, min, max);
}

float Shape::ReachFrom(Vec3 origin) const
{
    const Bounds box = bounds();
    // No point of the shape is further away than this, so it can cap the length of an endless
    // cast.
    return Distance(origin, box.centre()) + Length(box.extents());
}

bool Shape::Touches(const Shape& other, float gap) const
{
    // Separation needs convex shapes, so the mesh must be the one cut into pieces. Two meshes
    // count as not touching.
    if (!other.isConvex())
        return isConvex() && other.Touches(*this, gap);

    const Bounds region{other.bounds().min - gap, other.bounds().max + gap};
    if (!region.Intersects(bounds()))
        return false;
    bool touches = false;
    ForEachPiece(region, [&](const btConvexShape& piece) {
        if (!touches) {
            const std::optional<Hit> apart = Separation(other.convex(), other.place(), piece, place());
            touches = !apart || apart->distance <= gap;
        }
    });
    return touches;
}

Vec3 Shape::ClosestPoint(Vec3 point) const
{
    if (_form.kind == Kind::Box) {
        const Vec3 local = FromBullet(place().invXform(ToBullet(point)));
        return _localBounds.Contains(local) ? point : FromBullet(place() * ToBullet(_localBounds.ClosestPoint(local)));
    }

    const btSphereShape dot(0);
    const btTransform placeOfDot = ToBullet(Pose{point});
    std::optional<Hit> nearest;
    ForEachPiece(bounds(), [&](const btConvexShape& piece) {
        KeepNearer(nearest, Separation(dot, placeOfDot, piece, place()).value_or(Hit{}));
    });
    // Without a gap the point lies in or on the shape and is its own answer.
    return nearest && nearest->distance > 0 ? nearest->point : point;
}

void Shape::ForEachCapContact(const Shape& other, float gap, FunctionRef<void(const Hit&)> visit) const
{
    if (_form.kind != Kind::Capsule || _form.size.y == 0)
        return;
    const btSphereShape cap(_form.size.x);
    // Each end is tested as a sphere of its own, so a capsule lying on a surface gets a contact at
    // both ends and not just at one nearest point.
    for (const float end : {-_form.size.y, _form.size.y}) {
        const Vec3 centre = FromBullet(place() * btVector3(0, end, 0));
        std::optional<Hit> nearest;
        other.ForEachPiece(Bounds::FromCentre(centre, Vec3(2 * (_form.size.x + gap))), [&](const btConvexShape& piece) {
            KeepNearer(nearest, Separation(cap, ToBullet(Pose{centre}), piece, other.place()));
        });
        if (nearest && nearest->distance < gap)
            visit(*nearest);
    }
}

std::optional<Hit> Shape::Raycast(const Ray& ray, float length) const
{
    // A vector times the basis is turned by the transpose, which undoes the rotation. The place
    // has no scale, so distances are the same in both spaces.
    const Ray local{FromBullet(place().invXform(ToBullet(ray.origin))),
                    FromBullet(ToBullet(ray.direction) * place().getBasis())};
    const std::optional<Hit> hit = _surface ? _surface->Raycast(local, std::min(length, ReachFrom(ray.origin)))
                                   : _form.kind == Kind::Box ? RaycastBox(local, _form.size)
                                                             : RaycastCapsule(local, _form.size.x, _form.size.y);
    // The box and capsule tests take no length, so it is checked here.
    if (!hit || hit->distance > length)
        return {};
    return Hit{ray.PointAt(hit->distance), FromBullet(place().getBasis() * ToBullet(hit->normal)), hit->distance};
}

std::optional<Hit> Shape::Sweep(const Shape& moving, Vec3 direction, float length, Faces faces) const
{
    const bool culls = !isConvex() && faces == Faces::Front;
    // With front faces only, a mesh does not stop a body that already touches it.
    if (culls && Touches(moving))
        return {};

    Bounds region = moving.bounds();
    // Keeps the region of the whole path finite when the sweep is endless.
    length = std::min(length, ReachFrom(region.centre()) + Length(region.extents()));
    region.Encapsulate(Bounds{region.min + direction * length, region.max + direction * length});

    std::optional<Hit> nearest;
    ForEachPiece(region, [&](const btConvexShape& piece) {
        // Culling happens with meshes alone, whose pieces are triangles, so the cast holds. The
        // direction is turned into the space of their corners.
        if (culls && !Opposes(static_cast<const btTriangleShape&>(piece), ToBullet(direction) * place().getBasis()))
            return;
        // Sweeping no further than the nearest hit so far lets later pieces give up sooner.
        const float left = nearest ? nearest->distance : length;
        KeepNearer(nearest, SweepConvex(moving.convex(), moving.place(), direction, left, piece, place()));
    });
    return nearest;
}

void Shape::ForEachTriangle(TriangleVisit visit) const
{
    const Pose pose = FromBullet(place());
    const auto visitInWorld = [&](Vec3 a, Vec3 b, Vec3 c) { visit(pose * a, pose * b, pose * c); };
    if (_surface)
        _surface->ForEachTriangle(visitInWorld);
    else if (_form.kind == Kind::Box)
        TriangulateBox(_form.size, visitInWorld);
    else if (_form.kind == Kind::Capsule)
        TriangulateCapsule(_form.size.x, _form.size.y, visitInWorld);
}

}
