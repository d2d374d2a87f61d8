// The game's sound on the desktop: every cue synthesized once when the audio
// opens, then mixed by SDL's audio thread; playing a cue never waits. Without
// an audio device the game runs on in silence. The device is opened when
// the game first has sound to play, so a muted game leaves it alone.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lockout::desktop {

class Audio {
 public:
  Audio() = default;
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the device and makes every cue's sound (once; later calls do nothing).
  void open();
  bool isOpen() const { return device_ != 0; }
  void play(std::string_view cue);
  // Silences whatever is playing.
  void stop();

 private:
  struct Voice {
    const std::vector<float>* samples;
    size_t at;
  };
  static void fill(void* self, Uint8* stream, int len);
  void mix(float* out, int frames);

  SDL_AudioDeviceID device_ = 0;
  int channels_ = 1;
  bool tried_ = false;  // the device was asked for once
  std::map<std::string, std::vector<float>, std::less<>> cues_;
  std::vector<Voice> voices_;  // guarded by the device's lock
};

}  // namespace lockout::desktop
