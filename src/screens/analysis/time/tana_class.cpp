/*
 * Averages race times, laps and other measures by age group and class, and turns the averages into
 * coloured table cells. BuildClassAverages walks the shown rows and adds a row to as many as three
 * records: its class, its age group's total and the grand total. The records hold running sums and
 * counts, and the division waits until TanaClassCellOf formats a cell. TanaClassItemOfListItem and
 * BuildClassColumns derive the columns from the race list's own. Records and items are addressed
 * by position, so the key table, the title table, the TanaClassItem codes and the index arithmetic
 * must change together.
 */
#include "screens/analysis/time/tana_class.h"

#include <algorithm>
#include <cmath>

#include "foundation/code_colors.h"
#include "foundation/hosei_time.h"
#include "foundation/number_texts.h"
#include "foundation/run_times.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace {

// The 17 records in grid order: age group, class.
constexpr std::array<std::array<uint8_t, 2>, kTanaClassRecords> kTanaClassKeys = {{
    {11, 12},
    {11, 4},
    {11, 20},
    {11, 128},
    {11, 252},
    {12, 12},
    {12, 4},
    {12, 20},
    {12, 40},
    {12, 128},
    {12, 252},
    {13, 20},
    {13, 40},
    {13, 64},
    {13, 128},
    {13, 252},
    {99, 252},
}};

struct TanaClassItemRow {
  // UTF-8 text, which TanaClassItemTitle converts to Shift_JIS before handing it out.
  const char8_t* title;
  int width;
};

// A row's position is its item code: 基準ﾀｲﾑ, the eleventh row, is code 10 (kTanaClassStdTime).
// Inserting or moving a row gives the rows after it the wrong titles and widths unless the enum
// moves with them.
constexpr TanaClassItemRow kTanaClassItems[kTanaClassItemCount] = {
    {u8"年齢", 4},
    {u8"クラス", 6},
    {u8"  R数", 6},
    {u8"頭数", 4},
    {u8"1着ﾀｲﾑ", 7},
    {u8"1上り", 5},
    {u8"着差", 5},
    {u8"2着ﾀｲﾑ", 7},
    {u8"着差", 5},
    {u8"3着ﾀｲﾑ", 7},
    {u8"基準ﾀｲﾑ", 7},
    {u8"連対AV", 7},
    {u8"1～3AV", 7},
    {u8"1～5AV", 7},
    {u8"2～5AV", 7},  // 10
    {u8"2～25%", 7},
    {u8"全馬AV", 7},
    {u8"前3F", 5},
    {u8"後3F", 5},
    {u8"前5F", 6},
    {u8"後5F", 6},
    {u8"前1F", 5},
    {u8"前2F", 5},
    {u8"後2F", 5},
    {u8"後1F", 5},  // 20
    {u8"ラップタイム平均", 24},
    {u8"最3F", 4},
    {u8"PCI3", 5},
    {u8"Ave-3F", 6},
    {u8"A-3F*3", 6},
    {u8"A-3F全", 6},
    {u8"A-3F差", 6},
    {u8"3F位*3", 6},
    {u8"TD", 2},
    {u8"距離", 4},  // 30
    {u8"TrC", 3},
    {u8"ClC", 3},
    {u8"AC", 2},
    {u8"1-3着/逃先差追", 15},
    {u8"1着/逃-先-差-追", 15},
    {u8"2着/逃-先-差-追", 15},
    {u8"3着/逃-先-差-追", 15},
    {u8"RPCI", 5},
    {u8"ラップタイム平均S", 24},
    {u8"前4F", 5},  // 44
    {u8"後4F", 5},
    {u8"R3F差", 6},
    {u8"R4F差", 6},
    {u8"R5F差", 6},
    {u8" 補9", 5},
    {u8"2上り", 5},
    {u8"3上り", 5},
    {u8"-3F差1", 6},
    {u8"3F全AV", 7},
    {u8"3F1-3AV", 7},  // 50
    {u8"1着A-3F", 7},
    {u8"2着A-3F", 7},
    {u8"3着A-3F", 7},
    {u8"1外指値", 8},
    {u8"1指順", 6},
    {u8"1指差", 7},
    {u8"1F平", 5},
    {u8"2F平", 5},
    {u8"3F平", 5},
    {u8"4F平", 5},  // 60
    {u8"5F平", 5},
    {u8"6F平", 5},
    {u8"L6F平", 5},
    {u8"L5F平", 5},
    {u8"L4F平", 5},
    {u8"L3F平", 5},
    {u8"L2F平", 5},
    {u8"L1F平", 5},
    {u8"平均1F", 7},
    {u8"平秒速", 7},  // 70
    {u8"平時速", 7},
};

