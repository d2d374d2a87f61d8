#include "app/play/ShellSession.h"

#include <set>
#include <sstream>

#include "app/play/CommandLine.h"
#include "app/play/Script.h"
#include "display/FileStore.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"
#include "screens/Shell.h"

namespace lockout {

namespace {

using json = nlohmann::json;

// The session's store in memory, handed to each start of the game in turn.
class KeptMemory : public StoreBackend {
 public:
  explicit KeptMemory(MemoryStoreBackend& kept) : kept_(kept) {}
  Stored read() override { return kept_.read(); }
  StoreResult write(const std::string& text) override { return kept_.write(text); }
  StoreResult append(const std::string& line) override { return kept_.append(line); }
  std::optional<std::string> setAside(StoreProblem why) override { return kept_.setAside(why); }

 private:
  MemoryStoreBackend& kept_;
};

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

const json& member(const json& object, const char* key) {
  static const json none;
  if (!object.is_object()) return none;
  auto it = object.find(key);
  return it == object.end() ? none : *it;
}

// Nothing stored and an empty list or object read alike: neither is news.
bool same(const json& a, const json& b) {
  auto empty = [](const json& v) { return v.is_null() || (v.is_structured() && v.empty()); };
  return a == b || (empty(a) && empty(b));
}

std::string numbers(const json& list) {
  std::string out;
  if (list.is_array())
    for (const auto& v : list) out += " " + v.dump();
  return out;
}

// What one save changed in a room in progress: its presses and its hints.
void roomChanges(const std::string& room, const json& before, const json& now,
                 std::vector<std::string>& out) {
  if (now.is_null()) {
    out.push_back("saved room " + room + " gone");
    return;
  }
  const json& inputs = member(now, "inputs");
  if (before.is_null() || !same(member(before, "inputs"), inputs) ||
      member(before, "check") != member(now, "check"))
    out.push_back("saved room " + room + " presses " +
                  std::to_string(inputs.is_array() ? inputs.size() : 0));
  const json& hints = member(now, "hints");
  if (!same(member(before, "hints"), hints)) {
    std::string line = "saved room " + room + " hints";
    if (hints.is_object())
      for (auto it = hints.begin(); it != hints.end(); ++it)
        line += " " + it.key() + ":" + it.value().dump();
    out.push_back(line);
  }
}

// The trace of one save: each value that changed, the shell's progress told
// by what a player would name (levels won, the room played last, each room
// in progress). The time spent in a room changes with every press and is
// left out.
std::vector<std::string> savedLines(const json& before, const json& now) {
  std::vector<std::string> out;
  std::set<std::string> keys;
  for (const json* side : {&before, &now})
    if (side->is_object())
      for (auto it = side->begin(); it != side->end(); ++it) keys.insert(it.key());
  for (const std::string& key : keys) {
    if (key == "progress") continue;
    const json& was = member(before, key.c_str());
    const json& is = member(now, key.c_str());
    if (!same(was, is)) out.push_back("saved " + key + " " + (is.is_null() ? "gone" : is.dump()));
  }
  const json& was = member(before, "progress");
  const json& is = member(now, "progress");
  if (!same(member(was, "won"), member(is, "won")))
    out.push_back("saved won" + numbers(member(is, "won")));
  if (!same(member(was, "last"), member(is, "last")))
    out.push_back("saved last " + member(is, "last").dump());
  std::set<std::string> rooms;
  for (const json* side : {&member(was, "rooms"), &member(is, "rooms")})
    if (side->is_object())
      for (auto it = side->begin(); it != side->end(); ++it) rooms.insert(it.key());
  for (const std::string& room : rooms)
    roomChanges(room, member(member(was, "rooms"), room.c_str()),
                member(member(is, "rooms"), room.c_str()), out);
  return out;
}

}  // namespace

ShellSession::ShellSession(ShellSessionOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out) {
  start();
}

ShellSession::~ShellSession() {
  runner_.reset();
  shell_.reset();
  game_.reset();
}

void ShellSession::start() {
  GameOptions o;
  o.language = options_.language;
  if (options_.storeDir.empty())
    o.store = std::make_unique<KeptMemory>(memory_);
  else
    o.store = std::make_unique<FileStoreBackend>(options_.storeDir);
  o.wallClock = [this] { return wallBaseMs_ + (game_ ? game_->clock().now() / 1000 : 0); };
  game_ = std::make_unique<Game>(std::move(o));
  // As the game's window does, so that its still shows the same ripple.
  game_->answersTaps = true;
  out_ << "game started\n";
  runner_ = std::make_unique<ScriptRunner>(*game_, out_, options_.echo, options_.taps);
  runner_->tapsLift = true;
  runner_->openLevel = [this](int n) { shell_->playLevel(n); };
  runner_->command = [this](const std::vector<std::string>& w) { return command(w); };
  // After the runner's listener, so that a save's lines follow its "flush".
  lastSaved_ = game_->mySO.data;
  listener_ = game_->listen([this](const Event& e) {
    if (e.kind == Event::Kind::Flush) tellSaved();
  });
  shell_ = std::make_unique<Shell>(*game_);
  shell_->start();
  out_.flush();
}

// Without a word, as a phone ends an app: what was saved is all that stays.
void ShellSession::close() {
  if (!game_) return;
  wallBaseMs_ += game_->clock().now() / 1000;
  runner_.reset();
  shell_.reset();
  game_->unlisten(listener_);
  game_.reset();
  out_ << "game closed\n";
}

void ShellSession::tellSaved() {
  const json& now = game_->mySO.data;
  for (const std::string& line : savedLines(lastSaved_, now)) out_ << line << "\n";
  lastSaved_ = now;
}

void ShellSession::tap(double x, double y) {
  // A player taps a window once it takes taps, after its first moment.
  if (!game_->takesTapsNow()) game_->clock().advance(Game::kFreshWindowMs);
  game_->press({x, y});
  game_->release({x, y});
}

Clip* shellPart(Game& game, const std::string& name) {
  Clip* top = game.topWindow();
  if (!top) throw ScriptError("no window is open");
  if (Level* level = game.level(); level && top == level) {
    if (level->current().child(name)) return nullptr;
    if (Clip* control = level->ui.child(name)) return control;
    throw ScriptError("no child \"" + name + "\" in " + level->current().name() +
                      " or the overlay");
  }
  if (Clip* part = top->child(name)) return part;
  throw ScriptError("the " + top->name() + " window has no \"" + name + "\"");
}

bool ShellSession::command(const std::vector<std::string>& w) {
  Game& game = *game_;
  const std::string& cmd = w[0];
  if (cmd == "tap" && w.size() == 3) {
    // Anywhere on the stage, whatever window is on top.
    auto x = wholeNumber(w[1], -100'000, 100'000), y = wholeNumber(w[2], -100'000, 100'000);
    if (!x) throw ScriptError("bad x \"" + w[1] + "\"");
    if (!y) throw ScriptError("bad y \"" + w[2] + "\"");
    tap(static_cast<double>(*x), static_cast<double>(*y));
    return true;
  }
  if (cmd == "press" && w.size() == 2) {
    Clip* piece = shellPart(game, w[1]);
    if (!piece) return false;  // a piece of the room: the player's press
    Point at = piece->hitArea().centre();
    tap(at.x, at.y);
    return true;
  }
  if (cmd == "state" && w.size() == 2) {
    // A part of the window on top; a room's pieces are the player's own command.
    Clip* top = game.topWindow();
    if (!top) throw ScriptError("no window is open");
    if (top == game.level()) return false;
    Clip* part = top->child(w[1]);
    if (!part) throw ScriptError("the " + top->name() + " window has no \"" + w[1] + "\"");
    out_ << stateLine(w[1], *part) << "\n";
    return true;
  }
  if (cmd == "get" && w.size() == 2 && w[1] == "won") {
    out_ << "won";
    for (int n = 1; n <= Shell::kLastLevel; ++n)
      if (shell_->progress().won(n)) out_ << " " << n;
    out_ << "\n";
    return true;
  }
  return false;
}

void ShellSession::run(const std::string& line) {
  auto w = words(line);
  bool comment = w.empty() || w[0][0] == '#';
  bool ours = !comment && (w[0] == "restart" || w[0] == "escape");
  if (ours || (!comment && !game_)) {
    if (options_.echo) out_ << "$ " << printable(line) << "\n";
    if (!game_ && w[0] != "restart")
      throw ScriptError("the game is closed (restart starts it again)");
  }
  if (!ours) {
    if (game_) runner_->run(line);
    return;
  }
  if (w.size() != 1) throw ScriptError("usage: " + w[0]);
  if (w[0] == "restart") {
    close();
    start();
  } else if (!shell_->back()) {
    close();  // back from the menu leaves the game
  }
  out_.flush();
}

void ShellSession::runAll(std::istream& in, const std::string& name) {
  runLines(in, name, [this](const std::string& line) { run(line); });
}

}  // namespace lockout
