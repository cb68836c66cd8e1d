// The summary's grid cells: which record feeds which cell, the formats and
// the colours.
#include "bets/summary/psum_cells.h"

#include <algorithm>
#include <array>

#include "app/tvlm.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Turns the records a PsumScreen holds into the text, font and background of the summary's three
// grids. PsumGridSource receives a grid's row and column and passes them, by its kind, to
// PsumGridCell, PsumTotalCell or PsumAnalysisCell; the first two share MoneyCells, so rows and
// totals write money alike. The sums come ready from gathering, while rates and averages are
// worked out here just before they are written. The WIN5 filter of the screen selects the wide
// formats and the extra analysis column. Drawing can change a record in one way: a race title is
// built when first asked for and kept in the row.
constexpr std::array<int, 14> kMonthUnitsNoWin5{8, 6, 2, 10, 10, 8, 10, 10, 7, 11, 4, 4, 4, 40};
// With WIN5 in, columns 3 to 7 grow, for example the return from 10 to 12 units, to hold the
// longer formats of Rate and PsumMoney. The entry order is the column order of PsumColumnTitle.
constexpr std::array<int, 14> kMonthUnitsWin5{8, 6, 2, 11, 12, 11, 12, 12, 7, 11, 4, 4, 4, 40};
constexpr std::array<int, 12> kTotalUnitsNoWin5{8, 5, 2, 10, 10, 8, 10, 10, 7, 11, 6, 7};
constexpr std::array<int, 12> kTotalUnitsWin5{8, 5, 2, 11, 12, 11, 12, 12, 7, 11, 6, 7};

// The amount is clamped to -1, 0 or 1 before it is narrowed: a plain cast of 4294967296 to a
// 32-bit int would give 0 and lose the sign.
Color SignColor(int64_t amount) {
  return PlusMinusColor(false, static_cast<int>(std::clamp<int64_t>(amount, -1, 1)));
}

// The caller must rule out a zero denominator. The product is formed in floating point, so a large
// return cannot overflow; 12500 on a stake of 10000 gives "  125.0%" in the narrow form.
std::string Rate(int64_t num, int64_t den, bool wide) {
  return StrFormat(wide ? "%9.1f%%" : "%7.1f%%",
                   static_cast<double>(num) * 100.0 / static_cast<double>(den));
}

// As with Rate, the caller tests the denominator first; 1 of 3 gives " 33.3%".
std::string Percent5(int64_t num, int64_t den) {
  return StrFormat("%5.1f%%", static_cast<double>(num) * 100.0 / static_cast<double>(den));
}

bool Win5In(const PsumScreen& s) { return !s.filters.noWin5; }

// A WIN5 row has to leave before the lookups, because its RaceKey is just a two-digit year and
// names no race. The row is taken non-const since the title is stored in it.
std::string RightItemText(PsumScreen& s, TPsumData& row) {
  if (row.IsWin5()) return row.Memo;
  switch (s.rightItem) {
    case 0:
      return row.Memo;
    case 1: {
      std::string text;
      GetRaceComment(row.RaceKey, &text);
      return text;
    }
    default:
      // The flag makes PsumRaceTitle read the race record once per row, however often the cell is
      // drawn. A " (不明)" result is kept too, until the rows are gathered anew.
      if (!row.RaceTitleBuilt) {
        row.RaceTitle = PsumRaceTitle(row.RaceKey);
        row.RaceTitleBuilt = true;
      }
      return row.RaceTitle;
  }
}

