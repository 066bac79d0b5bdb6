/*
 * Runs the sound once a frame: AfterEvents accounts for the time that has passed, and AfterUpdates
 * hands the new settings to the desk. The desk exists for a device or a recording; without one,
 * sources and mixers still advance. With a device, the device asks the desk for blocks; while
 * recording, Record does so on the calling thread.
 */
#include "engine/audio/AudioSystem.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/mix/AudioDevice.h"
#include "engine/audio/mix/MixDesk.h"
#include "engine/base/Time.h"

namespace vantoro {
namespace {

AudioSystem* current = nullptr;

}  // namespace

AudioSystem::AudioSystem(bool wantsDevice) {
    current = this;
    if (!wantsDevice) return;
    desk = std::make_unique<MixDesk>();
    device = AudioDevice::Open(*desk);
    if (!device) desk.reset();
}

AudioSystem::~AudioSystem() {
    // Sources may outlive the system, so they must drop their voice pointers while the desk still
    // exists. Afterwards the members go in reverse order, the device before the desk it plays.
    for (const auto& source : sources)
        if (source) source->Stop();
    current = nullptr;
}

AudioSystem& AudioSystem::Current() {
    if (!current) throw std::logic_error("Sound needs a running engine");
    return *current;
}

int AudioSystem::AddBus(int parent) {
    // Bus 0, the speakers, is in the list from the start and counts towards the limit. The first
    // bus added is number 1.
    if (busParents.size() == MixDesk::kBuses) throw FatalError("The audio mixers have too many groups");
    busParents.push_back(parent);
    return static_cast<int>(busParents.size()) - 1;
}

void AudioSystem::StartRecording() {
    if (device) throw std::logic_error("The mix cannot be recorded while a device plays it");
    if (!desk) desk = std::make_unique<MixDesk>();
    // Gives sounds that are already playing their voices before the first block is recorded.
    SendToDesk();
}

std::vector<float> AudioSystem::TakeRecording() { return std::exchange(recording, {}); }

void AudioSystem::OnStop(bool stop) {
    stopped = stop;
    if (device) device->Pause(stopped);
}

// The time since the last frame passed under that frame's settings.
void AudioSystem::AfterEvents() {
    if (stopped) return;
    const float seconds = Time::RealDelta();
    if (desk && !device) Record(seconds);
    // Dropping dead sources here lets the next loop use each one unchecked. Mixers are not pruned,
    // so they are checked.
    std::erase_if(sources, [](const auto& source) { return !source; });
    for (const auto& source : sources) source->Advance(seconds);
    for (const auto& mixer : mixers)
        if (mixer) mixer->Advance(seconds);
}

void AudioSystem::AfterUpdates(float) {
    if (desk) SendToDesk();
}

void AudioSystem::SendToDesk() {
    for (const auto& mixer : mixers) {
        for (std::size_t i = 0; mixer && i < mixer->strips.size(); ++i) {
            const int number = mixer->strips[i].bus;
            Bus& bus = desk->buses[number];
            bus.wantedGain = mixer->Gain(i);
            bus.wantedCutoff = mixer->Cutoff(i);
            // Set after the gain and cut-off, so that a bus coming into use finds both in place.
            bus.parent = busParents[number];
        }
    }
    desk->SettleVoices();
    for (const auto& source : sources)
        if (source) source->SendTo(*desk);
}

void AudioSystem::Record(float seconds) {
    framesToRecord += static_cast<double>(seconds) * Audio::kFrequency;
    // The remainder carries over: 735 frames give 11 blocks, or 704 frames, and leave 31 for the
    // next call.
    for (; framesToRecord >= kBlockFrames; framesToRecord -= kBlockFrames) {
        // No device means no decoding thread, so streams are topped up before each block.
        desk->FillStreams();
        for (const StereoFrame& frame : desk->Render())
            recording.insert(recording.end(), {frame.left, frame.right});
    }
}

}  // namespace vantoro
