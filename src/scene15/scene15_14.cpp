#include "scene15/scene15_14.h"

namespace scene15 {

// Nothing here reacts, and no hotspot of the room shows it.
void scene15_14::setup() {}

}  // namespace scene15