// Columns 3-9 and the totals views' rates: the same in rows and totals.
void MoneyCells(PsumCell& c, const TPsumData& r, int column, bool wide, bool monthList) {
  // Guards the division in the rate column and leaves the money cells blank for a record without a
  // stake.
  const bool staked = r.Stake > 0;
  switch (column) {
    case 3:
      if (staked) c.text = StrFormat("%10lld", static_cast<long long>(r.Stake));
      // Silver marks a stake that SumMonth left out of the day and month totals.
      if (!r.Counted()) c.font = psum_color::kSilver;
      break;
    case 4:
      // The state texts belong to single races; total records keep State 0 and are called with
      // monthList false. An unsettled row shows its state instead of a return.
      if (monthList && r.StateClass() == 1) {
        c.text = SJ(u8" (未確定)");
        c.Back(psum_color::kLime);
      } else if (monthList && r.StateClass() >= 2) {
        // Indexed by state class less 2, so the texts stand for classes 2, 3 and 4. AddRaceRow and
        // AddWin5Row set no higher class; a new one needs an entry here, or the read runs past the
        // table.
        static const char8_t* const kStates[] = {u8"  (中止)", u8"  (無効)", u8"  (不明)"};
        c.text = detail::SjisFromU8(kStates[r.StateClass() - 2]);
        c.Back(psum_color::kYellow);
      } else if (staked) {
        c.text = PsumMoney(r.Return, wide);
      }
      break;
    case 5:
      if (staked && r.Counted()) {
        c.text = Rate(r.Return, r.Stake, wide);
        // The colour follows the yen difference and not the rounded rate, so a loss of 1 yen still
        // counts as a loss when the text reads 100.0%.
        c.font = SignColor(r.Return - r.Stake);
      }
      break;
    case 6:
      if (staked && r.Counted()) {
        c.text = PsumMoney(r.Return - r.Stake, wide);
        c.font = SignColor(r.Return - r.Stake);
        // Won means the border percentage was reached, which need not be a profit: with a border
        // of 80, a return of 900 on 1000 gets this background beside a loss of 100.
        if (monthList && r.Won == 1) c.Back(psum_color::kPaleCyan);
      }
      break;
    case 7:
      // Counted is not asked here: a staked row outside the totals shows the balance carried over
      // from the rows before it, as SumMonth stored it.
      if (staked) {
        c.text = PsumMoney(r.Balance, wide);
        c.font = SignColor(r.Balance);
      }
      break;
    case 8:
      if (r.Points > 0) c.text = StrFormat("%6lld", static_cast<long long>(r.Points));
      if (!r.Counted()) c.font = psum_color::kSilver;
      break;
    case 9: {
      const int64_t best = r.LargestPayout();
      // Payouts are kept in 10-yen units per 100 yen, so 1234 is written as 12340円. Yellow starts
      // at 1000 units, a payout of 10,000 yen.
      if (best >= 1) c.text = StrFormat("%9lld", static_cast<long long>(best * 10)) + SJ(u8"円");
      if (best > 999) c.Back(psum_color::kYellow);
      break;
    }
    default:
      break;
  }
}

}  // namespace

PsumCell RaceMarkCell(const std::string& mark) {
  PsumCell c;
  // Character 1 is the colour code and characters 2 to 5 are the text, so a shorter mark cannot be
  // read and gives the plain empty cell.
  if (mark.size() < 6) return c;
  c.text = mark.substr(2, 4);
  // A blank text returns before the colours are set, so the cell keeps the grid's own background.
  if (TrimView(c.text).empty()) return c;
  const int code = CodeCharToInt(mark[1]);
  c.Back(CellColorOfCode(code));
  c.font = CellTextColorOfCode(code);
  return c;
}

std::string PsumMoney(int64_t yen, bool win5Included) {
  return StrFormat(win5Included ? "%11lld" : "%10lld", static_cast<long long>(yen));
}

int PsumColumnCount(int view) { return view == kPsumMonthList ? 14 : 12; }

// The bound depends on the view, because the totals arrays have 12 entries against 14: column 12
// is valid in the month list and gives 0 in a totals view.
int PsumColumnUnits(int view, int column, bool win5Included) {
  if (column < 0 || column >= PsumColumnCount(view)) return 0;
  const auto c = static_cast<size_t>(column);
  if (view == kPsumMonthList) return win5Included ? kMonthUnitsWin5[c] : kMonthUnitsNoWin5[c];
  return win5Included ? kTotalUnitsWin5[c] : kTotalUnitsNoWin5[c];
}

