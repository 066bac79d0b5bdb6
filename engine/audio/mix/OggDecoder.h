#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace vantoro {

/// Reads an Ogg Vorbis file a piece at a time.
class OggDecoder {
public:
    /// Throws FatalError unless the file is mono or stereo Ogg Vorbis.
    explicit OggDecoder(const std::string& path);
    ~OggDecoder();

    int Channels() const { return channels; }
    int Frequency() const;
    std::int64_t Frames() const;

    void Seek(std::int64_t frame);
    /// Fills `samples` with the channels interleaved. Returns the frames read: fewer only at the end.
    int Read(std::span<float> samples);

private:
    std::unique_ptr<OggVorbis_File> file;
    int channels = 0;
};

}  // namespace vantoro
