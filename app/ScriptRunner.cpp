/*
 * Runs a text script of commands against a game. The whole file is read first: split_script_line
 * cuts each line into words and find_command matches them to the command table, so a Line holds
 * checked words and a pointer to its command. play then hands the lines in order to Runner, whose
 * handlers act through a Driver or directly on the App. A handler reports trouble by throwing
 * LineError, which play turns into a message and the exit code. run_script owns its game and can
 * restart it; run_script_on borrows a running one.
 */
#include "app/ScriptRunner.h"

#include <unistd.h>  // getpid: a run's own data folder

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <span>
#include <sstream>
#include <string_view>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "app/MissionStart.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"

namespace app {

using namespace eng;

// Cuts a line at spaces and tabs, with quotes to keep spaces inside a word. Quoted and bare text
// that touch form one word, so "a b"c becomes a bc. There is no escape, so a word cannot contain a
// double quote.
bool split_script_line(const std::string& line, std::vector<std::string>& words, std::string& why) {
  words.clear();
  std::string cur;
  bool in_quotes = false, have = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (in_quotes) {
      if (c == '"') {
        in_quotes = false;
      } else {
        cur += c;
      }
      continue;
    }
    // A comment is a '#' that opens the line or stands alone before a space; "#TAG" is a path.
    if (c == '#' && !have &&
        (words.empty() || i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t'))
      break;
    if (c == '"') {
      in_quotes = true;
      // Marks a word as begun even if nothing follows inside the quotes; that is how "" becomes an
      // empty word instead of vanishing.
      have = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      // `have` keeps a run of several blanks from pushing empty words. The carriage return counts
      // as a blank, so files with CRLF line ends split the same way.
      if (have) words.push_back(cur);
      cur.clear();
      have = false;
    } else {
      cur += c;
      have = true;
    }
  }
  if (in_quotes) {
    why = "a double quote is not closed";
    return false;
  }
  if (have) words.push_back(cur);
  return true;
}

namespace {

// A line that cannot be run (exit 2) or an expectation that failed (exit 1).
struct LineError {
  // play returns this value unchanged, and it becomes the result of the script run.
  int code;
  std::string message;
};

// Because bad and failed never return, a handler may use what it has just checked on the next
// line, and a branch that ends in one of them needs no return value.
[[noreturn]] void bad(const std::string& why) { throw LineError{2, why}; }
[[noreturn]] void failed(const std::string& why) { throw LineError{1, why}; }

int to_int(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must use up the whole word: "12x" stops early and is refused, as are an empty word,
  // a leading plus sign and a value that does not fit an int.
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) bad("\"" + s + "\" is not a whole number");
  return v;
}

double to_number(const std::string& s) {
  // The words true and false become 1 and 0, which lets a bool be compared or passed by the same
  // path as a number.
  if (s == "true") return 1;
  if (s == "false") return 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // isfinite turns away "inf" and "nan", and also 1e999, which strtod overflows to infinity.
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) bad("\"" + s + "\" is not a number");
  return v;
}

// A duration in seconds for `command`: refused when negative or longer than a script may wait.
double seconds_of(const char* command, const std::string& word) {
  double s = to_number(word);
  if (s < 0) bad(std::string(command) + " must not be negative");
  if (s > kMaxScriptSeconds)
    bad(std::string(command) + " of " + word + " s is longer than the longest, " +
        std::to_string(static_cast<int>(kMaxScriptSeconds)) + " s");
  return s;
}

// Frames of 1/60 s in a duration that seconds_of has already bounded.
int script_frames(double seconds) { return static_cast<int>(std::lround(seconds * 60)); }

bool is_op(const std::string& s) {
  return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

template <class T>
bool compare(const T& a, const std::string& op, const T& b) {
  if (op == "==") return a == b;
  if (op == "!=") return !(a == b);
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  // Any operator not matched above ends up here as >=, so callers check the operator before they
  // call.
  return a >= b;
}

// The tolerance grows with the expected value: 0.0001 up to a size of 1, and 0.02 for 200. The
// ordering operators are exact, so a float field holding 0.1 does count as > 0.1, since the
// nearest float lies slightly above the double.
bool numbers_equal_compare(double a, const std::string& op, double b) {
  // Floats from the game compare with a small tolerance for == and !=.
  double eps = 1e-4 * std::max(1.0, std::fabs(b));
  if (op == "==") return std::fabs(a - b) <= eps;
  if (op == "!=") return std::fabs(a - b) > eps;
  return compare(a, op, b);
}

std::string show_number(double v) {
  std::ostringstream ss;
  ss << v;
  return ss.str();
}

// Declared ahead because Command holds a pointer to a member of Runner, while Runner in turn hands
// out a span of Command.
class Runner;
using Words = std::vector<std::string>;

// One command of the language: its name (two words for a kind of `expect` or `print`), how many
// words may follow the name, how it is written, and what runs it. A line is checked against this
// before the script starts, so a handler may rely on the number of words it gets.
struct Command {
  std::string_view name;
  int min_args;
  int max_args;  // -1: any number
  std::string_view usage;
  // The handler gets the whole line, name included: its arguments start at w[1] for a one-word
  // command and at w[2] for `expect` and `print`.
  void (Runner::*run)(const Words&);
};

// Carries out the commands, one private handler each, on the current App and the Driver bound to
// it. Both change on `restart`, so a handler must go through app_ and driver_ each time and keep
// no object pointer from one line to the next.
class Runner {
 public:
  // `restart` ends the game and returns a new one on the same data folder; without it a script
  // cannot restart (the window's game).
  using Restart = std::function<App*()>;
  Runner(App& app, std::ostream& out, Restart restart = {})
      : app_(&app), out_(out), driver_(std::make_unique<Driver>(app)), restart_(std::move(restart)) {}
  Driver& driver() { return *driver_; }

  void run(const Command& command, const Words& w) { (this->*command.run)(w); }

  // Every command, in the order a script usually needs them.
  static std::span<const Command> commands();

 private:
  // A negative seed is accepted and wraps round: -1 becomes 4294967295.
  void seed(const Words& w) { app_->random().seed(static_cast<uint32_t>(to_int(w[1]))); }
  // The store as a new install finds it: every key gone, whatever an earlier run left.
  void fresh_install(const Words&) {
    PrefsStore& prefs = app_->prefs();
    for (const PrefEntry& e : prefs.entries()) prefs.remove(e.key);
    prefs.flush();
  }

  void pref(const Words& w) {
    PrefsStore& p = app_->prefs();
    const std::string &type = w[1], &key = w[2], &value = w[3];
    if (type == "int")
      p.set_int(key, to_int(value));
    else if (type == "float")
      p.set_float(key, static_cast<float>(to_number(value)));
    else if (type == "string")
      p.set_string(key, value);
    else
      bad("the type is int, float or string");
  }

  void clock(const Words& w) {
    int h = 0, m = 0, s = 0;
    if (std::sscanf(w[1].c_str(), "%d:%d:%d", &h, &m, &s) != 3 || h < 0 || h > 23 || m < 0 || m > 59 ||
        s < 0 || s > 59)
      bad("the clock is HH:MM:SS");
    // All three parts are required, so 12:30 is refused; 12:30:05 becomes 43200 + 1800 + 5 = 45005
    // seconds.
    driver_->set_clock(h * 3600 + m * 60 + s);
  }

  void mission(const Words& w) {
    int n = to_int(w[1]);
    if (n < 0 || n > 48) bad("missions are 0 to 48");
    // This check has to come before the start, because from there on the mere presence of a third
    // word means a new player.
    if (w.size() == 3 && w[2] != "new-player") bad("the only option of mission is new-player");
    if (!start_mission(*app_, n, w.size() == 3)) bad("the mission scene does not load");
    step(1);
  }

  // The game closes as at exit (the store commits) and starts again on the same saved progress;
  // as at the script's start, no scene is open until `scene` or `mission`, and the scripted
  // services start afresh.
  void restart(const Words&) {
    if (!restart_) bad("restart needs a game of its own (sniper script FILE), not the window's");
    // The Driver refers to the old App, so it goes before restart_ destroys that App. The new
    // Driver knows nothing of a clock or advert outcome set earlier in the script; a script that
    // needs them must set them again.
    driver_.reset();
    app_ = restart_();
    driver_ = std::make_unique<Driver>(*app_);
  }

  void scene(const Words& w) {
    // A word made only of digits is taken as a build index, so a scene with such a name can be
    // opened only by its index. An empty word also passes this test and is then refused by to_int.
    bool index = std::all_of(w[1].begin(), w[1].end(), [](unsigned char c) { return std::isdigit(c); });
    bool ok = index ? app_->scenes().load(to_int(w[1])) : app_->scenes().load(w[1]);
    if (!ok) bad("no scene \"" + w[1] + "\" in the build list");
    step(1);
  }

  void frames(const Words& w) {
    int n = to_int(w[1]);
    if (n < 0) bad("frames must not be negative");
    step(n);
  }

  // Counts frames, whatever the game clock does meanwhile; wait_game below follows the clock
  // instead.
  void wait(const Words& w) { step(script_frames(seconds_of("wait", w[1]))); }

  void wait_game(const Words& w) {
    double s = seconds_of("wait-game", w[1]);
    // The small allowance absorbs rounding in the summed frame times, which could otherwise leave
    // the clock a hair short and cost one more frame.
    double until = app_->clock().time + s - 1e-9;
    // 36000 frames, ten minutes at 60 per second. Without this bound a clock stopped by a time
    // scale of 0 would keep the loop going for ever.
    int limit = 10 * 60 * 60;
    while (app_->clock().time < until) {
      if (--limit < 0) failed("the game clock did not advance " + w[1] + " s within 10 minutes of real time");
      step(1);
    }
  }

  void close_briefing(const Words&) {
    std::string why;
    if (!driver_->close_briefing(why)) failed(why);
  }

  void aim(const Words& w) {
    // Without a second argument the aim is at the head. The next check also keeps a misspelt part
    // from being taken for the body.
    bool head = w.size() == 2 || w[2] == "head";
    if (w.size() == 3 && w[2] != "head" && w[2] != "body") bad("aim takes head or body");
    GameObject* target = resolve(w[1]);
    std::string why;
    if (!driver_->aim(*target, head, why)) failed(why);
  }

  void look(const Words& w) {
    // Both axes are fed before the step so that the one frame sees them together as a single
    // movement.
    app_->input().feed_axis("Mouse X", static_cast<float>(to_number(w[1])));
    app_->input().feed_axis("Mouse Y", static_cast<float>(to_number(w[2])));
    step(1);
  }

  void zoom(const Words& w) {
    std::string why;
    if (!driver_->zoom(static_cast<float>(to_number(w[1])), why)) failed(why);
  }

  void fire(const Words&) { driver_->fire(); }

  void press(const Words& w) { hold_down(w[1], 1); }

  // At least one frame is held, so a duration that rounds to 0 frames still presses the key.
  void hold(const Words& w) { hold_down(w[1], std::max(1, script_frames(seconds_of("hold", w[2])))); }

  // A key, or else a named button, held down for `frames` frames and let go for one more.
  void hold_down(const std::string& name, int frames) {
    // A name that is no key is passed on as a button name; a misspelt key is therefore not refused
    // here but fed as a button.
    Key k = key_from_name(name);
    if (k != Key::None)
      app_->input().feed_key(k, true);
    else
      app_->input().feed_button(name, true);
    step(frames);
    if (k != Key::None)
      app_->input().feed_key(k, false);
    else
      app_->input().feed_button(name, false);
    // This extra frame lets the game see the release before the next command, so that two presses
    // in a row count as two.
    step(1);
  }

  void tap(const Words& w) {
    GameObject* obj = resolve(w[1]);
    std::string why;
    // A tap that cannot be made ends the script with 2, while a failed aim, zoom or close-briefing
    // ends it with 1.
    if (!driver_->tap(*obj, why)) bad(why);
  }

  // Shows or hides an object directly: for a screen whose way in belongs to a part of the game
  // that a scenario does not go through.
  void activate(const Words& w) {
    if (w[2] != "true" && w[2] != "false") bad("activate takes true or false");
    resolve(w[1])->set_active(w[2] == "true");
  }

  void call(const Words& w) {
    GameObject* obj = resolve(w[1]);
    auto [cls, op] = member(w[2]);
    Component* c = component(obj, cls, w[1]);
    const OpInfo* info = c->class_info()->op(op);
    if (!info) bad(cls + " has no operation " + op);
    // Stays empty when the line gives no argument, and the operation is called with it as it is.
    Value arg;
    if (w.size() == 4) {
      // The operation's declared kind decides how the word is read, so 1 can become a float, a
      // string, a true or an int. Any kind not named here is read as a whole number.
      if (info->arg == ArgKind::Float)
        arg = Value(static_cast<float>(to_number(w[3])));
      else if (info->arg == ArgKind::String)
        arg = Value(w[3]);
      else if (info->arg == ArgKind::Bool)
        arg = Value(to_number(w[3]) != 0);
      else
        arg = Value(to_int(w[3]));
    }
    info->call(*c, arg);
  }

  void set(const Words& w) {
    GameObject* obj = resolve(w[1]);
    auto [cls, field] = member(w[2]);
    Component* c = component(obj, cls, w[1]);
    const FieldInfo* f = c->class_info()->field(field);
    if (!f) bad(cls + " has no field " + field);
    // play catches only LineError, so an invalid_argument from storing the value is turned into
    // one here. A LineError thrown by parse_value is not a std::invalid_argument and passes
    // through untouched.
    try {
      f->set(*c, parse_value(f->type, w[3]));
    } catch (const std::invalid_argument& e) {
      bad(std::string(e.what()));
    }
  }

  void advert(const Words& w) {
    if (w[1] != "complete" && w[1] != "close") bad("advert takes complete or close");
    if (!driver_->set_advert_outcome(w[1] == "complete"))
      bad("adverts go to the in-game advert screen (adverts local): the player ends them there");
  }

  void adverts(const Words& w) {
    if (w[1] != "local") bad("adverts takes local");
    driver_->use_local_adverts();
  }

  void focus(const Words& w) {
    if (w[1] != "lost" && w[1] != "gained") bad("focus takes lost or gained");
    app_->set_focus(w[1] == "gained");
  }

  void expect_pref(const Words& w) {
    const std::string &type = w[2], &key = w[3], &op = w[4], &want = w[5];
    PrefsStore& p = app_->prefs();
    Value v;
    if (type == "int")
      v = Value(p.get_int(key, 0));
    else if (type == "float")
      v = Value(p.get_float(key, 0));
    else if (type == "string")
      v = Value(p.get_string(key, ""));
    else
      bad("the type is int, float or string");
    expect_value(v, op, want, "pref " + key);
  }

  void expect_field(const Words& w) {
    GameObject* obj = resolve(w[2]);
    auto [cls, field] = member(w[3]);
    Component* c = component(obj, cls, w[2]);
    const FieldInfo* f = c->class_info()->field(field);
    if (!f) bad(cls + " has no field " + field);
    expect_value(f->get(*c), w[4], w[5], w[3]);
  }

  void expect_static(const Words& w) { expect_value(static_value(w[2]), w[3], w[4], w[2]); }

  void expect_active(const Words& w) {
    if (w[3] != "true" && w[3] != "false") bad("expect active takes true or false");
    GameObject* obj = resolve(w[2]);
    bool on = obj->active_in_hierarchy();
    check(on == (w[3] == "true"), w[2] + " active " + w[3], on ? "true" : "false");
  }

  void expect_gone(const Words& w) {
    // Null is the wanted result here, hence allow_missing. A malformed path or an unknown class
    // still ends the script with 2. For a #TAG path only active objects count, so `expect gone
    // #TAG[2]` holds once fewer than three active objects carry the tag.
    GameObject* obj = resolve(w[2], true);
    check(obj == nullptr, w[2] + " gone", obj ? "it is still there" : "");
  }

  void expect_text(const Words& w) {
    GameObject* obj = resolve(w[2]);
    Component* c = component(obj, "Text", w[2]);
    Value v = c->class_info()->field("text")->get(*c);
    std::string got = v.is<std::string>() ? v.as<std::string>() : to_string(v);
    // compare would order strings alphabetically for the other operators, so only equality is let
    // through.
    if (w[3] != "==" && w[3] != "!=") bad("expect text compares with == or !=");
    check(compare(got, w[3], w[4]), "text " + w[3] + " \"" + w[4] + "\"", "\"" + got + "\"");
  }

  void expect_timescale(const Words& w) {
    expect_value(Value(app_->clock().time_scale), w[2], w[3], "time scale");
  }

  void expect_scene(const Words& w) {
    const SceneManager& scenes = app_->scenes();
    std::string got =
        "\"" + scenes.active_name() + "\" (build index " + std::to_string(scenes.active_index()) + ")";
    // The same rule as in scene(): digits alone mean the build index, anything else the name.
    bool index = std::all_of(w[2].begin(), w[2].end(), [](unsigned char c) { return std::isdigit(c); });
    check(index ? scenes.active_index() == to_int(w[2]) : scenes.active_name() == w[2], "scene " + w[2], got);
  }

  // The scene the game last asked to load, also one the build list does not have.
  void expect_requested(const Words& w) {
    const std::string& got = app_->scenes().last_requested();
    check(got == w[2], "requested scene " + w[2], got.empty() ? "none requested" : "\"" + got + "\"");
  }

  void expect_event(const Words& w) {
    std::vector<std::pair<std::string, int>> fields;
    for (size_t i = 3; i < w.size(); ++i) {
      // Splits at the first equals sign, so level=3 becomes the pair level and 3. The value must
      // be a whole number; with no pairs on the line, the list passed on is empty.
      size_t eq = w[i].find('=');
      if (eq == std::string::npos) bad("expected FIELD=VALUE, got \"" + w[i] + "\"");
      fields.emplace_back(w[i].substr(0, eq), to_int(w[i].substr(eq + 1)));
    }
    std::string got;
    check(driver_->event_sent(w[2], fields, got), "event " + w[2], got.empty() ? "no such event" : got);
  }

  void expect_advert(const Words& w) {
    if (w[2] != "rewarded" && w[2] != "interstitial") bad("expect advert takes rewarded or interstitial");
    std::string got;
    check(driver_->advert_requested(w[2] == "rewarded", w[3], got), w[2] + " advert " + w[3],
          got.empty() ? "none requested" : got);
  }

  void print_pref(const Words& w) {
    // The store has one getter per type, so the stored type picks the getter; a key for which no
    // type is found prints (none).
    auto t = app_->prefs().type_of(w[2]);
    std::string v = !t                      ? "(none)"
                    : *t == PrefType::Int   ? std::to_string(app_->prefs().get_int(w[2]))
                    : *t == PrefType::Float ? show_number(app_->prefs().get_float(w[2]))
                                            : app_->prefs().get_string(w[2]);
    out_ << w[2] << " = " << v << "\n";
  }

  void print_field(const Words& w) {
    GameObject* obj = resolve(w[2]);
    auto [cls, field] = member(w[3]);
    Component* c = component(obj, cls, w[2]);
    const FieldInfo* f = c->class_info()->field(field);
    if (!f) bad(cls + " has no field " + field);
    out_ << w[2] << " " << w[3] << " = " << to_string(f->get(*c)) << "\n";
  }

  void print_static(const Words& w) { out_ << w[2] << " = " << to_string(static_value(w[2])) << "\n"; }

  // Each frame a handler runs goes through the Driver and so through its frame hook when there is
  // one; stepping the App directly would bypass a window's drawing.
  void step(int frames) {
    for (int i = 0; i < frames; ++i) driver_->frame();
  }

  static std::pair<std::string, std::string> member(const std::string& s) {
    // Only the first dot separates: Door.open gives Door and open, and a further dot stays in the
    // second half. A missing dot or an empty half is refused.
    size_t dot = s.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == s.size())
      bad("expected Component.member, got \"" + s + "\"");
    return {s.substr(0, dot), s.substr(dot + 1)};
  }

  // Finds the class by name, then the object's component of that class. It never returns null,
  // which is why callers use the result unchecked; `path` serves only the message.
  Component* component(GameObject* obj, const std::string& cls, const std::string& path) {
    const ClassInfo* info = app_->classes().find(cls);
    if (!info) bad("no component class " + cls);
    Component* c = obj ? obj->get_component(*info) : nullptr;
    if (!c) bad("\"" + path + "\" has no " + cls);
    return c;
  }

  // Finds one object by the first character or shape of `p`: #TAG[i], @Class, a path with slashes,
  // or a bare name. Null means nothing matched, while a malformed index or an unknown class
  // throws.
  GameObject* find_plain(const std::string& p) {
    if (p.empty()) return nullptr;
    if (p[0] == '#') {
      std::string tag = p.substr(1);
      size_t index = 0;
      if (size_t br = tag.find('['); br != std::string::npos) {
        if (tag.back() != ']') bad("expected #TAG[i]");
        // For Enemy[2] the bracket is at 5 and the size is 8, so one character from position 6 is
        // read, the 2. A negative index turns into a huge size_t and matches nothing.
        index = static_cast<size_t>(to_int(tag.substr(br + 1, tag.size() - br - 2)));
        tag = tag.substr(0, br);
      }
      std::vector<GameObject*> all;
      app_->for_each_object([&](GameObject& o) {
        // The index counts active objects only, in the order of the walk, so it can point at
        // another object once an earlier one is switched off.
        if (o.active_in_hierarchy() && o.compare_tag(tag)) all.push_back(&o);
      });
      return index < all.size() ? all[index] : nullptr;
    }
    if (p[0] == '@') {
      std::string cls = p.substr(1);
      const ClassInfo* info = app_->classes().find(cls);
      if (!info) bad("no component class " + cls);
      GameObject* found = nullptr;
      app_->for_each_object([&](GameObject& o) {
        // Keeps the first object that has the component, active or not; the walk goes on, but
        // later matches are ignored.
        if (!found && o.get_component(*info)) found = &o;
      });
      return found;
    }
    if (p.find('/') != std::string::npos) {
      // The full path is tried in the active scene, then in the persistent one. After that, an
      // object with the first name may be the start: for Canvas/Panel/Close each Canvas is asked
      // for Panel/Close below it.
      for (Scene* s : {&app_->active_scene(), &app_->persistent_scene()})
        if (GameObject* o = s->find_path(p)) return o;
      size_t slash = p.find('/');
      for (GameObject* o : app_->find_all_named(p.substr(0, slash)))
        if (GameObject* r = o->find(p.substr(slash + 1))) return r;
      return nullptr;
    }
    auto named = app_->find_all_named(p);
    // Several objects may share a name; an active one is preferred, and an inactive one is
    // returned only when there is no other.
    for (GameObject* o : named)
      if (o->active_in_hierarchy()) return o;
    return named.empty() ? nullptr : named.front();
  }

  // Resolves a PATH; a path naming nothing cannot be run (exit 2) unless `allow_missing`.
  GameObject* resolve(const std::string& path, bool allow_missing = false) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Cuts the path at each > sign: A>B.c>D.e gives A, B.c and D.e. That means: find A, read field
    // c of its component B, go to the object it refers to, and read field e of D there.
    for (size_t gt; (gt = path.find('>', start)) != std::string::npos; start = gt + 1)
      parts.push_back(path.substr(start, gt - start));
    parts.push_back(path.substr(start));
    GameObject* obj = find_plain(parts[0]);
    // An empty reference on the way sets obj to null and ends the walk, so it is handled like a
    // path that names nothing.
    for (size_t i = 1; i < parts.size() && obj; ++i) {
      auto [cls, field] = member(parts[i]);
      Component* c = component(obj, cls, path);
      const FieldInfo* f = c->class_info()->field(field);
      if (!f) bad(cls + " has no field " + field);
      Value v = f->get(*c);
      // A reference to a component leads to the object that component sits on, so the next step
      // can name any component of that object.
      if (v.is<Ref<GameObject>>())
        obj = v.as<Ref<GameObject>>().get();
      else if (v.is<Ref<Component>>())
        obj = v.as<Ref<Component>>() ? &v.as<Ref<Component>>()->game_object() : nullptr;
      else
        bad(cls + "." + field + " is not a reference");
    }
    if (!obj && !allow_missing) bad("\"" + path + "\" names nothing");
    return obj;
  }

