#pragma once

#include <array>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_reader.h"

/// Plays an encoded clip on a stopped voice, by keeping a queue of short pieces ahead of the listener.
class ClipStream {
 public:
  ClipStream(unsigned playOn, std::shared_ptr<const AudioClip> encodedClip, float fromSeconds, bool startsLooping);
  ClipStream(const ClipStream&) = delete;
  ClipStream& operator=(const ClipStream&) = delete;
  ~ClipStream();  ///< Stops the voice.

  void SetLoop(bool loop) { loops = loop; }
  /// Call this each frame.
  void Feed();

 private:
  static constexpr int kPieceSamples = 16384;  ///< About eleven frames of stereo: a decoder is slow to warm up.
  static constexpr int kPieces = 9;            ///< So the music outlasts a stall of a second and a half.

  bool QueuePiece();

  unsigned voice;
  std::shared_ptr<const AudioClip> clip;
  VorbisReader reader;
  bool loops;
  std::array<unsigned, kPieces> pieces{};  ///< A ring.
  int nextPiece = 0;
  int queuedPieces = 0;
};