// Colours keep red in the low byte and blue in the high one, so 0x0000FF is red and 0xFFFF00, blue
// plus green, is aqua.
constexpr Color kTanaClassRed = 0x0000FF, kTanaClassBlue = 0xFF0000, kTanaClassAqua = 0xFFFF00;
constexpr Color kTanaTotalBack = 0xC0FFC0, kTanaAgeTotalBack = 0xFFFFC0;

// Times are in tenths of a second, so 345 is 34.5 s. 999 is out of range and is also the starting
// BestAgari, so a record that met no known time keeps a value that counts as unknown.
bool TanaKnownAgari(int agari) { return agari >= 1 && agari <= 998; }
// nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5 gives
// 4.
int TanaClassRound(double v) { return static_cast<int>(std::nearbyint(v)); }

// Slots are the arrival places 1 to 3. Any s other than 1 or 2 reads Agari3, so callers must stay
// within that range.
int TanaClassSlotAgari(const TanaRec& r, int s) {
  return s == 1 ? r.Agari1 : s == 2 ? r.Agari2 : r.Agari3;
}

// Class codes come in blocks of four, and masking off the low two bits finds the block: 18 & ~3 is
// 16, a 500万 class. Within 4 to 23, what is neither block 4 nor blocks 16 and 20 is 8 to 15, the
// 新馬 codes. Codes between the ranges, such as 24 to 35 or 68 to 127, give an empty text.
std::string TanaClassKeyText(uint8_t key) {
  if (key >= 4 && key <= 23) {
    if ((key & ~3) == 4) return SJ(u8"未勝利");
    if ((key & ~3) == 16 || (key & ~3) == 20) return SJ(u8" 500万");
    return SJ(u8" 新馬");
  }
  if (key >= 36 && key <= 43) return SJ(u8"1000万");
  if (key >= 56 && key <= 67) return SJ(u8"1600万");
  // Has to come before the test for 128, which would otherwise label the total records ｵｰﾌﾟﾝ.
  if (key >= 252) return SJ(u8"平均等");
  if (key >= 128) return SJ(u8"ｵｰﾌﾟﾝ");
  return {};
}

// Averages the laps slot by slot and puts a "-" piece between them, so that each lap can carry its
// own colour. For example, a SumLap of 357 over 3 races is 119.0 tenths, shown as 11.90 in red.
// The result is empty when no lap race was added or the first slot has no sum.
std::vector<TanaPiece> TanaClassLapPieces(const TanaClassRec& c) {
  std::vector<TanaPiece> pieces;
  const int l = c.LapRaces;
  if (c.SumLap[0] == 0 || l <= 0) return pieces;
  // A distance that is not a multiple of 200 m starts with a short lap: 1700 m opens with 100 m.
  // Its time is naturally low, so it must not be coloured as a fast furlong.
  const bool partialFirst = c.LastKyori % 200 != 0;
  for (int k = 0; k < kTanaLaps && c.SumLap[k] > 0; ++k) {
    const double lap = static_cast<double>(c.SumLap[k]) / l;
    TanaPiece p{StrFormat("%5.2f", lap / 10), std::nullopt, std::nullopt};
    // Bands in tenths of a second: 95 up to 110 gets a green background, up to 120 a red font, up
    // to 130 a blue one. Slower laps, and those under 9.5 s, stay plain.
    if (lap >= 95 && !(k == 0 && partialFirst)) {
      if (lap < 110) {
        p.back = 0x00FF00;
      } else if (lap < 120) {
        p.font = kTanaClassRed;
      } else if (lap < 130) {
        p.font = kTanaClassBlue;
      }
    }
    pieces.push_back(p);
    // Looks one slot ahead so that no dash trails the last lap; the bound on k keeps the
    // look-ahead inside the array.
    if (k + 1 < kTanaLaps && c.SumLap[k + 1] != 0)
      pieces.push_back({"-", std::nullopt, std::nullopt});
  }
  return pieces;
}

}  // namespace

