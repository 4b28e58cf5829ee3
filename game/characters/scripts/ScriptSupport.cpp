/*
 * Gives the mission scripts their shared lookups and small actions, so that each script need not
 * handle absent objects itself. The functions keep no pointers: they look up the scene's objects
 * by name, tag or instance on each call and answer null, empty or false, or do nothing, when one
 * is absent. The one thing remembered between calls is whether the absent enemy counter was
 * already logged. Level5Work and Level9Work build their return fire from these pieces.
 */
#include "game/characters/scripts/ScriptSupport.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/LevelAIScript.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/EnemyCounter.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_briefing_script.h"
#include "game/rules/mission_initial_work.h"

namespace game::scripts {

using namespace eng;

namespace {

// Per scene: the missing enemy counter is reported once, not every frame.
struct ScriptSupportStatics {
  bool counter_missing_reported = false;
};

}  // namespace

// An absent counter gives an empty value rather than 0, so callers must test for it first;
// otherwise it could pass for a mission with no enemies left.
std::optional<int> enemies_left(Component& self) {
  if (EnemyCounter* counter = EnemyCounter::instance(self.app())) return counter->TotalEnemies;
  // Held by reference so that setting it lasts beyond this call. The flag is shared by all
  // scripts, so only the first one to ask is named in the log.
  bool& reported = self.app().statics<ScriptSupportStatics>().counter_missing_reported;
  if (!reported) {
    reported = true;
    self.log().error(std::string(self.class_name()) + " on \"" + self.game_object().path() +
                     "\": no enemy counter is up; the reactions that wait on the enemies left never fire");
  }
  return std::nullopt;
}

bool mission_open(App& app) { return app.statics<GunStatics>().Var1 == 0; }

// Changes nothing itself: it only decides whether a failure may still be reported, and the caller
// reports it through the returned GameStat. The op text serves the log line alone.
GameStat* outcome_for_failure(Component& self, const char* op) {
  GameObject* script = self.app().find(names::Veltor_Script);
  GameStat* stat = script ? script->get_component<GameStat>() : nullptr;
  if (!stat) {
    self.log().error(std::string(self.class_name()) + "." + op +
                     ": no GameStat on \"Veltor Script\"; the mission is not failed");
    return nullptr;
  }
  // Silent on purpose for callers: a decided mission is a normal case here, unlike the absent
  // GameStat above, which is logged.
  if (stat->flag_fail || stat->a == 1) return nullptr;
  return stat;
}

mission_initial_work* rules_for(Component& self, const char* order) {
  mission_initial_work* rules = mission_initial_work::instance(self.app());
  if (!rules)
    self.log().error(std::string(self.class_name()) + " on \"" + self.game_object().path() +
                     "\": no mission rule set is up; the order " + order + " is not given");
  return rules;
}

// An absent "Levels" object or script counts as disabled.
bool level_ai_enabled(App& app) {
  GameObject* levels = app.find(names::Levels);
  LevelAIScript* ai = levels ? levels->get_component<LevelAIScript>() : nullptr;
  return ai && ai->enabled();
}

bool bullet_in_flight(App& app) { return app.find(names::Bullet_Clone) != nullptr; }

// Level5Work numbers the guns by position in this list, so a collider let through by mistake would
// shift the gun numbers of those after it.
std::vector<GameObject*> characters_tagged(App& app, std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* obj : app.find_all_with_tag(tag))
    if (obj->get_component<Behaviour_AI>()) out.push_back(obj);
  return out;
}

void face(GameObject& who, const GameObject& target) { who.look_at(target.position()); }

bool set_anim_bool(GameObject& who, std::string_view flag, bool on) {
  // An animator on the character itself wins; the children are searched only when it has none.
  Animator* anim = who.get_component<Animator>();
  if (!anim) anim = who.get_component_in_children<Animator>(true);
  if (!anim) return false;
  anim->set_bool(flag, on);
  return true;
}

void show(GameObject* obj, bool on) {
  if (obj) obj->set_active(on);
}

void show_score_line(App& app) {
  mission_briefing_script* briefing = mission_briefing_script::instance(app);
  if (!briefing || !briefing->score_text) return;
  briefing->score_text->set_enabled(true);
  // Read from the preferences on each call, so the line follows the stored total; with none stored
  // it shows "Score 0".
  briefing->score_text->text = "Score " + std::to_string(app.prefs().get_int(keys::total_score, 0));
}

void place_enemy_gun(App& app, int i) {
  GameObject* gun = app.find(names::Enemy_Gun_n(i));
  GameObject* pose = app.find(names::Gun_Pos_n(i));
  // Both must exist; with either one absent the gun stays where it is.
  if (gun && pose) gun->set_position_and_rotation(pose->position(), pose->rotation());
}

void show_enemy_gun_flashes(App& app, int count, bool on) {
  // Gun numbers start at 1 and include count: a count of 3 covers guns 1, 2 and 3, and a number
  // without a gun is passed over.
  for (int i = 1; i <= count; ++i)
    if (GameObject* gun = app.find(names::Enemy_Gun_n(i)))
      if (GameObject* flash = gun->child(0)) flash->set_active(on);
}

}  // namespace game::scripts
