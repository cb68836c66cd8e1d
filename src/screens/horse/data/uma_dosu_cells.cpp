/*
 * Decides the text and colours of one cell of the count grid from a finished count, the reference
 * race and the display modes. DosuGridCell folds the six columns into three pairs and asks
 * DosuTabCells what a pair shows in a row; the answer comes back as a DosuEntry, which
 * DosuGridCell splits into its label half and its count half and colours. The row layout is fixed
 * by the row numbers in Tab1, Tab2 and Tab3, so a row moved or added there must also fit
 * DosuRowCount. Nothing is kept between calls, and the counts are only read.
 */
#include "screens/horse/data/uma_dosu_cells.h"

#include <algorithm>

#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_cell_style.h"

namespace zelq {

namespace {

// What one pair (label column, count column) shows in one row.
struct DosuEntry {
  bool title = false;
  // False, as in a default entry, leaves both cells of the pair blank and white.
  bool used = false;
  std::string label;  // the title's text for a title
  std::string text;
  // Marks a row of the reference race; it wins over a colour in back.
  bool yellow = false;
  Color back = 0;     // a colour of its own (the long-shot note); 0 none
};

DosuEntry DosuTitleEntry(const std::string& text) { return {true, true, text, {}, false, 0}; }
DosuEntry DosuRowEntry(const std::string& label, const std::string& text, bool yellow) {
  return {false, true, label, text, yellow, 0};
}

// The label texts of the fixed rows.
std::string DosuU8(const char8_t* s) { return detail::SjisFromU8(s); }

// Keeps references to the count, the reference and the modes, so an instance must not outlive
// them; DosuGridCell builds one for a single lookup.
class DosuTabCells {
 public:
  DosuTabCells(const UmaDosu& d, const UmaDosuRef& ref, const UmaDosuShow& show) : d_(d), ref_(ref), show_(show) {}

  // A tab number other than the first two falls to Tab3, the same default as in DosuRowCount, so
  // layout and row count stay in step.
  DosuEntry At(int pair, int row) const {
    switch (show_.tab) {
      case kDosuTab1:
        return Tab1(pair, row);
      case kDosuTab2:
        return Tab2(pair, row);
      default: return Tab3(pair, row);
    }
  }

 private:
  std::string Cell(const DosuWords& c) const { return DosuCellText(c, false, show_.sixCounts, show_.rateMode); }
  // 度数1 reads against the reference's surface, 度数2 and 度数3 name the
  // filter's.
  std::string RefTitle(const char8_t* t) const { return DosuU8(t) + SJ(u8"・") + std::string(SurfaceLetter(ref_.flags)); }
  // Surface 0 counts all runs, so the title then gets no suffix.
  std::string FilterTitle(const std::string& t) const {
    if (show_.surface == 1) return t + SJ(u8"・芝");
    if (show_.surface == 2) return t + SJ(u8"・ダ");
    return t;
  }
  bool BucketIsRef(int v) const { return v * 100 == ref_.distance; }

