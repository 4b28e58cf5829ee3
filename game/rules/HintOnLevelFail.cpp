/*
 * Opens the web address listed for the current mission, taken from URL by the stored mission
 * index.
 */
#include "game/rules/HintOnLevelFail.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"  // the browser
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"

namespace game {

using namespace eng;

void HintOnLevelFail::OpenHint() {
  int index = stored::mission(app(), keys::level_num);
  // The list may be empty or too short for this mission; then the log names its size and the
  // index, and no page opens.
  if (index < 0 || index >= static_cast<int>(URL.size())) {
    log().error("HintOnLevelFail.OpenHint on '" + game_object().path() + "': URL has " +
                std::to_string(URL.size()) + " addresses, none for mission index " + std::to_string(index));
    return;
  }
  app().system<Services>().platform().open_url(URL[static_cast<size_t>(index)]);
}

void HintOnLevelFail::describe(ClassBuilder<HintOnLevelFail>& c) {
  c.field("URL", &HintOnLevelFail::URL).op("OpenHint", &HintOnLevelFail::OpenHint);
}

}  // namespace game
