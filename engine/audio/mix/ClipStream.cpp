/*
 * Fills a ring buffer from an Ogg file in chunks, as far as the reader's discards allow. `decoded`
 * and `discarded` count frames without wrapping, and their remainder by the ring size gives the
 * place in the ring.
 */
#include "engine/audio/mix/ClipStream.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"

namespace vantoro {

ClipStream::ClipStream(const AudioClip& clip, std::int64_t firstFrame, bool loop)
    : path(clip.Path()),
      firstFrame(firstFrame),
      channels(clip.Channels()),
      loop(loop),
      ring(kRingFrames * channels) {}

void ClipStream::Fill() try {
    if (ended) return;
    if (!decoder) decoder.emplace(path).Seek(firstFrame);
    while (!ended && decoded + kChunkFrames <= discarded + kRingFrames) DecodeChunk();
} catch (const FatalError& error) {
    // A bad file ends the stream instead of throwing into the decoding thread.
    ended = true;
    MainThread::Post([line = std::string(error.what())] { Log::Write(LogLevel::Error, line); });
}

void ClipStream::DecodeChunk() {
    const int start = static_cast<int>(decoded % kRingFrames);
    // A chunk stops at the ring's end: from place 32000 there is room for 768 frames.
    const int room = std::min(kChunkFrames, kRingFrames - start);
    const auto chunk = std::span(ring).subspan(start * channels, room * channels);
    int count = decoder->Read(chunk);
    // A second empty read after rewinding ends the stream, so an empty file cannot loop forever.
    if (count == 0 && loop) {
        decoder->Seek(0);
        count = decoder->Read(chunk);
    }
    // Raised after the samples are written, so the reader never sees a count ahead of them.
    decoded += count;
    ended = count == 0;
}

}  // namespace vantoro