  DosuEntry Tab1(int pair, int row) const {
    if (pair == 0) {
      static const char8_t* const kAll[] = {u8"調査全", u8"全  芝", u8"全ダート", u8"当コース"};
      static const char8_t* const kGoing[] = {u8"   良", u8"  稍重", u8"   重", u8"  不良"};
      if (row == 0) return DosuTitleEntry(DosuU8(u8"調査全成績"));
      if (row >= 1 && row <= 4) {
        const DosuWords* counts[] = {&d_.all, &d_.turf, &d_.dirt, &d_.sameCourse};
        // Only racecourse codes 1 to 10 mark the same-course row; the reference's other codes
        // leave it unmarked.
        const bool central = ref_.place >= 1 && ref_.place <= 10;
        return DosuRowEntry(DosuU8(kAll[row - 1]), Cell(*counts[row - 1]), row == 4 && central);
      }
      if (row == 5) return DosuTitleEntry(RefTitle(u8"馬場状態別"));
      if (row >= 6 && row <= 9) {
        // Going codes start at 1, so code 1 marks row 6 and code 4 row 9. Code 0, as in card mode,
        // marks none.
        return DosuRowEntry(DosuU8(kGoing[row - 6]), Cell(d_.going[static_cast<size_t>(row - 6)]), ref_.going == row - 5);
      }
      // Row 10 matches no case and stays blank as a spacer. bodyMax is 0 until a top-two finish
      // gave a body weight; the count text is then empty, which keeps the starting minimum of 9999
      // off the screen.
      if (row == 11) {
        return DosuRowEntry(DosuU8(u8"連対体重"), d_.bodyMax > 0 ? StrFormat("  %3d", d_.bodyMin) + SJ(u8"～") +
                                                         StrFormat("%3d", d_.bodyMax)
                                                   : std::string(),
                   false);
      }
      if (row == 12 && ref_.card && ref_.bodyWeight > 0) {
        // Both ends belong to the range: with 470 to 486, a weight of 486 is still marked.
        const bool inside = d_.bodyMax > 0 && ref_.bodyWeight >= d_.bodyMin && ref_.bodyWeight <= d_.bodyMax;
        return DosuRowEntry(DosuU8(u8"本日体重"), StrFormat("  %3dkg", ref_.bodyWeight), inside);
      }
      return {};
    }
    if (pair == 1) {
      static const char8_t* const kRanges[] = {u8"10～1300", u8"14～1600", u8"17～2000", u8"21～2400", u8"2500～"};
      if (row == 0) return DosuTitleEntry(RefTitle(u8"距離別"));
      if (row >= 1 && row <= 7) {
        // The buckets start at 1000 m, so value v sits at index v - 10: 18 (1800 m) reads index 8.
        // The value must lie between 10 and 36 to stay inside the 27 buckets.
        const int v = d_.shownBuckets[static_cast<size_t>(row - 1)];
        return DosuRowEntry(DosuBucketLabel(ref_.flags, v), Cell(d_.distance[static_cast<size_t>(v - 10)]), BucketIsRef(v));
      }
      if (row == 8) return DosuTitleEntry(RefTitle(u8"距離範囲別"));
      if (row >= 9 && row <= 13) {
        // A reference over 1800 m is in range 2, which marks row 11, "17～2000".
        return DosuRowEntry(DosuU8(kRanges[row - 9]), Cell(d_.distanceRange[static_cast<size_t>(row - 9)]),
                   DistanceRange(ref_.distance) == row - 9);
      }
      return {};
    }
    // The third pair lists the same shown buckets in the same rows as the second, so a best time
    // stands beside the counts of its distance.
    if (row == 0) return DosuTitleEntry(RefTitle(u8"ベストタイム"));
    if (row >= 1 && row <= 7) {
      const int v = d_.shownBuckets[static_cast<size_t>(row - 1)];
      return DosuRowEntry(DosuBucketLabel(ref_.flags, v), DosuBestText(d_.best[static_cast<size_t>(v - 10)]), BucketIsRef(v));
    }
    if (row == 8) return DosuTitleEntry(RefTitle(u8"ＰＣＩ"));
    if (row >= 9 && row <= 15) {
      // Not marked, because the reference race carries no PCI.
      return DosuRowEntry(d_.pciLabels[static_cast<size_t>(row - 9)], Cell(d_.pci[static_cast<size_t>(row - 9)]), false);
    }
    return {};
  }

