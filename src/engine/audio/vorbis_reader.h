#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

/// Decodes an Ogg Vorbis file that lies in memory, and must stay there for as long as it is read.
class VorbisReader {
 public:
  explicit VorbisReader(std::string_view contents);
  VorbisReader(const VorbisReader&) = delete;
  VorbisReader& operator=(const VorbisReader&) = delete;
  ~VorbisReader();

  bool IsOpen() const { return isOpen; }  ///< Nothing else may be asked of a reader that is not.
  int Channels() const;
  int SampleRate() const;
  int64_t FrameCount() const;

  void Seek(int64_t frame);
  /// Interleaved. Returns how many it read, which is fewer than asked for at the end or where the file is damaged.
  size_t Read(std::span<int16_t> samples);

 private:
  std::unique_ptr<FILE, int (*)(FILE*)> stream;
  std::unique_ptr<OggVorbis_File> vorbis;
  bool isOpen;
};
