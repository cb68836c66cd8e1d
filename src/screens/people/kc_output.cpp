// The list written as CSV or HTML with the chosen output items, the comment
// CSV and the item setting.
#include "screens/people/kc_output.h"

#include <array>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/file_chooser.h"
#include "foundation/horse_ages.h"
#include "foundation/html_pieces.h"
#include "foundation/item_settings.h"
#include "foundation/item_strings.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/people/kc_list.h"
#include "screens/people/kc_list_columns.h"
#include "screens/people/kc_people_settings.h"
#include "store/ck_colors.h"
#include "store/kc_master_record.h"
#include "userdata/comment_stores.h"

namespace zelq {

namespace {

// The position in this table is the item number that stored settings refer to, so the order must
// stay in step with `KCOutputItem`. The texts are UTF-8 here and become code page 932 in
// KCOutputItemNames.
const char8_t* const kKCOutNames[kKCOutputItemCount] = {u8"順位",
                                                        u8"名前(ZELQ内表記)",
                                                        u8"所属",
                                                        u8"年齢",
                                                        u8"誕生日",
                                                        u8"免許取得年",
                                                        u8"キャリア",
                                                        u8"本年着度数",
                                                        u8"1着数",
                                                        u8"2着数",
                                                        u8"3着数",
                                                        u8"着外数",
                                                        u8"総数",
                                                        u8"勝率",
                                                        u8"連対率",
                                                        u8"複勝率",
                                                        u8"前年着度数",
                                                        u8"前年1着",
                                                        u8"前年2着",
                                                        u8"前年3着",
                                                        u8"前年着外",
                                                        u8"前年総数",
                                                        u8"前年勝率",
                                                        u8"前年連対率",
                                                        u8"前年複勝率",
                                                        u8"生涯着度数",
                                                        u8"生涯1着",
                                                        u8"生涯2着",
                                                        u8"生涯3着",
                                                        u8"生涯着外",
                                                        u8"生涯総数",
                                                        u8"生涯勝率",
                                                        u8"生涯連対率",
                                                        u8"生涯複勝率",
                                                        u8"コード",
                                                        u8"現役・抹消",
                                                        u8"チェック",
                                                        u8"勝数前年比",
                                                        u8"総レース数前年比",
                                                        u8"コメント",
                                                        u8"本年順位(平地)",
                                                        u8"前年順位(平地)",
                                                        u8"フルネーム(JRA-VANデータ内表記)",
                                                        u8"読み(半角仮名/欧字)",
                                                        u8"欧字表記名"};

// The HTML cell kinds of the items: a cell opener followed by the text, or
// a whole cell with colours.
enum class KCOutCell { kRight, kNowrap, kRightNowrap, kCentreNowrap, kPlain, kName, kArea, kCheck, kRank };

// One output line's values: the texts of one person, shared by CSV and HTML.
class KCOutRow {
 public:
  // Keeps references to the entry and the comment, so both must outlive this object. WriteOutput
  // declares them before it in the same loop pass. `row` counts from 1 and is itself the text of
  // item 0.
  KCOutRow(int kind, int row, const KCRecord& r, const std::string& comment)
      : kind_(kind), row_(row), r_(r), comment_(comment) {}

  // Only the items named by Quoted are quoted; the others go out bare. The age loses its "歳" so
  // that the field holds a plain number.
  std::string Csv(int item) {
    const std::string text = Text(item);
    if (item == 3) return AgeAlone(text);
    return Quoted(item) ? QuoteCsvField(text) : text;
  }

