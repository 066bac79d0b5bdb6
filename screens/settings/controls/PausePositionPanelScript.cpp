/*
 * Offers the four screen corners as buttons and keeps the chosen one in the record's
 * pausePosition. One table drives the binding, the highlight and the labels; a touch writes the
 * record, and Refresh then restyles all four buttons from it.
 */
#include "screens/settings/controls/PausePositionPanelScript.h"

#include "core/record/Global.h"
#include "core/text/L.h"
#include "presentation/music/MusicManager.h"
#include "screens/settings/SettingsPanelScript.h"

namespace vantoro {
namespace {

using S = SettingsPanelScript;
const struct {
    // A member pointer, so the table names a button without holding one; it is looked up in
    // Settings() at each use.
    Ref<Button> S::*button;
    ButtonPosition position;
    // Held by reference, so SetStrings joins the words that L holds at that moment, not those from
    // when the table was built.
    const std::string &vertical, &horizontal;
} kCorners[] = {
    {&S::PauseTopLeftButton, ButtonPosition::TopLeft, L::top, L::left},
    {&S::PauseTopRightButton, ButtonPosition::TopRight, L::top, L::right},
    {&S::PauseBottomLeftButton, ButtonPosition::BottomLeft, L::bottom, L::left},
    {&S::PauseBottomRightButton, ButtonPosition::BottomRight, L::bottom, L::right},
};

}  // namespace

void PausePositionPanelScript::Init() {
    for (const auto& corner : kCorners)
        Bind(Settings().*corner.button, [this, position = corner.position] { PauseButtonTouched(position); });
}

void PausePositionPanelScript::Refresh() {
    for (const auto& corner : kCorners)
        S::SetButtonChosenStyle(Settings().*corner.button, corner.position == Record().pausePosition);
}

void PausePositionPanelScript::SetStrings() {
    SetUpper(Settings().PauseText, L::pause);
    for (const auto& corner : kCorners)
        SetUpper(Settings().*corner.button, corner.vertical + " " + corner.horizontal);
}

void PausePositionPanelScript::PauseButtonTouched(ButtonPosition position) {
    Record().pausePosition = position;
    // Needs the record already written, as it compares each corner with it.
    Refresh();
    Settings().SetBackButton();
    MusicManager::PlayClick();
}

}  // namespace vantoro
