/*
 * Each PrintTo stands in the namespace of its type, because GoogleTest finds it by
 * argument-dependent lookup. Anywhere else, failures would fall back to a less readable form.
 */
#pragma once

#include "engine/math/Colour.h"
#include "engine/math/Rotation.h"

#include <gmock/gmock.h>

// Matchers for the engine's maths: EXPECT_THAT(transform.position(), Near(Vec3(0, 1, 0), 0.01f)).

namespace glm {

void PrintTo(const vec3& v, std::ostream* out);
void PrintTo(const quat& q, std::ostream* out);

}

namespace qel {

void PrintTo(const Colour& colour, std::ostream* out);

testing::Matcher<Vec3> Near(Vec3 expected, float metres = 1e-4f);
testing::Matcher<Quat> Near(Quat expected, float degrees = 0.01f);
testing::Matcher<Colour> Near(Colour expected, float perChannel = 0.01f);

}
