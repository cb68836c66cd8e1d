// The screen-image output of the horse data window: the blocks of a kind
// in their order, the grid part as HTML rows or CSV lines, and the pop-up's
// kind items, settings and race limit.
#include <algorithm>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/blank_text.h"
#include "foundation/file_chooser.h"
#include "foundation/html_pieces.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_grid_cells.h"
#include "screens/horse/data/uma_image.h"

namespace zelq {
namespace {

namespace IF = uma_image_flag;

// Tab numbers run from 0 to 20; the last six, 15 to 20, are the user tabs.
constexpr int kTabCount = 21;
constexpr int kMaxLimit = 999;

// Items 41 to 45 are the full comments and 46 to 50 their short "S" forms.
bool IsUmaCommentItem(int item) { return item >= 41 && item <= 50; }

// Items whose cell spans the comment row below it.
bool SpansCommentRow(int item) {
  switch (item) {
    case kUmaDate: case kUmaInterval: case kUmaMeeting: case kUmaRaceName: case kUmaRaceIdNew:
    case kUmaRunsBack: case kUmaRunNumber: return true;
    default: return false;
  }
}

// "<TD" of a cell becomes "<TD ROWSPAN="2" ".
std::string WithRowSpan(const std::string& cell) {
  // Text that does not open with a table cell comes back unchanged. Otherwise the three characters
  // of the tag's start are replaced and its own attributes follow the new one.
  if (cell.rfind("<TD", 0) != 0) return cell;
  return "<TD ROWSPAN=\"2\" " + cell.substr(3);
}

}  // namespace

bool UmaImageFlag(int position) { return Shared().UmaData.WindowFlag.IsOn(position); }

void SetUmaImageFlag(int position, bool on) { Shared().UmaData.WindowFlag.SetOn(position, on); }

// A limit of 0 stands for no limit, so it gets its own wording instead of a number.
std::string UmaImageLimitCaption(int limit) {
  const std::string now = limit == 0 ? SJ(u8"全レース") : StrFormat(SJ(u8"近 %1d 戦内").c_str(), limit);
  return SJ(u8"[設定] 出力レース数の変更 ( 現在 [ ") + now + SJ(u8" ] )");
}

// Out-of-range answers are pulled to the nearest bound: "1200" gives 999 and "-3" gives 0, which
// means all races.
int UmaImageLimitOfAnswer(std::string_view answer) {
  return std::clamp(StrToIntZ(TrimView(answer)), 0, kMaxLimit);
}

// The hundreds of `kind` choose the form: 3 a whole HTML page, 4 an HTML fragment, 5 CSV. The last
// two digits choose the content: 312 is a page showing tab 2, because 12 - 10 = 2. The order of
// the calls is the order of the blocks in the file.
void UmaDataScreen::WriteUmaImage(OutputTextFile& file, int kind) {
  if (!IsUmaImageKind(kind)) return;
  const int d = kind % 100;
  const bool page = kind >= 300 && kind <= 399;
  const bool html = kind <= 499;
  // The header and comment blocks go with HTML only, and contents 2 to 9 leave them out, so those
  // kinds give the grid alone.
  const bool area = html && !(d >= 2 && d <= 9);
  if (page) file.WriteLine(HtmlHeader(caption_));
  if (area) {
    if (UmaImageFlag(IF::kHtmlTopTable)) {
      WriteImageHeaderTable(file);
    } else {
      WriteImageHeader(file);
    }
  }
  WriteImageGrid(file, kind);
  if (area) WriteImageComments(file);
  if (kind >= 400 && kind <= 499) file.WriteLine("<BR>");
  if (page) file.WriteLine(HtmlFooter());
}

void UmaDataScreen::WriteImageGrid(OutputTextFile& file, int kind) {
  const int form = kind / 100 - 3;
  const int d = kind % 100;
  const bool html = form <= 1;
  if (d >= 10) {
    if (d - 10 >= kTabCount) return;
    // The tab is really switched, which must happen before the run count and `columns_` are read
    // below, since both have to belong to the chosen tab.
    tcUDChange(d - 10);
  }
  int rows = tabsVisible_ ? RunCount() : 0;
  const int limit = std::clamp(Shared().UmaData.HtmlOutRaceLimit, 0, kMaxLimit);
  // The limit only ever lowers the count, and HTML and CSV each have their own switch for it. With
  // 12 runs a limit of 5 gives 5 rows, a limit of 20 leaves 12, and 0 is ignored.
  if (limit > 0 && UmaImageFlag(html ? IF::kHtmlUseLimit : IF::kCsvUseLimit) && limit < rows) rows = limit;
  const std::vector<int> columns = columns_;
  const bool titles = UmaImageFlag(IF::kCsvTitle);
  const bool add1 = UmaImageFlag(IF::kCsvAddUma1), add2 = UmaImageFlag(IF::kCsvAddUma2);
  const bool add3 = UmaImageFlag(IF::kCsvAddUma3);
  // The horse's own title and value lines come before the grid when add1 is set. Content 1
  // consists of nothing else, so it writes them whatever add1 says and stops.
  if (!html && (add1 || d == 1)) {
    if (titles) file.WriteLine(UmaAreaCsv(0));
    file.WriteLine(UmaAreaCsv(1));
    if (d == 1) return;
  }
  if (!html && titles) {
    // The horse's titles are put before or after the column titles under the same flags that
    // WriteImageCsvRows uses for the values, which keeps titles and values aligned.
    std::string line = add2 ? UmaAreaCsv(0) + "," : std::string();
    for (size_t i = 0; i < columns.size(); ++i) {
      if (i > 0) line += ',';
      line += ImageCsvTitle(columns[i]);
    }
    if (add3) line += "," + UmaAreaCsv(0);
    file.WriteLine(line);
  }
  if (rows == 0) {
    // With no runs, the horse's values still get one line of their own, so the CSV does not lose
    // the horse.
    if (!html && add2) file.WriteLine(UmaAreaCsv(1));
    return;
  }
  if (html) {
    // Content 1 in HTML is just the header and comment blocks that WriteUmaImage writes around
    // this call.
    if (d == 1) return;
    WriteImageHtmlRows(file, rows, columns);
  } else {
    WriteImageCsvRows(file, rows, columns);
  }
}

void UmaDataScreen::WriteImageHtmlRows(OutputTextFile& file, int rows, const std::vector<int>& columns) {
  const bool pickUp = UmaImageFlag(IF::kPickUpComm);
  // The filter needs at least one comment column. Without that test `anyComment` would stay false
  // for each run and the table would lose all its rows.
  const bool onlyCommented =
      UmaImageFlag(IF::kOutCommRace) && std::any_of(columns.begin(), columns.end(), IsUmaCommentItem);
  file.WriteLine(HtmlTableTag());
  std::string title = "<TR BGCOLOR=\"silver\">";
  // Counts the columns that stay in the table; picked-up comment columns are left out here and in
  // the cell loop alike.
  int span = 0;
  for (const int item : columns) {
    if (pickUp && IsUmaCommentItem(item)) continue;
    title += "<TH>" + HtmlEscape(ImageHtmlTitle(item)) + "</TH>";
    ++span;
  }
  file.WriteLine(title + "</TR>");
  std::string html, csv;
  for (int i = 1; i <= rows && !file.failed(); ++i) {
    OS_UD* r = RunAt(i - 1);
    if (r == nullptr) break;
    // The run must be read before its status and comments are looked at.
    EnsureRunRead(*r);
    // A status above 239 means no cells are written, but an empty row keeps the run's place.
    if (r->OSStatus > 239) {
      file.WriteLine("<TR></TR>");
      continue;
    }
    std::string comments;
    bool anyComment = false;
    for (const int item : columns) {
      if (!IsUmaCommentItem(item)) continue;
      const std::string text = GetRunComment(i - 1, item);
      // A comment of blanks alone counts as none, both for the commented-only filter and for the
      // extra row.
      if (TrimBlanks(text).empty()) continue;
      anyComment = true;
      if (!comments.empty()) comments += "<BR>";
      comments += "<B>[" + HtmlEscape(ImageHtmlTitle(item)) + SJ(u8"]</B>　") + HtmlEscapeLines(text);
    }
    if (onlyCommented && !anyComment) continue;
    const bool commentRow = pickUp && anyComment;
    std::string line = "<TR>";
    int written = 0;
    for (const int item : columns) {
      if (pickUp && IsUmaCommentItem(item)) continue;
      ImageCell(item, i - 1, &html, &csv);
      // Only the first two written cells can span both rows, and `written` does not count the
      // skipped comment columns.
      if (commentRow && written < 2 && SpansCommentRow(item)) html = WithRowSpan(html);
      line += html;
      ++written;
    }
    file.WriteLine(line + "</TR>");
    if (commentRow) file.WriteLine("<TR><TD COLSPAN=\"" + std::to_string(span) + "\">" + comments + "</TD></TR>");
  }
  file.WriteLine("</TABLE>");
}

void UmaDataScreen::WriteImageCsvRows(OutputTextFile& file, int rows, const std::vector<int>& columns) {
  const bool oneRecord = UmaImageFlag(IF::kCsvOneRecord);
  const bool gentei = UmaImageFlag(IF::kCsvGentei);
  const bool add2 = UmaImageFlag(IF::kCsvAddUma2), add3 = UmaImageFlag(IF::kCsvAddUma3);
  // The horse's values are the same on each line, so they are built once, and only if a flag asks
  // for them.
  const std::string area = add2 || add3 ? UmaAreaCsv(1) : std::string();
  std::string record;
  bool any = false;
  std::string html, csv;
  for (int i = 1; i <= rows && !file.failed(); ++i) {
    OS_UD* r = RunAt(i - 1);
    if (r == nullptr) break;
    EnsureRunRead(*r);
    if (gentei && !PassesGentei(*r)) continue;
    std::string cells;
    // For a status above 239 the cells stay empty. Line mode still writes a line for the run,
    // while one-record mode skips it.
    if (r->OSStatus <= 239) {
      for (size_t c = 0; c < columns.size(); ++c) {
        ImageCell(columns[c], i - 1, &html, &csv);
        if (c > 0) cells += ",";
        cells += csv;
      }
    }
    if (oneRecord) {
      if (r->OSStatus > 239) continue;
      // `any` is used rather than a test for an empty record, because a first run with one empty
      // cell must still be followed by a comma.
      if (any) record += ",";
      record += cells;
      any = true;
      continue;
    }
    std::string line = add2 ? area + "," : std::string();
    line += cells;
    if (add3) line += "," + area;
    file.WriteLine(line);
  }
  // In one-record mode all runs share this single line, so the horse's values are put in front
  // once, not per run.
  if (oneRecord) file.WriteLine((add2 ? area + "," : std::string()) + record);
}

UmaImageMenuState UmaDataScreen::pmOutUDPopup() const {
  UmaImageMenuState s;
  s.imageEnabled = !IsDosuTab();
  for (size_t i = 0; i < std::size(IF::kAll); ++i) s.checks[i] = UmaImageFlag(IF::kAll[i]);
  s.limitCaption = UmaImageLimitCaption(std::clamp(Shared().UmaData.HtmlOutRaceLimit, 0, kMaxLimit));
  return s;
}

// `checks` must follow the order of IF::kAll, as filled by pmOutUDPopup. Each flag goes both to
// the shared settings, which the output reads, and to this screen's own `flags_`.
void UmaDataScreen::pmUdPickUpCommClick(const std::array<bool, 11>& checks) {
  for (size_t i = 0; i < std::size(IF::kAll); ++i) {
    SetUmaImageFlag(IF::kAll[i], checks[i]);
    flags_.SetOn(IF::kAll[i], checks[i]);
  }
}

// The box opens with the current limit. If it is not confirmed, the limit stays as it was and the
// result is false.
bool UmaDataScreen::pmUdOutRaceLimitClick() {
  std::string answer = std::to_string(Shared().UmaData.HtmlOutRaceLimit);
  if (!Dialogs().InputText(SJ(u8"最多出力レース数の設定"),
                           SJ(u8"[ 出力レース数の指定 ] 過去～戦以内\r\n  ( ０ を入力すると全レース )"), &answer)) {
    return false;
  }
  Shared().UmaData.HtmlOutRaceLimit = UmaImageLimitOfAnswer(answer);
  return true;
}

}  // namespace zelq