// The sums start at zero through the member initialisers, so only the keys need filling in.
// BestAgari starts at 999 so that the first known time replaces it.
TanaClassTable ResetTanaClasses() {
  TanaClassTable table;
  for (int i = 0; i < kTanaClassRecords; ++i) {
    table[i].AgeKey = kTanaClassKeys[i][0];
    table[i].ClassKey = kTanaClassKeys[i][1];
  }
  return table;
}

// The numbers returned are positions in kTanaClassKeys. Race types 11 and 12 have their own
// records for the lower classes and the open class, and other types fall to the older group. Class
// blocks 56 to 64 go to record 13 whatever the race type, and block 36 or 40 goes to record 12
// unless the type is 12. An age total can therefore include rows that its own class records do not
// show.
int TanaClassRecordOf(const TanaRec& row) {
  const int c = row.Class & ~3;
  const int type = row.RaceType;
  if (c == 4) return type == 11 ? 1 : type == 12 ? 6 : -1;
  if (c == 8 || c == 12) return type == 11 ? 0 : type == 12 ? 5 : -1;
  if (c == 16 || c == 20) return type == 11 ? 2 : type == 12 ? 7 : 11;
  if (c == 36 || c == 40) return type == 12 ? 8 : 12;
  if (c == 56 || c == 60 || c == 64) return 13;
  if (c >= 128) return type == 11 ? 3 : type == 12 ? 9 : 14;
  return -1;
}

// Records 4, 10 and 15 are the ones keyed 252 that close each age group in kTanaClassKeys.
int TanaAgeRecordOf(const TanaRec& row) {
  return row.RaceType == 11 ? 4 : row.RaceType == 12 ? 10 : 15;
}

