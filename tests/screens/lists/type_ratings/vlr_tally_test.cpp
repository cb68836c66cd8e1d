// The horse-type rating tally: the pace classes and types, the rating of a
// horse's runs with their bonuses, the horses a scan of a registered season
// lists, and the rating file that the results output reads back.
#include "screens/lists/type_ratings/vlr_tally.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/day_numbers.h"
#include "foundation/hosei_time.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"
#include "screens/results/race/results_monthly_rating.h"
#include "store/uma_files.h"
#include "store/uma_store_part.h"
#include "support/batched_records.h"
#include "support/test_vlm.h"

namespace zelq {
namespace vlr_tally_test {
namespace {

TEST(VlrTables, PaceClassesAndTypes) {
  struct Pace {
    int pci, distance, kind, pace;
  } paces[] = {
      {440, 1600, 0, 0}, {445, 1600, 0, 1}, {445, 1800, 0, 0}, {470, 1800, 0, 0}, {471, 1800, 0, 1},
      {445, 1800, 1, 1}, {519, 1600, 0, 1}, {520, 1600, 0, 2}, {520, 2000, 1, 2},
  };
  for (const Pace& p : paces)
    EXPECT_EQ(VlrPaceClass(p.pci, p.distance, p.kind), p.pace) << p.pci << "/" << p.distance;
  // Rows s 0-2, columns h 0-2.
  const int types[3][3] = {{0, 2, 1}, {4, 6, 2}, {5, 4, 6}};
  for (int s = 0; s < 3; ++s) {
    for (int h = 0; h < 3; ++h) EXPECT_EQ(VlrTypeNo(s, h), types[s][h]) << s << "," << h;
  }
  EXPECT_EQ(VlrTypeName(1), "H2");
  EXPECT_EQ(VlrTypeLabel(1), SJ(u8"Ｈ"));
  EXPECT_EQ(VlrTypeName(5), "S2");
}

TEST(VlrTables, RatingFileLinesAreFortyBytes) {
  VlrHorse a;
  a.name = SJ(u8"アイウエオ") + std::string(8, ' ');
  a.rec.Flag = 2;
  a.rec.TurfShort = 52;
  a.rec.DirtMiddle = 7;
  a.rec.TypeNo = 2;
  a.rec.Style = 0;
  VlrHorse b;
  b.name = SJ(u8"カキクケコサシスセ") + "X";  // 19 bytes: cut to whole characters
  b.rec.TurfMiddle = 120;                     // written as 99
  b.rec.TypeNo = 0;
  b.rec.Style = 3;
  const std::string expected = SJ(u8"アイウエオ") + "        " + "\t" + SJ(u8"＊") +
                               "\t52\t -\t -\t 7\t" + SJ(u8"Ｈ") + SJ(u8"逃") + "\r\n" +
                               SJ(u8"カキクケコサシスセ") + "\t -\t -\t99\t -\t -\t" + SJ(u8"Ｕ") +
                               "  \r\n";
  const std::string text = VlrRatingFileText({a, b});
  EXPECT_EQ(text, expected);
  EXPECT_EQ(text.size(), 80u);
}

class VlrTallyTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  void SetToday(int year, int month, int day) {
    TVLM& v = vlm();
    v.CurYear = year;
    v.TodayMonth = month;
    v.TodayDay = day;
    char date6[8];
    std::snprintf(date6, sizeof date6, "%2.2d%2.2d%2.2d", year % 100, month, day);
    v.TodayDate6 = date6;
    v.TodayNum = DateNumYymmdd(date6);
    tally_.InitToday();
    tally_.cutOff = tally_.today() - 547;
  }
  // A loaded run of a central race.
  static OS_UD Run(const char* date6, int distance, int flags, int time, int stx) {
    OS_UD r;
    r.OSJyoCD = "05";
    r.OSYear = std::string(date6, 2);
    r.OSMonth = std::string(date6 + 2, 2);
    r.OSDay = std::string(date6 + 4, 2);
    r.OSStatus = kRunLoaded;
    r.OSKyori = static_cast<uint16_t>(distance);
    r.OSCourseFlags = static_cast<uint8_t>(flags);
    r.OSTime = static_cast<uint16_t>(time);
    r.OSStx = static_cast<uint16_t>(stx);
    r.OSClass = 60;
    r.OSSyubetu = 13;
    r.OSSyussoTosu = 16;
    r.OSNyusen = r.OSKakutei = 5;
    r.OSAgari = 360;
    r.OSAgariRank = 8;
    r.OSTimeSa = 10;
    r.OSKyakusitu = 1;
    return r;
  }
  static O_UD Horse(const char* key, std::vector<OS_UD> runs) {
    O_UD h;
    h.OUIndex.UXCode = key;
    runs.push_back(MakeEndEntry());
    h.OURuns = std::move(runs);
    return h;
  }
  // The rating before bonuses.
  static int Base(const OS_UD& r) {
    const int kind = r.OSCourseFlags & 3;
    return r.OSStx - r.OSTime + 50 -
           GetHoseiAdjust(r.OSClass, static_cast<CourseFlags>(kind), r.OSKyori, r.OSSyubetu) +
           GetHoseiAdjust(20, static_cast<CourseFlags>(kind), r.OSKyori, 0);
  }
  VLRRec Classify(O_UD horse, bool* listed = nullptr) {
    VLRRec rec;
    rec.Key = horse.OUIndex.UXCode.str();
    const bool ok = tally_.ClassifyHorse(horse, rec);
    if (listed != nullptr) *listed = ok;
    return rec;
  }
  VlrTally tally_;
};

TEST_F(VlrTallyTest, RunsRateTheirSurfaceAndDistanceColumns) {
  SetToday(2024, 6, 1);
  const OS_UD mile = Run("240505", 1600, 0, 960, 965);
  const OS_UD jump = Run("240401", 3000, 0x02, 2000, 2010);
  const VLRRec r = Classify(Horse("20100001", {mile, jump}));
  EXPECT_EQ(r.TurfShort, Base(mile));
  EXPECT_EQ(r.TurfMiddle, Base(mile));  // a mile counts for both
  EXPECT_EQ(r.DirtMiddle, Base(jump));  // jumps count as not turf
  EXPECT_EQ(r.DirtShort, 0);
  // Both among the four newest runs and less than 75 days old.
  EXPECT_EQ(r.TurfRecent, Base(mile));
  EXPECT_EQ(r.DirtRecent, Base(jump));

  // No run with a time against a standard time: nothing rated, not listed.
  bool listed = true;
  const VLRRec none = Classify(Horse("20100002", {Run("240505", 1600, 0, 960, 0)}), &listed);
  EXPECT_FALSE(listed);
  EXPECT_EQ(none.TurfShort + none.TurfMiddle + none.DirtShort + none.DirtMiddle, 0);
}

TEST_F(VlrTallyTest, RunsAfterTheFifthCountWhileNotOlderThanTheCutOff) {
  SetToday(2024, 6, 1);
  tally_.cutOff = DateNumYymmdd("230601");
  std::vector<OS_UD> runs;
  for (int i = 0; i < 5; ++i)
    runs.push_back(Run("220101", 1200, 1, 720, 725));  // old, counted all the same
  runs.push_back(Run("230701", 1200, 1, 720, 725));    // sixth, after the cut-off
  runs.push_back(Run("230501", 1200, 1, 720, 725));    // seventh, before: the end
  runs.push_back(Run("240101", 1200, 1, 720, 725));
  const VLRRec r = Classify(Horse("20100001", runs));
  EXPECT_EQ(r.HRuns + r.MRuns + r.SRuns, 6);
}

TEST_F(VlrTallyTest, SeasonPointsCountTheNextTwoMonthsOfAYearAgo) {
  std::vector<OS_UD> runs = {Run("231201", 1200, 1, 720, 725), Run("231210", 1200, 1, 720, 725)};
  for (OS_UD& r : runs) r.OSKakutei = r.OSNyusen = 1;
  O_UD horse = Horse("19100001", runs);
  horse.OUShutoku = 1000;
  SetToday(2024, 11, 1);  // December runs count: two wins, 8 points
  EXPECT_EQ(Classify(horse).Flag, 3);
  SetToday(2024, 12, 1);  // in December none does
  EXPECT_EQ(Classify(horse).Flag, 0);
}

TEST_F(VlrTallyTest, YoungDirtAndMaidenBonusesFollowTheirSteps) {
  // A four-year-old (old counting) in September with two dirt runs and
  // earnings: a win in a 1,800 m newcomer race at Tokyo, coming from behind.
  SetToday(2024, 9, 1);
  OS_UD newcomer = Run("240601", 1800, 1, 1120, 1110);
  newcomer.OSClass = 12;
  newcomer.OSSyubetu = 11;
  newcomer.OSKakutei = newcomer.OSNyusen = 1;
  newcomer.OSKyakusitu = 2;
  newcomer.OSTimeSa = -3;
  O_UD young = Horse("21100001", {newcomer});
  young.OUDosu[kDosuDirt * 4 + 0] = 1;
  young.OUDosu[kDosuDirt * 4 + 3] = 1;
  young.OUShutoku = 400;
  // Steps: 2 dirt runs +3; newcomer +2; a win at 1,200 m or more +2, at
  // Tokyo +2; a maiden class at 1,600 m or more at Tokyo +3; 1,800 m +1; from
  // behind in the first three +2: 15 in all. Then the maiden bonus.
  int expected = Base(newcomer) + 15;
  expected += expected < 41 ? 4 : expected < 44 ? 3 : expected < 48 ? 2 : 1;
  EXPECT_EQ(Classify(young).DirtMiddle, expected);

  // A five-year-old in March with ten dirt runs and 6,000 earned, in a
  // 1,600 m class-20 race at Hanshin, in front.
  SetToday(2024, 3, 1);
  OS_UD classRace = Run("240201", 1600, 1, 970, 975);
  classRace.OSJyoCD = "09";
  classRace.OSClass = 20;
  classRace.OSSyubetu = 12;  // with a run month below 8
  classRace.OSKakutei = classRace.OSNyusen = 2;
  O_UD older = Horse("20100001", {classRace});
  older.OUDosu[kDosuDirt * 4 + 3] = 10;
  older.OUShutoku = 6000;
  // Steps: more than 4 dirt runs +1; class 20 with more than 5,000 +2, at
  // Hanshin +1, at 1,600 m +1: 5; no maiden bonus above class 12.
  const VLRRec r = Classify(older);
  EXPECT_EQ(r.DirtShort, Base(classRace) + 5);
  EXPECT_EQ(r.DirtMiddle, Base(classRace) + 5);
}

// A small generated season registered into the store.
class VlrScanTest : public VlrTallyTest {
 protected:
  void SetUp() override {
    const devtools::GeneratedSeason season =
        devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
    std::vector<std::pair<std::string, int>> winners;
    test::BatchedRecords batched(vlm());
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) {
        batched.Dispatch(r);
        const jv::SeView se(r);
        if (r.starts_with("SE") && se.Int(jv::Se::KakuteiJyuni) == 1) {
          winners.emplace_back(RaceIdToRaceKey(se.Span(jv::Se::Year, jv::Se::RaceNum)),
                               ParseTimeCode4(se[jv::Se::Time]));
        }
      });
    }
    batched.Finish();
    vlm().CloseStoreFiles();
    // Standard times as the standard-time processing would keep them: a
    // little slower than each race's winner.
    vlm().LoadStxTables();
    for (const auto& [key, time] : winners) vlm().SetRaceStx(time + 8, key, true);
    vlm().SaveStxYearOf(2023);
  }
  // The index entry of the horse key, searched in the index files of its birth year.
  bool FindEntry(const std::string& key, std::string* entry, int* part) {
    const int birth = 2000 + std::stoi(key.substr(0, 2));
    for (int p = 1; p <= 2; ++p) {
      std::string bytes;
      if (!ReadWholeFile(vlm().files(), SjisToPath(UmaIndexPath(birth, p)), &bytes).ok()) continue;
      for (size_t at = 0; at + uma::kEntrySize <= bytes.size(); at += uma::kEntrySize) {
        UmaIndexEntry e;
        if (UmaStorePart::SetUmaEntryFromIndex(
                e, std::string_view(bytes).substr(at, uma::kEntrySize), p, birth) &&
            e.UXCode.str() == key) {
          *entry = bytes.substr(at, uma::kEntrySize);
          *part = p;
          return true;
        }
      }
    }
    return false;
  }
};