// The totals views replace the captions of columns 1, 2, 10 and 11, and the racecourse view that
// of column 0; their other columns fall through to the month list's captions.
std::string PsumColumnTitle(int view, int column, int rightItem) {
  static const char8_t* const kTitles[] = {
      u8"日付",     u8"場所",       u8"Ｒ",         u8"購入金額計", u8"払戻金額計",
      u8"  回収率", u8"      損益", u8"  損益累計", u8" 点数",      u8" 最高配当",
      u8"R印1",     u8"R印2",       u8"R印3",       u8"コメント"};
  static const char8_t* const kRightItems[] = {u8"買い目コメント", u8"レースコメント",
                                               u8"条件・レース名"};
  if (column < 0 || column >= PsumColumnCount(view)) return {};
  if (view != kPsumMonthList) {
    if (column == 0 && view == kPsumYearPlaces) return SJ(u8"  場所");
    if (column == 1) return SJ(u8"ﾚｰｽ数");
    if (column == 2) return {};
    if (column == 10) return SJ(u8" 勝率");
    if (column == 11) return SJ(u8"R的中率");
  }
  // The clamp keeps the index inside the table; a value above 2 names the race title, which is
  // also what RightItemText falls back to.
  if (column == 13) return detail::SjisFromU8(kRightItems[std::clamp(rightItem, 0, 2)]);
  return detail::SjisFromU8(kTitles[column]);
}

// Columns 0 to 2 are finished in the first switch, 3 to 9 go through MoneyCells, and the rest are
// marks and comment in the month list or rates in the totals views. A grid row without a record
// gives an empty cell.
PsumCell PsumGridCell(PsumScreen& s, int column, int gridRow) {
  PsumCell c;
  const TPsumData* record = s.RecordAt(gridRow);
  if (record == nullptr) return c;
  // RightItemText writes the built title into the record, hence the cast; the record must
  // therefore be one of the screen's own modifiable rows.
  TPsumData& r = const_cast<TPsumData&>(*record);
  const bool wide = Win5In(s);
  const bool monthList = s.view == kPsumMonthList;
  // Sunday and Saturday colours come first so that a later case can replace them, as the red WIN5
  // caption does.
  if ((monthList && column <= 2) || (s.view == kPsumMonthTotals && column == 0)) {
    if (r.Weekday == SJ(u8"日"))
      c.font = psum_color::kMaroon;
    else if (r.Weekday == SJ(u8"土"))
      c.font = psum_color::kBlue;
  }
  switch (column) {
    case 0:
      // The comparison needs the two month views to be numbered below the year views.
      if (s.view <= kPsumMonthTotals) {
        c.text = StrFormat("%2d", StrToIntZ(r.Day)) + SJ(u8"日") + "(" + r.Weekday + ")";
      } else if (s.view == kPsumYearTotals) {
        // The row number serves as the month, matching MonthRecords, where month m sits at index m
        // - 1.
        c.text = StrFormat(" %2d", gridRow) + SJ(u8"月");
        c.font = psum_color::kBlue;
      } else {
        // The row number serves as the racecourse code, and the row after the last racecourse is
        // WIN5, the order in which AddPlaceRow fills PlaceRecords.
        c.text = gridRow == kPsumPlaces + 1 ? std::string("  WIN5") : "  " + PlaceName(gridRow);
        c.font = psum_color::kBlue;
      }
      return c;
    case 1:
      if (!monthList) {
        if (r.RaceCount >= 1) c.text = StrFormat("%4lld", static_cast<long long>(r.RaceCount));
      } else if (r.IsWin5()) {
        c.text = SJ(u8"◆WIN5");
        c.font = psum_color::kRed;
      } else if (r.RaceKey.size() >= 8) {
        c.text = PlaceName(PsumPlaceCode(r.RaceKey)) + std::to_string(Base36Digit(r.RaceKey[5]));
      }
      return c;
    case 2:
      if (monthList && !r.IsWin5() && r.RaceKey.size() >= 8) {
        c.text = StrFormat("%2d", StrToIntZ(std::string_view(r.RaceKey).substr(6, 2)));
      }
      return c;
    default:
      break;
  }
  if (column <= 9) {
    MoneyCells(c, r, column, wide, monthList);
    // Runs after MoneyCells so that its background wins over the state colours. The refund text
    // steps in where the return is blank or 0; a real return or a state text stays and just
    // changes background.
    if (column == 4 && monthList && s.showRefunds && r.Refund > 0) {
      c.Back(psum_color::kLightOrange);
      if (TrimView(c.text).empty() || TrimView(c.text) == "0") {
        const long long yen = static_cast<long long>(r.Refund) * 100;
        // Refund counts 100-yen units. 9999 units give "(返999900)", exactly ten bytes; from 10000
        // units on the letter is dropped, so 1,000,000 yen still fits as "(1000000)".
        const std::string t = r.Refund < 10000 ? SJ(u8"(返") + std::to_string(yen) + ")"
                                               : "(" + std::to_string(yen) + ")";
        c.text = StrFormat("%10s", t.c_str());
      }
    }
    return c;
  }
  if (monthList) {
    if (column == 10) return RaceMarkCell(r.RaceMark1);
    if (column == 11) return RaceMarkCell(r.RaceMark2);
    if (column == 12) return RaceMarkCell(r.RaceMark3);
    if (column == 13) c.text = RightItemText(s, r);
    return c;
  }
  // Both rates are shares of the races bought, so with none bought the cell stays blank instead of
  // dividing by zero. 3 of 12 gives " 25.0%".
  if (r.Bought != 0) c.text = Percent5(column == 10 ? r.Won : r.AnyHit, r.Bought);
  return c;
}

