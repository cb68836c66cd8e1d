// The race list's marking commands that compare rows with each other, over
// small hand-made races: the assumed WIN5 races, duplicates, counts per race,
// shared attributes and brackets, the first rows of each jockey or trainer,
// weights, time gaps and the spreading of existing marks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "dlog_row_marker_fixture.h"
#include "screens/racelist/dlog_row_marker.h"

namespace zelq {
namespace {

// Adds builders for race keys, rows with a horse key and horse records. The commands tested here
// depend on the order and distance of rows, so most tests name the expected marks by row index.
class RowGroupMarkerTest : public RowMarkerTest {
 protected:
  // The race key of race `race` on day `day` of meeting 3 at 東京 in 2024.
  static std::string Race(int race, char day = '2') {
    // Matches the cuts RowRun makes: Race(11) gives "05243211", that is racecourse 05, year 24,
    // meeting 3, day 2, race 11.
    return std::string("05243") + day + (race < 10 ? "0" : "") + std::to_string(race);
  }
  static OS_UD Runner(const std::string& key8, int horse, const std::string& horseKey) {
    OS_UD r = RowRun(key8, horse);
    r.OSUma.UXCode = horseKey;
    return r;
  }
  // FindGroupHorse hands out pointers into this vector, so add horses before a command runs, not
  // during it.
  void AddHorse(const std::string& key, uint8_t sex, const std::string& owner = {},
                const std::string& sire = {}, const std::string& damSire = {}) {
    TUList h;
    h.Entry.UXCode = key;
    h.Entry.UXSex = sex;
    h.Entry.UXBirth = "0401";
    h.OwnerName = owner;
    h.SireName = sire;
    h.DamSireName = damSire;
    source_.horses.push_back(h);
  }
  // Handlers add to the marks they find, so without a reset the rows of one case would show up in
  // the next.
  void ClearMarks() {
    for (OS_UD& r : rows_) r.OSRowFlag = 0;
  }
};

// Each race has two runners, so the result counts rows: three marked races give 6. The times also
// pin the cut-off, as 1554 is still taken and 1555 is not. In the last case races 2 and 3 both
// start at 1100 with one place left after 7, 6, 5 and 4, and race 3 gets it.
TEST_F(RowGroupMarkerTest, Win5TakesTheFiveLatestRacesUpTo1550OfEachDate) {
  struct Start {
    int race;
    const char* time;
  };
  const struct {
    const char* name;
    std::vector<Start> races;
    std::set<int> marked;  // races
  } cases[] = {
      {"all after 15:50", {{10, "1555"}, {11, "1625"}, {12, "1700"}}, {}},
      {"three up to 15:50", {{1, "1000"}, {5, "1230"}, {11, "1550"}, {12, "1630"}}, {1, 5, 11}},
      {"seven: the five latest, the larger key on equal times",
       {{1, "1000"}, {2, "1100"}, {3, "1100"}, {4, "1200"}, {5, "1300"}, {6, "1400"}, {7, "1554"}},
       {3, 4, 5, 6, 7}},
  };
  for (const auto& c : cases) {
    rows_.clear();
    // Two runners of each race, the list newest first.
    for (auto it = c.races.rbegin(); it != c.races.rend(); ++it) {
      for (int h = 1; h <= 2; ++h) {
        rows_.push_back(RowRun(Race(it->race), h));
        rows_.back().OSHassoTime = it->time;
      }
    }
    EXPECT_EQ(marker_.mmMarkWIN5Click(0), static_cast<int>(2 * c.marked.size())) << c.name;
    std::set<int> races;
    for (size_t i : Marked()) races.insert(std::stoi(rows_[i].OSRaceNum.str()));
    EXPECT_EQ(races, c.marked) << c.name;
    EXPECT_EQ(Said().back(), SJ(u8"WIN5対象想定レース(曜日は問わず)をマークしますか？\r\n\r\n"
                                u8"(読み込んだデータ内の15:50以前の５レース)"));
  }
  EXPECT_EQ(host_.busy, 0);
}

// Row 0 at 16:00 is too late, rows 1 to 5 are the five latest of 06-02, and row 6 at 10:00 falls
// outside the five. Row 7 counts for its own date, which makes 6 marks.
TEST_F(RowGroupMarkerTest, Win5MarksEachDateAndAsksFirst) {
  // Races 7 to 1 of 06-02 from 16:00 back to 10:00, then one race of 06-01.
  for (int race = 7; race >= 1; --race) {
    rows_.push_back(RowRun(Race(race), 1, "0602"));
    rows_.back().OSHassoTime = std::to_string(race + 9) + "00";
  }
  rows_.push_back(RowRun(Race(11, '1'), 1, "0601"));
  rows_.back().OSHassoTime = "1545";
  // The scripted No serves one question only: the first call ends with 0 and no redraw, the second
  // goes on to mark.
  env_.messenger().Script(Answer::kNo);
  EXPECT_EQ(marker_.mmMarkWIN5Click(0), 0);
  EXPECT_EQ(host_.redraws, 0);
  EXPECT_EQ(marker_.mmMarkWIN5Click(0), 6);
  EXPECT_EQ(Marked(), (std::set<size_t>{1, 2, 3, 4, 5, 7}));
}

// Rows 0, 2 and 4 are one horse, but row 2 is in another race. Tag 0 of the horse command compares
// the horse alone, tag 1 horse and race together, which drops row 2.
TEST_F(RowGroupMarkerTest, DuplicateHorsesRunsAndRaces) {
  rows_ = {Runner(Race(1), 1, "21000001"), Runner(Race(1), 2, "21000002"),
           Runner(Race(2), 1, "21000001"), Runner(Race(3), 4, "21000003"),
           Runner(Race(1), 1, "21000001")};
  const struct {
    int (RowMarker::*handler)(int);
    int tag;
    std::set<size_t> marked;
  } cases[] = {
      {&RowMarker::mmMarkSameUmaClick, 0, {0, 2, 4}},
      {&RowMarker::mmMarkSameUmaClick, 1, {0, 4}},
      {&RowMarker::mmMarkSameRaceClick, 0, {0, 1, 4}},
  };
  for (const auto& c : cases) {
    ClearMarks();
    EXPECT_EQ((marker_.*c.handler)(c.tag), static_cast<int>(c.marked.size())) << c.tag;
    EXPECT_EQ(Marked(), c.marked) << c.tag;
  }
  EXPECT_EQ(host_.busy, 3);
  EXPECT_TRUE(Said().empty());
}

// Tag 1 wants exactly the given number of rows, tag 0 at least that many: with "3" tag 1 marks
// race 1 alone, tag 0 race 2 as well. Race 3 can never qualify, because the smallest accepted
// number is 2.
TEST_F(RowGroupMarkerTest, RacesWithAGivenNumberOfRows) {
  // Race 1 three rows, race 2 four rows, race 3 one row.
  for (int h = 1; h <= 3; ++h) rows_.push_back(RowRun(Race(1), h));
  for (int h = 1; h <= 4; ++h) rows_.push_back(RowRun(Race(2), h));
  rows_.push_back(RowRun(Race(3), 1));
  const struct {
    int tag;
    const char* count;
    std::set<size_t> marked;
  } cases[] = {
      {1, "3", {0, 1, 2}},    {0, "3", {0, 1, 2, 3, 4, 5, 6}},
      {1, "4", {3, 4, 5, 6}}, {0, "1", {}},
      {0, "19", {}},          {1, "19", {}},
  };
  for (const auto& c : cases) {
    ClearMarks();
    std::string preset;
    dialogs_.onText = [&](std::string* text) {
      preset = *text;
      *text = c.count;
      return true;
    };
    marker_.mmMarkNxRaceClick(c.tag);
    EXPECT_EQ(Marked(), c.marked) << c.tag << " " << c.count;
    EXPECT_EQ(preset, "2");
    EXPECT_EQ(dialogs_.captions.back(), SJ(u8"重複レース数の指定"));
    EXPECT_EQ(dialogs_.prompts.back(), c.tag == 0 ? SJ(u8"マークする最低重複レース数の指定(2～18)")
                                                  : SJ(u8"マークする重複レース数の指定(2～18)"));
  }
  // Counts outside 2..18 end before the pass.
  EXPECT_EQ(host_.suspends, 3);
}

// The reach is expected to run from the race's first row. Row 30 is within 36 rows of row 0 and is
// marked; row 37 is not, even though row 1 lies just 36 rows above it.
TEST_F(RowGroupMarkerTest, ARaceIsCountedOverItsRunAndMarkedWithin36Rows) {
  // Race 1 at rows 0, 1, 30 and 37, other races between.
  for (int i = 0; i < 38; ++i)
    rows_.push_back(RowRun(Race(i == 0 || i == 1 || i == 30 || i == 37 ? 1 : 2 + i % 9), 1));
  AnswerTexts({"2"});
  marker_.mmMarkNxRaceClick(0);
  EXPECT_EQ(Marked().count(0), 1u);
  EXPECT_EQ(Marked().count(30), 1u);
  EXPECT_EQ(Marked().count(37), 0u);
}

// Tag 0 compares trainers, 1 owners, 2 sires, 3 dam sires, 4 and 5 the two work texts. The sires
// of race 1 read S1, S2, none, S1, S3, so "2" marks rows 0 and 3. Row 5 repeats trainer 100, O1
// and S1 but stays unmarked, since values are counted inside one race.
TEST_F(RowGroupMarkerTest, SharedAttributesWithinARace) {
  // Race 1 rows 0-4, race 2 rows 5-6; H3 and H7 are not in the horse data.
  const int32_t trainers[] = {100, 100, 200, 0, 0, 100, 300};
  const char* const horses[] = {"21000001", "21000002", "21000003", "21000004",
                                "21000005", "21000006", "21000007"};
  const char* const work1[] = {"x", "x", "", "y", "", "x", "z"};
  const char* const work2[] = {"p", " ", "", " ", "p", "p", "q"};
  for (size_t i = 0; i < 7; ++i) {
    rows_.push_back(Runner(Race(i < 5 ? 1 : 2), static_cast<int>(i + 1), horses[i]));
    rows_.back().OSChok.KCCode = trainers[i];
    source_.work[{0, i}] = work1[i];
    source_.work[{1, i}] = work2[i];
  }
  AddHorse("21000001", 1, "O1", "S1", "D1");
  AddHorse("21000002", 1, "O1", "S2", "D2");
  AddHorse("21000004", 2, "O2", "S1", "D2");
  AddHorse("21000005", 1, "O3", "S3", "D2");
  AddHorse("21000006", 1, "O1", "S1", "D1");
  marker_.data.horsesLoaded = true;
  marker_.data.workLoaded = {true, true, false, false};
  const struct {
    int tag;
    const char* count;
    std::set<size_t> marked;
  } cases[] = {
      {0, "2", {0, 1, 3, 4}},  // a trainer code of 0 counts like any other
      {0, "3", {}},           {1, "2", {0, 1}}, {2, "2", {0, 3}}, {3, "2", {1, 3, 4}},
      {3, "3", {1, 3, 4}},    {4, "2", {0, 1}}, {5, "2", {0, 4}},  // blank texts are no value
      {0, "1", {}},           {0, "19", {}},
  };
  for (const auto& c : cases) {
    ClearMarks();
    std::string preset;
    dialogs_.onText = [&](std::string* text) {
      preset = *text;
      *text = c.count;
      return true;
    };
    marker_.mmMarkNxRaceChokClick(c.tag);
    EXPECT_EQ(Marked(), c.marked) << c.tag << " " << c.count;
    EXPECT_EQ(preset, "3");
    EXPECT_EQ(dialogs_.captions.back(), SJ(u8"最低重複データ数の指定"));
    EXPECT_EQ(dialogs_.prompts.back(), SJ(u8"マークする最低重複データ数の指定(2～18)"));
  }
}

// The last row shares race and trainer 500 with row 0, first 36 rows away, then 37. Filler rows
// have their index as trainer code, so no two agree even where their race numbers repeat.
TEST_F(RowGroupMarkerTest, RowsMoreThan36ApartAreNotCountedTogether) {
  for (const size_t second : {36u, 37u}) {
    rows_.clear();
    for (size_t i = 0; i <= second; ++i) {
      const bool ours = i == 0 || i == second;
      rows_.push_back(RowRun(ours ? Race(1) : Race(2 + static_cast<int>(i % 9)), 1));
      rows_.back().OSChok.KCCode = ours ? 500 : static_cast<int32_t>(i);
    }
    AnswerTexts({"2"});
    marker_.mmMarkNxRaceChokClick(0);
    EXPECT_EQ(Marked(), (second == 36 ? std::set<size_t>{0, 36} : std::set<size_t>{})) << second;
  }
}

TEST_F(RowGroupMarkerTest, BracketsWithTwoListedRunners) {
  const uint8_t brackets[] = {1, 2, 2, 3, 1};
  for (size_t i = 0; i < 5; ++i) {
    rows_.push_back(RowRun(Race(i < 4 ? 1 : 2), static_cast<int>(i + 1)));
    rows_.back().OSWakuban = brackets[i];
  }
  EXPECT_EQ(marker_.mmMarkSameWakuClick(0), 2);
  EXPECT_EQ(Marked(), (std::set<size_t>{1, 2}));
  EXPECT_EQ(host_.busy, 1);
}

// The units digit of the tag picks jockey or trainer, the tens digit the end of the list to count
// from. Jockey 5 is in rows 0, 2 and 5: tag 0 with "2" takes 0 and 2, tag 10 with "1" takes 5.
// Rows with code 0 are passed over, and a number below 1 marks nothing.
TEST_F(RowGroupMarkerTest, TheFirstRowsOfEachJockeyOrTrainer) {
  const int32_t jockeys[] = {5, 7, 5, 0, 7, 5, 0};
  const int32_t trainers[] = {9, 9, 8, 9, 8, 8, 0};
  for (size_t i = 0; i < 7; ++i) {
    rows_.push_back(RowRun(Race(static_cast<int>(i + 1)), 1));
    rows_.back().OSKisi.KCCode = jockeys[i];
    rows_.back().OSChok.KCCode = trainers[i];
  }
  const struct {
    int tag;
    const char* count;
    std::set<size_t> marked;
  } cases[] = {
      {0, "1", {0, 1}},        {0, "2", {0, 1, 2, 4}}, {10, "1", {4, 5}}, {1, "1", {0, 2}},
      {11, "2", {1, 3, 4, 5}}, {0, "0", {}},           {10, "-1", {}},
  };
  for (const auto& c : cases) {
    ClearMarks();
    std::string preset;
    dialogs_.onText = [&](std::string* text) {
      preset = *text;
      *text = c.count;
      return true;
    };
    marker_.mmMarkKCCountClick(c.tag);
    EXPECT_EQ(Marked(), c.marked) << c.tag << " " << c.count;
    EXPECT_EQ(preset, "1");
    EXPECT_EQ(dialogs_.captions.back(), c.tag % 10 == 0 ? SJ(u8"同一騎手のマーク件数指定")
                                                        : SJ(u8"同一調教師のマーク件数指定"));
    EXPECT_EQ(dialogs_.prompts.back(), SJ(u8"マークする最大件数の指定(1～)"));
  }
}

// Weights are in tenths of a kilogram. Tags 0 to 2 want the heaviest, 10 to 12 the lightest. For
// tag 11 the filly counts 55.0 + 2.0 = 57.0, which leaves row 2 with 56.0 as the lightest of race
// 1. Tag 2 compares the distance from the standard weight: 1.0 for rows 0 and 1, 0 for row 2.
TEST_F(RowGroupMarkerTest, HeaviestAndLightestWeightsOfEachRace) {
  // Race 1: a colt 57.0, a filly 55.0, a colt 56.0, a horse not loaded 58.0
  // and one without a weight; race 2: two horses not loaded. Race kind 12
  // (three-year-olds) in June: 56 kg for colts, 54 kg for fillies.
  const struct {
    int race;
    const char* horse;
    uint16_t weight;
  } runners[] = {{1, "21000001", 570}, {1, "21000002", 550}, {1, "21000003", 560},
                 {1, "21000004", 580}, {1, "21000005", 0},   {2, "21000006", 540},
                 {2, "21000007", 560}};
  for (const auto& r : runners) {
    rows_.push_back(Runner(Race(r.race), static_cast<int>(rows_.size() + 1), r.horse));
    OS_UD& row = rows_.back();
    row.OSFutan = r.weight;
    row.OSSyubetu = 12;
    row.OSKyori = 2000;
    row.OSClass = 0xFF;
  }
  const struct {
    int tag;
    bool horses;
    std::set<size_t> marked;
  } cases[] = {
      {0, false, {3, 6}},      {10, false, {1, 5}},  // the row without a weight is passed over
      {1, false, {3, 6}},                            // no horse data: nobody is a filly
      {1, true, {3, 6}},       {11, true, {2, 5}},   // the filly counts 57.0
      {2, true, {0, 1, 5, 6}},                       // 57.0 - 56 = 55.0 - 54; race 2 has only zeros
      {12, true, {2, 5, 6}},                         // race 2 has only zeros
  };
  AddHorse("21000001", 1);
  AddHorse("21000002", 2);
  AddHorse("21000003", 1);
  for (const auto& c : cases) {
    ClearMarks();
    marker_.data.horsesLoaded = c.horses;
    // Cases without horse data also empty the source, so no lookup can find a horse; the copy
    // restores it afterwards.
    std::vector<TUList> held = source_.horses;
    if (!c.horses) source_.horses.clear();
    marker_.mmMarkKinryouClick(c.tag);
    source_.horses = held;
    EXPECT_EQ(Marked(), c.marked) << c.tag;
  }
  EXPECT_TRUE(Said().empty());
}

// The range is asked in seconds and held in tenths, so 0 to 5 means up to 0.5. Row 0 with time 0
// is neither marked nor taken as the best time, otherwise 1205 would not be a gap of 5.
TEST_F(RowGroupMarkerTest, TimeBehindTheBestTimeOfTheRaceInTheList) {
  const struct {
    int race;
    uint16_t time;
  } runners[] = {{1, 0}, {1, 1200}, {1, 1205}, {1, 1230}, {2, 1100}, {2, 1101}};
  for (const auto& r : runners) {
    rows_.push_back(RowRun(Race(r.race), static_cast<int>(rows_.size() + 1)));
    rows_.back().OSTime = r.time;
  }
  const struct {
    int low, high;
    std::set<size_t> marked;
  } cases[] = {{0, 5, {1, 2, 4, 5}}, {10, 30, {3}}, {1, 1, {5}}};
  for (const auto& c : cases) {
    ClearMarks();
    AnswerRange(c.low, c.high);
    marker_.mmMarkChakusaClick(0);
    EXPECT_EQ(Marked(), c.marked) << c.low << "-" << c.high;
  }
  // The fake keeps the request as it was asked: the last answer was 1 to 1, yet low and high are
  // still the presets.
  const RangeInputRequest& asked = dialogs_.ranges.back();
  EXPECT_EQ(asked.low, 0);
  EXPECT_EQ(asked.high, 9999);
  EXPECT_EQ(asked.maximum, 9999);
  EXPECT_EQ(asked.scale, 10);
  EXPECT_EQ(asked.format, "%3.1f");
  EXPECT_EQ(asked.message, SJ(u8"秒"));
  EXPECT_EQ(asked.prompt, SJ(u8"最先着入線馬との着差タイムの範囲を指定して下さい"));
  // A race's rows are taken together up to 28 rows after its first.
  rows_.clear();
  // The row at index 29 is 10 slower than the others, which the range 5 to 20 would take. Lying 29
  // rows after the first, it is no longer compared with them, so nothing is marked.
  for (int i = 0; i < 30; ++i) {
    rows_.push_back(RowRun(Race(1), i + 1));
    rows_.back().OSTime = i < 29 ? 1300 : 1310;
  }
  AnswerRange(5, 20);
  EXPECT_EQ(marker_.mmMarkChakusaClick(0), 0);
}

// Each tag compares another key: 0 the race, 1 the meeting, 2 the date, 3 date and racecourse, 4
// racecourse, distance and track. Row 6 catches numbers joined without padding, as 200 with 111
// and 2001 with 11 both read "200111".
TEST_F(RowGroupMarkerTest, MarksSpreadToRowsSharingAKeyWithAMarkedRow) {
  const struct {
    const char* race;
    const char* mmdd;
    uint16_t distance;
    uint8_t track;
  } runners[] = {
      {"05242311", "0602", 2001, 11},  // marked
      {"05242311", "0602", 2001, 11},  // the same race
      {"05242310", "0602", 1600, 11},  // the same day and racecourse
      {"05242411", "0608", 2001, 11},  // the same meeting and course
      {"06243311", "0602", 2001, 11},  // the same day elsewhere
      {"05243101", "0901", 2001, 23},  // another course
      {"05244101", "1001", 200, 111},  // the same digits unpadded
      {"05244102", "1001", 2001, 11},  // the same course
  };
  for (const auto& r : runners) {
    rows_.push_back(RowRun(r.race, static_cast<int>(rows_.size() + 1), r.mmdd));
    rows_.back().OSKyori = r.distance;
    rows_.back().OSTrackCD = r.track;
  }
  const std::set<size_t> expected[] = {{0, 1}, {0, 1, 2, 3}, {0, 1, 2, 4}, {0, 1, 2}, {0, 1, 3, 7}};
  for (int tag = 0; tag <= 4; ++tag) {
    ClearMarks();
    EXPECT_EQ(marker_.mmMarkMarkedRaceClick(tag), 0) << tag;  // nothing marked yet
    EXPECT_TRUE(Marked().empty()) << tag;
    rows_[0].OSRowFlag = kRowFlagMarked;
    // The result counts new marks only, and row 0 was marked beforehand.
    EXPECT_EQ(marker_.mmMarkMarkedRaceClick(tag), static_cast<int>(expected[tag].size()) - 1)
        << tag;
    EXPECT_EQ(Marked(), expected[tag]) << tag;
  }
}

// Tag 0 is absent because trainer codes come with the rows. Answers are ready in the fake, so an
// empty prompt list shows that the check comes before the input box.
TEST_F(RowGroupMarkerTest, MissingDataEndsTheAttributeCommandsBeforeTheirInput) {
  const struct {
    int tag;
    const char8_t* message;
  } cases[] = {
      {1, u8"事前に馬データまたは前走データを読み込んで下さい (F11)"},
      {2, u8"事前に馬データまたは前走データを読み込んで下さい (F11)"},
      {3, u8"事前に馬データまたは前走データを読み込んで下さい (F11)"},
      {4, u8"ワークデータ１にデータがありません"},
      {5, u8"ワークデータ２にデータがありません"},
  };
  MakeRows(3);
  AnswerTexts({"2", "2", "2", "2", "2"});
  for (const auto& c : cases) {
    EXPECT_EQ(marker_.mmMarkNxRaceChokClick(c.tag), 0) << c.tag;
    EXPECT_EQ(Said().back(), detail::SjisFromU8(c.message)) << c.tag;
  }
  EXPECT_EQ(Said().size(), 5u);
  EXPECT_TRUE(dialogs_.prompts.empty());
  EXPECT_EQ(host_.suspends, 0);
}

}  // namespace
}  // namespace zelq
