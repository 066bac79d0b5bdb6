/*
 * Pins down the conventions of the math and text helpers with small cases whose answers can be
 * worked out by hand. The tests share no fixture and no objects; the weighted draw alone sets
 * global state, by supplying the seeds of Random. Many rows sit on an edge, such as a pole, a tie
 * or an empty result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "engine/base/Text.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Mat4.h"
#include "engine/math/Random.h"

namespace vantoro {
namespace {

TEST(Rotation, IsLeftHandedAndAppliesRollThenPitchThenYaw) {
    EXPECT_EQ(Quat::Euler({0, 90, 0}) * kForward, kRight);
    EXPECT_EQ(Quat::Euler({90, 0, 0}) * kForward, -kUp);
    EXPECT_EQ(Quat::Euler({0, 0, 90}) * kRight, kUp);
    // Roll takes right to up, pitch takes that to forward, and yaw takes that back to right. The
    // reverse order would end at left.
    EXPECT_EQ(Quat::Euler({90, 90, 90}) * kRight, kRight);
    EXPECT_EQ(Quat::LookRotation(kRight, kForward) * kUp, kForward);
}

TEST(Rotation, EulerAnglesReadBackAsTheSameRotationWithinOneTurn) {
    // At a pitch of 90 or -90, yaw and roll turn about one axis, so other angles may be read back
    // and only the rotations are compared. The last row guards the upper bound: as a float, -1e-6f
    // + 360 rounds to 360 itself.
    for (const Vec3 angles : {Vec3{-20, 200, 45}, {90, 30, 10}, {-90, 30, 10}, {170, 0, 0}, {0, -1e-6f, 0}}) {
        const Quat rotation = Quat::Euler(angles);
        const Vec3 read = rotation.EulerAngles();
        EXPECT_LT(Angle(Quat::Euler(read), rotation), 0.01f) << angles.x;
        for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(read[axis] >= 0 && read[axis] < 360) << read[axis];
    }
}

TEST(Rotation, DegenerateDirectionsStillGiveARotation) {
    // Looking along the up axis leaves the roll open, and opposite vectors have no single axis to
    // turn about.
    for (const Vec3 direction : {kUp, -kUp, -kForward}) {
        EXPECT_EQ(Quat::LookRotation(direction) * kForward, direction);
        EXPECT_EQ(Quat::FromTo(-direction, direction) * -direction, direction);
    }
}

TEST(Matrix, ScalesThenRotatesThenTranslatesAndCanBeTakenApart) {
    const Quat turn = Quat::Euler({0, 90, 0});
    const Mat4 matrix = Mat4::TRS({1, 2, 3}, turn, {2, 3, 4});
    // Forward is scaled to (0, 0, 4), turned to (4, 0, 0), then moved to (5, 2, 3).
    EXPECT_EQ(matrix.Point(kForward), (Vec3{5, 2, 3}));
    EXPECT_EQ(matrix.Inverse().Point({5, 2, 3}), kForward);
    EXPECT_EQ(matrix.Scale(), (Vec3{2, 3, 4}));
    EXPECT_LT(Angle(matrix.Rotation(), turn), 0.01f);
}

TEST(Numbers, IntegersRoundHalvesToEvenAndTextRoundsThemAway) {
    for (const auto& [value, rounded] :
         {std::pair{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {1e20f, INT_MAX}, {NAN, 0}})
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    // 0.125 and 2.5 are exact in binary, so these are true ties. A negative value that rounds to
    // zero loses its sign.
    EXPECT_EQ(Text::Fixed(0.125f, 2), "0.13");
    EXPECT_EQ(Text::Fixed(-2.5f, 0), "-3");
    EXPECT_EQ(Text::Fixed(-0.001f, 1), "0.0");
}

TEST(Text, UpperCasesEveryScriptAndSpellsOutTheSharpS) {
    EXPECT_EQ(Text::Upper("größe, игра, é 速"), "GRÖSSE, ИГРА, É 速");
}

TEST(Text, APrefixCountsCharactersAndNeverSplitsOne) {
    using Case = std::tuple<std::string_view, std::size_t, std::string_view>;
    // The length counts characters, not bytes, and a byte that is not valid UTF-8 counts as one.
    for (const auto& [text, most, prefix] : {Case{"a速b", 2, "a速"},
                                             {"速速", 1, "速"},
                                             {"ab", 5, "ab"},
                                             {"ab", 0, ""},
                                             {"\xFF"
                                              "a",
                                              1, "\xFF"}})
        EXPECT_EQ(Text::Prefix(text, most), prefix) << text << " to " << most;
}

TEST(Curve, IsHermiteBetweenKeysAndHoldsItsEnds) {
    // At 0.5, a quarter of the way, 3t² - 2t³ is 0.15625, and times 8 that is 1.25.
    const Curve eased{{{0, 0}, {2, 8}}};
    for (const auto& [time, value] : {std::pair{-1.f, 0.f}, {0.5f, 1.25f}, {1.f, 4.f}, {3.f, 8.f}})
        EXPECT_FLOAT_EQ(eased.Evaluate(time), value) << time;
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 0}, {1, 4}, {3, 0}}).Evaluate(1.5f), 3);

    // A steep rise followed by a nearly flat stretch tempts a smooth curve to overshoot, which
    // would show here as a fall.
    const Curve smooth = Curve::Smooth({{0, 0}, {0.1f, 1}, {1, 1.01f}});
    for (float time = 0; time < 1; time += 0.01f)
        EXPECT_LE(smooth.Evaluate(time), smooth.Evaluate(time + 0.01f));
}

TEST(Color, HueBlendsTheShortWayAndBlackBorrowsIt) {
    const auto halfway = [](Color a, Color b) {
        return Color32::From(Lerp(HsbColor::From(a), HsbColor::From(b), 0.5f).ToColor());
    };
    EXPECT_EQ(halfway({1, 0, 0}, {0, 0, 1}), (Color32{255, 0, 255}));
    // Black has neither hue nor saturation of its own. If only the hue were borrowed, the blend
    // would be half grey, not pure green.
    EXPECT_EQ(halfway(kBlack, {0, 1, 0}), (Color32{0, 128, 0}));
    EXPECT_EQ(halfway({0, 0, 1}, kWhite), (Color32{128, 128, 255}));
}

TEST(BoundingSphere, IsCentredOnThePointsBoxAndCountsTouching) {
    // The box's centre is 5, where the points' average would be 4. The radius is 5, so a unit
    // sphere at 11 just touches.
    const Vec3 points[] = {{0, 0, 0}, {2, 0, 0}, {10, 0, 0}};
    const auto sphere = BoundingSphere::FromPoints(points);
    EXPECT_EQ(sphere.center, (Vec3{5, 0, 0}));
    EXPECT_TRUE(sphere.Intersects({{11, 0, 0}, 1}));
    EXPECT_FALSE(sphere.Intersects({{11.01f, 0, 0}, 1}));
    EXPECT_EQ(sphere.HitDistance({{-3, 0, 0}, kRight}), 3);
    EXPECT_EQ(sphere.HitDistance({{4, 0, 0}, kUp}), 0);
    EXPECT_FALSE(sphere.HitDistance({{-3, 0, 0}, -kRight}));
}

TEST(WeightedSelector, DrawsInProportionAndNeverAWeightOfZero) {
    Random::SupplySeeds(1);
    WeightedSelector selector;
    for (const auto& [key, weight] : {std::pair{7, 1}, {8, 0}, {9, 3}}) selector.Add(key, weight);
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[selector.Draw()];
    EXPECT_EQ(drawn.size(), 2u);
    // Three parts in four of 4000 draws is 3000, with a standard deviation of about 27, so 120
    // leaves ample room.
    EXPECT_NEAR(drawn[9], 3000, 120);
}

}  // namespace
}  // namespace vantoro
