// What every program of the game does with a command line, a script or
// assets it cannot use: one line that says what is wrong (naming the
// program, and the file where there is one), a non-zero exit, no hang, and
// nothing raw from outside written to the terminal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

fs::path scratch() {
  fs::path dir =
      fs::temp_directory_path() / ("lockout-command-lines-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir;
}

// A copy of the game's assets (links to the real files) in which `relative`
// is edited: `replace` by `with`, or the file removed when `replace` is empty.
fs::path assetsWith(const std::string& relative, const std::string& replace,
                    const std::string& with) {
  static int n = 0;
  fs::path root = scratch() / ("assets" + std::to_string(n++));
  fs::remove_all(root);
  const fs::path real = LOCKOUT_ASSET_DIR;
  for (const auto& e : fs::recursive_directory_iterator(real)) {
    fs::path to = root / fs::relative(e.path(), real);
    if (e.is_directory())
      fs::create_directories(to);
    else
      fs::create_symlink(e.path(), to);
  }
  fs::remove(root / relative);
  if (replace.empty()) return root;
  std::ifstream in(real / relative);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  auto at = text.find(replace);
  EXPECT_NE(at, std::string::npos) << relative << " has no " << replace;
  if (at != std::string::npos) text.replace(at, replace.size(), with);
  std::ofstream(root / relative) << text;
  return root;
}

struct Outcome {
  int status;
  std::string out;  // standard output and error together
};

// Runs a program of the build, stopped after a minute so that a hang fails too.
Outcome run(const std::string& program, const std::string& args, const std::string& env) {
  std::string cmd = env + " timeout 60 " + std::string(LOCKOUT_BIN) + "/" + program + " " + args +
                    " </dev/null 2>&1";
  Outcome r{};
  FILE* p = ::popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  size_t got;
  while ((got = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), got);
  int status = ::pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

struct Case {
  std::string program, args;
  int status;
  std::string word;  // in the line that says what is wrong
  // Sets up what the case needs (a script, broken assets) and gives the
  // environment to run in.
  std::function<std::string()> setUp = [] { return std::string(); };
};

std::function<std::string()> assets(std::string relative, std::string replace, std::string with) {
  return [=] { return "LOCKOUT_ASSETS=" + assetsWith(relative, replace, with).string(); };
}

// The same copy with something that is no file (a pipe, a link to an endless
// device) in the place of `relative`.
std::function<std::string()> assetsPlanted(std::string relative,
                                           std::function<void(const fs::path&)> plant) {
  return [=] {
    fs::path root = assetsWith(relative, "", "");
    plant(root / relative);
    return "LOCKOUT_ASSETS=" + root.string();
  };
}

void pipeAt(const fs::path& p) {
  fs::remove(p);
  ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0) << p;
}

void endlessAt(const fs::path& p) {
  fs::create_symlink("/dev/zero", p);
}

TEST(CommandLines, EachBadOneGivesOneClearLineAndANonZeroExit) {
  const std::string dir = scratch().string();
  const std::string svg = " --svg -o " + dir + "/a.svg";
  const char binary[] = "level 1\n\x01\x1b[2Jwipe\x00out\xff\n";
  std::ofstream(dir + "/binary.play") << std::string(binary, sizeof binary - 1);
  const Case cases[] = {
      {"lockout-art", "render scene99999999999_1 -o a.png", 2, "scene99999999999_1"},
      {"lockout-art", "render scene1_99999999999 -o a.png", 2, "scene1_99999999999"},
      {"lockout-solve", "99999999999", 2, "99999999999"},
      {"lockout-solve", "--threads 100000 1", 2, "--threads"},
      {"lockout-play", dir, 2, "folder"},
      {"lockout-art", "render scene1_1 --script " + dir + svg, 2, "folder"},
      {"lockout-art", "sheet " + dir + " -o a.png", 2, "folder"},
      {"lockout", "--replay " + dir, 2, "folder"},
      {"lockout-art", "render scene1_1 --svg -o /nonexistent/a.svg", 1, "/nonexistent/a.svg"},
      {"lockout-solve", "--max-states abc 1", 2, "--max-states"},
      {"lockout-solve", "--threads abc 1", 2, "--threads"},
      {"lockout-solve", "--busiest -5 1", 2, "--busiest"},
      {"lockout-solve", "--known /nonexistent 1", 2, "/nonexistent"},
      {"lockout-random", "--level 4294967297", 2, "--level"},
      {"lockout-random", "--run 2147483648", 2, "--run"},
      {"lockout-art", "check 5x", 2, "5x"},
      {"lockout-art", "render scene1_1 --lang xx" + svg, 2, "xx"},
      {"lockout-random", "--level 2 --events 10", 1, "level2.json",
       assets("text/level2.json", "\"nudge\": \"", "\"nudge\": 5, \"was\": \"")},
      {"lockout-random", "--level 2 --events 10", 1, "level2.json",
       assets("text/level2.json", "\"hints\": {", "\"hints\": 7, \"was\": {")},
      {"lockout-random", "--level 3 --events 10", 1, "level3.json",
       assets("text/level3.json", "", "")},
      {"lockout-art", "render menu" + svg, 1, "shell.json",
       assets("text/shell.json", "\"en\": {", "\"en\": \"hello\", \"was\": {")},
      {"lockout-play", "--echo " + dir + "/binary.play", 1, "\\x01\\x1b[2Jwipe\\x00out\\xff"},
      {"lockout", "--size 100000x100000", 2, "--size"},
      {"lockout-art", "render scene2_1" + svg, 1, "bad x \"1e999\"",
       assets("art/scene2/scene2_1.svg", "id=\"goto1\" x=\"222\"", "id=\"goto1\" x=\"1e999\"")},
      {"lockout-art", "render scene2_1" + svg, 1, "bad x \"1e-999\"",
       assets("art/scene2/scene2_1.svg", "id=\"goto1\" x=\"222\"", "id=\"goto1\" x=\"1e-999\"")},
      {"lockout-art", "render hints" + svg, 1, "data-wrap",
       assets("art/ui/hints.svg", "data-wrap=\"56\"", "data-wrap=\"1e300\"")},
      {"lockout-art", "render hints" + svg, 1, "data-lines",
       assets("art/ui/hints.svg", "data-lines=\"11\"", "data-lines=\"2.5\"")},
      // Neither a pipe nor an endless device is waited on or read for ever.
      {"lockout-play", "/dev/zero", 2, "not a regular file"},
      {"lockout-play", dir + "/pipe.play", 2, "not a regular file",
       [dir] {
         pipeAt(dir + "/pipe.play");
         return std::string();
       }},
      {"lockout-art", "render scene2_1" + svg, 1, "not a regular file",
       assetsPlanted("art/scene2/scene2_1.svg", pipeAt)},
      {"lockout-art", "render scene2_1" + svg, 1, "not a regular file",
       assetsPlanted("art/scene2/scene2_1.svg", endlessAt)},
      {"lockout-random", "--level 2 --events 10", 1, "not a regular file",
       assetsPlanted("text/level2.json", pipeAt)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + " " + c.args);
    if (!fs::exists(fs::path(LOCKOUT_BIN) / c.program)) continue;  // the desktop game needs SDL2
    Outcome r = run(c.program, c.args, c.setUp());
    EXPECT_EQ(r.status, c.status) << r.out;
    std::istringstream lines(r.out);
    bool said = false;
    for (std::string line; std::getline(lines, line);)
      said =
          said || (line.rfind(c.program + ": ", 0) == 0 && line.find(c.word) != std::string::npos);
    EXPECT_TRUE(said) << "no line \"" << c.program << ": ... " << c.word << " ...\" in\n" << r.out;
    for (unsigned char b : r.out)
      EXPECT_TRUE(b >= 0x20 || b == '\n' || b == '\t') << "a raw control byte in\n" << r.out;
  }
}

}  // namespace
