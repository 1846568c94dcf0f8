/*
 * Pins down the conventions of the maths helpers: left-handed rotations in degrees, easing,
 * curves, view volumes, random numbers and noise. The tests are independent of each other and need
 * no engine. Many use inputs at which a plain formula would divide by zero or have no single
 * answer.
 */
#include "engine/math/Curve.h"
#include "engine/math/NameHash.h"
#include "engine/math/Noise.h"
#include "engine/math/Plane.h"
#include "engine/math/RandomGenerator.h"
#include "support/Near.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace qel {
namespace {

// This is the well-known check value of CRC-32 for these nine digits, so the hash must keep
// agreeing with CRC-32. It is above the largest int32_t, hence the cast to a negative number.
static_assert(NameHash("123456789") == int32_t(0xcbf43926) && NameHash("") == 0);

TEST(Rotation, FollowsTheLeftHand)
{
    EXPECT_THAT(Euler(0, 90, 0) * kForward, Near(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, Near(-kUp));
    EXPECT_THAT(Euler(90, 90, 90) * kRight, Near(kRight)) << "z takes it up, x forward and y right";
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-4);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // Half a turn could be 180 or -180; the positive one is the rule.
    EXPECT_EQ(DeltaAngle(180, 0), 180);
}

TEST(Rotation, EulerAnglesReadBack)
{
    EXPECT_THAT(EulerAngles(Euler(-20, 200, -1)), Near(Vec3(340, 200, 359), 0.01f));
    EXPECT_THAT(EulerAngles(Euler(0, 123, 0)), Near(Vec3(0, 123, 0), 0.01f));
    // With x at 90 or -90, or beyond, other angles can describe the same rotation, so the
    // rotations are compared and not the angles.
    for (const Vec3& angles : {Vec3(90, 30, 10), Vec3(-90, 250, 70), Vec3(135, 10, 20)})
        EXPECT_THAT(Euler(EulerAngles(Euler(angles))), Near(Euler(angles), 0.05f));
}

TEST(Rotation, SurvivesDegenerateDirections)
{
    EXPECT_THAT(LookRotation({1, 0, 1}), Near(Euler(0, 45, 0)));
    EXPECT_THAT(LookRotation({}), Near(Quat()));
    EXPECT_THAT(LookRotation(kUp) * kForward, Near(kUp));
    for (const Vec3& direction : {kUp, kRight, Normalised({1, 2, 3})})
        EXPECT_THAT(FromToRotation(direction, -direction) * direction, Near(-direction));
    // The short way to 270 degrees is backwards, so a step of 30 ends at -30.
    EXPECT_THAT(RotateTowards(Quat(), Euler(0, 270, 0), 30), Near(Euler(0, -30, 0)));
    EXPECT_THAT(RotateTowards(Quat(), Euler(0, 10, 0), 30), Near(Euler(0, 10, 0)));
}

TEST(SmoothDamp, ArrivesWithoutOvershooting)
{
    // The velocity is carried from call to call and starts far too fast, which would shoot past 1
    // if nothing held it back. 144 frames of 1/72 s make two seconds.
    float value = 0, velocity = 50;
    for (int frame = 0; frame < 144; ++frame) {
        value = SmoothDamp(value, 1, velocity, 0.3f, 1 / 72.f);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-3);
    EXPECT_EQ(SmoothDamp(0, 1, velocity, 0, 0), 0);
}

TEST(Curve, PassesThroughItsKeysAndLevelsOff)
{
    // The keys are given out of order on purpose. At 0.5, a quarter of the way, easing gives 3/16
    // - 2/64 = 0.15625, and times 4 that is 0.625.
    const Curve eased({{2, 4}, {0, 0}});
    EXPECT_EQ(eased.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 0.625f);
    EXPECT_EQ(eased.Evaluate(9), 4);
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 0}, {2, 4}, {3, 0}}).Evaluate(2.25f), 3);
}

TEST(Frustum, SeesWhatIsInFrontAndInRange)
{
    // At 90 degrees the view is as wide to each side as it is deep, so at z = 1 the edge lies at x
    // = 1, between 0.9 and 1.1.
    const Frustum frustum = Frustum::FromMatrix(glm::perspectiveLH_NO(Radians(90), 1.f, 0.1f, 10.f));
    EXPECT_TRUE(frustum.Contains({0.9f, 0, 1}));
    for (const Vec3& outside : {Vec3(1.1f, 0, 1), Vec3(0, -1.1f, 1), Vec3(0, 0, -1), Vec3(0, 0, 11)})
        EXPECT_FALSE(frustum.Contains(outside));

    // Lying along z the plank reaches z = 2, where the view ends at x = 2, short of its near side
    // at 2.45. Turned across, it spans x from 0.5 to 4.5 at z = 1 and crosses the edge.
    const Bounds plank = Bounds::FromCentre({}, {0.1f, 0.1f, 4});
    EXPECT_FALSE(frustum.Intersects(plank.Transformed(ComposeMatrix({2.5f, 0, 0}, {}))));
    EXPECT_TRUE(frustum.Intersects(plank.Transformed(ComposeMatrix({2.5f, 0, 1}, Euler(0, 90, 0)))));
}

TEST(Chance, CoversItsRangeEvenly)
{
    RandomGenerator random(7);
    std::array<int, 3> counts{};
    for (int i = 0; i < 3000; ++i)
        ++counts.at(random.Range(-1, 2) + 1);
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));

    float low = 1, high = 0;
    for (int step = -2000; step < 2000; ++step) {
        const float x = float(step) / 100;
        const float noise = PerlinNoise(x, 0.37f);
        ASSERT_NEAR(noise, PerlinNoise(x + 0.01f, 0.37f), 0.02f);
        low = std::min(low, noise), high = std::max(high, noise);
    }
    EXPECT_GT(high - low, 0.5f);
}

}
}