  // Turns a word into a Value of the kind the field declares, so that `set` can hand it to the
  // field. Kinds without a case of their own are refused.
  Value parse_value(const TypeDesc& t, const std::string& s) {
    switch (t.kind) {
      case FieldKind::Bool:
        if (s != "true" && s != "false") bad("expected true or false");
        return Value(s == "true");
      case FieldKind::Int:
        return Value(to_int(s));
      case FieldKind::Float:
        return Value(static_cast<float>(to_number(s)));
      case FieldKind::String:
        return Value(s);
      case FieldKind::Vec3: {
        float x, y, z;
        // All three numbers are needed, as in 1,0.5,-2; spaces after a comma are accepted if the
        // whole word is quoted.
        if (std::sscanf(s.c_str(), "%f,%f,%f", &x, &y, &z) != 3) bad("expected x,y,z");
        return Value(Vec3{x, y, z});
      }
      case FieldKind::Object:
        // The word none stands for an empty reference and becomes an empty Value; anything else is
        // a PATH and must name an object.
        return s == "none" ? Value{} : Value(Ref<GameObject>(resolve(s)));
      case FieldKind::Component: {
        if (s == "none") return Value{};
        GameObject* o = resolve(s);
        // Takes the first component the field's class test accepts; a field without such a test
        // gets the object's first component.
        for (Component* c : o->components())
          if (!t.accepts || t.accepts(c)) return Value(Ref<Component>(c));
        bad("\"" + s + "\" has no component of the field's class");
      }
      default:
        bad("set cannot write a " + describe(t) + " field");
    }
  }

