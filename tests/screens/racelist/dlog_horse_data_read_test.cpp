// "馬データ読込" over the three-day fixture store with two horse records:
// the horse entries, the career fields of the rows and the stop.
#include "screens/racelist/dlog_horse_data_read.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_race_search.h"
#include "store/os_ud.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Names go into the records and are compared in Shift-JIS, so both sides pass through this
// conversion.
std::string Hd(const char8_t* t) { return detail::SjisFromU8(t); }

// Horse 1 of the turf 1600 races ran 2024-02-24 and 2024-06-01.
constexpr const char* kTwice = "20106001";

// The store and the fixture rows are built once for the whole suite. Each test works on the copy
// of the rows that Search gives it, so career fields filled by one test do not show up in the
// next.
class HorseDataReadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Must come first: Store writes through Vlm(), which needs the environment to exist.
    env_ = std::make_unique<test::TestVlm>();
    rows_ = test::StoreSumFixtureRows();
    // The owners and sires differ between the two horses, so a test can tell whose record an entry
    // was read from.
    Store("2020106001", Hd(u8"アオイ馬主"), Hd(u8"アオイサイアー"), 3);
    Store("2020106002", Hd(u8"ミドリ馬主"), Hd(u8"ミドリサイアー"), 5);
  }
  static void TearDownTestSuite() {
    // Static members outlive the suite, so the environment is released here and not at program
    // exit.
    env_.reset();
    rows_.clear();
  }
  // Takes the full ten-digit number; the rows know the horse by its last eight digits,
  // "2020106001" as "20106001".
  static void Store(const std::string& ketto, const std::string& owner, const std::string& sire, int keiro) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240101")
        .Set("KettoNum", ketto)
        .Set("Bamei", Hd(u8"テストホース"))
        .Set("SexCD", 1)
        .Set("KeiroCD", keiro)
        .Set("BirthDate", "20200305")
        .Set("BanusiName", owner)
        .Set("BreederName", Hd(u8"ゼルク牧場"))
        .SetAt("Ketto3Bamei", 0, sire);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(Vlm().StoreUmaRecord(b.Take()));
  }
  static RaceSearch Search() {
    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.ListMode = 5;
    s.Rows = rows_;
    return s;
  }
  static std::unique_ptr<test::TestVlm> env_;
  static std::vector<OS_UD> rows_;
};

std::unique_ptr<test::TestVlm> HorseDataReadTest::env_;
std::vector<OS_UD> HorseDataReadTest::rows_;

// Gives the first row of the horse on that day, written yymmdd, or null if there is none. The
// pointer leads into s.Rows and is good only as long as those rows stay in place.
const OS_UD* RowOn(const RaceSearch& s, const char* key, const char* date6) {
  for (const OS_UD& r : s.Rows) {
    if (r.OSUma.UXCode.view() == key && RunDate6(r) == date6) return &r;
  }
  return nullptr;
}

TEST_F(HorseDataReadTest, ReadsEachStoredHorseOnceAndEveryRowsCareer) {
  RaceSearch s = Search();
  int asked = 0;
  ASSERT_TRUE(ReadUmaData(s, [&](int, int) { ++asked; return false; }));
  EXPECT_TRUE(s.GroupLoaded);
  // Two horses are stored; the others have no entry.
  ASSERT_EQ(s.UmaGroup.size(), 2U);
  const int at = s.FindLastOfKey(kTwice);
  // Checked before the cast below, which would turn a negative result into a huge index.
  ASSERT_GE(at, 0);
  const TUList& u = s.UmaGroup[static_cast<size_t>(at)];
  EXPECT_EQ(u.OwnerName, Hd(u8"アオイ馬主"));
  EXPECT_EQ(u.SireName, Hd(u8"アオイサイアー"));
  EXPECT_EQ(u.BreederName, Hd(u8"ゼルク牧場"));
  // The entry keeps month and day only: 20200305 becomes "0305".
  EXPECT_EQ(u.Entry.UXBirth.view(), "0305");
  EXPECT_GT(asked, 2);  // once per horse of the rows

  const OS_UD* first = RowOn(s, kTwice, "240224");
  const OS_UD* second = RowOn(s, kTwice, "240601");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->OSCareerRunNo, 1);
  EXPECT_EQ(first->OSRunCount, 2);
  EXPECT_EQ(first->OSKankaku, -991);
  EXPECT_EQ(first->OSPrevRaceId.view(), std::string(18, ' '));
  EXPECT_EQ(first->OSNextRaceId.view(), "202406010503010101");
  EXPECT_EQ(second->OSCareerRunNo, 2);
  EXPECT_EQ(second->OSKankaku, 0);
  EXPECT_EQ(second->OSPrevRaceId.view(), "202402240501010101");
  // Fourteen weeks between the two runs: a layoff right before the run.
  EXPECT_EQ(second->OSRunsSinceRest, 1);
}

TEST_F(HorseDataReadTest, TheStopKeepsWhatWasRead) {
  RaceSearch s = Search();
  // The callback asks for the stop at its very first call. A stopped read still returns true and
  // marks the group as loaded.
  ASSERT_TRUE(ReadUmaData(s, [](int, int) { return true; }));
  EXPECT_TRUE(s.GroupLoaded);
  // Not exactly one, because the horse reached first may have no stored record and then adds no
  // entry.
  EXPECT_LE(s.UmaGroup.size(), 1U);
  int filled = 0;
  // Run numbers start at 1, so a value other than 0 marks a row whose career was filled. The row
  // at which the stop came is still completed.
  for (const OS_UD& r : s.Rows) filled += r.OSCareerRunNo != 0;
  EXPECT_EQ(filled, 1);
}

TEST_F(HorseDataReadTest, AHorseGroupListKeepsItsGroupAndANewRowReadsItsHorse) {
  RaceSearch s = Search();
  s.ListMode = 3;
  TUList mine;
  mine.Entry.UXCode = kTwice;
  // Differs from the owner in the stored record, so reading the horse again would show in the
  // check below.
  mine.OwnerName = Hd(u8"馬主Ｚ");
  s.UmaGroup.push_back(mine);
  ASSERT_TRUE(ReadUmaData(s, nullptr));
  ASSERT_EQ(s.UmaGroup.size(), 1U);
  EXPECT_EQ(s.UmaGroup[0].OwnerName, Hd(u8"馬主Ｚ"));

  RaceSearch one = Search();
  OS_UD row = *RowOn(one, "20106002", "240601");
  // The search starts with no group. The call reads the horse's record into it and fills the
  // career fields of the row passed in, which is a copy outside one.Rows.
  EnsureRowHorseData(one, row);
  EXPECT_TRUE(one.GroupLoaded);
  ASSERT_EQ(one.UmaGroup.size(), 1U);
  EXPECT_EQ(one.UmaGroup[0].OwnerName, Hd(u8"ミドリ馬主"));
  EXPECT_EQ(row.OSCareerRunNo, 2);
  // The horse is already in the group, so the second call must not add it twice.
  EnsureRowHorseData(one, row);
  EXPECT_EQ(one.UmaGroup.size(), 1U);
  // A smaller key goes before it: the group stays sorted.
  OS_UD earlier = *RowOn(one, kTwice, "240224");
  EnsureRowHorseData(one, earlier);
  ASSERT_EQ(one.UmaGroup.size(), 2U);
  EXPECT_EQ(one.UmaGroup[0].Key(), kTwice);
  // The entry that was at index 0 has moved to 1, behind the smaller key "20106001".
  EXPECT_EQ(one.FindLastOfKey("20106002"), 1);
}

}  // namespace
}  // namespace zelq