  std::string Html(int item) {
    // Codes take the prefix setting of the text outputs, not of CSV.
    const std::string text = item == 34 ? (kind_ == 0 ? KisiCodeForText(r_.KCCode) : ChokCodeForText(r_.KCCode))
                                        : Text(item);
    // An empty value ends here with a full-width space in the cell, before a suffix is added, so a
    // missing rate does not show a lone "%".
    if (text.empty()) return SJ(u8"<TD>　</TD>");
    const HtmlCellTags& t = HtmlTags();
    const std::string shown = HtmlEscape(text + HtmlSuffix(item));
    const Color check = GetCKColorDef(r_.KCCode, kind_);
    const int areaFont = static_cast<int>(ShozokuColor(r_.KCArea));
    switch (CellOf(item)) {
      case KCOutCell::kRight: return t.HtmlTdRight + shown + "</TD>";
      case KCOutCell::kNowrap: return t.HtmlTdNowrap + shown + "</TD>";
      case KCOutCell::kRightNowrap: return t.HtmlTdNowrapRight + shown + "</TD>";
      case KCOutCell::kCentreNowrap: return t.HtmlTdNowrapCenter + shown + "</TD>";
      case KCOutCell::kPlain: return "<TD>" + shown + "</TD>";
      case KCOutCell::kName: return HtmlCell(text, 11, {}, static_cast<int>(check), areaFont);
      case KCOutCell::kArea: return HtmlCell(text, 11, {}, 0, areaFont);
      case KCOutCell::kCheck: return HtmlCell(text, 11, {}, static_cast<int>(check));
      case KCOutCell::kRank: {
        // Ranks 1 to 10 are red, 11 to 20 blue and later ones uncoloured. A rank of 0 does not get
        // this far, since its text is empty and the blank cell was returned above.
        const int rank = item == 40 ? r_.KCRankThisYear : r_.KCRankLastYear;
        return HtmlCell(text + SJ(u8"位"), 13, rank <= 10 ? "red" : rank <= 20 ? "blue" : "");
      }
    }
    return {};
  }

 private:
  // Empty for a retired person of affiliation 0, 1 or 2.
  bool Guarded() const { return r_.KCArea <= 2 && KCRetired(r_); }
  // Condition for showing the licence year and the career length: a known year, an affiliation of
  // 0 to 2 and a person who is still active.
  bool Licensed() const { return r_.KCLicenseYear > 0 && r_.KCArea <= 2 && !KCRetired(r_); }

  // The three 着度数 texts, the comment and the three names from the master record.
  static bool Quoted(int item) {
    return item == 7 || item == 16 || item == 25 || item == 39 || (item >= kc_out::kFullName && item <= 44);
  }

  // Chooses the cell layout, and through HtmlSuffix also the unit. An item given kRightNowrap gets
  // "%" unless HtmlSuffix names it, so a new item of that kind needs checking there too.
  static KCOutCell CellOf(int item) {
    switch (item) {
      case kKCOutName:
      case kKCOutFullName:
      case kKCOutReading:
      case kKCOutRomanName: return KCOutCell::kName;
      case kKCOutArea: return KCOutCell::kArea;
      case kKCOutCheckType: return KCOutCell::kCheck;
      case kKCOutThisYearRank:
      case kKCOutLastYearRank: return KCOutCell::kRank;
      case kKCOutComment: return KCOutCell::kPlain;
      case kKCOutBirthday:
      case kKCOutCode:
      case kKCOutActive: return KCOutCell::kNowrap;
      case kKCOutThisYear:
      case kKCOutLastYear:
      case kKCOutTotal: return KCOutCell::kCentreNowrap;
      case kKCOutAge:
      case kKCOutLicenceYear:
      case kKCOutCareer:
      case kKCOutWinsRatio:
      case kKCOutRunsRatio: return KCOutCell::kRightNowrap;
      default: break;
    }
    // The rates.
    if ((item >= 13 && item <= 15) || (item >= 22 && item <= 24) || (item >= 31 && item <= 33)) {
      return KCOutCell::kRightNowrap;
    }
    // What remains is the row number of item 0 and the single counts and totals.
    return KCOutCell::kRight;
  }

