#pragma once

#include "engine/scene/Component.h"
#include "tests/drive/driver/RoadSurvey.h"
#include "tests/drive/run/TestDrive.h"

namespace vantoro {

/// Rides on the vehicle, and writes down where it goes and what it touches.
class Onlooker : public Component {
public:
    Onlooker(DriveReport& report, bool trace) : report(report), trace(trace) {}

    /// Between frames.
    void Look(const RoadSurvey& road);

    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

private:
    std::string Describe(const RoadSurvey& road) const;

    DriveReport& report;
    bool trace;
    int lastRoom = -1;
    std::string roomAsset;
    float blow = 0;  // Of the present touch, leaving out what a landing does.
    Ref<SceneObject> touched;
};

}  // namespace vantoro