// Optional data has counters of its own: AgariRaces, GapRaces, StdRaces, LapRaces and ExtRaces
// rise only under the test that admits the data. A row without it then does not drag down the
// averages summed inside that test.
void AddRowToClass(TanaClassRec& c, const TanaRec& r, bool extLoaded) {
  ++c.Races;
  c.SumTosu += r.Tosu;
  c.SumTime1 += r.Time1;
  c.SumTime2 += r.Time2;
  c.SumTime3 += r.Time3;
  c.SumDiff12 += r.Diff12;
  c.SumDiff23 += r.Diff23;
  c.SumRPci += r.RPci;
  // The winner's last 3F decides for the whole block, so the two field averages are divided by
  // AgariRaces and not by Races.
  if (TanaKnownAgari(r.Agari1)) {
    ++c.AgariRaces;
    if (TanaKnownAgari(r.BestAgari) && r.BestAgari < c.BestAgari) c.BestAgari = r.BestAgari;
    c.SumAgariAveAll += r.AgariAveAll;
    c.SumAgariAve3 += r.AgariAve3;
  }
  for (int s = 1; s <= 3; ++s) {
    const int agari = TanaClassSlotAgari(r, s);
    if (!TanaKnownAgari(agari)) continue;
    c.SumAgari[s] += agari;
    ++c.AgariCount[s];
    // The pace value is optional even when the last 3F is known, which is why PaceCount can stay
    // below AgariCount for the same slot.
    if (const auto pace = TanaSlotAve3F(r, s)) {
      c.SumPace[s] += *pace;
      ++c.PaceCount[s];
    }
  }
  // A gap of 0 is a real value and counts; a negative one marks a row without a gap.
  if (r.AgariGap >= 0) {
    c.SumAgariGap += r.AgariGap;
    ++c.GapRaces;
  }
  // The 基準ﾀｲﾑ and 補9 averages share StdRaces, so both leave out a row without a positive base
  // time.
  if (r.StdTime > 0) {
    c.SumStd += r.StdTime;
    ++c.StdRaces;
    c.SumHosei += CalcHoseiTimeRaw(r.StdTime, r.Time1, 0, r.Class, r.Flags, r.Kyori, r.RaceType);
  }
  c.SumAveAll += r.AveAll;
  c.SumAve12 += r.Ave12;
  c.SumAve13 += r.Ave13;
  c.SumAve15 += r.Ave15;
  c.SumAve25 += r.Ave25;
  c.SumAve2Q += r.Ave2Q;
  if (r.First3F > 0) {
    c.SumFirst3F += r.First3F;
    c.SumLast3F += r.Last3F;
    c.SumFirst4F += r.First4F;
    c.SumLast4F += r.Last4F;
    c.SumFirst5F += r.First5F;
    c.SumLast5F += r.Last5F;
    c.SumPci3 += r.Pci3;
    ++c.LapRaces;
    // The inclusive bound takes in the extra lap of an uneven distance: 1700 / 200 is 8, so slots
    // 0 to 8 hold nine laps. The min keeps long races inside the array.
    for (int k = 0; k <= std::min(r.Kyori / 200, kTanaLaps - 1); ++k) c.SumLap[k] += r.Lap[k];
    c.SumAve3F += r.Ave3F;
    c.SumAve3FTop3 += r.Ave3FTop3;
    c.SumAve3FAll += r.Ave3FAll;
    c.SumAve3FDiff += r.Ave3FDiff;
    c.SumAve3FRatio += r.Ave3FRatio;
  }
  c.SumFirst1F += TanaFirstLaps(r, 1);
  c.SumFirst2F += TanaFirstLaps(r, 2);
  c.SumLast1F += TanaLastLaps(r, 1);
  c.SumLast2F += TanaLastLaps(r, 2);
  // Overwritten by each added row, so the record ends with the course of the row added last. The
  // surface, distance, lap-position and speed cells read it as the course of the whole record.
  c.LastFlags = r.Flags;
  c.LastKyori = r.Kyori;
  for (int s = 1; s <= 3; ++s) {
    int style = CalcKyakusitu(r.Corner[s][1], r.Corner[s][2], r.Corner[s][3], r.Tosu);
    // The grid has four style columns, so a makuri run is counted as senko; other styles above 3
    // are dropped.
    if (style == kKyakusituMakuri) style = kKyakusituSenko;
    if (style > 3) continue;
    ++c.StyleCount[s][style];
    // Row 0 collects the three slots together, so one race can add up to 3 to it.
    ++c.StyleCount[0][style];
  }
  if (extLoaded && r.ExtRank != 0) {
    ++c.ExtRaces;
    c.SumExtValue += r.ExtValue;
    c.SumExtRank += r.ExtRank;
    // ExtValue2 minus ExtValue, so the average is negative when ExtValue is the larger.
    c.SumExtDiff += r.ExtValue2 - r.ExtValue;
  }
}

TanaClassTable BuildClassAverages(const TanaRows& rows, const TanaList& list, bool extLoaded) {
  TanaClassTable table = ResetTanaClasses();
  const int n = static_cast<int>(rows.ShownRows.size());
  for (int g = 1; g <= n; ++g) {
    // The list numbers its rows from 1 and answers with an index into ShownRows. The range check
    // skips rows for which it has no valid index.
    const int index = list.RowIndex(g);
    if (index < 0 || index >= n) continue;
    const TanaRec& r = *rows.ShownRows[index];
    // A winning time of 0 would still raise Races and so pull the average times down.
    if (r.Excluded() || r.Time1 == 0) continue;
    // Only the class record can be missing. A class 4 row of race type 13 gets -1 here, yet still
    // counts in its age total, record 15, and in the grand total, record 16.
    if (const int rec = TanaClassRecordOf(r); rec >= 0) AddRowToClass(table[rec], r, extLoaded);
    AddRowToClass(table[TanaAgeRecordOf(r)], r, extLoaded);
    AddRowToClass(table[kTanaClassRecords - 1], r, extLoaded);
  }
  return table;
}

