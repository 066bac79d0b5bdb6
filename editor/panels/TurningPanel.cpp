/*
 * Shows three turn curves of one vehicle made for this panel, and lets any of them be the source
 * from which the other two are worked out. A table pairs each curve with the method that derives
 * from it, so the same drawing code serves all three. Curves come in from the handling data or the
 * clipboard and leave as text in the handling file's form.
 */
#include <cfloat>

#include "editor/RoomDocument.h"
#include "editor/panels/Fields.h"
#include "editor/panels/Panel.h"
#include "engine/assets/Data.h"
#include "engine/base/Log.h"
#include "scenes/vehicles/Handling.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

using namespace Fields;

using Vehicle = HoverCarControlCustom3;

// Pointers to members, so a row names a curve and a method without being tied to a vehicle;
// ShowCurve applies them to its own.
struct TurnCurve {
    const char* title;
    Curve Vehicle::*curve;
    void (Vehicle::*deriveOthers)(int);
};

// The three describe the same motion. At speed 20 on a radius of 40, the car turns at 20 / 40 =
// 0.5 radians, about 28.6 degrees, a second, and its radius over speed is 2.
constexpr TurnCurve kCurves[] = {
    {"Turning radius", &Vehicle::VelocityTurnRadiusCurve, &Vehicle::CalcFromVelocityTurnRadiusCurve},
    {"Degrees a second", &Vehicle::VelocityTurnSpeedCurve, &Vehicle::CalcFromVelocityTurnSpeedCurve},
    {"Radius over speed", &Vehicle::VelocityTurnRadiusRatioCurve,
     &Vehicle::CalcFromVelocityTurnRadiusRatioCurve},
};
constexpr int kPlotSamples = 64;

/// As the handling file writes a curve.
std::string Json(const Curve& curve) {
    // Keys (0, 5) and (20, 40) give {"linear": [[0, 5], [20, 40]]}. The g format keeps six
    // significant digits, so 12.34567 is written as 12.3457.
    std::string points;
    for (const CurveKey& key : curve.keys)
        points += fmt::format("{}[{:g}, {:g}]", points.empty() ? "" : ", ", key.time, key.value);
    return "{\"linear\": [" + points + "]}";
}

void Plot(const Curve& curve) {
    if (curve.keys.empty()) return ImGui::TextDisabled("Not derived yet");
    // The last key's time is taken as the highest speed, which relies on the keys being in
    // ascending order. The empty curve has returned already, as back() needs a key.
    const float end = curve.keys.back().time;
    float values[kPlotSamples];
    // Dividing by 63 and not 64 puts the first sample at 0 and the last exactly at the end: for an
    // end of 126 the samples are 2 apart.
    for (int i = 0; i < kPlotSamples; ++i)
        values[i] = curve.Evaluate(end * static_cast<float>(i) / (kPlotSamples - 1));
    // The scale starts at 0, and FLT_MAX tells ImGui to fit the top to the largest sample.
    ImGui::PlotLines("##plot", values, kPlotSamples, 0, fmt::format("at speeds 0 to {:g}", end).c_str(), 0,
                     FLT_MAX, {ImGui::GetContentRegionAvail().x, 80});
}

/// The vehicle's three turn curves, of which each gives the other two. Results are copied out by hand.
class TurningPanel : public Panel {
public:
    using Panel::Panel;

    void Show() override {
        Edit("Steps", steps);
        for (const TurnCurve& turn : kCurves) {
            // The three curves use the same button labels and the same "##plot", so the title has
            // to tell their ids apart.
            ImGui::PushID(turn.title);
            ShowCurve(turn);
            ImGui::PopID();
        }
    }

private:
    void ShowCurve(const TurnCurve& turn) {
        Curve& curve = vehicle.*turn.curve;
        Section(turn.title);
        Plot(curve);
        Action("Derive the others", [&] {
            // Both tests come before the call, so a refused request leaves all three curves
            // unchanged.
            if (steps <= 0) throw std::invalid_argument("Steps must be greater than 0");
            if (curve.keys.empty()) throw std::invalid_argument("This curve has no keys yet");
            std::invoke(turn.deriveOthers, vehicle, steps);
        });
        NextAction("Copy", [&] {
            ImGui::SetClipboardText(Json(curve).c_str());
            Log::Info("Copied {}", Json(curve));
        });
        // The curve is assigned only once the text has been parsed and converted, so a text that
        // throws leaves the old keys. The other two curves keep theirs until "Derive the others"
        // is pressed.
        NextAction("Paste",
                   [&] { curve = Data::Parse(ImGui::GetClipboardText(), "The clipboard").As<Curve>(); });
    }

    // Set up once, when the panel is made, so later changes to the handling file do not reach this
    // vehicle.
    Vehicle& vehicle =
        AddHandling(SceneObject::Create("Vehicle", false), Data::Load("vehicles/handling.json"));
    int steps = 10;
};

}  // namespace

std::unique_ptr<Panel> MakeTurningPanel(RoomDocument& document, Viewport& viewport) {
    return std::make_unique<TurningPanel>(document, viewport);
}

}  // namespace vantoro
