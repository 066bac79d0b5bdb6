/*
 * Encodes a signal as a stereo Ogg Vorbis file. WriteOgg hands an Encoder the signal in chunks;
 * libvorbis turns them into blocks and packets, libogg gathers the packets into pages, and the
 * pages go to the file writer. An empty chunk ends the stream, and only then is the file
 * committed.
 */
#include "bake/sound/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/platform/Files.h"

namespace vantoro::synth {
namespace {

// A signal of 10000 frames goes in as 4096, 4096 and 1808.
constexpr std::size_t kChunkFrames = 4096;

class Encoder {
public:
    Encoder(Files::AtomicWriter& file, float quality) : file(file) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 2, kRate, quality) != 0)
            throw std::runtime_error("bad Ogg quality");
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, 1);
        WriteHeaders();
    }
    // Undoes the set-up in reverse, since the block refers to the state and the state to the info.
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    /// No frames ends the sound.
    void Add(std::span<const Frame> frames) {
        // libvorbis lends one buffer per channel, so the paired samples are split between them.
        float** planes = vorbis_analysis_buffer(&state, static_cast<int>(frames.size()));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            planes[0][i] = frames[i].left;
            planes[1][i] = frames[i].right;
        }
        // A count of zero marks the end of the stream; the loop below then drains the last blocks.
        vorbis_analysis_wrote(&state, static_cast<int>(frames.size()));
        while (vorbis_analysis_blockout(&state, &block) == 1) EncodeBlock();
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        // Flushing closes the page even if it is not full, so that the audio starts on a fresh
        // page, as Ogg Vorbis requires.
        WritePages(ogg_stream_flush);
        vorbis_comment_clear(&comment);
    }
    void EncodeBlock() {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet);)
            ogg_stream_packetin(&stream, &packet);
        WritePages(ogg_stream_pageout);
    }
    // `takePage` decides when a page is ready: a flush gives out whatever is waiting, a pageout
    // waits for a well-filled page or the end of the stream.
    void WritePages(int (*takePage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; takePage(&stream, &page);) {
            file.Write(std::string_view(reinterpret_cast<const char*>(page.header), page.header_len));
            file.Write(std::string_view(reinterpret_cast<const char*>(page.body), page.body_len));
        }
    }

    Files::AtomicWriter& file;
    vorbis_info info;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
};

}  // namespace

void WriteOgg(const std::string& path, const Signal& signal, float quality) {
    // Pages go to the disk as they are made, so the whole sound is never held twice.
    Files::AtomicWriter file(path);
    Encoder encoder(file, quality);
    for (std::size_t done = 0; done < signal.size(); done += kChunkFrames)
        encoder.Add(std::span(signal).subspan(done, std::min(kChunkFrames, signal.size() - done)));
    // Must come before the commit, or the last blocks would be missing from the file.
    encoder.Add({});
    file.Commit();
}

}  // namespace vantoro::synth
