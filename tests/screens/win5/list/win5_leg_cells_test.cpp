// The cells of the leg items of the WIN5 data grid over stored days: the race
// keys, the winners' horses, jockeys, trainers and affiliations from the
// masters, their marks and mining ranks, the win and favourite odds, the
// full gates, the going and the weather; a plain day and a day with a dead
// heat in leg 2, whose second winner takes the second lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../store/kc_fixtures.h"
#include "../../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/data_paths.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "intake/odds/odds_cache.h"
#include "screens/win5/list/win5_cells.h"
#include "screens/win5/list/win5_day.h"
#include "store/ck_colors.h"
#include "support/sjis_text.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_horse.h"
#include "win5_fixture.h"

namespace zelq {
namespace win5_leg_cells_test {
namespace {

using namespace win5_color;
using test::Win5Combo;
using test::Win5LegRace;
using test::Win5Spec;

// The legs: 東京 turf 1400 (full gate 18), 福島 turf 1200 (16), 東京 dirt
// 1600 (16), 福島 dirt 1150 (16), 東京 turf 1800 (18); won by horses 1, 5, 2,
// 7 and 3, whose popularity is their number and whose odds are their number
// x 1.0 (the fixture's runners), horse 1 the favourite everywhere.
const std::array<std::string, 5> kLegs{"05021009", "03011009", "05021010", "03011010", "05021011"};

std::vector<Win5LegRace> LegRaces() {
  std::vector<Win5LegRace> r(5);
  r[0] = {.runners = 18,
          .firsts = {1},
          .distance = 1400,
          .track = 11,
          .going = 1,
          .weather = 1,
          .miningRanks = {1}};
  r[1] = {.runners = 16,
          .firsts = {5},
          .distance = 1200,
          .track = 17,
          .going = 2,
          .weather = 2,
          .miningRanks = {0, 0, 0, 0, 5}};
  r[2] = {.runners = 15, .firsts = {2}, .distance = 1600, .track = 23, .going = 3, .weather = 3};
  r[3] = {.runners = 16,
          .firsts = {7},
          .distance = 1150,
          .track = 24,
          .going = 4,
          .weather = 4,
          .miningRanks = {0, 0, 0, 0, 0, 0, 12}};
  r[4] = {.runners = 18, .firsts = {3}, .distance = 1800, .track = 11, .miningRanks = {0, 0, 3}};
  return r;
}

Win5Spec Day(const std::string& date) {
  Win5Spec s;
  s.date = date;
  s.legs = kLegs;
  s.total = 8000000;
  s.valid = {4000000, 1600000, 400000, 80000, 50};
  s.combos = {Win5Combo{{1, 5, 2, 7, 3}, 1234560, 50}};
  return s;
}

class Win5LegCellsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    TVLM& v = Vlm();
    // The winners' horses (2021100000 + horse number), jockeys (1000 +) and
    // trainers (500 +).
    const struct {
      int horse, jockeyArea, trainerArea;
    } people[] = {{1, 1, 1}, {5, 2, 2}, {2, 3, 1}, {7, 4, 2}, {3, 1, 3}, {8, 2, 1}};
    for (const auto& p : people) {
      devtools::JvRecordBuilder um("UM");
      um.Header('1', "20240101")
          .Set("KettoNum", 2021100000LL + p.horse)
          .Set("Bamei", SJ(u8"ウマ") + ZenkakuDigits(p.horse))
          .Set("SexCD", 1)
          .Set("BirthDate", "20210405");
      ASSERT_TRUE(v.StoreUmaRecord(test::Body(um))) << p.horse;
      test::KCPerson jockey;
      jockey.code = 1000 + p.horse;
      jockey.shortName = SJ(u8"騎手") + std::to_string(p.horse);
      jockey.area = p.jockeyArea;
      ASSERT_TRUE(v.EntJvKS(test::KSRecord(jockey)));
      test::KCPerson trainer;
      trainer.code = 500 + p.horse;
      trainer.shortName = SJ(u8"調教") + std::to_string(p.horse);
      trainer.area = p.trainerArea;
      ASSERT_TRUE(v.EntJvCH(test::CHRecord(trainer)));
    }
  }
  // The day's row as the list builds it from the stored records.
  static TDLW5Data Row(const Win5Spec& s) {
    std::vector<TDLW5Data> rows;
    EXPECT_TRUE(AddWin5Day(test::Win5Record(s), false, rows));
    return rows.empty() ? TDLW5Data{} : rows[0];
  }
  static std::string Key(const std::string& date, int leg, int horse) {
    return RaceIdToRaceKey(date + kLegs[static_cast<size_t>(leg)]) + (horse < 10 ? "0" : "") +
           std::to_string(horse);
  }
};

struct LegCase {
  int item;
  const char8_t* text;
  Color font = kBlack;
  Color back = 0;  // 0: the row's colour
};

void ExpectCells(const TDLW5Data& r, const std::vector<LegCase>& cases) {
  for (const LegCase& c : cases) {
    const Win5Cell cell = Win5DayCell(c.item, r, 1, {});
    EXPECT_EQ(cell.line1.text, test::U(c.text)) << c.item;
    EXPECT_EQ(cell.line1.font, c.font) << c.item;
    if (c.back == 0) {
      EXPECT_TRUE(cell.line1.plainBack) << c.item;
    } else {
      EXPECT_FALSE(cell.line1.plainBack) << c.item;
      EXPECT_EQ(cell.line1.back, c.back) << c.item;
    }
  }
}

// Names as the masters hold them, filled with full-width blanks: 18 bytes
// for a horse, 8 for a short name (the half-width blank at the end trimmed).
//
// The affiliation colours of the main window's defaults: 美浦 black, 栗東
// blue, local and overseas $3300FF.
constexpr Color kMiho = 0x000000, kRitto = 0xFF0000, kOther = 0x3300FF;

TEST_F(Win5LegCellsTest, ThePlainDaysLegItems) {
  const Win5Spec s = Day("20240421");
  test::StoreWin5Day(s, LegRaces());
  // Marks of set 1 on the winners of legs 1 and 3; the match-up mining of
  // legs 1 (horse 1 second best) and 2 (horse 5 best).
  ASSERT_TRUE(SetUmaMark(Key(s.date, 0, 1), SJ(u8"◎"), true, 1));
  ASSERT_TRUE(SetUmaMark(Key(s.date, 2, 2), SJ(u8"○"), true, 1));
  for (const auto& [leg, scores] : {std::pair{0, std::vector<int>{500, 800}},
                                    std::pair{1, std::vector<int>{0, 0, 0, 0, 900}}}) {
    devtools::JvRecordBuilder tm("TM");
    tm.Header('2', s.date).SetRaceId(s.date + kLegs[static_cast<size_t>(leg)]);
    for (size_t a = 0; a < scores.size(); ++a) {
      tm.SetAt("TMUmaban", static_cast<int>(a), static_cast<int>(a) + 1)
          .SetAt("TMScore", static_cast<int>(a), scores[a]);
    }
    ASSERT_TRUE(Vlm().EntJvTM(test::Body(tm)));
  }
  // Horse 5 is a check horse, its name on light cyan.
  TCheckUmaList check;
  check.uma.UXCode = "21100005";
  check.type = 1;
  CheckHorses().TakeCheckHorseEntry(check, true);
  Shared().MainWindow.WindowFlag.SetOn(25, true);
  // Jockey 1003 and trainer 507 carry check marks.
  SetCKColor(1003, 0, 2);
  SetCKColor(507, 1, 5);

  const TDLW5Data r = Row(s);
  ExpectCells(r, {
                     // Race keys in the style "kai, letter, day, race".
                     {36, u8"2東10  9R"},
                     {37, u8"1福10  9R"},
                     {38, u8"2東10 10R"},
                     {39, u8"1福10 10R"},
                     {40, u8"2東10 11R"},
                     // The winners' popularity (Top3 colouring) and win odds.
                     {25, u8"1", kBlack, kLightYellow},
                     {26, u8"5"},
                     {27, u8"2", kBlack, kLightCyan},
                     {29, u8"3", kBlack, kLightGreen},
                     {30, u8"  1.0", kRed, kYellow},
                     {31, u8"  5.0", kBlue},
                     {32, u8"  2.0", kRed},
                     {33, u8"  7.0", kBlue},
                     {34, u8"  3.0", kRed},
                     // Horse names from the horse master.
                     {76, u8"ウマ１　　　　　　"},
                     {77, u8"ウマ５　　　　　　", kBlack, kLightCyan},
                     {78, u8"ウマ２　　　　　　"},
                     {79, u8"ウマ７　　　　　　"},
                     {80, u8"ウマ３　　　　　　"},
                     // Jockeys and trainers in the colour of their affiliation.
                     {81, u8"騎手1　", kMiho},
                     {82, u8"騎手5　", kRitto},
                     {83, u8"騎手2　", kOther},
                     {84, u8"騎手7　", kOther},
                     {85, u8"騎手3　", kMiho, MarkColorOfCode(2)},
                     {86, u8"調教1　", kMiho},
                     {87, u8"調教5　", kRitto},
                     {88, u8"調教2　", kMiho},
                     {89, u8"調教7　", kRitto, MarkColorOfCode(5)},
                     {90, u8"調教3　", kOther},
                     {91, u8"(美)", kMiho},
                     {92, u8"(栗)", kRitto},
                     {93, u8"(美)", kMiho},
                     {94, u8"(栗)", kRitto},
                     {95, u8"[地]", kOther},
                     {132, u8"2/2/1"},
                     // Marks, two bytes per leg; mining ranks.
                     {97, u8"◎  ○    ", TextColorOfKind(1)},
                     {98, u8"          ", TextColorOfKind(2)},
                     {105, u8" ①-５-  -12-③"},
                     {106, u8" ②-①-  -  -  "},
                     // The favourite (horse 1) at 1.0: first in leg 1, second elsewhere.
                     {134, u8" 1.0 (１着)", kRed, kLightYellow},
                     {135, u8" 1.0 (２着)", kRed},
                     {138, u8" 1.0 (２着)", kRed},
                     {139, u8"  1.00"},
                     // 800 / 10.5 in each leg, averaged.
                     {140, u8" 76.19%"},
                     // Win share of leg 1, 800 / (10 + 0.5), at least the estimated
                     // support of 50 percent (4,000,000 of 8,000,000 votes): pink.
                     {61, u8" 76.2%", kBlack, kPink},
                     // Valid votes after each leg, in leg order (no leg out of
                     // order: no yellow), and as a share of the sales.
                     {47, u8"  1,600,000"},
                     {50, u8"         50"},
                     {160, u8"20.0000%"},
                     {163, u8" 0.0006%"},
                     // Estimated support: leg 1 of the sales, each later leg of the
                     // votes alive before it; pink where it exceeds the win share
                     // (leg 2: 40 against 800 / 50.5, leg 4: 20 against 800 / 70.5).
                     {66, u8" 50.0%"},
                     {67, u8" 40.0%", kBlack, kPink},
                     {68, u8" 25.0%"},
                     {69, u8" 20.0%", kBlack, kPink},
                     {70, u8"  0.1%"},
                     {71, u8"  1.6"},
                     {72, u8"  2.0", kBlack, kPink},
                     {73, u8"  3.2"},
                     {74, u8"  4.0", kBlack, kPink},
                     {75, u8"1280.0"},
                     {62, u8" 15.8%"},
                     // Registered runners against the full gate.
                     {124, u8"4/5", kBlack, kAqua},
                     {125, u8"  98.8%"},  // 83 of 84
                     {126, u8"18/18", kBlack, kYellow},
                     {127, u8"16/16", kBlack, kYellow},
                     {128, u8"15/16", kBlack, kAqua},
                     {129, u8"16/16", kBlack, kYellow},
                     {130, u8"18/18", kBlack, kYellow},
                     {141, u8" 83"},
                     {142, u8"  3/2/0"},
                     {146, u8"2", kBlack, kLightCyan},
                     // Going (dirt 重 and 不 blue) and weather (rain and worse on aqua).
                     {147, u8"良"},
                     {148, u8"稍"},
                     {149, u8"重", kBlue},
                     {150, u8"不", kBlue},
                     {152, u8" 晴 "},
                     {153, u8" 曇 "},
                     {154, u8" 雨 ", kBlack, kAqua},
                     {155, u8"小雨", kBlack, kAqua},
                     // Post times, the first leg's blue; the class of the legs.
                     {116, u8"15:40", kBlue},
                     {117, u8"15:40"},
                     {111, u8"未勝利"},
                     {131, u8"0", kBlack, kLightGreen},
                 });
  Shared().MainWindow.WindowFlag.SetOn(25, false);
  CheckHorses().ClearCheckHorseList();
}

// An O1 line of a series file: win odds and popularity of horses 1-18,
// horse 1 at the given odds and popularity.
std::string SeriesLine(const std::string& raceId, const char* happyo, int winnerOdds,
                       int winnerNinki) {
  devtools::JvRecordBuilder b("O1");
  b.Header('1', raceId.substr(0, 8)).SetRaceId(raceId).Set("HappyoTime", happyo);
  b.Set("TorokuTosu", 18).Set("SyussoTosu", 18).Set("TansyoFlag", 7).Set("FukusyoFlag", 7);
  b.Set("WakurenFlag", 0).Set("FukuChakuBaraiKey", 3);
  // The others in the order of their numbers around the winner's place.
  for (int i = 0; i < 18; ++i) {
    int ninki = i + 1;
    if (i > 0 && ninki <= winnerNinki) --ninki;
    if (i == 0) ninki = winnerNinki;
    const int odds = winnerOdds + (ninki - winnerNinki) * (ninki < winnerNinki ? 1 : 10);
    b.SetAt("OddsTansyoUmaban", i, i + 1).SetAt("OddsTansyoOdds", i, odds);
    b.SetAt("OddsTansyoNinki", i, ninki);
  }
  EXPECT_TRUE(b.ok()) << b.error();
  return test::Body(b);
}

// The time-series odds of leg 1's winner under the four conditions: the
// first snapshot, the one before the last, the third from the first and
// the last (both the last line); leg 2 has no series. Coloured by popularity
// (the lighter top-three shades) or, in the other mode, by odds.
TEST_F(Win5LegCellsTest, TimeSeriesOddsOfTheWinnersUnderEachCondition) {
  const Win5Spec s = Day("20240428");
  test::StoreWin5Day(s, LegRaces());
  const std::string id = s.date + kLegs[0];
  ASSERT_TRUE(
      SaveStringsToFile({SeriesLine(id, "04281400", 15, 1), SeriesLine(id, "04281500", 42, 3),
                         SeriesLine(id, "04281530", 25, 2)},
                        JiOddsFilePath(id, 0)));
  TVLM& v = Vlm();
  v.OddsFile.JikeiCond[1] = "0100000100000000";  // the first snapshot
  v.OddsFile.JikeiCond[2] = "0200000000020000";  // the second from the last
  v.OddsFile.JikeiCond[3] = "0100000300000000";  // the third from the first
  v.OddsFile.JikeiCond[4] = "0200000000010000";  // the last
  ClearOddsCache();
  const TDLW5Data r = Row(s);
  ExpectCells(r, {
                     {166, u8"  1.5 ( 1)", kBlack, kLightYellow},
                     {171, u8"  4.2 ( 3)", kBlack, kLightGreen},
                     {176, u8"  2.5 ( 2)", kBlack, kLightCyan},
                     {181, u8"  2.5 ( 2)", kBlack, kLightCyan},
                     {167, u8"", kSilver},  // no odds: silver
                     {172, u8"", kSilver},
                 });
  Win5CellOptions byOdds;
  byOdds.oddsColourMode = 1;
  const Win5Cell four = Win5DayCell(171, r, 1, byOdds);
  EXPECT_EQ(four.line1.font, kRed);  // 4.2: at most 4.9
  EXPECT_TRUE(four.line1.plainBack);
  const Win5Cell one = Win5DayCell(166, r, 1, byOdds);
  EXPECT_EQ(one.line1.font, kRed);  // 1.5: below 2.0, on yellow too
  EXPECT_EQ(one.line1.back, kYellow);
}

// Leg 2 ends in a dead heat of horses 5 and 8: two combinations paid, and
// the items of the winners draw horse 8 on their second line.
TEST_F(Win5LegCellsTest, ADeadHeatDaysSecondWinnerOnTheSecondLines) {
  Win5Spec s = Day("20240609");
  s.legs = {"05021209", "03011209", "05021210", "03011210", "05021211"};
  s.combos = {Win5Combo{{1, 5, 2, 7, 3}, 612280, 50}, Win5Combo{{1, 8, 2, 7, 3}, 702340, 40}};
  std::vector<Win5LegRace> races = LegRaces();
  races[1].firsts = {5, 8};
  races[1].miningRanks = {0, 0, 0, 0, 5, 0, 0, 2};
  test::StoreWin5Day(s, races);
  const std::string key = RaceIdToRaceKey(s.date + s.legs[1]);
  ASSERT_TRUE(SetUmaMark(RaceIdToRaceKey(s.date + s.legs[0]) + "01", SJ(u8"◎"), true, 1));
  ASSERT_TRUE(SetUmaMark(key + "08", SJ(u8"▲"), true, 1));

  const TDLW5Data r = Row(s);
  ASSERT_EQ(r.DeadHeat[1], 1);
  const struct {
    int item;
    const char8_t* line1;
    const char8_t* line2;
  } cases[] = {
      {26, u8"5", u8"8"},
      {31, u8"  5.0", u8"  8.0"},
      {77, u8"ウマ５　　　　　　", u8"ウマ８　　　　　　"},
      {82, u8"騎手5　", u8"騎手8　"},
      {87, u8"調教5　", u8"調教8　"},
      {92, u8"(栗)", u8"(美)"},
      {97, u8"◎        ", u8"◎▲      "},
      {105, u8" ①-５-  -12-③", u8" ①-②-  -12-③"},
      {8, u8" 1- 5- 2- 7- 3", u8" 1- 8- 2- 7- 3"},
      {6, u8"    612,280円", u8"    702,340円"},
  };
  for (const auto& c : cases) {
    const Win5Cell cell = Win5DayCell(c.item, r, 1, {});
    ASSERT_TRUE(cell.twoLines) << c.item;
    EXPECT_EQ(cell.line1.text, test::U(c.line1)) << c.item;
    EXPECT_EQ(cell.line2.text, test::U(c.line2)) << c.item;
  }
  // The second winner's trainer is from 美浦: black on line 2.
  EXPECT_EQ(Win5DayCell(92, r, 1, {}).line2.font, kMiho);
  // The legs without a dead heat have one line.
  for (int item : {25, 30, 76, 81, 86, 91})
    EXPECT_FALSE(Win5DayCell(item, r, 1, {}).twoLines) << item;
}

}  // namespace
}  // namespace win5_leg_cells_test
}  // namespace zelq
