/*
 * Runs the hub of the room. Setup hides the pieces that close-ups later reveal through scene(0),
 * and the arrow handlers lead into those close-ups. The exit handler wins the level.
 */
#include "scene1/scene1_1.h"

#include "frame/Game.h"

namespace scene1 {

void scene1_1::setup() {
  hide({"it3", "it6", "it7", "it10"});
  // What the close-ups change, drawn here too; they take no presses.
  for (const char* shows : {"wallKey", "calendarOnFloor", "lockOpen", "readerGreen", "plateDown"}) {
    showsState(shows);
  }
  // wallKey is left out because it starts in view; scene1_6 hides it when the key is taken.
  hide({"calendarOnFloor", "lockOpen", "readerGreen", "plateDown"});
  show({"it2", "gotoWin", "goto1", "goto2", "goto3", "goto4"});
  // The exit lies under goto4, so it stays out of reach until scene1_9 hides goto4.
  cover("goto4", "gotoWin");
  onPress("goto1", &scene1_1::onGoto1);
  onPress("goto2", &scene1_1::onGoto2);
  onPress("goto3", &scene1_1::onGoto3);
  onPress("goto4", &scene1_1::onGoto4);
  onPress("gotoWin", &scene1_1::onGotoWin);

  language = lockout::Game::instance().language;
  messages = lvl->texts().bubble(1, language);
  if (flag) {
    lvl->callLater(0.5, [this] {
      lvl->showBubble(1, messages, [this] {
        flag = false;
        lvl->ui.tutorial_mc.setVisible(false);
      });
    });
  }
}

void scene1_1::onGoto1() {
  lvl->showScene(1);
  lvl->backScene = 0;
  hint(flag1, 2, true, language);
}

// scene1_5 clears flag2 when the bank breaks, which ends this hint.
void scene1_1::onGoto2() {
  lvl->showScene(7);
  lvl->backScene = 0;
  hint(flag2, 3, false, language);
}

void scene1_1::onGoto3() {
  lvl->showScene(9);
  hint(flag3, 4, false, language);
}

void scene1_1::onGoto4() {
  lvl->showScene(8);
  lvl->backScene = 0;
}

void scene1_1::onGotoWin() {
  hide("gotoWin");
  lvl->win();
  lvl->passAnswer(3);
}

}  // namespace scene1
