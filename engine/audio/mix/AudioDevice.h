#pragma once

#include <cstdint>
#include <memory>
#include <thread>

namespace vantoro {

class MixDesk;

/// The sound card playing a desk, with the thread that decodes the desk's streams.
class AudioDevice {
public:
    /// Null, with a line in the log, when there is no device to be had.
    static std::unique_ptr<AudioDevice> Open(MixDesk& desk);

    AudioDevice(std::uint32_t id, MixDesk& desk);
    ~AudioDevice();
    /// A paused card is fed silence, without asking the desk.
    void Pause(bool paused);

private:
    std::uint32_t id;
    std::jthread decoder;
};

}  // namespace vantoro