  void check(bool ok, const std::string& what, const std::string& got) {
    if (!ok) failed("expected " + what + ", got " + got);
  }

  void expect_value(const Value& v, const std::string& op, const std::string& want, const std::string& what) {
    if (!is_op(op)) bad("\"" + op + "\" is not one of == != < <= > >=");
    // Numbers and bools are compared as doubles, so a true bool is 1 and matches both `== true`
    // and `== 1`.
    if (v.is<int>() || v.is<float>() || v.is<bool>()) {
      double a = v.is<int>() ? v.as<int>() : v.is<float>() ? v.as<float>() : (v.as<bool>() ? 1 : 0);
      double b = to_number(want);
      check(numbers_equal_compare(a, op, b), what + " " + op + " " + want, to_string(v));
      return;
    }
    // Everything else is compared as text, where ordering goes character by character and "10" <
    // "9" holds. An empty value reads as none, so `== none` tests for an unset reference.
    std::string got = v.empty() ? "none" : to_string(v);
    check(compare(got, op, want), what + " " + op + " " + want, got);
  }

  Value static_value(const std::string& name) {
    auto [cls, field] = member(name);
    const ClassInfo* info = app_->classes().find(cls);
    if (!info) bad("no component class " + cls);
    const StaticFieldInfo* f = info->static_field(field);
    if (!f) bad(cls + " has no static " + field);
    // Statics are read through the App and so belong to the running game; after `restart` they
    // come from the new one.
    return f->get(*app_);
  }

