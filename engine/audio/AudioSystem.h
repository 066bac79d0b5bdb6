#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/base/Ref.h"

namespace vantoro {

class AudioDevice;
class AudioMixer;
class AudioSource;
class MixDesk;

/// Moves sources and mixers along on the real clock. Only while a device or a recording listens does it
/// also pass them on to a desk that makes samples. A stopped program is silent, and its sounds stand.
class AudioSystem : public System {
public:
    explicit AudioSystem(bool wantsDevice);
    ~AudioSystem() override;
    static AudioSystem& Current();

    void Add(Ref<AudioSource> source) { sources.push_back(source); }
    void Add(Ref<AudioMixer> mixer) { mixers.push_back(mixer); }
    /// Returns the number of a new bus that feeds `parent`.
    int AddBus(int parent);
    std::map<std::string, std::shared_ptr<AudioMixer>> loadedMixers;

    bool HasDevice() const { return device != nullptr; }
    void StartRecording();
    std::vector<float> TakeRecording();

    void OnStop(bool stopped) override;
    void AfterEvents() override;
    void AfterUpdates(float deltaTime) override;

private:
    void SendToDesk();
    void Record(float seconds);

    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioMixer>> mixers;
    std::vector<int> busParents{-1};
    std::unique_ptr<MixDesk> desk;
    std::unique_ptr<AudioDevice> device;
    std::vector<float> recording;
    double framesToRecord = 0;
    bool stopped = false;
};

}  // namespace vantoro
