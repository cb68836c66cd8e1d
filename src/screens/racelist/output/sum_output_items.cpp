// The summary items of the summary output: widths, CSV titles, formats,
// cell tags and empty rules.
#include "screens/racelist/output/sum_output_items.h"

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
#include "screens/racelist/sum_measures.h"

namespace zelq {

namespace sum_items_out {

// Writes one summary item of a group as padded text, CSV or HTML, and gives its column width and
// CSV title. The item number steers everything. Each writer first picks out the items with their
// own rule, such as the rank, the tallies, the start race and the mean time. The rest take their
// format from NumberForm, their figure (or an empty cell) from Value and their final string from
// Number. Figures come from the TDLDosu group, options and totals from SumOutputCellContext. A
// title's position in this table is its item number, so reordering entries gives items the wrong
// titles.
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

// `integer` must agree with the formats beside it: true for "%d", false for "%f". Number chooses
// the type of the argument by it, and a mismatch would hand printf-style formatting the wrong
// type.
struct Form {
  const char* text;  // formatted text
  const char* csv;   // CSV
  const char* html;  // HTML (the CSV form where the table gives none)
  bool integer;
  Unit unit;
  int tag;           // 0 right, 1 no-wrap, 2 nw-right, 3 nw-centre
};

constexpr int kRight = 0, kNowrap = 1, kNwRight = 2, kNwCentre = 3;

// Items 0, 1, 2, 33, 34, 35, 48 and 53 have no form here. The writers handle all of them but item
// 1 before asking, so item 1 ends as an empty cell.
std::optional<Form> NumberForm(int item) {
  switch (item) {
    case 3: case 4: case 5: case 9: case 11: case 12: case 14: case 19: case 20: case 21:
    case 43: case 44: case 45: case 46: case 47:
      // 12.34 becomes " 12.3" as text, padded to line up in columns, and "12.3" in CSV and HTML;
      // with units on, a percent sign follows.
      return Form{"%5.1f", "%3.1f", "%3.1f", false, Unit::kPercent, kNwRight};
    case 6: case 7: case 17: case 18: case 27: case 28: case 29: case 41: case 42:
      return Form{"%6d", "%1d", "%1d", true, Unit::kNone, kRight};
    case 8: return Form{"%7d", "%1d", "%1d", true, Unit::kMan, kNwRight};
    case 10: return Form{"%5d", "%1d", "%1d", true, Unit::kMan, kNwRight};
    case 13: return Form{"%5d", "%1d", "%1d", true, Unit::kNone, kRight};
    case 15: return Form{"%4.1f", "%3.1f", "%3.1f", false, Unit::kChaku, kNwRight};
    case 16: return Form{"%4.1f", "%3.1f", "%3.1f", false, Unit::kNinki, kNwRight};
    case 22: case 23: case 24: case 25: case 26: case 36: case 37: case 38: case 39: case 40:
      return Form{"%4d", "%1d", "%1d", true, Unit::kNone, kRight};
    case 30: return Form{"%7.1f", "%3.1f", "%3.1f", false, Unit::kNone, kRight};
    case 31: return Form{"%6.1f", "%3.1f", "%3.1f", false, Unit::kNone, kRight};
    case 32: return Form{"%6.2f", "%4.2f", "%4.2f", false, Unit::kNone, kRight};
    case 49: return Form{"%7.1f", "%3.1f", "%3.1f", false, Unit::kNone, kRight};
    // The HTML form keeps the padding here: 95.5 gives "  95.50" in HTML but "95.50" in CSV.
    case 50: return Form{"%7.2f", "%4.2f", "%7.2f", false, Unit::kNone, kRight};
    case 51: return Form{"%6.2f", "%4.2f", "%5.2f", false, Unit::kNone, kRight};
    case 52: return Form{"%6.2f", "%4.2f", "%7.2f", false, Unit::kNone, kRight};
    default: return std::nullopt;
  }
}

std::string UnitText(Unit u) {
  switch (u) {
    case Unit::kPercent: return "%";
    case Unit::kMan: return SJ(u8"万円");
    case Unit::kChaku: return SJ(u8"着");
    case Unit::kNinki: return SJ(u8"人気");
    default: return {};
  }
}

bool IsPopularityRate(int item) { return item >= 43 && item <= 47; }

// The item's number; nullopt for an empty cell. `html` applies the HTML-only
// rule of the popularity rates.
std::optional<double> Value(int item, const TDLDosu& g, const SumOutputCellContext& c, bool html) {
  const int64_t n = g.Runs();
  // The context may come without totals; a default SumTotals then stands in, so SumMeasure can
  // take a reference in either case.
  static const SumTotals kNoTotals;
  const SumTotals& t = c.totals != nullptr ? *c.totals : kNoTotals;
  switch (item) {
    case 13: case 17: case 18: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29:
    case 36: case 37: case 38: case 39: case 40: case 41: case 42:
      // The items of this group are asked of SumMeasure even when the group has no runs; item 13
      // alone turns empty then.
      if (item == 13 && n < 1) return std::nullopt;
      return SumMeasure(item, g, t, c.kmh);
    default: break;
  }
  if (IsPopularityRate(item)) {
    // In a group without runs the popularity rates leave the HTML cell empty, while text and CSV
    // go on to the next line, where a missing measure is written as 0.0.
    if (html && n < 1) return std::nullopt;
    return SumMeasure(item, g, t, c.kmh).value_or(0.0);
  }
  switch (item) {
    // For these four the run count is not tested; SumMeasure alone decides whether there is a
    // value.
    case 30: case 50: case 51: case 52: return SumMeasure(item, g, t, c.kmh);
    default: break;
  }
  // Everything left needs at least one run, and item 32 also a field sum of at least 1.
  if (n < 1 || (item == 32 && g.fieldSum < 1)) return std::nullopt;
  return SumMeasure(item, g, t, c.kmh);
}

std::string Number(const Form& f, const char* format, double v, bool units) {
  // Integer items are cut toward zero, not rounded: 12.9 is written as 12.
  std::string text = f.integer ? StrFormat(format, static_cast<int>(std::trunc(v))) : StrFormat(format, v);
  if (units) text += UnitText(f.unit);
  return text;
}

std::string StartRaceText(const std::string& id) {
  // A shorter id cannot be split into date and race key, so it is shown as it stands; an empty one
  // stays empty and gives an empty cell.
  if (id.size() < 16) return id;
  return FormatDate8(PartOf(id, race_id::Date), 5) + " " + RaceKeyText(RaceIdToRaceKey(id), 14);
}

std::string TimeText(const TDLDosu& g, const SumOutputCellContext& c) {
  // Guards the division below. The mean is taken over the timed runs only, not over Runs(), and in
  // double so that its fraction reaches FormatTime100: 2851 over 3 runs is 950.33, not 950.
  if (g.timedRuns < 1) return {};
  return FormatTime100(c.timeStyle, static_cast<double>(g.timeSum) / static_cast<double>(g.timedRuns));
}

// Returns a reference into the object HtmlTags() refers to, not a copy. An unknown tag number
// falls back to the right-aligned cell.
const std::string& Opener(int tag) {
  const HtmlCellTags& t = HtmlTags();
  switch (tag) {
    case kNowrap: return t.HtmlTdNowrap;
    case kNwRight: return t.HtmlTdNowrapRight;
    case kNwCentre: return t.HtmlTdNowrapCenter;
    default: return t.HtmlTdRight;
  }
}

HtmlMarkup TagCell(int tag, std::string_view data) {
  // An empty value still makes a cell, holding one full-width space, so the columns of the row
  // stay in step; the alignment asked for is dropped.
  if (data.empty()) return HtmlMarkup::Tag(SJ(u8"<TD>　</TD>"));
  return HtmlMarkup::Tag(Opener(tag)) + HtmlMarkup::Text(data) + HtmlMarkup::Tag("</TD>");
}


int SumOutputItemWidthImpl(int item, int dosuCols, int dosuDigits) {
  switch (item) {
    case 0: case 22: case 23: case 24: case 25: case 26: case 36: case 37: case 38: case 39: case 40: return 4;
    // The tally columns grow with the number of places and digits chosen, plus one column of
    // space.
    case 2: case 35: return DosuTextWidth(dosuCols, dosuDigits) + 1;
    case 8: return 10;
    case 10: return 9;
    case 13: return 5;
    case 30: case 50: return 8;
    case 33: case 48: return 20;
    case 34: return 16;
    case 49: case 51: case 52: return 7;
    case 53: return 11;
    // The other items from 3 up get 6, which holds "%5.1f" and its percent sign. Item 1, negative
    // numbers and those from kSumItemCount up get 0.
    default: return item >= 3 && item < kSumItemCount ? 6 : 0;
  }
}

std::string SumOutputCsvTitleImpl(int item) {
  // The range check comes before the conversion to size_t, which would turn a negative item into a
  // huge index.
  if (item < 0 || item >= kSumItemCount) return {};
  return detail::SjisFromU8(kCsvTitles[static_cast<size_t>(item)]);
}

std::string SumOutputTextImpl(int item, const TDLDosu& g, int row, const SumOutputCellContext& c) {
  switch (item) {
    case 0: return StrFormat("%3d", row);
    case 2: return DosuText(g.place, c.dosuCols, c.dosuDigits);
    case 35: return DlDosuText(g.ninki, c.dosuCols, c.dosuDigits);
    case 33: return StartRaceText(g.key2);
    case 34: return g.key2;
    case 48: return c.kindCaption;
    case 53: {
      const std::string t = TimeText(g, c);
      // The leading blank is added only to a real time, so that an empty result stays empty.
      return t.empty() ? t : " " + t;
    }
    default: break;
  }
  const std::optional<Form> f = NumberForm(item);
  const std::optional<double> v = f ? Value(item, g, c, false) : std::nullopt;
  // `v` is set only when `f` is, so testing `v` is enough before reading `f`.
  return v ? Number(*f, f->text, *v, c.units) : std::string();
}

std::string SumOutputCsvImpl(int item, const TDLDosu& g, int row, const SumOutputCellContext& c) {
  switch (item) {
    case 0: return StrFormat("%1d", row);
    // The tallies go into CSV in their text form, padding included.
    case 2: case 35: return SumOutputTextImpl(item, g, row, c);
    // The start race and the caption are running text, so they are quoted as CSV fields; plain
    // numbers are not.
    case 33: return QuoteCsvField(StartRaceText(g.key2));
    case 34: return RaceIdForCsv(g.key2);
    case 48: return QuoteCsvField(c.kindCaption);
    case 53: return TimeText(g, c);
    default: break;
  }
  const std::optional<Form> f = NumberForm(item);
  const std::optional<double> v = f ? Value(item, g, c, false) : std::nullopt;
  return v ? Number(*f, f->csv, *v, c.units) : std::string();
}

HtmlMarkup SumOutputHtmlImpl(int item, const TDLDosu& g, int row, const SumOutputCellContext& c) {
  switch (item) {
    case 0: return HtmlMarkup::Cell(StrFormat("%1d", row), 2, "white", 0, 0, "blue");
    case 2: case 35: return TagCell(kNwCentre, SumOutputTextImpl(item, g, row, c));
    case 33: return TagCell(kNowrap, StartRaceText(g.key2));
    // The id is written in a plain cell without TagCell, so it takes no alignment and no filler
    // for an empty value.
    case 34: return HtmlMarkup::Tag("<TD>") + HtmlMarkup::Text(RaceIdForText(g.key2)) + HtmlMarkup::Tag("</TD>");
    case 48: return TagCell(kNwRight, c.kindCaption);
    case 53: return TagCell(kRight, TimeText(g, c));
    default: break;
  }
  const std::optional<Form> f = NumberForm(item);
  const std::optional<double> v = f ? Value(item, g, c, true) : std::nullopt;
  // Passing true to Value applies the HTML rule of the popularity rates. An item without a form
  // still gets its cell, filled by TagCell.
  return TagCell(f ? f->tag : kRight, v ? Number(*f, f->html, *v, c.units) : std::string());
}

}  // namespace sum_items_out

int SumOutputItemWidth(int item, int dosuCols, int dosuDigits) { return sum_items_out::SumOutputItemWidthImpl(item, dosuCols, dosuDigits); }
std::string SumOutputCsvTitle(int item) { return sum_items_out::SumOutputCsvTitleImpl(item); }
std::string SumOutputText(int item, const TDLDosu& g, int row, const SumOutputCellContext& c) { return sum_items_out::SumOutputTextImpl(item, g, row, c); }
std::string SumOutputCsv(int item, const TDLDosu& g, int row, const SumOutputCellContext& c) { return sum_items_out::SumOutputCsvImpl(item, g, row, c); }
HtmlMarkup SumOutputHtml(int item, const TDLDosu& g, int row, const SumOutputCellContext& c) { return sum_items_out::SumOutputHtmlImpl(item, g, row, c); }

}  // namespace zelq
