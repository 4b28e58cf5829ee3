// The per-mission table: the statement each mission shows (colour tags, line breaks and tabs
// included), the number the player sees, and the enemies whose death completes the mission; and
// that the built mission templates stage exactly those enemies.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/data/ContentLibrary.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/mission/shot/DamageReceiver.h"
#include "game/rules/DecreaseCounter.h"
#include "game/rules/MissionTable.h"
#include "game/rules/mission_briefing_script.h"

namespace {

struct Row {
  int index;
  std::string_view shown;      // the mission number the player sees
  std::optional<int> enemies;  // empty: the mission scene keeps its own count
  std::string_view statement;
};

constexpr std::optional<int> kSceneValue = std::nullopt;

// The game's mission table as designed, taken from the design and not from the game's code, so a
// wrong entry in the code shows here.
// clang-format off
const Row kDesigned[] = {
    {0, "01", 1, "您好, 穿着 <color=#FF0000>灰色夹克</color>的那位是个卑鄙的双面特工. 你的任务是结束他的特工生涯."},
    {1, "02", 1, "<color=#FF0000>那个戴帽子的家伙</color> 是去年的音乐会闹剧的幕后黑手。给予他最后的审判"},
    {2, "03", 1, "有一项新的活动正在计划中. 干掉 <color=#FF0000>那个穿蓝色衬衫的人</color>, 他是整个团伙的头."},
    {3, "04", 1, "<color=#FF0000>阿斯顿先生</color> 的公文包里满是违禁品，杀了他！"},
    {4, "05", 3, "清除所有 <color=#FF0000>在屋顶上的敌人</color>."},
    {5, "06", 1, "清除 <color=#FF0000>劫持人质的匪徒</color>, 要小心人质的安全!"},
    {6, "07", 1, "阻止<color=#FF0000>绿色衬衫</color>的连环杀手. 在他伤害任何人之前抓住他"},
    {7, "08", 1, "有个 <color=#FF0000>拿着公文包</color> 的男人偷了一些机密文件。消灭他"},
    {8, "09", 2, "清除 <color=#FF0000>持枪的人</color>, 不要让任何民众受伤."},
    {9, "10", 1, "敌人已经找到了我们的特工。去支援他"},
    {10, "11", 1, "一个 <color=#FF0000>黑手党同伙</color> 被认出。在他上车之前好好解决他"},
    {11, "12", 1, "<color=#FF0000>史蒂夫</color>, 有一名卧底的敌方特工正在出城。在他上车之前把他干掉"},
    {12, "13", 3, "有<color=#FF0000>三个劫匪</color>在抢劫附近的商店后逃跑。射杀他们."},
    {13, "14", 1, "一名 <color=#FF0000>科技人员</color> 正在协助他的团伙进行持续的行动。在他成功之前消灭他。"},
    {14, "15", 1, "街头咖啡馆中正在进行情报交换. 消灭这个 <color=#FF0000>蓝色帽子</color> 人来防止情报泄露."},
    {15, "16", 1, "警察已经在 <color=#FF0000>女抢劫犯</color> 进入商店前阻止了她的犯罪行为。杀死罪犯"},
    {16, "17", 2, "一些罪犯正在逃离警方的抓捕. <color=#FF0000>攻击这辆车</color> 并清除 <color=#FF0000>从车上下来的人</color>"},
    {17, "18", 1, "我们的特工, 卡齐姆探员在街上与平民混在一起。他被发现了，危在旦夕。 清除 <color=#FF0000>刺客</color>."},
    {18, "19", kSceneValue, "干掉 <color=#FF0000>一名男子走向媒体车</color> ，车里有重要的国家安全泄密新闻。他打算公开这一消息。"},
    {19, "20", kSceneValue, "一个 <color=#FF0000>骑手</color> 正在监视我们的安保大楼。在他逃跑前消灭他."},
    {20, "21", 3, "有<color=#FF0000>三个人</color> 被查出在策划公众伤亡。把他们干掉"},
    {21, "22", kSceneValue, "有一名匪徒在与头目会面后, <color=#FF0000>从车上掉下来了</color>. 干掉他"},
    {22, "23", kSceneValue, "发现一个 <color=#FF0000>自杀式爆炸者</color> 在城市中.干掉他保护这座城市"},
    {23, "24", 4, "<color=#FF0000>四个已知的歹徒</color> 在街上。他们在参加街头帮派活动。在他们离开该地区之前杀死他们"},
    {24, "25", 2, "干掉这个 <color=#FF0000>带保镖的人</color>. 他是个双面特工."},
    {25, "26", 2, "里克要出卖我们的机密。在他的公司干掉他"},
    {26, "27", 3, "干掉<color=#FF0000>屋顶的三个警卫</color>, 保护知名探员–史密斯先生."},
    {27, "28", 2, "勇敢的警察在 <color=#FF0000>史密斯先生</color> 从后门逃出的时候拦住了他。帮助他们"},
    {28, "29", 5, "悄无声息地杀死四个强盗和他们的老板"},
    {29, "30", 5, "敌人试图转移藏在监狱衣服里的情报。消除任何五名囚犯"},
    {30, "31", 1, "射击想获取囚犯尸体信息的直升机"},
    {31, "32", 1, "邪恶的敌人胁持了伍德先生的家人作人质。放倒这些 <color=#FF0000>拿着枪的人</color>."},
    {32, "33", 1, "有个人要取走狗身上的一袋炸药. 干掉那个 <color=#FF0000>捡包的人</color>"},
    {33, "34", 3, "敌人正在撤退. <color=#FF0000>消灭所有</color> 从后门逃走的黑手党同伙."},
    {34, "35", 4, "我们的线人们的信息被泄露了，现在敌人要把他们全部杀掉. <color=#FF0000>营救</color> 我们的同志."},
    {35, "36", 1, "用 <color=#FF0000>爆头</color> 杀死目标"},
    {36, "37", 1, "在 <color=#FF0000>目标</color>奔跑时干掉他"},
    {37, "38", 3, "进行 3 次 <color=#FF0000>爆头</color>"},
    {38, "39", 1, "用步枪杀死那个人"},
    {39, "40", 1, "目标在衣服里藏了芯片. <color=#FF0000>打爆他的头</color> 以避免损坏芯片"},
    {40, "41", 8, "得分700或以上"},
    {41, "42", 3, "•\t得分超过400\n•\t不要空枪"},
    {42, "43", 1, "•\t在目标跑步时杀死他\n•\t要爆头 \n•\t不要空枪"},
    {43, "44", 1, "在目标到达货车之前，打爆他的头"},
    {44, "45", 4, "用4个子弹完成关卡"},
    {45, "46", 2, "杀掉一个奔跑中的人并且\n<color=#FF0000>完成两次爆头</color>"},
    {46, "47", 5, "在头目躲起来前干掉他\n爆头击杀头目\n清除所有敌人"},
    {47, "48", 5, "在受挫之后，一些罪犯正在使用暴力手段将炸弹安放在政府大楼上。在他们完成计划之前消除所有这些问题。"},
    {48, "49", 6, "城市被 <color=#FF0000>占领了</color>."},
};
// clang-format on

TEST(MissionTableTest, EveryStatementIsByteForByteTheDesignedOne) {
  static_assert(std::size(kDesigned) == game::missions::kCount);
  const auto& all = game::missions::statements();
  for (const Row& row : kDesigned) {
    SCOPED_TRACE(row.index);
    EXPECT_EQ(all[static_cast<size_t>(row.index)], row.statement);
    EXPECT_EQ(game::missions::statement(row.index), row.statement);
  }
}

TEST(MissionTableTest, LineBreaksAndTabsAreRealCharacters) {
  EXPECT_EQ(game::missions::statement(41),
            "\u2022\t\u5f97\u5206\u8d85\u8fc7400\n\u2022\t\u4e0d\u8981\u7a7a\u67aa");
  EXPECT_NE(game::missions::statement(46).find('\n'), std::string_view::npos);
  for (const Row& row : kDesigned) EXPECT_EQ(row.statement.find('\\'), std::string_view::npos) << row.index;
}

TEST(MissionTableTest, EnemyCountsAndTheMissionsWhoseSceneKeepsItsOwn) {
  for (const Row& row : kDesigned) {
    SCOPED_TRACE(row.index);
    EXPECT_EQ(game::missions::enemy_count(row.index), row.enemies);
  }
  EXPECT_FALSE(game::missions::enemy_count(-1).has_value());
  EXPECT_FALSE(game::missions::enemy_count(49).has_value());
}

TEST(MissionTableTest, TheBriefingShowsTheNumberThePlayerSees) {
  for (const Row& row : kDesigned)
    EXPECT_EQ(game::mission_briefing_script::mission_number_label(row.index),
              "关卡 " + std::string(row.shown))
        << row.index;
}

TEST(MissionTableTest, AStatementOutsideTheMissionsNamesTheIndex) {
  try {
    game::missions::statement(49);
    FAIL() << "no throw";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string_view(e.what()).find("49"), std::string_view::npos);
  }
  EXPECT_THROW(game::missions::statement(-1), std::out_of_range);
}