TEST_F(VlrScanTest, AScanListsRatedHorsesAndTheFileIsReadBack) {
  SetToday(2024, 1, 10);
  tally_.lowAge = 3;
  tally_.highAge = 5;
  int polls = 0;
  const int n = tally_.Scan([&](std::string_view) { return ++polls < 0; });
  ASSERT_GT(n, 0);
  EXPECT_GT(polls, n);
  for (const VlrHorse& h : tally_.horses()) {
    EXPECT_GT(h.rec.TurfShort + h.rec.TurfMiddle + h.rec.DirtShort + h.rec.DirtMiddle, 0)
        << h.rec.Key;
  }
  // A stop keeps what was tallied so far.
  VlrTally stopped;
  stopped.InitToday();
  stopped.lowAge = 3;
  stopped.highAge = 5;
  int asked = 0;
  stopped.Scan([&](std::string_view) { return ++asked == 200; });
  EXPECT_EQ(asked, 200);
  EXPECT_LT(stopped.horses().size(), static_cast<size_t>(n));

  // The file goes into this month's folder under the text output folder.
  EXPECT_EQ(tally_.OutputFileName(), vlm().TextOutDir + "VLRD/2401/VLR_A3U.TXT");
  tally_.tozai = 2;
  EXPECT_EQ(tally_.OutputFileName(), vlm().TextOutDir + "VLRD/2401/VLR_W3U.TXT");
  tally_.tozai = 0;
  tally_.highAge = 3;
  EXPECT_EQ(tally_.OutputFileName(), vlm().TextOutDir + "VLRD/2401/VLR_A3.TXT");
  tally_.highAge = 5;
  ASSERT_TRUE(tally_.WriteRatingFile());
  EXPECT_EQ(env_.messenger().texts().back(), tally_.OutputFileName() + SJ(u8" を出力しました．"));
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(vlm().files(), SjisToPath(tally_.OutputFileName()), &bytes).ok());
  EXPECT_EQ(bytes.size(), 40u * static_cast<size_t>(n));
  EXPECT_EQ(bytes, VlrRatingFileText(tally_.horses()));

  // The results output's monthly rating of a February race finds it.
  const VlrHorse* turf = nullptr;
  for (const VlrHorse& h : tally_.horses()) {
    if (h.rec.TurfShort > 0 && turf == nullptr) turf = &h;
  }
  ASSERT_NE(turf, nullptr);
  MonthlyRatingQuery q;
  q.name = turf->name;
  q.date8 = "20240215";
  q.distance = 1400;
  q.classCode = 20;
  q.courseFlags = 0;
  q.ageOld = 4;
  q.placeCode = 6;
  EXPECT_EQ(LookupMonthlyRating(q), std::min<int>(turf->rec.TurfShort, 99));
}

