/*
 * Wraps OpenAL output and the Vorbis decoder. The open device is kept as OpenAL's current context
 * rather than in a field, so the device must be opened before a voice or buffer is made. Samples
 * go from an `OggFile` into a `SoundBuffer`, which a `Voice` then loads whole or queues.
 */
#include "engine/audio/device.h"

#define AL_ALEXT_PROTOTYPES
#define STB_VORBIS_HEADER_ONLY
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <stb_vorbis.h>
#include <algorithm>

namespace ondrevo {
namespace {

// Takes over the device and closes it if no context can be made. The attributes are pairs, ended
// by the 0 added here.
std::unique_ptr<AudioDevice> Start(ALCdevice* device, std::vector<ALCint> attributes) {
  if (!device) return nullptr;
  // Nothing is placed in space, so headphone filtering would only dull the sound.
  attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::make_unique<AudioDevice>();
}

ALint SourceValue(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() { return Start(alcOpenDevice(nullptr), {}); }

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int rate) {
  return Start(alcLoopbackOpenDeviceSOFT(nullptr),
               {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

AudioDevice::~AudioDevice() {
  // The device has to be read from the context while that still exists. OpenAL then wants the
  // context released, destroyed and its device closed, in this order.
  ALCcontext* context = alcGetCurrentContext();
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void AudioDevice::Render(std::span<float> samples) {
  // The count is in frames, so 882 floats are 441 frames of left and right.
  alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), samples.data(), ALCsizei(samples.size() / 2));
}

OggFile::OggFile(const std::string& path)
    : _decoder(stb_vorbis_open_filename(path.c_str(), nullptr, nullptr), &stb_vorbis_close) {
  // The counts stay 0 if the file cannot be opened, so it is not playable and `Read` gives nothing
  // without touching the decoder.
  if (!_decoder) return;
  const stb_vorbis_info info = stb_vorbis_get_info(_decoder.get());
  _channels = std::min(info.channels, 2);
  _rate = int(info.sample_rate);
  _frames = int(stb_vorbis_stream_length_in_samples(_decoder.get()));
}

std::vector<std::int16_t> OggFile::Read(int frames) {
  std::vector<std::int16_t> samples(size_t(frames) * size_t(_channels));
  bool justRewound = false;
  for (size_t done = 0; done < samples.size();) {
    // Returns frames, not samples, and 0 at the end of the file. For 150 frames of a file with 100
    // it gives 100, then 0, which rewinds, then 50.
    const int read =
        stb_vorbis_get_samples_short_interleaved(_decoder.get(), _channels, &samples[done], int(samples.size() - done));
    // Nothing even after a rewind means there is nothing to decode. Stopping avoids an endless
    // loop and leaves the rest silent.
    if (read == 0 && justRewound) break;
    justRewound = read == 0;
    if (justRewound) stb_vorbis_seek_start(_decoder.get());
    done += size_t(read) * size_t(_channels);
  }
  return samples;
}

SoundBuffer::SoundBuffer() { alGenBuffers(1, &_id); }
SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &_id); }

void SoundBuffer::Fill(OggFile& file, int frames) {
  const std::vector<std::int16_t> samples = file.Read(frames);
  alBufferData(_id, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               ALsizei(samples.size() * sizeof(std::int16_t)), file.Rate());
}

Voice::Voice() {
  alGenSources(1, &_id);
  // Sends left and right straight to their speakers instead of placing them as virtual ones.
  alSourcei(_id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() { alDeleteSources(1, &_id); }

void Voice::Load(const SoundBuffer& buffer, bool loops) {
  // OpenAL refuses to change the buffer of a source that is playing or paused.
  Stop();
  alSourcei(_id, AL_BUFFER, ALint(buffer.Id()));
  alSourcei(_id, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
}

void Voice::Queue(const SoundBuffer& buffer) {
  const ALuint id = buffer.Id();
  alSourceQueueBuffers(_id, 1, &id);
}

bool Voice::Unqueue() {
  // Asking OpenAL for a buffer that has not been played yet would be an error.
  if (SourceValue(_id, AL_BUFFERS_PROCESSED) == 0) return false;
  ALuint id = 0;
  alSourceUnqueueBuffers(_id, 1, &id);
  return true;
}

void Voice::SetGain(float gain) { alSourcef(_id, AL_GAIN, gain); }
void Voice::Play() { alSourcePlay(_id); }
void Voice::Stop() { alSourceStop(_id); }

void Voice::SetPaused(bool paused) {
  // Acts just on playing to paused and back. Playing a stopped source would start it from the
  // beginning.
  if (SourceValue(_id, AL_SOURCE_STATE) != (paused ? AL_PLAYING : AL_PAUSED)) return;
  paused ? alSourcePause(_id) : Play();
}

bool Voice::IsBusy() const {
  const ALint state = SourceValue(_id, AL_SOURCE_STATE);
  return state == AL_PLAYING || state == AL_PAUSED;
}

}  // namespace ondrevo
