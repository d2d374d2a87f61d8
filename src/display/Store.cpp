#include "display/Store.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace lockout {

namespace {

using json = nlohmann::json;

// The key of the whole text that names the log generation it starts.
constexpr const char* kGenerationKey = "log";
// The log is folded in once it is larger than this and than the store.
constexpr std::size_t kLeastLogBytes = 32 << 10;

bool isUtf8(const std::string& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = p + s.size();
  while (p < end) {
    unsigned char c = *p;
    int more = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
    if (more < 0 || end - p <= more) return more == 0;
    std::uint32_t code = more == 0 ? c : c & (0x3f >> more);
    for (int i = 1; i <= more; ++i) {
      if ((p[i] & 0xc0) != 0x80) return false;
      code = code << 6 | (p[i] & 0x3f);
    }
    // Overlong forms, surrogates and code points past Unicode are not text.
    static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[more] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return false;
    p += more + 1;
  }
  return true;
}

// Parses without ever holding a value nested deeper than the limit: such a
// value is dropped while it is read, and the top-level key that held it is
// named in `tooDeep` (or `whole` is set when the text itself is too deep).
struct Parsed {
  json value;
  std::optional<StoreProblem> problem;
  std::set<std::string> tooDeep;
};

Parsed parseBounded(const std::string& text) {
  Parsed out;
  if (!isUtf8(text)) {
    out.problem = StoreProblem::NotUtf8;
    return out;
  }
  std::string topKey;
  bool topIsObject = true;
  auto limit = [&](int depth, json::parse_event_t event, json& parsed) {
    if (depth == 0 && event == json::parse_event_t::array_start) topIsObject = false;
    if (depth == 1 && event == json::parse_event_t::key) topKey = parsed.get<std::string>();
    if (depth > Store::kMostDepth) {
      if (topIsObject) out.tooDeep.insert(topKey);
      return false;
    }
    return true;
  };
  try {
    out.value = json::parse(text, limit);
  } catch (const json::parse_error& e) {
    // An error at the very end is a text cut short, not a text of another kind.
    out.problem = e.byte >= text.size() ? StoreProblem::Truncated : StoreProblem::NotJson;
  } catch (const json::exception&) {
    out.problem = StoreProblem::NotJson;  // a number too large for any value, say
  }
  return out;
}

}  // namespace

const char* describe(StoreProblem p) {
  switch (p) {
    case StoreProblem::NotJson:
      return "it is not JSON";
    case StoreProblem::Truncated:
      return "it is cut short";
    case StoreProblem::NotUtf8:
      return "it is not UTF-8 text";
    case StoreProblem::TooLarge:
      return "it is larger than any store the game writes";
    case StoreProblem::TooDeep:
      return "it is nested deeper than any store the game writes";
    case StoreProblem::NotAFile:
      return "it is not a regular file";
    case StoreProblem::Foreign:
      return "it holds none of the game's values";
    case StoreProblem::WrongShape:
      return "a value in it is of the wrong kind or out of range";
  }
  return "it cannot be read";
}

StoreResult MemoryStoreBackend::write(const std::string& t) {
  text = t;
  changes.clear();
  return StoreResult::Ok;
}

StoreResult MemoryStoreBackend::append(const std::string& line) {
  changes.push_back(line);
  return StoreResult::Ok;
}

std::optional<std::string> MemoryStoreBackend::setAside(StoreProblem) {
  keptAside.push_back(text.value_or(""));
  text.reset();
  changes.clear();
  return "memory";
}

Store::Store(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {}

void Store::load() {
  data = json::object();
  trouble.reset();
  generation_ = 0;
  logBytes_ = textBytes_ = 0;
  StoreBackend::Stored stored = backend_->read();
  if (stored.unreadable) return setAside(*stored.unreadable);
  if (!stored.text) {
    // Changes saved before the first whole text was written.
    stored.text = "{}";
  }
  textBytes_ = stored.text->size();
  Parsed parsed = parseBounded(*stored.text);
  if (parsed.problem) return setAside(*parsed.problem);
  if (!parsed.value.is_object()) return setAside(StoreProblem::NotJson);
  json& value = parsed.value;
  if (auto g = value.find(kGenerationKey); g != value.end()) {
    if (g->is_number_integer()) generation_ = g->get<std::int64_t>();
    value.erase(g);
  }
  if (!keys.empty() && !value.empty() &&
      std::none_of(value.items().begin(), value.items().end(),
                   [&](const auto& kv) { return keys.count(kv.key()) > 0; }))
    return setAside(StoreProblem::Foreign);

  // The changes logged since; one that cannot be applied ends the log (a
  // line cut short by a crash is the last one).
  for (const std::string& line : stored.changes) {
    Parsed change = parseBounded(line);
    if (change.problem || !change.tooDeep.empty() || !change.value.is_object()) break;
    auto g = change.value.find("g");
    auto p = change.value.find("p");
    if (g == change.value.end() || p == change.value.end()) break;
    if (*g != generation_) continue;
    try {
      value.patch_inplace(*p);
    } catch (const json::exception&) {
      break;
    }
    logBytes_ += line.size() + 1;
  }

  std::optional<StoreProblem> problem;
  std::string refused;
  for (const std::string& key : parsed.tooDeep) {
    value.erase(key);
    problem = StoreProblem::TooDeep;
    refused = key;
  }
  for (auto it = value.begin(); it != value.end();) {
    auto known = keys.find(it.key());
    bool keep = known != keys.end() ? known->second(*it)
                                    : keys.empty() || it->dump().size() <= kMostUnknownBytes;
    if (!keep && !problem) {
      problem = known != keys.end() ? StoreProblem::WrongShape : StoreProblem::TooLarge;
      refused = it.key();
    }
    it = keep ? std::next(it) : value.erase(it);
  }
  data = std::move(value);
  if (problem) {
    setAside(*problem);
    trouble->key = refused;
  }
}

void Store::setAside(StoreProblem why) {
  if (trouble) return;  // the text is aside already; the first reason is told
  trouble = Trouble{why, backend_->setAside(why), {}};
  // What is kept aside no longer has a log of its own here.
  generation_ = 0;
  logBytes_ = textBytes_ = 0;
}

bool Store::done(StoreResult r) {
  last_ = r;
  if (r != StoreResult::Ok) return false;
  if (onFlush) onFlush();
  return true;
}

bool Store::flush() {
  json whole = data;
  whole[kGenerationKey] = generation_ + 1;
  std::string text = whole.dump() + "\n";
  StoreResult r = backend_->write(text);
  if (r == StoreResult::Ok) {
    // Only a text in place starts the new log: lines appended after a
    // failed write still belong to the text that is there.
    generation_ += 1;
    logBytes_ = 0;
    textBytes_ = text.size();
  }
  return done(r);
}

bool Store::change(const json& patch) {
  data.patch_inplace(patch);
  std::string line = json{{"g", generation_}, {"p", patch}}.dump();
  StoreResult r = backend_->append(line);
  // A full storage may still take the store folded whole, without its log.
  if (r == StoreResult::Full) return flush();
  if (r != StoreResult::Ok) return done(r);
  logBytes_ += line.size() + 1;
  if (logBytes_ > std::max(kLeastLogBytes, textBytes_)) return flush();
  return done(r);
}

std::string defaultStoreDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/lockout";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/lockout";
  return ".lockout";
}

}  // namespace lockout