TEST_F(VlrScanTest, TheNewestRunAtMost364DaysOld) {
  SetToday(2024, 1, 10);
  tally_.lowAge = 3;
  tally_.highAge = 5;
  ASSERT_GT(tally_.Scan({}), 0);
  const std::string key = tally_.horses().front().rec.Key;
  std::string entry;
  int part = 0;
  ASSERT_TRUE(FindEntry(key, &entry, &part));
  // The horse's newest run from its record.
  O_UD horse;
  ASSERT_TRUE(UmaStorePart::SetUmaEntryFromIndex(horse.OUIndex, entry, part,
                                                 2000 + std::stoi(key.substr(0, 2))));
  std::string record;
  ASSERT_TRUE(vlm().ReadUmaRecord(horse.OUIndex, record));
  ASSERT_TRUE(vlm().DecodeUmaRecord(record, horse));
  const OS_UD& newest = horse.OURuns.front();
  const int day = DateNumYymmdd(newest.OSYear.str() + newest.OSMonth.str() + newest.OSDay.str());
  for (const int age : {364, 365}) {
    vlm().TodayNum = day + age;
    tally_.InitToday();
    tally_.ClearTally();
    tally_.TallyHorse(entry, part, 2000 + std::stoi(key.substr(0, 2)));
    EXPECT_EQ(tally_.horses().size(), age == 364 ? 1u : 0u) << age;
  }
}

