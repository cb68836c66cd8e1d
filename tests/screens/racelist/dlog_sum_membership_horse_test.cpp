// The drill-down of the horse-data, check-list and mark kinds with horse
// data read: over the three-day fixture store, with hand-made horse data in
// several-owners mode (one horse's runs repeated per owner), marks, check
// lists and race-time owners, every row is in the groups its grouping put
// it in; the repeats of kinds 23-27 and 155 are taken too.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_sum_check_kinds.h"
#include "screens/racelist/dlog_sum_horse_kinds.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_mark_kinds.h"
#include "screens/racelist/dlog_sum_membership.h"
#include "store/os_ud.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "dlog_sum_fixture.h"
#include "dlog_sum_membership_property.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string Mh(const char8_t* t) { return detail::SjisFromU8(t); }

class SumMembershipHorseTest : public test::SumFixtureSuite {
 protected:
  // Horse K (the first row's) has three owners, so its runs come with two
  // repeats each; horse X (the second row's) is not in the horse data.
  SumMembershipHorseTest() {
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
    const char8_t* const owners[] = {u8"馬主Ａ", u8"馬主Ｂ", u8"馬主Ｃ"};
    for (const char8_t* o : owners) horses_.UmaGroup.push_back(Horse(k_, Mh(o), u8"サイアーＡ", u8"浦河", "0305", 1200));
    std::set<std::string> keys;
    for (const OS_UD& r : fixture_) keys.insert(r.OSUma.UXCode.str());
    int n = 0;
    for (const std::string& key : keys) {
      if (key == k_ || key == x_) continue;
      // Three sires, birth months and prices among the others.
      const char8_t* sire = n % 3 == 0 ? u8"サイアーＢ" : n % 3 == 1 ? u8"サイアーＣ" : u8"サイアーＤ";
      horses_.UmaGroup.push_back(Horse(key, Mh(n % 2 == 0 ? u8"馬主Ｄ" : u8"馬主Ｅ"), sire, u8"日高",
                                       n % 2 == 0 ? "0415" : "0120", n * 700));
      ++n;
    }
    horses_.SortUmaGroup();
    horses_.NumberSameHorses();

    // Check lists: two sire types, one of them coloured, an owner, a
    // breeder and a check horse.
    CheckLists().sires.Clear();
    CheckLists().owners.Clear();
    CheckLists().breeders.Clear();
    CheckHorses().ClearCheckHorseList();
    CheckLists().sires.TakeLine("04,@C123456", 0);
    AddCheckKetto(Mh(u8"サイアーＡ"), 3);
    AddCheckKetto(Mh(u8"サイアーＣ"), 7);
    AddCheckOwner(Mh(u8"馬主Ｂ"), 2);
    AddCheckOwner(Mh(u8"オーナーＸ"), 5);
    AddCheckBreeder(Mh(u8"浦河牧場"), 1);
    CheckHorses().AddCheckHorse(x_, 4);

    // Marks on every third row, race marks and race-time owners on some.
    MarkSettings& m = Vlm().Mark;
    m.UmaMarks = m.UmaMarks2 = m.UmaMarks3 = Mh(u8"◎○▲");
    const char8_t* const uma[] = {u8"◎", u8"○", u8"▲", u8"×"};
    for (size_t i = 0; i < rows_.size(); ++i) {
      OS_UD& r = rows_[i];
      for (size_t s = 0; s < r.OSUmaMark.size(); ++s) {
        if ((i + s) % 3 == 0) r.OSUmaMark[s] = Mh(uma[(i + s) % 4]);
      }
      if (i % 4 == 0) r.OSRaceMark[0] = Mh(u8"★  ") + "1 ";
      if (i % 5 == 0) r.OSRaceMark[1] = "      ";
      if (i % 7 == 0) r.OSRaceMark[2] = Mh(u8"注目  ");
      if (i % 3 == 1) r.OSBanusiName = "000123" + Mh(u8"オーナーＸ");
      r.OSCareerRunNo = static_cast<uint8_t>(i % 9);
      r.OSRunCount = static_cast<uint8_t>(i % 9 + i % 4);
    }
    // A previous run for every row, for the previous-run marks.
    for (size_t i = 0; i < rows_.size(); ++i) prev_.push_back(rows_[(i + 13) % rows_.size()]);
  }

  TUList Horse(const std::string& key, const std::string& owner, const char8_t* sire, const char8_t* place,
               const char* birth, int price) {
    TUList u;
    u.Entry.UXCode = key;
    u.OwnerName = owner;
    u.BreederName = Mh(place) + Mh(u8"牧場");
    u.SireName = Mh(sire);
    u.DamSireName = Mh(u8"サイアーＡ");
    u.Birthplace = Mh(place);
    u.Entry.UXBirth = birth;
    u.SalePrice = price;
    return u;
  }

