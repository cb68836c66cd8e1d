// The horses behind a group of a horse-data kind over the three-day fixture
// store with horse data made by hand: birthplace and birth-month groups, a
// horse of three owners in one owner's group, a horse missing from the data,
// and the state without horse data.
#include "screens/racelist/dlog_matched_horses.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "store/os_ud.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string MhText(const char8_t* t) { return detail::SjisFromU8(t); }

TUList MhHorse(const std::string& key, const std::string& owner, const char8_t* place, const char* birth) {
  TUList u;
  u.Entry.UXCode = key;
  u.OwnerName = owner;
  u.Birthplace = MhText(place);
  u.Entry.UXBirth = birth;
  u.SireName = MhText(u8"サイアーＢ");
  return u;
}

class MatchedHorsesTest : public test::SumFixtureSuite {
 protected:
  // The first row's horse (K) has three owners, each run a copy per
  // further owner; the second row's horse (X) is not in the horse data.
  MatchedHorsesTest() {
    k_ = fixture_[0].OSUma.UXCode.str();
    x_ = fixture_[1].OSUma.UXCode.str();
    for (const OS_UD& r : fixture_) {
      rows_.push_back(r);
      if (r.OSUma.UXCode.view() != k_) continue;
      for (uint8_t c = 1; c <= 2; ++c) {
        rows_.push_back(r);
        rows_.back().OSRepeat = c;
      }
    }
    horses_.MultiOwner = true;
    for (const char8_t* o : {u8"馬主Ａ", u8"馬主Ｂ", u8"馬主Ｃ"}) {
      TUList u = MhHorse(k_, MhText(o), u8"浦河", "0305");
      u.SireName = MhText(u8"サイアーＡ");
      horses_.UmaGroup.push_back(u);
    }
    for (const OS_UD& r : fixture_) others_.insert(r.OSUma.UXCode.str());
    others_.erase(k_);
    others_.erase(x_);
    for (const std::string& key : others_) horses_.UmaGroup.push_back(MhHorse(key, MhText(u8"馬主Ｄ"), u8"日高", "0415"));
    horses_.SortUmaGroup();
    horses_.NumberSameHorses();
  }
  SumEngine Engine(int kind, bool withHorses = true) {
    SumEngine e;
    e.rows = &rows_;
    e.kind = kind;
    e.horseDataRead = withHorses;
    e.horses = withHorses ? &horses_ : nullptr;
    return e;
  }
  static std::vector<std::string> Keys(const MatchedHorses& m) {
    std::vector<std::string> keys;
    for (const TUList& u : m.horses) keys.emplace_back(u.Key());
    return keys;
  }
  std::vector<OS_UD> rows_;
  HorseGroup horses_;
  std::string k_, x_;
  std::set<std::string> others_;
};

TEST_F(MatchedHorsesTest, EachHorseOfTheGroupOnceInKeyOrder) {
  const std::vector<std::string> others(others_.begin(), others_.end());
  ASSERT_GT(others.size(), 3u);
  struct Case {
    int kind;
    const char8_t* text;
    std::vector<std::string> keys;
    const char8_t* title;
  };
  const std::vector<Case> cases = {
      {155, u8"日高", others, u8"【産地】日高"},
      {155, u8"浦河", {k_}, u8"【産地】浦河"},
      {27, u8" 4月生", others, u8"【生月】 4月生"},
      {27, u8" 3月生", {k_}, u8"【生月】 3月生"},
      {24, u8"サイアーＡ", {k_}, u8"【種牡馬】サイアーＡ"},
      // The missing horse is in no group, not even the tally's "不明".
      {23, u8"不明", {}, u8"【生産者】不明"},
      {155, u8"≪不明≫", {}, u8"【産地】≪不明≫"},
  };
  for (const Case& c : cases) {
    SumEngine e = Engine(c.kind);
    const MatchedHorses m = ShowMatchedHorses(e, MhText(c.text));
    EXPECT_EQ(m.status, MatchedHorses::kFound) << c.kind;
    EXPECT_EQ(Keys(m), c.keys) << c.kind << " " << MhText(c.text);
    EXPECT_EQ(m.title, MhText(c.title));
  }
}

TEST_F(MatchedHorsesTest, AnOwnersGroupListsTheHorseOnceWithThatOwner) {
  SumEngine e = Engine(22);
  const MatchedHorses m = ShowMatchedHorses(e, MhText(u8"馬主Ｂ"));
  ASSERT_EQ(Keys(m), std::vector<std::string>{k_});
  EXPECT_EQ(m.horses[0].OwnerName, MhText(u8"馬主Ｂ"));
  EXPECT_EQ(m.title, MhText(u8"【馬主】馬主Ｂ"));
  EXPECT_EQ(Keys(ShowMatchedHorses(e, MhText(u8"馬主Ｄ"))), std::vector<std::string>(others_.begin(), others_.end()));
}

TEST_F(MatchedHorsesTest, TheAggregationFiltersAndPeriodApply) {
  // Only the newest day's rows: the horses of the older races drop out.
  SumEngine e = Engine(155);
  e.period.flag = 1;
  e.period.start = "240601";
  e.period.end = "240601";
  std::set<std::string> newest;
  for (const OS_UD& r : rows_) {
    if (RunDate6(r) == "240601" && others_.count(r.OSUma.UXCode.str()) != 0) newest.insert(r.OSUma.UXCode.str());
  }
  ASSERT_FALSE(newest.empty());
  const MatchedHorses m = ShowMatchedHorses(e, MhText(u8"日高"));
  EXPECT_EQ(Keys(m), std::vector<std::string>(newest.begin(), newest.end()));
}

TEST_F(MatchedHorsesTest, WithoutHorseDataOrRowsNothingIsListed) {
  SumEngine e = Engine(155, false);
  const MatchedHorses m = ShowMatchedHorses(e, MhText(u8"日高"));
  EXPECT_EQ(m.status, MatchedHorses::kNoHorseData);
  EXPECT_TRUE(m.horses.empty());
  EXPECT_EQ(MatchedHorsesNeedDataText(), MhText(u8"馬データを読み込んで下さい"));

  std::vector<OS_UD> none;
  SumEngine empty = Engine(155);
  empty.rows = &none;
  EXPECT_EQ(ShowMatchedHorses(empty, MhText(u8"日高")).status, MatchedHorses::kNoRange);
}

}  // namespace
}  // namespace zelq
