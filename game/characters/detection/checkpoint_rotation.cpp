/*
 * Turns its object about z by 20 degrees a second, scaled by frame time, so a full turn takes 18
 * seconds.
 */
#include "game/characters/detection/checkpoint_rotation.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void checkpoint_rotation::update() { game_object().rotate({0, 0, kDegreesPerSecond * time().delta}); }

void checkpoint_rotation::describe(ClassBuilder<checkpoint_rotation>&) {}

}  // namespace game
