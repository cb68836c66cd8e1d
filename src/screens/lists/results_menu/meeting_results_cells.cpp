// The grid of the meeting results menu: the left items of every row and the
// columns of its tabs (the winner, the payouts).
#include <cmath>
#include <cstdlib>
#include <span>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/pace_index.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/win5_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "screens/lists/results_menu/meeting_results.h"
#include "screens/racecard/card/card_runner_check_colors.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"
#include "userdata/course_groups.h"
#include "foundation/race_keys.h"
#include "foundation/small_utils.h"
#include "screens/results/race/results_settings.h"

namespace zelq {

namespace {

// Colours are stored as blue, green, red from the high byte down, so 0x0000FF is red and 0xFF0000
// is blue.
constexpr Color kMseiBlack = 0x000000;
// As a background, white also means "no colour of its own": MseiGrid::Cell replaces it with the
// grid colour.
constexpr Color kMseiWhite = 0xFFFFFF;
constexpr Color kMseiNavy = 0x800000;
constexpr Color kMseiGreen = 0x008000;
constexpr Color kMseiBlue = 0xFF0000;
constexpr Color kMseiRed = 0x0000FF;
constexpr Color kMseiMaroon = 0x000080;
constexpr Color kMseiYellow = 0x00FFFF;
constexpr Color kMseiAqua = 0xFFFF00;
constexpr Color kMseiLime = 0x00FF00;
constexpr Color kMseiSilver = 0xC0C0C0;

// Titles are kept as UTF-8 and converted to Shift-JIS whenever a header is asked for.
struct MseiColumn {
  const char8_t* title;
  int units;
};

// Indexed by left item code, not by display position; kMseiLeftOrder alone decides the order on
// screen.
constexpr MseiColumn kMseiLeft[13] = {
    {u8"Ｒ", 2},    {u8"レース名", 12}, {u8"R印1", 4},      {u8"R印2", 4},       {u8"R印3", 4},
    {u8"  距離", 6}, {u8"状", 2},        {u8"頭", 2},        {u8"返", 2},         {u8"天候", 4},
    {u8"ｺｰｽﾏｰｸ", 10}, {u8"ｺｰｽﾏｰｸS", 12}, {u8"発 走", 5}};

// Positions here must match MseiWinnerColumn below, since the cell functions switch on the
// enumerators while headers and widths come from the table. The same pairing holds for the payout
// and sales tables.
constexpr MseiColumn kMseiWinner[] = {
    {u8" １着馬名", 15}, {u8"Ｃ", 2},  {u8"性齢", 4},  {u8"  騎手", 8},   {u8"斤量", 4},  {u8"    調教師", 12},
    {u8"番", 2},         {u8"人", 3},  {u8" タイム", 7}, {u8"着差", 4},    {u8"補9", 3},   {u8" 補", 3},
    {u8"  通過順", 11},  {u8"上り", 4}, {u8"PCI", 5},    {u8" PCI3", 5}};
constexpr MseiColumn kMseiPay1[] = {{u8"１～５着馬番", 14}, {u8"  単勝(人気)", 12}, {u8"   複勝1", 12},
                                    {u8"   複勝2", 12},     {u8"   複勝3", 12},     {u8"  枠連(人気)", 12},
                                    {u8"  馬連 (人気)", 13}};
constexpr MseiColumn kMseiComment[] = {{u8"レースコメント", 60}};
constexpr MseiColumn kMseiSales[] = {{u8"時刻", 5},        {u8"  概算売上", 10},      {u8"有効票数計", 10},
                                     {u8"単有効票数(シェア)", 18}, {u8"複有効票数(シェア)", 18}, {u8" 単複比", 9},
                                     {u8"３連単有効(シェア)", 18}, {u8"返還合計(シェア)", 16}, {u8" 返還金額", 10}};
// The first three narrow columns share one heading, "人気", spread over two of them, with the third
// left blank.
constexpr MseiColumn kMseiPay2[] = {{u8"人", 2},  {u8"気", 2},  {u8"", 2},  {u8"   馬単 (人気)", 14},
                                    {u8" ３連複 (人気)", 14}, {u8"  ３連単  (人気/全数)", 21},
                                    {u8"ﾜｲﾄﾞ12(人気)", 13}, {u8"ﾜｲﾄﾞ13(人気)", 13}, {u8"ﾜｲﾄﾞ23(人気)", 13}};

// The columns of each tab, by their positions in the tables above.
// clang-format off
enum MseiWinnerColumn : int {
  kMseiWinHorseName = 0, kMseiWinC = 1, kMseiWinSexAge = 2, kMseiWinJockey = 3, kMseiWinKinryo = 4,
  kMseiWinTrainer = 5, kMseiWinUmaban = 6, kMseiWinNinki = 7, kMseiWinTime = 8, kMseiWinMargin = 9,
  kMseiWinHosei9 = 10, kMseiWinHosei = 11, kMseiWinPassing = 12, kMseiWinLast3f = 13, kMseiWinPci = 14,
  kMseiWinPci3 = 15,
};
enum MseiPay1Column : int {
  kMseiPay1Umaban = 0, kMseiPay1Tansho = 1, kMseiPay1Fukusho1 = 2, kMseiPay1Fukusho2 = 3,
  kMseiPay1Fukusho3 = 4, kMseiPay1Wakuren = 5, kMseiPay1Umaren = 6,
};
enum MseiPay2Column : int {
  kMseiPay2Ninki1 = 0, kMseiPay2Ninki2 = 1, kMseiPay2Ninki3 = 2, kMseiPay2Umatan = 3,
  kMseiPay2Sanrenpuku = 4, kMseiPay2Sanrentan = 5, kMseiPay2Wide12 = 6, kMseiPay2Wide13 = 7,
  kMseiPay2Wide23 = 8,
};
enum MseiSalesColumn : int {
  kMseiSalesTime = 0, kMseiSalesEstimate = 1, kMseiSalesVotes = 2, kMseiSalesTansho = 3,
  kMseiSalesFukusho = 4, kMseiSalesRatio = 5, kMseiSalesSanrentan = 6, kMseiSalesRefunds = 7,
  kMseiSalesRefundPay = 8,
};
// clang-format on

std::span<const MseiColumn> MseiTabColumns(int tab) {
  switch (tab) {
    case kMseiTabPay1: return kMseiPay1;
    case kMseiTabPay2: return kMseiPay2;
    case kMseiTabComment: return kMseiComment;
    case kMseiTabSales: return kMseiSales;
    // An unknown tab number gets the winner's columns, the same fallback that MeetingResults::Cell
    // uses.
    default: return kMseiWinner;
  }
}

std::string MseiDate(const OS_UD& run) { return run.OSYear.str() + run.OSMonth.str() + run.OSDay.str(); }

// Also called for rows whose winner was not decoded. Items that need the run test row.read or an
// empty value themselves, so the race number, which comes from the key, is shown regardless.
MseiCell MseiLeftCell(const MeetingResults& m, const MseiRow& row, int item) {
  const OS_UD& run = row.run;
  MseiCell c;
  switch (item) {
    case kMseiLeftRace:
      c.text = StrFormat("%2d", StrToIntZ(PartText(row.raceKey, race_key::RaceNum)));
      c.font = kMseiWhite;
      // Green marks a race run on another date than the day's first one, which happens when a
      // meeting day is spread over two dates.
      c.back = row.read && MseiDate(run) != m.FirstDate ? kMseiGreen : kMseiNavy;
      break;
    case kMseiLeftRaceName:
      c.text = run.OSRaceName.str();
      c.font = kMseiBlue;
      break;
    case kMseiLeftRaceMark1:
    case kMseiLeftRaceMark2:
    case kMseiLeftRaceMark3: {
      // Item codes 2 to 4 map to mark slots 0 to 2.
      const std::string mark = run.OSRaceMark[static_cast<size_t>(item - 2)].str();
      // The length test comes first because the code below reads character 1 for the colour and
      // characters 2 to 5 for the text. A leading blank means no mark.
      if (mark.size() < 6 || mark[0] == ' ') break;
      const int code = CodeCharToInt(mark[1]);
      c.back = CellColorOfCode(code);
      c.font = CellTextColorOfCode(code);
      c.text = mark.substr(2, 4);
      break;
    }
    case kMseiLeftDistance:
      if (run.OSKyori == 0) break;
      c.text = std::string(SurfaceLetter(run.OSCourseFlags)) + StrFormat("%4d", run.OSKyori);
      // The jump flag is tested before the dirt flag, so a course with both set is shown as a jump
      // course.
      c.font = (run.OSCourseFlags & kCourseJump) != 0 ? kMseiGreen
               : (run.OSCourseFlags & kCourseDirt) != 0 ? kMseiBlack
                                                         : kMseiBlue;
      break;
    case kMseiLeftBaba:
      if (!row.read) break;
      c.text = std::string(BabaLetter(run.OSBaba));
      c.font = run.OSBaba == 3 || run.OSBaba == 4 ? kMseiBlue : kMseiBlack;
      break;
    case kMseiLeftRunners:
      // This is the registered count, not the starters held in row.runners.
      if (run.OSTorokuTosu > 0) c.text = StrFormat("%2d", run.OSTorokuTosu);
      break;
    case kMseiLeftBetState:
      // Several states can be set at once, so the order here is the priority: not established,
      // then special payout, then refund.
      if ((row.betState & kMseiNotEstablished) != 0) {
        c.text = SJ(u8"不");
        c.font = kMseiWhite;
        c.back = kMseiRed;
      } else if ((row.betState & kMseiSpecialPay) != 0) {
        c.text = SJ(u8"特");
        c.back = kMseiYellow;
      } else if ((row.betState & kMseiRefund) != 0) {
        c.text = SJ(u8"返");
        c.font = kMseiRed;
      }
      break;
    case kMseiLeftWeather:
      if (!row.read) break;
      c.text = std::string(WeatherName(run.OSTenko));
      if (run.OSTenko > 2) c.back = kMseiAqua;
      break;
    case kMseiLeftCourseMark1:
    case kMseiLeftCourseMark2: {
      if (!row.read) break;
      // The race id needs the month and day from the decoded run, hence the row.read test above.
      const std::string id = RaceKeyToRaceId(row.raceKey, run.OSMonth.str() + run.OSDay.str());
      c.text = CourseGroupsOfCourse(id, run.OSKyori, run.OSTrackCD);
      // The text now holds group codes, not words; a nonzero label kind tells the grid to draw
      // them as labels.
      c.labels = item == 10 ? 1 : 2;
      break;
    }
    case kMseiLeftStartTime: {
      const std::string t = run.OSHassoTime.str();
      // "1545" becomes "15:45"; four blanks stay an empty cell rather than a lone colon.
      if (t.size() == 4 && t != "    ") c.text = t.substr(0, 2) + ":" + t.substr(2, 2);
      // Races that are a leg of WIN5 get their own background. Unread rows are kept out because
      // their id would lack a date.
      if (row.read && Win5LegOfRace(RaceKeyToRaceId(row.raceKey, run.OSMonth.str() + run.OSDay.str())) > 0) {
        c.back = 0xFFC0FF;
      }
      break;
    }
    default: break;
  }
  return c;
}

// Appends the yen sign text to a padded amount, and gives nothing for a payout of 0 or less so the
// cell stays blank.
std::string MseiPay(int pay, const char* format) { return pay > 0 ? StrFormat(format, pay) + SJ(u8"円") : std::string(); }

// Needs a decoded run, which MeetingResults::Cell checks beforehand. A dead heat is recognised by
// the run's win payout flag and changes the name colour and the margin text.
MseiCell MseiWinnerCell(const MseiRow& row, int col) {
  const OS_UD& run = row.run;
  MseiCell c;
  const bool deadHeat = (run.OSPayFlags & kPayFlagTan) != 0;
  const std::string horseKey = run.OSUma.UXCode.str();
  switch (col) {
    case kMseiWinHorseName: {
      const std::string name = run.OSUma.UXName.str();
      // A missing mark becomes a blank, which keeps the names aligned and keeps a NUL character
      // out of the text.
      c.text = std::string(1, run.OSUma.UXMark == '\0' ? ' ' : run.OSUma.UXMark) + name +
               std::string(TrimBlanks(run.OSBamei2.view()));
      c.uiFont = true;
      // Dead heat takes precedence; otherwise a name that starts with a digit is red and the
      // others are maroon.
      c.font = deadHeat ? kMseiBlue : !name.empty() && name[0] >= '0' && name[0] <= '9' ? kMseiRed : kMseiMaroon;
      c.back = CheckHorseKeyBack(horseKey, c.back);
      break;
    }
    case kMseiWinC: {
      const int type = CheckHorses().CheckHorseType(horseKey);
      // A negative type means the horse has no check entry, and the cell is left at its defaults.
      if (type >= 0) {
        c.text = CheckHorseList::CheckHorseTypeName(type);
        c.back = CheckHorseList::CheckHorseTypeColor(type);
        c.font = CheckHorseList::CheckHorseTypeFontColor(type);
      }
      break;
    }
    case kMseiWinSexAge:
      c.text = std::string(SexName(run.OSSexCD)) +
               StrFormat("%d", UmaAgeAtYear(horseKey, run.OSYear.view()));
      c.font = SexFontColor(run.OSSexCD);
      break;
    case kMseiWinJockey:
      c.text = run.OSKisi.KCName.str();
      c.font = ShozokuColor(run.OSKisi.KCArea);
      c.back = GetCKColor(run.OSKisi.KCCode, 0, static_cast<int>(c.back));
      // Must come after the normal colours, because a flagged jockey overrides both of them.
      if (IsMarkedFlaggedJockey(run.OSKisi)) {
        c.font = kFlaggedJockeyFont;
        c.back = kFlaggedJockeyBack;
      }
      break;
    case kMseiWinKinryo:
      c.text = KinryoText(run.OSFutan, run.OSMinarai);
      c.font = (run.OSJoken >> 4) == 1 ? kMseiBlue : kMseiBlack;
      break;
    case kMseiWinTrainer:
      c.text = std::string(ShozokuMark(run.OSChok.KCArea)) + run.OSChok.KCName.str();
      c.font = ShozokuColor(run.OSChok.KCArea);
      c.back = GetCKColor(run.OSChok.KCCode, 1, static_cast<int>(c.back));
      break;
    case kMseiWinUmaban: c.text = StrFormat("%2d", StrToIntZ(run.OSUmaban.view())); break;
    case kMseiWinNinki:
      c.text = StrFormat("%2d", run.OSNinki);
      c.back = Top3Color(run.OSNinki, c.back, 0);
      break;
    case kMseiWinTime:
      // The one-character prefix is always there, blank if there is no record, so the times line
      // up.
      c.text = (row.recordFlag == 1 ? "S" : row.recordFlag == 2 ? "R" : " ") + TimeToText(run.OSTime);
      break;
    case kMseiWinMargin:
      if (deadHeat) {
        c.text = SJ(u8"同着");
        c.font = kMseiRed;
      } else if (run.OSTimeSa != kNoTimeDifference) {
        // Differences are in tenths of a second and lose their sign here: -3 shows as 0.3. The
        // sentinel value leaves the cell empty.
        c.text = StrFormat("%4.1f", std::abs(run.OSTimeSa) / 10.0);
        c.font = kMseiBlue;
      }
      break;
    case kMseiWinHosei9:
      if (Vlm().DeveloperMode && (run.OSCourseFlags & kCourseJump) != 0) {
        c.text = SJ(u8" 障");
        c.back = kMseiSilver;
        break;
      }
      // The reference figure that ReadRace stored with class 36. Its background is coloured only
      // when OSStx is set as well.
      c.text = Int3TextSp(run.OSHoseiTime2);
      if (run.OSHoseiTime2 != 0 && run.OSStx != 0) c.back = HoseiTimeColor(run.OSHoseiTime2, c.back);
      break;
    case kMseiWinHosei:
      if (Vlm().DeveloperMode && (run.OSCourseFlags & kCourseJump) != 0) {
        c.text = SJ(u8" 障");
        break;
      }
      c.text = Int3TextSp(run.OSHoseiTime);
      c.font = kMseiRed;
      // Only in developer mode are positive values outside 80 to 120 highlighted; the bounds
      // themselves are not.
      if (Vlm().DeveloperMode && run.OSHoseiTime > 0 && (run.OSHoseiTime < 80 || run.OSHoseiTime > 120)) {
        c.back = kMseiYellow;
      }
      break;
    case kMseiWinPassing: {
      std::string t;
      // A corner without a position yields three blanks, so the remaining corners keep their
      // columns.
      for (const uint8_t corner : {run.OSCorner1, run.OSCorner2, run.OSCorner3, run.OSCorner4}) {
        t += corner != 0 ? StrFormat("%2d-", corner) : std::string("   ");
      }
      // Four corners of three characters make 12; cutting to 11 drops the closing dash. Positions
      // 3, 3, 2, 1 give " 3- 3- 2- 1".
      c.text = t.substr(0, 11);
      c.font = run.OSKyakusitu == 0 ? kMseiRed : run.OSKyakusitu == 1 || run.OSKyakusitu == 4 ? kMseiBlue : kMseiMaroon;
      break;
    }
    case kMseiWinLast3f:
      // Both 0 and 999 stand for no usable time. Other values are tenths, so 345 shows as 34.5.
      if (run.OSAgari == 0 || run.OSAgari == 999) {
        c.text = "---";
        break;
      }
      c.text = StrFormat("%4.1f", run.OSAgari / 10.0);
      // Jump races are greyed and get no rank colour, even when the rank is 1 to 3.
      if ((run.OSCourseFlags & kCourseJump) != 0) {
        c.font = kMseiSilver;
      } else if (run.OSAgariRank >= 1 && run.OSAgariRank <= 3) {
        static constexpr Color kRanks[3] = {kMseiYellow, kMseiAqua, kMseiLime};
        // The range test above keeps this index within 0 to 2.
        c.back = kRanks[run.OSAgariRank - 1];
      }
      break;
    case kMseiWinPci:
      if (run.OSPci == 0) break;
      c.text = StrFormat("%4.1f", run.OSPci / 10.0);
      // A run that passes the test is starred and red; the others stay silver. The value is in
      // tenths, whereas PCI3 below is in hundredths: 5123 shows as 51.23.
      if (IsGoodLast3F(run.OSSyussoTosu, run.OSNyusen, run.OSAgariRank, run.OSTimeSa, run.OSPci)) {
        c.text += "*";
        c.font = kMseiRed;
      } else {
        c.font = kMseiSilver;
      }
      break;
    case kMseiWinPci3:
      if (run.OSPci3 <= 0) break;
      c.text = StrFormat("%5.2f", run.OSPci3 / 100.0);
      c.back = PciColor(c.back, static_cast<float>(run.OSPci3 / 100.0));
      break;
    default: break;
  }
  return c;
}

// Takes amounts partly from the row and partly from the winner's run. An aqua background marks a
// kind that paid more than its usual number of combinations, judged by the run's payout flags or,
// for place bets, by a fourth payout.
MseiCell MseiPay1Cell(const MseiRow& row, int col) {
  const OS_UD& run = row.run;
  MseiCell c;
  switch (col) {
    case kMseiPay1Umaban: {
      std::string t;
      // Builds five two-digit numbers with four separators, 14 characters in all. Horses 2 and 5
      // sharing first, then 9, start the text as " 2= 5- 9-".
      for (int p = 1; p <= 5; ++p) {
        const int h = row.horse[static_cast<size_t>(p)];
        t += h > 0 ? StrFormat("%2d", h) : std::string("  ");
        if (p < 5) t += row.tie[static_cast<size_t>(p)] ? "=" : "-";
      }
      c.text = t;
      c.font = kMseiMaroon;
      // Ties for 4th or 5th show "=" but are not highlighted.
      if (row.tie[1] || row.tie[2] || row.tie[3]) c.back = kMseiAqua;
      break;
    }
    case kMseiPay1Tansho:
      // The popularity printed here is that of the horse in finishing slot 1, not a field of the
      // payout entry.
      if (row.tanPay > 0) c.text = MseiPay(row.tanPay, "%6d") + StrFormat("(%2d)", row.ninki[1]);
      c.font = kMseiBlue;
      if ((run.OSPayFlags & kPayFlagTan) != 0) c.back = kMseiAqua;
      break;
    case kMseiPay1Fukusho1:
    case kMseiPay1Fukusho2:
    case kMseiPay1Fukusho3: {
      const size_t i = static_cast<size_t>(col - 2);
      if (row.fukuPay[i] > 0) c.text = MseiPay(row.fukuPay[i], "%6d") + StrFormat("(%2d)", row.fukuNinki[i]);
      c.font = kMseiGreen;
      // All three place cells turn aqua together, since a fourth payout has no column to appear
      // in.
      if (row.fukuPay[3] > 0) c.back = kMseiAqua;
      break;
    }
    case kMseiPay1Wakuren:
      if (run.OSPayWaku > 0) c.text = MseiPay(run.OSPayWaku, "%6d") + StrFormat("(%2d)", row.wakuNinki);
      if ((run.OSPayFlags & kPayFlagWaku) != 0) c.back = kMseiAqua;
      break;
    case kMseiPay1Umaren:
      if (run.OSPayUmaren > 0) c.text = MseiPay(run.OSPayUmaren, "%6d") + StrFormat("(%3d)", row.umarenNinki);
      c.font = kMseiBlue;
      if ((run.OSPayFlags & kPayFlagUmaren) != 0) c.back = kMseiAqua;
      break;
    default: break;
  }
  return c;
}

MseiCell MseiPay2Cell(const MseiRow& row, int col) {
  const OS_UD& run = row.run;
  MseiCell c;
  // Columns 0 to 2 show the popularity of the horses in finishing slots 1 to 3, coloured when that
  // popularity is itself 1 to 3.
  if (col <= 2) {
    const int k = row.ninki[static_cast<size_t>(col + 1)];
    if (k > 0) c.text = StrFormat("%2d", k);
    static constexpr Color kTop[3] = {0x80FFFF, 0xFFFF80, 0x80FF80};
    if (k >= 1 && k <= 3) c.back = kTop[k - 1];
    return c;
  }
  switch (col) {
    case kMseiPay2Umatan:
      if (run.OSPayUmatan > 0) c.text = MseiPay(run.OSPayUmatan, "%7d") + StrFormat("(%3d)", row.umatanNinki);
      c.font = kMseiBlue;
      if ((run.OSPayFlags & kPayFlagUmatan) != 0) c.back = kMseiAqua;
      break;
    case kMseiPay2Sanrenpuku:
      if (run.OSPaySanfuku > 0) c.text = MseiPay(run.OSPaySanfuku, "%7d") + StrFormat("(%3d)", row.sanfukuNinki);
      c.font = kMseiMaroon;
      if ((run.OSPayFlags & kPayFlagSanfuku) != 0) c.back = kMseiAqua;
      break;
    case kMseiPay2Sanrentan: {
      if (run.OSPaySantan <= 0) break;
      // The starters are preferred, and the registered count stands in when they are not known.
      // The second figure is the number of ordered triples: 16 runners give 16 × 15 × 14 = 3360.
      const int n = row.runners >= 1 ? row.runners : run.OSTorokuTosu;
      c.text = MseiPay(run.OSPaySantan, "%8d") + StrFormat("(%4d/%4d)", row.santanNinki, n * (n - 1) * (n - 2));
      if ((run.OSPayFlags & kPayFlagSantan) != 0) c.back = kMseiAqua;
      break;
    }
    default: {
      // Columns 6 to 8 become 0 to 2. The column must not go beyond 8, because wideNinki has only
      // three elements.
      const size_t i = static_cast<size_t>(col - 6);
      if (row.widePay[i] > 0) c.text = MseiPay(row.widePay[i], "%6d") + StrFormat("(%3d)", row.wideNinki[i]);
      c.font = kMseiGreen;
      if (row.widePay[3] > 0) c.back = kMseiAqua;
      break;
    }
  }
  return c;
}

// Needs just the race key, so a comment shows even for a race whose winner could not be decoded.
MseiCell MseiCommentCell(const MseiRow& row) {
  MseiCell c;
  GetRaceComment(row.raceKey, &c.text);
  c.uiFont = Shared().MainWindow.WindowFlag.IsOn(39);
  return c;
}

// Halves to even, as the sales figures round.
int64_t MseiRound(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// Works on the totals that LoadVoteTotals has stored; kinds 0 and 1 give an empty cell. Totals are
// taken net of refunds, and index 0 is win, 1 place and 7 trifecta.
MseiCell MseiSalesCell(const MseiRow& row, int col) {
  MseiCell c;
  const HyosuSumRec& h = row.votes;
  if (h.DataKind < 2) return c;
  int64_t total = 0, refunded = 0;
  for (size_t k = 0; k < 8; ++k) {
    total += h.Totals[k] - h.Refunded[k];
    refunded += h.Refunded[k];
  }
  const int64_t win = h.Totals[0] - h.Refunded[0];
  const int64_t place = h.Totals[1] - h.Refunded[1];
  const int64_t trifecta = h.Totals[7] - h.Refunded[7];
  const bool noTrifecta = ResultsSettings().WindowFlag.IsOn(msei_flag::kNoTrifecta);
  // The setting changes the base for the win and place shares only; the trifecta share is still
  // measured against the full total.
  const int64_t shareBase = noTrifecta ? total - trifecta : total;
  // Divides by the whole, so callers first check that it is positive. A part of 1,200,000 in
  // 8,000,000 gives 15.0%.
  const auto share = [](int64_t part, int64_t whole) {
    return StrFormat("%10lld (%4.1f%%)", static_cast<long long>(part), 100.0 * static_cast<double>(part) / static_cast<double>(whole));
  };
  switch (col) {
    case kMseiSalesTime: {
      const std::string t = row.run.OSHassoTime.str();
      if (t.size() == 4) c.text = t.substr(0, 2) + ":" + t.substr(2, 2);
      break;
    }
    case kMseiSalesEstimate: {
      // A vote is 100 yen, so a tenth of the votes is the amount in thousands of yen, that is, in
      // tenths of 万. Each larger unit divides by 10000 again. For 12,345,678 votes: 1,234,568,
      // then 123, printed as 12.3億円.
      int64_t x = MseiRound(static_cast<double>(total) / 10.0);
      const char8_t* unit = u8"万";
      if (x >= 1000) {
        x = MseiRound(static_cast<double>(x) / 10000.0);
        unit = u8"億";
        if (x >= 10000) {
          x = MseiRound(static_cast<double>(x) / 10000.0);
          unit = u8"兆";
        }
      }
      c.text = StrFormat("%6.1f%-2s", static_cast<double>(x) / 10.0, detail::SjisFromU8(unit).c_str()) + SJ(u8"円");
      c.font = kMseiMaroon;
      break;
    }
    case kMseiSalesVotes: c.text = StrFormat("%10lld", static_cast<long long>(total)); break;
    case kMseiSalesTansho:
      if (shareBase >= 1) c.text = share(win, shareBase);
      break;
    case kMseiSalesFukusho:
      if (shareBase >= 1) c.text = share(place, shareBase);
      // In developer mode the cell is marked when the trifecta drew fewer votes than the place
      // bet.
      if (Vlm().DeveloperMode && trifecta < place) c.back = kMseiYellow;
      break;
    case kMseiSalesRatio:
      // Place votes as a percentage of win votes: 300,000 against 200,000 gives 150.00%. Without
      // win votes the cell stays empty, as there is nothing to divide by.
      if (total >= 1 && win > 0) {
        const double ratio = 100.0 * static_cast<double>(place) / static_cast<double>(win);
        c.text = StrFormat("%7.2f%%", ratio);
        SetRatioCellColors(c.font, c.back, static_cast<float>(place), static_cast<float>(win));
      }
      break;
    case kMseiSalesSanrentan:
      if (trifecta > 0 && total > 0) c.text = share(trifecta, total);
      c.font = kMseiBlue;
      break;
    case kMseiSalesRefunds:
      c.font = kMseiRed;
      if (refunded >= 1 && total > 0) {
        // Refunds are added back to the base because the total is already net of them: 50,000
        // refunded beside 950,000 valid votes is 5.0%.
        c.text = StrFormat("%7lld (%4.1f%%)", static_cast<long long>(refunded),
                           100.0 * static_cast<double>(refunded) / static_cast<double>(total + refunded));
      }
      break;
    case kMseiSalesRefundPay:
      c.font = kMseiRed;
      if (refunded >= 1 && total > 0) {
        // A hundred votes are one 万円. Halves go to the even number, so 2,450 votes give 24 and
        // 2,550 give 26.
        c.text = StrFormat("%5lld", static_cast<long long>(MseiRound(static_cast<double>(refunded) / 100.0))) + SJ(u8"万円");
      }
      break;
    default: break;
  }
  return c;
}

}  // namespace

// An item's position in this list is its grid column, so the column functions below all start from
// it. With the default flags it is 0, 1, 2, 5, 6, 7, 8, and the tab's columns begin at 7.
std::vector<int> MeetingResults::LeftItems() const {
  std::vector<int> items;
  for (const int item : kMseiLeftOrder) {
    if (item == 0 || !IsLeftItemHidden(item)) items.push_back(item);
  }
  return items;
}

bool MeetingResults::IsLeftItemHidden(int item) const {
  const std::string flags = FillFromTemplate(LeftHidden, kMseiHideDefault);
  // Item 0 is reported as shown whatever its flag says, and so are codes outside 1 to 12.
  return item > 0 && item < 13 && static_cast<size_t>(item) < flags.size() && flags[static_cast<size_t>(item)] == '1';
}

void MeetingResults::SetLeftItemHidden(int item, bool hidden) {
  if (item <= 0 || item >= 13) return;
  // The text is completed first, so that a short saved setting has a character to overwrite at
  // this position.
  LeftHidden = FillFromTemplate(LeftHidden, kMseiHideDefault);
  LeftHidden[static_cast<size_t>(item)] = hidden ? '1' : '0';
}

std::string MeetingResults::LeftItemTitle(int item) {
  return item >= 0 && item < 13 ? detail::SjisFromU8(kMseiLeft[item].title) : std::string();
}

int MeetingResults::ColumnCount(int tab) const {
  // Hiding or showing a left item shifts the tab's columns, so column numbers should not be kept
  // across such a change.
  return FirstTabColumn() + static_cast<int>(MseiTabColumns(tab).size());
}

int MeetingResults::LeftItemOf(int col) const {
  const std::vector<int> items = LeftItems();
  return col >= 0 && col < static_cast<int>(items.size()) ? items[static_cast<size_t>(col)] : -1;
}

int MeetingResults::ColumnUnits(int tab, int col) const {
  const int item = LeftItemOf(col);
  if (item >= 0) return kMseiLeft[item].units;
  const auto cols = MseiTabColumns(tab);
  // A negative column turns into a huge unsigned value here and fails the range test, giving width
  // 0.
  const size_t i = static_cast<size_t>(col - FirstTabColumn());
  return i < cols.size() ? cols[i].units : 0;
}

std::string MeetingResults::HeaderText(int tab, int col) const {
  const int item = LeftItemOf(col);
  if (item >= 0) return detail::SjisFromU8(kMseiLeft[item].title);
  const auto cols = MseiTabColumns(tab);
  const size_t i = static_cast<size_t>(col - FirstTabColumn());
  return i < cols.size() ? detail::SjisFromU8(cols[i].title) : std::string();
}

bool MeetingResults::IsCommentColumn(int tab, int col) const {
  return tab == kMseiTabComment && col == FirstTabColumn();
}

int MeetingResults::RaceMarkKindOf(int col) const {
  const int item = LeftItemOf(col);
  // Item codes 2, 3 and 4 become mark kinds 1, 2 and 3; a tab column, reported as -1, gives 0.
  return item >= 2 && item <= 4 ? item - 1 : 0;
}

// Settles the column first: left items are the same on every tab. Comment and sales cells come
// before the test of read because they need only the race key or the vote totals, while winner and
// payout cells need the decoded run.
MseiCell MeetingResults::Cell(int tab, int row, int col) const {
  const MseiRow* r = Row(row);
  if (r == nullptr) return {};
  const int item = LeftItemOf(col);
  if (item >= 0) return MseiLeftCell(*this, *r, item);
  if (tab == kMseiTabComment) return MseiCommentCell(*r);
  const int c = col - FirstTabColumn();
  if (tab == kMseiTabSales) return MseiSalesCell(*r, c);
  if (!r->read) return {};
  switch (tab) {
    case kMseiTabPay1: return MseiPay1Cell(*r, c);
    case kMseiTabPay2: return MseiPay2Cell(*r, c);
    case kMseiTabComment: return MseiCommentCell(*r);
    case kMseiTabSales: return MseiSalesCell(*r, c);
    default: return MseiWinnerCell(*r, c);
  }
}

GridCell MseiGrid::Cell(int row, int column) const {
  // The grid counts rows from 0, the menu from 1.
  const int r = row + 1;
  // Loading must precede the menu's Cell call below, or the first drawing would show blanks.
  // LoadVoteTotals leaves a nonzero kind even on failure, so votesRead fires once per race and not
  // for every cell.
  if (tab == kMseiTabSales && menu_.Row(r) != nullptr && menu_.Row(r)->votes.DataKind == 0) {
    menu_.LoadVoteTotals(r);
    if (votesRead) votesRead();
  }
  const MseiCell m = menu_.Cell(tab, r, column);
  const bool stripes = ResultsSettings().WindowFlag.IsOn(msei_flag::kStripes);
  const Color plain =
      stripes ? GridBgColor(r % 2 == 0) : static_cast<Color>(Vlm().MainWindow.BackColor);
  // A white background is taken as uncoloured and replaced by the stripe or window colour, so a
  // cell cannot ask for white explicitly.
  GridCell c = ColouredCell(m.text, m.font, m.back == 0xFFFFFF ? plain : m.back);
  c.uiGothic = m.uiFont;
  c.tag = m.labels;
  return c;
}

}  // namespace zelq
