// "レース当時の馬主の読込み" over the three-day fixture store, three of whose
// runner records name an owner: each row's owner text from its runner
// record, the rows read before kept, the stop, and the race-time owner
// kinds of the tally over what was read.
#include "screens/racelist/dlog_race_owner_read.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "store/os_ud.h"
#include "store/race_row_parts.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string Ow(const char8_t* t) { return detail::SjisFromU8(t); }

// Horses 1 and 2 of 東京 2024-06-01 R1 and horse 3 of the local race.
constexpr const char* kOwnTokyo1 = "20106001";
constexpr const char* kOwnTokyo2 = "20106002";
constexpr const char* kOwnLocal3 = "20102003";

class RaceOwnerReadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = std::make_unique<test::TestVlm>();
    rows_ = test::StoreSumFixtureRows();
    StoreOwner('7', "2024060105030101", 1, "2020106001", 123, Ow(u8"アオイ馬主"));
    // Full-width letters and a run of blanks come out normalised.
    StoreOwner('7', "2024060105030101", 2, "2020106002", 4567, Ow(u8"ＺＥＬＱ　　レーシング"));
    StoreOwner('A', "2024060130010101", 3, "2020102003", 88, Ow(u8"ミドリ馬主"));
  }
  static void TearDownTestSuite() {
    env_.reset();
    rows_.clear();
  }
  static void StoreOwner(char kind, const std::string& raceId, int no, const std::string& ketto, int code,
                         const std::string& name) {
    devtools::JvRecordBuilder se("SE");
    // Made after the fixture's record, so it replaces it.
    se.Header(kind, "20240611")
        .SetRaceId(raceId)
        .Set("Umaban", no)
        .Set("KettoNum", ketto)
        .Set("Bamei", Ow(u8"タリー"))
        .Set("BanusiCode", code)
        .Set("BanusiName", name);
    ASSERT_TRUE(se.ok()) << se.error();
    ASSERT_TRUE(Vlm().EntJvSE(se.Take())) << raceId << " " << no;
  }
  static RaceSearch Search() {
    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.ListMode = 5;
    s.Rows = rows_;
    return s;
  }
  static int At(const RaceSearch& s, const char* key, const char* date6) {
    for (size_t i = 0; i < s.Rows.size(); ++i) {
      if (s.Rows[i].OSUma.UXCode.view() == key && RunDate6(s.Rows[i]) == date6) return static_cast<int>(i);
    }
    return -1;
  }
  static std::unique_ptr<test::TestVlm> env_;
  static std::vector<OS_UD> rows_;
};

std::unique_ptr<test::TestVlm> RaceOwnerReadTest::env_;
std::vector<OS_UD> RaceOwnerReadTest::rows_;

TEST_F(RaceOwnerReadTest, EachRowTakesTheOwnerOfItsRunnerRecord) {
  RaceSearch s = Search();
  ASSERT_FALSE(s.OwnersLoaded);
  int asked = 0;
  ReadRaceOwners(s, [&](int i, int n) {
    EXPECT_EQ(i, asked + 1);
    EXPECT_EQ(n, static_cast<int>(s.Rows.size()));
    ++asked;
    return false;
  });
  EXPECT_TRUE(s.OwnersLoaded);
  EXPECT_EQ(asked, static_cast<int>(s.Rows.size()));
  struct Case {
    const char* key;
    const char* date;
    std::string text;
  };
  for (const Case& c : {Case{kOwnTokyo1, "240601", "000123" + Ow(u8"アオイ馬主")},
                        Case{kOwnTokyo2, "240601", "004567ZELQ " + Ow(u8"レーシング")},
                        Case{kOwnLocal3, "240601", "000088" + Ow(u8"ミドリ馬主")},
                        // The fixture's other records name no owner.
                        Case{kOwnTokyo1, "240224", "000000"},
                        Case{"20102005", "240301", "000000"}}) {
    const int i = At(s, c.key, c.date);
    ASSERT_GE(i, 0) << c.key << " " << c.date;
    EXPECT_EQ(s.Rows[static_cast<size_t>(i)].OSBanusiName, c.text) << c.key << " " << c.date;
  }
}

