/*
 * Maps each difficulty to a reference to its text in L, and throws for a value outside the three
 * cases.
 */
#include "screens/PanelTools.h"

#include "core/text/L.h"

namespace vantoro {

const std::string& DifficultyText(InitialDifficulty difficulty) {
    switch (difficulty) {
        case InitialDifficulty::Normal: return L::normal;
        case InitialDifficulty::Hard: return L::hard;
        case InitialDifficulty::Extreme: return L::extreme;
    }
    throw NotImplementedError(" initialDifficulty: " + NameOf(difficulty));
}

}  // namespace vantoro
