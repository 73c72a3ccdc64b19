/*
 * Decodes Ogg Vorbis bytes to 16-bit samples by presenting them to vorbisfile as a `FILE` made
 * with `fmemopen`.
 */
#include "engine/audio/vorbis_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace {

// With no close function, `ov_clear` leaves the file open for `stream` to close.
const ov_callbacks kStreamCallbacks{
    .read_func = [](void* to, size_t size, size_t count,
                    void* file) { return fread(to, size, count, static_cast<FILE*>(file)); },
    .seek_func = [](void* file, ogg_int64_t offset, int from) { return fseek(static_cast<FILE*>(file), offset, from); },
    .close_func = nullptr,
    .tell_func = [](void* file) { return ftell(static_cast<FILE*>(file)); },
};

}  // namespace

VorbisReader::VorbisReader(std::string_view contents)
    : stream(fmemopen(const_cast<char*>(contents.data()), contents.size(), "rb"), &fclose),
      vorbis(std::make_unique<OggVorbis_File>()),
      isOpen(stream && ov_open_callbacks(stream.get(), vorbis.get(), nullptr, 0, kStreamCallbacks) == 0) {}

VorbisReader::~VorbisReader() {
  // Runs in the body, before the members go, so the file outlives the decoder that uses it.
  if (isOpen) ov_clear(vorbis.get());
}

int VorbisReader::Channels() const { return ov_info(vorbis.get(), -1)->channels; }

int VorbisReader::SampleRate() const { return static_cast<int>(ov_info(vorbis.get(), -1)->rate); }

int64_t VorbisReader::FrameCount() const { return ov_pcm_total(vorbis.get(), -1); }

void VorbisReader::Seek(int64_t frame) { ov_pcm_seek(vorbis.get(), frame); }

size_t VorbisReader::Read(std::span<int16_t> samples) {
  size_t done = 0;
  while (done < samples.size()) {
    const std::span rest = samples.subspan(done);
    // Asks for little-endian, signed, two-byte samples. One call may return far less than the room
    // it is given, hence the loop; 4096 bytes add 2048 to `done`.
    const long bytes = ov_read(vorbis.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                               0, sizeof(int16_t), 1, nullptr);
    // 0 is the end and a negative value an error; what was read before either is still returned.
    if (bytes <= 0) break;
    done += bytes / sizeof(int16_t);
  }
  return done;
}
