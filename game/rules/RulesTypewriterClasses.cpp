/*
 * Adds the five text-typing components to a class registry. The four AnimatedText variants are
 * separate types with separate keys, so each needs its own line to be found by name.
 */
#include "game/rules/RulesTypewriterClasses.h"

#include "engine/core/App.h"
#include "game/rules/AnimatedText.h"
#include "game/rules/AnimatedText1.h"
#include "game/rules/AnimatedText2.h"
#include "game/rules/AnimatedText3.h"
#include "game/rules/UITextTypeWriter.h"

namespace game {

void register_rules_classes_typewriter(eng::ClassRegistry& reg) {
  reg.add<AnimatedText>("AnimatedText");
  reg.add<AnimatedText1>("AnimatedText1");
  reg.add<AnimatedText2>("AnimatedText2");
  reg.add<AnimatedText3>("AnimatedText3");
  reg.add<UITextTypeWriter>("UITextTypeWriter");
}

}  // namespace game
