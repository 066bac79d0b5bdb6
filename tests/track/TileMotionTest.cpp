/*
 * Steps the rotation runners by hand, with chosen frame times and vehicle positions, and checks
 * the tile's pose afterwards. No level runs, so the settings and the arguments decide the result.
 */
#include "tests/support/EngineFixture.h"
#include "track/live/TileRotateScripts.h"

namespace vantoro {
namespace {

class TileMotions : public EngineFixture {
protected:
    /// The tile's heading after the frames, with the vehicle this far away.
    float YawAfter(TileMotion motion, int frames, float frameTime, float vehicleDistance = 0) {
        // One test calls this several times on the same tile, so the turn of the last call has to
        // go first.
        tile.transform.SetRotation({});
        TileRotateSelfScript runner;
        runner.Reset({motion}, tile);
        for (int frame = 0; frame < frames; ++frame) runner.Update(frameTime, kRight * vehicleDistance, 2);
        return DeltaAngle(0, tile.transform.Rotation().EulerAngles().y);
    }

    SceneObject& tile = SceneObject::Create("Tile");
};

TEST_F(TileMotions, EachModeTurnsAsFarAsItsSettingsSay) {
    using enum RotateMode;
    const Vec3 rate{0, 45, 0};
    EXPECT_NEAR(YawAfter({FullLooping, rate}, 10, 0.3f), 135, 0.01);
    EXPECT_NEAR(YawAfter({LimitedNonLooping, rate, 2}, 10, 0.3f), 90, 0.01);
    EXPECT_NEAR(YawAfter({LimitedLooping, rate, 2}, 10, 0.3f), 45, 0.01);
    // A single frame of 8.5 seconds holds two full swings of 4 seconds there and back, and the 0.5
    // seconds left give 45 * 0.5 = 22.5 degrees.
    EXPECT_NEAR(YawAfter({LimitedLooping, rate, 2}, 1, 8.5f), 22.5, 0.01);
    EXPECT_NEAR(YawAfter({LimitedLooping, rate, 0}, 10, 0.3f), 0, 0.01);
}

TEST_F(TileMotions, WaitsForTheVehicleButTakesItsHeadStartAtOnce) {
    const TileMotion motion{.RotMode = RotateMode::FullLooping, .Rot = {0, 10, 0}, .ActD = 3, .RotAdv = 2};
    // ActD times the 2 given to Update is a limit of 6, still met here: 2 * 10 degrees of head
    // start plus 3 * 10. Just beyond it the head start of 20 is all there is.
    EXPECT_NEAR(YawAfter(motion, 3, 1, 6), 50, 0.01);
    EXPECT_NEAR(YawAfter(motion, 3, 1, 6.01f), 20, 0.01);
}

TEST_F(TileMotions, ASwingNeitherSticksNorDriftsInTenMinutes) {
    const TileMotion swing{RotateMode::LimitedLooping, {0, 100, 0}, 0.7f};
    // A full swing takes 1.4 seconds, or 84 frames. Frame 147 is 63 frames into the second one, on
    // the way back from 70 to 35 degrees; the long run ends 21 frames into a swing, on the way
    // out.
    EXPECT_NEAR(YawAfter(swing, 147, 1 / 60.f), 35, 0.05);
    EXPECT_NEAR(YawAfter(swing, 84 * 430 + 21, 1 / 60.f), 35, 0.5);
}

TEST_F(TileMotions, CirclesItsPivotAndKeepsItsOrientation) {
    const Quat heading = Quat::Euler({0, 90, 0});
    tile.transform.SetLocal({5, 0, 0}, heading, kOne * 7);
    TileRotateAroundPivotScript runner;
    runner.Reset({{RotateMode::FullLooping, {0, 0, 90}}, kUp}, tile, 2);
    runner.Update(1, {}, 1);

    // The pivot lies 1 * 2 above the tile, at (5, 2, 0), whatever the scale of 7. The spin is
    // about the tile's own z axis, which the heading points along world x, so the tile swings
    // towards -z.
    EXPECT_LT(Distance(tile.transform.Position(), {5, 2, -2}), 1e-4);
    EXPECT_LT(Angle(tile.transform.Rotation(), heading), 0.1);
}

}  // namespace
}  // namespace vantoro
