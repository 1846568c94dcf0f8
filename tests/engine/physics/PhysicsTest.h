#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace qel {

/// Writes down its contacts, as "+Floor" and "-Floor". Those of a trigger have a "t" in front.
struct Listener : Component {
    void OnCollisionEnter(const Collision& collision) override
    {
        heard.push_back('+' + collision.other.name());
        impact.emplace(collision);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { heard.push_back('-' + collision.other.name()); }
    void OnTriggerEnter(Collider& other) override
    {
        heard.push_back("t+" + other.name());
        entered.Raise(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("t-" + other.name()); }

    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::optional<Collision> impact;
    int stays = 0;
    Event<Collider&> entered;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { Register<Listener>(); }

    /// An object with these components and a Listener. `more` is other keys, each followed by a comma.
    Object& Add(std::string_view name, Vec3 at, std::string_view components, std::string_view more = "")
    {
        Load(fmt::format(R"({{ "name": "{}", "position": [{}, {}, {}], {} "components": {{ {}, "Listener": {{}} }} }})",
                         name, at.x, at.y, at.z, more, components));
        return Find(name);
    }

    /// Its top is at the height of 0.
    Object& AddFloor() { return Add("Floor", {0, -0.5f, 0}, R"("BoxCollider": { "size": [40, 1, 40] })"); }

    /// A dynamic cube of one metre.
    RigidBody& AddCrate(Vec3 at, std::string_view body = "", std::string_view name = "Crate")
    {
        return *Add(name, at, fmt::format(R"("BoxCollider": {{}}, "RigidBody": {{ {} }})", body))
                    .GetComponent<RigidBody>();
    }

    Vec3 PositionOf(std::string_view name) { return Find(name).transform().position(); }
    std::vector<std::string> HeardBy(std::string_view name) { return Find<Listener>(name).Take(); }
};

}
