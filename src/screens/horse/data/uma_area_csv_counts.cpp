// The finish-count items of the horse-area CSV.
#include "screens/horse/data/uma_area_csv.h"
#include "screens/horse/data/uma_area_csv_counts.h"

#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_dosu_cells.h"

namespace zelq {
namespace {

// Half-width blanks off both ends, as the labels are trimmed (a full-width
// blank stays part of the label).
std::string TrimHalfBlanks(std::string_view s) {
  // The cast to unsigned matters: Shift-JIS lead bytes are 0x81 or above, so as signed chars they
  // would compare below 0x20 and be trimmed as blanks. Trail bytes start at 0x40, so trimming from
  // the end cannot split a double-byte character.
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
  return std::string(s.substr(b, e - b));
}

std::string CsvCounts(const DosuWords& c) { return DosuCellText(c, true, false, kDosuRateTop2); }

// Where a table's rows stand on the count grid: tab, pair and first row.
struct GridRows {
  int tab, pair, first, rows;
};

// The label of row k sits in grid row `first` + k, column `pair` * 2 of tab `tab`; item 109 reads
// its labels from column 4 of tab 2, rows 1 to 6. `rows` also bounds the index handed to
// RowCounts, so it must not exceed the length of that item's count array. Zero rows marks an item
// without a grid table.
GridRows GridRowsOf(int item) {
  switch (item) {
    case kUmaCsvRecordByWaku: return {1, 1, 7, 3};    // 枠別
    case kUmaCsvRecordByRunners: return {1, 1, 11, 3};   // 頭数別
    case kUmaCsvRecordByDirection: return {2, 0, 8, 3};    // 左右回り別
    case kUmaCsvRecordBySeason: return {1, 2, 8, 5};    // 時期別
    case kUmaCsvRecordByKinryo: return {2, 0, 1, 6};    // 斤量範囲別
    case kUmaCsvRecordByNinki: return {2, 1, 1, 4};    // 人気別
    case kUmaCsvRecordByCorner4: return {2, 1, 7, 4};    // ４角通過順別
    case kUmaCsvRecordByRotation: return {2, 2, 1, 6};    // ローテーション別
    case kUmaCsvRecordByRest: return {2, 2, 8, 4};    // 休み明け別
    case kUmaCsvRecordByPci: return {0, 2, 9, 7};    // ＰＣＩ
    case kUmaCsvRecordByDistanceRange: return {0, 1, 9, 5};    // 距離範囲別
    default: return {0, 0, 0, 0};
  }
}

// The counts of row k (0-based) of a grid table.
const DosuWords& RowCounts(const UmaDosu& d, int item, size_t k) {
  // The default serves item 114 alone, because UmaAreaCountFields returns before this call for an
  // item with no rows. A new grid item needs a case here as well as in GridRowsOf.
  switch (item) {
    case kUmaCsvRecordByWaku: return d.gate[k];
    case kUmaCsvRecordByRunners: return d.fieldSize[k];
    case kUmaCsvRecordByDirection: return d.direction[k];
    case kUmaCsvRecordBySeason: return d.season[k];
    case kUmaCsvRecordByKinryo: return d.weight[k];
    case kUmaCsvRecordByNinki: return d.popularity[k];
    case kUmaCsvRecordByCorner4: return d.corner4[k];
    case kUmaCsvRecordByRotation: return d.interval[k];
    case kUmaCsvRecordByRest: return d.layoff[k];
    case kUmaCsvRecordByPci: return d.pci[k];
    default: return d.distanceRange[k];
  }
}

}  // namespace

// The gaps are deliberate parts of the range: 115 is the caution comment and 119 the breeder type,
// neither of which reads the counts.
bool IsUmaAreaCountItem(int item) { return (item >= 102 && item <= 114) || (item >= 116 && item <= 118) || item == 120; }

std::string UmaAreaCountFields(int item, const UmaDosu& d, const UmaDosuRef& ref, bool card,
                               std::string_view surfaceLetter, int layoffWeeks) {
  std::string out;
  const auto row = [&](const std::string& label, const DosuWords& counts) {
    out += (out.empty() ? "" : ",") + label + "," + CsvCounts(counts);
  };
  if (item == 112) {
    for (int k = 1; k <= 10; ++k) row(PlaceName(k), d.place[static_cast<size_t>(k - 1)]);
    row(SJ(u8"その他"), d.place[10]);
    return out;
  }
  if (item == 113) {
    for (const int v : d.shownBuckets) {
      // Buckets are in hundreds of metres, except that 11 is labelled 1150m: 16 gives "1600m" and
      // reads distance[6]. A bucket outside the array keeps its labelled row with default counts,
      // so nothing is read out of bounds.
      const std::string label = std::string(surfaceLetter) + StrFormat("%4dm", v == 11 ? 1150 : v * 100);
      const bool inRange = v >= 10 && v - 10 < kDosuBuckets;
      row(label, inRange ? d.distance[static_cast<size_t>(v - 10)] : DosuWords{});
    }
    return out;
  }
  if (item >= 116 && item <= 118) {
    // Nine commas make ten empty fields and four make five, matching two rows or one row of a
    // label plus four counts.
    if (!card) return item == 117 ? std::string(9, ',') : std::string(4, ',');
    if (item == 116) row(SJ(u8"当コース"), d.sameCourse);
    if (item == 117) {
      row(SJ(u8"下クラス"), d.relativeClass[0]);
      row(SJ(u8"上クラス"), d.relativeClass[1]);
    }
    // The first jockey entered is the card's jockey when it has a code.
    if (item == 118) row(SJ(u8"今回騎手"), ref.jockeyCode > 0 && !d.jockeys.empty() ? d.jockey[0] : DosuWords{});
    return out;
  }
  if (item == 120) {
    // The mark is withheld from the first three favourites; popularity 0 still shows it. Value 1
    // takes all 12 bytes, while 3 starts at byte 2 and so drops the leading "大".
    const bool shown = (d.longShot == 1 || d.longShot == 3) && (ref.popularity == 0 || ref.popularity > 3);
    return shown ? SJ(u8"大穴傾向有り").substr(static_cast<size_t>(d.longShot - 1), 12) : std::string();
  }
  const GridRows g = GridRowsOf(item);
  if (g.rows == 0) return {};
  UmaDosuShow show;
  show.tab = g.tab;
  show.layoffWeeks = layoffWeeks;
  for (int k = 0; k < g.rows; ++k) {
    // Labels come from the grid and counts from RowCounts, so both must list a table's rows in the
    // same order.
    const std::string label = DosuGridCell(d, ref, show, g.first + k, g.pair * 2).text;
    row(TrimHalfBlanks(label), RowCounts(d, item, static_cast<size_t>(k)));
  }
  return out;
}

}  // namespace zelq
