/*
 * Builds the CSV text of the time analysis by appending to a string the caller owns. A race or
 * class record becomes one line through a small field joiner, and the writers pick which records
 * go out and in what order. For the all-distances output, the shown rows, the list's sort order
 * and the class table are regathered in place for each distance, and the writers read that shared
 * state right after. A gather therefore has to come before each write, and the caller's chosen
 * distance is gathered again at the end.
 */
#include "screens/analysis/time/tana_csv.h"

#include <cmath>
#include <string_view>

#include "foundation/blank_text.h"
#include "foundation/output_ids.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "userdata/marks_race.h"

namespace zelq {

namespace {

// Fields joined by "," as they are added.
class TanaCsvLine {
 public:
  void Add(std::string_view field) {
    // A flag rather than a test for empty text, so that an empty first field still gets its comma:
    // "" then "a" gives ",a".
    if (!first_) text_ += ',';
    first_ = false;
    text_ += field;
  }
  void Fmt(const char* format, double value) { Add(StrFormat(format, value)); }
  void Int(int value) { Add(std::to_string(value)); }
  std::string& text() { return text_; }

 private:
  std::string text_;
  bool first_ = true;
};

}  // namespace

const std::string& TanaCsvRaceHeader() {
  static const std::string h =
      SJ(u8"レースID,年月日,場所名,コースC,距離,馬場状態C,天候C,クラスC,世代限定C,レース名,頭数,"
         u8"1着馬名,1着タイム,1～2着着差,2着タイム,2～3着着差,3着タイム,1着上り3F,基準タイム,"
         u8"全馬平均タイム,連対馬平均タイム,1～3着平均タイム,1～5着平均タイム,2～5着平均タイム,"
         u8"2着～25%頭数平均タイム,前5F通過,後5F上り,前3F通過,後3F上り,前1F通過,前2F通過,後2F上り,"
         u8"後1F上り,Lap1,Lap2,Lap3,Lap4,Lap5,Lap6,Lap7,Lap8,Lap9,Lap10,Lap11,Lap12,Lap13,Lap14,"
         u8"Lap15,Lap16,Lap17,Lap18,最速上り3F,PCI,レース印,レースAve-3F,1～3着Ave-3F平均,"
         u8"全馬Ave-3F平均,A-3F差,3F位*3,レースPCI");
  return h;
}

const std::string& TanaCsvClassHeader() {
  static const std::string h = SJ(
      u8"コースC,距離,クラスC,世代限定C,集計レース数,平均頭数,平均1着タイム,平均1～2着差,"
      u8"平均2着タイム,平均2～3着差,平均3着タイム,平均1着上り3Fタイム,平均基準タイム,"
      u8"平均全馬平均タイム,平均連対平均タイム,平均1～3着平均タイム,平均1～5着平均タイム,"
      u8"平均2～5着平均タイム,平均2着～25%頭数平均タイム,平均前5F通過,平均後5F上り,平均前3F通過,"
      u8"平均後3F上り,平均前1F通過,平均前2F通過,平均後2F上り,平均後1F上り,平均最速上り3F,平均PCI,"
      u8"Lap1,Lap2,Lap3,Lap4,Lap5,Lap6,Lap7,Lap8,Lap9,Lap10,Lap11,Lap12,Lap13,Lap14,Lap15,Lap16,"
      u8"Lap17,Lap18,平均レースAve-3F,平均1～3着Ave-3F平均,平均全馬Ave-3F平均,平均A-3F差,"
      u8"平均3F位*3,レースPCI");
  return h;
}

// The fields must be added in the order of TanaCsvRaceHeader, since nothing but position ties a
// value to its title. Times are stored in tenths of a second, so a Time1 of 712 is written "
// 71.2".
std::string TanaCsvRaceLine(const TanaRec& r) {
  TanaCsvLine f;
  const int last = TanaLastLap(r);
  f.Add(RaceIdForCsv(r.RaceKey));
  f.Add(r.RaceKey.substr(2, 2) + r.MonthDay);
  f.Add(PlaceName(r.Place()));
  // Keeps bits 0, 1 and 3 and drops the rest, so flags of 0x0F are written as 11.
  f.Int(r.Flags & 0x0B);
  f.Int(r.Kyori);
  f.Int(r.Baba);
  f.Int(r.Tenko);
  f.Add(StrFormat("%3d", static_cast<int>(r.Class)));
  f.Add(StrFormat("%2d", r.RaceType));
  f.Add(r.RaceName);
  f.Add(StrFormat("%2d", r.Tosu));
  f.Add(StripSpacesIfOpt(r.WinnerName, 18));
  f.Fmt("%5.1f", r.Time1 / 10.0);
  f.Fmt("%4.1f", r.Diff12 / 10.0);
  f.Fmt("%5.1f", r.Time2 / 10.0);
  f.Fmt("%4.1f", r.Diff23 / 10.0);
  f.Fmt("%5.1f", r.Time3 / 10.0);
  f.Fmt("%4.1f", r.Agari1 / 10.0);  // a stored 999 is written 99.9
  f.Fmt("%5.1f", r.StdTime / 10.0);
  // Averages are tenths too but carry fractions, hence two decimals: 712.5 becomes " 71.25".
  for (const double a : {r.AveAll, r.Ave12, r.Ave13, r.Ave15, r.Ave25, r.Ave2Q})
    f.Fmt("%6.2f", a / 10);
  for (const int s : {r.First5F, r.Last5F, r.First3F, r.Last3F}) f.Fmt("%5.1f", s / 10.0);
  f.Fmt("%4.1f", TanaFirstLaps(r, 1) / 10.0);
  f.Fmt("%4.1f", TanaFirstLaps(r, 2) / 10.0);
  f.Fmt("%4.1f", (TanaLapAt(r, last - 1) + TanaLapAt(r, last)) / 10.0);
  f.Fmt("%4.1f", TanaLapAt(r, last) / 10.0);
  // All 18 lap fields are written whatever the race's distance, which keeps the later fields under
  // their titles.
  for (int k = 0; k < 18; ++k) f.Fmt("%4.1f", TanaLapAt(r, k) / 10.0);
  f.Fmt("%5.1f", r.BestAgari / 10.0);
  f.Fmt("%4.1f", r.Pci3 / 10.0);
  const std::string mark = GetRaceMark(r.RaceKey, 1);
  // Skips the first two bytes of the mark and keeps at most four after them. A mark of two bytes
  // or fewer still adds an empty field to hold the column.
  f.Add(mark.size() > 2 ? mark.substr(2, 4) : std::string());
  // Unlike the times above, these values are printed as stored, without the division by ten.
  for (const double a : {r.Ave3F, r.Ave3FTop3, r.Ave3FAll, r.Ave3FDiff, r.Ave3FRatio})
    f.Fmt("%5.2f", a);
  f.Fmt("%4.1f", r.RPci / 10.0);
  return std::move(f.text());
}

// Needs Races above 0, because most sums are divided by it; WriteTanaCsvClasses passes no other
// record. With a SumTime1 of 1425 over 2 races the field is 1425 / 2 / 10 = " 71.25".
std::string TanaCsvClassLine(const TanaClassRec& c) {
  TanaCsvLine f;
  const double n = c.Races;
  // Each sum by the rows it was summed over, as the screen divides it (a
  // winner's known last 3F; laps for the PCI and the Ave-3F sums), 0 made 1.
  const double nA = c.AgariCount[1] > 0 ? c.AgariCount[1] : 1;
  const double nL = c.LapRaces > 0 ? c.LapRaces : 1;
  f.Int(c.LastFlags & 0x0B);
  f.Int(c.LastKyori);
  // Sets the two lowest bits of the key, so 16 is written as 19.
  f.Add(StrFormat("%3d", c.ClassKey | 3));
  f.Add(StrFormat("%2d", c.AgeKey));
  f.Add(StrFormat("%3d", c.Races));
  f.Fmt("%4.1f", c.SumTosu / n);
  f.Fmt("%6.2f", c.SumTime1 / n / 10);
  f.Fmt("%5.2f", c.SumDiff12 / n / 10);
  f.Fmt("%6.2f", c.SumTime2 / n / 10);
  f.Fmt("%5.2f", c.SumDiff23 / n / 10);
  f.Fmt("%6.2f", c.SumTime3 / n / 10);
  f.Fmt("%5.2f", c.SumAgari[1] / nA / 10);
  // The standard time has its own count of races. Without any, the field stays empty instead of
  // showing a time of zero.
  f.Add(c.StdRaces > 0 ? StrFormat("%6.2f", c.SumStd / static_cast<double>(c.StdRaces) / 10) : "");
  for (const double s : {c.SumAveAll, c.SumAve12, c.SumAve13, c.SumAve15, c.SumAve25, c.SumAve2Q})
    f.Fmt("%6.2f", s / n / 10);
  for (const int s : {c.SumFirst5F, c.SumLast5F}) f.Fmt("%6.2f", s / nL / 10);
  for (const int s :
       {c.SumFirst3F, c.SumLast3F, c.SumFirst1F, c.SumFirst2F, c.SumLast2F, c.SumLast1F})
    f.Fmt("%5.2f", s / nL / 10);
  f.Fmt("%5.2f", c.BestAgari / 10.0);
  f.Fmt("%5.2f", c.SumPci3 / nL / 10);
  for (int k = 0; k < 18; ++k) {
    // Laps are left empty when no race had any, where the other lap-based sums fall back to a
    // divisor of 1. The 18 fields are added either way.
    f.Add(c.LapRaces > 0 ? StrFormat("%5.2f", c.SumLap[static_cast<size_t>(k)] / 10.0 / c.LapRaces)
                         : "");
  }
  for (const double s :
       {c.SumAve3F, c.SumAve3FTop3, c.SumAve3FAll, c.SumAve3FDiff, c.SumAve3FRatio})
    f.Fmt("%5.2f", s / nL);
  f.Fmt("%5.2f", c.SumRPci / nL / 10);
  return std::move(f.text());
}

void WriteTanaCsvRaces(std::string& out, const TanaRows& rows, const TanaList& list, bool names,
                       bool continuation) {
  if (names && !continuation) out += TanaCsvRaceHeader() + "\r\n";
  const int n = static_cast<int>(rows.ShownRows.size());
  for (int row = 1; row <= n; ++row) {
    // RowIndex turns a display row, counted from 1, into an index of ShownRows, so the lines
    // follow the sort order on screen.
    const int index = list.RowIndex(row);
    if (index < 0 || index >= n) continue;
    const TanaRec& r = *rows.ShownRows[static_cast<size_t>(index)];
    if (!r.Excluded()) out += TanaCsvRaceLine(r) + "\r\n";
  }
}

void WriteTanaCsvClasses(std::string& out, const TanaClassTable& classes, bool names,
                         bool continuation) {
  if (names && !continuation) out += TanaCsvClassHeader() + "\r\n";
  for (const TanaClassRec& c : classes) {
    if (c.Races > 0) out += TanaCsvClassLine(c) + "\r\n";
  }
}

namespace {

// The order of the steps matters: the rows are selected for the new distance, then the list is
// sorted again because its order refers to positions in ShownRows, and the class averages come
// last as they are built from both.
void GatherDistance(TanaRows& rows, TanaList& list, TanaClassTable& classes, bool classMode,
                    int index) {
  rows.DistanceIndex = index;
  rows.SelectShownRows();
  list.Resort();
  if (classMode) classes = BuildClassAverages(rows, list, list.Ext.Loaded());
}

}  // namespace

void ForEachTanaDistance(TanaRows& rows, TanaList& list, TanaClassTable& classes, bool classMode,
                         const std::function<void(bool first)>& write) {
  if (rows.Distances.empty()) return;
  // Kept before the loop, because each gather overwrites DistanceIndex.
  const int chosen = rows.DistanceIndex;
  for (int i = 0; i < static_cast<int>(rows.Distances.size()); ++i) {
    GatherDistance(rows, list, classes, classMode, i);
    write(i == 0);
  }
  GatherDistance(rows, list, classes, classMode, chosen);
}

// Only the first distance is not a continuation, so three distances give one header line and three
// blocks of lines. Without any distance nothing is written, not even the header.
void WriteTanaCsvAllDistances(std::string& out, TanaRows& rows, TanaList& list,
                              TanaClassTable& classes, bool classMode, bool names) {
  ForEachTanaDistance(rows, list, classes, classMode, [&](bool first) {
    if (classMode) {
      WriteTanaCsvClasses(out, classes, names, !first);
    } else {
      WriteTanaCsvRaces(out, rows, list, names, !first);
    }
  });
}

}  // namespace zelq
