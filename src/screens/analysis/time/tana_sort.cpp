/*
 * Sorts the rows of the time list by turning the chosen item into one text key per row. SortRows
 * builds the keys with TanaSortKey, compares them without regard to case and writes the result
 * back to rows_.ShownRows in ascending order. Descending order is just a flag, which RowIndex
 * applies when Cell looks up the row behind a grid line. The keys are compared as text, so numbers
 * are padded to a fixed width, and most items append a shared tie-break key. Cell and SortRows
 * both take their display settings from ContextOf, so keys built from cell text match what is
 * shown.
 */
#include <algorithm>
#include <numeric>

#include "foundation/race_keys.h"
#include "foundation/run_times.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/year_window.h"
#include "screens/analysis/time/tana_commands.h"
#include "screens/analysis/time/tana_items.h"
#include "screens/analysis/time/tana_list.h"
#include "userdata/course_groups.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// Sorts after every value: the rows without one come last.
const std::string kTanaAfterAll(1, '\xFF');

// The tie-break: Time1 first, then Diff12. Padding with spaces keeps text order equal to number
// order: 943 and 2 give "   943   2", which sorts before "  1012   0".
std::string TanaBaseKey(const TanaRec& r) { return StrFormat("%6d%4d", r.Time1, r.Diff12); }
// Two digits keep values up to 255 in number order, since 0-9 sort before a-f.
std::string TanaHex2(int a) { return StrFormat("%2.2x", a); }

// Joins the four corner positions of slot s. A corner of 0 becomes the last-sorting byte, so a row
// without that corner follows the rows that have it when the corners before it are equal.
std::string TanaCornerKey(const TanaRec& r, int s) {
  std::string key;
  for (int c = 0; c < 4; ++c)
    key += r.Corner[s][c] == 0 ? kTanaAfterAll : StrFormat("%2.2d", r.Corner[s][c]);
  return key;
}

// Builds the key for the external index items 81 to 83. The three share the same parts and differ
// in which part leads: the value, the rank or the gap. Without loaded index data the key is empty,
// and the caller's own suffix decides.
std::string TanaExtKey(const TanaRec& r, int item, const TanaCellContext& ctx) {
  if (!ctx.extLoaded) return "";
  const int diff = r.ExtValue2 - r.ExtValue;
  // With extOrder 0 a higher value must come first, so it is subtracted: 900 gives 00999100 and
  // sorts before 850 with 00999150. For the other orders it is added, and the lower value comes
  // first.
  const int value = ctx.extOrder == 0 ? 1000000 - r.ExtValue : r.ExtValue + 1000000;
  // The gap is turned so that the larger lead comes first under either order: values 900 and 850
  // with extOrder 0 give 999950, while 900 and 890 give 999990.
  const int gap = ctx.extOrder == 0 ? diff + 1000000 : 1000000 - diff;
  std::string key;
  if (ctx.extOrder != 0) {
    // When low values lead, a plain 0 would come out on top, so a flag for rank 0, and for value 0
    // under extOrder 2, goes in front of the numbers.
    key += BoolToCh01(r.ExtRank == 0);
    if (ctx.extOrder == 2) key += BoolToCh01(r.ExtValue == 0);
  }
  if (item == 81) key += StrFormat("%8.8d%4.4d%8.8d", value, r.ExtRank, gap);
  if (item == 82) key += StrFormat("%4.4d%8.8d%8.8d", r.ExtRank, value, gap);
  if (item == 83) key += StrFormat("%8.8d%8.8d%4.4d", gap, value, r.ExtRank);
  return key;
}

}  // namespace

