#include "track/rooms/shapes/RoadPlan.h"

#include "track/rooms/shapes/TileShape.h"

namespace vantoro {
namespace {

using enum TrackTileType;

constexpr float kFramesPerTile = 16;

float Even(float t) { return t; }
/// Level at both ends, so that any two tiles meet without a kink.
float Eased(float t) { return t * t * (3 - 2 * t); }
float Hump(float t) { return Eased(1 - std::abs(2 * t - 1)); }
/// Two parabolas: of all level-ended slopes, the one whose crest lifts a vehicle least.
float Slope(float t) { return t <= 0.5f ? 2 * t * t : 1 - Slope(1 - t); }
float Hill(float t) { return Slope(1 - std::abs(2 * t - 1)); }
float LateHump(float t) { return t < 0.6f ? Eased(t / 0.6f) : Eased((1 - t) / 0.4f); }
/// An even rate that builds up and dies away over the ends: a loop is entered without a jolt.
float SoftEnds(float t) {
    constexpr float kEnd = 0.12f;
    if (t > 0.5f) return 1 - SoftEnds(1 - t);
    return (t < kEnd ? t * t / (2 * kEnd) : t - kEnd / 2) / (1 - kEnd);
}

// Quarter circles of radius 1.5, 2.5 and 4.
constexpr float kSmall = 1.5f * kPi / 2, kMedium = 2.5f * kPi / 2, kLarge = 4 * kPi / 2;
constexpr Change kRightward{90, Even}, kLeftward{-90, Even};
// The banks that lift one edge 0.25 and 0.5 above the other.
constexpr float kBank025 = 14.4775f, kBank05 = 30;
constexpr float kSplitLength = 7;

// A tile laid backwards turns the other way, and falls where it rose. So some climb to the right and
// some to the left, and the two screws twist opposite ways.
constexpr RoadPlan kPlans[] = {
    {.type = UsualTile, .length = 1},
    {.type = UsualTriangle, .length = 1.5f, .narrow = {0.5f, Even}},
    {.type = RoadSplitRoundLarge, .length = kSplitLength},

    {.type = Ramp, .length = 1, .pitch = {12, Even}},
    {.type = SmallerRamp, .length = 0.75f, .pitch = {6, Even}},
    {.type = CircleSlopeSmooth, .length = 1.5f, .pitch = {-12, Even}},
    {.type = CircleSlope, .length = 3, .pitch = {90, SoftEnds}},
    {.type = FullLoop, .length = 11, .pitch = {360, SoftEnds}, .shift = {1.15f, Eased}},
    {.type = RoadBump, .length = 1, .rise = {0.018f, Hill}},
    {.type = Medium015Bump, .length = 3.5f, .rise = {0.15f, Hill}},
    {.type = Medium025Increase, .length = 2.5f, .rise = {0.25f, Slope}},

    {.type = SmallCorner, .length = kSmall, .turn = kRightward},
    {.type = MediumCorner, .length = kMedium, .turn = kRightward},
    {.type = LargeCorner, .length = kLarge, .turn = kRightward},
    {.type = MediumCorner015Ramp, .length = kMedium, .turn = kRightward, .rise = {0.15f, Slope}},
    {.type = MediumCorner05Ramp, .length = kMedium, .turn = kLeftward, .rise = {0.5f, Slope}},
    {.type = MediumCornerRamp, .length = kMedium, .turn = kRightward, .rise = {0.4f, Slope}},
    {.type = LargeCorner015Ramp, .length = kLarge, .turn = kRightward, .rise = {0.15f, Slope}},
    {.type = LargeCorner025Ramp, .length = kLarge, .turn = kLeftward, .rise = {0.25f, Slope}},
    {.type = LargeCorner05Ramp, .length = kLarge, .turn = kRightward, .rise = {0.5f, Slope}},

    {.type = Screw90Degree, .length = 3, .roll = {90, SoftEnds}},
    {.type = Screw45Degree, .length = 2, .roll = {-45, Eased}},

    // Corners that twist into a bank; the mirror image, laid backwards, twists out of it.
    {.type = Screw025MediumCorner, .length = kMedium, .turn = kRightward, .roll = {kBank025, Eased}},
    {.type = Screw025MediumCornerSym, .length = kMedium, .turn = kLeftward, .roll = {-kBank025, Eased}},
    {.type = Screw025SmallCorner, .length = kSmall, .turn = kRightward, .roll = {kBank025, Eased}},
    {.type = Screw025SmallCornerSym, .length = kSmall, .turn = kLeftward, .roll = {-kBank025, Eased}},
    {.type = Screw05MediumCorner, .length = kMedium, .turn = kRightward, .roll = {kBank05, Eased}},
    {.type = Screw05MediumCornerSym, .length = kMedium, .turn = kLeftward, .roll = {-kBank05, Eased}},
    {.type = Screw05SmallCorner, .length = kSmall, .turn = kRightward, .roll = {kBank05, Eased}},
    {.type = Screw05SmallCornerSym, .length = kSmall, .turn = kLeftward, .roll = {-kBank05, Eased}},

    // Corners that are level at both ends and banked between them.
    {.type = TiltedMedium025NonSym, .length = kMedium, .turn = kRightward, .roll = {kBank025, LateHump}},
    {.type = TiltedMedium05NonSym, .length = kMedium, .turn = kRightward, .roll = {kBank05, LateHump}},
    {.type = TiltedSmall025Sym, .length = kSmall, .turn = kRightward, .roll = {kBank025, Hump}},
    {.type = TiltedSmall05Sym, .length = kSmall, .turn = kRightward, .roll = {kBank05, Hump}},
};

Quat Heading(const RoadPlan& plan, float t) { return Quat::Euler({-plan.pitch.At(t), plan.turn.At(t), 0}); }

Vec3 Offset(const RoadPlan& plan, float t) { return {plan.shift.At(t), plan.rise.At(t), 0}; }

/// The way made between two values of t, by Simpson's rule.
Vec3 Advance(const RoadPlan& plan, float from, float to) {
    const auto forward = [&](float t) { return Heading(plan, t) * kForward; };
    return (forward(from) + forward((from + to) / 2) * 4 + forward(to)) * (plan.length * (to - from) / 6);
}

Quat RotationAt(const RoadPlan& plan, float t) {
    constexpr float kStep = 0.002f;
    const bool atEnd = t == 0 || t == 1;
    const Vec3 drift = atEnd ? Vec3{} : (Offset(plan, t + kStep) - Offset(plan, t - kStep)) / (2 * kStep);
    const Quat heading = Heading(plan, t);
    return Quat::LookRotation(heading * kForward * plan.length + drift, heading * kUp) *
           Quat::AngleAxis(-plan.roll.At(t), kForward);
}

}  // namespace

Route RoadPlan::CentreLine() const {
    const int steps = static_cast<int>(std::ceil(length * kFramesPerTile));
    Route line;
    Vec3 made;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        if (i > 0) made += Advance(*this, static_cast<float>(i - 1) / steps, t);
        line.Append({made + Offset(*this, t), RotationAt(*this, t), (kRoadWidth - narrow.At(t)) / 2});
    }
    return line;
}

std::span<const RoadPlan> RoadPlan::All() { return kPlans; }

Route RoadPlan::SplitLane() {
    const RoadPlan plan{.length = kSplitLength, .shift = {0.65f, Hump}, .narrow = {-0.3f, Hump}};
    Route lane = plan.CentreLine();
    for (RoadFrame& frame : lane.frames) {
        frame.position.x += kRoadWidth / 4;
        frame.halfWidth -= kRoadWidth / 4;
    }
    return lane;
}

}  // namespace vantoro
