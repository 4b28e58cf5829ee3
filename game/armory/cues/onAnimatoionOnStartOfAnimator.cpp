/*
 * On start it sets the bool parameter named by NameOfAnim to true on the Animator of the same
 * object; without an Animator it logs an error with the object's path and changes nothing.
 */
#include "game/armory/cues/onAnimatoionOnStartOfAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void onAnimatoionOnStartOfAnimator::start() {
  auto* animator = get_component<Animator>();
  if (!animator) {
    log().error("onAnimatoionOnStartOfAnimator on \"" + game_object().path() + "\": no Animator to set \"" +
                NameOfAnim + "\" on");
    return;
  }
  animator->set_bool(NameOfAnim, true);
}

void onAnimatoionOnStartOfAnimator::describe(ClassBuilder<onAnimatoionOnStartOfAnimator>& c) {
  c.field("NameOfAnim", &onAnimatoionOnStartOfAnimator::NameOfAnim);
}

}  // namespace game