  // Not owned: the App belongs to the caller of run_script_on, or to run_script, whose restart
  // function replaces it.
  App* app_;
  std::ostream& out_;
  std::unique_ptr<Driver> driver_;
  Restart restart_;
};

std::span<const Command> Runner::commands() {
  // The table sits inside a member function because the handlers it points to are private. It is
  // static, so the Command pointers kept in the parsed lines stay valid for the whole run.
  static constexpr Command table[] = {
      {"seed", 1, 1, "seed N", &Runner::seed},
      {"fresh-install", 0, 0, "fresh-install", &Runner::fresh_install},
      {"pref", 3, 3, "pref int|float|string KEY VALUE", &Runner::pref},
      {"clock", 1, 1, "clock HH:MM:SS", &Runner::clock},
      {"mission", 1, 2, "mission N [new-player]", &Runner::mission},
      {"scene", 1, 1, "scene NAME|INDEX", &Runner::scene},
      {"restart", 0, 0, "restart", &Runner::restart},
      {"frames", 1, 1, "frames N", &Runner::frames},
      {"wait", 1, 1, "wait SECONDS", &Runner::wait},
      {"wait-game", 1, 1, "wait-game SECONDS", &Runner::wait_game},
      {"close-briefing", 0, 0, "close-briefing", &Runner::close_briefing},
      {"aim", 1, 2, "aim PATH [head|body]", &Runner::aim},
      {"look", 2, 2, "look DX DY", &Runner::look},
      {"zoom", 1, 1, "zoom STEP", &Runner::zoom},
      {"fire", 0, 0, "fire", &Runner::fire},
      {"press", 1, 1, "press KEY|BUTTON", &Runner::press},
      {"hold", 2, 2, "hold KEY|BUTTON SECONDS", &Runner::hold},
      {"tap", 1, 1, "tap PATH", &Runner::tap},
      {"call", 2, 3, "call PATH Component.operation [ARG]", &Runner::call},
      {"activate", 2, 2, "activate PATH true|false", &Runner::activate},
      {"set", 3, 3, "set PATH Component.field VALUE", &Runner::set},
      {"advert", 1, 1, "advert complete|close", &Runner::advert},
      {"adverts", 1, 1, "adverts local", &Runner::adverts},
      {"focus", 1, 1, "focus lost|gained", &Runner::focus},
      {"expect pref", 4, 4, "expect pref int|float|string KEY OP VALUE", &Runner::expect_pref},
      {"expect field", 4, 4, "expect field PATH Component.field OP VALUE", &Runner::expect_field},
      {"expect static", 3, 3, "expect static Class.field OP VALUE", &Runner::expect_static},
      {"expect active", 2, 2, "expect active PATH true|false", &Runner::expect_active},
      {"expect gone", 1, 1, "expect gone PATH", &Runner::expect_gone},
      {"expect text", 3, 3, "expect text PATH ==|!= TEXT", &Runner::expect_text},
      {"expect timescale", 2, 2, "expect timescale OP VALUE", &Runner::expect_timescale},
      {"expect scene", 1, 1, "expect scene NAME|INDEX", &Runner::expect_scene},
      {"expect requested", 1, 1, "expect requested SCENE", &Runner::expect_requested},
      {"expect event", 1, -1, "expect event NAME [FIELD=VALUE ...]", &Runner::expect_event},
      {"expect advert", 2, 2, "expect advert rewarded|interstitial PLACEMENT", &Runner::expect_advert},
      {"print pref", 1, 1, "print pref KEY", &Runner::print_pref},
      {"print field", 2, 2, "print field PATH Component.field", &Runner::print_field},
      {"print static", 1, 1, "print static Class.field", &Runner::print_static},
  };
  return table;
}