PsumCell PsumTotalCell(const PsumScreen& s, int column) {
  PsumCell c;
  const TPsumData& t = s.TotalRecord();
  const bool wide = Win5In(s);
  // The base colour is set first; the cases below may replace it, and those using MoneyCells put
  // back what it should not change.
  c.Back(column <= 1 ? psum_color::kLightCyan : psum_color::kPaleCyan);
  const bool staked = t.Stake > 0;
  switch (column) {
    case 0:
      c.text = s.view >= kPsumYearTotals ? SJ(u8"年間合計") : SJ(u8"月間合計");
      break;
    case 1:
      if (t.RaceCount > 0) c.text = StrFormat("%4lld", static_cast<long long>(t.RaceCount));
      break;
    case 3:
    case 4:
    case 8:
    case 9:
      // MoneyCells may turn the text silver or the largest payout yellow; the next lines restore
      // black and the total row's background.
      MoneyCells(c, t, column, wide, false);
      c.font = psum_color::kBlack;
      if (column == 9 && t.LargestPayout() > 999) c.Back(psum_color::kPaleCyan);
      break;
    case 5:
    case 6:
      if (staked) {
        MoneyCells(c, t, column, wide, false);
        // The yellow goes on after MoneyCells, which keeps the font it chose for a gain or a loss.
        c.Back(psum_color::kYellow);
      }
      break;
    case 10:
    case 11:
      if (s.view != kPsumMonthList && t.Bought != 0)
        c.text = Percent5(column == 10 ? t.Won : t.AnyHit, t.Bought);
      break;
    case 13:
      // The month list has marks in columns 10 and 11, so both rates go into the comment column.
      // With 4 races bought, 1 won and 2 hit it reads "勝率 25.0% / R的中率 50.0%".
      if (s.view == kPsumMonthList && t.Bought != 0) {
        c.text = SJ(u8"勝率 ") + StrFormat("%3.1f%%", t.Won * 100.0 / t.Bought) +
                 SJ(u8" / R的中率 ") + StrFormat("%3.1f%%", t.AnyHit * 100.0 / t.Bought);
      }
      break;
    // The running balance column ends here with background alone: AddSums does not carry Balance
    // into a total.
    default:
      break;
  }
  return c;
}

int PsumAnalysisColumns(bool win5Included) { return win5Included ? 11 : 10; }

// These rows are the nullptr entries of kRows and have no case in the switch of PsumAnalysisCell.
// The three must be changed together, or a null caption would be converted.
bool PsumAnalysisHeadingRow(int row) { return row == 0 || row == 6 || row == 11; }

