// The meeting analysis's screen images: every column of the person grid, in
// its order, for every display row, as CSV or as an HTML table.
#include <optional>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/horse_ages.h"
#include "foundation/html_pieces.h"
#include "foundation/output_ids.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "screens/analysis/meeting/meeting_analysis_items.h"
#include "screens/analysis/meeting/meeting_analysis_output.h"
#include "screens/analysis/meeting/meeting_analysis_output_parts.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"
#include "userdata/comment_stores.h"

namespace zelq {

namespace {

// How an HTML cell of an item is opened.
enum class ImageCell { kPlain, kRight, kNowrapRight, kNowrapCenter, kNowrap };

// The defaults let a bare text in braces stand for a plain cell that is not silver.
struct ImageValue {
  std::string text;  // empty: no value
  ImageCell cell = ImageCell::kPlain;
  bool silver = false;  // "(%1d年)" and "(不明)"
};

// Value makes the text of an item for both formats, and HtmlCellOf wraps that text in a table
// cell. The writer keeps a reference to the analysis, which must outlive it.
class ImageWriter {
 public:
  ImageWriter(const DrnkOutputView& v, bool html)
      : a_(v.analysis), html_(html), u_(drnk_out::UnitsOf(v.analysis.outputUnits)) {}

  ImageValue Value(KAKC_RD& p, int row, int item) const;
  std::string HtmlCellOf(KAKC_RD& p, int row, int item) const;

 private:
  bool KcView() const { return a_.view == drnk_view::kJockeys || a_.view == drnk_view::kTrainers; }
  // Searches the participants for the person's key and returns the first match, so a person with
  // several runners gets the number of the earliest in the list. 0 means no match, and Value turns
  // it into a blank cell.
  int HorseNumber(const KAKC_RD& p) const {
    const std::string key = a_.ParticipantKey(p);
    for (const DrnkParticipant& e : a_.participants) {
      if (e.key == key) return e.horseNumber;
    }
    return 0;
  }