// The command a line names, or null with the reason. `expect` and `print` name a kind in their
// second word; a line that gives none or an unknown one is told the kinds there are.
const Command* find_command(const Words& w, std::string& why) {
  auto named = [](std::string_view name) -> const Command* {
    for (const Command& c : Runner::commands())
      if (c.name == name) return &c;
    return nullptr;
  };
  // The two-word name is tried first. In `expect pref int K == 1` it matches and leaves 6 - 2 = 4
  // arguments; in `aim PATH head` no such name exists, so aim matches alone with 3 - 1 = 2.
  const Command* command = w.size() >= 2 ? named(w[0] + " " + w[1]) : nullptr;
  size_t name_words = 2;
  if (!command) {
    command = named(w[0]);
    name_words = 1;
  }
  if (command) {
    int args = static_cast<int>(w.size() - name_words);
    if (args >= command->min_args && (command->max_args < 0 || args <= command->max_args)) return command;
    why = "wrong number of arguments for " + std::string(command->name) +
          "; usage: " + std::string(command->usage);
    return nullptr;
  }
  std::string kinds;
  // Collects the second words of the names that start with this word and a space, so `print` alone
  // gives pref|field|static. If there are none, the word is no command at all.
  for (const Command& c : Runner::commands())
    if (c.name.size() > w[0].size() && c.name.starts_with(w[0]) && c.name[w[0].size()] == ' ')
      kinds += (kinds.empty() ? "" : "|") + std::string(c.name.substr(w[0].size() + 1));
  if (kinds.empty())
    why = "unknown command \"" + w[0] + "\"";
  else
    why = (w.size() == 1 ? "wrong number of arguments for " + w[0]
                         : "unknown kind \"" + w[1] + "\" for " + w[0]) +
          "; usage: " + w[0] + " " + kinds + " ...";
  return nullptr;
}

