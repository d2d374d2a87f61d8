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

  // Opens the device (making every cue's sound the first time); does nothing
  // when it is open or could not be opened before.
  void open();
  bool isOpen() const { return device_ != 0; }
  // Starts the cue; returns how long it lasts, in milliseconds (0: no sound).
  double play(std::string_view cue);
  // Silences whatever is playing.
  void stop();
  // Closes the device once every cue has ended, so that SDL's audio thread
  // stops and an idle game stays idle; the next cue opens it again. False
  // while a cue still plays.
  bool closeWhenQuiet();

 private:
  // Opens the sound device (0 when there is none) and makes the cues for its rate.
  SDL_AudioDeviceID openDevice();
  struct Voice {
    const std::vector<float>* samples;
    size_t at;
  };
  static void fill(void* self, Uint8* stream, int len);
  void mix(float* out, int frames);

  SDL_AudioDeviceID device_ = 0;
  bool failed_ = false;  // no device to be had: the game stays silent
  int channels_ = 1;
  int rate_ = 0;  // of the cues made
  std::map<std::string, std::vector<float>, std::less<>> cues_;
  std::vector<Voice> voices_;  // guarded by the device's lock
};

}  // namespace lockout::desktop