  DosuEntry Tab2(int pair, int row) const {
    if (pair == 0) {
      if (row == 0) return DosuTitleEntry(FilterTitle(DosuU8(u8"場所別")));
      const bool central = ref_.place >= 1 && ref_.place <= 10;
      if (row >= 1 && row <= 10) return DosuRowEntry("  " + PlaceName(row), Cell(d_.place[static_cast<size_t>(row - 1)]), ref_.place == row);
      // Place 0 means no racecourse is known, and must not be taken for one of the others.
      if (row == 11) return DosuRowEntry(DosuU8(u8" その他"), Cell(d_.place[10]), ref_.place > 0 && !central);
      return {};
    }
    if (pair == 1) {
      static const char8_t* const kGate[] = {u8"  内枠", u8"  中枠", u8"  外枠"};
      static const char8_t* const kField[] = {u8"　～８頭", u8"９～13頭", u8"14頭～"};
      if (row == 0) {
        std::string t = DosuU8(u8"騎手別");
        // The number covers every name in the list, while at most five of them get a row below.
        if (!d_.jockeys.empty()) t += SJ(u8" (全 ") + std::to_string(d_.jockeys.size()) + SJ(u8" 人)");
        return DosuTitleEntry(FilterTitle(t));
      }
      if (row >= 1 && row <= 5) {
        const int index = d_.jockeyRows[static_cast<size_t>(row - 1)];
        // A negative index is a row without a jockey. Its label is empty, so DosuGridCell leaves
        // that cell white as well.
        if (index < 0) return DosuRowEntry({}, {}, false);
        // The first row is marked by its position alone, without comparing names or codes, so the
        // marking depends on the order in which the count fills jockeyRows.
        return DosuRowEntry(d_.jockeys[static_cast<size_t>(index)], Cell(d_.jockey[static_cast<size_t>(index)]), row == 1);
      }
      if (row == 6) return DosuTitleEntry(FilterTitle(DosuU8(u8"枠別")));
      if (row >= 7 && row <= 9) {
        return DosuRowEntry(DosuU8(kGate[row - 7]), Cell(d_.gate[static_cast<size_t>(row - 7)]),
                   GateSide(ref_.runners, ref_.horseNo) == row - 7);
      }
      if (row == 10) return DosuTitleEntry(FilterTitle(DosuU8(u8"頭数別")));
      if (row >= 11 && row <= 13) {
        // With 12 runners the class is 1, which marks row 12, "９～13頭".
        return DosuRowEntry(DosuU8(kField[row - 11]), Cell(d_.fieldSize[static_cast<size_t>(row - 11)]),
                   FieldSizeClass(ref_.runners) == row - 11);
      }
      return {};
    }
    static const char8_t* const kClass[] = {u8"新馬未勝", u8"  500万", u8" 1000万", u8" 1600万", u8"OPEN特別",
                                            u8"  Ｇ３",   u8"  Ｇ２",  u8"  Ｇ１",  u8"OPEN以上"};
    static const char8_t* const kQuarter[] = {u8"１～３月", u8"４～６月", u8"７～９月", u8"10～12月"};
    if (row == 0) return DosuTitleEntry(FilterTitle(DosuU8(u8"クラス別(中央)")));
    if (row >= 1 && row <= 3) {
      // The category picks both the label and the counts, so kClass must keep the order of
      // classCategory, with the sum "OPEN以上" at 8.
      const int c = d_.shownClasses[static_cast<size_t>(row - 1)];
      return DosuRowEntry(DosuU8(kClass[c]), Cell(d_.classCategory[static_cast<size_t>(c)]), ClassCategory(ref_.classCode) == c);
    }
    if (row == 4) return DosuTitleEntry(FilterTitle(DosuU8(u8"上下クラス別(中央)")));
    if (row == 5) return DosuRowEntry(DosuU8(u8"下クラス"), Cell(d_.relativeClass[0]), false);
    if (row == 6) return DosuRowEntry(DosuU8(u8"上クラス"), Cell(d_.relativeClass[1]), false);
    if (row == 7) return DosuTitleEntry(FilterTitle(DosuU8(u8"時期別")));
    // Without this test an unknown month 0 would mark the first quarter, since (0 - 1) / 3 is 0 in
    // integer division.
    const bool month = ref_.month >= 1 && ref_.month <= 12;
    if (row == 8) return DosuRowEntry(DosuU8(u8"  今月"), Cell(d_.season[0]), month);
    if (row >= 9 && row <= 12) {
      // Slot 0 of season is the current month, so the quarters begin at slot 1. Month 8 gives (8 -
      // 1) / 3 = 2 and marks row 11, whose counts are in slot 3.
      return DosuRowEntry(DosuU8(kQuarter[row - 9]), Cell(d_.season[static_cast<size_t>(row - 8)]),
                 month && (ref_.month - 1) / 3 == row - 9);
    }
    return {};
  }

