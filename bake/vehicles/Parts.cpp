/*
 * Turns the parts of a vehicle model into shells and gathers them in a Bodywork. The key that a
 * part has picks its builder, and most builders work alike: they lay out rings of corners and join
 * each to the next. Wheels are built apart from the body, about their own axle.
 */
#include "bake/vehicles/Parts.h"

#include "engine/math/Quat.h"

namespace vantoro {
namespace {

/// One circle of a turned shape.
struct Hoop {
    float along, radius;
    char finish;  // From here to the next.
};

Outline Circle(Vec3 center, Quat facing, Vec2 radii, int sides) {
    Outline corners;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a flat side, and not a corner, at the top: four sides start at 45
        // degrees and make an upright square.
        const float angle = (static_cast<float>(i) + 0.5f) * 2 * kPi / static_cast<float>(sides);
        corners.push_back(center + facing * Vec3{std::sin(angle) * radii.x, std::cos(angle) * radii.y, 0});
    }
    return corners;
}

/// Turned about the z axis of `facing`. A hoop of no radius closes an end.
Shell Turned(const std::vector<Hoop>& hoops, Vec3 center, Quat facing, int sides, float widening = 1) {
    const auto circle = [&](const Hoop& hoop) {
        return Circle(center + facing * kForward * hoop.along, facing, {hoop.radius * widening, hoop.radius},
                      sides);
    };
    Shell shell;
    // A ring takes the finish of its first hoop, so the last hoop's letter is never used. Two
    // hoops at the same place make a flat ring.
    for (std::size_t i = 1; i < hoops.size(); ++i)
        shell.Join(circle(hoops[i - 1]), circle(hoops[i]), {hoops[i - 1].finish});
    return shell;
}

Shell Lathe(const Data& part) {
    const auto finishes = part["finish"].As<std::string>();
    std::vector<Hoop> hoops;
    // The last letter is repeated: "kt" over four hoops reads k, t, t, t.
    for (const Vec2 hoop : part["hoops"].As<std::vector<Vec2>>())
        hoops.push_back({hoop.x, hoop.y, finishes.at(std::min(hoops.size(), finishes.size() - 1))});
    return Turned(hoops, part["lathe"].As<Vec3>(), {}, part.Or("sides", 8));
}

/// A nozzle with a glowing throat and a hot core, and its exhaust.
void AddJet(Bodywork& body, const Data& part) {
    const float r = part["radius"].As<float>();
    // The outside runs back to 0, a flat lip turns inwards, the throat goes 0.25 r forward again,
    // and the core is a cone with its tip back at 0.
    const std::vector<Hoop> nozzle{
        {2 * r, 1.15f * r, 'd'}, {0, r, 'k'}, {0, 0.8f * r, 't'}, {0.25f * r, 0.45f * r, 'f'}, {0, 0, '-'}};
    const std::vector<Hoop> exhaust{{0, 0.75f * r, 'u'}, {-3.6f * r, 0, '-'}};
    for (const auto& hoops : {nozzle, exhaust})
        body.AddOnBothSides(
            Turned(hoops, part["jet"].As<Vec3>(), {}, part.Or("sides", 6), part.Or("widening", 1.f)));
}

Shell Plate(const Data& part) {
    Outline top = part["plate"].As<Outline>(), bottom = top;
    if (top.size() < 3) part.Fail("needs three corners");
    // The first three corners alone give the normal, so they must not lie on one line. A thickness
    // of 0.04 moves each face by 0.02.
    const Vec3 half =
        Cross(top[1] - top[0], top[2] - top[0]).Normalized() * (part.Or("thickness", 0.04f) / 2);
    for (Vec3& corner : top) corner += half;
    for (Vec3& corner : bottom) corner -= half;
    const auto finish = part["finish"].As<std::string>();
    Shell shell;
    shell.Join(top, bottom, part.Or("edges", finish));
    shell.CapEnds(top, bottom, finish);
    return shell;
}

Shell Bar(const Data& part) {
    const auto path = part["bar"].As<Outline>();
    if (path.size() < 2) part.Fail("needs two points");
    const auto finish = part["finish"].As<std::string>();
    // From the centre to a corner of the square: 0.05 gives about 0.035, which makes sides 0.05
    // long.
    const float radius = part.Or("thickness", 0.05f) * 0.707f;
    Vec3 heading = path[1] - path[0];
    // Within about 26 degrees of the vertical, kUp lies too close to the heading to serve as the
    // up direction.
    Quat facing = Quat::LookRotation(heading, std::abs(heading.Normalized().y) > 0.9f ? kForward : kUp);
    std::vector<Outline> joints;
    // The heading halves the bend between the stretches on either side. At the ends the clamped
    // index makes one difference zero, and the other stretch decides.
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Each joint is turned on from the last, so that the bar never twists.
        heading = (path[i] - path[i > 0 ? i - 1 : i]).Normalized() +
                  (path[std::min(i + 1, path.size() - 1)] - path[i]).Normalized();
        facing = Quat::FromTo(facing * kForward, heading.Normalized()) * facing;
        joints.push_back(Circle(path[i], facing, {radius, radius}, 4));
    }
    Shell shell;
    for (std::size_t i = 1; i < joints.size(); ++i) shell.Join(joints[i - 1], joints[i], finish);
    shell.CapEnds(joints.front(), joints.back(), finish);
    return shell;
}