// Returns the text that places a row for one item. The comments array must be filled by
// TanaItemComments for the same item, as the comment items read their slot from it. Some items
// return a key without the base key, and their ties keep the order the rows had before.
std::string TanaSortKey(const TanaRec& r, int item, const TanaCellContext& ctx,
                        const std::array<std::string, 5>& comments) {
  const std::string b = TanaBaseKey(r);
  switch (item) {
    case kTanaDate:
    case kTanaDateS:
      // Characters 2 and 3 of RaceKey hold the two-digit year. It is widened to the full year so
      // that rows sort across a change of century. substr throws if the key is shorter than two
      // characters.
      return FullYearStr(r.RaceKey.substr(2, 2)) + r.MonthDay + r.RaceKey;
    case kTanaMeeting:
      return r.RaceKey;
    case kTanaAge:
    case kTanaRaceName:
    case kTanaAgeLimitCode:
      return TanaHex2(r.RaceType) + TanaHex2(r.Class) + b;
    case kTanaGoing:
      return TanaHex2(r.Baba) + b;
    case kTanaRunners:
      return TanaHex2(r.Tosu) + b;
    case kTanaWeather:
      return TanaHex2(r.Tenko) + b;
    case kTanaWinnerLast3f:
      return StrFormat("%4.4d", r.Agari1) + b;
    case kTanaSecondLast3f:
      return StrFormat("%4.4d", r.Agari2) + b;
    case kTanaThirdLast3f:
      return StrFormat("%4.4d", r.Agari3) + b;
    case kTanaWinnerName:
      return r.WinnerName + b;
    case kTanaMargin12:
      return StrFormat("%4d", r.Diff12) + b;
    case kTanaMargin23:
      return StrFormat("%4d", r.Diff23) + b;
    case kTanaSecondTime:
      return StrFormat("%6d", r.Time2) + b;
    case kTanaThirdTime:
      return StrFormat("%6d", r.Time3) + b;
    case kTanaStdTime:
      return StrFormat("%6d", r.StdTime) + b;
    case kTanaAve12:
      return StrFormat("%9.2f", r.Ave12) + b;
    case kTanaAve13:
      return StrFormat("%9.2f", r.Ave13) + b;
    case kTanaAve15:
      return StrFormat("%9.2f", r.Ave15) + b;
    case kTanaAve25:
      return StrFormat("%9.2f", r.Ave25) + b;
    case kTanaAve2Q:
      return StrFormat("%9.2f", r.Ave2Q) + b;
    case kTanaAveAll:
      return StrFormat("%9.2f", r.AveAll) + b;
    case kTanaFirst3f:
    case kTanaLast3f:
    case kTanaFirst5f:
    case kTanaLast5f:
    case kTanaFirst1f:
    case kTanaFirst2f:
    case kTanaLast2f:
    case kTanaLast1f:
    case kTanaBestLast3f:
    case kTanaFirst4f:
    case kTanaLast4f:
      return TanaCellOf(r, item, ctx).text + b;
    case kTanaLapTimes:
    case kTanaLapTimesS: {
      std::string key;
      // Stops at the first lap that is not above 0, so a race whose laps are the beginning of
      // another's sorts before it.
      for (int k = 0; k < kTanaLaps && r.Lap[k] > 0; ++k) key += StrFormat("%5d", r.Lap[k]);
      return key;
    }
    case kTanaPci3:
      return StrFormat("%4.4d", r.Pci3) + b;
    case kTanaRpci:
      return StrFormat("%4.4d", r.RPci) + b;
    case kTanaRaceMark1:
    case kTanaRaceMark2:
    case kTanaRaceMark3:
      return RaceMarkSortKey(GetRaceMark(r.RaceKey, TanaRaceMarkKind(item))) + b;
    case kTanaRaceAve3f:
      return StrFormat("%7.4f", r.Ave3F) + b;
    case kTanaAve3fTop3:
      return StrFormat("%7.4f", r.Ave3FTop3) + b;
    case kTanaAve3fAll:
      return StrFormat("%7.4f", r.Ave3FAll) + b;
    case kTanaAve3fDiff:
      return StrFormat("%7.4f", r.Ave3FDiff) + b;
    case kTanaLast3fRankTop3:
      return StrFormat("%7.4f", r.Ave3FRatio) + b;
    case kTanaRaceCommentS:
    case kTanaWinnerForecastCommentS:
    case kTanaWinnerResultCommentS:
    case kTanaWinnerKolCommentS:
    case kTanaWinnerKolNextMemoS:
      // Item 38 uses slot 0 and items 53 to 56 use slots 1 to 4, the same mapping as in
      // TanaItemComments; change both together. The byte after the text makes a row with an empty
      // comment sort behind the others.
      return comments[item == 38 ? 0 : item - 52] + kTanaAfterAll + b;
    case kTanaRaceId:
      return RaceKeyToRaceId(r.RaceKey, r.MonthDay) + b;
    case kTanaClass:
      return StrFormat("%4.4d%3.3d", r.Class, r.Flags) + b;
    case kTanaSurface:
    case kTanaTrackCode:
      return StrFormat("%3.3d%4.4d", r.Flags, r.Kyori) + b;
    case kTanaDistance:
      return StrFormat("%4.4d%3.3d", r.Kyori, r.Flags) + b;
    case kTanaCourseKubun:
      return r.CourseKubun + kTanaAfterAll + StrFormat("%3.3d%4.4d", r.Flags, r.Kyori) + b;
    case kTanaClassCode:
      return StrFormat("%3d", r.Class) + b;
    case kTanaWeightRuleCode:
      return StrFormat("%2d%3d", r.JuryoType, r.Class) + b;
    case kTanaDecisiveMoves: {
      std::string key;
      for (int s = 1; s <= 3; ++s) {
        key += StrFormat("%2.2d",
                         CalcKyakusitu(r.Corner[s][1], r.Corner[s][2], r.Corner[s][3], r.Tosu));
      }
      return key + b;
    }
    case kTanaPassing1:
    case kTanaPassing2:
    case kTanaPassing3:
      return TanaCornerKey(r, item - 49) + b;
    case kTanaDiff3f:
    case kTanaDiff4f:
    case kTanaDiff5f: {
      const int first = item == 61 ? r.First3F : item == 62 ? r.First4F : r.First5F;
      const int last = item == 61 ? r.Last3F : item == 62 ? r.Last4F : r.Last5F;
      // The offset keeps the number positive, so zero padding sorts it correctly: 350 first and
      // 362 last gives 0010000011, while 350 and 340 gives 0009999989. If either time is 0 there
      // is no difference to take and the base key stands in.
      return first != 0 && last != 0 ? StrFormat("%10.10d", last - first + 9999999) : b;
    }
    case kTanaHosei9: {
      const int v = TanaHosei9(r);
      // Counted down from 9999 so that the higher figure comes first: 100 gives 9899 and 95 gives
      // 9904. Rows with no positive figure go last.
      return v > 0 ? StrFormat("%4.4d", 9999 - v) + kTanaAfterAll + b : kTanaAfterAll + b;
    }
    case kTanaNinkiTop3:
      return StrFormat("%2.2d%2.2d%2.2d", r.Ninki[1], r.Ninki[2], r.Ninki[3]) + b;
    case kTanaWinnerLast3fPointDiff:
      return std::string(1, BoolToCh01(r.AgariGap < 0)) + StrFormat("%6.6d", r.AgariGap) + b;
    case kTanaCourseMark:
    case kTanaCourseGroup: {
      const std::string codes =
          CourseGroupsOfCourse(RaceKeyToRaceId(r.RaceKey, r.MonthDay), r.Kyori, r.TrackCode);
      return CourseGroupOrderKey(codes, 4) + kTanaAfterAll + b;
    }
    case kTanaLast3fAveAll:
      // The leading flag separates rows with an average of 0 from those that have one, whatever
      // the number after it.
      return std::string(1, BoolToCh01(r.AgariAveAll == 0)) + StrFormat("%8.4f", r.AgariAveAll) + b;
    case kTanaLast3fAveTop3:
      return std::string(1, BoolToCh01(r.AgariAve3 == 0)) + StrFormat("%8.4f", r.AgariAve3) + b;
    case kTanaWinnerAve3f:
    case kTanaSecondAve3f:
    case kTanaThirdAve3f: {
      const auto v = TanaSlotAve3F(r, item - 77);
      return (v ? StrFormat("%8.4f", *v) : kTanaAfterAll) + b;
    }
    case kTanaWinnerExtIndex:
    case kTanaWinnerExtRank:
    case kTanaExtIndexDiff:
      return TanaExtKey(r, item, ctx) + kTanaAfterAll + b;
    case kTanaFurlong1:
    case kTanaFurlong2:
    case kTanaFurlong3:
    case kTanaFurlong4:
    case kTanaFurlong5:
    case kTanaFurlong6:
    case kTanaLastFurlong6:
    case kTanaLastFurlong5:
    case kTanaLastFurlong4:
    case kTanaLastFurlong3:
    case kTanaLastFurlong2:
    case kTanaLastFurlong1: {
      // A lap shows only when the race has it.
      const std::string lap = TanaCellOf(r, item, ctx).text;
      return (lap.empty() ? kTanaAfterAll : lap) + b;
    }
    case kTanaFurlongAverage:
    case kTanaSpeedMs:
    case kTanaSpeedKmh:
      // The three items share one key, time per distance, so ascending order puts the fastest race
      // first even where a speed is displayed. Time1 943 over 1600 gives 58.93750. The test for
      // Kyori also prevents a division by zero.
      return r.Time1 > 0 && r.Kyori > 0 ? StrFormat("%11.5f", r.Time1 * 100.0 / r.Kyori) + b
                                        : kTanaAfterAll + b;
    default:
      // Items 99 to 106 stand for mark sets 1 to 8, hence item - 98. The key joins the mark
      // indexes of the horses in slots 1 to 3, in that order.
      if (item >= 99 && item <= 106) {
        std::string key;
        for (int s = 1; s <= 3; ++s) {
          key += StrFormat(
              "%3.3d",
              UmaMarkIndex(GetUmaMarkOfHorse(r.RaceKey, r.TopUmaban[s], item - 98), item - 98));
        }
        return key + b;
      }
      return b;  // 6, 41 and the markers
  }
}

