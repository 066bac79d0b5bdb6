#pragma once

#include <string>

#include "core/record/Global.h"

namespace vantoro {

/// A save that no correct writer produced: every value that the game uses within a range lies far outside
/// it, and nothing else is set.
std::string AbsurdSave();

/// The record as one line of plain XML, to compare with a new player's.
std::string PlainText(Global record);
/// A new player's record in English, as the running game makes it.
std::string NewPlayersText();

}  // namespace vantoro