// The grid: a horse a row under white titles on green, the points in
// their colours, the average on aqua.
TEST_F(VlrScanTest, TheGridShowsEachHorseInItsColumns) {
  SetToday(2024, 1, 10);
  tally_.lowAge = 3;
  tally_.highAge = 5;
  ASSERT_GT(tally_.Scan([](std::string_view) { return false; }), 0);
  const VlrGrid grid(tally_);
  EXPECT_EQ(grid.RowCount(), static_cast<int>(tally_.horses().size()));
  EXPECT_EQ(grid.ColumnCount(), 19);
  const GridCell title = *grid.TitleCell(0);
  EXPECT_EQ(title.text, SJ(u8"馬名"));
  EXPECT_EQ(title.font, 0xFFFFFFu);
  EXPECT_EQ(title.back, 0x008000u);
  EXPECT_EQ(grid.Cell(0, 0).text, tally_.horses()[0].name);
  EXPECT_EQ(grid.Cell(0, 0).back, 0xFFFFFFu);
  EXPECT_EQ(grid.Cell(0, 11).font, 0x0000FFu);  // H in red
  EXPECT_EQ(grid.Cell(0, 15).font, 0xFF0000u);  // S in blue
  EXPECT_EQ(grid.Cell(0, 17).back, 0xFFFF00u);  // AveA on aqua
}

}  // namespace
}  // namespace vlr_tally_test
}  // namespace zelq
