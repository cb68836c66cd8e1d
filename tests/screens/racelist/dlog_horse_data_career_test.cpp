// "馬データ読込" over four stored races of two horses (A horse 1, B horse 2)
// on 6 Jan, 28 Jan, 12 May and 9 Jun 2024: the progress shown per horse,
// each horse read once, and the career fields of every run with the layoff
// threshold of 10 weeks.
#include "screens/racelist/dlog_horse_data_read.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/layoff_weeks.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_race_search.h"
#include "store/os_ud.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Rows carry a horse's key as the last eight of its ten pedigree digits: the record stored for
// 2021100001 is found again as "21100001".
constexpr const char* kHorseA = "21100001";
constexpr const char* kHorseB = "21100002";

// SetUp stores races and horses, AllRunners turns them into search rows, and RowsOf picks out one
// horse's. The tests then run ReadUmaData on such rows and check the group and the career fields
// it leaves in them.
class HorseDataCareerTest : public test::VlmTest {
 protected:
  void SetUp() override {
    // After the last race, so that a search from today reads all four.
    env_.clock().Set(DateTime{2024, 6, 30, 10, 0, 0, 0});
    // Follows the clock change, so that today is taken from the date just set.
    Vlm().UpdateToday();
    std::filesystem::create_directories(SjisToPath(Vlm().VelmorDir));
    for (const char* id : {"2024010605010101", "2024012805010201", "2024051205020101", "2024060905030101"}) {
      StoreRace(id);
    }
    StoreHorse(2021100001LL);
    StoreHorse(2021100002LL);
    Vlm().LoadCalendar();
    // The expected career fields hang on this value. Runs lie 22, 105 and 28 days apart, so with
    // 10 weeks only the gap of 15 weeks from 28 January to 12 May is a layoff.
    ASSERT_EQ(LayoffWeeks(), 10);
  }
  // Stores the race record, then its two runners, then the payouts. A failed ASSERT leaves only
  // this function, so SetUp would go on with the next race; the id in the message tells which one
  // failed.
  static void StoreRace(const std::string& id) {
    TVLM& v = Vlm();
    devtools::JvRecordBuilder ra = test::ResultRa(id, '7', 2);
    ASSERT_EQ(v.EntJvRA(test::Body(ra)), 1) << id;
    for (int h = 1; h <= 2; ++h) {
      devtools::JvRecordBuilder se = test::ResultSe(id, '7', h);
      ASSERT_TRUE(v.EntJvSE(test::Body(se))) << id;
    }
    devtools::JvRecordBuilder hr = test::ResultHr(id, '2');
    ASSERT_TRUE(v.EntJvHR(test::Body(hr), false)) << id;
  }
  static void StoreHorse(long long ketto) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240101").Set("KettoNum", ketto).Set("Bamei", SJ(u8"ゼルク")).Set("SexCD", 1);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(Vlm().StoreUmaRecord(b.Take()));
  }
  // Every runner of the four races, newest first.
  static RaceSearch AllRunners() {
    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.ListMode = 5;
    s.Create();
    s.InitListMode();
    s.RangeKind = 1;
    // Later than the last stored race on 9 June, so none of the four falls outside the search.
    s.ReadFrom = "20241231";
    struct Quiet : SearchHost {
      bool PollWait(std::string_view) override { return false; }
      bool AskGoOn(std::string_view) override { return false; }
    } host;
    std::string message;
    // EXPECT, because ASSERT returns without a value and cannot be used in a function that returns
    // a RaceSearch.
    EXPECT_TRUE(s.Continue(host, &message)) << message;
    return s;
  }
  // The pointers lead into s.Rows, so they hold only while s lives and its rows are neither added
  // to nor replaced.
  static std::vector<const OS_UD*> RowsOf(const RaceSearch& s, const char* key) {
    std::vector<const OS_UD*> out;
    for (const OS_UD& r : s.Rows) {
      // The rows come newest first; putting each match at the front turns them round.
      if (r.OSUma.UXCode.view() == key) out.insert(out.begin(), &r);  // oldest first
    }
    return out;
  }
};