// Column 0 holds the captions, column 1 the sum over the types, columns 2 to 9 the bet types 0 to
// 7 and column 10 WIN5. Heading rows repeat the period and the type names above each block.
PsumCell PsumAnalysisCell(const PsumScreen& s, int column, int row) {
  static const char8_t* const kColumns[] = {u8"　　　全", u8"　　単勝", u8"　　複勝", u8"　　枠連",
                                            u8"　　馬連", u8"　ワイド", u8"　　馬単", u8"　３連複",
                                            u8"　３連単", u8" ＷＩＮ５"};
  static const char8_t* const kRows[] = {
      nullptr,          u8"購入計",  u8"払い戻し計",   u8"収支",         u8"回収率",
      u8"購入シェア",   nullptr,     u8"購入レース数", u8"勝利レース数", u8"勝率",
      u8"Ｒ平均購入額", nullptr,     u8"購入点数",     u8"的中点数",     u8"目的中率",
      u8"点平均購入額", u8"最高配当"};
  PsumCell c;
  const bool win5 = Win5In(s);
  if (row < 0 || row >= kPsumAnalysisRows || column < 0 || column >= PsumAnalysisColumns(win5))
    return c;
  if (PsumAnalysisHeadingRow(row)) {
    c.font = psum_color::kWhite;
    if (column == 0) {
      c.Back(psum_color::kTeal);
      c.text = s.view == kPsumYearAnalysis ? StrFormat(" %4d", s.year) + SJ(u8"年")
                                           : "  " + ZenkakuNum2(s.month) + SJ(u8"月");
    } else {
      c.Back(psum_color::kGreen);
      c.text = detail::SjisFromU8(kColumns[column - 1]);
    }
    return c;
  }
  if (column == 0) {
    c.font = psum_color::kWhite;
    c.Back(psum_color::kGreen);
    c.text = detail::SjisFromU8(kRows[row]);
    return c;
  }
  const TPsumData& r = s.view == kPsumYearAnalysis ? s.YearTotal : s.MonthTotal;
  const bool all = column == 1, w5 = column == 10;
  const auto t = static_cast<size_t>(all ? 0 : w5 ? kPsumWin5 : column - 2);
  const int64_t stake = all ? r.Stake : r.StakeByType[t];
  // ReturnByType has eight entries, while the other per-type arrays have nine. The WIN5 return
  // therefore comes from its own field; index 8 would lie outside the array.
  const int64_t ret = all ? r.Return : w5 ? r.Win5Return : r.ReturnByType[t];
  const int64_t bought = all ? r.Bought : r.BoughtByType[t];
  const int64_t won = all ? r.Won : r.WonByType[t];
  const int64_t points = all ? r.Points : r.PointsByType[t];
  const int64_t hits = all ? r.Hits : r.HitsByType[t];
  // The WIN5 maximum is an unsigned value stored in a signed field, so it is cast back before
  // widening; otherwise a value above 2147483647 would turn negative and fail the test in row 16.
  const int64_t best = all  ? 0
                       : w5 ? static_cast<uint32_t>(r.MaxPayoutByType[t])
                            : r.MaxPayoutByType[t];
  auto yen = [](int64_t v) { return StrFormat("%9lld", static_cast<long long>(v)) + SJ(u8"円"); };
  auto pct = [](int64_t n, int64_t d) {
    return StrFormat("%9.1f%% ", static_cast<double>(n) * 100.0 / static_cast<double>(d));
  };
  const std::string races = w5 ? SJ(u8"回") : SJ(u8"Ｒ");
  switch (row) {
    case 1:
      c.text = yen(stake);
      break;
    case 2:
      c.text = yen(ret);
      break;
    case 3:
      c.text = yen(ret - stake);
      c.font = SignColor(ret - stake);
      break;
    case 4:
      if (stake > 0) {
        c.text = pct(ret, stake);
        // The rate is cut to tenths of a percent and compared with 99.9%: 9995 on 10000 gives 999
        // and the colour for zero, 10000 gives 1000 and the colour for a gain, 9980 gives 998 and
        // that for a loss.
        const auto tenths =
            static_cast<int64_t>(static_cast<double>(ret) * 1000.0 / static_cast<double>(stake));
        c.font = SignColor(tenths - 999);
      }
      break;
    case 5:
      // The divisor is the stake over the types together, so this row shows how the money was
      // spread, and the first column reads 100.0%.
      if (r.Stake > 0) c.text = pct(stake, r.Stake);
      break;
    case 7:
      c.text = StrFormat("%9lld", static_cast<long long>(bought)) + races;
      break;
    case 8:
      c.text = StrFormat("%9lld", static_cast<long long>(won)) + races;
      break;
    case 9:
      if (bought > 0) c.text = pct(won, bought);
      break;
    case 10:
      // Whole-number division drops the fraction: 1000 yen over 3 races is 333円.
      if (bought > 0) c.text = yen(stake / bought);
      break;
    case 12:
      c.text = StrFormat("%9lld", static_cast<long long>(points)) + SJ(u8"点");
      break;
    case 13:
      c.text = StrFormat("%9lld", static_cast<long long>(hits)) + SJ(u8"点");
      break;
    case 14:
      if (points > 0) c.text = pct(hits, points);
      break;
    case 15:
      if (points > 0) c.text = yen(stake / points);
      break;
    case 16:
      if (!all && best > 0) c.text = yen(best * 10);
      break;
    default:
      break;
  }
  return c;
}

