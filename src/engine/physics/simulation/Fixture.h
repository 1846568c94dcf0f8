#pragma once

#include "engine/physics/simulation/Shape.h"

#include <vector>

struct btDbvtNode;

namespace qel {

class Collider;
struct Body;
struct Contact;

/// A collider as the simulation knows it.
struct Fixture {
    explicit Fixture(Collider& collider);

    /// The collider must have been enabled at some time.
    static Fixture& Of(const Collider& collider);

    /// The body that it should belong to now.
    Body* FindBody() const;

    /// Says, once for each time that it happens, why it has no shape.
    void ReportNoSize();

    bool isDynamic() const;

    Collider& collider;
    const uint32_t age;  ///< Orders fixtures the same way in every run.
    Shape shape;
    Body* body = nullptr;
    Pose inBody;                 ///< From the body's object.
    btTransform fromCentre;      ///< From the body's centre of mass.
    btDbvtNode* leaf = nullptr;  ///< Null while it is not in the world.
    std::vector<Contact*> contacts;
    int layer = 0;
    bool trigger = false;
    bool reported = false;

    // Which of the simulation's lists it is on.
    bool stale = false;
    bool unpaired = false;
    bool stirred = false;
};

}
