// The slide viewer: a screwed-on plate over nine turning pins, a shutter over the film, and the
// eyepiece.
#pragma once

#include "frame/Scene.h"
#include "frame/TileBoard.h"

namespace scene9 {

class scene9_14 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the plate: takes the screwdriver
  void onIt5();  // the eyepiece: takes a slide
  void onIt6();  // the film
  void showOnHub(const lockout::Clip& pin);
  lockout::TileBoard pins;
};

}  // namespace scene9
