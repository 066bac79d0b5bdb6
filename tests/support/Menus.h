#pragma once

#include "core/GameMode.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Button;

/// Works the real game's menus as a player does, by pointer. These run the current engine's frames, at 60
/// a second, and throw when the game does not get where it should.
namespace Menus {

/// Loads the main scene, without the loader, and waits for the first track and the vehicle.
void OpenMainScene(bool store = false);
/// Waits until the button can be seen, scrolls it into view and clicks it.
void Click(const Ref<Button>& button);
/// The visible button whose object has this name.
Ref<Button> Find(std::string_view name);
/// The same for the visible button whose object has this name.
void Click(std::string_view name);
/// Says no, if the consent question is showing.
void AnswerConsent();

// From the main menu to the first frames of a run, past the consent question and the tutorial.
void StartInfiniteRun(InfinityMode mode = InfinityMode::Standart,
                      InitialDifficulty difficulty = InitialDifficulty::Normal);
/// `level` counts from 0. A difficulty that is still locked is unlocked by giving the easier ones a slow
/// time.
void StartLevel(int level, InitialDifficulty difficulty = InitialDifficulty::Normal);

}  // namespace Menus
}  // namespace vantoro
