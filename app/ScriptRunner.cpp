#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <sstream>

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
#include "game/common/Calls.h"

namespace app {

using namespace eng;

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
      have = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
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

constexpr double kFrame = 1.0 / 60.0;

// A line that cannot be run (exit 2) or an expectation that failed (exit 1).
struct LineError {
  int code;
  std::string message;
};

[[noreturn]] void bad(const std::string& why) { throw LineError{2, why}; }
[[noreturn]] void failed(const std::string& why) { throw LineError{1, why}; }

int to_int(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) bad("\"" + s + "\" is not a whole number");
  return v;
}

double to_number(const std::string& s) {
  if (s == "true") return 1;
  if (s == "false") return 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) bad("\"" + s + "\" is not a number");
  return v;
}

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
  return a >= b;
}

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

class Runner {
 public:
  Runner(App& app, std::ostream& out) : app_(&app), out_(out), driver_(app) {}
  Driver& driver() { return driver_; }

  void run(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    auto need = [&](size_t lo, size_t hi) {
      if (w.size() < lo || w.size() > hi)
        bad(cmd + " takes " +
            (lo == hi ? std::to_string(lo - 1) : std::to_string(lo - 1) + " to " + std::to_string(hi - 1)) +
            " arguments");
    };
    if (cmd == "seed") {
      need(2, 2);
      app_->random().seed(static_cast<uint32_t>(to_int(w[1])));
    } else if (cmd == "pref") {
      need(4, 4);
      set_pref(w[1], w[2], w[3]);
    } else if (cmd == "clock") {
      need(2, 2);
      int h = 0, m = 0, s = 0;
      if (std::sscanf(w[1].c_str(), "%d:%d:%d", &h, &m, &s) != 3 || h < 0 || h > 23 || m < 0 || m > 59 ||
          s < 0 || s > 59)
        bad("the clock is HH:MM:SS");
      driver_.set_clock(h * 3600 + m * 60 + s);
    } else if (cmd == "mission") {
      need(2, 3);
      int n = to_int(w[1]);
      if (n < 0 || n > 48) bad("missions are 0 to 48");
      if (w.size() == 3 && w[2] != "new-player") bad("the only option of mission is new-player");
      if (!start_mission(*app_, n, w.size() == 3)) bad("the mission scene does not load");
      step(1);
    } else if (cmd == "scene") {
      need(2, 2);
      bool ok = std::all_of(w[1].begin(), w[1].end(), ::isdigit) ? app_->scenes().load(to_int(w[1]))
                                                                 : app_->scenes().load(w[1]);
      if (!ok) bad("no scene \"" + w[1] + "\" in the build list");
      step(1);
    } else if (cmd == "frames") {
      need(2, 2);
      int n = to_int(w[1]);
      if (n < 0) bad("frames must not be negative");
      step(n);
    } else if (cmd == "wait") {
      need(2, 2);
      double s = to_number(w[1]);
      if (s < 0) bad("wait must not be negative");
      step(static_cast<int>(std::lround(s * 60)));
    } else if (cmd == "wait-game") {
      need(2, 2);
      double s = to_number(w[1]);
      if (s < 0) bad("wait-game must not be negative");
      double until = app_->clock().time + s - 1e-9;
      int limit = 10 * 60 * 60;
      while (app_->clock().time < until) {
        if (--limit < 0)
          failed("the game clock did not advance " + w[1] + " s within 10 minutes of real time");
        step(1);
      }
    } else if (cmd == "close-briefing") {
      need(1, 1);
      std::string why;
      if (!driver_.close_briefing(why)) failed(why);
    } else if (cmd == "aim") {
      need(2, 3);
      bool head = w.size() == 2 || w[2] == "head";
      if (w.size() == 3 && w[2] != "head" && w[2] != "body") bad("aim takes head or body");
      GameObject* target = resolve(w[1]);
      std::string why;
      if (!driver_.aim(*target, head, why)) failed(why);
    } else if (cmd == "look") {
      need(3, 3);
      app_->input().feed_axis("Mouse X", static_cast<float>(to_number(w[1])));
      app_->input().feed_axis("Mouse Y", static_cast<float>(to_number(w[2])));
      step(1);
    } else if (cmd == "zoom") {
      need(2, 2);
      std::string why;
      if (!driver_.zoom(static_cast<float>(to_number(w[1])), why)) failed(why);
    } else if (cmd == "fire") {
      need(1, 1);
      driver_.fire();
    } else if (cmd == "press" || cmd == "hold") {
      need(cmd == "press" ? 2 : 3, cmd == "press" ? 2 : 3);
      int frames = cmd == "press" ? 1 : std::max(1, static_cast<int>(std::lround(to_number(w[2]) * 60)));
      Key k = key_from_name(w[1]);
      if (k != Key::None)
        app_->input().feed_key(k, true);
      else
        app_->input().feed_button(w[1], true);
      step(frames);
      if (k != Key::None)
        app_->input().feed_key(k, false);
      else
        app_->input().feed_button(w[1], false);
      step(1);
    } else if (cmd == "tap") {
      need(2, 2);
      GameObject* obj = resolve(w[1]);
      std::string why;
      if (!driver_.tap(*obj, why)) bad(why);
    } else if (cmd == "call") {
      need(3, 4);
      GameObject* obj = resolve(w[1]);
      auto [cls, op] = member(w[2]);
      Component* c = component(obj, cls, w[1]);
      const OpInfo* info = c->class_info()->op(op);
      if (!info) bad(cls + " has no operation " + op);
      Value arg;
      if (w.size() == 4) {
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
    } else if (cmd == "set") {
      need(4, 4);
      GameObject* obj = resolve(w[1]);
      auto [cls, field] = member(w[2]);
      Component* c = component(obj, cls, w[1]);
      const FieldInfo* f = c->class_info()->field(field);
      if (!f) bad(cls + " has no field " + field);
      try {
        f->set(*c, parse_value(f->type, w[3]));
      } catch (const std::invalid_argument& e) {
        bad(std::string(e.what()));
      }
    } else if (cmd == "advert") {
      need(2, 2);
      if (w[1] != "complete" && w[1] != "close") bad("advert takes complete or close");
      driver_.set_advert_outcome(w[1] == "complete");
    } else if (cmd == "focus") {
      need(2, 2);
      if (w[1] != "lost" && w[1] != "gained") bad("focus takes lost or gained");
      app_->set_focus(w[1] == "gained");
    } else if (cmd == "expect") {
      if (w.size() < 2) bad("expect what?");
      expect(w);
    } else if (cmd == "print") {
      print(w);
    } else {
      bad("unknown command \"" + cmd + "\"");
    }
  }

 private:
  void step(int frames) {
    for (int i = 0; i < frames; ++i) driver_.frame();
  }

  void set_pref(const std::string& type, const std::string& key, const std::string& value) {
    PrefsStore& p = app_->prefs();
    if (type == "int")
      p.set_int(key, to_int(value));
    else if (type == "float")
      p.set_float(key, static_cast<float>(to_number(value)));
    else if (type == "string")
      p.set_string(key, value);
    else
      bad("the type is int, float or string");
  }

  static std::pair<std::string, std::string> member(const std::string& s) {
    size_t dot = s.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == s.size())
      bad("expected Component.member, got \"" + s + "\"");
    return {s.substr(0, dot), s.substr(dot + 1)};
  }

