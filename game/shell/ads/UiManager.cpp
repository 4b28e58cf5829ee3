/*
 * Publishes the component in a per-app static when it is created, so instance() gives null before
 * that and a UiManager created later replaces the earlier one.
 */
#include "game/shell/ads/UiManager.h"

#include "engine/core/App.h"
#include "engine/ui/Text.h"

namespace game {

UiManager* UiManager::instance(eng::App& app) { return app.statics<UiManagerStatics>().Instance.get(); }

void UiManager::on_create() { app().statics<UiManagerStatics>().Instance = this; }

void UiManager::describe(eng::ClassBuilder<UiManager>& c) {
  c.static_field("Instance", &UiManagerStatics::Instance)
      .field("hrefDetailText", &UiManager::hrefDetailText)
      .field("hrefText", &UiManager::hrefText);
}

}  // namespace game
