// The horse-data, check-list and mark kinds of the aggregation over the
// three-day fixture store, with horse data made by hand, and the per-row
// answer that the drill-down asks (the same groups as the build).
#include "screens/racelist/dlog_sum_horse_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_grid_cells.h"
#include "screens/racelist/dlog_sum_horse_frame.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "dlog_sum_fixture.h"
#include "support/sjis_text.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::U;

// Fills every field that the horse-data kinds of these tests read, so a horse with no override
// falls into known groups: birth "0415" gives the April group of kind 27. Sire and broodmare sire
// are the same name on purpose, which lets one check-sire entry cover both.
TUList Horse(const std::string& key, const std::string& owner) {
  TUList u;
  u.Entry.UXCode = key;
  u.OwnerName = owner;
  u.BreederName = U(u8"ゼルク牧場");
  u.SireName = U(u8"サイアーＢ");
  u.DamSireName = U(u8"サイアーＢ");
  u.Birthplace = U(u8"日高");
  u.Entry.UXBirth = "0415";
  return u;
}

// The store and fixture_ serve the whole suite, while GoogleTest constructs this class anew for
// each test. Tests may therefore edit rows_ and horses_ freely, but must leave fixture_ as it is,
// because the expected counts are taken from it.
class SumHorseKindsTest : public test::SumFixtureSuite {
 protected:
  // The horses of the fixture: the first row's horse (K) has three owners
  // and its runs a copy per further owner, as a horse-group list makes
  // them; the second row's horse (X) is not in the horse data.
  SumHorseKindsTest() {
    // Tests add check sires and change the mark palette, so both are set to a known state before
    // each one.
    CheckLists().sires.Clear();
    Vlm().Mark.UmaMarks = U(u8"◎○▲");
    k_ = fixture_[0].OSUma.UXCode.str();
    x_ = fixture_[1].OSUma.UXCode.str();
    // Each run of K becomes three adjacent rows with OSRepeat 0, 1 and 2, one per owner below; the
    // number of copies must stay one less than the number of owners. rows_[0] is thus K's original
    // row, and rows_[1] and rows_[2] are its copies, which a test's edit of rows_[0] does not
    // reach.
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
      TUList u = Horse(k_, U(o));
      u.SireName = U(u8"サイアーＡ");
      u.DamSireName = U(u8"サイアーＣ");
      u.Birthplace = U(u8"浦河");
      u.Entry.UXBirth = "0305";
      // K is the one horse given a sale price, so in the price kind the groups with runs are K's.
      u.SalePrice = 1200;
      horses_.UmaGroup.push_back(u);
    }
    // The set gives each remaining horse one entry however often it ran. X is left out, which is
    // what sends its runs to the unknown group.
    std::set<std::string> keys;
    for (const OS_UD& r : fixture_) keys.insert(r.OSUma.UXCode.str());
    for (const std::string& key : keys) {
      if (key != k_ && key != x_) horses_.UmaGroup.push_back(Horse(key, U(u8"馬主Ｄ")));
    }
    horses_.SortUmaGroup();
    horses_.NumberSameHorses();
  }

  // The engine points at this test's rows_ and horses_ instead of copying them, so edits to the
  // rows made before ShowSumKind are what it tallies.
  SumEngine Engine(bool withHorses = true) {
    SumEngine e;
    e.rows = &rows_;
    e.horseDataRead = withHorses;
    e.horses = withHorses ? &horses_ : nullptr;
    return e;
  }
  SumGroups Build(int kind) {
    SumEngine e = Engine();
    EXPECT_EQ(e.ShowSumKind(kind).what, SumShow::kGroups) << kind;
    return e.groups;
  }
  // Runs that started, of the run rows (not copies) of a horse.
  int64_t RunsOf(const std::string& key) const {
    int64_t n = 0;
    // Counting over fixture_ leaves the owner copies out; each run that started adds 1.
    for (const OS_UD& r : fixture_) n += r.OSUma.UXCode.view() == key && !RunDidNotStart(r);
    return n;
  }
  // The pointer leads into g, so g must outlive it; null means that no group has the key.
  static const TDLDosu* Find(const SumGroups& g, const std::string& key) {
    const auto at = std::find_if(g.begin(), g.end(), [&](const TDLDosu& d) { return d.key == key; });
    return at == g.end() ? nullptr : &*at;
  }
  static int64_t RunsIn(const SumGroups& g, const std::string& key) {
    const TDLDosu* d = Find(g, key);
    // -1 tells an absent group from one that exists without runs, so an expected 0 also proves
    // that the group is there.
    return d != nullptr ? d->Runs() : -1;
  }

  std::vector<OS_UD> rows_;
  HorseGroup horses_;
  std::string k_, x_;
};

