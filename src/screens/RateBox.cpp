#include "screens/RateBox.h"

#include "display/ArtError.h"
#include "frame/Game.h"
#include "frame/Level.h"

namespace lockout {

RateBox::RateBox(Game& game) : Clip("ratebox"), game_(game) {
  auto doc = game.art("ui/ratebox.svg");
  doc->instantiate(*this, doc);
  art = doc;
  for (const auto& c : children()) c->setTakesPresses(false);
  for (const char* name : {"btn1", "btn2"}) {
    Clip* b = child(name);
    if (!b) throw ArtError(doc->fileName() + ": the rating prompt has no \"" + name + "\"");
    b->setTakesPresses(true);
    b->onClick([this](Clip& button) { onButton(button); });
  }
  game.debugLog("rate box created");
}

void RateBox::onButton(Clip& button) {
  game_.debugLog("rate box clicked: " + button.name());
  if (button.name() == "btn1") {
    game_.rated = true;
    game_.mySO.data["rated"] = game_.rated;
    game_.mySO.flush();
    // The reward outlives the prompt: the timer belongs to the game's clock.
    Game* game = &game_;
    game_.clock().callLater(kRewardDelayMs, [game] {
      game->tipsNum += 1;
      game->mySO.data["tipsNum"] = game->tipsNum;
      game->mySO.flush();
      game->debugLog("rating reward given: tipsNum " + std::to_string(game->tipsNum));
      if (game->currentWindow == "level")
        if (auto* level = dynamic_cast<Level*>(game->child("level"))) level->ui.flushTipsNum();
    });
  }
  game_.playSound("click_ui");
  game_.removeWindow();
}

}  // namespace lockout