  DosuEntry Tab3(int pair, int row) const {
    // Used for the labels and for the marking, so it has to be the threshold the runs were counted
    // with.
    const int weeks = show_.layoffWeeks;
    if (pair == 0) {
      static const char8_t* const kWeight[] = {u8"    ～51", u8"51.5～53", u8"53.5～55",
                                               u8"55.5～57", u8"57.5～59", u8"59.5～"};
      static const char8_t* const kDirection[] = {u8" 右回り", u8" 左回り", u8" 直　線"};
      if (row == 0) return DosuTitleEntry(FilterTitle(DosuU8(u8"斤量範囲別")));
      if (row >= 1 && row <= 6) {
        // The classes work on rounded kilograms: 550 is 55 kg, class 2, which marks row 3,
        // "53.5～55".
        return DosuRowEntry(DosuU8(kWeight[row - 1]), Cell(d_.weight[static_cast<size_t>(row - 1)]),
                   KinryoClass(ref_.weight) == row - 1);
      }
      if (row == 7) return DosuTitleEntry(FilterTitle(DosuU8(u8"左右回り別")));
      if (row >= 8 && row <= 10) {
        // Without a reference year no direction is looked up; 3 equals none of the three rows.
        const int own = ref_.year > 0 ? CourseDirection(ref_.year, ref_.place, ref_.distance, ref_.flags) : 3;
        return DosuRowEntry(DosuU8(kDirection[row - 8]), Cell(d_.direction[static_cast<size_t>(row - 8)]), own == row - 8);
      }
      if (row == 11) return DosuTitleEntry(FilterTitle(DosuU8(u8"降雨降雪時")));
      if (row == 12) return DosuRowEntry(DosuU8(u8"降雨降雪"), Cell(d_.rain), false);
      return {};
    }
    if (pair == 1) {
      static const char8_t* const kNinki[] = {u8"１人気", u8"２～３", u8"４～６", u8"７人気～"};
      static const char8_t* const kCorner[] = {u8"  先頭", u8"  前方", u8"  中団", u8"  後方"};
      if (row == 0) return DosuTitleEntry(FilterTitle(DosuU8(u8"人気別")));
      if (row >= 1 && row <= 4) {
        // NinkiClass counts from 1, unlike the other classes here, so it is compared with the row
        // itself. Popularity 5 is class 3 and marks row 3, "４～６".
        return DosuRowEntry(DosuU8(kNinki[row - 1]), Cell(d_.popularity[static_cast<size_t>(row - 1)]),
                   NinkiClass(ref_.popularity) == row);
      }
      if (row == 5) {
        // Only where the reference is no favourite.
        const bool shown = (ref_.popularity == 0 || ref_.popularity >= 4) && d_.longShot != 0;
        if (!shown) return {};
        DosuEntry e = DosuRowEntry({}, SJ(u8"    ") + (d_.longShot == 1 ? SJ(u8"大穴傾向有り") : SJ(u8"穴傾向有り")), false);
        // The entry is not yellow, so this colour reaches the cell.
        e.back = vga::kLime;
        return e;
      }
      if (row == 6) return DosuTitleEntry(FilterTitle(DosuU8(u8"４角通過順別")));
      // Not marked, because the reference holds no corner positions.
      if (row >= 7 && row <= 10) return DosuRowEntry(DosuU8(kCorner[row - 7]), Cell(d_.corner4[static_cast<size_t>(row - 7)]), false);
      return {};
    }
    static const char8_t* const kLayoff[] = {u8"２戦目", u8"３戦目", u8"４戦目", u8"５戦目～"};
    if (row == 0) return DosuTitleEntry(FilterTitle(DosuU8(u8"ローテーション別")));
    if (row >= 1 && row <= 6) {
      std::string label;
      enum RotaRow {
        kRotaConsecutive = 1,
        kRotaTwoWeeks = 2,
        kRotaThreeWeeks = 3,
        kRotaFourToSix = 4,
        kRotaToLimit = 5
      };
      switch (row) {
        case kRotaConsecutive:
          label = DosuU8(u8"  連闘");
          break;
        case kRotaTwoWeeks:
          label = DosuU8(u8"  ２週");
          break;
        case kRotaThreeWeeks:
          label = DosuU8(u8"  ３週");
          break;
        case kRotaFourToSix:
          label = DosuU8(u8" 4～6週");
          break;
        case kRotaToLimit:
          // A threshold of 10 weeks gives "7～9週" here and "10週以上" in the row below, so the two
          // rows meet without a gap.
          label = SJ(u8" 7～") + StrFormat("%1d", weeks - 1) + SJ(u8"週");
          break;
        default: label = StrFormat("%2d", weeks) + SJ(u8"週以上"); break;
      }
      // A first run has interval class -1 and marks no row.
      return DosuRowEntry(label, Cell(d_.interval[static_cast<size_t>(row - 1)]), IntervalClass(ref_.interval, weeks) == row - 1);
    }
    if (row == 7) return DosuTitleEntry(FilterTitle(DosuU8(u8"休み明け別")));
    if (row >= 8 && row <= 11) {
      // A reference that itself comes after a layoff belongs to none of these rows, whatever
      // runsSinceLayoff says. The test matters in card mode, where that number is taken from the
      // past runs alone.
      const bool own = ref_.interval < weeks && ref_.runsSinceLayoff == row - 8;
      return DosuRowEntry(DosuU8(kLayoff[row - 8]), Cell(d_.layoff[static_cast<size_t>(row - 8)]), own);
    }
    return {};
  }

