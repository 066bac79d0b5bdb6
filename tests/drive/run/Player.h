#pragma once

#include "tests/drive/run/TestDrive.h"
#include "tests/support/TempFolder.h"

namespace vantoro {

class Button;
enum class ScreenType;

/// Launches the game as someone who has played before, and finds the way to a run with the pointer.
class Player {
public:
    explicit Player(const DrivePlan& plan);

    /// Returns on the play screen, with the vehicle about to set off.
    void StartRun();

private:
    void Launch(Video video);
    void WriteRecord();
    void ChooseInfiniteRun();
    void ChooseLevel();
    void Click(Button& button);
    void Wait(float seconds);
    void Expect(ScreenType screen);

    const DrivePlan& plan;
    TempFolder dataFolder;
    std::unique_ptr<Engine> engine;
};

}  // namespace vantoro
