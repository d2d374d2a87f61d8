#include "scene15/scene15_12.h"

namespace scene15 {

// The open hatch appears on the monitor once the panel is set (scene index 8).
void scene15_12::setup() {
  hide("it1");
}

}  // namespace scene15
