// The screen controller: the steering hint before a new player's first run.
#include "core/GCtrl.h"
#include "core/record/Global.h"
#include "core/record/LeaderboardUtility.h"
#include "core/text/L.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "screens/ScreenCtrl.h"
#include "screens/hud/MessageText.h"
#include "screens/hud/timer/TimerPanelScript.h"

namespace vantoro {
namespace {

/// Covers the half of the parent that lies away from its pivot, which is on the middle line.
SceneObject& AddTouchPanel(const Template& panelTemplate, SceneObject& parent, Vec2 pivot) {
    SceneObject& panel = panelTemplate.Instantiate(&parent);
    panel.SetSiblingIndex(0);
    UiRect& rect = *panel.Get<UiRect>();
    rect.pivot = pivot;
    rect.anchorMin = {0.5f - pivot.x / 2, 0};
    rect.anchorMax = {1 - pivot.x / 2, 1};
    return panel;
}

}  // namespace

bool ScreenCtrl::CheckIfEnableTutorial() {
    const LeaderboardRecord* best =
        LeaderboardUtility::ChooseBestResultOverallInZenAndStandardWithAnyInitialDifficulty(
            GCtrl::instance->global->leaderboardRecordList);
    if (showedTutorial || (best && static_cast<float>(best->Distance) >= showTutorialDistanceLimit))
        return false;
    SetCurrentScreen(ScreenType::TutorialScreen);
    return true;
}

void ScreenCtrl::EnableTutorial(bool enabled) {
    if (!enabled) {
        for (auto* panel : {&TutorialTouchPanel1, &TutorialTouchPanel2})
            if (const Ref<SceneObject> shown = std::exchange(*panel, nullptr)) shown->Destroy();
        return MessageText::Hide();
    }
    showedTutorial = true;
    GCtrl& game = *GCtrl::instance;
    game.timerPanelScript->PauseTimer(false);  // The vehicle waits, so the race does too.
    MessageText::Show(game.ispc ? L::pressKeyToTurn : L::touchLeftRightSide, false);
    if (game.ispc) return;
    TutorialTouchPanel1 = AddTouchPanel(TutorialTouchPanelTemplate, GetObject(), Anchor::kLeft);
    TutorialTouchPanel2 = AddTouchPanel(TutorialTouchPanelTemplate, GetObject(), Anchor::kRight);
}

void ScreenCtrl::UpdateTutorial() {
    if (Input::AnyPressed()) SetCurrentScreen(ScreenType::PlayScreen);
}

}  // namespace vantoro
