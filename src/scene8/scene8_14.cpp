/*
 * A lamp socket that lights the display's it1 and reports answer 2.
 */
#include "scene8/scene8_14.h"

#include "scene8/Place.h"

namespace scene8 {

void scene8_14::setup() {
  setupPlace(*this, {.firstStage = "clickZone", .displayPiece = "it1", .answer = 2});
}

}  // namespace scene8