const std::string& TanaClassItemTitle(int item) {
  // Converted once, on the first call. The returned reference stays valid because both the titles
  // and the empty fallback are static.
  static const std::array<std::string, kTanaClassItemCount> titles = [] {
    std::array<std::string, kTanaClassItemCount> t;
    for (int i = 0; i < kTanaClassItemCount; ++i)
      t[i] = detail::SjisFromU8(kTanaClassItems[i].title);
    return t;
  }();
  static const std::string none;
  return item >= 0 && item < kTanaClassItemCount ? titles[item] : none;
}

int TanaClassItemWidth(int item, int lapWidth) {
  if (item < 0 || item >= kTanaClassItemCount) return 0;
  // The two lap-average columns hold a whole row of laps, so the caller may override their table
  // width; 0 or less keeps the table's 24.
  if ((item == 25 || item == 43) && lapWidth > 0) return lapWidth;
  return kTanaClassItems[item].width;
}

// Maps runs of consecutive list items onto runs of class items by offset. List item 22 lies in
// {20, 27, 17} and becomes 17 + 2 = 19, the first 5F. Together the spans reach class items 3 to 75
// once each; items 0 to 2 have no list counterpart.
int TanaClassItemOfListItem(int i) {
  struct Span {
    int first, last, to;
  };
  static constexpr Span kSpans[] = {
      {5, 7, 3},    {9, 13, 6},   {14, 19, 11}, {20, 27, 17}, {28, 28, 25}, {30, 31, 26},
      {33, 37, 28}, {42, 43, 33}, {45, 47, 35}, {49, 52, 38}, {57, 58, 42}, {59, 64, 44},
      {69, 71, 50}, {74, 75, 53}, {78, 83, 55}, {84, 95, 61}, {96, 98, 73},
  };
  for (const Span& s : kSpans) {
    if (i >= s.first && i <= s.last) return s.to + (i - s.first);
  }
  return -1;
}

// The three fixed columns count towards kTanaMaxColumns, so a full list can lose its last columns
// here. List items without a class average are skipped and take up no room.
std::vector<int> BuildClassColumns(const TanaColumns& columns) {
  std::vector<int> items = {0, 1, 2};
  for (int item : columns.items) {
    if (items.size() >= static_cast<size_t>(kTanaMaxColumns)) break;
    if (const int c = TanaClassItemOfListItem(item); c >= 0) items.push_back(c);
  }
  return items;
}