  // What HTML writes after the value.
  std::string HtmlSuffix(int item) const {
    switch (CellOf(item)) {
      case KCOutCell::kRightNowrap:
        if (item == kKCOutLicenceYear) return SJ(u8"年");
        if (item == kKCOutCareer) return SJ(u8"年目");
        return item == kKCOutAge ? std::string() : "%";
      default: return {};
    }
  }

  // The plain value of an item before quoting, escaping or units. An empty string means there is
  // nothing to show. The code comes in its CSV form; Html fetches its own form instead of calling
  // this.
  std::string Text(int item) {
    const TVLM& v = Vlm();
    switch (item) {
      case kKCOutRank: return StrFormat("%1d", row_);
      case kKCOutName: return r_.KCName.str();
      case kKCOutArea: return std::string(ShozokuName(r_.KCArea));
      case kKCOutAge: return PersonAgeText(r_.KCBirthDate.view(), {});
      case kKCOutBirthday: return Date8ToDotText(r_.KCBirthDate.view());
      case kKCOutLicenceYear:
        return Licensed() ? StrFormat("%1d", r_.KCLicenseYear) : std::string();
      case kKCOutCareer:
        // The licence year counts as the first year: licensed in 2015, a person is in year 10 in
        // 2024.
        return Licensed() ? StrFormat("%1d", v.CurYear - r_.KCLicenseYear + 1) : std::string();
      case kKCOutCode: return kind_ == 0 ? KisiCodeForCsv(r_.KCCode) : ChokCodeForCsv(r_.KCCode);
      case kKCOutActive:
        if (r_.KCArea > 2) return {};
        return KCRetired(r_) ? SJ(u8"抹消") : SJ(u8"現役");
      case kKCOutCheckType: return StrFormat("%1d", r_.KCCheck);
      case kKCOutWinsRatio: return YearRatio(r_.KCThisYear[0], r_.KCLastYear[0]);
      case kKCOutRunsRatio: return YearRatio(KCStarts(r_.KCThisYear), KCStarts(r_.KCLastYear));
      case kKCOutComment: return std::string(TrimView(comment_));
      case kKCOutThisYearRank:
        return r_.KCRankThisYear > 0 ? StrFormat("%1d", r_.KCRankThisYear) : std::string();
      case kKCOutLastYearRank:
        return r_.KCRankLastYear > 0 ? StrFormat("%1d", r_.KCRankLastYear) : std::string();
      case kKCOutFullName:
      case kKCOutReading:
      case kKCOutRomanName: return MasterText(item);
      default: break;
    }
    // The three periods have the same nine items in the same order, so subtracting the first
    // number gives the place within the period: item 13 becomes 6, the win rate.
    if (item >= 7 && item <= 15) return Period(r_.KCThisYear, item - 7, true);
    if (item >= 16 && item <= 24) return Period(r_.KCLastYear, item - 16, true);
    // For the career only the 着度数 text is blanked for retired persons; their single counts and
    // totals, items 26 to 30, are still written.
    if (item >= 25 && item <= 33) return Period(r_.KCCareer, item - 25, item == 25);
    return {};
  }

  // "%3d歳" without "歳", trimmed; the HTML cell keeps it whole.
  static std::string AgeAlone(std::string age) {
    if (const size_t at = age.find(SJ(u8"歳")); at != std::string::npos) age.erase(at, SJ(u8"歳").size());
    return std::string(TrimView(age));
  }

  // The items of one period from its 着度数: 0 the counts, 1..4 one count,
  // 5 the starts, 6..8 the rates.
  std::string Period(const PlacingCounts& c, int at, bool guarded) const {
    const int starts = KCStarts(c);
    // Blanking covers the counts and the total only; the rates below depend on the starts alone.
    if (at <= 5 && guarded && Guarded()) return {};
    if (at == 0) return JoinWordsDash(c, 4, 3) + StrFormat("(%3d)", starts);
    if (at <= 4) return StrFormat("%1d", c[static_cast<size_t>(at - 1)]);
    if (at == 5) return StrFormat("%1d", starts);
    // Without starts there is no rate, which also keeps the division below from dividing by zero.
    if (starts < 1) return {};
    int placed = 0;
    // Each rate adds one more placing to the one before. Counts of 10, 5, 5 and 30 make 50 starts,
    // so places 6, 7 and 8 give 20.0, 30.0 and 40.0.
    for (int i = 0; i <= at - 6; ++i) placed += c[static_cast<size_t>(i)];
    return StrFormat("%3.1f", placed * 100.0 / starts);
  }