struct Line {
  int number;
  Words words;
  const Command* command;
};
using Lines = std::vector<Line>;

// The whole file, or false with one line naming it and the cause: a read error (a folder, a
// failing device) is not taken for the end of the script, and an endless or huge file is refused
// once it passes the size limit.
bool read_script_file(const std::filesystem::path& file, std::string& all, std::ostream& err) {
  // Owning the handle this way closes the file on each of the returns below.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!f) {
    err << "sniper: " << file.string() << ": cannot open the script: " << std::strerror(errno) << "\n";
    return false;
  }
  char buf[64 * 1024];
  std::size_t got = 0;
  while ((got = std::fread(buf, 1, sizeof buf, f.get())) > 0) {
    // The size is checked after each block, so no more than the limit plus one 64 KiB buffer is
    // ever held.
    all.append(buf, got);
    if (all.size() > kMaxScriptBytes) {
      err << "sniper: " << file.string() << ": the script is larger than " << kMaxScriptBytes / 1024
          << " KiB\n";
      return false;
    }
  }
  if (std::ferror(f.get())) {
    err << "sniper: " << file.string() << ": cannot read the script: " << std::strerror(errno) << "\n";
    return false;
  }
  return true;
}

// Reads and checks every line first, so a typo fails before anything runs.
bool read_script(const std::filesystem::path& file, Lines& lines, std::ostream& err) {
  std::string all;
  if (!read_script_file(file, all, err)) return false;
  std::istringstream in(all);
  std::string text;
  int n = 0;
  while (std::getline(in, text)) {
    // Blank and comment lines are counted too, so a message gives the line number an editor shows.
    ++n;
    Words words;
    std::string why;
    if (!split_script_line(text, words, why)) {
      err << file.string() << ": line " << n << ": " << text << "\n  " << why << "\n";
      return false;
    }
    if (words.empty()) continue;
    const Command* command = find_command(words, why);
    if (!command) {
      err << file.string() << ": line " << n << ": " << text << "\n  " << why << "\n";
      return false;
    }
    lines.push_back({n, std::move(words), command});
  }
  return true;
}

