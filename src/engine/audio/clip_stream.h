#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_reader.h"

/// Plays an encoded clip on a stopped voice, by keeping a queue of short pieces ahead of the listener. The pieces are
/// decoded on a thread of the stream's own, so that a frame only hands finished ones to the voice.
class ClipStream {
 public:
  /// With `inLockstep`, a frame waits for a piece that is not decoded yet, so that the mix is the same however fast
  /// the thread runs.
  ClipStream(unsigned playOn, std::shared_ptr<const AudioClip> encodedClip, float fromSeconds, bool startsLooping,
             bool inLockstep);
  ClipStream(const ClipStream&) = delete;
  ClipStream& operator=(const ClipStream&) = delete;
  ~ClipStream();  ///< Stops the voice, and the decoding once the piece in hand is done.

  void SetLoop(bool loop) { loops = loop; }
  /// Call this each frame.
  void Feed();

 private:
  static constexpr int kPieceSamples = 16384;  ///< About eleven frames of stereo: a decoder is slow to warm up.
  static constexpr int kPieces = 9;            ///< So the music outlasts a stall of a second and a half.
  static constexpr int kDecodedAhead = 2;      ///< Pieces decoded but not yet queued.

  struct Decoded {
    std::array<int16_t, kPieceSamples> samples;
    size_t count;  ///< Fewer than a whole piece only at the end of a clip that does not loop.
  };

  bool QueuePiece();
  void Decode(std::stop_token stop);

  unsigned voice;
  std::shared_ptr<const AudioClip> clip;
  VorbisReader reader;  ///< Only the decoding thread reads it once that has started.
  std::atomic<bool> loops;
  bool isLockstep;
  std::array<unsigned, kPieces> pieces{};  ///< A ring.
  int nextPiece = 0;
  int queuedPieces = 0;

  std::mutex decoding;  ///< Guards the counts below; a piece belongs to the thread until it is counted as ready.
  std::condition_variable_any decoded;
  std::array<Decoded, kDecodedAhead> ready{};  ///< A ring, from `firstReady`.
  int firstReady = 0;
  int readyCount = 0;
  bool hasEnded = false;  ///< Nothing more will be decoded.
  std::jthread decoder;   ///< Last, so that it stops before what it reads goes.
};
