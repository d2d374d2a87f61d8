// The game's sound on the desktop: every cue synthesized once when the audio
// opens, then mixed by SDL's audio thread; playing a cue never waits. Without
// an audio device the game runs on in silence. A game started muted opens
// the device only when the sound is first turned on.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lockout::desktop {

class Audio {
 public:
  explicit Audio(bool muted);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool open() const { return device_ != 0; }
  void play(std::string_view cue);
  void setMuted(bool muted);
  bool muted() const { return muted_; }

 private:
  struct Voice {
    const std::vector<float>* samples;
    size_t at;
  };
  void openDevice();
  static void fill(void* self, Uint8* stream, int len);
  void mix(float* out, int frames);

  SDL_AudioDeviceID device_ = 0;
  int channels_ = 1;
  bool muted_ = false;
  bool tried_ = false;  // the device was asked for once
  std::map<std::string, std::vector<float>, std::less<>> cues_;
  std::vector<Voice> voices_;  // guarded by the device's lock
};

}  // namespace lockout::desktop
