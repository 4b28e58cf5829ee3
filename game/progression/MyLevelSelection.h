// The mission list of the menu: colours every mission button as cleared, current or locked,
// scrolls the list to the player's progress, keeps the chosen mission in the store, prepares an
// upgrade recommendation for the hunting rifle and starts the mission scene behind a loading screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class ScrollBar;
class Text;
}  // namespace eng

namespace game {

class MyLevelSelection;

struct MyLevelSelectionStatics {
  eng::Ref<MyLevelSelection> instance;
};

class MyLevelSelection : public eng::Component {
 public:
  static constexpr float kScrollDelay = 0.05f;
  static constexpr float kLoadingDelay = 1.5f;
  static constexpr int kMissionScene = 2;
  static constexpr int kInterstitial = 161;

  float cleared_color_r = 0.30f, cleared_color_g = 0.69f, cleared_color_b = 0.31f, cleared_color_a = 1;
  float locked_color_r = 0.45f, locked_color_g = 0.45f, locked_color_b = 0.47f, locked_color_a = 1;
  float mission_toplay_color_r = 0.96f, mission_toplay_color_g = 0.62f, mission_toplay_color_b = 0.1f,
        mission_toplay_color_a = 1;
  float white_color_r = 1, white_color_g = 1, white_color_b = 1, white_color_a = 1;
  std::vector<eng::Ref<eng::GameObject>> Levels;  // the mission buttons, in mission order
  eng::Ref<eng::GameObject> LoadingPanel;         // not read
  eng::Ref<eng::GameObject> MissionDes;           // carries the statement panel (AnimatedText)
  std::string ClearedImage, LockedImage;          // not read
  eng::Ref<eng::GameObject> RecommendationPanel;
  eng::Ref<eng::Text> RecText;
  eng::Ref<eng::GameObject> HighlightedScope, HighlightedMuzzle, HighlightedMagazine, HighlightedAmmo;
  eng::Ref<eng::GameObject> HighlightedArrow;  // not read
  eng::Ref<eng::GameObject> LeftButton, RightButton;
  std::vector<eng::Ref<eng::GameObject>> LevelButtonsToBeAnimate;  // one highlight per mission button
  eng::Ref<eng::ScrollBar> ScrollBarOfLevels;
  eng::Ref<eng::GameObject> LoadingCamera, main_canvas, loading_canvas;
  eng::Ref<eng::Image> mission_desp_frame_orignal;
  std::string mission_desp_frame1, mission_desp_frame2;
  eng::Ref<eng::Text> mission_statment_text;
  float normal_level_color_heading_r = 1, normal_level_color_heading_g = 1, normal_level_color_heading_b = 1,
        normal_level_color_heading_a = 1;
  float special_level_color_heading_r = 1, special_level_color_heading_g = 0.35f,
        special_level_color_heading_b = 0.25f, special_level_color_heading_a = 1;
  int scene_index = 0;
  eng::Ref<eng::Text> loading_percentage;
  eng::Ref<eng::Image> loading_bar;

  static MyLevelSelectionStatics& statics(eng::App& app) { return app.statics<MyLevelSelectionStatics>(); }
  // The mission list of the menu, or null.
  static MyLevelSelection* instance(eng::App& app) { return statics(app).instance.get(); }

  void on_create() override;
  void start() override;
  void update() override;

  void SetScrollBar();
  void set_level_number(int n);
  void set_theme_level_slsection_container();
  void LevelAnimate(int a);
  void gameplay();
  void loading_delay();
  eng::Sequence start_loading();
  void RecClose();
  void GoToUpgrade();

  static void describe(eng::ClassBuilder<MyLevelSelection>& c);

 private:
  // The loading bar filled by the time waited before the mission loads.
  eng::Sequence fill_while_waiting();
  // The bar and its percentage text at this fill, with the sign that follows the number.
  void show_loading(float fill, const char* sign);
  void colour_buttons(int complete);
  void prepare_recommendation(int complete);
  void report(const std::string& what) const;
};

}  // namespace game
