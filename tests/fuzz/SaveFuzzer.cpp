// Feeds the save reader. It may refuse a text, but only by throwing; what it accepts must be fit to go live,
// and once live must write a text that reads back as the same record.
#include <cstdlib>

#include "core/record/SaveText.h"
#include "engine/base/Text.h"

namespace vantoro {
namespace {

Global NewRecord() {
    Global record;
    // One model is left out, as a catalogue may lack one.
    for (int number = 1; number < kVehicleModelCount; ++number)
        record.vehicleInfoArray.push_back({.vehicleModel = VehicleModel{number},
                                           .materialColorArray = std::vector<MaterialColorNameStruct>(4)});
    return record;
}

constexpr int kVisualStyles = 8;

bool FitToGoLive(const Global& record) {
    return record.vehicleIndexChosen >= 0 &&
           record.vehicleIndexChosen < std::ssize(record.vehicleInfoArray) && record.musicVol >= 0 &&
           record.musicVol <= 1 && record.cameraZoom >= 0 && record.cameraZoom <= 1 &&
           record.visualStyleIndex >= 0 && record.visualStyleIndex < kVisualStyles && record.d >= 0 &&
           record.thuB && Text::IsValid(record.debugVersion);
}

void Read(std::string_view input) {
    Global record = NewRecord();
    try {
        // Inputs are plain XML wherever they can be scrambled, so that mutations keep their meaning.
        SaveText::Read(Text::IsValid(input) ? Global::EncDec(input, Global::shift, true) : std::string(input),
                       record);
    } catch (const std::runtime_error&) {
        return;
    }
    record.ResetInvalidValues(kVisualStyles);
    if (!FitToGoLive(record)) std::abort();

    const std::string written = SaveText::Write(record);
    Global again = NewRecord();
    if (!SaveText::Read(written, again)) std::abort();
    again.ResetInvalidValues(kVisualStyles);
    if (SaveText::Write(again) != written) std::abort();
}

}  // namespace
}  // namespace vantoro

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    vantoro::Read({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
