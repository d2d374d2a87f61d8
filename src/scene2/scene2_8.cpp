#include "scene2/scene2_8.h"

namespace scene2 {

// The writing shows only in the lamp's light (scene index 1 turns it on).
void scene2_8::setup() {
  hide("it1");
}

}  // namespace scene2