// Averages are worked out here from the sums. An item whose own divisor is 0 keeps an empty text,
// though it may still get its background.
TanaClassCell TanaClassCellOf(const TanaClassRec& c, int recordIndex, int item, int style,
                              const TanaCellContext& ctx) {
  TanaClassCell cell;
  const int n = c.Races, l = c.LapRaces, a = c.AgariRaces, s = c.StdRaces, x = c.ExtRaces;
  const auto back = [&cell](Color b) { cell.back = b; };
  // For sums kept in tenths of a second: 1050 over 3 lap races gives 35.00. Without lap races the
  // text stays empty, while a back() call after the comma still colours the cell.
  const auto perLap = [&](int sum, const char* format) {
    if (l >= 1) cell.text = StrFormat(format, static_cast<double>(sum) / l / 10);
  };
  // Also guards the divisions by n below. With -1 the switch falls to its default, and the cell
  // can still receive the total background at the end.
  if (item > 2 && n <= 0) item = -1;  // only the age, the class and the count
  switch (item) {
    case kTanaClassAge:
      cell.text = c.AgeKey == 11   ? SJ(u8"２歳")
                  : c.AgeKey == 12 ? SJ(u8"３歳")
                  : c.AgeKey == 99 ? SJ(u8"全")
                                   : SJ(u8"古馬");
      if (c.AgeKey == 11) cell.font = kTanaClassRed;
      if (c.AgeKey == 12) cell.font = kTanaClassBlue;
      break;
    case kTanaClassClass:
      cell.text = TanaClassKeyText(c.ClassKey);
      break;
    case kTanaClassRaces:
      cell.text = StrFormat("%6d", n);
      break;
    case kTanaClassRunners:
      cell.text = StrFormat("%4.1f", static_cast<double>(c.SumTosu) / n);
      break;
    case kTanaClassWinnerTime:
      cell.text = FormatTime100(style, static_cast<double>(c.SumTime1) / n),
      cell.font = kTanaClassRed;
      break;
    case kTanaClassSecondTime:
      cell.text = FormatTime100(style, static_cast<double>(c.SumTime2) / n),
      cell.font = kTanaClassBlue;
      break;
    case kTanaClassThirdTime:
      cell.text = FormatTime100(style, static_cast<double>(c.SumTime3) / n),
      cell.font = kTanaClassBlue;
      break;
    case kTanaClassWinnerLast3f:
    case kTanaClassSecondLast3f:
    case kTanaClassThirdLast3f: {
      // The winner's item is 5, but those of second and third are 50 and 51, so 50 - 48 gives slot
      // 2.
      const int slot = item == 5 ? 1 : item - 48;
      if (c.AgariCount[slot] >= 1)
        cell.text =
            StrFormat("%5.2f", static_cast<double>(c.SumAgari[slot]) / c.AgariCount[slot] / 10);
      back(kTanaLightYellow);
      break;
    }
    case kTanaClassMargin12:
      cell.text = StrFormat("%5.2f", static_cast<double>(c.SumDiff12) / n / 10);
      break;
    case kTanaClassMargin23:
      cell.text = StrFormat("%5.2f", static_cast<double>(c.SumDiff23) / n / 10);
      break;
    case kTanaClassStdTime:
      if (s >= 1)
        cell.text = FormatTime100(style, static_cast<double>(c.SumStd) / s),
        cell.font = kTanaClassRed;
      break;
    case kTanaClassAve12:
      cell.text = FormatTime100(style, c.SumAve12 / n);
      break;
    case kTanaClassAve13:
      cell.text = FormatTime100(style, c.SumAve13 / n);
      break;
    case kTanaClassAve15:
      cell.text = FormatTime100(style, c.SumAve15 / n);
      break;
    case kTanaClassAve25:
      cell.text = FormatTime100(style, c.SumAve25 / n);
      break;
    case kTanaClassAve2Q:
      cell.text = FormatTime100(style, c.SumAve2Q / n);
      break;
    case kTanaClassAveAll:
      cell.text = FormatTime100(style, c.SumAveAll / n);
      break;
    case kTanaClassFirst3f:
      perLap(c.SumFirst3F, "%5.2f"), back(kTanaLightYellow);
      break;
    case kTanaClassLast3f:
      perLap(c.SumLast3F, "%5.2f"), back(kTanaLightYellow);
      break;
    case kTanaClassFirst5f:
      perLap(c.SumFirst5F, "%6.2f"), back(kTanaClassAqua);
      break;
    case kTanaClassLast5f:
      perLap(c.SumLast5F, "%6.2f"), back(kTanaClassAqua);
      break;
    case kTanaClassFirst1f:
      perLap(c.SumFirst1F, "%5.2f");
      break;
    case kTanaClassFirst2f:
      perLap(c.SumFirst2F, "%5.2f");
      break;
    case kTanaClassLast2f:
      perLap(c.SumLast2F, "%5.2f");
      break;
    case kTanaClassLast1f:
      perLap(c.SumLast1F, "%5.2f");
      break;
    case kTanaClassLapAverage:
    case kTanaClassLapAverageS:
      cell.pieces = TanaClassLapPieces(c);
      break;
    case kTanaClassBestLast3f:
      cell.text = Last3FText(c.BestAgari);
      break;
    case kTanaClassPci3:
      if (l >= 1) {
        const double v = static_cast<double>(c.SumPci3) / l / 10;
        cell.text = StrFormat("%5.2f", v);
        back(PciColor(ctx.rowBack, static_cast<float>(v)));
      }
      break;
    case kTanaClassRaceAve3f:
    case kTanaClassAve3fTop3:
    case kTanaClassAve3fAll:
    case kTanaClassAve3fDiff:
    case kTanaClassLast3fRankTop3: {
      if (l < 1) break;
      // Must keep the order of items 28 to 32, because item - 28 is the index.
      const double sums[] = {c.SumAve3F, c.SumAve3FTop3, c.SumAve3FAll, c.SumAve3FDiff,
                             c.SumAve3FRatio};
      const double v = sums[item - 28] / l;
      cell.text = StrFormat("%5.2f", v);
      // Comparing the sums equals comparing the averages, as both would be divided by the same l.
      if (item == 29) cell.font = c.SumAve3FTop3 >= c.SumAve3FAll ? kTanaClassRed : kTanaClassBlue;
      // The font colour uses the unrounded ratio: above 0.996 is red, below 0.954 blue, and values
      // between keep the default.
      if (item == 32 && v > 0.996) cell.font = kTanaClassRed;
      if (item == 32 && v < 0.954) cell.font = kTanaClassBlue;
      break;
    }
    case kTanaClassSurface:
      cell.text = std::string(SurfaceLetter(c.LastFlags));
      break;
    case kTanaClassDistance:
      cell.text = StrFormat("%4.4d", c.LastKyori);
      break;
    case kTanaClassTrackCode:
      cell.text = StrFormat("%3d", c.LastFlags);
      break;
    case kTanaClassClassCode:
      cell.text = StrFormat("%3d", c.ClassKey);
      break;
    case kTanaClassAgeLimitCode:
      cell.text = StrFormat("%2d", c.AgeKey);
      break;
    case kTanaClassStylesTop3:
    case kTanaClassStylesWinner:
    case kTanaClassStylesSecond:
    case kTanaClassStylesThird: {
      // Item 38 reads row 0, the three places together; items 39 to 41 read the rows of places 1
      // to 3.
      const auto& k = c.StyleCount[item - 38];
      cell.text = StrFormat("%3d-%3d-%3d-%3d", k[0], k[1], k[2], k[3]);
      break;
    }
    case kTanaClassRpci:
      if (l >= 1) {
        const double v = static_cast<double>(c.SumRPci) / l / 10;
        cell.text = StrFormat("%5.2f", v);
        back(PciColor(ctx.rowBack, static_cast<float>(v)));
      }
      break;
    case kTanaClassFirst4f:
      perLap(c.SumFirst4F, "%5.2f"), back(kTanaLightGreen);
      break;
    case kTanaClassLast4f:
      perLap(c.SumLast4F, "%5.2f"), back(kTanaLightGreen);
      break;
    case kTanaClassDiff3f:
    case kTanaClassDiff4f:
    case kTanaClassDiff5f: {
      const int first = item == 46 ? c.SumFirst3F : item == 47 ? c.SumFirst4F : c.SumFirst5F;
      const int last = item == 46 ? c.SumLast3F : item == 47 ? c.SumLast4F : c.SumLast5F;
      // Closing part minus opening part, so a positive figure means the race slowed down. Sums of
      // 1050 and 1080 over 3 races give 30 / 3 / 10 = 1.00.
      if (l >= 1 && first > 0 && last > 0) {
        cell.text =
            StrFormat("%6s", FloatToSigned2(static_cast<double>(last - first) / l / 10).c_str());
      }
      break;
    }
    case kTanaClassHosei9:
      if (s >= 1) cell.text = StrFormat("%5.1f", static_cast<double>(c.SumHosei) / s);
      break;
    case kTanaClassWinnerLast3fPointDiff:
      if (c.GapRaces >= 1) {
        const double gap = static_cast<double>(c.SumAgariGap) / c.GapRaces;
        cell.text = StrFormat("%5.2f", gap / 10);
        // The background goes by the gap rounded to whole tenths, the text by the exact average. A
        // gap of 2.5 shows 0.25 and rounds to 2, which is light yellow; above 10 no colour is set.
        const int rounded = TanaClassRound(gap);
        if (rounded < 3)
          back(kTanaLightYellow);
        else if (rounded <= 6)
          back(kTanaLightAqua);
        else if (rounded <= 10)
          back(kTanaLightGreen);
      }
      break;
    case kTanaClassLast3fAveAll:
      if (a >= 1) cell.text = StrFormat("%6.2f", c.SumAgariAveAll / a);
      break;
    case kTanaClassLast3fAveTop3:
      if (a >= 1) cell.text = StrFormat("%6.2f", c.SumAgariAve3 / a);
      break;
    case kTanaClassWinnerAve3f:
    case kTanaClassSecondAve3f:
    case kTanaClassThirdAve3f: {
      const int slot = item - 54;
      if (c.PaceCount[slot] >= 1)
        cell.text = StrFormat("%6.2f", c.SumPace[slot] / c.PaceCount[slot]);
      break;
    }
    case kTanaClassWinnerExtIndex:
      // The record may hold sums from an earlier load, so the context must also say that the
      // external index is loaded now.
      if (ctx.extLoaded && x >= 1)
        cell.text = FormatExtIndexFloat(ctx.extType, 8, c.SumExtValue / x);
      break;
    case kTanaClassWinnerExtRank:
      if (ctx.extLoaded && x >= 1) cell.text = StrFormat("%4.1f", c.SumExtRank / x) + SJ(u8"位");
      break;
    case kTanaClassExtIndexDiff:
      if (ctx.extLoaded && x >= 1)
        cell.text = FormatExtIndexFloat(ctx.extType, 7, c.SumExtDiff / x);
      break;
    case kTanaClassFurlong1:
    case kTanaClassFurlong2:
    case kTanaClassFurlong3:
    case kTanaClassFurlong4:
    case kTanaClassFurlong5:
    case kTanaClassFurlong6:
      if (c.SumLap[item - 61] >= 1) perLap(c.SumLap[item - 61], "%5.2f");
      break;
    case kTanaClassLastFurlong6:
    case kTanaClassLastFurlong5:
    case kTanaClassLastFurlong4:
    case kTanaClassLastFurlong3:
    case kTanaClassLastFurlong2:
    case kTanaClassLastFurlong1: {
      // Finds the slot counted from the finish. For 1600 m, 1599 / 200 is 7, so items 67 to 72
      // read slots 2 to 7; for 1700 m they read 3 to 8. Subtracting 1 keeps exact multiples of 200
      // from pointing one slot too far. A 1000 m race gives -1 for item 67, and the cell stays
      // empty.
      const int k = (c.LastKyori - 1) / 200 - 5 + (item - 67);
      if (k >= 0 && k < kTanaLaps && c.SumLap[k] >= 1) perLap(c.SumLap[k], "%5.2f");
      break;
    }
    case kTanaClassFurlongAverage:
      if (c.SumTime1 >= 1 && c.LastKyori >= 1) {
        // Tenths of a second per metre times 20 is seconds per 200 m: an average of 960 over 1600
        // m gives 12.00.
        cell.text = StrFormat("%6.2f", static_cast<double>(c.SumTime1) / c.LastKyori / n * 20);
      }
      break;
    case kTanaClassSpeedMs:
    case kTanaClassSpeedKmh:
      if (c.SumTime1 >= 1 && c.LastKyori >= 1) {
        // Metres per tenth of a second times 10 is m/s, and times 36 is km/h: 1600 m in 960 tenths
        // gives 16.67 and 60.00.
        cell.text = StrFormat(
            "%6.2f", static_cast<double>(c.LastKyori) * n / c.SumTime1 * (item == 74 ? 10 : 36));
      }
      break;
    default:
      break;
  }
  // The totals stand out where no value chose a background.
  if (!cell.back && c.ClassKey >= kTanaAllClasses) {
    // Class key 252 belongs to the three age totals and the grand total, and the record's position
    // tells the grand total apart.
    cell.back = recordIndex == kTanaClassRecords - 1 ? kTanaTotalBack : kTanaAgeTotalBack;
  }
  return cell;
}

}  // namespace zelq