TEST_F(SumHorseKindsTest, OwnersCountAHorseOnceEachTheBreederOnce) {
  ASSERT_GT(RunsOf(k_), 0);
  const SumGroups owners = Build(22);
  // K's runs stand in rows_ three times, yet each owner must show them once, not three times.
  for (const char8_t* o : {u8"馬主Ａ", u8"馬主Ｂ", u8"馬主Ｃ"}) EXPECT_EQ(RunsIn(owners, U(o)), RunsOf(k_)) << U(o);
  EXPECT_EQ(RunsIn(owners, U(u8"不明")), RunsOf(x_));
  const SumGroups breeders = Build(23);
  int64_t all = 0;
  for (const OS_UD& r : fixture_) all += !RunDidNotStart(r);
  // Every horse in the list has this breeder, K in three entries; the copies must not raise the
  // count above the fixture's own runs.
  EXPECT_EQ(RunsIn(breeders, U(u8"ゼルク牧場")), all - RunsOf(x_));
  EXPECT_EQ(RunsIn(breeders, U(u8"不明")), RunsOf(x_));
}

TEST_F(SumHorseKindsTest, TheOwnerKindsPrizeShareDividesByEveryCopysPrize) {
  SumEngine e = Engine();
  ASSERT_EQ(e.ShowSumKind(22).what, SumShow::kGroups);
  int64_t prize = 0;
  // The sum runs over rows_, so each prize of K enters three times, once per copy.
  for (const OS_UD& r : rows_) prize += r.OSHonsho;
  EXPECT_EQ(e.ownerSharePrize, prize);
  EXPECT_EQ(e.totals.prize, prize);
}

TEST_F(SumHorseKindsTest, TheOwnerGridsPrizeShareIsOfEveryCopysPrize) {
  SumEngine e = Engine();
  ASSERT_EQ(e.ShowSumKind(22).what, SumShow::kGroups);
  const TDLDosu* a = Find(e.groups, U(u8"馬主Ａ"));
  ASSERT_NE(a, nullptr);
  int64_t owned = 0, every = 0;
  for (const OS_UD& r : rows_) {
    every += r.OSHonsho;
    // The numerator takes K's started original rows, while the denominator takes every row with
    // its copies. If K had won 100 and the others 100, the share would be 100 / (300 + 100) =
    // 25.0%.
    if (r.OSUma.UXCode.view() == k_ && r.OSRepeat == 0 && !RunDidNotStart(r)) owned += r.OSHonsho;
  }
  ASSERT_GT(owned, 0);
  const std::vector<int> columns = {9};
  SumGridData d;
  d.engine = &e;
  d.columns = &columns;
  // Grid row 0 is the title row, so the group at index n stands on row n + 1.
  const int row = static_cast<int>(a - e.groups.data()) + 1;
  EXPECT_EQ(SumGroupCell(d, 0, row, false).text,
            StrFormat("%5.1f%%", static_cast<double>(owned) * 100.0 / static_cast<double>(every)));
}

TEST_F(SumHorseKindsTest, HorseDataKindsKeyByTheirField) {
  struct Case {
    int kind;
    const char8_t* key;  // holding the runs of K
  };
  for (const Case& c : {Case{24, u8"サイアーＡ"}, Case{25, u8"サイアーＣ"}, Case{27, u8" 3月生"}, Case{155, u8"浦河"}}) {
    const SumGroups g = Build(c.kind);
    EXPECT_EQ(RunsIn(g, U(c.key)), RunsOf(k_)) << c.kind;
    EXPECT_EQ(RunsIn(g, U(u8"不明")), RunsOf(x_)) << c.kind;
  }
  EXPECT_GT(RunsIn(Build(27), U(u8" 4月生")), 0);
}