  SumBuildInput Input() {
    SumBuildInput in;
    in.rows = &rows_;
    in.prevRuns = &prev_;
    in.first = 0;
    in.last = static_cast<int>(rows_.size()) - 1;
    in.horses = &horses_;
    in.raceOwnersLoaded = true;
    return in;
  }

  std::vector<OS_UD> rows_, prev_;
  HorseGroup horses_;
  std::string k_, x_;
};

bool TakesRepeats(int kind) { return (kind >= 23 && kind <= 27) || kind == 155; }

TEST_F(SumMembershipHorseTest, EveryKindTakesTheRowsItsGroupingTookWithHorseData) {
  int tested = 0, kinds = 0;
  for (int kind = 1; kind < kSumKindCount; ++kind) {
    if (!IsHorseSumKind(kind) && !IsCheckSumKind(kind) && !IsMarkSumKind(kind)) continue;
    ASSERT_TRUE(SumKindBuilt(kind)) << kind;
    ++kinds;
    const SumBuildInput in = Input();
    tested += test::ExpectMembersAsGrouped(kind, in, rows_, [&](int i, const SumGroupRef&) {
      return TakesRepeats(kind) && rows_[static_cast<size_t>(i)].OSRepeat != 0;
    });
  }
  EXPECT_GE(kinds, 40);
  EXPECT_GT(tested, 1000);
}

// The repeats of a run are in the group of the run itself for 23-27 and
// 155; kind 22 puts each copy in its own owner's group.
TEST_F(SumMembershipHorseTest, RepeatsOfARunFollowTheRun) {
  const SumBuildInput in = Input();
  int first = -1;
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].OSUma.UXCode.view() == k_ && rows_[i].OSRepeat == 0 && !RunDidNotStart(rows_[i])) {
      first = static_cast<int>(i);
      break;
    }
  }
  ASSERT_GE(first, 0);
  struct Case {
    int kind;
    const char8_t* key;
  };
  for (const Case& c : {Case{23, u8"浦河牧場"}, Case{24, u8"サイアーＡ"}, Case{25, u8"サイアーＡ"}, Case{27, u8" 3月生"},
                        Case{155, u8"浦河"}}) {
    for (int copy = 0; copy <= 2; ++copy) {
      EXPECT_TRUE(SumMembership(in, c.kind, 0, 0, SumGroupRef{0, Mh(c.key), "", 0}).RowInSumGroup(rows_, first + copy))
          << c.kind << " copy " << copy;
      EXPECT_FALSE(SumMembership(in, c.kind, 0, 0, SumGroupRef{0, Mh(u8"不明"), "", 0}).RowInSumGroup(rows_, first + copy))
          << c.kind << " copy " << copy;
    }
  }
  // Each copy in one owner's group, the three in the three owners'.
  const char8_t* const owners[] = {u8"馬主Ａ", u8"馬主Ｂ", u8"馬主Ｃ"};
  std::set<int> ownersTaken;
  for (int copy = 0; copy <= 2; ++copy) {
    int groups = 0;
    for (int o = 0; o <= 2; ++o) {
      if (SumMembership(in, 22, 0, 0, SumGroupRef{0, Mh(owners[o]), "", 0}).RowInSumGroup(rows_, first + copy)) {
        ++groups;
        ownersTaken.insert(o);
      }
    }
    EXPECT_EQ(groups, 1) << copy;
  }
  EXPECT_EQ(ownersTaken.size(), 3u);
}

// A horse not in the horse data is "不明" in 22-27 and 155, and in no group
// of the kinds that need its data otherwise.
TEST_F(SumMembershipHorseTest, AHorseWithoutDataIsUnknown) {
  const SumBuildInput in = Input();
  int x = -1;
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].OSUma.UXCode.view() == x_ && !RunDidNotStart(rows_[i])) x = static_cast<int>(i);
  }
  ASSERT_GE(x, 0);
  for (const int kind : {22, 23, 24, 25, 26, 27, 155}) {
    EXPECT_TRUE(SumMembership(in, kind, 0, 0, SumGroupRef{0, Mh(u8"不明"), "", 0}).RowInSumGroup(rows_, x)) << kind;
  }
  for (const int kind : {54, 55, 56, 70, 71, 76, 77, 78, 115, 146}) {
    SumGroups groups;
    BuildSumKindGroups(kind, in, groups);
    for (size_t g = 0; g < groups.size(); ++g) {
      const SumGroupRef ref{static_cast<int>(g), groups[g].key, groups[g].key2, groups[g].keyNum};
      EXPECT_FALSE(SumMembership(in, kind, 0, 0, ref).RowInSumGroup(rows_, x)) << kind << " " << groups[g].key;
    }
  }
}

}  // namespace
}  // namespace zelq
