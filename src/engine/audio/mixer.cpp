/*
 * Opens an OpenAL device, either the speakers or a loopback that renders into memory, and plays
 * clips on its voices. `Play` gives a clip with encoded bytes a `ClipStream`, and puts any other
 * into a buffer that several voices can share. Whether a voice has an entry in `streams` therefore
 * decides how `Tune` treats it.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/audio.h"
#include "engine/core/muted_terminal.h"

namespace {

ALCdevice* OpenSpeakersQuietly() {
  const MutedTerminal muted;
  return alcOpenDevice(nullptr);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(SoundOutput output, bool inLockstep) {
  constexpr ALCint kMemoryFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      Audio::kMixRate,
                                      0};
  // The list is pairs ended by a 0, so the first 0 is a value: no auxiliary sends.
  constexpr ALCint kSpeakerFormat[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
  const bool toMemory = output == SoundOutput::Memory;

  ALCdevice* device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, toMemory ? kMemoryFormat : kSpeakerFormat);
  if (!context) {
    // No `Mixer` owns the device yet, so it has to be closed here.
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::make_unique<Mixer>(device, context, inLockstep);
}

Mixer::~Mixer() {
  // The streams' destructors call OpenAL, so they must run while the context is still current.
  streams.clear();
  for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.name);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

Mixer::Voice Mixer::AddVoice() {
  Voice voice = 0;
  alGenSources(1, &voice);
  if (voice) alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // Stereo goes to the speakers as it was mixed.
  return voice;
}

void Mixer::RemoveVoice(Voice voice) {
  // The stream stops its voice as it goes, so the voice must still exist.
  streams.erase(voice);
  if (voice) alDeleteSources(1, &voice);
}

void Mixer::Tune(Voice voice, float volume, float pitch, bool loops) {
  if (!voice) return;
  alSourcef(voice, AL_GAIN, volume);
  alSourcef(voice, AL_PITCH, pitch);
  // A streamed voice keeps `AL_LOOPING` off, since that would repeat its queue; the stream itself
  // wraps around instead.
  if (const auto stream = streams.find(voice); stream != streams.end()) return stream->second.SetLoop(loops);
  alSourcei(voice, AL_LOOPING, loops);
}

void Mixer::Play(Voice voice, const std::shared_ptr<const AudioClip>& clip, float fromSeconds, bool loops) {
  if (!voice) return;
  // Removes any earlier stream, without which `try_emplace` would keep the old one and ignore the
  // new clip.
  Stop(voice);
  if (!clip->encoded.empty()) {
    streams.try_emplace(voice, voice, clip, fromSeconds, loops, isLockstep);
    return;
  }
  alSourcei(voice, AL_LOOPING, loops);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
  // The offset applies to the attached buffer, so it is set after that and before playing.
  alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
  alSourcePlay(voice);
}

void Mixer::Stop(Voice voice) {
  if (!voice) return;
  streams.erase(voice);
  alSourceStop(voice);
  // Lets go of the buffer, which `alBufferData` could not refill while a voice holds it.
  alSourcei(voice, AL_BUFFER, 0);
}

unsigned Mixer::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  for (const Buffer& buffer : buffers) {
    // An expired entry locks to null, so it never matches a live clip.
    if (buffer.clip.lock() == clip) return buffer.name;
  }
  // A source holds on to its clip, so the buffer of an unloaded one is on no voice and can be refilled.
  auto buffer = std::ranges::find_if(buffers, [](const Buffer& candidate) { return candidate.clip.expired(); });
  if (buffer == buffers.end()) {
    buffer = buffers.emplace(buffers.end());
    alGenBuffers(1, &buffer->name);
  }
  buffer->clip = clip;
  alBufferData(buffer->name, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples.data(),
               static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
  return buffer->name;
}

void Mixer::FeedStreams() {
  // A stream that has ended stays here until its voice is stopped, played again or removed;
  // feeding it then queues nothing.
  for (auto& [voice, stream] : streams) stream.Feed();
}

bool Mixer::IsConnected() const {
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
  return connected;
}

void Mixer::SetPaused(bool paused) { paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device); }

void Mixer::Render(std::span<float> stereo) {
  // OpenAL counts frames, not floats: a span of 960 floats is 480 stereo frames.
  alcRenderSamplesSOFT(device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}