TEST_F(SumHorseKindsTest, CheckSiresGroupByTypeAndNamedTypesShowTheirName) {
  CheckLists().sires.TakeLine(U(u8"04,@Tミスター系"), 0);
  AddCheckKetto(U(u8"サイアーＡ"), 3);
  const SumGroups g = Build(54);
  EXPECT_EQ(g.size(), 100U);
  EXPECT_EQ(RunsIn(g, U(u8"ミスター系")), RunsOf(k_));
  // Every found horse but K; X is not found and counts nowhere.
  int64_t others = 0;
  for (const OS_UD& r : fixture_) others += r.OSUma.UXCode.view() != k_ && r.OSUma.UXCode.view() != x_ && !RunDidNotStart(r);
  EXPECT_EQ(RunsIn(g, U(u8"チェック種牡馬無し")), others);
  // A type without runs still has its group.
  EXPECT_EQ(RunsIn(g, U(u8"チェック種牡馬 Type [01]")), 0);
  // Kind 55 reads the broodmare sire, which is not on the list.
  EXPECT_EQ(RunsIn(Build(55), U(u8"チェック母父馬無し")), RunsIn(g, U(u8"チェック種牡馬無し")) + RunsOf(k_));
}

TEST_F(SumHorseKindsTest, TypesOfOneColourShareOneColourGroup) {
  CheckLists().sires.TakeLine("04,@C123456", 0);
  CheckLists().sires.TakeLine("08,@C123456", 0);
  AddCheckKetto(U(u8"サイアーＡ"), 3);
  AddCheckKetto(U(u8"サイアーＢ"), 7);
  const SumGroups g = Build(70);
  int holders = 0;
  for (const TDLDosu& d : g) {
    EXPECT_NE(d.keyNum, 7);
    if (d.Runs() == 0) continue;
    ++holders;
    EXPECT_EQ(d.keyNum, 3);
    // In code page 932 this prefix is five bytes: the kanji takes two, the two spaces and the
    // bracket one each.
    EXPECT_EQ(d.key.substr(0, 5), U(u8" 色 ["));
  }
  EXPECT_EQ(holders, 1);
  EXPECT_EQ(RunsIn(g, U(u8"チェック無し")), 0);
}

TEST_F(SumHorseKindsTest, MarketPriceBandsAndTheDefaultRange) {
  const SumGroups g = Build(77);
  ASSERT_EQ(g.size(), 16U);
  EXPECT_EQ(g[15].key, U(u8"指定 500万～2000万"));
  std::set<std::string> holding;
  for (const TDLDosu& d : g) {
    if (d.Runs() > 0) holding.insert(d.key);
  }
  // The bands overlap, so K's price of 1200 counts in three: 1000 to 2000, 1000 to 5000 and the
  // default range 500 to 2000.
  EXPECT_EQ(holding, (std::set<std::string>{U(u8"1000万-2000万未満"), U(u8"1000万-5000万未満"),
                                            U(u8"指定 500万～2000万")}));
}

TEST_F(SumHorseKindsTest, CareerGroupsOfAFirstStartThatIsTheLatestRun) {
  for (OS_UD& r : rows_) {
    r.OSCareerRunNo = 0;
    r.OSRunCount = 0;
  }
  // Run 1 of 1 has no start before it, so it belongs to the group of 0 starts and to every "up to
  // n" group; as the latest run it is also 1 run back, which lies within 1 to 5.
  rows_[0].OSCareerRunNo = 1;
  rows_[0].OSRunCount = 1;
  const SumGroups g = Build(69);
  ASSERT_EQ(g.size(), 43U);
  std::set<std::string> holding;
  for (const TDLDosu& d : g) {
    if (d.Runs() > 0) holding.insert(d.key);
  }
  std::set<std::string> want;
  for (const char8_t* t : {u8"  ０戦", u8"  ～ 2戦", u8"  ～ 3戦", u8"  ～ 4戦", u8"  ～ 5戦", u8"  ～ 7戦", u8"  ～10戦",
                           u8"  ～15戦", u8"  ～20戦", u8" 1走前", u8"1～5走前"}) {
    want.insert(U(t));
  }
  EXPECT_EQ(holding, want);
}

