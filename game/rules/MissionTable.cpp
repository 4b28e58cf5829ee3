/*
 * Answers two questions about a mission from constant tables: what its statement says and how many
 * kills complete it. Both tables have kCount entries and share one index, so inserting or moving a
 * mission means changing the same position in both. The two lookups treat a bad index differently:
 * the statement lookup throws, while the count lookup returns empty, the same answer it gives for
 * a mission stored as 0.
 */
#include "game/rules/MissionTable.h"

#include <stdexcept>
#include <string>

namespace game::missions {

namespace {

// One statement per line, as the missions have them. Line breaks and tabs are part of the
// statements; the colour tags are rendered by the text widgets.
// clang-format off
constexpr std::array<std::string_view, kCount> kStatements = {
    /*  0 */ "您好, 穿着 <color=#FF0000>灰色夹克</color>的那位是个卑鄙的双面特工. 你的任务是结束他的特工生涯.",
    /*  1 */ "<color=#FF0000>那个戴帽子的家伙</color> 是去年的音乐会闹剧的幕后黑手。给予他最后的审判",
    /*  2 */ "有一项新的活动正在计划中. 干掉 <color=#FF0000>那个穿蓝色衬衫的人</color>, 他是整个团伙的头.",
    /*  3 */ "<color=#FF0000>阿斯顿先生</color> 的公文包里满是违禁品，杀了他！",
    /*  4 */ "清除所有 <color=#FF0000>在屋顶上的敌人</color>.",
    /*  5 */ "清除 <color=#FF0000>劫持人质的匪徒</color>, 要小心人质的安全!",
    /*  6 */ "阻止<color=#FF0000>绿色衬衫</color>的连环杀手. 在他伤害任何人之前抓住他",
    /*  7 */ "有个 <color=#FF0000>拿着公文包</color> 的男人偷了一些机密文件。消灭他",
    /*  8 */ "清除 <color=#FF0000>持枪的人</color>, 不要让任何民众受伤.",
    /*  9 */ "敌人已经找到了我们的特工。去支援他",
    /* 10 */ "一个 <color=#FF0000>黑手党同伙</color> 被认出。在他上车之前好好解决他",
    /* 11 */ "<color=#FF0000>史蒂夫</color>, 有一名卧底的敌方特工正在出城。在他上车之前把他干掉",
    /* 12 */ "有<color=#FF0000>三个劫匪</color>在抢劫附近的商店后逃跑。射杀他们.",
    /* 13 */ "一名 <color=#FF0000>科技人员</color> 正在协助他的团伙进行持续的行动。在他成功之前消灭他。",
    /* 14 */ "街头咖啡馆中正在进行情报交换. 消灭这个 <color=#FF0000>蓝色帽子</color> 人来防止情报泄露.",
    /* 15 */ "警察已经在 <color=#FF0000>女抢劫犯</color> 进入商店前阻止了她的犯罪行为。杀死罪犯",
    /* 16 */ "一些罪犯正在逃离警方的抓捕. <color=#FF0000>攻击这辆车</color> 并清除 <color=#FF0000>从车上下来的人</color>",
    /* 17 */ "我们的特工, 卡齐姆探员在街上与平民混在一起。他被发现了，危在旦夕。 清除 <color=#FF0000>刺客</color>.",
    /* 18 */ "干掉 <color=#FF0000>一名男子走向媒体车</color> ，车里有重要的国家安全泄密新闻。他打算公开这一消息。",
    /* 19 */ "一个 <color=#FF0000>骑手</color> 正在监视我们的安保大楼。在他逃跑前消灭他.",
    /* 20 */ "有<color=#FF0000>三个人</color> 被查出在策划公众伤亡。把他们干掉",
    /* 21 */ "有一名匪徒在与头目会面后, <color=#FF0000>从车上掉下来了</color>. 干掉他",
    /* 22 */ "发现一个 <color=#FF0000>自杀式爆炸者</color> 在城市中.干掉他保护这座城市",
    /* 23 */ "<color=#FF0000>四个已知的歹徒</color> 在街上。他们在参加街头帮派活动。在他们离开该地区之前杀死他们",
    /* 24 */ "干掉这个 <color=#FF0000>带保镖的人</color>. 他是个双面特工.",
    /* 25 */ "里克要出卖我们的机密。在他的公司干掉他",
    /* 26 */ "干掉<color=#FF0000>屋顶的三个警卫</color>, 保护知名探员–史密斯先生.",
    /* 27 */ "勇敢的警察在 <color=#FF0000>史密斯先生</color> 从后门逃出的时候拦住了他。帮助他们",
    /* 28 */ "悄无声息地杀死四个强盗和他们的老板",
    /* 29 */ "敌人试图转移藏在监狱衣服里的情报。消除任何五名囚犯",
    /* 30 */ "射击想获取囚犯尸体信息的直升机",
    /* 31 */ "邪恶的敌人胁持了伍德先生的家人作人质。放倒这些 <color=#FF0000>拿着枪的人</color>.",
    /* 32 */ "有个人要取走狗身上的一袋炸药. 干掉那个 <color=#FF0000>捡包的人</color>",
    /* 33 */ "敌人正在撤退. <color=#FF0000>消灭所有</color> 从后门逃走的黑手党同伙.",
    /* 34 */ "我们的线人们的信息被泄露了，现在敌人要把他们全部杀掉. <color=#FF0000>营救</color> 我们的同志.",
    /* 35 */ "用 <color=#FF0000>爆头</color> 杀死目标",
    /* 36 */ "在 <color=#FF0000>目标</color>奔跑时干掉他",
    /* 37 */ "进行 3 次 <color=#FF0000>爆头</color>",
    /* 38 */ "用步枪杀死那个人",
    /* 39 */ "目标在衣服里藏了芯片. <color=#FF0000>打爆他的头</color> 以避免损坏芯片",
    /* 40 */ "得分700或以上",
    /* 41 */ "•\t得分超过400\n•\t不要空枪",
    /* 42 */ "•\t在目标跑步时杀死他\n•\t要爆头 \n•\t不要空枪",
    /* 43 */ "在目标到达货车之前，打爆他的头",
    /* 44 */ "用4个子弹完成关卡",
    /* 45 */ "杀掉一个奔跑中的人并且\n<color=#FF0000>完成两次爆头</color>",
    /* 46 */ "在头目躲起来前干掉他\n爆头击杀头目\n清除所有敌人",
    /* 47 */ "在受挫之后，一些罪犯正在使用暴力手段将炸弹安放在政府大楼上。在他们完成计划之前消除所有这些问题。",
    /* 48 */ "城市被 <color=#FF0000>占领了</color>.",
};

// Enemies whose death completes each mission; 0 marks the missions whose scene keeps its own count.
constexpr std::array<int, kCount> kEnemies = {1, 1, 1, 1, 3, 1, 1, 1, 2, 1, 1, 1, 3, 1, 1, 1, 2, 1, 0, 0, 3, 0, 0, 4, 2, 2, 3, 2, 5, 5, 1, 1, 1, 3, 4, 1, 1, 3, 1, 1, 8, 3, 1, 1, 4, 2, 5, 5, 6};
// clang-format on

}  // namespace

// Hands out the table itself rather than a copy; it is static data, so the reference and the views
// inside it stay valid for the whole run.
const std::array<std::string_view, kCount>& statements() { return kStatements; }

// The returned view points at a string literal, so it can be kept without copying the text.
std::string_view statement(int mission_index) {
  // Both ends need checking because the index is signed: a negative one would turn into a huge
  // size_t in the cast below. The upper limit in the message is plain text and does not follow
  // kCount, so the two have to be changed together.
  if (mission_index < 0 || mission_index >= kCount)
    throw std::out_of_range("mission statement: no mission with index " + std::to_string(mission_index) +
                            " (0 to 48)");
  return kStatements[static_cast<size_t>(mission_index)];
}

// Gives a nonzero count or nothing, so a caller has to handle the empty case before using the
// number. Index 4 gives 3; index 18 is stored as 0 and gives empty, as do -1 and 49.
std::optional<int> enemy_count(int mission_index) {
  if (mission_index < 0 || mission_index >= kCount) return std::nullopt;
  int n = kEnemies[static_cast<size_t>(mission_index)];
  // An initializer list shorter than kCount still compiles and leaves the last entries 0, so a
  // mission added without a count ends up here.
  if (n == 0) return std::nullopt;
  return n;
}

}  // namespace game::missions