// Columns depends on Tab and Layouts, so this must run again after either of them changes.
void TanaList::BuildColumns() { Columns = BuildTanaColumns(Tab, Layouts); }

int TanaList::RowIndex(int gridRow) const {
  return SortAscending ? gridRow - 1 : static_cast<int>(rows_.ShownRows.size()) - gridRow;
}

// Sorts by an item, or flips the direction when the same item is chosen again. The flip leaves
// ShownRows as it is, because RowIndex reads it from the other end.
void TanaList::SortRows(int item) {
  if (rows_.ShownRows.empty()) return;
  item = std::max(item, 0);
  if (SortSet && item == SortItem) {
    SortAscending = !SortAscending;
    return;
  }
  SortItem = item;
  SortSet = true;
  SortAscending = true;
  const TanaCellContext ctx = ContextOf(TanaSettingsContext());
  std::vector<std::pair<std::string, TanaRec*>> keyed;
  keyed.reserve(rows_.ShownRows.size());
  for (TanaRec* r : rows_.ShownRows)
    keyed.emplace_back(TanaSortKey(*r, item, ctx, TanaItemComments(*r, item)), r);
  // The stable sort keeps rows with equal keys in their earlier order, so a previous sort still
  // shows through among ties.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  for (size_t i = 0; i < keyed.size(); ++i) rows_.ShownRows[i] = keyed[i].second;
}

