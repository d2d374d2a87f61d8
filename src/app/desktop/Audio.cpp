/*
 * Plays short synthesized cues through SDL, opening the device at the first need and letting it go
 * when nothing sounds. The game's side adds voices to a list, and SDL's audio thread calls fill,
 * which mixes them and drops the finished ones. That list is shared, so code outside the callback
 * touches it only under the device lock.
 */
#include "app/desktop/Audio.h"

#include <algorithm>
#include <iostream>

#include "display/Synth.h"

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace lockout::desktop {

namespace {
constexpr size_t kMaxVoices = 8;  // more cues at once only make noise
constexpr float kVolume = 0.6f;

// The sound libraries under SDL print pages of their own while they look for
// a device that is not there; the player is told once, in one line, instead.
class QuietStderr {
 public:
  QuietStderr() {
#if defined(__unix__)
    // Text already written must reach the real stream before descriptor 2 is redirected. Without a
    // saved copy there would be no way back, so the redirection is then left out.
    std::cerr.flush();
    saved_ = dup(STDERR_FILENO);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
#endif
  }
  ~QuietStderr() {
#if defined(__unix__)
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
#endif
  }
  // A copy would restore and close the same saved descriptor a second time.
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

void Audio::open() {
  if (device_ || failed_) return;
  {
    // The inner block ends the redirection before the message below is printed, which would
    // otherwise vanish too.
    QuietStderr quiet;
    device_ = openDevice();
  }
  if (device_ == 0) {
    failed_ = true;
    std::cerr << "lockout: no sound device could be opened; the game plays silently\n";
    return;
  }
  // SDL opens a device paused; fill is not called until this.
  SDL_PauseAudioDevice(device_, 0);
}

SDL_AudioDeviceID Audio::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 12 ms: a click sounds with the press
  want.callback = &Audio::fill;
  want.userdata = this;
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(
      nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device == 0) {
    // No sound to be had: let SDL's audio threads go, so an idle game stays idle.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  channels_ = std::max<int>(1, have.channels);
  // Cues are made for the device's actual rate, so reopening at the same rate reuses them. Voices
  // point into cues_, but none remain while the device is closed.
  if (rate_ != have.freq) {
    rate_ = have.freq;
    cues_.clear();
    for (std::string_view cue : cueNames())
      cues_.emplace(std::string(cue), synthesize(cue, have.freq));
  }
  return device;
}

Audio::~Audio() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double Audio::play(std::string_view cue) {
  open();
  if (!device_) return 0;
  auto it = cues_.find(cue);
  if (it == cues_.end() || it->second.empty()) return 0;
  SDL_LockAudioDevice(device_);
  // At the limit the oldest voice is cut off in favour of the new one.
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  voices_.push_back({&it->second, 0});
  SDL_UnlockAudioDevice(device_);
  // The length in milliseconds: 4410 samples at 44100 Hz give 100.
  return 1000.0 * static_cast<double>(it->second.size()) / rate_;
}

bool Audio::closeWhenQuiet() {
  if (!device_) return true;
  SDL_LockAudioDevice(device_);
  const bool quiet = voices_.empty();
  SDL_UnlockAudioDevice(device_);
  if (!quiet) return false;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  return true;
}

void Audio::stop() {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  voices_.clear();
  SDL_UnlockAudioDevice(device_);
}

void Audio::fill(void* self, Uint8* stream, int len) {
  auto* audio = static_cast<Audio*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  // len counts bytes: 4096 bytes in stereo are 1024 floats, or 512 frames.
  const int frames = len / static_cast<int>(sizeof(float)) / audio->channels_;
  std::fill(out, out + static_cast<ptrdiff_t>(frames) * audio->channels_, 0.0f);
  audio->mix(out, frames);
}

void Audio::mix(float* out, int frames) {
  for (Voice& v : voices_) {
    const auto& s = *v.samples;
    for (int f = 0; f < frames && v.at < s.size(); ++f, ++v.at)
      for (int c = 0; c < channels_; ++c) out[f * channels_ + c] += s[v.at] * kVolume;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples->size(); });
  // Voices add up: two at 0.9 reach 1.08 after the volume, and are held to 1.
  for (int i = 0; i < frames * channels_; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace lockout::desktop