// The count the mission scene keeps for the missions the table leaves to it.
std::optional<int> scene_enemy_count(const nlohmann::json& j) {
  if (j.is_object()) {
    if (j.value("type", "") == "EnemyCounter" && j.contains("TotalEnemies"))
      return j["TotalEnemies"].get<int>();
    for (const auto& [key, v] : j.items())
      if (auto n = scene_enemy_count(v)) return n;
  } else if (j.is_array()) {
    for (const auto& v : j)
      if (auto n = scene_enemy_count(v)) return n;
  }
  return std::nullopt;
}

// Every enemy the counter waits for carries a per-enemy counter that takes one off when its health
// runs out; so the enemies a built template stages are its per-enemy counters on characters with
// health, whatever the characters are called or tagged.
// Missions whose statement asks for any N of a larger crowd: how many of them the mission stages,
// each counted, of which the first N down complete it.
struct AnyOf {
  int index;
  int staged;
};
constexpr AnyOf kAnyOf[] = {{29, 10}};  // any five of the ten prisoners

TEST(MissionTableTest, EveryBuiltMissionStagesTheEnemiesItsCounterWaitsFor) {
  const std::filesystem::path assets = SNIPER_SOURCE_ASSETS;
  auto reg = std::make_shared<eng::ClassRegistry>();
  eng::register_engine_classes(*reg);
  game::register_game_classes(*reg);
  eng::AppOptions o;
  o.classes = reg;
  o.assets_dir = assets;
  o.load_build_list = false;
  eng::App app(o);

  std::ifstream scene_file(assets / "scenes/mission.json");
  ASSERT_TRUE(scene_file) << (assets / "scenes/mission.json").string();
  const std::optional<int> kept_by_scene = scene_enemy_count(nlohmann::json::parse(scene_file));

  int built = 0;
  for (const Row& row : kDesigned) {
    char path[32];
    std::snprintf(path, sizeof path, "missions/m%02d", row.index);
    SCOPED_TRACE(path);
    std::shared_ptr<const eng::TemplateDesc> desc;
    try {
      desc = app.content().parse_template(path);
    } catch (const eng::ContentError& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    if (desc->placeholder) continue;
    ++built;
    eng::GameObject* root = app.content().build(desc->root, nullptr, false);
    ASSERT_NE(root, nullptr);
    int staged = 0;
    for (game::DecreaseCounter* c : root->get_components_in_children<game::DecreaseCounter>(true)) {
      EXPECT_NE(c->get_component<game::DamageReceiver>(), nullptr)
          << c->game_object().path() << " is counted but has no health to run out";
      ++staged;
    }
    const std::optional<int> expected = row.enemies ? row.enemies : kept_by_scene;
    ASSERT_TRUE(expected.has_value()) << "the mission scene keeps no enemy count";
    const AnyOf* any = nullptr;
    for (const AnyOf& a : kAnyOf)
      if (a.index == row.index) any = &a;
    if (any) {
      EXPECT_GT(any->staged, *expected) << "a pick of any " << *expected << " needs more to pick from";
      EXPECT_EQ(staged, any->staged);
    } else {
      EXPECT_EQ(staged, *expected);
    }
  }
  // Guards against a folder the test cannot read passing as "nothing built yet".
  EXPECT_GT(built, 0);
}

}  // namespace