  Component* component(GameObject* obj, const std::string& cls, const std::string& path) {
    if (!app_->classes().find(cls)) bad("no component class " + cls);
    Component* c = game::find_component(obj, cls);
    if (!c) bad("\"" + path + "\" has no " + cls);
    return c;
  }

  GameObject* find_plain(const std::string& p) {
    if (p.empty()) return nullptr;
    if (p[0] == '#') {
      std::string tag = p.substr(1);
      size_t index = 0;
      if (size_t br = tag.find('['); br != std::string::npos) {
        if (tag.back() != ']') bad("expected #TAG[i]");
        index = static_cast<size_t>(to_int(tag.substr(br + 1, tag.size() - br - 2)));
        tag = tag.substr(0, br);
      }
      std::vector<GameObject*> all;
      app_->for_each_object([&](GameObject& o) {
        if (o.active_in_hierarchy() && o.compare_tag(tag)) all.push_back(&o);
      });
      return index < all.size() ? all[index] : nullptr;
    }
    if (p[0] == '@') {
      std::string cls = p.substr(1);
      if (!app_->classes().find(cls)) bad("no component class " + cls);
      GameObject* found = nullptr;
      app_->for_each_object([&](GameObject& o) {
        if (!found && game::find_component(&o, cls)) found = &o;
      });
      return found;
    }
    if (p.find('/') != std::string::npos) {
      for (Scene* s : {&app_->active_scene(), &app_->persistent_scene()})
        if (GameObject* o = s->find_path(p)) return o;
      size_t slash = p.find('/');
      for (GameObject* o : app_->find_all_named(p.substr(0, slash)))
        if (GameObject* r = o->find(p.substr(slash + 1))) return r;
      return nullptr;
    }
    auto named = app_->find_all_named(p);
    for (GameObject* o : named)
      if (o->active_in_hierarchy()) return o;
    return named.empty() ? nullptr : named.front();
  }

