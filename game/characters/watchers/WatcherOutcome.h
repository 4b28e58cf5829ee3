// How the failure watchers reach the outcome controller: a mission is lost once, so a watcher
// reports only while nothing has decided the mission yet.
#pragma once

#include <string_view>

namespace eng {
class App;
class Component;
}  // namespace eng

namespace game {

class GameStat;

// True once a decisive kill is on its way to its target, a shot has failed the mission, a kill was
// granted by the rules, a failure entry has run or the mission is won. A group member hit leaves
// the mission open: the rest of the group can still get away.
bool mission_decided(eng::App& app);

// The outcome controller on "Veltor Script" while the mission is undecided, else null. A missing
// controller is reported in one line naming the watcher and its operation.
GameStat* undecided_outcome(const eng::Component& watcher, std::string_view op);

}  // namespace game
