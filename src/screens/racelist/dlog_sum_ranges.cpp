// Range groups' captions.
#include "screens/racelist/dlog_sum_ranges.h"

#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"

namespace zelq {

namespace {

// Answers which range a kind lets the user enter and how it is captioned. SumRangeButtonOf
// searches a table by kind and returns the texts converted to Shift_JIS, the limits, and a member
// pointer that tells the caller which field of its SumRanges holds the range. The odds kinds are
// not in the table: ask SumKindHasOddsButton first, since SumOddsRangeOf gives an answer for any
// kind. The remaining functions supply the popularity trend captions and fit a range text to its
// space.
struct RangeButtonRow {
  int kinds[5];  // 0 ends the list
  const char8_t* prefix;
  const char8_t* prompt;
  int minimum, maximum;
  bool tenths;
  int step;
  const char8_t* unit;
  SumRange SumRanges::*range;
};

// Kinds in one row share one stored range. A kind must stand in a single row, since the search
// stops at the first match.
const RangeButtonRow kRangeButtons[] = {
    {{9, 124, 125, 126, 127}, u8"単人気", u8"単勝人気の範囲を指定して下さい", 1, 28, false, 1, u8"", &SumRanges::tanNinki},
    {{10, 41}, u8"上3F順", u8"上がり３ハロンの順位の範囲を指定して下さい", 1, 18, false, 1, u8"", &SumRanges::agariRank},
    {{14, 145}, u8"馬体重", u8"馬体重の範囲を指定して下さい", 300, 700, false, 2, u8"", &SumRanges::weight},
    {{29}, u8"間隔", u8"間隔(週数)の範囲を指定して下さい", 1, 999, false, 1, u8"", &SumRanges::interval},
    {{30, 140}, u8"前着順", u8"前走の着順の範囲を指定して下さい", 1, 28, false, 1, u8"", &SumRanges::prevChaku},
    {{31}, u8"前人気", u8"前走人気の範囲を指定して下さい", 1, 28, false, 1, u8"", &SumRanges::prevNinki},
    {{43}, u8"前着差", u8"前走の着差の範囲を指定して下さい(勝/負同時指定)", 0, 999, true, 1, u8"", &SumRanges::prevMargin},
    {{48, 50}, u8"番手", u8"初コーナーの番手の範囲を指定して下さい", 1, 18, false, 1, u8"", &SumRanges::corner1},
    {{142, 143}, u8"番手", u8"２コーナーの番手の範囲を指定して下さい", 1, 18, false, 1, u8"", &SumRanges::corner2},
    {{66, 67}, u8"番手", u8"３コーナーの番手の範囲を指定して下さい", 1, 18, false, 1, u8"", &SumRanges::corner3},
    {{49, 51}, u8"番手", u8"４コーナーの番手の範囲を指定して下さい", 1, 18, false, 1, u8"", &SumRanges::corner4},
    {{77}, u8"価格", u8"取引価格の範囲を指定して下さい(万円単位)", 0, 999999, false, 1, u8"万円", &SumRanges::price},
    {{80, 96}, u8"PCI3", u8"PCI3の範囲を指定して下さい", 1, 99, false, 1, u8"", &SumRanges::pci3},
    {{84, 97}, u8"RPCI", u8"RPCIの範囲を指定して下さい", 1, 99, false, 1, u8"", &SumRanges::rpci},
    {{129, 130, 131, 132, 133}, u8"複人気", u8"複勝人気の範囲を指定して下さい", 1, 28, false, 1, u8"", &SumRanges::fukuNinki},
};

}  // namespace

SumRangeButton SumRangeButtonOf(int kind) {
  for (const RangeButtonRow& r : kRangeButtons) {
    for (int k : r.kinds) {
      // Unused places are zero, so without this test kind 0 would match the filler of the second
      // row.
      if (k == 0 || k != kind) continue;
      SumRangeButton b;
      b.caption = detail::SjisFromU8(r.prefix) + SJ(u8"範囲指定");
      b.prompt = detail::SjisFromU8(r.prompt);
      b.unit = detail::SjisFromU8(r.unit);
      b.minimum = r.minimum;
      b.maximum = r.maximum;
      b.tenths = r.tenths;
      b.step = r.step;
      b.range = r.range;
      return b;
    }
  }
  return {};
}

bool SumKindHasOddsButton(int kind) { return kind == 19 || (kind >= 120 && kind <= 123) || kind == 128 || (kind >= 134 && kind <= 137); }

SumRange SumRanges::*SumOddsRangeOf(int kind) {
  // Everything outside the second set falls to the win odds: 135 gives fukuOdds, 121 gives
  // tanOdds.
  return kind == 128 || (kind >= 134 && kind <= 137) ? &SumRanges::fukuOdds : &SumRanges::tanOdds;
}

const std::vector<std::string>& NinkiTrendItems() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<std::string> items = [] {
    std::vector<std::string> t;
    // Four trends to the final odds come first, then three for each target series; "３→２" is item 4
    // + 3 + 1 = 8.
    for (const char8_t* s : {u8"指定時系列１→確定", u8"指定時系列２→確定", u8"指定時系列３→確定", u8"指定時系列４→確定",
                             u8"指定時系列２→指定時系列１", u8"指定時系列３→指定時系列１", u8"指定時系列４→指定時系列１",
                             u8"指定時系列１→指定時系列２", u8"指定時系列３→指定時系列２", u8"指定時系列４→指定時系列２",
                             u8"指定時系列１→指定時系列３", u8"指定時系列２→指定時系列３", u8"指定時系列４→指定時系列３",
                             u8"指定時系列１→指定時系列４", u8"指定時系列２→指定時系列４", u8"指定時系列３→指定時系列４"}) {
      t.push_back(detail::SjisFromU8(s));
    }
    return t;
  }();
  return items;
}

std::string ShortRangeCaption(std::string_view formatted, int l1, int l2) {
  const std::string_view t = TrimBlanks(formatted);
  // Lengths are bytes. With l1 = 8 and l2 = 10, 8 bytes take the long prefix, 9 the short one, and
  // 10 none.
  if (static_cast<int>(t.size()) > l1) {
    if (static_cast<int>(t.size()) < l2) return SJ(u8"指 ") + std::string(t);
    // Returned untrimmed, unlike the other two results.
    return std::string(formatted);
  }
  return SJ(u8"指定 ") + std::string(t);
}

}  // namespace zelq