  // This year's figure / last year's x 100 for a central, active person.
  std::string YearRatio(int now, int last) const {
    if (!KCCentral(r_) || KCRetired(r_) || last < 1) return {};
    return StrFormat("%3.1f", now * 100.0 / last);
  }

  // Read once per row, when the first of items 42 to 44 is written.
  std::string MasterText(int item) {
    if (!masterRead_) {
      // Set before the read, so a person whose master record cannot be read is tried once per row
      // and not again for each of the three items.
      masterRead_ = true;
      TVLM& v = Vlm();
      if (!(kind_ == 0 ? v.ReadKisiMaster(r_, master_) : v.ReadChokMaster(r_, master_))) master_.clear();
    }
    if (master_.empty()) return {};
    // The record is taken apart by the layout of the list's kind, jockey or trainer. The results
    // are returned as strings of their own and do not point into `master_`.
    const KCMasterRecord m(kind_, master_);
    if (item == kc_out::kFullName) return std::string(TrimView(CollapseSpaces(ExpandZenkakuSpaces(m.FullName()))));
    if (item == 43) {
      return std::string(TrimView(CollapseSpaces(std::string(m.KanaSurname()) + std::string(m.KanaGivenName()))));
    }
    return std::string(TrimView(CollapseSpaces(m.RomanName())));
  }

