/*
 * Opens a file with vorbisfile and copies its separate channels out interleaved, going on from
 * where the last Seek or Read stopped.
 */
#include "engine/audio/mix/OggDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/base/Errors.h"

namespace vantoro {

OggDecoder::OggDecoder(const std::string& path) : file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file.get()) != 0) throw FatalError(path + ": not an Ogg Vorbis sound");
    channels = ov_info(file.get(), -1)->channels;
    // For a file that cannot seek, ov_pcm_total gives a negative code, so that is turned away here
    // too.
    if (channels <= 2 && ov_streams(file.get()) == 1 && Frames() > 0) return;
    // The destructor does not run when the constructor throws, so the handle is closed here.
    ov_clear(file.get());
    throw FatalError(path + ": expected one mono or stereo sound");
}

OggDecoder::~OggDecoder() { ov_clear(file.get()); }

int OggDecoder::Frequency() const { return static_cast<int>(ov_info(file.get(), -1)->rate); }

std::int64_t OggDecoder::Frames() const { return ov_pcm_total(file.get(), -1); }

void OggDecoder::Seek(std::int64_t frame) { ov_pcm_seek(file.get(), frame); }

int OggDecoder::Read(std::span<float> samples) {
    const int wanted = static_cast<int>(samples.size()) / channels;
    int done = 0;
    while (done < wanted) {
        float** planes = nullptr;
        // One call may give fewer frames than asked, hence the loop; 4096 stereo samples make 2048
        // wanted frames.
        const long count = ov_read_float(file.get(), &planes, wanted - done, nullptr);
        // A gap in the data is passed over, not taken for the end.
        if (count == OV_HOLE) continue;
        if (count <= 0) break;
        for (long frame = 0; frame < count; ++frame, ++done)
            for (int channel = 0; channel < channels; ++channel)
                samples[done * channels + channel] = planes[channel][frame];
    }
    return done;
}

}  // namespace vantoro