TEST_F(RaceOwnerReadTest, RowsReadBeforeAreKeptAndOthersRead) {
  RaceSearch s = Search();
  const int a = At(s, kOwnTokyo1, "240601"), b = At(s, kOwnTokyo2, "240601"), c = At(s, kOwnLocal3, "240601");
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  ASSERT_GE(c, 0);
  // A code already read and the "nothing found" mark stay; a text that
  // does not begin with a code is read again.
  s.Rows[static_cast<size_t>(a)].OSBanusiName = "000777" + Ow(u8"旧馬主");
  s.Rows[static_cast<size_t>(b)].OSBanusiName = "000000";
  s.Rows[static_cast<size_t>(c)].OSBanusiName = Ow(u8"ミドリ");
  EXPECT_TRUE(RaceOwnerRead(s.Rows[static_cast<size_t>(a)]));
  EXPECT_TRUE(RaceOwnerRead(s.Rows[static_cast<size_t>(b)]));
  EXPECT_FALSE(RaceOwnerRead(s.Rows[static_cast<size_t>(c)]));
  ReadRaceOwners(s, nullptr);
  EXPECT_EQ(s.Rows[static_cast<size_t>(a)].OSBanusiName, "000777" + Ow(u8"旧馬主"));
  EXPECT_EQ(s.Rows[static_cast<size_t>(b)].OSBanusiName, "000000");
  EXPECT_EQ(s.Rows[static_cast<size_t>(c)].OSBanusiName, "000088" + Ow(u8"ミドリ馬主"));
}

TEST_F(RaceOwnerReadTest, TheStopKeepsWhatWasRead) {
  RaceSearch s = Search();
  ReadRaceOwners(s, [](int i, int) { return i == 2; });
  EXPECT_TRUE(s.OwnersLoaded);
  EXPECT_FALSE(s.Rows[0].OSBanusiName.empty());
  EXPECT_FALSE(s.Rows[1].OSBanusiName.empty());
  for (size_t i = 2; i < s.Rows.size(); ++i) EXPECT_TRUE(s.Rows[i].OSBanusiName.empty()) << i;
  // A new search's rows are not read yet.
  s.ClearRows();
  EXPECT_FALSE(s.OwnersLoaded);
}

TEST_F(RaceOwnerReadTest, TheRaceTimeOwnerKindsGroupWhatWasRead) {
  RaceSearch s = Search();
  ReadRaceOwners(s, nullptr);
  SumEngine e;
  e.rows = &s.Rows;
  e.raceOwnersLoaded = s.OwnersLoaded;
  ASSERT_EQ(e.ShowSumKind(89).what, SumShow::kGroups);
  const auto find = [&](const std::string& key) -> const TDLDosu* {
    for (const TDLDosu& g : e.groups) {
      if (g.key == key) return &g;
    }
    return nullptr;
  };
  struct Case {
    std::string key;
    int keyNum;
    int64_t runs;
  };
  int64_t started = 0;
  for (const OS_UD& r : s.Rows) started += RunDidNotStart(r) ? 0 : 1;
  for (const Case& c : {Case{Ow(u8"アオイ馬主"), 123, 1}, Case{"ZELQ " + Ow(u8"レーシング"), 4567, 1},
                        Case{Ow(u8"ミドリ馬主"), 88, 1}, Case{Ow(u8"(不明・未読)"), 0, started - 3}}) {
    const TDLDosu* g = find(c.key);
    ASSERT_NE(g, nullptr) << c.key;
    EXPECT_EQ(g->keyNum, c.keyNum) << c.key;
    EXPECT_EQ(g->Runs(), c.runs) << c.key;
  }
  EXPECT_EQ(e.groups.size(), 4U);
  // Kind 116 without check owners: every run in "チェック馬主無し".
  ASSERT_EQ(e.ShowSumKind(116).what, SumShow::kGroups);
  const TDLDosu* none = find(Ow(u8"チェック馬主無し"));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Runs(), started);
}

}  // namespace
}  // namespace zelq
