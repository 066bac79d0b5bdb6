// What the rows do to the running game, judged from outside: by the picture and by the vehicle's path.
#include <algorithm>
#include <list>

#include "engine/physics/RigidBody.h"
#include "engine/platform/Display.h"
#include "engine/render/Rendering.h"
#include "engine/ui/controls/Button.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "screens/settings/SettingsPanelScript.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PlayerInput.h"

namespace vantoro {
namespace {

struct Press {
    const char* row;
    const char* button;  ///< Null when the row is the button.
};

class RowEffects : public GameFixture {
protected:
    /// Starts a new player's game and a run, with these presses in the settings between. Whatever they are,
    /// the run starts in the same frame.
    void StartRunAfter(const std::vector<Press>& presses, EngineOptions options) {
        constexpr int kMostPresses = 10, kFramesEach = 3;
        const TempFolder& folder = folders.emplace_back();
        options.dataFolder = folder.Path();
        Launch(options);
        Menus::AnswerConsent();
        Menus::Click("Settings");
        RunSeconds(0.2f);  // It fades in.
        for (const Press& press : presses) {
            SceneObject& row = *Game().settingsPanelScript->GetObject().FindDescendant(press.row);
            Menus::Click((press.button ? *row.FindDescendant(press.button) : row).Get<Button>());
        }
        RunFrames((kMostPresses - static_cast<int>(presses.size())) * kFramesEach);
        Menus::Click("Back");
        Menus::StartInfiniteRun(InfinityMode::Zen);
    }

    /// In a hard turn, where the tyres smoke. The lit style is the one that antialiasing applies to.
    Image PictureAfter(std::vector<Press> presses) {
        presses.insert(presses.begin(), 3, {"VisualStyle", "Increase"});
        StartRunAfter(presses, {.video = Video::Offscreen, .width = 480, .height = 270});
        RunSeconds(2);
        PlayerInput::Press(Key::Left);
        RunSeconds(0.3f);
        engine->drawing = true;
        RunFrames(8);
        return Rendering::Screenshot();
    }

    /// How far to the right the vehicle heads after half a second of `steer`.
    float TurnAfter(const std::vector<Press>& presses, const std::function<void()>& steer) {
        StartRunAfter(presses, {.phone = true});
        RunSeconds(1);
        const Vec3 right = Game().vehicleRB->GetTransform().Right();
        steer();
        RunSeconds(0.5f);
        return Dot(Game().vehicleRB->GetTransform().Forward(), right);
    }

private:
    std::list<TempFolder> folders;
};

int PixelsThatDiffer(const Image& a, const Image& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) count += a.pixels[i] != b.pixels.at(i);
    return count;
}

TEST_F(RowEffects, EachGraphicsRowChangesThePictureOfARun) {
    const Image usual = PictureAfter({});
    ASSERT_TRUE(Game().cameraEffectsScript->IsDefaultVisualStyle());
    ASSERT_EQ(PixelsThatDiffer(usual, PictureAfter({{"Music", "Increase"}})), 0)
        << "runs must repeat exactly";
    for (const Press press : {Press{"VisualStyle", "Increase"},
                              {"Antialiasing", "Decrease"},
                              {"Shadows", "Increase"},
                              {"TireSmoke", "Increase"},
                              {"InterfaceScale", "Decrease"},
                              {"CameraZoom", "Increase"},
                              {"Bloom"},
                              {"ChromaticAberration"},
                              {"InterfacePostProcessing"},
                              {"Snow"},
                              {"TopRight"}})
        EXPECT_GT(PixelsThatDiffer(usual, PictureAfter({press})), 20) << press.row;
}

TEST_F(RowEffects, TheSteeringRowsChangeWhatTurnsTheVehicleAndWhichWay) {
    const auto touchRight = [] {
        PlayerInput::PutFinger({0.8f * Display::Width(), 0.5f * Display::Height()});
    };
    const auto tiltRight = [] { PlayerInput::Tilt({0.6f, -0.8f, 0}); };
    EXPECT_GT(TurnAfter({}, touchRight), 0.1f);
    EXPECT_LT(TurnAfter({{"Inverse"}}, touchRight), -0.1f);
    EXPECT_NEAR(TurnAfter({}, tiltRight), 0, 0.02f);
    EXPECT_GT(TurnAfter({{"Tilt"}}, tiltRight), 0.1f);
}

TEST_F(RowEffects, EveryEffectCanBeDrawnInAWindowOfAnySize) {
    for (const bool phone : {false, true}) {
        StartRunAfter({{"Shadows", "Increase"},
                       {"TireSmoke", "Decrease"},
                       {"ChromaticAberration"},
                       {"InterfacePostProcessing"}},
                      {.video = Video::Offscreen, .width = 480, .height = 270, .phone = phone});
        engine->drawing = true;
        for (const PixelSize size : {PixelSize{1, 1}, {3, 2000}, {2000, 3}, {2, 1}, {97, 61}}) {
            Display::Resize(size);
            for (int style = 0; style <= Game().cameraEffectsScript->GetMaxArtStyleIndex(); ++style) {
                Game().cameraEffectsScript->IncrementArtStyleIndex(1);
                PlayerInput::Tap(Key::Escape);  // In and out of the pause screen.
                RunFrames(2);
            }
        }
        const Image picture = Rendering::Screenshot();
        EXPECT_LT(std::ranges::count(picture.pixels, picture.pixels.front()), std::ssize(picture.pixels) / 2)
            << "the picture must come back with the window";
    }
}

}  // namespace
}  // namespace vantoro