  MeetingAnalysis& a_;
  bool html_;
  drnk_out::Units u_;
};

std::string RealOf(const std::optional<double>& v, const std::string& unit) {
  return v ? StrFormat("%3.1f", *v) + unit : std::string();
}

// Quoting for CSV is done here, while HTML escaping is left to HtmlCellOf, so the HTML text
// returned is still raw. Apart from quoting, html_ changes only the code format and the "番" after
// a horse number.
ImageValue ImageWriter::Value(KAKC_RD& p, int row, int item) const {
  const DosuTally d = MeetingAnalysisTallies::SectionOf(p, a_.sectionTag);
  const KCRecord& kc = p.header;
  // The return and prize-per-run items test this count before they dereference their optional
  // values; without runs the cell stays blank.
  const int64_t runs = RunsOf(d);
  ImageValue v;
  const auto right = [&](std::string text) {
    return ImageValue{std::move(text), ImageCell::kRight};
  };
  const auto nowrapRight = [&](std::string text) {
    return ImageValue{std::move(text), ImageCell::kNowrapRight};
  };
  switch (item) {
    case person_item::kRank:
      return {StrFormat("%1d", row + 1)};
    case person_item::kName:
      // The quotes belong to CSV only. In HTML the bare name is also the key for the sire and
      // owner colours.
      return {IsHorseSideView(a_.view) && !html_ ? QuoteCsvField(drnk_out::PersonName(a_, p))
                                                 : drnk_out::PersonName(a_, p)};
    case person_item::kDosu:
      return {DosuText(d.places, a_.placeColumns, a_.DigitWidth()), ImageCell::kNowrapCenter};
    case person_item::kWinRate:
    case person_item::kRentaiRate:
    case person_item::kPlaceRate:
      // Turns the item number into the rate's place limit 1, 2 or 3, so the three rate items must
      // keep the numbers 3, 4 and 5.
      return right(StrFormat("%3.1f", DosuRate(d.places, item - 2)) + u_.percent);
    case person_item::kWinReturn:
      return right(runs >= 1 ? StrFormat("%1d", *WinReturn(d)) : std::string());
    case person_item::kPlaceReturn:
      return right(runs >= 1 ? StrFormat("%1d", *PlaceReturn(d)) : std::string());
    case person_item::kFairWinReturn:
      return right(RealOf(FairWinReturn(d), {}));
    case person_item::kTop3Ninki:
      return right(RealOf(Fav3Rate(d), u_.percent));
    case person_item::kNinkiTrust:
      return right(RealOf(Reliability(d), u_.percent));
    case person_item::kAvgOrder:
      return nowrapRight(RealOf(AverageOrder(d), u_.order));
    case person_item::kAvgPop:
      return nowrapRight(RealOf(AveragePopularity(d), u_.popularity));
    case person_item::kPrizeSum:
      return nowrapRight(StrFormat("%1lld", static_cast<long long>(d.prize)) + u_.prize);
    case person_item::kPrizePerRun:
      return nowrapRight(runs >= 1 ? StrFormat("%1d", *PrizePerRun(d)) + u_.prize : std::string());
    case person_item::kCode:
      // Sire and owner codes are padded with zeros, to 8 and 6 digits: 1234 becomes "00001234" for
      // a sire and "001234" for an owner. Jockeys have their own format, and the remaining view
      // falls to the trainer format.
      if (a_.view == drnk_view::kSires) return {StrFormat("%8.8d", p.keyCode)};
      if (a_.view == drnk_view::kOwners) return {StrFormat("%6.6d", p.keyCode)};
      if (a_.view == drnk_view::kJockeys)
        return {html_ ? KisiCodeForText(kc.KCCode) : KisiCodeForCsv(kc.KCCode), ImageCell::kNowrap};
      return {html_ ? ChokCodeForText(kc.KCCode) : ChokCodeForCsv(kc.KCCode), ImageCell::kNowrap};
    case person_item::kFirsts:
    case person_item::kSeconds:
    case person_item::kThirds:
    case person_item::kFourths:
    case person_item::kFifths:
      // The place items must stay consecutive from 16, as item 16 reads places[0] and item 20
      // reads places[4].
      return right(StrFormat("%1d", d.places[static_cast<size_t>(item - 16)]));
    case person_item::kFourthOrWorse:
      return right(StrFormat("%1d", FourthOrWorse(d)));
    case person_item::kSixthOrWorse:
      return right(StrFormat("%1d", SixthOrWorse(d)));
    case person_item::kRuns:
      return right(StrFormat("%1d", static_cast<int>(runs)));
    case person_item::kCareerWinRate:
    case person_item::kCareerRentaiRate:
    case person_item::kCareerPlaceRate: {
      // The four career counts add up to the starts, the last being the runs outside the first
      // three.
      const int starts = kc.KCCareer[0] + kc.KCCareer[1] + kc.KCCareer[2] + kc.KCCareer[3];
      // Without career starts the cell is blank, which also keeps the division below from a zero
      // divisor.
      if (starts < 1) return {{}, ImageCell::kNowrapRight};
      int top = 0;
      // Item 24 adds one count, 25 two and 26 three. With a career of 10, 8, 7 and 75 the starts
      // are 100, and item 25 gives 18 * 100.0 / 100, shown as "18.0".
      for (int i = 0; i < item - 23; ++i) top += kc.KCCareer[static_cast<size_t>(i)];
      return nowrapRight(StrFormat("%3.1f", top * 100.0 / starts) + u_.percent);
    }
    case person_item::kCareer:
      // A missing licence year or an area of 3 or more is shown as unknown. This test comes first,
      // so a year of 0 never reaches the count below.
      if (kc.KCLicenseYear == 0 || kc.KCArea >= 3)
        return {SJ(u8"(不明)"), ImageCell::kNowrapRight, true};
      // With the lowest flag bit set, the stored year itself is shown in brackets, as in
      // "(2010年)", instead of a count of years.
      if ((kc.KCFlags & 1) != 0)
        return {StrFormat("(%1d", kc.KCLicenseYear) + SJ(u8"年)"), ImageCell::kNowrapRight, true};
      // The licence year counts as the first year: 2020 seen from 2024 gives 2024 - 2020 + 1, the
      // 5th year.
      return nowrapRight(StrFormat("%1d", Vlm().CurYear - kc.KCLicenseYear + 1) + SJ(u8"年目"));
    case person_item::kArea:
      return {std::string(ShozokuName(kc.KCArea)), ImageCell::kNowrapCenter};
    case person_item::kAge: {
      std::string age(TrimBlanks(PersonAgeText(kc.KCBirthDate.view(), "")));
      // The age text arrives with its unit, so the unit is taken out when units are off, rather
      // than added when they are on as in the other items.
      if (!a_.outputUnits) ReplaceAll(age, SJ(u8"歳"), {});
      return nowrapRight(age);
    }
    case person_item::kHorseNo: {
      // Without participants the key is not built and no search is made.
      const int number = a_.participants.empty() ? 0 : HorseNumber(p);
      if (number == 0) return {{}, ImageCell::kNowrapRight};
      return nowrapRight(StrFormat("%1d", number) + (html_ ? SJ(u8"番") : std::string()));
    }
    case person_item::kComment: {
      std::string text;
      // Only jockeys (0) and trainers (1) have comments to look up; in the other views the text
      // stays empty.
      if (KcView()) GetKisiChokComment(a_.view == drnk_view::kJockeys ? 0 : 1, kc.KCCode, &text);
      const std::string comment(TrimBlanks(text));
      // An empty comment stays an empty CSV field instead of becoming a pair of quotes.
      return {html_ ? comment : (comment.empty() ? std::string() : QuoteCsvField(comment))};
    }
    default:
      // An unknown item gives an empty plain value, so its column is kept but blank.
      return v;
  }
}

// The order of the tests matters: items with their own colours come first, then empty cells,
// silver texts and the comment, and only the rest is formatted by its cell kind. The item numbers
// 0, 1, 28 and 31 are written out here and must agree with person_item.
std::string ImageWriter::HtmlCellOf(KAKC_RD& p, int row, int item) const {
  const HtmlCellTags& tags = HtmlTags();
  const KCRecord& kc = p.header;
  const ImageValue v = Value(p, row, item);
  if (item == 0) return HtmlCell(v.text, 2, "white", 0, 0, "blue");
  if (item == 1) {
    // -1 stands for no background colour and is kept when the person has no check flag; the sire
    // and owner lookups get it as their fallback.
    int back = -1;
    int font = 0;
    if (KcView()) {
      // For jockeys and trainers the font colour shows the area and the background the check
      // state. The sire and owner views colour only the background, found by name.
      font = static_cast<int>(ShozokuColor(kc.KCArea));
      const int flag = a_.view == drnk_view::kJockeys ? Vlm().GetKisiCheckFlag(kc.KCCode)
                                                      : Vlm().GetChokCheckFlag(kc.KCCode);
      if (flag >= 1) back = static_cast<int>(GetCKColorDef(flag, a_.view));
    } else if (a_.view == drnk_view::kSires) {
      back = static_cast<int>(CheckKettoColorOr(v.text, -1));
    } else {
      back = static_cast<int>(CheckOwnerColorOr(v.text, -1));
    }
    return HtmlCell(v.text, 110, {}, back, font);
  }
  if (item == 28) return HtmlCell(v.text, 12, {}, 0, static_cast<int>(ShozokuColor(kc.KCArea)));
  // A full-width blank fills an empty cell, so that it is still drawn as a cell. This comes before
  // the silver and comment cases, so an empty comment ends here too.
  if (v.text.empty()) return SJ(u8"<TD>　</TD>");
  if (v.silver) return HtmlCell(v.text, 13, "silver");
  // Comments may run over several lines, so they go through the line-aware escape and not the
  // plain one below.
  if (item == 31) return "<TD>" + HtmlEscapeLines(v.text) + "</TD>";
  const std::string text = HtmlEscape(v.text);
  switch (v.cell) {
    case ImageCell::kRight:
      return tags.HtmlTdRight + text + "</TD>";
    case ImageCell::kNowrapRight:
      return tags.HtmlTdNowrapRight + text + "</TD>";
    case ImageCell::kNowrapCenter:
      return tags.HtmlTdNowrapCenter + text + "</TD>";
    case ImageCell::kNowrap:
      return tags.HtmlTdNowrap + text + "</TD>";
    default:
      return "<TD>" + text + "</TD>";
  }
}

std::string ViewWord(int view) {
  switch (view) {
    case drnk_view::kJockeys:
      return SJ(u8"騎手");
    case drnk_view::kTrainers:
      return SJ(u8"調教師");
    case drnk_view::kSires:
      return SJ(u8"種牡馬");
    default:
      return SJ(u8"馬主");
  }
}

}  // namespace

// Builds the whole text in memory and leaves the writing to the caller. Both formats walk
// itemCodes in the grid's order, so hidden items and the user's column order carry over.
std::string WriteScreenImage(const DrnkOutputView& v, int kind) {
  MeetingAnalysis& a = v.analysis;
  const bool html = kind == kDrnkImageHtml;
  const ImageWriter writer(v, html);
  std::string out;
  if (!html) {
    if (a.csvNames) {
      std::string title;
      for (size_t c = 0; c < a.itemCodes.size(); ++c)
        title += (c > 0 ? "," : "") + PersonItemFullName(a.itemCodes[c]);
      out += title + "\r\n";
    }
    for (int row = 0; row < a.RowCount(); ++row) {
      KAKC_RD& p = a.RowPerson(row);
      std::string line;
      // Each value is followed by a comma, the last one too, whereas the title line has commas
      // only between its names.
      for (const int item : a.itemCodes) line += writer.Value(p, row, item).text + ",";
      out += line + "\r\n";
    }
    return out;
  }
  // The same title serves the page header and the heading: caption, view word and the section in
  // brackets.
  const std::string title =
      v.caption + SJ(u8"・") + ViewWord(a.view) + " [" + SectionName(a.sectionTag) + "]";
  out += HtmlHeader(title) + "\r\n";
  out += "<H3>" + HtmlEscape(title) + "</H3>\r\n";
  out += HtmlTableTag() + "\r\n";
  std::string head = "<TR BGCOLOR=\"silver\">";
  for (const int item : a.itemCodes)
    head += "<TH>" + HtmlEscape(PersonItemFullName(item)) + "</TH>";
  out += head + "</TR>\r\n";
  for (int row = 0; row < a.RowCount(); ++row) {
    KAKC_RD& p = a.RowPerson(row);
    std::string line = "<TR>\r\n";
    for (const int item : a.itemCodes) line += writer.HtmlCellOf(p, row, item);
    out += line + "</TR>\r\n";
  }
  out += "</TABLE>\r\n";
  // The conditions go below the table, and their line is left out when there are none.
  const std::string filter = FilterText(a);
  if (!filter.empty()) out += HtmlEscape(filter) + "<BR>\r\n";
  out += SJ(u8"集計対象開催：") + MeetingListText(a.tallies.meetings) + "<BR>\r\n";
  out += "</TT>\r\n" + HtmlFooter() + "\r\n";
  return out;
}

// Only the person views have an image; other views return false before a file dialog opens. The
// kind picks both the dialog and the format.
bool pmImageOutClick(const DrnkOutputView& v, int kind) {
  if (!IsPersonView(v.analysis.view)) return false;
  const std::string name =
      kind == kDrnkImageHtml
          ? SelectHtmlOutputFile(SJ(u8"開催分析・画面イメージHTML形式出力ファイル名の指定"), {})
          : SelectCsvOutputFile(SJ(u8"開催分析・画面イメージCSV形式出力ファイル名の指定"), {});
  return drnk_out::WriteOutputFile(name, WriteScreenImage(v, kind));
}

// Any tag without a case of its own is named "平場".
std::string SectionName(int tag) {
  switch (tag) {
    case kSectionTagAll:
      return SJ(u8"全成績");
    case kSectionTagTurf:
      return SJ(u8"芝");
    case kSectionTagDirt:
      return SJ(u8"ダート");
    case kSectionTagFavourite:
      return SJ(u8"１番人気");
    case kSectionTagGraded:
      return SJ(u8"重賞");
    case kSectionTagSpecial:
      return SJ(u8"特別");
    case kSectionTagTwoYearOld:
      return SJ(u8"２歳戦");
    case kSectionTagThreeYearOld:
      return SJ(u8"３歳戦");
    default:
      return SJ(u8"平場");
  }
}

// Gathers the status text, the area limit and the minimum number of runs, then joins those that
// are not empty.
std::string FilterText(const MeetingAnalysis& a) {
  std::vector<std::string> parts;
  parts.emplace_back(TrimBlanks(a.StatusRight()));
  const bool kc = a.view == drnk_view::kJockeys || a.view == drnk_view::kTrainers;
  // The area limit applies to jockeys and trainers only. The range test also guards the array
  // index, as filter 1 reads areas[0] and 3 reads areas[2]; any other value means no limit is
  // named.
  if (kc && a.areaFilter >= 1 && a.areaFilter <= 3) {
    const std::string areas[] = {SJ(u8"関東"), SJ(u8"関西"), SJ(u8"地・外")};
    parts.push_back(SJ(u8"所属限定：") + areas[a.areaFilter - 1]);
  }
  // A minimum of 1 excludes nobody worth naming, so the text starts at 2; 5 in the jockey view
  // gives "騎乗回数： 5 回以上".
  if (a.minRuns > 1) {
    parts.push_back((a.view == drnk_view::kJockeys ? SJ(u8"騎乗") : SJ(u8"出走")) +
                    SJ(u8"回数： ") + std::to_string(a.minRuns) + SJ(u8" 回以上"));
  }
  std::string text;
  for (const std::string& p : parts) {
    // Skipping empty parts before the separator is added keeps a blank status text from leaving a
    // slash at the front.
    if (p.empty()) continue;
    if (!text.empty()) text += SJ(u8"　/　");
    text += p;
  }
  return text;
}

}  // namespace zelq
