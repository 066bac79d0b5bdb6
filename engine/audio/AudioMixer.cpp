/*
 * Turns a description into a flat list of strips, each with a bus of its own, and works out their
 * gains and cut-offs. From adds strips before snapshots, because a snapshot stores its powers by
 * strip index. StartFade and Advance move a mixer between snapshots, and AudioSystem then reads
 * Gain and Cutoff to set the buses. Names are looked up by linear search, and an unknown one
 * throws.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/assets/Data.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Errors.h"
#include "engine/math/Scalar.h"

namespace vantoro {
namespace {

constexpr float kLoudestDecibels = 20;

// 20 dB is a gain of 10, 0 dB is 1 and -20 dB is 0.1.
float GainOf(float decibels) { return std::pow(10.f, std::fmin(decibels, kLoudestDecibels) / 20); }

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name, const char* kind) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end())
        throw FatalError(std::string("The audio mixer has no ") + kind + " \"" + std::string(name) + '"');
    return static_cast<int>(found - list.begin());
}

MixerGroup OutputOf(const Data& description) {
    if (!description.Has("output")) return {};
    const Data output = description["output"];
    return AudioMixer::Load(output["mixer"].As<std::string>())->Group(output["group"].As<std::string>());
}

}  // namespace

void MixerSnapshot::FadeIn(float seconds) const { mixer->StartFade(index, seconds); }

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& name) {
    // References into a std::map survive insertions, so this one holds while From loads another
    // mixer for its output. If From throws, the entry stays null and the next call tries again.
    std::shared_ptr<AudioMixer>& mixer = AudioSystem::Current().loadedMixers[name];
    if (!mixer) mixer = From(Data::Load(name));
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::From(const Data& description) {
    auto mixer = std::make_shared<AudioMixer>();
    const MixerGroup output = OutputOf(description);
    for (const Data& group : description["groups"].Items()) mixer->AddStrip(group, output);
    for (const auto& [name, decibels] : description["snapshots"].Members())
        mixer->AddSnapshot(name, decibels);
    // Power indexes the snapshots with `target`, which starts at 0, so an empty list cannot be
    // allowed.
    if (mixer->snapshots.empty()) description["snapshots"].Fail("needs at least one snapshot");
    AudioSystem::Current().Add(*mixer);
    return mixer;
}

void AudioMixer::AddStrip(const Data& group, MixerGroup output) {
    // Group sees just the strips added so far, so a parent must be listed before its children.
    // That also gives each parent a lower bus number than its child.
    const MixerGroup parent = group.Has("parent") ? Group(group["parent"].As<std::string>()) : output;
    strips.push_back({.name = group["name"].As<std::string>(),
                      .bus = AudioSystem::Current().AddBus(parent.bus),
                      .volume = Expose(group, "volume", 0),
                      .cutoff = Expose(group, "cutoff", kOpenCutoff)});
}

// Returns an index and not a pointer, since `parameters` may reallocate as it grows. -1 means that
// the strip keeps its fixed value.
int AudioMixer::Expose(const Data& group, std::string_view key, float value) {
    if (!group.Has(key)) return -1;
    parameters.push_back({group[key].As<std::string>(), value});
    return static_cast<int>(parameters.size()) - 1;
}

void AudioMixer::AddSnapshot(std::string name, const Data& decibels) {
    // A group that the snapshot leaves out stays at power 1, which is 0 dB. Levels are kept as
    // squared gains: -20 dB is a gain of 0.1 and so a power of 0.01.
    std::vector<float> powers(strips.size(), 1);
    for (const auto& [group, level] : decibels.Members()) {
        const float gain = GainOf(level.As<float>());
        powers[IndexOf(strips, group, "group")] = gain * gain;
    }
    snapshots.push_back({std::move(name), std::move(powers)});
}

MixerGroup AudioMixer::Group(std::string_view name) const {
    return {strips[IndexOf(strips, name, "group")].bus};
}

MixerSnapshot AudioMixer::Snapshot(std::string_view name) {
    return {this, IndexOf(snapshots, name, "snapshot")};
}

void AudioMixer::SetParameter(std::string_view name, float value) {
    if (!std::isnan(value)) parameters[IndexOf(parameters, name, "parameter")].value = value;
}

float AudioMixer::Parameter(std::string_view name) const {
    return parameters[IndexOf(parameters, name, "parameter")].value;
}

void AudioMixer::StartFade(int snapshot, float seconds) {
    // Must come before the fields below change, since Power still reads the old fade. A fade begun
    // halfway through another thus starts from the levels reached.
    for (std::size_t i = 0; i < strips.size(); ++i) strips[i].fadeStartPower = Power(i);
    target = snapshot;
    fadeLength = seconds;
    fadeElapsed = 0;
}

void AudioMixer::Advance(float seconds) { fadeElapsed = std::min(fadeElapsed + seconds, fadeLength); }

float AudioMixer::Power(std::size_t strip) const {
    const float end = snapshots[target].powers[strip];
    // This also catches a fade of zero length, which would otherwise divide by zero.
    if (fadeElapsed >= fadeLength) return end;
    return SmoothStep(strips[strip].fadeStartPower, end, fadeElapsed / fadeLength);
}

float AudioMixer::Gain(std::size_t strip) const {
    const int volume = strips[strip].volume;
    // Fades run on power, so the root turns it back into a gain: a power of 0.5 gives 0.71.
    return std::sqrt(std::max(Power(strip), 0.f)) * (volume < 0 ? 1 : GainOf(parameters[volume].value));
}

float AudioMixer::Cutoff(std::size_t strip) const {
    const int cutoff = strips[strip].cutoff;
    return cutoff < 0 ? kOpenCutoff : parameters[cutoff].value;
}

}  // namespace vantoro
