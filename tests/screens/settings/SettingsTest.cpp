/*
 * Drives the settings screen by clicks and keys, and compares three views of a setting: the text
 * in its row, what the engine has in force, and what a relaunch restores. The fixture's helpers
 * find rows by object name and press their buttons, while Applied gathers the engine's side into
 * one map that can be compared as a whole. A second Open in a test is a restart over the same data
 * folder, which is how saving is observed. Texts and labels belong to the running game, so they
 * are looked up again after a launch.
 */
#include <gmock/gmock.h>

#include "core/Toast.h"
#include "core/text/L.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Light.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "presentation/camera/CameraRigController.h"
#include "presentation/effects/ChromaticAberration.h"
#include "presentation/effects/FastMobileBloom.h"
#include "presentation/music/MusicManager.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "screens/settings/SettingsPanelScript.h"
#include "screens/settings/graphics/GraphicsSettingsPanelScript.h"
#include "tests/support/AbsurdRecord.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/UiAudit.h"

namespace vantoro {
namespace {

using testing::HasSubstr;
using testing::Not;

class Settings : public GameFixture {
protected:
    static constexpr PixelSize kPhoneScreen{1560, 720};

    // Launches the game anew, so a test that calls it twice restarts the game. The ASSERT leaves
    // only this helper when it fails: the calling test runs on.
    void Open(EngineOptions options = {}) {
        Launch(std::move(options));
        Menus::AnswerConsent();
        Menus::Click(Screens().SettingsButton);
        ASSERT_EQ(Screen(), ScreenType::SettingsScreen);
        RunSeconds(0.2f);  // It fades in.
    }
    void OpenOnPhone() { Open({.width = kPhoneScreen.width, .height = kPhoneScreen.height, .phone = true}); }

    static SettingsPanelScript& Panel() { return *Game().settingsPanelScript; }
    // The name must exist in the panel, since the result of the search is dereferenced. A row that
    // this build hides is still found, which lets ShowOnlyThisBuildsRows ask whether it is active.
    static SceneObject& Row(std::string_view name) { return *Panel().GetObject().FindDescendant(name); }
    // Refers to the label's own text, which the next click may change. Copy it to keep it, as
    // ValuesAfter does.
    static const std::string& ValueOf(std::string_view row) {
        return Row(row).FindDescendant("Value")->Get<Label>()->Text();
    }
    // The sign picks the button and the size gives the number of clicks: -3 clicks Decrease three
    // times, 0 clicks nothing.
    static void Step(std::string_view row, int steps) {
        for (int i = 0; i < std::abs(steps); ++i)
            Menus::Click(Row(row).FindDescendant(steps < 0 ? "Decrease" : "Increase")->Get<Button>());
    }
    /// What the row shows after each of these steps.
    static std::vector<std::string> ValuesAfter(std::string_view row, std::initializer_list<int> steps) {
        // Gets one entry for a step, not for a click: steps of {1, -2} give two values, the second
        // read after both downward clicks.
        std::vector<std::string> values;
        for (const int step : steps) {
            Step(row, step);
            values.push_back(ValueOf(row));
        }
        return values;
    }
    std::string AnalyticsLog() const { return Files::Read(dataFolder.Path() + "analytics.jsonl"); }

