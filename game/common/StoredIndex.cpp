/*
 * Guards table lookups against bad saved indices. The named readers pass their key and table size
 * to index, which returns the stored number if it fits and otherwise logs and falls back. The set
 * of reported pairs lives in the App's statics, so each App logs separately.
 */
#include "game/common/StoredIndex.h"

#include <set>
#include <string>

#include "engine/core/App.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"

namespace stored {

namespace {

// Keys and values already reported in this App, so a value read every frame is logged once.
struct StoredIndexStatics {
  std::set<std::string, std::less<>> reported;
};

}  // namespace

int index(eng::App& app, std::string_view key, int count, int def) {
  const int v = app.prefs().get_int(key, def);
  if (v >= 0 && v < count) return v;
  auto& reported = app.statics<StoredIndexStatics>().reported;
  // The value is part of the entry, so "gun=9" and a later "gun=12" are each logged once.
  if (reported.emplace(std::string(key) + "=" + std::to_string(v)).second) {
    app.log().warning("saved value " + std::string(key) + " = " + std::to_string(v) + " is outside 0 to " +
                      std::to_string(count - 1) + "; using " + std::to_string(def));
  }
  return def;
}

int mission(eng::App& app, std::string_view key) { return index(app, key, kMissions); }

int gun(eng::App& app) { return index(app, keys::gun, kGuns); }

int part_level(eng::App& app, std::string_view key) { return index(app, key, kPartLevels); }

}  // namespace stored
