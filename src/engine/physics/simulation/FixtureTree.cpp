/*
 * Keeps a box around each fixture in a Bullet tree and answers queries by walking it, dropping a
 * branch as soon as its box fails the test. Place gives the boxes slack, so a small move leaves
 * the tree alone. Queries compare boxes and not shapes, so a visited fixture may still be missed
 * by the ray or region.
 */
#include "engine/physics/simulation/FixtureTree.h"

namespace qel {
namespace {

// In metres. A leaf always reaches so far beyond its fixture that contacts are known before they touch.
constexpr float kLeastSlack = 0.01f;
constexpr float kSlack = 0.05f;

btDbvtVolume Volume(const Bounds& bounds, float slack = 0)
{
    return btDbvtVolume::FromMM(ToBullet(bounds.min - slack), ToBullet(bounds.max + slack));
}

template <class Test>
void Walk(const btDbvtNode* node, const Test& test, FixtureTree::Visit visit)
{
    for (; node && test(node->volume); node = node->childs[1]) {
        // This test comes before any use of the children, which share their storage with the
        // leaf's data.
        if (node->isleaf())
            return visit(*static_cast<Fixture*>(node->data));
        Walk(node->childs[0], test, visit);
    }
}

}

bool FixtureTree::Place(Fixture& fixture)
{
    const Bounds bounds = fixture.shape.bounds();
    // A leaf is made with 0.05 of slack and stays while 0.01 is left, so a fixture can move about
    // 0.04 along an axis first.
    if (fixture.leaf && fixture.leaf->volume.Contain(Volume(bounds, kLeastSlack)))
        return false;

    btDbvtVolume volume = Volume(bounds, kSlack);
    if (fixture.leaf) {
        _tree.update(fixture.leaf, volume);
    } else {
        fixture.leaf = _tree.insert(volume, &fixture);
        ++_added;
    }
    return true;
}

void FixtureTree::Remove(Fixture& fixture)
{
    _tree.remove(std::exchange(fixture.leaf, nullptr));
}

void FixtureTree::Balance()
{
    if (_added > 64 && _added > _tree.m_leaves / 2) {
        _tree.optimizeTopDown(8);
        _added = 0;
    }
}

void FixtureTree::Around(const Fixture& fixture, Visit visit) const
{
    Within({FromBullet(fixture.leaf->volume.Mins()), FromBullet(fixture.leaf->volume.Maxs())}, visit);
}

void FixtureTree::Within(const Bounds& bounds, Visit visit) const
{
    const auto overlaps = [region = Volume(bounds)](const btDbvtVolume& volume) { return Intersect(volume, region); };
    Walk(_tree.m_root, overlaps, visit);
}

void FixtureTree::Along(const Ray& ray, Vec3 extents, const float& length, Visit visit) const
{
    // A zero component would give an infinite pace, and infinity times zero is not a number.
    const Vec3 pace = 1.f / glm::mix(ray.direction, Vec3(1e-20f), glm::equal(ray.direction, Vec3()));
    const auto crosses = [&](const btDbvtVolume& volume) {
        const Vec3 a = (FromBullet(volume.Mins()) - extents - ray.origin) * pace;
        const Vec3 b = (FromBullet(volume.Maxs()) + extents - ray.origin) * pace;
        const Vec3 in = glm::min(a, b), out = glm::max(a, b);
        // `length` is a reference, so a visit that shortens it also prunes the branches still to
        // come.
        return std::max({in.x, in.y, in.z, 0.f}) <= std::min({out.x, out.y, out.z, length});
    };
    Walk(_tree.m_root, crosses, visit);
}

}