  int kind_;
  int row_;
  const KCRecord& r_;
  const std::string& comment_;
  bool masterRead_ = false;
  std::string master_;
};

}  // namespace

// The names are converted on the first call and kept in a static array, so the returned span stays
// valid until the program ends.
std::span<const std::string> KCOutputItemNames() {
  static const std::array<std::string, kKCOutputItemCount> names = [] {
    std::array<std::string, kKCOutputItemCount> out;
    for (int i = 0; i < kKCOutputItemCount; ++i) out[static_cast<size_t>(i)] = detail::SjisFromU8(kKCOutNames[i]);
    return out;
  }();
  return names;
}

std::string KCOutputItemName(int item) {
  if (item < 0 || item >= kKCOutputItemCount) return {};
  return KCOutputItemNames()[static_cast<size_t>(item)];
}

std::string KCOutputItemsDefault() {
  // Five groups of flag 1 and item number: 0, 1, 42, 43 and 44. The loop adds "102" to "141",
  // which makes 45 groups or 135 characters.
  std::string s = "100101142143144";
  for (int i = 2; i <= 41; ++i) s += StrFormat("1%2.2d", i);
  return s;
}

std::string CompleteKCOutputItems(std::string_view setting) {
  if (setting.empty()) return KCOutputItemsDefault();
  std::string tmpl;
  // The template is "000001002" and so on up to "044": every item in number order with its flag
  // off.
  for (int i = 0; i < kKCOutputItemCount; ++i) tmpl += StrFormat("0%2.2d", i);
  return FillFromTemplate(setting, tmpl);
}

std::vector<int> ChosenKCOutputItems(std::string_view setting) { return ItemsOn(setting, kKCOutputItemCount); }

std::vector<int> KCList::ChosenOutputItems() const { return ChosenKCOutputItems(PeopleSettings().OutFieldFlag1); }

// Appends to `out` and does not clear it. With no item chosen nothing is written, not even the
// HTML frame. `heading` matters for CSV only, as the HTML table has its header row in either case.
void KCList::WriteOutput(std::string* out, int mode, bool heading) {
  const std::vector<int> items = ChosenOutputItems();
  if (items.empty()) return;
  const bool html = mode == kKCOutHtml;
  if (!html && heading) {
    std::string line;
    for (size_t i = 0; i < items.size(); ++i) line += (i > 0 ? "," : "") + KCOutputItemName(items[i]);
    *out += line + "\r\n";
  }
  if (html) {
    *out += HtmlHeader(title) + "\r\n" + HtmlTableTag() + "\r\n";
    std::string line = "<TR BGCOLOR=\"navy\">";
    for (const int item : items) line += "<TH><FONT COLOR=\"white\">" + KCOutputItemName(item) + "</FONT></TH>";
    *out += line + "</TR>\r\n";
  }
  const Table& t = table();
  for (int row = 1; row <= RowCount(); ++row) {
    const KCRecord& r = t[static_cast<size_t>(RowToIndex(row))];
    std::string comment;
    for (const int item : items) {
      // The comment is looked up only when item 39 is chosen, which spares the lookup for each row
      // otherwise. It must be set before `values` is used, because KCOutRow reads it by reference.
      if (item == 39) comment = Comment(r);
    }
    KCOutRow values(kind_, row, r, comment);
    std::string line = html ? "<TR>" : "";
    for (size_t i = 0; i < items.size(); ++i) {
      if (html) {
        line += values.Html(items[i]);
      } else {
        // The comma goes before each field but the first, so a line does not end in a separator.
        line += (i > 0 ? "," : "") + values.Csv(items[i]);
      }
    }
    *out += line + (html ? "</TR>\r\n" : "\r\n");
  }
  if (html) *out += "</TABLE>\r\n" + HtmlFooter() + "\r\n";
}

// The units digit of `tag` is the output kind and a tens digit of 1 asks for the CSV heading: 11
// is CSV with heading, 1 is CSV without, 2 is HTML.
void KCList::OutputToFile(int tag) {
  const int mode = tag % 10;
  const std::string name = mode == kKCOutHtml ? SelectHtmlOutputFile({}, {}) : SelectCsvOutputFile({}, {});
  if (name.empty()) return;
  OutputTextFile file;
  // The file is opened before the text is built, so a failed open costs no pass over the list.
  if (!OpenOutputTextFile(name, &file, 0)) return;
  std::string text;
  WriteOutput(&text, mode, tag / 10 == 1);
  file.Write(text);
  file.Close();
}

bool KCList::EditOutputItems() {
  std::string& setting = PeopleSettings().OutFieldFlag1;
  // The stored setting itself is completed before the editor opens, so the editor has a group for
  // each of the 45 names. An empty setting has thus become the default even if the user changes
  // nothing.
  setting = CompleteKCOutputItems(setting);
  return EditItemSettingsDef(setting, KCOutputItemNames(), 0);
}

// One line per row in list order, without a heading: code, trimmed name and quoted comment. A
// comment of blanks alone counts as none, and such rows appear only with `withUncommented`.
std::string KCList::CommentCsv(bool withUncommented) {
  std::string out;
  const Table& t = table();
  for (int row = 1; row <= RowCount(); ++row) {
    const KCRecord& r = t[static_cast<size_t>(RowToIndex(row))];
    const std::string comment(TrimView(Comment(r)));
    if (comment.empty() && !withUncommented) continue;
    out += (kind_ == 0 ? KisiCodeForCsv(r.KCCode) : ChokCodeForCsv(r.KCCode)) + "," +
           std::string(TrimView(r.KCName.view())) + "," + QuoteCsvField(comment) + "\r\n";
  }
  return out;
}

void KCList::CommentCsvToFile() {
  const std::string name = SelectCsvOutputFile(SJ(u8"コメントCSV形式出力"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  file.Write(CommentCsv(PeopleSettings().On(kc_flag::kOutputUncommented)));
  file.Close();
}

}  // namespace zelq