    /// What the rows govern, as the engine has it.
    static std::map<std::string, float> Applied() {
        const CameraEffectsScript& effects = *Game().cameraEffectsScript;
        const AudioMixer& mixer = *MusicManager::instance->masterAudioMixer;
        // Switches become 0 or 1 so that one loop can compare them with volumes and sizes. Smoke,
        // snow and inverse are read from the record, the rest from what is in force on the screen,
        // in the mixer or in the renderer.
        return {
            {"language", L::settings == "Einstellungen"},
            {"music", mixer.Parameter("musicVol")},
            {"sound", mixer.Parameter("soundsVol")},
            {"style", effects.IsDefaultVisualStyle()},
            {"antialiasing", Rendering::Antialiasing()},
            {"shadows", Game().shadowLight->shadows == LightShadows::Soft},
            {"smoke", Record().tireSmokeQuality == TireSmokeQuality::High},
            {"scale", Game().canvasScaler->referenceResolution.x},
            {"full screen", Display::FullScreen()},
            {"sync", Display::VerticalSync()},
            {"bloom", effects.fastMobileBloom->Enabled()},
            {"aberration", effects.chromaticAberration->Enabled()},
            {"interface effects", Game().UICanvas->mode == CanvasMode::ThroughCamera},
            {"snow", Record().snow},
            {"inverse", Record().controlsInverse},
            {"zoom", Game().cameraRigController->GetActualZoomValueNormalized()},
            {"pause corner", Panel().PauseButton->Rect().pivot.x + Panel().PauseButton->Rect().anchorMin.y}};
    }
};

TEST_F(Settings, EveryRowAppliesAtOnceAndAgainAfterARestart) {
    Open();
    const auto before = Applied();
    for (const char* button : {"DEUTSCH", "Fullscreen", "VSync", "Bloom", "ChromaticAberration",
                               "InterfacePostProcessing", "Snow", "Inverse", "TopRight"})
        Menus::Click(button);
    // The counts are chosen to end on known values. Sound needs ten steps of 10% to fall from 100%
    // to nothing, and the eleventh shows that it stops there. Zoom goes from 15% by eight steps of
    // 5% to the 0.55 expected in the log. The style goes from the sixth to the first, where
    // antialiasing reaches the renderer; in the sixth that entry would stay 0.
    for (const auto& [row, steps] : {std::pair{"Music", -3},
                                     {"Sound", -11},
                                     {"VisualStyle", -5},
                                     {"Antialiasing", 1},
                                     {"Shadows", 1},
                                     {"TireSmoke", -1},
                                     {"InterfaceScale", -2},
                                     {"CameraZoom", 8}})
        Step(row, steps);

    const auto after = Applied();
    // Demands a change under every name, so an entry added to Applied needs a press above that
    // alters it.
    for (const auto& [name, value] : after) EXPECT_NE(value, before.at(name)) << name;
    EXPECT_EQ(ValueOf("Music"), "70%");
    EXPECT_NEAR(after.at("sound"), -120, 0.01f);
    EXPECT_EQ(Panel().SettingsText->Text(), "EINSTELLUNGEN");

    // The zoom event is looked for after leaving, because it sums up the whole visit: eight clicks
    // give one event with the final value.
    Menus::Click("Back");
    EXPECT_THAT(AnalyticsLog(), HasSubstr(R"({"event":"Camera zoom change","parameter":"0.55","value":1})"));
    EXPECT_THAT(AnalyticsLog(), HasSubstr(R"("ChangeControlsTo","parameter":"inverse=True")"));
    Open();
    // The tolerance is relative: -120 may be off by 0.24, while a value of 0 must come back
    // exactly.
    for (const auto& [name, value] : Applied())
        EXPECT_NEAR(value, after.at(name), 0.002f * std::abs(value)) << name;
    EXPECT_TRUE(Panel().LanguageDeButton->chosen && Panel().VSyncButton->chosen &&
                !Panel().BloomButton->chosen);
}

// Never presses Back, so the change can survive only if closing the window saves it. The frame
// after the request gives the game its chance to do so.
TEST_F(Settings, ClosingTheWindowOnThemLosesNothing) {
    Open();
    Menus::Click("Inverse");
    PlayerInput::CloseWindow();
    RunFrames();
    Launch();
    EXPECT_TRUE(Record().controlsInverse);
}

// Two clicks that cancel out leave the zoom where it was on entry, and no event may be logged for
// the visit.
TEST_F(Settings, AZoomMovedBackIsNoChange) {
    Open();
    Step("CameraZoom", 1);
    Step("CameraZoom", -1);
    Menus::Click("Back");
    EXPECT_THAT(AnalyticsLog(), Not(HasSubstr("Camera zoom")));
}

TEST_F(Settings, TheScaleRowStaysUnderThePointer) {
    Open();
    // Taken once, before the first click. Were the row to move as the interface shrinks, later
    // clicks at this point would miss and the scale would stop short of its end.
    const Vec2 minus = PointOn(*Row("InterfaceScale").FindDescendant("Decrease")->Get<Button>());
    for (int click = 0; click < 9; ++click) {
        PlayerInput::Click(minus);
        RunFrames(3);
    }
    EXPECT_EQ(Game().canvasScaler->referenceResolution.x, 1520);
}

TEST_F(Settings, SteppersWrapOrStopAtTheirEnds) {
    using testing::ElementsAre;
    Open();
    // Starts at 2X and stops at both ends: a third step up stays at 8X, and a step down from OFF
    // stays OFF.
    EXPECT_THAT(ValuesAfter("Antialiasing", {1, 1, 1, -2, -1, -1, 1}),
                ElementsAre("4X", "8X", "8X", "2X", "OFF", "OFF", "2X"));
    EXPECT_EQ(Rendering::Antialiasing(), 0) << "an outline style only keeps the wish";
    // The index counts from 0 and the row from 1, hence the added one.
    const std::string count = std::to_string(Game().cameraEffectsScript->GetMaxArtStyleIndex() + 1);
    // Wraps, unlike antialiasing: five down from the sixth is the first, one more is the last, and
    // one up is the first again.
    EXPECT_THAT(ValuesAfter("VisualStyle", {-5, -1, 1}),
                ElementsAre("1/" + count, count + "/" + count, "1/" + count));
    // The first style is now chosen, so the renderer does show antialiasing. The value 3 is
    // refused with a message, and 2, where the row was left above, is in force.
    GraphicsSettingsPanelScript::SetAntialiasing(3);
    EXPECT_THAT(std::string(Toast::Message()), HasSubstr("Wrong antialiasing value: 3"));
    EXPECT_EQ(Rendering::Antialiasing(), 2);

    // The row has no stop at Medium: a step up from it gives Ultra, as from High, and stepping
    // back down from Ultra gives High. Past Ultra it wraps to Off.
    Record().shadowQuality = ShadowQuality::Medium;
    EXPECT_THAT(ValuesAfter("Shadows", {1, 1, -1, -1}), ElementsAre("Ultra", "Off", "Ultra", "High"));
    EXPECT_THAT(ValuesAfter("TireSmoke", {1, 1, 1}), ElementsAre("Medium", "High", "Off"));
}

TEST_F(Settings, AnAbsurdSaveShowsOnlyValuesThatTheRowsCanReach) {
    // Both save files get the absurd text before the launch, so neither offers the game a sound
    // record to turn to.
    for (const char* file : {"s.ser", "sb.ser"})
        Files::WriteAtomically(dataFolder.Path() + file, AbsurdSave());
    OpenOnPhone();
    const std::string styles = std::to_string(Game().cameraEffectsScript->VisualStyleCount());
    // These agree with the starting points that other tests step from, such as the sixth style and
    // a zoom of 15%.
    const std::pair<const char*, std::string> shown[] = {{"Music", "100%"},
                                                         {"Sound", "100%"},
                                                         {"Resolution", "75%"},
                                                         {"Antialiasing", "2X"},
                                                         {"VisualStyle", "6/" + styles},
                                                         {"Shadows", "Off"},
                                                         {"TireSmoke", "Off"},
                                                         {"CameraZoom", "15%"}};
    for (const auto& [row, value] : shown) EXPECT_EQ(ValueOf(row), value) << row;
    EXPECT_TRUE(Panel().PauseBottomLeftButton->chosen && Panel().OrientationAutoLandscapeButton->chosen &&
                Panel().ControlsTouchButton->chosen && Panel().LanguageEnButton->chosen);
    EXPECT_EQ(Game().canvasScaler->referenceResolution.x, 920);
}

TEST_F(Settings, APhoneScalesAndTurnsItsScreen) {
    OpenOnPhone();
    // 75% of 1560 x 720.
    EXPECT_EQ(Display::Size(), (PixelSize{1170, 540}));
    // Five steps of 5% lead from 75% to 50%, and the sixth finds the end of the row. The message
    // therefore still tells of the last real change, 55% to 50%.
    Step("Resolution", -6);
    EXPECT_EQ(Toast::Message(), "858 x 396 => 780 x 360");
    Menus::Click("Portrait");
    Menus::Click("Tilt");
    EXPECT_EQ(Display::Size(), (PixelSize{360, 780}));
    EXPECT_TRUE(FindLabel("360x780"));

    Menus::Click("Back");
    // Asks for a landscape window again, so the upright 360 x 780 can come only from the saved
    // orientation and resolution.
    OpenOnPhone();
    EXPECT_EQ(Display::Size(), (PixelSize{360, 780}));
    EXPECT_TRUE(Panel().ControlsTiltButton->chosen && Panel().OrientationPortraitButton->chosen);
    // Ten steps of 5% lead from 50% back to the full size.
    Step("Resolution", 10);
    Menus::Click("AutoLandscape");
    EXPECT_EQ(Display::Size(), kPhoneScreen);
}

TEST_F(Settings, ACopyThatFailsSaysSoAndNothingElse) {
    Open();  // Without video there is no clipboard.
    // The copy buttons appear only in debug mode, so this click must come first.
    Menus::Click("DebugMode");
    Menus::Click("CopyLogs");
    EXPECT_EQ(Toast::Message(), "e: Video subsystem must be initialized to set clipboard text");
    // Taken before the second copy is tried, so that the list holds the first failure alone.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Video subsystem must be initialized")));
    Menus::Click("COPY TEXT KEYS");
    EXPECT_TRUE(Logged("Could not copy to the clipboard: "));
    EXPECT_FALSE(Logged("Copied lozalization keys to clipboard"));
}

// Uses a phone because the desktop hides this row. The event is logged even though the page could
// not be opened.
TEST_F(Settings, ThePrivacyButtonAsksForThePolicy) {
    OpenOnPhone();
    Menus::Click("PrivacyPolicy");
    EXPECT_TRUE(Logged("Could not open https://"));
    EXPECT_THAT(AnalyticsLog(), HasSubstr("OpenURL PRIVACY POLICY"));
}

// Two presses down from the language button reach the music row, two to the left take it from 100%
// to 80%, and three up pass the language button to Back, which Enter presses.
TEST_F(Settings, KeysAloneChangeARowAndLeave) {
    Open();
    EXPECT_EQ(Ui::Selected(), Panel().LanguageEnButton.Get());
    for (const Key key :
         {Key::Down, Key::Down, Key::Left, Key::Left, Key::Up, Key::Up, Key::Up, Key::Enter}) {
        PlayerInput::Tap(key);
        RunFrames(20);
    }
    EXPECT_NEAR(Record().musicVol, 0.8f, 0.001f);
    EXPECT_EQ(Screen(), ScreenType::MainMenuScreen);
}

TEST_F(Settings, DebugModeShowsStatisticsSwitchesAndTheLog) {
    Open({.video = Video::Offscreen});  // A clipboard needs video.
    EXPECT_FALSE(Panel().CopyLogsToClipboardButton->IsLive() || Game().DifficultySlider->IsLive());
    Menus::Click("DebugMode");
    Log::Info("a line to keep");
    Menus::Click("CopyLogs");
    EXPECT_THAT(Platform::Clipboard(), HasSubstr("a line to keep"));
    EXPECT_EQ(Toast::Message(), "Copied logs to clipboard");
    Menus::Click("COPY TEXT KEYS");
    EXPECT_THAT(Platform::Clipboard(), HasSubstr("uiPostProcessing"));
    EXPECT_TRUE(Logged("Copied lozalization keys to clipboard"));
    // The click lands in the middle of the slider, hence a difficulty near 0.5.
    PlayerInput::Click(PointOn(*Game().DifficultySlider));
    RunSeconds(1);
    EXPECT_NEAR(Game().difficulty, 0.5f, 0.01f);
    EXPECT_TRUE(FindLabel("60 FPS"));
    Menus::Click("DebugMode");
    EXPECT_FALSE(FindLabel("FPS"));
}

TEST_F(Settings, ShowOnlyThisBuildsRows) {
    for (const bool phone : {false, true}) {
        phone ? OpenOnPhone() : Open();
        for (const char* row : {"Resolution", "Orientation", "Tilt", "PersonalizedAds", "PrivacyPolicy"})
            EXPECT_EQ(Row(row).ActiveInScene(), phone) << row;
        for (const char* row : {"Fullscreen", "NotAvailable"})
            EXPECT_EQ(Row(row).ActiveInScene(), !phone) << row;
    }
}

}  // namespace
}  // namespace vantoro
