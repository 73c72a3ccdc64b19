#include "engine/audio/clip_stream.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kPiecesAtOnce = 1;  ///< An empty queue fills up over several frames.

int ValueOf(unsigned voice, ALenum property) {
  ALint value = 0;
  alGetSourcei(voice, property, &value);
  return value;
}

}  // namespace

ClipStream::ClipStream(unsigned playOn, std::shared_ptr<const AudioClip> encodedClip, float fromSeconds,
                       bool startsLooping)
    : voice(playOn), clip(std::move(encodedClip)), reader(clip->encoded), loops(startsLooping) {
  alGenBuffers(kPieces, pieces.data());
  alSourcei(voice, AL_LOOPING, AL_FALSE);  // It would repeat the queue, not the clip.
  if (reader.IsOpen()) reader.Seek(std::llround(static_cast<double>(fromSeconds) * clip->sampleRate));
  Feed();
}

ClipStream::~ClipStream() {
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, 0);
  alDeleteBuffers(kPieces, pieces.data());
}

void ClipStream::Feed() {
  // Asked first: a voice that runs dry a moment later must not play again what is still in its queue.
  const bool isPlaying = ValueOf(voice, AL_SOURCE_STATE) == AL_PLAYING;
  const int heard = std::min(ValueOf(voice, AL_BUFFERS_PROCESSED), queuedPieces);
  std::array<unsigned, kPieces> unqueued{};
  if (heard > 0) alSourceUnqueueBuffers(voice, heard, unqueued.data());
  queuedPieces -= heard;

  const int wanted = std::min(kPieces, queuedPieces + heard + kPiecesAtOnce);
  while (queuedPieces < wanted && QueuePiece()) ++queuedPieces;
  if (!isPlaying && queuedPieces > 0) alSourcePlay(voice);
}

bool ClipStream::QueuePiece() {
  if (!reader.IsOpen()) return false;
  std::array<int16_t, kPieceSamples> samples;
  size_t count = reader.Read(samples);
  if (count < samples.size() && loops) {
    reader.Seek(0);
    count += reader.Read(std::span(samples).subspan(count));
  }
  if (count == 0) return false;

  const unsigned piece = pieces[std::exchange(nextPiece, (nextPiece + 1) % kPieces)];
  alBufferData(piece, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(count * sizeof(int16_t)), clip->sampleRate);
  alSourceQueueBuffers(voice, 1, &piece);
  return true;
}
