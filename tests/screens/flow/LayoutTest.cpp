/*
 * Walks through the game's screens and audits the layout of each, at several display sizes, in
 * each language and at both ends of the interface scale. Every combination sets its options on the
 * running game first, then tours the screens and expects the audit to return no complaints.
 */
#include "engine/platform/Display.h"
#include "screens/settings/SettingsPanelScript.h"
#include "tests/screens/flow/ScreenTour.h"

namespace vantoro {
namespace {

using ::testing::IsEmpty;

class RunScreensFit : public ScreenTour, public ::testing::WithParamInterface<EngineOptions> {};

TEST_P(RunScreensFit, InEveryLanguageAtBothEndsOfTheScale) {
    Launch(GetParam());
    Record().screenOrientation = Orientation::Portrait;  // A new player's phone would turn on its side.
    // The orientation is saved and the game launched again, so that it starts with the setting
    // already in place.
    Global::Save(Game().global);
    Launch(GetParam());
    // With any other display size the audits below would say nothing about the size under test.
    ASSERT_EQ(Display::NativeSize(), (PixelSize{GetParam().width, GetParam().height}));

    int corner = 0;
    for (float scale : {0.f, 1.f})
        for (int language = 0; language <= static_cast<int>(Language::ESspain); ++language) {
            Record().uiScale = scale;
            Game().SetUIScale();
            // The back button moves to the next of its four positions with each language, so all
            // of them get audited without multiplying the number of tours.
            Record().pausePosition = static_cast<ButtonPosition>(corner++ % 4);
            Game().settingsPanelScript->SetBackButton();
            Tour(static_cast<Language>(language), [&](const std::string& screen) {
                // A newly shown screen needs frames to lay itself out before it is measured.
                RunFrames(2);
                EXPECT_THAT(AuditInterface(), IsEmpty())
                    << screen << ", " << L::lang_initialized << ", scale " << scale;
            });
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RunScreensFit,
                         ::testing::Values(EngineOptions{.width = 1280, .height = 720},
                                           EngineOptions{.width = 3840, .height = 2160},
                                           EngineOptions{.width = 720, .height = 1560, .phone = true}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are joined by an x, as in 1280x720.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace vantoro
