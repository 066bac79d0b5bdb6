/*
 * Runs the list of saved games: Add wires up one entry's buttons, Ask swaps its actions for the
 * question and back, and Choose or Delete carries out the answer. The outcome leaves through the
 * closed handler alone, with the status still Closed unless Choose has set it before closing.
 * emptyNote has to be set before the first Add, which hides it, and backButton before an entry is
 * deleted.
 */
#include "services/games/local/SavedGamePicker.h"

#include "core/Toast.h"
#include "engine/ui/controls/Button.h"
#include "services/ServiceTexts.h"

namespace vantoro {

SavedGamePicker::SavedGamePicker(PickerContent newContent) : content(std::move(newContent)) {
    closed.Add([this] { content.finish(status, chosen); });
}

void SavedGamePicker::Add(const Entry& entry) {
    entry.loadButton->onClick.Add(*this, [=, this] { Choose(entry.game); });
    // Ask is static, so this handler and the next need only the entry and not the picker.
    entry.deleteButton->onClick.Add([=] { Ask(entry, true); });
    entry.cancelButton->onClick.Add([=] { Ask(entry, false); });
    entry.confirmButton->onClick.Add(*this, [=, this] { Delete(entry); });
    entry.deleteButton->GetObject().SetActive(content.remove != nullptr);
    entry.question->SetActive(false);
    emptyNote->SetActive(false);
    if (++entryCount == 1) firstFocus = entry.loadButton;
}

void SavedGamePicker::Ask(const Entry& entry, bool asking) {
    entry.actions->SetActive(!asking);
    entry.question->SetActive(asking);
    (asking ? entry.cancelButton : entry.deleteButton)->Select();
}

void SavedGamePicker::Choose(const SavedGame& game) {
    status = SelectionStatus::Selected;
    chosen = game;
    Close();
}

void SavedGamePicker::Delete(const Entry& entry) {
    // On failure the entry keeps its place and its question, so the player can confirm again or
    // cancel.
    if (!content.remove(entry.game)) return Toast::Show(ServiceTexts()["deleteFailed"]);
    entry.object->SetActive(false);
    emptyNote->SetActive(--entryCount == 0);
    backButton->Select();
}

}  // namespace vantoro