  // Resolves a PATH; a path naming nothing cannot be run (exit 2) unless `allow_missing`.
  GameObject* resolve(const std::string& path, bool allow_missing = false) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t gt; (gt = path.find('>', start)) != std::string::npos; start = gt + 1)
      parts.push_back(path.substr(start, gt - start));
    parts.push_back(path.substr(start));
    GameObject* obj = find_plain(parts[0]);
    for (size_t i = 1; i < parts.size() && obj; ++i) {
      auto [cls, field] = member(parts[i]);
      Component* c = component(obj, cls, path);
      const FieldInfo* f = c->class_info()->field(field);
      if (!f) bad(cls + " has no field " + field);
      Value v = f->get(*c);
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
        if (std::sscanf(s.c_str(), "%f,%f,%f", &x, &y, &z) != 3) bad("expected x,y,z");
        return Value(Vec3{x, y, z});
      }
      case FieldKind::Object:
        return s == "none" ? Value{} : Value(Ref<GameObject>(resolve(s)));
      case FieldKind::Component: {
        if (s == "none") return Value{};
        GameObject* o = resolve(s);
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
    if (v.is<int>() || v.is<float>() || v.is<bool>()) {
      double a = v.is<int>() ? v.as<int>() : v.is<float>() ? v.as<float>() : (v.as<bool>() ? 1 : 0);
      double b = to_number(want);
      check(numbers_equal_compare(a, op, b), what + " " + op + " " + want, to_string(v));
      return;
    }
    std::string got = v.empty() ? "none" : to_string(v);
    check(compare(got, op, want), what + " " + op + " " + want, got);
  }

  void expect(const std::vector<std::string>& w) {
    const std::string& kind = w[1];
    auto need = [&](size_t n) {
      if (w.size() != n) bad("expect " + kind + " takes " + std::to_string(n - 2) + " arguments");
    };
    if (kind == "pref") {
      need(6);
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
    } else if (kind == "field") {
      need(6);
      GameObject* obj = resolve(w[2]);
      auto [cls, field] = member(w[3]);
      Component* c = component(obj, cls, w[2]);
      const FieldInfo* f = c->class_info()->field(field);
      if (!f) bad(cls + " has no field " + field);
      expect_value(f->get(*c), w[4], w[5], w[3]);
    } else if (kind == "static") {
      need(5);
      expect_value(static_value(w[2]), w[3], w[4], w[2]);
    } else if (kind == "active") {
      need(4);
      if (w[3] != "true" && w[3] != "false") bad("expect active takes true or false");
      GameObject* obj = resolve(w[2]);
      bool on = obj->active_in_hierarchy();
      check(on == (w[3] == "true"), w[2] + " active " + w[3], on ? "true" : "false");
    } else if (kind == "gone") {
      need(3);
      GameObject* obj = resolve(w[2], true);
      check(obj == nullptr, w[2] + " gone", obj ? "it is still there" : "");
    } else if (kind == "text") {
      need(5);
      GameObject* obj = resolve(w[2]);
      Component* c = component(obj, "Text", w[2]);
      Value v = c->class_info()->field("text")->get(*c);
      std::string got = v.is<std::string>() ? v.as<std::string>() : to_string(v);
      if (w[3] != "==" && w[3] != "!=") bad("expect text compares with == or !=");
      check(compare(got, w[3], w[4]), "text " + w[3] + " \"" + w[4] + "\"", "\"" + got + "\"");
    } else if (kind == "timescale") {
      need(4);
      expect_value(Value(app_->clock().time_scale), w[2], w[3], "time scale");
    } else if (kind == "event") {
      if (w.size() < 3) bad("expect event NAME [FIELD=VALUE ...]");
      std::vector<std::pair<std::string, int>> fields;
      for (size_t i = 3; i < w.size(); ++i) {
        size_t eq = w[i].find('=');
        if (eq == std::string::npos) bad("expected FIELD=VALUE, got \"" + w[i] + "\"");
        fields.emplace_back(w[i].substr(0, eq), to_int(w[i].substr(eq + 1)));
      }
      std::string got;
      check(driver_.event_sent(w[2], fields, got), "event " + w[2], got.empty() ? "no such event" : got);
    } else if (kind == "advert") {
      need(4);
      if (w[2] != "rewarded" && w[2] != "interstitial") bad("expect advert takes rewarded or interstitial");
      std::string got;
      check(driver_.advert_requested(w[2] == "rewarded", w[3], got), w[2] + " advert " + w[3],
            got.empty() ? "none requested" : got);
    } else {
      bad("unknown expectation \"" + kind + "\"");
    }
  }

  Value static_value(const std::string& name) {
    auto [cls, field] = member(name);
    const ClassInfo* info = app_->classes().find(cls);
    if (!info) bad("no component class " + cls);
    const StaticFieldInfo* f = info->static_field(field);
    if (!f) bad(cls + " has no static " + field);
    return f->get(*app_);
  }

  void print(const std::vector<std::string>& w) {
    if (w.size() < 3) bad("print pref|field|static ...");
    if (w[1] == "pref" && w.size() == 3) {
      auto t = app_->prefs().type_of(w[2]);
      std::string v = !t                      ? "(none)"
                      : *t == PrefType::Int   ? std::to_string(app_->prefs().get_int(w[2]))
                      : *t == PrefType::Float ? show_number(app_->prefs().get_float(w[2]))
                                              : app_->prefs().get_string(w[2]);
      out_ << w[2] << " = " << v << "\n";
    } else if (w[1] == "field" && w.size() == 4) {
      GameObject* obj = resolve(w[2]);
      auto [cls, field] = member(w[3]);
      Component* c = component(obj, cls, w[2]);
      const FieldInfo* f = c->class_info()->field(field);
      if (!f) bad(cls + " has no field " + field);
      out_ << w[2] << " " << w[3] << " = " << to_string(f->get(*c)) << "\n";
    } else if (w[1] == "static" && w.size() == 3) {
      out_ << w[2] << " = " << to_string(static_value(w[2])) << "\n";
    } else {
      bad("print pref KEY | print field PATH Component.field | print static Class.field");
    }
  }

  App* app_;
  std::ostream& out_;
  Driver driver_;
};

