// The server rack: its screen and lamps show how far the room has come; the
// console drawer leads to four wheels, the patch panel below to the socket.
#pragma once

#include "frame/Scene.h"

namespace scene14 {

class scene14_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt10();  // a scrap of the photo on the rack's floor
};

}  // namespace scene14
