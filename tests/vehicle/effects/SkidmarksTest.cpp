/*
 * Draws strips of skid marks and measures the upward-facing area of the resulting mesh, which
 * tells how much of a strip is visible. Extend passes the index of the last section back in, so
 * successive calls join into one strip. The last test lets WheelSkid do the drawing from a wheel's
 * motion instead.
 */
#include "vehicle/effects/Skidmarks.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/RollingWheel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineFixture.h"
#include "vehicle/effects/WheelSkid.h"

namespace vantoro {
namespace {

class SkidmarksTest : public EngineFixture {
protected:
    SkidmarksTest() {
        marks.MAX_MARKS = 8;
        marks.MARK_WIDTH = 2;
        object.SetActive(true);
    }

    void Extend(Vec3 to) { last = marks.AddSkidMark(to, kUp, 1, last); }
    const Mesh& Drawn() const { return *object.Get<MeshRenderer>()->mesh; }
    /// Faces that look down count against it.
    float AreaFacingUp() const {
        const MeshData& data = Drawn().GetData();
        float area = 0;
        for (std::size_t i = 0; i < data.subMeshes[0].size(); i += 3) {
            const auto corner = [&](int n) { return data.vertices[data.subMeshes[0][i + n]]; };
            area += Cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
        }
        return area;
    }

    SceneObject& object = SceneObject::Create("Marks", false);
    Skidmarks& marks = object.Add<Skidmarks>();
    int last = Skidmarks::kNoMark;
};

TEST_F(SkidmarksTest, AStripShowsFromItsThirdSectionAndTheRingDropsTheOldest) {
    // Every section past the second shows one more piece, 2 wide and 1 long, until the ring of 8
    // is full: the fifth gives (5 - 2) * 2 = 6, the tenth and later ones 8 * 2 = 16.
    const float areas[] = {0, 0, 2, 4, 6, 8, 10, 12, 14, 16, 16, 16};
    float z = 0;
    for (float area : areas) {
        Extend({0, 0, z++});
        EXPECT_NEAR(AreaFacingUp(), area, 1e-3f) << z;
    }
    marks.MakeAllMarksConvergeIntoPoint();
    EXPECT_EQ(AreaFacingUp(), 0);
}

TEST_F(SkidmarksTest, AddsNothingTooCloseOrTooFaint) {
    Extend({});
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0.2f}, kUp, 1, last), last);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 5}, kUp, -0.1f, last), Skidmarks::kNoMark);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 5}, kUp, 1.5f, last), last + 1);
    // A mark owns four vertices, so with last at 0 this reads vertex 4 * 1 + 2 = 6. The strength
    // of 1.5 counts as 1, which is full alpha.
    EXPECT_EQ(Drawn().GetData().colors[4 * (last + 1) + 2].a, 255);
}

TEST_F(SkidmarksTest, AFarStripIsNotCulledAndRunsOnAcrossAnOriginShift) {
    for (float z : {9000.f, 9001.f, 9002.f}) Extend({0, 0, z});
    EXPECT_GT(Drawn().Bounds().max.z, 9002);
    Scenes::ShiftOrigin({0, 0, -9000});
    // Joins up only if the strip moved too, its end from 9002 to 2. Four sections then show (4 -
    // 2) * 2 = 4.
    Extend({0, 0, 3});
    EXPECT_NEAR(AreaFacingUp(), 4, 1e-3f);
}

TEST_F(SkidmarksTest, AWheelMarksTheGroundOnlyWhileItSlidesOrSpins) {
    SceneObject::Create("Ground").Add<BoxCollider>(Vec3{100, 2, 100});
    SceneObject& wheel = SceneObject::Create("Wheel", false);
    auto& rolling = wheel.Add<RollingWheel>();
    auto& body = wheel.Add<RigidBody>();
    body.useGravity = false;
    auto& skid = wheel.Add<WheelSkid>();
    skid.rb = body;
    skid.skidmarksController = marks;
    wheel.SetActive(true);

    // The ground's top is at 1, so a wheel centred at 1.5 touches it and one at 3 does not.
    // Forward speed is 5, so a rim speed of 5 rolls and 8 spins.
    const struct {
        const char* name;
        float height, sideways, rimSpeed;
        bool marked;
    } cases[] = {{"rolling", 1.5f, 0, 5, false},
                 {"sliding", 1.5f, 2, 5, true},
                 {"spinning", 1.5f, 0, 8, true},
                 {"in the air", 3, 2, 8, false}};
    for (const auto& [name, height, sideways, rimSpeed, marked] : cases) {
        wheel.transform.SetPosition(kUp * height);
        body.SetVelocity({sideways, 0, 5});
        rolling.rpm = rimSpeed * 60 / (2 * kPi * rolling.radius);
        // Wipes the marks of the case before, which would otherwise still count.
        marks.MakeAllMarksConvergeIntoPoint();
        RunSeconds(1);
        EXPECT_EQ(AreaFacingUp() > 1, marked) << name;
    }
}

}  // namespace
}  // namespace vantoro