const std::map<std::string, std::pair<int, int>>& arity() {
  // Words after the command: at least, at most (-1: any number).
  static const std::map<std::string, std::pair<int, int>> table = {
      {"seed", {1, 1}},           {"pref", {3, 3}},   {"clock", {1, 1}},  {"mission", {1, 2}},
      {"scene", {1, 1}},          {"frames", {1, 1}}, {"wait", {1, 1}},   {"wait-game", {1, 1}},
      {"close-briefing", {0, 0}}, {"aim", {1, 2}},    {"look", {2, 2}},   {"zoom", {1, 1}},
      {"fire", {0, 0}},           {"press", {1, 1}},  {"hold", {2, 2}},   {"tap", {1, 1}},
      {"call", {2, 3}},           {"set", {3, 3}},    {"advert", {1, 1}}, {"focus", {1, 1}},
      {"expect", {2, -1}},        {"print", {2, 3}}};
  return table;
}

using Lines = std::vector<std::pair<int, std::vector<std::string>>>;

// Reads and checks every line first, so a typo fails before anything runs.
bool read_script(const std::filesystem::path& file, Lines& lines, std::ostream& err) {
  std::ifstream in(file);
  if (!in) {
    err << "sniper: " << file.string() << ": cannot open the script\n";
    return false;
  }
  std::string text;
  int n = 0;
  while (std::getline(in, text)) {
    ++n;
    std::vector<std::string> words;
    std::string why;
    if (!split_script_line(text, words, why)) {
      err << file.string() << ": line " << n << ": " << text << "\n  " << why << "\n";
      return false;
    }
    if (words.empty()) continue;
    auto it = arity().find(words[0]);
    int args = static_cast<int>(words.size()) - 1;
    if (it == arity().end() || args < it->second.first ||
        (it->second.second >= 0 && args > it->second.second)) {
      err << file.string() << ": line " << n << ": " << text << "\n  "
          << (it == arity().end() ? "unknown command \"" + words[0] + "\""
                                  : "wrong number of arguments for " + words[0])
          << "\n";
      return false;
    }
    lines.emplace_back(n, std::move(words));
  }
  return true;
}

int play(Runner& runner, const std::filesystem::path& file, const Lines& lines, std::ostream& err) {
  for (const auto& [num, words] : lines) {
    try {
      runner.run(words);
    } catch (const LineError& e) {
      std::string joined;
      for (const auto& w : words)
        joined += (joined.empty() ? "" : " ") + (w.find(' ') != std::string::npos ? "\"" + w + "\"" : w);
      err << file.string() << ": line " << num << ": " << (e.code == 1 ? "" : joined + "\n  ") << e.message
          << "\n";
      return e.code;
    }
  }
  return 0;
}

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
    Runner runner(*app, out);
    code = play(runner, file, lines, err);
  }
  if (temporary) {
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  return code;
}

int run_script_on(App& app, const std::filesystem::path& file, std::function<void()> frame, std::ostream& out,
                  std::ostream& err) {
  Lines lines;
  if (!read_script(file, lines, err)) return 2;
  Runner runner(app, out);
  runner.driver().set_frame_hook(std::move(frame));
  return play(runner, file, lines, err);
}

}  // namespace app
