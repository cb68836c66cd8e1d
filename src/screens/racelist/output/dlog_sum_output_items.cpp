// The summary items of the summary output: widths, CSV titles, formats,
// cell tags and empty rules.
#include "screens/racelist/output/dlog_sum_output_items.h"

#include <array>
#include <cmath>
#include <optional>

#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/html_pieces.h"
#include "foundation/output_ids.h"
#include "foundation/place_tallies.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_sum_measures.h"

namespace zelq {

namespace sum_items_out {

// Indexed by item code, so a title's position is its code: u8"勝率" is the fourth entry and belongs
// to item 3. Entry 1 stays empty but must keep its place, or each later title would move to the
// wrong item.
constexpr std::array<const char8_t*, 54> kCsvTitles = {
    u8"順位",       u8"",           u8"着別度数",     u8"勝率",         u8"連対率",       u8"複勝率",
    u8"単勝回収値", u8"複勝回収値", u8"賞金合計",     u8"賞金シェア",   u8"１走当賞金",   u8"データ数シェア",
    u8"１着数シェア", u8"マーク数", u8"マーク率",     u8"平均着順",     u8"平均人気",     u8"単勝平均",
    u8"複勝平均",   u8"３着内数シェア", u8"２着率",   u8"３着率",       u8"１着数",       u8"２着数",
    u8"３着数",     u8"４着数",     u8"５着数",       u8"４着以下数",   u8"６着以下数",   u8"総データ数",
    u8"単勝適正回収値", u8"平均単勝オッズ", u8"平均頭数*", u8"起走レース", u8"起走レースID(16桁)", u8"人気別度数",
    u8"１人気数",   u8"２人気数",   u8"３人気数",     u8"４人気数",     u8"５人気数",     u8"４人気以下数",
    u8"６人気以下数", u8"１人気率", u8"３人気内率",   u8"５人気内率",   u8"４人気以下率", u8"６人気以下率",
    u8"集計タイトル", u8"平均距離", u8"平均タイム",   u8"平均1Fタイム", u8"平均速度",     u8"平均タイムS",
};

// How an item's number is written.
enum class Unit { kNone, kPercent, kMan, kChaku, kNinki };

// How one numeric item is written in the three outputs. The text format pads to a fixed width so
// that columns line up, while the CSV format sets a width too small to pad: 12.34 gives " 12.3"
// with "%5.1f" and "12.3" with "%3.1f". The integer flag must agree with the conversion in all
// three formats, because Number passes an int for %d and a double for %f according to it.
struct Form {
  const char* text;  // formatted text
  const char* csv;   // CSV
  const char* html;  // HTML (the CSV form where the table gives none)
  bool integer;
  Unit unit;
  int tag;           // 0 right, 1 no-wrap, 2 nw-right, 3 nw-centre
};

// Values of Form::tag, which Opener turns into the opening cell tag.
constexpr int kRight = 0, kNowrap = 1, kNwRight = 2, kNwCentre = 3;

// Gives the formats of an item whose value is one number. The rank, the count lists, the start
// race, its ID, the kind title and item 53 have no entry: the three writers answer those before
// they call this. Item 1 and unknown codes also get nullopt, and the writers turn that into an
// empty value.
std::optional<Form> NumberForm(int item) {
  switch (item) {
    case kSumItemWinRate: case kSumItemRentaiRate: case kSumItemPlaceRate: case kSumItemPrizeShare:
    case kSumItemRunShare: case kSumItemWinShare: case kSumItemMarkedRate: case kSumItemTop3Share:
    case kSumItemSecondRate: case kSumItemThirdRate:
    case kSumItemNinki1Rate: case kSumItemNinki1To3Rate: case kSumItemNinki1To5Rate:
    case kSumItemNinki4OrLowerRate: case kSumItemNinki6OrLowerRate:
      return Form{"%5.1f", "%3.1f", "%3.1f", false, Unit::kPercent, kNwRight};
    case kSumItemWinReturn: case kSumItemPlaceReturn: case kSumItemWinPayAverage:
    case kSumItemPlacePayAverage: case kSumItemFourthOrWorse: case kSumItemSixthOrWorse:
    case kSumItemRuns: case kSumItemNinki4OrLower: case kSumItemNinki6OrLower:
      return Form{"%6d", "%1d", "%1d", true, Unit::kNone, kRight};
    case kSumItemPrizeSum: return Form{"%7d", "%1d", "%1d", true, Unit::kMan, kNwRight};
    case kSumItemPrizePerRun: return Form{"%5d", "%1d", "%1d", true, Unit::kMan, kNwRight};
    case kSumItemMarked: return Form{"%5d", "%1d", "%1d", true, Unit::kNone, kRight};
    case kSumItemAverageChakujun:
      return Form{"%4.1f", "%3.1f", "%3.1f", false, Unit::kChaku, kNwRight};
    case kSumItemAverageNinki:
      return Form{"%4.1f", "%3.1f", "%3.1f", false, Unit::kNinki, kNwRight};
    case kSumItemFirsts: case kSumItemSeconds: case kSumItemThirds: case kSumItemFourths:
    case kSumItemFifths: case kSumItemNinki1: case kSumItemNinki2: case kSumItemNinki3:
    case kSumItemNinki4: case kSumItemNinki5:
      return Form{"%4d", "%1d", "%1d", true, Unit::kNone, kRight};
    case kSumItemFairWinReturn: return Form{"%7.1f", "%3.1f", "%3.1f", false, Unit::kNone, kRight};
    case kSumItemAverageOdds: return Form{"%6.1f", "%3.1f", "%3.1f", false, Unit::kNone, kRight};
    case kSumItemAverageRunners: return Form{"%6.2f", "%4.2f", "%4.2f", false, Unit::kNone, kRight};
    case kSumItemAverageDistance:
      return Form{"%7.1f", "%3.1f", "%3.1f", false, Unit::kNone, kRight};
    // The HTML format of this item pads and the CSV one does not: 95.5 becomes "  95.50" in HTML
    // and "95.50" in CSV.
    case kSumItemAverageTime: return Form{"%7.2f", "%4.2f", "%7.2f", false, Unit::kNone, kRight};
    case kSumItemAverageFurlong: return Form{"%6.2f", "%4.2f", "%5.2f", false, Unit::kNone, kRight};
    case kSumItemAverageSpeed: return Form{"%6.2f", "%4.2f", "%7.2f", false, Unit::kNone, kRight};
    default: return std::nullopt;
  }
}

// The suffix is Shift-JIS like the other output texts, so each full-width character counts as two
// bytes in the length of the cell. Unit::kNone gives an empty string, which makes appending it
// harmless.
std::string UnitText(Unit u) {
  switch (u) {
    case Unit::kPercent: return "%";
    case Unit::kMan: return SJ(u8"万円");
    case Unit::kChaku: return SJ(u8"着");
    case Unit::kNinki: return SJ(u8"人気");
    default: return {};
  }
}

// Codes 43 to 47 are the run of rates titled u8"１人気率" to u8"６人気以下率" in kCsvTitles. The test
// depends on these codes staying adjacent.
bool IsPopularityRate(int item) { return item >= 43 && item <= 47; }

// The item's number; nullopt for an empty cell. `html` applies the HTML-only
// rule of the popularity rates.
std::optional<double> Value(int item, const TDLDosu& g, const SumOutputCellContext& c, bool html) {
  // The run count decides below whether most averages and shares have a value at all.
  const int64_t n = g.Runs();
  // An empty set of totals stands in when the context carries none, so the reference passed to
  // SumMeasure is always bound.
  static const SumTotals kNoTotals;
  const SumTotals& t = c.totals != nullptr ? *c.totals : kNoTotals;
  // These items leave before the run check at the end, so a group without runs still reaches
  // SumMeasure and can show a count of 0.
  switch (item) {
    case kSumItemMarked: case kSumItemWinPayAverage: case kSumItemPlacePayAverage:
    case kSumItemFirsts: case kSumItemSeconds: case kSumItemThirds: case kSumItemFourths:
    case kSumItemFifths: case kSumItemFourthOrWorse: case kSumItemSixthOrWorse: case kSumItemRuns:
    case kSumItemNinki1: case kSumItemNinki2: case kSumItemNinki3: case kSumItemNinki4:
    case kSumItemNinki5: case kSumItemNinki4OrLower: case kSumItemNinki6OrLower:
      // Item 13, the number of marks, is the exception in this list: it is blank for a group
      // without runs.
      if (item == 13 && n < 1) return std::nullopt;
      return SumMeasure(item, g, t, c.kmh);
    default: break;
  }
  // In text and CSV a missing rate is written as 0.0, so the field is filled even for a group
  // without runs; in HTML the same group gets an empty cell.
  if (IsPopularityRate(item)) {
    if (html && n < 1) return std::nullopt;
    return SumMeasure(item, g, t, c.kmh).value_or(0.0);
  }
  // For these four the run count is not tested here. Whether the cell is empty rests on what
  // SumMeasure returns.
  switch (item) {
    case kSumItemFairWinReturn: case kSumItemAverageTime: case kSumItemAverageFurlong:
    case kSumItemAverageSpeed: return SumMeasure(item, g, t, c.kmh);
    default: break;
  }
  // The remaining items need at least one run. Item 32, the average field size, also needs a
  // positive fieldSum, so a group that has runs but no recorded field sizes is left blank instead
  // of showing 0.00.
  if (n < 1 || (item == 32 && g.fieldSum < 1)) return std::nullopt;
  return SumMeasure(item, g, t, c.kmh);
}

// Integer items are cut toward zero, not rounded: 123.9 is written as 123. The caller passes one
// of the three formats of f, and the unit goes after the number whichever format that is.
std::string Number(const Form& f, const char* format, double v, bool units) {
  std::string text = f.integer ? StrFormat(format, static_cast<int>(std::trunc(v))) : StrFormat(format, v);
  if (units) text += UnitText(f.unit);
  return text;
}

// The date and the race key are cut out of the 16-character ID, so a shorter one, including an
// empty one, is returned as it stands.
std::string StartRaceText(const std::string& id) {
  if (id.size() < 16) return id;
  return FormatDate8(PartOf(id, race_id::Date), 5) + " " + RaceKeyText(RaceIdToRaceKey(id), 14);
}

// The average is taken over timedRuns, not over all runs, so runs without a time do not pull it
// down. Dividing as double keeps the fraction: a timeSum of 19001 over 2 runs passes 9500.5 to the
// formatter. A group without timed runs gives an empty text, which also avoids a division by zero.
std::string TimeText(const TDLDosu& g, const SumOutputCellContext& c) {
  if (g.timedRuns < 1) return {};
  return FormatTime100(c.timeStyle, static_cast<double>(g.timeSum) / static_cast<double>(g.timedRuns));
}

// A tag value without a case of its own, kRight included, gets the right-aligned cell.
const std::string& Opener(int tag) {
  const HtmlCellTags& t = HtmlTags();
  switch (tag) {
    case kNowrap: return t.HtmlTdNowrap;
    case kNwRight: return t.HtmlTdNowrapRight;
    case kNwCentre: return t.HtmlTdNowrapCenter;
    default: return t.HtmlTdRight;
  }
}

// Empty data drops the requested alignment and gives a plain cell with one full-width blank.
HtmlMarkup TagCell(int tag, std::string_view data) {
  if (data.empty()) return HtmlMarkup::Tag(SJ(u8"<TD>　</TD>"));
  return HtmlMarkup::Tag(Opener(tag)) + HtmlMarkup::Text(data) + HtmlMarkup::Tag("</TD>");
}


// The widths have to leave room for the text formats in NumberForm: "%7.2f" in the 8 columns of
// the average time leaves one free, and "%5.1f" with its percent sign fills the default 6. The
// default branch yields 0 for item 1, whose width comes from the kind, and for codes out of range.
int SumOutputItemWidthImpl(int item, int dosuCols, int dosuDigits) {
  switch (item) {
    case kSumItemRank: case kSumItemFirsts: case kSumItemSeconds: case kSumItemThirds:
    case kSumItemFourths: case kSumItemFifths: case kSumItemNinki1: case kSumItemNinki2:
    case kSumItemNinki3: case kSumItemNinki4: case kSumItemNinki5: return 4;
    case kSumItemPlaceCounts: case kSumItemNinkiCounts:
      return DosuTextWidth(dosuCols, dosuDigits) + 1;
    case kSumItemPrizeSum: return 10;
    case kSumItemPrizePerRun: return 9;
    case kSumItemMarked: return 5;
    case kSumItemFairWinReturn: case kSumItemAverageTime: return 8;
    case kSumItemStartRace: case kSumItemKindTitle: return 20;
    case kSumItemStartRaceId: return 16;
    case kSumItemAverageDistance: case kSumItemAverageFurlong: case kSumItemAverageSpeed: return 7;
    case kSumItemAverageTimeS: return 11;
    default: return item >= 3 && item < kSumItemCount ? 6 : 0;
  }
}

// The range is tested before the cast, since a negative code turned into size_t would index far
// past the table.
std::string SumOutputCsvTitleImpl(int item) {
  if (item < 0 || item >= kSumItemCount) return {};
  return detail::SjisFromU8(kCsvTitles[static_cast<size_t>(item)]);
}

// Items that are not a single number are answered in the switch. The others go through NumberForm
// for the format and Value for the number, and either one coming back empty gives an empty text.
std::string SumOutputTextImpl(int item, const TDLDosu& g, int row, const SumOutputCellContext& c) {
  switch (item) {
    case kSumItemRank: return StrFormat("%3d", row);
    case kSumItemPlaceCounts: return DosuText(g.place, c.dosuCols, c.dosuDigits);
    case kSumItemNinkiCounts: return DlDosuText(g.ninki, c.dosuCols, c.dosuDigits);
    case kSumItemStartRace: return StartRaceText(g.key2);
    case kSumItemStartRaceId: return g.key2;
    case kSumItemKindTitle: return c.kindCaption;
    case kSumItemAverageTimeS: {
      const std::string t = TimeText(g, c);
      // The separating blank is added only to a real time, so that callers can still recognise an
      // empty cell by its empty text.
      return t.empty() ? t : " " + t;
    }
    default: break;
  }
  const std::optional<Form> f = NumberForm(item);
  const std::optional<double> v = f ? Value(item, g, c, false) : std::nullopt;
  return v ? Number(*f, f->text, *v, c.units) : std::string();
}

// Follows the same path as the formatted text, but the captions and the start race are quoted as
// CSV fields and the race ID has its own CSV form.
std::string SumOutputCsvImpl(int item, const TDLDosu& g, int row, const SumOutputCellContext& c) {
  switch (item) {
    case kSumItemRank: return StrFormat("%1d", row);
    // The count lists are written exactly as in formatted text, inner padding included.
    case kSumItemPlaceCounts: case kSumItemNinkiCounts: return SumOutputTextImpl(item, g, row, c);
    case kSumItemStartRace: return QuoteCsvField(StartRaceText(g.key2));
    case kSumItemStartRaceId: return RaceIdForCsv(g.key2);
    case kSumItemKindTitle: return QuoteCsvField(c.kindCaption);
    case kSumItemAverageTimeS: return TimeText(g, c);
    default: break;
  }
  const std::optional<Form> f = NumberForm(item);
  const std::optional<double> v = f ? Value(item, g, c, false) : std::nullopt;
  // The units setting acts on CSV too: a rate of 12.34 becomes "12.3%" instead of "12.3".
  return v ? Number(*f, f->csv, *v, c.units) : std::string();
}

// Returns whole cells, not bare values. Numbers use the HTML format and alignment of their Form,
// and the html flag given to Value turns on the blank rule for the popularity rates.
HtmlMarkup SumOutputHtmlImpl(int item, const TDLDosu& g, int row, const SumOutputCellContext& c) {
  switch (item) {
    case kSumItemRank: return HtmlMarkup::Cell(StrFormat("%1d", row), 2, "white", 0, 0, "blue");
    case kSumItemPlaceCounts: case kSumItemNinkiCounts:
      return TagCell(kNwCentre, SumOutputTextImpl(item, g, row, c));
    case kSumItemStartRace: return TagCell(kNowrap, StartRaceText(g.key2));
    case kSumItemStartRaceId:
      return HtmlMarkup::Tag("<TD>") + HtmlMarkup::Text(RaceIdForText(g.key2)) + HtmlMarkup::Tag("</TD>");
    case kSumItemKindTitle: return TagCell(kNwRight, c.kindCaption);
    case kSumItemAverageTimeS: return TagCell(kRight, TimeText(g, c));
    default: break;
  }
  const std::optional<Form> f = NumberForm(item);
  const std::optional<double> v = f ? Value(item, g, c, true) : std::nullopt;
  // An item without a Form ends here with an empty string, which TagCell turns into the blank
  // cell.
  return TagCell(f ? f->tag : kRight, v ? Number(*f, f->html, *v, c.units) : std::string());
}

}  // namespace sum_items_out

// The public functions pass their arguments on unchanged, so behaviour is changed in the Impl
// functions above.
int SumOutputItemWidth(int item, int dosuCols, int dosuDigits) { return sum_items_out::SumOutputItemWidthImpl(item, dosuCols, dosuDigits); }
std::string SumOutputCsvTitle(int item) { return sum_items_out::SumOutputCsvTitleImpl(item); }
std::string SumOutputText(int item, const TDLDosu& g, int row, const SumOutputCellContext& c) { return sum_items_out::SumOutputTextImpl(item, g, row, c); }
std::string SumOutputCsv(int item, const TDLDosu& g, int row, const SumOutputCellContext& c) { return sum_items_out::SumOutputCsvImpl(item, g, row, c); }
HtmlMarkup SumOutputHtml(int item, const TDLDosu& g, int row, const SumOutputCellContext& c) { return sum_items_out::SumOutputHtmlImpl(item, g, row, c); }

}  // namespace zelq
