/*
 * Checks small helpers that do not need the engine fixture: numbers, times and capitals for
 * display, a ray test against spheres, a ring buffer and the inverse of a curve. The tests are
 * independent of each other, and most of their values sit at the edge of a rule.
 */
#include <gtest/gtest.h>

#include "core/run/CurveExtension.h"
#include "core/run/RoundaboutArray.h"
#include "core/util/IntersectUtility.h"
#include "core/util/StringUtility.h"

namespace vantoro {
namespace {

using namespace StringUtility;

TEST(DisplayText, NumbersAreCutToExactlyTheDecimalsAskedFor) {
    // Digits are cut, not rounded: 99.999 gives 99.99. Zero, negative numbers and NaN give an
    // empty text, and so does 0.3 without decimals, whereas a tiny positive number with two
    // decimals still gives 0.00. Infinity stops at the largest number shown.
    const std::tuple<float, unsigned, std::string> cases[] = {
        {1.25f, 2, "1.25"},
        {0.05f, 2, "0.05"},
        {0.0005f, 2, "0.00"},
        {1e-30f, 2, "0.00"},
        {99.999f, 2, "99.99"},
        {37.9f, 0, "37"},
        {0.3f, 0, ""},
        {0, 2, ""},
        {-4, 1, ""},
        {NAN, 1, ""},
        {INFINITY, 2, "9999999999999999.99"},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(FloatToCharArray(value, decimals), text) << value;
    // Asking for 400 decimals must not make the text longer than 20 characters.
    EXPECT_LE(FloatToCharArray(5, 400).size(), 20u);
}

TEST(DisplayText, TimesHoldAtTheLongestThatFits) {
    // 83.456 seconds are 1 minute, 23 seconds and 45 hundredths. From 6000 seconds, which is 100
    // minutes, the display holds at its last value; infinity and negative times show zero.
    const std::tuple<float, bool, std::string> cases[] = {
        {83.456f, false, "01:23:45"},  {83.456f, true, "01:23:456"}, {59.999f, false, "00:59:99"},
        {6000, false, "99:59:99"},     {1e30f, true, "99:59:999"},   {-1, false, "00:00:00"},
        {INFINITY, false, "00:00:00"},
    };
    for (const auto& [time, thousandths, text] : cases)
        EXPECT_EQ(FloatTimeToCharArray(time, thousandths), text) << time;
    EXPECT_EQ(GetTimeString(5.07f, true), "00:05:070");
    // GetTimeString does not hold and goes on to three digits of minutes.
    EXPECT_EQ(GetTimeString(6000, false), "100:00:00");
}

TEST(DisplayText, CapitalisesWholeCharacters) {
    // These letters take two bytes in UTF-8, so changing the first byte alone would break them.
    EXPECT_EQ(FirstLetterToUpper("игра два"), "Игра два");
    EXPECT_EQ(FirstLetterOfEachToUpper("new record-time étoile"), "New Record-Time Étoile");
}

TEST(IntersectUtility, ARayCountsOnlyWithinItsLength) {
    // The first sphere lies 9 above the start, off the ray. The second begins 11 ahead, at 12 less
    // its radius of 1, so a length of 10 misses it and 11 just touches it.
    const BoundingSphere spheres[] = {{{0, 9, 0}, 1}, {{0, 0, 12}, 1}};
    EXPECT_FALSE(IntersectUtility::IntersectSphereAndRayWithLength(spheres, {{}, kForward}, 10));
    EXPECT_TRUE(IntersectUtility::IntersectSphereAndRayWithLength(spheres, {{}, kForward}, 11));
}

TEST(RoundaboutArray, KeepsTheNewestEntries) {
    RoundaboutArray<int> ring(3);
    EXPECT_THROW(ring.Peek(0), std::out_of_range);
    // The fourth entry overwrites the first. Peek counts back from the newest, so 0 gives 4 and 2
    // gives 2, the oldest one left.
    for (int entry = 1; entry <= 4; ++entry) ring.AddDestructible(entry);
    EXPECT_EQ(ring.Peek(0), 4);
    EXPECT_EQ(ring.Peek(2), 2);
    EXPECT_THROW(ring.Peek(3), std::out_of_range);
}

TEST(CurveExtension, TheInverseUndoesARisingCurve) {
    // The curve has to rise all the way, or a value would belong to several times and have no
    // inverse.
    const Curve rising = Curve::Smooth({{0, 0}, {0.3f, 0.1f}, {1, 1}});
    Curve inverse;
    CurveExtension::FillNormalizedInverseCurve(inverse, rising, 300);
    // The tangents depend on the keys, so they come after the filling.
    CurveExtension::UpdateAllLinearTangents(inverse);
    for (float time = 0; time <= 1; time += 0.037f)
        EXPECT_NEAR(inverse.Evaluate(rising.Evaluate(time)), time, 1e-4f);
}

}  // namespace
}  // namespace vantoro
