/*
 * Renders rows and columns of the card analysis as one string, which the click handlers save to a
 * file or copy. Both handlers settle the file name and the form and leave the layout to
 * OutputAdenScreenImage. That writer takes its cells from AdenHtmlItemCell for HTML and from
 * AdenItemText for the other forms. Columns are positions in the caller's list, while rows count
 * from 1 and reach a runner through RowToRunner.
 */
#include "screens/analysis/card_analysis/aden_screen_image.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/file_ops.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/odds_timing.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_replace.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_settings.h"

namespace zelq {
namespace {

void AsiLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

bool AsiWithin(int x, int from, int to) { return x >= from && x <= to; }
bool AsiIndexItem(int x) { return x == 38 || x == 161 || x == 191 || x == 194; }
bool AsiMarkItem(int x) { return x == 8 || x == 83 || x == 84 || AsiWithin(x, 130, 134); }

// The items that span the comment row when they open the screen's row.
bool AsiRowspanItem(int x) {
  switch (x) {
    case kAdenPlace:
    case kAdenRaceNo:
    case kAdenRaceName:
    case kAdenHorseName:
    case kAdenPlaceRaceNo:
    case kAdenClass:
    case kAdenHorseNameS:
    case kAdenRaceIdOld:
    case kAdenRaceIdNew:
    case kAdenKettoNum:
    case kAdenNoMark:
      return true;
    default:
      return false;
  }
}

// AdenExtSlotOfItem counts slots from 1, hence the step back to a vector index. Call it only for
// items AsiIndexItem accepts: a slot of 0 would wrap to a huge index.
const std::string& AsiSlotTitle(const CardAnalysis& a, int item) {
  return a.ExtIndexTitle[static_cast<size_t>(AdenExtSlotOfItem(item) - 1)];
}

std::string AsiCsvTitle(const CardAnalysis& a, int item, std::string_view sep) {
  std::string title = AdenCsvItemTitle(item);
  if (AsiIndexItem(item) && !TrimBlanks(AsiSlotTitle(a, item)).empty()) {
    title = QuoteCsvField(AsiSlotTitle(a, item));
  }
  // Runs after the title is chosen, so a comma inside an external index's title is replaced too:
  // in the tab form "A,B" becomes A, a tab and B.
  if (sep != ",") ReplaceAll(title, ",", sep);
  return title;
}

// One header cell: the title as the grid's title row shows it.
std::string AsiHeaderCell(const CardAnalysis& a, int item) {
  std::string attrs;
  std::string title = AdenItemTitle(item);
  if (AsiMarkItem(item)) {
    title = MarkSymbolText(AdenMarkSetOfItem(item));
  } else if (AsiWithin(item, 183, 190)) {
    attrs = " COLSPAN=2 ";
    // The items form two runs of four that share the timings: 183 gives 1, 186 gives 4, and 187
    // starts again at 1. A blank timing leaves the catalogue's title in place.
    const int k = (item - 183) % 4 + 1;
    const std::string timing =
        OddsTimingText(Shared().OddsFile.JikeiCond[static_cast<size_t>(k)], 2);
    if (!TrimBlanks(timing).empty()) title = StrFormat("[%d] ", k) + timing;
  } else if (AsiIndexItem(item) && !TrimBlanks(AsiSlotTitle(a, item)).empty()) {
    title = AsiSlotTitle(a, item);
  }
  return "<TH" + attrs + ">" + HtmlEscape(title) + "</TH>";
}

}  // namespace

AdenImageOptions AdenImageOptionsFromSettings() {
  AdenImageOptions o;
  o.addTitle = AdenWindowFlag().IsOn(10);
  o.separateRows = AdenWindowFlag().IsOn(21);
  o.cells = AdenCellOptionsFromSettings();
  return o;
}

std::vector<int> AdenImageColumns(const AdenLayout& l, bool firstTab) {
  std::vector<int> columns;
  if (firstTab) columns = l.left;
  columns.insert(columns.end(), l.right.begin(), l.right.end());
  // Cuts from the end, so the right grid loses items first: 10 left and 250 right items keep 245
  // of the right.
  if (columns.size() > 255) columns.resize(255);
  return columns;
}

// The bounds arrive last before first, rows before columns, so a caller passes bottom, top, right,
// left.
std::string OutputAdenScreenImage(const CardAnalysis& a, const std::vector<int>& columns, int form,
                                  int lastRow, int firstRow, int lastCol, int firstCol,
                                  const AdenImagePage& page, const AdenImageOptions& o) {
  std::string sep = ",";
  if (form == kAdenImageTab) sep = "\t";
  // Work lines run their values together; the one comma this function adds follows the horse
  // number at the line's start.
  if (form == kAdenImageWork) sep.clear();
  const AdenTextForm textForm = form == kAdenImageTab    ? AdenTextForm::kTab
                                : form == kAdenImageWork ? AdenTextForm::kWork
                                                         : AdenTextForm::kCsv;
  const bool html = form == kAdenImageHtml;
  const int f = static_cast<int>(columns.size());
  const int rows = a.RowCount();
  if (firstCol < 0) firstCol = 0;
  // With 18 rows, a lastRow of -1 or 30 becomes 18. An empty column list makes lastCol -1, so the
  // column loops do not run at all.
  if (lastCol < 0 || lastCol > f - 1) lastCol = f - 1;
  if (firstRow < 1) firstRow = 1;
  if (lastRow < 1 || lastRow > rows) lastRow = rows;
  // Judged after the limits are applied, so a selection that happens to cover every cell also gets
  // the heading and the status texts.
  const bool whole = firstCol == 0 && lastCol == f - 1 && firstRow == 1 && lastRow == rows;
  const bool separate = html && o.separateRows;

  std::string out;
  if ((form == kAdenImageCsv || form == kAdenImageTab) && o.addTitle) {
    std::string line;
    for (int c = firstCol; c <= lastCol; ++c) {
      if (c > firstCol) line += sep;
      line += AsiCsvTitle(a, columns[static_cast<size_t>(c)], sep);
    }
    AsiLine(out, line);
  }
  int headerCells = 0;
  if (html) {
    AsiLine(out, HtmlHeader(page.caption));
    if (whole) {
      AsiLine(out, "<TT><H3>[" + HtmlEscape(page.date) + SJ(u8"]　　抽出状態【") +
                       HtmlEscape(page.title) + SJ(u8"】") + "</H3>");
    }
    AsiLine(out, HtmlTableTag());
    std::string line = "<TR BGCOLOR=\"silver\">";
    for (int c = firstCol; c <= lastCol; ++c) {
      const int item = columns[static_cast<size_t>(c)];
      // The row's cell for such an item is left out as well; a heading here would shift the later
      // columns against their titles.
      if (separate && IsAdenSeparateRowItem(item)) continue;
      line += AsiHeaderCell(a, item);
      ++headerCells;
    }
    AsiLine(out, line + "</TR>");
  }
  // Looks at the start of the list, not at firstCol. That suffices for the handlers here, since
  // comment rows arise only in whole-list output, where firstCol is 0.
  const bool spanFirst = f > 0 && AsiRowspanItem(columns[0]);
  const bool spanSecond = f > 1 && AsiRowspanItem(columns[1]);
  for (int r = firstRow; r <= lastRow; ++r) {
    const int at = a.RowToRunner(r);
    if (at < 0) continue;
    const TADen& d = a.Runners[static_cast<size_t>(at)];
    std::string line;
    if (form == kAdenImageWork) {
      // An Umaban of 7 gives "07," after the race id.
      line = RaceKeyToRaceId(AdenRaceKey(a, d), d.MonthDay) + StrFormat("%2.2d,", d.Umaban);
    }
    if (!html) {
      for (int c = firstCol; c <= lastCol; ++c) {
        line += AdenItemText(a, d, columns[static_cast<size_t>(c)], textForm, r);
        if (c < lastCol) line += sep;
      }
      AsiLine(out, line);
      continue;
    }
    std::vector<std::string> collected;
    std::string cells;
    for (int c = firstCol; c <= lastCol; ++c) {
      // A null list makes comment items ordinary cells of the row.
      cells += AdenHtmlItemCell(a, d, columns[static_cast<size_t>(c)], r, o.cells,
                                separate ? &collected : nullptr);
    }
    line = "<TR>\r\n" + cells + "\r\n</TR>";
    if (!collected.empty()) {
      // The first cell is found as the first opening tag, the second as the first place where two
      // cells touch. The second match therefore relies on AdenHtmlItemCell putting no line break
      // between cells.
      if (spanFirst) ReplaceFirstCI(line, "<TD", "<TD ROWSPAN=\"2\" ");
      if (spanSecond) ReplaceFirstCI(line, "/TD><TD", "/TD><TD ROWSPAN=\"2\" ");
      AsiLine(out, line);
      std::string joined;
      for (const std::string& text : collected) {
        if (!joined.empty()) joined += "<BR>";
        // The collected texts already carry their bold title markup, so escaping them here would
        // show the tags as text.
        joined += text;
      }
      line = StrFormat("<TR><TD COLSPAN=\"%d\">", headerCells) + joined + "</TD></TR>";
    }
    AsiLine(out, line);
  }
  if (html) {
    AsiLine(out, "</TABLE>");
    if (whole) {
      for (const std::string* text : {&page.sortText, &page.resultText}) {
        if (!TrimBlanks(*text).empty()) AsiLine(out, HtmlEscape(*text) + "<BR>");
      }
    }
    AsiLine(out, "</TT>" + HtmlFooter());
  }
  return out;
}

namespace {

std::string AsiAskFile(int tag) {
  if (tag == kAdenImageHtml) {
    return SelectHtmlOutputFile(SJ(u8"出馬表分析画面イメージHTML形式出力ファイル名の指定"), {});
  }
  return SelectCsvOutputFile(SJ(u8"出馬表分析画面イメージCSV形式出力ファイル名の指定"), {});
}

}  // namespace

bool AdenImageOutClick(const CardAnalysis& a, const std::vector<int>& columns, int tag,
                       const AdenImagePage& page, const AdenImageOptions& o) {
  const std::string name = AsiAskFile(tag);
  if (name.empty()) return false;
  OutputTextFile file;
  // Opened before the image is built, so a file that can't be opened costs no rendering.
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  const int form = tag == kAdenImageHtml ? kAdenImageHtml : kAdenImageCsv;
  file.Write(OutputAdenScreenImage(a, columns, form, -1, -1, -1, -1, page, o));
  return file.Close();
}

bool AdenRangeOutClick(const CardAnalysis& a, const std::vector<int>& columns, int tag,
                       const AdenImageRange& range, const AdenImagePage& page,
                       const AdenImageOptions& o) {
  const bool clipboard = tag >= kAdenImageToClipboard;
  // Tab text is accepted for the clipboard alone: 104 passes, while a plain 4 returns false, as do
  // the work form's 5 and 105.
  if (tag != kAdenImageCsv && tag != kAdenImageHtml && tag != kAdenImageToClipboard &&
      tag != kAdenImageToClipboard + kAdenImageHtml &&
      tag != kAdenImageToClipboard + kAdenImageTab) {
    return false;
  }
  std::string name;
  if (clipboard) {
    name = TempFileName1();
    // Text left under this name by an earlier copy must not end up in the new one.
    DeleteFileForce(name);
  } else {
    name = AsiAskFile(tag);
    if (name.empty()) return false;
  }
  AdenImageOptions ranged = o;
  // Works on a copy because the caller's options stay as they are for the next whole-list output.
  ranged.separateRows = false;
  if (range.left == range.right) ranged.addTitle = false;
  {
    // The inner block ends the file object's life before the text is read back for the clipboard.
    OutputTextFile file;
    if (!OpenOutputTextFile(name, &file, 0)) return false;
    // The remainder strips the clipboard offset: 102 becomes 2 (HTML) and 104 becomes 4 (tab
    // text).
    file.Write(OutputAdenScreenImage(a, columns, tag % 100, range.bottom, range.top, range.right,
                                     range.left, page, ranged));
    if (!file.Close()) return false;
  }
  if (!clipboard) return true;
  std::string text;
  if (!LoadTextFile(name, &text)) return false;
  CopyToClipboard(text);
  DeleteFileForce(name);
  return true;
}

}  // namespace zelq