TEST_F(HorseDataCareerTest, FiveRowsOfTwoHorsesReadEachHorseOnceAndFillEveryRow) {
  RaceSearch all = AllRunners();
  // Four races with two runners each.
  ASSERT_EQ(all.Rows.size(), 8u);
  // A's three newest runs, then B's two newest: already in key order.
  RaceSearch s(std::make_shared<NoSearchLookups>());
  s.ListMode = 5;
  for (const char* key : {kHorseA, kHorseB}) {
    int taken = 0;
    for (const OS_UD& r : all.Rows) {
      // The comparison with kHorseA is one of addresses, not of text. It works because the loop
      // copies that same pointer into key.
      if (r.OSUma.UXCode.view() == key && taken < (key == kHorseA ? 3 : 2)) {
        s.Rows.push_back(r);
        ++taken;
      }
    }
  }
  ASSERT_EQ(s.Rows.size(), 5u);
  std::vector<std::string> shown;
  const std::string format = SJ(u8"馬データ読込中  %6d/%6d");
  // Returning false lets the read go on.
  ASSERT_TRUE(ReadUmaData(s, [&](int i, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format.c_str(), i, n);
    shown.emplace_back(text);
    return false;
  }));
  // Progress is reported at the first row of each horse, not at every row: A begins at row 1 and,
  // after its three rows, B at row 4 of 5.
  EXPECT_EQ(shown, (std::vector<std::string>{SJ(u8"馬データ読込中       1/     5"),
                                             SJ(u8"馬データ読込中       4/     5")}));
  ASSERT_EQ(s.UmaGroup.size(), 2u);
  // The count comes from the horse's stored history, not from the list: A has three rows here and
  // B two, yet both have run four times.
  for (const OS_UD& r : s.Rows) EXPECT_EQ(r.OSRunCount, 4) << RunRunnerKey(r);
}

TEST_F(HorseDataCareerTest, TheCareerFieldsOfEachRun) {
  RaceSearch s = AllRunners();
  ASSERT_TRUE(ReadUmaData(s, nullptr));
  const std::vector<const OS_UD*> a = RowsOf(s, kHorseA);
  ASSERT_EQ(a.size(), 4u);
  struct Want {
    int kankaku, runNo, sinceRest;
    std::string prev, next;
  };
  // A run id has 18 characters, the 16 of the race and two of the horse number: "2024012805010201"
  // and "01". A missing neighbour is 18 blanks, not an empty string.
  const std::string none(18, ' ');
  // Oldest run first. The runs since a rest stay 0 until a layoff has occurred; the run of 12 May,
  // straight after it, counts 1 and that of 9 June counts 2. The interval is -991 only where no
  // earlier run exists.
  const std::vector<Want> want = {
      {-991, 1, 0, none, "202401280501020101"},
      {0, 2, 0, "202401060501010101", "202405120502010101"},
      {0, 3, 1, "202401280501020101", "202406090503010101"},
      {0, 4, 2, "202405120502010101", none},
  };
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(a[i]->OSKankaku, want[i].kankaku) << i;
    EXPECT_EQ(a[i]->OSCareerRunNo, want[i].runNo) << i;
    EXPECT_EQ(a[i]->OSRunsSinceRest, want[i].sinceRest) << i;
    EXPECT_EQ(a[i]->OSPrevRaceId.view(), want[i].prev) << i;
    EXPECT_EQ(a[i]->OSNextRaceId.view(), want[i].next) << i;
  }

  // A run its horse's history does not hold: -992 and run number 0.
  OS_UD missing = *a[1];
  // Moves the copy from 28 to 29 January, a day without a stored race.
  missing.OSDay = "29";
  // The copy still holds interval 0 and run number 2 from the read, so the values below show that
  // both are overwritten. The run count stays 4, since the horse's history itself is found.
  FillRunCareer(missing);
  EXPECT_EQ(missing.OSKankaku, -992);
  EXPECT_EQ(missing.OSCareerRunNo, 0);
  EXPECT_EQ(missing.OSRunCount, 4);
}

}  // namespace
}  // namespace zelq