// Runs the lines in order and stops at the first one that throws a LineError; the lines after it
// are not run. Returns 0 when all went through, otherwise the error's code.
int play(Runner& runner, const std::filesystem::path& file, const Lines& lines, std::ostream& err) {
  for (const auto& [num, words, command] : lines) {
    try {
      runner.run(*command, words);
    } catch (const LineError& e) {
      std::string joined;
      // Puts the words back together for the message, with quotes round those that contain a
      // space. A failed expectation leaves this text out, since its message already says what was
      // expected and found.
      for (const auto& w : words)
        joined += (joined.empty() ? "" : " ") + (w.find(' ') != std::string::npos ? "\"" + w + "\"" : w);
      err << file.string() << ": line " << num << ": " << (e.code == 1 ? "" : joined + "\n  ") << e.message
          << "\n";
      return e.code;
    }
  }
  return 0;
}

// The sink belongs to one App, so this is called again for the App that a restart creates. Lines
// below warning level are dropped.
void log_to(App& app, std::ostream& err) {
  app.log().set_sink([&err](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Warning)
      err << (level == LogLevel::Error ? "error: " : "warning: ") << line << "\n";
  });
}

}  // namespace

int run_script(const std::filesystem::path& file, const ScriptOptions& options, std::ostream& out,
               std::ostream& err) {
  Lines lines;
  if (!read_script(file, lines, err)) return 2;
  std::filesystem::path data = options.data_dir;
  bool temporary = data.empty();
  if (temporary) {
    // The process id and a random number keep the folders of runs going on at the same time apart.
    std::random_device rd;
    data = std::filesystem::temp_directory_path() /
           ("sniper-script-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
  }
  int code = 0;
  {
    GameOptions go;
    go.assets_dir = options.assets_dir;
    go.data_dir = data;
    auto app = make_game_app(go);
    log_to(*app, err);
    if (build_list_accepted(*app, err)) {
      Runner runner(*app, out, [&app, &go, &err]() {
        // The old game must close before the new one is built, or both would have the same data
        // folder open and the new one could start without the old one's last saves.
        app.reset();
        app = make_game_app(go);
        log_to(*app, err);
        return app.get();
      });
      code = play(runner, file, lines, err);
    } else {
      code = 1;
    }
  }
  // The block above has ended, so the Runner and then the App are gone and nothing of this game
  // still uses the folder when it is removed.
  if (temporary) {
    std::error_code ec;
    // The error_code form does not throw, so a folder that cannot be removed leaves the script's
    // own result unchanged.
    std::filesystem::remove_all(data, ec);
  }
  return code;
}

int run_script_on(App& app, const std::filesystem::path& file, std::function<void()> frame, std::ostream& out,
                  std::ostream& err) {
  Lines lines;
  if (!read_script(file, lines, err)) return 2;
  // No restart function is passed, so the `restart` command is refused: this App belongs to the
  // caller.
  Runner runner(app, out);
  // Set before the first line runs, so that each frame of the script goes through the caller's
  // function.
  runner.driver().set_frame_hook(std::move(frame));
  return play(runner, file, lines, err);
}

}  // namespace app
