/*
 * Plays an encoded clip by streaming it to an OpenAL voice. The decoding thread fills the `ready`
 * ring, and `Feed` takes back the buffers that were heard and moves finished pieces from that ring
 * into the voice's queue. The two sides share the ring's counts under `decoding` and signal
 * `decoded` when they change them, so that either can wait for the other.
 */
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
                       bool startsLooping, bool inLockstep)
    : voice(playOn),
      clip(std::move(encodedClip)),
      reader(clip->encoded),
      loops(startsLooping),
      isLockstep(inLockstep),
      hasEnded(!reader.IsOpen()) {
  alGenBuffers(kPieces, pieces.data());
  alSourcei(voice, AL_LOOPING, AL_FALSE);  // It would repeat the queue, not the clip.
  if (reader.IsOpen()) {
    // Must come before the thread starts, because the reader belongs to that thread from then on.
    reader.Seek(std::llround(static_cast<double>(fromSeconds) * clip->sampleRate));
    decoder = std::jthread([this](std::stop_token stop) { Decode(std::move(stop)); });
  }
  Feed();
}

ClipStream::~ClipStream() {
  alSourceStop(voice);
  // OpenAL refuses to delete a buffer that is still queued; detaching works once the voice has
  // stopped.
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

  // With 9 queued and 2 heard, 7 remain and 9 are wanted, so both are replaced at once. An empty
  // queue wants 1, and grows by one a call.
  const int wanted = std::min(kPieces, queuedPieces + heard + kPiecesAtOnce);
  while (queuedPieces < wanted && QueuePiece()) ++queuedPieces;
  if (!isPlaying && queuedPieces > 0) alSourcePlay(voice);
}

bool ClipStream::QueuePiece() {
  std::unique_lock lock(decoding);
  // Waiting for `hasEnded` too keeps the frame from blocking forever after the last piece.
  if (isLockstep) decoded.wait(lock, [this] { return readyCount > 0 || hasEnded; });
  if (readyCount == 0) return false;

  const Decoded& next = ready[firstReady];
  const unsigned piece = pieces[std::exchange(nextPiece, (nextPiece + 1) % kPieces)];
  alBufferData(piece, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, next.samples.data(),
               static_cast<ALsizei>(next.count * sizeof(int16_t)), clip->sampleRate);
  alSourceQueueBuffers(voice, 1, &piece);
  firstReady = (firstReady + 1) % kDecodedAhead;
  --readyCount;
  decoded.notify_all();
  return true;
}

void ClipStream::Decode(std::stop_token stop) {
  std::unique_lock lock(decoding);
  while (decoded.wait(lock, stop, [this] { return readyCount < kDecodedAhead; }) && !stop.stop_requested()) {
    // The slot stays the same if the frame takes a piece meanwhile: (0 + 1) % 2 and (1 + 0) % 2
    // are both 1.
    Decoded& piece = ready[(firstReady + readyCount) % kDecodedAhead];
    lock.unlock();
    piece.count = reader.Read(piece.samples);
    if (piece.count < piece.samples.size() && loops) {
      reader.Seek(0);
      piece.count += reader.Read(std::span(piece.samples).subspan(piece.count));
    }
    lock.lock();
    // A short last piece is still played; the read after it gives 0 and ends the thread.
    if (piece.count == 0) {
      hasEnded = true;
      decoded.notify_all();
      return;
    }
    ++readyCount;
    decoded.notify_all();
  }
}
