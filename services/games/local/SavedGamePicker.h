#pragma once

#include "services/ServiceScreen.h"
#include "services/games/local/LocalGamesService.h"

namespace vantoro {

class Button;

/// The screen on which a saved game is loaded or, after a question, deleted.
class SavedGamePicker : public ServiceScreen {
public:
    /// The widgets of one saved game. The question takes the place of the actions.
    struct Entry {
        SavedGame game;
        Ref<SceneObject> object, actions, question;
        Ref<Button> loadButton, deleteButton, confirmButton, cancelButton;
    };

    explicit SavedGamePicker(PickerContent content);

    /// The first entry takes the focus.
    void Add(const Entry& entry);

    Ref<Button> backButton;
    Ref<SceneObject> emptyNote;

private:
    static void Ask(const Entry& entry, bool asking);
    void Choose(const SavedGame& game);
    void Delete(const Entry& entry);

    PickerContent content;
    SelectionStatus status = SelectionStatus::Closed;
    SavedGame chosen;
    int entryCount = 0;
};

}  // namespace vantoro