// Sorts again after the rows have changed. Clearing SortSet first stops SortRows from taking this
// as a second click and merely flipping the direction; as a result the list comes back ascending.
void TanaList::Resort() {
  if (rows_.ShownRows.empty()) return;
  SortSet = false;
  SortRows(SortItem);
}

std::string TanaList::SortStatusText() const {
  if (!SortSet) return SJ(u8" ソート状態:無し");
  return SJ(u8" ソート状態:") + TanaItemName(SortItem) + SJ(u8"順(") +
         (SortAscending ? SJ(u8"昇順)") : SJ(u8"降順)"));
}

// Gives the cell for a grid line and column, or an empty one when the line is outside the shown
// rows or the column has no item.
TanaCell TanaList::Cell(int gridRow, int col, const TanaCellContext& base) const {
  const int index = RowIndex(gridRow);
  const int item = Columns.ItemOf(col);
  if (index < 0 || index >= static_cast<int>(rows_.ShownRows.size()) || item < 0) return {};
  TanaCellContext ctx = ContextOf(base);
  ctx.gridRow = gridRow;
  ctx.dist = Columns.dist[col];
  const TanaRec& row = *rows_.ShownRows[index];
  return TanaCellOf(row, item, ctx, TanaItemComments(row, item));
}

// Copies the caller's context and overwrites the time style and external index settings with the
// list's own.
TanaCellContext TanaList::ContextOf(const TanaCellContext& base) const {
  TanaCellContext ctx = base;
  ctx.timeStyle = TimeStyle;
  ctx.extLoaded = Ext.Loaded();
  ctx.extType = Ext.ExtFormat;
  ctx.extOrder = Ext.ExtOrder;
  return ctx;
}

// Fetches just the comment the item needs and leaves the other slots empty, so other items cost no
// lookup. Item 54, for example, fills slot 2.
std::array<std::string, 5> TanaItemComments(const TanaRec& row, int item) {
  std::array<std::string, 5> comments;
  if (item == 38) comments[0] = TanaCommentText(row, item);
  if (item >= 53 && item <= 56)
    comments[static_cast<size_t>(item - 52)] = TanaCommentText(row, item);
  return comments;
}

}  // namespace zelq
