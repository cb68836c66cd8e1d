// The race-class and runner-class views of the meeting analysis: display
// lists, column layouts, header and cell texts, colours and the bars.
#include "screens/analysis/meeting/meeting_analysis_class_view.h"

#include <algorithm>

#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/place_tallies.h"
#include "foundation/race_key_text.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_replace.h"
#include "foundation/vga_colors.h"

namespace zelq {
namespace {

// The first-two counter of a column (3 and up) of the 人気, 脚質 and 枠番
// views.
int FirstTwoCounter(int tag, int column) {
  // The three views' counters lie one after the other in the tally: popularity columns 3 to 10
  // read 58 to 65, running style columns 3 to 7 read 66 to 70, frame columns 3 to 10 read 71 to
  // 78. A column past a view's last one would read the next view's counter, so callers must stay
  // inside the view's columns.
  switch (tag) {
    case drnk_bet::kPopularity:
      return 55 + column;
    case drnk_bet::kRunStyle:
      return 63 + column;
    default:
      return 68 + column;
  }
}

}  // namespace

// The result means something for payout views alone: kRunStyle (3) and kFrame (4) also fall into
// the first range and would give 0 and 1, the tables of 単勝 and 連勝. ワイド, tag 5, gives 2 and 3連単,
// tag 8, gives 5.
int BandTableOfView(int tag) {
  if (tag >= 3 && tag <= 8) return tag - 3;
  if (tag == drnk_bet::kBracket) return drnk_band::kBracket;
  return tag;
}

bool IsPayoutView(int tag) {
  return tag != drnk_bet::kPopularity && tag != drnk_bet::kRunStyle && tag != drnk_bet::kFrame;
}

// The rows are pointers into tallies.classes or tallies.grouped, not copies. Anything that refills
// those vectors leaves them dangling, so the list has to be built again afterwards. Both totals
// modes use the one grouped vector, which is why each call regroups it.
void ApplySumMode(MeetingAnalysisTallies& tallies, DrnkClassView& view) {
  const std::vector<KaisaiClassTally>* source = &tallies.classes;
  if (view.sumMode == drnk_sum::kCourseTotals) {
    tallies.GroupByCourse();
    source = &tallies.grouped;
  } else if (view.sumMode == drnk_sum::kConditionTotals) {
    tallies.GroupByCondition();
    source = &tallies.grouped;
  }
  view.rows.clear();
  for (const KaisaiClassTally& t : *source) view.rows.push_back(&t);
  const bool byCondition =
      view.sumMode == drnk_sum::kByCondition || view.sumMode == drnk_sum::kConditionTotals;
  // A key holds the racecourse (2 characters), surface (1), distance (4), age class (1) and class
  // (1). In condition order "050160012" sorts as "12050160012", so rows of one condition stand
  // together and follow the course order among themselves. Shorter keys sort as they are.
  const auto sortKey = [byCondition](const KaisaiClassTally* t) {
    return byCondition && t->key.size() >= 9 ? t->key.substr(7, 2) + t->key : t->key;
  };
  std::stable_sort(view.rows.begin(), view.rows.end(),
                   [&](const KaisaiClassTally* a, const KaisaiClassTally* b) {
                     return CompareTextCI(sortKey(a), sortKey(b)) < 0;
                   });
}

// Popularity and frame have eight value columns after the three fixed ones, running style has
// five, and the payout views have six bands and the average. The units are multiples of the font
// unit; with fontUnit 7 and cellSize 2 a 13-unit column becomes 13 × 7 + 2 + 4 = 97 pixels.
std::vector<int> LayoutClassGrid(const DrnkClassView& view, int fontUnit, int cellSize) {
  std::vector<int> units = {13, 13, 6, 7, 7, 7, 7, 7, 7, 9, 7};
  switch (view.betTag) {
    case drnk_bet::kPopularity:
    case drnk_bet::kFrame:
      // In these two views column 9 is one more counter column and not the average payout, so it
      // gets the width of its neighbours.
      units[9] = 7;
      break;
    case drnk_bet::kRunStyle:
      units.resize(8);
      break;
    default:
      if (view.graph) {
        // With the graph the six bands share one wide column 3, and the average payout moves from
        // column 9 to column 4 with its width of 9.
        units.resize(5);
        units[3] = 50;
        units[4] = 9;
      } else {
        units.resize(10);
      }
      break;
  }
  std::vector<int> widths;
  for (const int u : units) widths.push_back(u * fontUnit + cellSize + 4);
  return widths;
}

// Column 3 has the same title for every bet type, since the first band starts at 100 in each. The
// titles of columns 4 to 8 come from the bet type's band limits.
std::string BandTitle(int tag, int column) {
  switch (column) {
    case kBandCondition:
      return SJ(u8"条件");
    case kBandCourse:
      return SJ(u8"場所･距離");
    case kBandRaces:
      return SJ(u8"ﾚｰｽ数");
    case kBandFirst:
      return SJ(u8"100～");
    case kBandAverage:
      return SJ(u8" 平均配当");
    default:
      break;
  }
  if (column < kBandFirst || column > kBandLast) return {};
  // Five limits divide the six bands, and limit n is where column n + 4 begins. Column 3 has
  // returned above, so the index runs from 0 to 4.
  const int limit = PayoutBandLimits(BandTableOfView(tag))[static_cast<size_t>(column - 4)];
  std::string text = std::to_string(limit) + SJ(u8"～");
  // The longer run of zeros must be replaced first, because it ends in the shorter one:
  // "100000000～" becomes "1億～" here but would become "10000万～" if the next line ran before. A
  // limit of 10000 gives "1万～", and 5000 stays as it is.
  ReplaceFirst(text, SJ(u8"00000000～"), SJ(u8"億～"));
  ReplaceFirst(text, SJ(u8"0000～"), SJ(u8"万～"));
  return text;
}

std::string ClassHeaderText(const DrnkClassView& view, int column) {
  if (column < 3) return BandTitle(view.betTag, column);
  switch (view.betTag) {
    case drnk_bet::kPopularity:
      // Column 3 is the first favourite, and column 10 the eighth, marked with "～" as the open
      // end.
      return ZenkakuDigits(column - 2) + SJ(u8"人気") + (column == 10 ? SJ(u8"～") : "");
    case drnk_bet::kRunStyle: {
      static const std::array<std::string, 5> kStyles = {SJ(u8"逃げ"), SJ(u8"先行"), SJ(u8"差し"),
                                                         SJ(u8"追込"), SJ(u8"マクリ")};
      // There are five styles, so column 8 and above give an empty title instead of reading past
      // the array.
      return column - 3 < 5 ? kStyles[static_cast<size_t>(column - 3)] : std::string();
    }
    case drnk_bet::kFrame:
      return "  " + ZenkakuDigits(column - 2) + SJ(u8"枠");
    default:
      if (view.graph) return column == 4 ? BandTitle(view.betTag, 9) : std::string();
      return BandTitle(view.betTag, column);
  }
}

// The limits sit just below a half and a quarter so that exact shares count as reached: 3 of 6 is
// red and 1 of 4 is blue.
Color BandColor(double fraction) {
  if (fraction > 0.499) return vga::kRed;
  if (fraction > 0.249) return vga::kBlue;
  if (fraction == 0) return vga::kSilver;
  return vga::kBlack;
}

// Columns 0 and 1 give an empty cell here; their texts come from ClassConditionText and
// ClassCourseText. The fraction is worked out even when counts are shown, because the font colour
// depends on the share and not on the count.
DrnkClassCellText ClassCellText(const DrnkClassView& view, const KaisaiClassTally& t, int column,
                                bool bare) {
  DrnkClassCellText cell;
  const int table = BandTableOfView(view.betTag);
  if (!IsPayoutView(view.betTag)) {
    if (column == 2) {
      cell.text = StrFormat(bare ? "%1lld" : "%5lld", static_cast<long long>(t.races));
      return cell;
    }
    if (column < 3) return cell;
    const int64_t value = t.c[static_cast<size_t>(FirstTwoCounter(view.betTag, column))];
    // Running style and frame are shares of the first two places, two per race, while popularity
    // is a share of the races. A counter of 6 over 8 races gives 75.0% for popularity but 6 / 16 =
    // 37.5% for the others.
    const double b = view.betTag == drnk_bet::kPopularity ? 1 : 2;
    // Without races the fraction stays 0, and a share cell keeps an empty text.
    if (t.races > 0) {
      cell.fraction = static_cast<double>(value) / static_cast<double>(t.races) / b;
    }
    if (view.counts) {
      cell.text = StrFormat(bare ? "%1lld" : "%6lld", static_cast<long long>(value));
    } else if (t.races > 0) {
      cell.text = StrFormat(bare ? "%3.1f" : "%6.1f%%", cell.fraction * 100);
    }
    cell.font = value == 0 || t.races == 0 ? vga::kSilver : BandColor(cell.fraction);
    return cell;
  }
  // The shares divide by this denominator, while the races column shows ClassBetRaces, a count of
  // its own.
  const int64_t d = ClassBetDenominator(t, table);
  if (column == 2) {
    cell.text = StrFormat(bare ? "%1lld" : "%5lld", static_cast<long long>(ClassBetRaces(t, table)));
  } else if (column >= 3 && column <= 8) {
    const int64_t count = ClassBandCount(t, table, column - 3);
    cell.fraction = d == 0 ? 0 : static_cast<double>(count) / static_cast<double>(d);
    if (view.counts) {
      cell.text = StrFormat(bare ? "%1lld" : "%7lld", static_cast<long long>(count));
    } else if (d == 0) {
      // Seven blanks match the width of "%6.1f%%", so a cell without a share lines up with the
      // others.
      cell.text = bare ? "" : std::string(7, ' ');
    } else {
      cell.text = StrFormat(bare ? "%3.1f" : "%6.1f%%", cell.fraction * 100);
    }
    cell.font = BandColor(cell.fraction);
  } else if (column == 9) {
    const std::optional<int> average = ClassAveragePayout(t, table);
    if (average) {
      cell.text = bare ? StrFormat("%1d", *average) : StrFormat("%7d", *average) + SJ(u8"円");
    } else if (!bare) {
      // Nine blanks stand for the seven digits and the two bytes of "円" in Shift-JIS. The bare
      // form stays empty.
      cell.text = std::string(9, ' ');
    }
  }
  return cell;
}

std::array<double, 6> ClassBandFractions(const DrnkClassView& view, const KaisaiClassTally& t) {
  std::array<double, 6> f{};
  const int table = BandTableOfView(view.betTag);
  for (int band = 0; band < 6; ++band) {
    // A band without a share counts as 0; when all six are 0, BarSegments gives a single segment
    // in the row colour.
    f[static_cast<size_t>(band)] = ClassBandShare(t, table, band).value_or(0);
  }
  return f;
}

std::string ClassConditionText(const DrnkClassView& view, const std::string& key,
                               ConditionDot dot) {
  // Course totals pool all conditions, so their rows have no condition to show.
  if (view.sumMode == drnk_sum::kCourseTotals || key.size() < 9) return {};
  static const std::array<std::string, 3> kAges = {SJ(u8"２歳"), SJ(u8"３歳"), SJ(u8"古馬")};
  static const std::array<std::string, 6> kClasses = {
      SJ(u8"新馬"), SJ(u8"未勝利"), SJ(u8" 500万"), SJ(u8"1000万"), SJ(u8"1600万"), SJ(u8" ｵｰﾌﾟﾝ")};
  // A character that is not a digit gives a value outside the ranges tested next, so both array
  // indexes stay valid. The key "050160012" has age 1 and class 2, which reads "３歳･ 500万".
  const int age = key[7] - '0', cls = key[8] - '0';
  if (age < 0 || age > 2 || cls < 0 || cls > 5) return {};
  return kAges[static_cast<size_t>(age)] +
         (dot == ConditionDot::FullWidth ? SJ(u8"・") : SJ(u8"･")) +
         kClasses[static_cast<size_t>(cls)];
}

std::string ClassCourseText(const DrnkClassView& view, const std::string& key, bool* turf) {
  // The flag is cleared before the early return, so a caller that passes one gets a defined value
  // for rows without a course too. Null is accepted.
  if (turf != nullptr) *turf = false;
  if (view.sumMode == drnk_sum::kConditionTotals || key.size() < 7) return {};
  const bool isTurf = key[2] == '0';
  if (turf != nullptr) *turf = isTurf;
  // The key "050160012" gives the name of racecourse 5, then "･芝1600m". A surface character other
  // than '0' reads as dirt.
  return PlaceName(StrToIntZ(key.substr(0, 2))) + SJ(u8"･") + (isTurf ? SJ(u8"芝") : SJ(u8"ダ")) +
         key.substr(3, 4) + "m";
}

const std::array<Color, 6>& BandBarColors() {
  static const std::array<Color, 6> kColors = {
      vga::kBlue, vga::kAqua, vga::kLime, vga::kYellow, ColorFromRgb(0xFF8000), vga::kRed};
  return kColors;
}

// For a width of 100 and fractions 0.5, 0.25, 0, 0, 0, 0.25 the segments are 50 pixels from 0, 25
// from 50 and the last 25 from 75.
std::vector<DrnkBarSegment> BarSegments(int width, const std::array<double, 6>& fractions) {
  std::vector<DrnkBarSegment> bars;
  int x = 0;
  for (size_t band = 0; band < 5; ++band) {
    if (fractions[band] <= 0.0001) continue;
    const int w = static_cast<int>(width * fractions[band] + 0.5);
    bars.push_back({x, w, BandBarColors()[band], false});
    x += w;
  }
  // The last band takes what is left, so rounding leaves no gap at the right edge. Rounding up can
  // also overrun: two halves of a width of 5 take 3 pixels each, x ends at 6, and the width is
  // held at 0.
  DrnkBarSegment last{x, std::max(0, width - x), BandBarColors()[5], false};
  last.rowColour = bars.empty() || fractions[5] < 0.0001;
  bars.push_back(last);
  return bars;
}

namespace {

struct RunnerLabel {
  int row;
  const char8_t* label;
  int block;
};

// A label's position is its offset from the first block of its group in RunnerRows, so changing
// the order here would put labels on the wrong figures. The weight labels serve two groups.
const std::array<std::string, 7> kWeightLabels = {
    SJ(u8"    ～49"), SJ(u8"49.5～51"), SJ(u8"51.5～53"), SJ(u8"53.5～55"),
    SJ(u8"55.5～57"), SJ(u8"57.5～59"), SJ(u8"59.5～")};
const std::array<std::string, 9> kBodyLabels = {
    SJ(u8"   ～399"), SJ(u8"400～419"), SJ(u8"420～439"), SJ(u8"440～459"), SJ(u8"460～479"),
    SJ(u8"480～499"), SJ(u8"500～519"), SJ(u8"520～539"), SJ(u8"540～")};
const std::array<std::string, 6> kAgeLabels = {SJ(u8"２歳馬"), SJ(u8"３歳馬"), SJ(u8"４歳馬"),
                                               SJ(u8"５歳馬"), SJ(u8"６歳馬"), SJ(u8"７歳～")};

// Blocks 0 to 11 belong to the sex, affiliation and age view, 12 to 25 to the weight carried and
// 26 to 34 to the body weight. Title rows carry block -1 and must not be used as an index. Any
// sub-view but 1 and 2 gives the first list.
std::vector<DrnkRunnerRow> RunnerRows(int subView) {
  const auto title = [] { return DrnkRunnerRow{true, SJ(u8"項目"), -1}; };
  const auto data = [](const std::string& label, int block) {
    return DrnkRunnerRow{false, label, block};
  };
  std::vector<DrnkRunnerRow> rows;
  rows.push_back(title());
  if (subView == 1) {
    for (size_t i = 0; i < 7; ++i) rows.push_back(data(kWeightLabels[i], 12 + static_cast<int>(i)));
    rows.push_back({true, SJ(u8"牝馬+2kg"), -1});
    for (size_t i = 0; i < 7; ++i) rows.push_back(data(kWeightLabels[i], 19 + static_cast<int>(i)));
  } else if (subView == 2) {
    for (size_t i = 0; i < 9; ++i) rows.push_back(data(kBodyLabels[i], 26 + static_cast<int>(i)));
  } else {
    rows.push_back(data(SJ(u8"全"), 0));
    rows.push_back(data(SJ(u8"牡･セン"), 1));
    rows.push_back(data(SJ(u8"牝"), 2));
    rows.push_back(title());
    rows.push_back(data(SJ(u8"関東馬"), 3));
    rows.push_back(data(SJ(u8"関西馬"), 4));
    rows.push_back(data(SJ(u8"招待馬"), 5));
    rows.push_back(title());
    for (size_t i = 0; i < 6; ++i) rows.push_back(data(kAgeLabels[i], 6 + static_cast<int>(i)));
  }
  return rows;
}

}  // namespace

DrnkRunnerLayout LayoutRunnerClassGrid(const MeetingAnalysisTallies& tallies, int subView,
                                       int fontUnit, int cellSize, int placeColumns, int digits) {
  DrnkRunnerLayout l;
  // Unless five digits are asked for, the first runner class decides the digit width for the whole
  // grid, so all rows line up.
  l.digitWidth = digits == 5 ? 5 : DosuDigitWidth(RunsOf(tallies.runnerClasses[0]));
  std::array<int, 7> units = {8, 48, 6, 6, 6, 7, 7};
  // The 48 above is a placeholder: the width of the placings column depends on the digit width
  // found just before, plus one unit to spare.
  units[1] = DosuTextWidth(placeColumns, l.digitWidth) + 1;
  for (const int u : units) l.columnWidths.push_back(u * fontUnit + cellSize + 4);
  l.rows = RunnerRows(subView);
  return l;
}

std::string RunnerHeaderText(int column) {
  static const std::array<std::string, 7> kTitles = {
      SJ(u8"項目"),   SJ(u8"着別度数"), SJ(u8" 勝率"),  SJ(u8"連対率"),
      SJ(u8"複勝率"), SJ(u8" 単回値"),  SJ(u8" 複回値")};
  return column >= 0 && column < 7 ? kTitles[static_cast<size_t>(column)] : std::string();
}

// A rate or return without a value leaves the text empty. The item column falls to the default, as
// its text is the label of the DrnkRunnerRow. The fraction is not set, since these cells have no
// bar.
DrnkClassCellText RunnerCellText(const DosuTally& block, int column, int placeColumns,
                                 int digitWidth) {
  DrnkClassCellText cell;
  const auto text = [](const std::optional<double>& v) {
    return v ? StrFormat("%5.1f%%", *v) : std::string();
  };
  switch (column) {
    case kRunnerDosu:
      cell.text = DosuText(block.places, placeColumns, digitWidth);
      break;
    case kRunnerWinRate:
      cell.text = text(DrnkRate(block, 1));
      cell.font = vga::kMaroon;
      break;
    case kRunnerRentaiRate:
      cell.text = text(DrnkRate(block, 2));
      cell.font = vga::kBlue;
      break;
    case kRunnerPlaceRate:
      cell.text = text(DrnkRate(block, 3));
      break;
    case kRunnerWinReturn:
      if (const auto v = WinReturn(block)) cell.text = StrFormat("%7d", *v);
      cell.font = vga::kGreen;
      break;
    case kRunnerPlaceReturn:
      if (const auto v = PlaceReturn(block)) cell.text = StrFormat("%7d", *v);
      break;
    default:
      break;
  }
  return cell;
}

std::string RaceListDumpText(const std::vector<std::string>& raceKeys) {
  int changes = 0;
  for (size_t i = 1; i < raceKeys.size(); ++i) {
    if (raceKeys[i].substr(0, 6) != raceKeys[i - 1].substr(0, 6)) ++changes;
  }
  // With 12 keys there are 11 neighbouring pairs: 2 changes give 8 <= 11 and blank lines, 3 give
  // 12 and none. The size test comes first because size() - 1 would wrap around for an empty list.
  const bool separate = raceKeys.size() > 1 && changes * 4 <= static_cast<int>(raceKeys.size() - 1);
  std::string text;
  for (size_t i = 0; i < raceKeys.size(); ++i) {
    if (separate && i > 0 && raceKeys[i].substr(0, 6) != raceKeys[i - 1].substr(0, 6))
      text += "\r\n";
    text += RaceKeyText(raceKeys[i], 8) + "\r\n";
  }
  return text;
}

}  // namespace zelq
