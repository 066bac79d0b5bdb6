#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CameraRigController.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PlayerInput.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

class CameraRigTest : public GameFixture {
protected:
    CameraRigTest() { Launch(); }
    static CameraRigController& Rig() { return *Game().cameraRigController; }
    static Ref<VirtualCamera> Live() { return Rig().cameraBrain->LiveCamera(); }
};

TEST_F(CameraRigTest, TheZoomKeysLeadToFirstPersonAndBack) {
    Menus::StartInfiniteRun();
    RunFrames(2);
    EXPECT_EQ(Live(), Rig().vcPlayMode);

    PlayerInput::Press(Key::E);
    RunSeconds(0.5f);
    PlayerInput::Release(Key::E);
    EXPECT_EQ(Live(), Rig().vcPlayModeFirstPerson);

    PlayerInput::Press(Key::Q);
    RunSeconds(2.1f);
    EXPECT_EQ(Live(), Rig().vcPlayMode);
    EXPECT_FLOAT_EQ(Rig().vcPlayMode->body.offset.y, Rig().maxYvalue * Rig().CalcAccountAspectRatio());
    EXPECT_EQ(Rig().vcPlayMode->body.binding, BindingMode::HeadingOnly);
}

TEST_F(CameraRigTest, ADraggedMenuCameraKeepsItsHeightOnANarrowerScreen) {
    const float before = Rig().vcMainMenuMode->body.offset.y;
    PlayerInput::PressMouse({200, 420});
    RunFrames();
    PlayerInput::MoveMouse({200, 320});
    RunFrames();
    const float dragged = Rig().vcMainMenuMode->body.offset.y / Rig().CalcAccountAspectRatio();
    EXPECT_GT(dragged, before + 1);

    PlayerInput::ReleaseMouse({200, 320});
    RunFrames();
    Display::Resize({720, 1280});
    RunFrames();
    EXPECT_NEAR(Rig().vcMainMenuMode->body.offset.y, dragged * 1.7789f, 1e-2f);
}

TEST_F(CameraRigTest, TheVehicleStaysSteadyOnScreenAtAnyFrameRate) {
    Menus::StartInfiniteRun();
    RunSeconds(2);
    const auto onScreen = [] {
        return Rig().cam->WorldToScreenPoint(Game().hoverCarControlCustom3->GetTransform().Position());
    };
    for (const float rate : {30.f, 60.f, 144.f}) {
        framesPerSecond = rate;
        for (int frame = 0; frame < 20; ++frame) {
            const Vec3 before = onScreen();
            RunFrames();
            EXPECT_LT(Distance(onScreen(), before), 1) << rate;
        }
    }
}

}  // namespace
}  // namespace vantoro