/// A blade lying on the wheel's dish, swept back by `sweep` degrees.
Shell Spoke(float angle, float sweep, float radius, char finish) {
    const auto at = [&](float degrees, float share) {
        // The dish lies at about 0.49 under the blade's tip and lower towards the hub, so 0.5
        // keeps the blade in front of it.
        return Quat::AngleAxis(angle + degrees, kRight) * Vec3{0.5f, radius * share, 0};
    };
    return {{{{at(-60, 0.16f), at(sweep - 7, 0.72f), at(sweep + 7, 0.72f), at(60, 0.16f)}, finish}}};
}

}  // namespace

Bodywork BodyOf(const Data& model, const Data& profiles, float wheelRadius) {
    const std::vector axles{model["front"]["z"].As<float>(), model["rear"]["z"].As<float>()};
    Bodywork body;
    for (const Data& part : model["parts"].Items()) {
        if (part.Has("loft"))
            body.AddOnBothSides(Loft(part, profiles, axles, wheelRadius));
        else if (part.Has("plate"))
            body.AddOnBothSides(Plate(part));
        else if (part.Has("bar"))
            body.AddOnBothSides(Bar(part));
        else if (part.Has("lathe"))
            body.AddOnBothSides(Lathe(part));
        else if (part.Has("jet"))
            AddJet(body, part);
        else
            part.Fail("is not a loft, plate, bar, lathe or jet");
    }
    return body;
}

Bodywork WheelOf(const Data& model, float radius) {
    constexpr int kSides = 12;
    Bodywork wheel;
    // From the back disc over the tread and a slanted shoulder to the dish, which sinks from 0.5
    // to 0.44 at the hub.
    wheel.Add(Turned({{-0.5f, 0, 'k'},
                      {-0.5f, radius, 'k'},
                      {0.4f, radius, 't'},
                      {0.5f, 0.86f * radius, 'k'},
                      {0.44f, 0, '-'}},
                     {}, Quat::LookRotation(kRight), kSides));
    const Data spokes = model["spokes"];
    const int count = spokes["count"].As<int>();
    // Five spokes stand 72 degrees apart. With a count of 0, the loop and its division are
    // skipped.
    for (int i = 0; i < count; ++i)
        wheel.Add(Spoke(360.f * static_cast<float>(i) / static_cast<float>(count), spokes.Or("sweep", 0.f),
                        radius, spokes["finish"].As<std::string>().at(0)));
    return wheel;
}

}  // namespace vantoro