  const UmaDosu& d_;
  const UmaDosuRef& ref_;
  const UmaDosuShow& show_;
};

}  // namespace

// Each number is one more than the last row used by a pair of that tab: 15, 13 and 12.
int DosuRowCount(int tab) {
  switch (tab) {
    case kDosuTab1:
      return 16;
    case kDosuTab2:
      return 14;
    default: return 13;
  }
}

std::string DosuBestText(const DosuBest& best) {
  std::string s = TimeToText(best.time) + "(" + Last3FText(best.last3f) + ") " + Int3TextSp(best.hosei);
  // Without a time the bucket has no best run, so its racecourse and position are left out.
  if (best.time > 0) {
    s += " " + PlaceCodeLetter(best.place) + ZenkakuNum2(best.position) + SJ(u8"着");
  }
  return s;
}

UmaCell DosuGridCell(const UmaDosu& d, const UmaDosuRef& ref, const UmaDosuShow& show, int row, int column) {
  UmaCell cell;
  cell.style.back = vga::kWhite;
  // A position outside the grid gives a blank white cell, which also keeps the row arithmetic of
  // the tabs within its arrays.
  if (column < 0 || column >= kDosuColumns || row < 0 || row >= DosuRowCount(show.tab)) return cell;
  // Columns 0 and 1 are pair 0, 2 and 3 pair 1, 4 and 5 pair 2; the odd one holds the counts.
  const DosuEntry e = DosuTabCells(d, ref, show).At(column / 2, row);
  const bool countColumn = column % 2 == 1;
  if (e.title) {
    // The title stands in the count column; its label column takes its colours.
    cell.style.back = kDosuTitleBack;
    cell.style.text = vga::kWhite;
    if (countColumn) cell.text = e.label;
    return cell;
  }
  if (!e.used) return cell;
  if (!countColumn) {
    cell.text = e.label;
    cell.style.text = vga::kBlue;
    // An empty label, as beside the long-shot note, stays white.
    if (!e.label.empty()) cell.style.back = kDosuLabelBack;
    return cell;
  }
  cell.text = e.text;
  cell.style.text = vga::kBlack;
  if (e.back != 0) cell.style.back = e.back;
  // Set last so that yellow replaces a colour from back.
  if (e.yellow) cell.style.back = vga::kYellow;
  return cell;
}

}  // namespace zelq
