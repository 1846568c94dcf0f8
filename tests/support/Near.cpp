/*
 * Builds the Near matchers on one generic matcher, Within, which picks the Gap overload for the
 * type, and prints values readably when an expectation fails.
 */
#include "support/Near.h"

#include <fmt/core.h>

void glm::PrintTo(const vec3& v, std::ostream* out)
{
    *out << fmt::format("({:.5g}, {:.5g}, {:.5g})", v.x, v.y, v.z);
}

void glm::PrintTo(const quat& q, std::ostream* out)
{
    // Writes "Euler" and then the angles as a vector, giving "Euler(0, 90, 0)".
    PrintTo(qel::EulerAngles(q), &(*out << "Euler"));
}

namespace qel {
namespace {

// clang-format off
float Gap(Vec3 a, Vec3 b)     { return Distance(a, b); }
float Gap(Quat a, Quat b)     { return Angle(a, b); }
// The worst channel decides, alpha included: 0.50 against 0.53 in green alone is a gap of 0.03.
float Gap(Colour a, Colour b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}); }
// clang-format on

MATCHER_P2(Within, tolerance, expected,
           fmt::format("is {}within {} of {}", negation ? "not " : "", tolerance, testing::PrintToString(expected)))
{
    // A gap equal to the tolerance passes, and a NaN never does.
    return Gap(arg, expected) <= tolerance;
}

}

void PrintTo(const Colour& colour, std::ostream* out)
{
    *out << colour.hex();
}

testing::Matcher<Vec3> Near(Vec3 expected, float metres)
{
    return Within(metres, expected);
}

testing::Matcher<Quat> Near(Quat expected, float degrees)
{
    return Within(degrees, expected);
}

testing::Matcher<Colour> Near(Colour expected, float perChannel)
{
    return Within(perChannel, expected);
}

}