std::string PsumRaceTitle(std::string_view raceKey) {
  const std::string rec = Vlm().GetJraRaceData(raceKey, 0);
  // A missing, short or foreign record leaves here, before the view reads fields at their fixed
  // places.
  if (rec.size() < 890 || rec.compare(0, 2, "RA") != 0) return SJ(u8" (不明)");
  const jv::RaView ra(rec);
  const std::string_view kindText = ra[jv::Ra::SyubetuCD];
  const int kind = ra.Int(jv::Ra::SyubetuCD);
  const std::string_view symbol = ra[jv::Ra::KigoCD];
  // An empty field is passed on as a blank, since taking the first character of an empty view is
  // not allowed.
  const CourseFlags flags = MakeCourseFlags(static_cast<std::uint8_t>(ra.Int(jv::Ra::TrackCD)),
                                            kindText.empty() ? ' ' : kindText[0]);
  const std::string_view grade = ra[jv::Ra::GradeCD];
  const ClassCode cls =
      EncodeClassCode(ra.Int(jv::Ra::JyokenCD, 4), grade.empty() ? ' ' : grade[0]);
  const std::uint8_t weight = EncodeRaceSymbolWeight(
      static_cast<std::uint8_t>(kind), symbol, static_cast<std::uint8_t>(ra.Int(jv::Ra::JyuryoCD)));
  // The distance is padded with zeros to four digits, so 800 appears as "0800m] " between the
  // surface letter and the name.
  return PlaceLetter(PsumPlaceCode(raceKey)) + "[" + std::string(SurfaceLetterJ(flags)) +
         StrFormat("%4.4dm] ", ra.Int(jv::Ra::Kyori)) +
         RaceShortName(ra[jv::Ra::Hondai], symbol, flags, false, static_cast<std::uint8_t>(kind),
                       weight, cls);
}

int PsumGridSource::RowCount() const {
  switch (kind_) {
    case PsumGrid::kRows:
      return screen_.HasGridRows() ? screen_.GridRowCount() : 0;
    case PsumGrid::kTotal:
      return 1;
    default:
      return kPsumAnalysisRows;
  }
}

// The row grid and the total row take the same count, which lets their columns line up; the
// analysis depends on the WIN5 filter and not on the view.
int PsumGridSource::ColumnCount() const {
  if (kind_ == PsumGrid::kAnalysis) return PsumAnalysisColumns(!screen_.filters.noWin5);
  return PsumColumnCount(screen_.view);
}

// The total row and the analysis get an empty title cell; the analysis headings are ordinary cells
// inside its rows.
std::optional<GridCell> PsumGridSource::TitleCell(int column) const {
  GridCell c;
  if (kind_ == PsumGrid::kRows) {
    c.text = PsumColumnTitle(screen_.view, column, screen_.rightItem);
    c.align = GridAlign::kLeft;
  }
  return c;
}

GridCell PsumGridSource::Cell(int row, int column) const {
  PsumCell p;
  switch (kind_) {
    case PsumGrid::kRows:
      // Grid rows count from 1 in PsumGridCell, while this row and the analysis rows count from 0.
      // screen_ is a reference, so this const method can still have a race title stored in its
      // row.
      p = PsumGridCell(screen_, column, row + 1);
      break;
    case PsumGrid::kTotal:
      p = PsumTotalCell(screen_, column);
      break;
    default:
      p = PsumAnalysisCell(screen_, column, row);
      break;
  }
  GridCell c = ColouredCell(std::move(p.text), p.font, p.plainBack ? GridBgColor(false) : p.back);
  c.align = GridAlign::kLeft;
  return c;
}

}  // namespace zelq
