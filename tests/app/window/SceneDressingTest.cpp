// The street's dressing (windows, shop fronts, roof plant, street furniture) and each mission's own
// corner are only there to be seen: a collider among them would stop a shot or read as a head, a
// script would change how the mission plays. Read from the generated assets the game ships.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json dressing_asset(const std::string& rel) {
  fs::path path = fs::path(SNIPER_SOURCE_ASSETS) / rel;
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return json::parse(in);
}

const json* dressing_child(const json& o, const std::string& name) {
  if (!o.contains("children")) return nullptr;
  for (const json& c : o["children"])
    if (c.value("name", "") == name) return &c;
  return nullptr;
}

// Every component below `o` that is not a visual, as "path: Type"; counts the visuals.
void dressing_non_visuals(const json& o, const std::string& path, std::vector<std::string>& found,
                          int& visuals) {
  std::string here = path + "/" + o.value("name", "?");
  if (o.contains("components"))
    for (const json& c : o["components"]) {
      std::string type = c.value("type", "");
      if (type == "Visual")
        ++visuals;
      else
        found.push_back(here + ": " + type);
    }
  if (o.contains("children"))
    for (const json& c : o["children"]) dressing_non_visuals(c, here, found, visuals);
}

TEST(SceneDressing, TheStreetsFurnitureAndBuildingDetailsAreOnlyVisuals) {
  json scene = dressing_asset("scenes/mission.json");
  const json* street = nullptr;
  for (const json& o : scene["objects"])
    if (o.value("name", "") == "Street") street = &o;
  ASSERT_NE(street, nullptr);
  const json* furniture = dressing_child(*street, "Furniture");
  const json* buildings = dressing_child(*street, "Buildings");
  ASSERT_NE(furniture, nullptr);
  ASSERT_NE(buildings, nullptr);

  std::vector<std::string> found;
  int visuals = 0;
  dressing_non_visuals(*furniture, "Street", found, visuals);
  EXPECT_GT(visuals, 100) << "the street has lost its furniture";
  int building_visuals = 0;
  for (const json& b : (*buildings)["children"])
    for (const json& part : b["children"]) {
      // The walls' capsules are the buildings' colliders; everything else on a building is dressing.
      if (part.value("name", "").rfind("Wall ", 0) == 0) continue;
      dressing_non_visuals(part, "Street/Buildings/" + b.value("name", "?"), found, building_visuals);
    }
  EXPECT_GT(building_visuals, 500) << "the buildings have lost their windows";
  for (const std::string& f : found) ADD_FAILURE() << "dressing with a " << f;
}

TEST(SceneDressing, EachMissionsCornerIsOnlyVisualsAndNeighboursLookApart) {
  std::vector<std::string> found;
  std::vector<std::string> themes;
  int dressed = 0;
  for (int i = 0; i < 49; ++i) {
    char rel[32];
    std::snprintf(rel, sizeof rel, "missions/m%02d.json", i);
    json m = dressing_asset(rel);
    const json* corner = dressing_child(m["root"], "Corner");
    std::string theme;
    if (corner) {
      ++dressed;
      int visuals = 0;
      dressing_non_visuals(*corner, rel, found, visuals);
      EXPECT_GT(visuals, 0) << rel;
      // The kind of dressing is the first word of its pieces' names ("Market 0", "Cafe 1" ...).
      std::string first = (*corner)["children"].at(0).value("name", "");
      theme = first.substr(0, first.find(' '));
    }
    themes.push_back(theme);
  }
  EXPECT_GT(dressed, 30) << "few missions have a corner of their own";
  for (size_t i = 1; i < themes.size(); ++i)
    if (!themes[i].empty()) {
      EXPECT_NE(themes[i], themes[i - 1]) << "missions " << i - 1 << " and " << i;
    }
  for (const std::string& f : found) ADD_FAILURE() << "dressing with a " << f;
}

}  // namespace