TEST_F(SumHorseKindsTest, HorseMarksFollowThePaletteAndRaceMarksTheirText) {
  Vlm().Mark.UmaMarks.clear();
  EXPECT_TRUE(Build(28).empty());
  Vlm().Mark.UmaMarks = U(u8"◎○▲");
  rows_[0].OSUmaMark[0] = U(u8"○");
  SumGroups g = Build(28);
  // One group per palette mark in palette order, then one for the rest.
  ASSERT_EQ(g.size(), 4U);
  EXPECT_EQ(g[1].key, U(u8" ○"));
  EXPECT_EQ(g[1].Runs(), 1);
  EXPECT_EQ(g[3].key, U(u8"(他)"));
  // The breeder's runs plus X's are all counted runs without copies; the one run marked ○ makes up
  // the difference.
  EXPECT_EQ(g[3].Runs() + 1, RunsIn(Build(23), U(u8"ゼルク牧場")) + RunsOf(x_));
  // A mark of six spaces counts as no mark.
  rows_[0].OSRaceMark[0] = "      ";
  rows_.back().OSRaceMark[0] = U(u8"★  ") + "1 ";
  g = Build(61);
  EXPECT_EQ(g.front().key, U(u8" (無し)"));
  EXPECT_EQ(RunsIn(g, U(u8"★  ") + "1 "), 1);
  // The blank mark and every unmarked run.
  EXPECT_EQ(g.front().Runs() + 1, RunsIn(Build(23), U(u8"ゼルク牧場")) + RunsOf(x_));
}

TEST_F(SumHorseKindsTest, MissingDataIsSaidInThePanel) {
  struct Case {
    int kind;
    bool horses;
    const char8_t* text;
  };
  // Kinds 89 and 116 ask for the race-time owners even though the horse data is read; kind 69
  // gives its message when the horse data is not.
  for (const Case& c : {Case{89, true, u8"「レース当時の馬主」を読み込んで下さい(検索メニュー内)"},
                        Case{116, true, u8"「レース当時の馬主」を読み込んで下さい(検索メニュー内)"},
                        Case{69, false, u8"馬データまたは前走データを読み込んで下さい (F11)"}}) {
    SumEngine e = Engine(c.horses);
    const SumShowResult r = e.ShowSumKind(c.kind);
    EXPECT_EQ(r.what, SumShow::kMessage) << c.kind;
    EXPECT_EQ(r.message, U(c.text)) << c.kind;
    EXPECT_TRUE(e.groups.empty());
  }
  SumEngine e = Engine(false);
  // Kind 23 without horse data answers with its own result instead of a panel message.
  EXPECT_EQ(e.ShowSumKind(23).what, SumShow::kNeedsHorseData);
}

TEST_F(SumHorseKindsTest, RaceTimeOwnersKeyByNameWithTheirCode) {
  // The field holds a six-digit code followed by the name: "000123" becomes keyNum 123 and the
  // rest becomes the key.
  rows_[0].OSBanusiName = "000123" + U(u8"オーナーＸ");
  SumEngine e = Engine();
  e.raceOwnersLoaded = true;
  ASSERT_EQ(e.ShowSumKind(89).what, SumShow::kGroups);
  const TDLDosu* x = Find(e.groups, U(u8"オーナーＸ"));
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->keyNum, 123);
  EXPECT_EQ(x->Runs(), 1);
  EXPECT_NE(Find(e.groups, U(u8"(不明・未読)")), nullptr);
}

// The per-row answer puts each counted row in exactly the groups that count it.
TEST_F(SumHorseKindsTest, RowGroupsAreTheGroupsTheBuildCounts) {
  // The marks, career numbers and check sire give the mark, career and check kinds a run outside
  // their default groups.
  rows_[0].OSUmaMark[0] = U(u8"◎");
  rows_[0].OSRaceMark[0] = U(u8"★    ");
  rows_[0].OSCareerRunNo = 3;
  rows_[0].OSRunCount = 4;
  AddCheckKetto(U(u8"サイアーＡ"), 3);
  for (int kind : {22, 23, 24, 26, 27, 155, 54, 56, 70, 76, 77, 78, 69, 28, 61}) {
    SumEngine e = Engine();
    ASSERT_EQ(e.ShowSumKind(kind).what, SumShow::kGroups) << kind;
    const SumBuildInput in = e.BuildInput();
    std::map<std::string, int64_t> counted;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
      if (RunDidNotStart(rows_[i]) || !e.RowPassesSumFilter(rows_[i])) continue;
      for (const std::string& key : HorseGroupsOfRow(kind, in, i).keys) ++counted[key];
    }
    // A group that no row named reads as 0 here, so groups without runs are compared too.
    for (const TDLDosu& g : e.groups) EXPECT_EQ(g.Runs(), counted[g.key]) << kind << " " << g.key;
  }
}

}  // namespace
}  // namespace zelq
