/*
 * Splits the argument list into global flags, window flags and a subcommand with its own
 * arguments, then returns the exit code of the one handler that gets them. Flag parsing stops at
 * the first plain word, so folders must be given before the subcommand, and each handler reads
 * what follows that word itself. Without a subcommand the window opens with the flags collected
 * for it. A malformed command line goes through one helper that prints the reason and the usage
 * text and yields exit code 2.
 */
#include "app/Cli.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>

#include "app/AnalyticsCommand.h"
#include "app/Autoplay.h"
#include "app/GameApp.h"  // the build list a window's --scene is checked against
#include "app/HeadlessRun.h"
#include "app/Paths.h"
#include "app/Registry.h"
#include "app/ScriptRunner.h"
#include "app/StagesAutoplay.h"
#include "app/WorkshopAutoplay.h"
#include "app/window/RenderScaleGovernor.h"  // the --render-scale setting
#include "app/window/WindowFrontEnd.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/data/ContentLibrary.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"

namespace app {

namespace {

// Printed on `out` by --help and on `err` after a usage error. The text is written by hand, so a
// new flag or command has to be added here as well as in its parser.
constexpr const char* kUsage =
    "usage: sniper [--data-dir DIR] [--assets DIR] [--version] [--help] "
    "[prefs list|get KEY|set int|float|string KEY VALUE|delete KEY | lint [PATH...] | "
    "run --mission N [--frames F] [--new-player] | run --scene NAME [--frames F] | script FILE | analytics | "
    "autoplay [--scheme missions|workshop|stages] [--mission N | --all] [--new-player] [--jobs J] [--seed "
    "S]] | "
    "[--mission N | --scene NAME] [--size WxH] [--render-scale auto|0.5-1] [--screenshot FILE.png --frames F "
    "[--script FILE]] [--stats] "
    "(the window)";

// Filled once by parse_globals and only read afterwards. An empty folder path means the flag was
// not given; each handler then picks a default or passes the empty path on.
struct Options {
  std::filesystem::path data_dir;
  std::filesystem::path assets_dir;
  std::vector<std::string> rest;    // the subcommand and its arguments
  std::vector<std::string> window;  // the window's own flags, given without a subcommand
};

// Splits the global flags from the subcommand; false (with the reason) on a bad flag.
bool parse_globals(const std::vector<std::string>& args, Options& o, std::string& why, bool& help,
                   bool& version) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // From the first plain word on, everything is kept untouched for the subcommand. In `prefs set
    // int coins -5` the `-5` therefore arrives as a value instead of failing as an unknown option.
    if (!o.rest.empty()) {
      o.rest.push_back(a);
      continue;
    }
    if (a == "--help" || a == "-h") {
      help = true;
    } else if (a == "--version") {
      version = true;
    } else if (a == "--data-dir" || a == "--assets") {
      // An empty folder is refused because an empty path in Options stands for a flag that was not
      // given.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        why = a + " needs a folder";
        return false;
      }
      (a == "--data-dir" ? o.data_dir : o.assets_dir) = args[++i];
    } else if (a.rfind("--data-dir=", 0) == 0 || a.rfind("--assets=", 0) == 0) {
      // In `--assets=/tmp/a` the first `=` is at index 8, so the flag is the 8 characters before
      // it and the folder starts at index 9. Any later `=` stays part of the folder name.
      const size_t eq = a.find('=');
      const std::string flag = a.substr(0, eq);
      if (eq + 1 == a.size()) {
        why = flag + "= needs a folder";
        return false;
      }
      (flag == "--data-dir" ? o.data_dir : o.assets_dir) = a.substr(eq + 1);
    } else if (a == "--mission" || a == "--scene" || a == "--screenshot" || a == "--frames" ||
               a == "--script" || a == "--size" || a == "--render-scale") {
      if (i + 1 >= args.size()) {
        why = a + " needs a value";
        return false;
      }
      // Stored as a flag followed by its value, while --stats is stored alone. run_window_cmd
      // relies on this layout and steps over the value without checking that it exists.
      o.window.push_back(a);
      o.window.push_back(args[++i]);
    } else if (a == "--stats") {
      o.window.push_back(a);
    } else if (a.rfind("--", 0) == 0 || (a.size() > 1 && a[0] == '-')) {
      why = "unknown option " + a;
      return false;
    } else {
      // The first plain word becomes rest[0], the command name. A lone `-` also lands here, since
      // the option test asks for more than one character.
      o.rest.push_back(a);
    }
  }
  return true;
}

