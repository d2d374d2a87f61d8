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

// The tokens of a JSON Pointer ("/progress/won/-"); nothing for a text that
// is not one.
std::optional<std::vector<std::string>> tokensOf(const std::string& path) {
  std::vector<std::string> out;
  if (path.empty() || path[0] != '/') return path.empty() ? std::optional(out) : std::nullopt;
  std::string token;
  for (std::size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      out.push_back(std::move(token));
      token.clear();
    } else if (path[i] != '~') {
      token += path[i];
    } else if (i + 1 < path.size() && (path[i + 1] == '0' || path[i + 1] == '1')) {
      token += path[++i] == '0' ? '~' : '/';
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// An index into a list of `size`: digits without a leading zero, below
// `size` (or equal to it, or "-", where a value may be added at the end).
std::optional<std::size_t> indexOf(const std::string& token, std::size_t size, bool adding) {
  if (adding && token == "-") return size;
  if (token.empty() || token.size() > 9 || token.find_first_not_of("0123456789") != token.npos ||
      (token.size() > 1 && token[0] == '0'))
    return std::nullopt;
  std::size_t i = std::stoul(token);
  if (i > size || (i == size && !adding)) return std::nullopt;
  return i;
}

int depthOf(const json& v) {
  int deepest = 0;
  if (v.is_structured())
    for (const auto& child : v) deepest = std::max(deepest, depthOf(child));
  return v.is_structured() ? deepest + 1 : 0;
}

// What replaying one log may still do.
struct LogBudget {
  std::size_t bytes;  // at most the size of the store it builds
  long work = 0;
  int sizeChecks = 0;  // the times the store was measured whole
};

// Applies one logged change, of a kind the game makes (add, remove and
// replace of RFC 6902), to `doc`. Nothing on success; otherwise why the log
// is refused here, and `doc` is as it was.
std::optional<StoreProblem> applyChange(json& doc, json& change, LogBudget& budget) {
  if (!change.is_object()) return StoreProblem::BadLog;
  auto op = change.find("op"), path = change.find("path"), value = change.find("value");
  if (op == change.end() || !op->is_string() || path == change.end() || !path->is_string())
    return StoreProblem::BadLog;
  const std::string kind = op->get<std::string>();
  const bool adds = kind == "add", replaces = kind == "replace";
  if (!adds && !replaces && kind != "remove") return StoreProblem::BadLog;
  if ((adds || replaces) && value == change.end()) return StoreProblem::BadLog;
  auto tokens = tokensOf(path->get<std::string>());
  // The whole store is never changed at once, and nothing goes deeper than its reader reads.
  if (!tokens || tokens->empty()) return StoreProblem::BadLog;
  if (static_cast<int>(tokens->size()) > Store::kMostDepth) return StoreProblem::TooDeep;
  if ((adds || replaces) && static_cast<int>(tokens->size()) + depthOf(*value) > Store::kMostDepth)
    return StoreProblem::TooDeep;
  budget.work += static_cast<long>(tokens->size()) + 1;
  const std::size_t added = adds || replaces ? value->dump().size() : 0;

  json* parent = &doc;
  for (std::size_t t = 0; t + 1 < tokens->size(); ++t) {
    const std::string& token = (*tokens)[t];
    if (parent->is_object()) {
      auto child = parent->find(token);
      if (child == parent->end()) return StoreProblem::BadLog;
      parent = &*child;
    } else if (parent->is_array()) {
      auto i = indexOf(token, parent->size(), false);
      if (!i) return StoreProblem::BadLog;
      parent = &(*parent)[*i];
    } else {
      return StoreProblem::BadLog;
    }
  }
  const std::string& last = tokens->back();
  std::optional<std::size_t> index;
  if (parent->is_object()) {
    if (!adds && !parent->contains(last)) return StoreProblem::BadLog;
  } else if (parent->is_array()) {
    index = indexOf(last, parent->size(), adds);
    if (!index) return StoreProblem::BadLog;
    // Adding or removing inside a list moves every element after it.
    if (!replaces) budget.work += static_cast<long>(parent->size() - *index);
  } else {
    return StoreProblem::BadLog;
  }
  if (budget.work > Store::kMostLogWork) return StoreProblem::BadLog;
  if (budget.bytes + added > StoreBackend::kMostBytes) {
    // Measured whole only when the sum of what was added says it may be too
    // large, and only a few times: a store kept near its limit is no game's.
    if (++budget.sizeChecks > 8) return StoreProblem::TooLarge;
    budget.bytes = doc.dump().size();
    if (budget.bytes + added > StoreBackend::kMostBytes - 64) return StoreProblem::TooLarge;
  }
  budget.bytes += added;

  // Checked whole: from here the change cannot fail.
  if (!index) {
    if (kind == "remove")
      parent->erase(last);
    else
      (*parent)[last] = std::move(*value);
  } else if (adds) {
    parent->insert(parent->begin() + static_cast<std::ptrdiff_t>(*index), std::move(*value));
  } else if (replaces) {
    (*parent)[*index] = std::move(*value);
  } else {
    parent->erase(parent->begin() + static_cast<std::ptrdiff_t>(*index));
  }
  return std::nullopt;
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
    case StoreProblem::BadLog:
      return "its log of changes is no file, or makes changes the game never makes";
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
  held_.reset();
  generation_ = 0;
  logBytes_ = textBytes_ = 0;
  StoreBackend::Stored stored = backend_->read();
  textInPlace_ = stored.text.has_value() && !stored.unreadable;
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

  std::optional<StoreProblem> problem;
  std::string refused;
  if (stored.logUnreadable)
    problem = StoreProblem::BadLog;
  else
    problem = replay(value, *stored.text, stored.changes);
  if (problem) refused = "log";

  for (const std::string& key : parsed.tooDeep) {
    value.erase(key);
    if (!problem) {
      problem = StoreProblem::TooDeep;
      refused = key;
    }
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

std::optional<StoreProblem> Store::replay(json& value, const std::string& text,
                                          const std::vector<std::string>& lines) {
  LogBudget budget{text.size()};
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    // A line that is no change ends the log: one cut short by a crash is the last.
    Parsed change = parseBounded(line);
    if (change.problem || !change.value.is_object()) break;
    auto g = change.value.find("g");
    auto p = change.value.find("p");
    if (g == change.value.end() || p == change.value.end()) break;
    if (*g != generation_) continue;  // it belongs to an older text
    std::optional<StoreProblem> refused;
    if (!change.tooDeep.empty())
      refused = StoreProblem::TooDeep;
    else if (!p->is_array())
      refused = StoreProblem::BadLog;
    for (std::size_t i = 0; !refused && i < p->size(); ++i) {
      refused = applyChange(value, (*p)[i], budget);
      if (refused && i > 0) {
        // A line is applied whole or not at all: the store is built again
        // from the text and the lines before this one.
        Parsed again = parseBounded(text);
        value = std::move(again.value);
        value.erase(kGenerationKey);
        logBytes_ = 0;
        replay(value, text, {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n)});
      }
    }
    if (refused) return refused;
    logBytes_ += line.size() + 1;
  }
  return std::nullopt;
}

void Store::setAside(StoreProblem why) {
  if (!trouble) {
    trouble = Trouble{why, backend_->setAside(why), {}};
    // What is kept aside no longer has a log of its own here.
    generation_ = 0;
    logBytes_ = textBytes_ = 0;
    textInPlace_ = false;
    if (!trouble->keptAs) held_ = why;
  }
  // What could be read is saved at once: it would be lost with the game otherwise.
  if (!held_) flush();
}

bool Store::keptAsideFirst() {
  if (!held_) return true;
  auto kept = backend_->setAside(*held_);
  if (!kept) return false;
  if (trouble) trouble->keptAs = kept;
  held_.reset();
  return true;
}

bool Store::done(StoreResult r) {
  last_ = r;
  if (r != StoreResult::Ok) return false;
  if (onFlush) onFlush();
  return true;
}

bool Store::flush() {
  if (!keptAsideFirst()) return done(StoreResult::Held);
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
    textInPlace_ = true;
  }
  return done(r);
}

bool Store::change(const json& patch) {
  data.patch_inplace(patch);
  if (!keptAsideFirst()) return done(StoreResult::Held);
  // The log holds changes of the text in place: with none there yet (a new
  // store, or one just kept aside), the change is saved whole.
  if (!textInPlace_) return flush();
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