// The whole string must be a number: `12x` stops at the `x` and fails, as do an empty string, a
// leading `+` and a value too large for int. A minus sign is accepted, so callers check the range.
// On failure `out` may already hold the digits read, as 12 in this example.
bool parse_int(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// 0 to 4294967295, digits only.
bool parse_seed(const std::string& s, uint32_t& out) {
  if (s.empty() || s[0] < '0' || s[0] > '9') return false;
  // 4294967296 is one past the largest uint32_t, so from_chars reports an error here instead of
  // wrapping to 0.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// "1280x720": the window's size in screen points.
bool parse_size(const std::string& s, int& w, int& h) {
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  // Parsed into locals so that a refused size leaves the caller's width and height as they were.
  // The split is at the first `x`: `1280x720x2` leaves `720x2` for the height, which parse_int
  // rejects.
  int a = 0, b = 0;
  if (!parse_int(s.substr(0, x), a) || !parse_int(s.substr(x + 1), b)) return false;
  if (a < 160 || b < 160 || a > 7680 || b > 7680) return false;
  w = a;
  h = b;
  return true;
}

// strtof must consume the whole string, so `1.5m` fails. The isfinite test turns away `inf` and
// `nan`, which strtof accepts, and also `1e99`, which overflows to infinity.
bool parse_float(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

// Nine significant digits are enough for any float to read back as the same value. The price is
// that 0.1 is shown as 0.100000001.
std::string format_float(float f) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
  return buf;
}

std::string show(const eng::PrefEntry& e) {
  switch (e.type) {
    case eng::PrefType::Int:
      return std::to_string(e.i);
    case eng::PrefType::Float:
      return format_float(e.f);
    case eng::PrefType::String:
      return e.s;
  }
  return {};
}

const char* type_name(eng::PrefType t) {
  switch (t) {
    case eng::PrefType::Int:
      return "int";
    case eng::PrefType::Float:
      return "float";
    case eng::PrefType::String:
      return "string";
  }
  return "?";
}

// Returns the exit code as well as printing, so a handler can refuse its arguments with a single
// return statement.
int usage_error(std::ostream& err, const std::string& why) {
  err << "sniper: " << why << "\n" << kUsage << "\n";
  return 2;
}

// Returns null when no folder is known, after saying so. The store can also come back unable to
// save or read, so callers check its state as well as the pointer.
std::unique_ptr<eng::PrefsStore> open_store(const Options& o, std::ostream& err) {
  std::filesystem::path dir = o.data_dir.empty() ? default_data_dir() : o.data_dir;
  if (dir.empty()) {
    err << "sniper: no data folder (set HOME or XDG_DATA_HOME, or pass --data-dir)\n";
    return nullptr;
  }
  return eng::PrefsStore::open(dir / "prefs.db",
                               [&err](const std::string& line) { err << "sniper: " << line << "\n"; });
}

// Opening a store that is not usable has already printed the one line that names it and the cause.
// Listing needs the saved values (a read-only store has them); changing needs a store that saves.
bool store_readable(const eng::PrefsStore& store) { return store.persistent() || store.read_only(); }

// a[0] is `prefs` itself, a[1] the verb. Each verb needs its exact argument count, so `prefs list
// x` matches no branch and ends as a bad prefs command.
int run_prefs(const Options& o, std::ostream& out, std::ostream& err) {
  const auto& a = o.rest;
  if (a.size() < 2) return usage_error(err, "prefs needs list, get, set or delete");
  const std::string& verb = a[1];
  if (verb == "list" && a.size() == 2) {
    auto store = open_store(o, err);
    if (!store || !store_readable(*store)) return 1;
    for (const auto& e : store->entries()) out << e.key << " " << type_name(e.type) << " " << show(e) << "\n";
    return 0;
  }
  if (verb == "get" && a.size() == 3) {
    auto store = open_store(o, err);
    if (!store || !store_readable(*store)) return 1;
    // The entries are searched because the key's type is not known here; each entry carries its
    // own type, which show needs to format the value.
    for (const auto& e : store->entries())
      if (e.key == a[2]) {
        out << show(e) << "\n";
        return 0;
      }
    err << "sniper: no key \"" << a[2] << "\" in the store\n";
    return 1;
  }
  if (verb == "set" && a.size() == 5) {
    const std::string& type = a[2];
    const std::string& key = a[3];
    const std::string& value = a[4];
    if (key.empty()) return usage_error(err, "the key must not be empty");
    int i = 0;
    float f = 0;
    // The value and type are checked before the store is opened, so a mistyped command never
    // reaches the saved data. i and f are only used below when their own type was asked for.
    if (type == "int" && !parse_int(value, i)) return usage_error(err, "\"" + value + "\" is not an int");
    if (type == "float" && !parse_float(value, f))
      return usage_error(err, "\"" + value + "\" is not a float");
    if (type != "int" && type != "float" && type != "string")
      return usage_error(err, "the type must be int, float or string, not \"" + type + "\"");
    auto store = open_store(o, err);
    if (!store || !store->persistent()) return 1;
    if (type == "int") store->set_int(key, i);
    if (type == "float") store->set_float(key, f);
    if (type == "string") store->set_string(key, value);
    return store->close() ? 0 : 1;  // the failed commit was reported, in one line
  }
  if (verb == "delete" && a.size() == 3) {
    auto store = open_store(o, err);
    if (!store || !store->persistent()) return 1;
    // Deleting a key that does not exist is a failure, so the exit code tells a script whether
    // anything was removed.
    if (!store->remove(a[2])) {
      err << "sniper: no key \"" << a[2] << "\" in the store\n";
      return 1;
    }
    return store->close() ? 0 : 1;  // the failed commit was reported, in one line
  }
  return usage_error(err, "bad prefs command");
}

// The assets folder a linted file belongs to: the nearest folder above it holding build.json.
std::filesystem::path lint_assets_folder_of(const std::filesystem::path& target) {
  std::error_code ec;
  std::filesystem::path at = std::filesystem::absolute(target, ec);
  if (ec) return {};
  // The search starts from a folder, so a file is replaced by the one that holds it. For
  // `assets/missions/m01.json` it looks for build.json in `assets/missions`, then in `assets`.
  if (!std::filesystem::is_directory(at, ec)) at = at.parent_path();
  for (; !at.empty(); at = at.parent_path()) {
    if (std::filesystem::is_regular_file(at / "build.json", ec)) return at;
    // The root folder is its own parent, so without this the climb would never end.
    if (at == at.parent_path()) break;
  }
  return {};
}

// Arguments after `lint` are files or folders; with none, the whole assets folder is checked. All
// paths are gathered first and checked afterwards in one App, so that templates resolve against a
// single assets folder.
int run_lint(const Options& o, std::ostream& out, std::ostream& err) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  std::vector<std::filesystem::path> roots;
  for (size_t i = 1; i < o.rest.size(); ++i) roots.emplace_back(o.rest[i]);
  // Without --assets, templates resolve against the folder the linted files are in.
  std::filesystem::path assets = o.assets_dir;
  // Only the first path decides the assets folder, so paths from two different asset trees are all
  // checked against the first one's.
  if (assets.empty() && !roots.empty()) assets = lint_assets_folder_of(roots.front());
  if (assets.empty()) assets = default_assets_dir();
  eng::AppOptions ao;
  ao.assets_dir = assets;
  ao.classes = class_registry();
  // The App does not load the build list at startup; build.json is checked below like the other
  // files, and its problems are reported there.
  ao.load_build_list = false;
  eng::App app(ao);
  if (roots.empty()) roots.push_back(ao.assets_dir);
  for (const auto& r : roots) {
    if (std::filesystem::is_directory(r, ec)) {
      for (auto it = std::filesystem::recursive_directory_iterator(r, ec);
           !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    } else if (std::filesystem::is_regular_file(r, ec)) {
      // A file named directly is checked whatever its extension, while a folder contributes only
      // its .json files.
      files.push_back(r);
    } else {
      // One path that does not exist ends the command before any file has been checked.
      err << "sniper: " << r.string() << ": no such file or folder\n";
      return 1;
    }
  }
  // Folder walks give no fixed order, so sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  int errors = 0, warnings = 0;
  for (const auto& f : files) {
    const auto issues =
        f.filename() == "build.json" ? app.content().check_build_list(f) : app.content().check_file(f);
    // Warnings go to `out` and errors to `err`. Only errors make the exit code 1; a run with
    // nothing but warnings succeeds.
    for (const auto& issue : issues) {
      (issue.warning ? out : err) << (issue.warning ? "warning: " : "error: ") << issue.line() << "\n";
      (issue.warning ? warnings : errors)++;
    }
  }
  out << files.size() << " files checked, " << errors << " errors, " << warnings << " warnings\n";
  return errors ? 1 : 0;
}

// Exactly one of --mission and --scene must be given, which can only be judged after the loop
// because the flags may come in any order.
int run_mission_cmd(const Options& o, std::ostream& out, std::ostream& err) {
  RunOptions r;
  r.assets_dir = o.assets_dir;
  r.data_dir = o.data_dir;
  bool have_mission = false;
  for (size_t i = 1; i < o.rest.size(); ++i) {
    const std::string& a = o.rest[i];
    // A flag that is the last argument has no value, so it skips this branch and ends as
    // `unexpected`.
    if ((a == "--mission" || a == "--frames") && i + 1 < o.rest.size()) {
      int v = 0;
      if (!parse_int(o.rest[i + 1], v)) return usage_error(err, a + " needs a whole number");
      if (a == "--mission") {
        // There are 49 missions, numbered from 0.
        if (v < 0 || v > 48) return usage_error(err, "missions are 0 to 48");
        r.mission = v;
        have_mission = true;
      } else {
        if (v < 0) return usage_error(err, "--frames must not be negative");
        r.frames = v;
      }
      ++i;
    } else if (a == "--scene" && i + 1 < o.rest.size()) {
      r.scene = o.rest[++i];
      // An empty name is refused at once, because the checks after the loop read an empty scene as
      // none given.
      if (r.scene.empty()) return usage_error(err, "--scene needs the name of a scene of the build list");
    } else if (a == "--new-player") {
      r.new_player = true;
    } else {
      return usage_error(err, "run: unexpected " + a);
    }
  }
  if (have_mission && !r.scene.empty())
    return usage_error(err, "run takes --mission N or --scene NAME, not both");
  if (r.new_player && !r.scene.empty()) return usage_error(err, "--new-player goes with --mission N");
  if (!have_mission && r.scene.empty()) return usage_error(err, "run needs --mission N or --scene NAME");
  return run_headless(r, out, err);
}

int run_window_cmd(const Options& o, std::ostream& out, std::ostream& err) {
  WindowOptions w;
  w.assets_dir = o.assets_dir;
  // The window falls back to the default data folder here, whereas `run` passes an empty folder on
  // as it is.
  w.data_dir = o.data_dir.empty() ? default_data_dir() : o.data_dir;
  for (size_t i = 0; i < o.window.size(); ++i) {
    const std::string& a = o.window[i];
    if (a == "--stats") {
      w.stats = true;
      continue;
    }
    // parse_globals stored a value after every flag but --stats, so the next element is there.
    const std::string& v = o.window[++i];
    int n = 0;
    if (a == "--mission") {
      if (!parse_int(v, n) || n < 0 || n > 48) return usage_error(err, "missions are 0 to 48");
      w.mission = n;
    } else if (a == "--scene") {
      if (v.empty()) return usage_error(err, "--scene needs the name of a scene of the build list");
      w.scene = v;
    } else if (a == "--frames") {
      if (!parse_int(v, n) || n < 1) return usage_error(err, "--frames needs a whole number of at least 1");
      w.frames = n;
    } else if (a == "--screenshot") {
      w.screenshot = v;
    } else if (a == "--size") {
      if (!parse_size(v, w.width, w.height))
        return usage_error(err, "--size needs WIDTHxHEIGHT, each 160 to 7680");
    } else if (a == "--render-scale") {
      if (!parse_render_scale(v, w.render_scale))
        return usage_error(err, "--render-scale needs auto or a fraction from 0.5 to 1, not \"" + v + "\"");
    } else {
      // Only --script is left, since parse_globals puts no other flag in this list. A new window
      // flag needs its own branch above, or its value would be taken as the script.
      w.script = v;
    }
  }
  if (w.mission >= 0 && !w.scene.empty())
    return usage_error(err, "the window takes --mission N or --scene NAME, not both");
  // --script needs --screenshot and --screenshot needs --frames, so a script cannot be given
  // without a frame count.
  if (!w.screenshot.empty() && w.frames < 1) return usage_error(err, "--screenshot needs --frames F");
  if (!w.script.empty() && w.screenshot.empty()) return usage_error(err, "--script goes with --screenshot");
  // A scene the build list lacks is refused before a window opens, naming the scenes there are.
  if (!w.scene.empty()) {
    GameOptions go;
    go.assets_dir = w.assets_dir;
    auto probe = make_game_app(go);
    // With no scenes in the build list there is nothing to compare the name with, so the check is
    // skipped and the name is passed on.
    if (probe->scenes().count() > 0 && !known_scene(probe->scenes(), w.scene, err)) return 2;
  }
  return run_window(w, out, err);
}

int run_autoplay_cmd(const Options& o, std::ostream& out, std::ostream& err) {
  // --scheme NAME: the 49 missions ("missions", the default), the 22 of the workshop scheme
  // ("workshop") or the timed stages ("stages").
  for (size_t i = 1; i < o.rest.size(); ++i) {
    // This first pass only looks for the scheme, because the stages runner parses its own flags.
    // It has to see them before the loop below rejects those it does not know.
    if (o.rest[i] != "--scheme") continue;
    const std::string scheme = i + 1 < o.rest.size() ? o.rest[i + 1] : "";
    if (scheme == "stages")
      return run_stages_autoplay_cmd(o.assets_dir, {o.rest.begin() + 1, o.rest.end()}, out, err);
    if (scheme != "missions" && scheme != "workshop")
      return usage_error(err, "autoplay: unknown scheme \"" + scheme + "\" (missions, workshop or stages)");
  }
  AutoplayOptions a;
  a.assets_dir = o.assets_dir;
  a.data_dir = o.data_dir;
  bool all = false;
  std::string scheme = "missions";
  for (size_t i = 1; i < o.rest.size(); ++i) {
    const std::string& f = o.rest[i];
    int v = 0;
    // Tries the next argument as a number for whichever flag this is; v counts only when has_value
    // is true. `--jobs many` fails here and is reported as an unexpected --jobs.
    bool has_value = i + 1 < o.rest.size() && parse_int(o.rest[i + 1], v);
    if (f == "--scheme" && i + 1 < o.rest.size()) {
      scheme = o.rest[++i];
    } else if (f == "--all") {
      all = true;
    } else if (f == "--new-player") {
      a.new_player = true;
    } else if (f == "--mission" && has_value) {
      a.missions.push_back(v);
      ++i;
    } else if (f == "--jobs" && has_value) {
      if (v < 1) return usage_error(err, "--jobs needs at least 1");
      a.jobs = v;
      ++i;
    } else if (f == "--seed" && i + 1 < o.rest.size()) {
      // The seed has its own parser because it covers the full unsigned range: 4000000000 is valid
      // here but does not fit the int that parse_int fills.
      if (!parse_seed(o.rest[i + 1], a.seed))
        return usage_error(err, "--seed needs a whole number 0 to 4294967295");
      ++i;
    } else {
      return usage_error(err, "autoplay: unexpected " + f);
    }
  }
  // --all leaves the mission list empty, and run_autoplay plays every mission for an empty list.
  // Giving neither flag therefore does the same as --all.
  if (all && !a.missions.empty()) return usage_error(err, "autoplay takes --mission N or --all, not both");
  if (scheme == "workshop") {
    // Mission numbers are checked after the loop, because their range depends on the scheme: the
    // workshop counts from 1, the missions from 0.
    for (int m : a.missions)
      if (m < 1 || m > kWorkshopMissions) return usage_error(err, "workshop missions are 1 to 22");
    if (a.new_player) return usage_error(err, "autoplay --scheme workshop has no --new-player");
    return run_workshop_autoplay(a.assets_dir, a.data_dir, a.missions, a.jobs, a.seed, out, err);
  }
  if (scheme != "missions")
    return usage_error(err, "autoplay: unknown scheme \"" + scheme + "\" (missions, workshop or stages)");
  for (int m : a.missions)
    if (m < 0 || m > 48) return usage_error(err, "missions are 0 to 48");
  return run_autoplay(a, out, err);
}

}  // namespace

int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options o;
  std::string why;
  bool help = false, version = false;
  if (!parse_globals(args, o, why, help, version)) return usage_error(err, why);
  // Help wins over --version and over any subcommand, but only once all the global flags have
  // parsed; `--help --bogus` is still a usage error.
  if (help) {
    out << kUsage << "\n";
    return 0;
  }
  if (version) {
    out << "sniper " << SNIPER_VERSION << "\n";
    return 0;
  }
  if (o.rest.empty()) return run_window_cmd(o, out, err);
  // `sniper --frames 10 run` is refused here, because the flag was collected for the window. In
  // `sniper run --frames 10` it belongs to `run`.
  if (!o.window.empty()) return usage_error(err, o.window[0] + " belongs to the window, not to " + o.rest[0]);
  const std::string& cmd = o.rest[0];
  if (cmd == "prefs") return run_prefs(o, out, err);
  if (cmd == "lint") return run_lint(o, out, err);
  if (cmd == "run") return run_mission_cmd(o, out, err);
  if (cmd == "autoplay") return run_autoplay_cmd(o, out, err);
  if (cmd == "script") {
    if (o.rest.size() != 2) return usage_error(err, "script takes one FILE");
    ScriptOptions so;
    so.assets_dir = o.assets_dir;
    so.data_dir = o.data_dir;
    return run_script(o.rest[1], so, out, err);
  }
  if (cmd == "analytics") {
    if (o.rest.size() != 1) return usage_error(err, "analytics takes no arguments");
    std::filesystem::path dir = o.data_dir.empty() ? default_data_dir() : o.data_dir;
    return print_analytics(dir, out, err);
  }
  return usage_error(err, "unknown command \"" + cmd + "\"");
}

}  // namespace app
