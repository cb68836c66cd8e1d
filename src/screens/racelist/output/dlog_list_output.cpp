// The list output engine: header, rows and closing lines of every mode.
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/output/dlog_list_output.h"

#include <algorithm>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/odds_timing.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "foundation/width_convert.h"
#include "screens/racelist/output/dlog_html_markup.h"
#include "screens/racelist/output/dlog_list_item_output.h"

namespace zelq {
namespace list_out {

// The items whose first cells take the comment row's ROWSPAN.
bool IsRowSpanItem(int item) {
  return item == 0 || item == 1 || item == 2 || item == 3 || item == 97 || item == 139;
}

// The time-series slot (1-4) of items 216-219 and 224-227; 0 for others.
int TimingSlot(int item) {
  // The slot is counted from the start of either group: 216 and 224 give 1, 219 and 227 give 4.
  // HtmlHead indexes JikeiCond with it and reads 0 as "not a time-series item".
  if (item >= 216 && item <= 219) return item - 215;
  if (item >= 224 && item <= 227) return item - 223;
  return 0;
}

// Fills up with blanks on the right to `width` bytes and never shortens. A caller that needs fixed
// columns has to cut the text first, as TextHeader and the text branch of DataLine do.
std::string Pad(std::string_view text, int width) {
  return StrFormat("%-*s", width, std::string(text).c_str());
}

// The state of one WriteListOutput call, passed through heading, rows and closing. It borrows
// view, settings and sink by reference. WriteListOutput fills it by position, so a field added or
// moved here has to be matched in that initializer.
struct Job {
  const ListOutputView& view;
  const ListOutputSettings& settings;
  ListOutputSink& sink;
  int mode = 0;
  std::string separator = ",";
  std::vector<int> items;  // the written columns
  // The divider follows each cell, the prefix opens each line and the joint sits where a rule line
  // meets a column edge.
  std::string divider = " ", prefix, joint = "-";
  // Built once by TextHeader; the row loop and Closing write it again.
  std::string ruleLine;
  // Counted by HtmlHead, then used by HtmlRowLines as the COLSPAN of a comment row, so the heading
  // has to be written before the rows.
  int headerCells = 0;

  int zenLoaded() const { return view.state->zenLoaded; }
  int listMode() const { return view.state->listMode; }
  std::string Relabel(std::string_view text) const { return RelabelPrevRunText(text, zenLoaded(), listMode()); }
};

std::string LongName(int item) { return std::string(TrimBlanks(ListItemName(item))); }

// Builds the caption and the rule line from the same widths the data lines use, so a heading stays
// above its column. Bare mode runs through here too but writes nothing.
bool TextHeader(Job& j) {
  std::string caption = j.prefix;
  j.ruleLine = j.joint;
  for (const int item : j.items) {
    std::string text;
    if (const int slot = UmaMarkSlotOfListItem(item); slot > 0) text = MarkSymbolText(slot);
    else if (const int zen = ZenMarkSlotOfItem(item); zen > 0) text = MarkSymbolText(zen);
    else text = ListItemCaption(item);
    // Relabelled before the width check, because the cut has to see the final text.
    text = j.Relabel(text);
    const int w = ListOutputWidth(item);
    if (static_cast<int>(text.size()) > w) text = FitBytes(text, static_cast<size_t>(w));
    caption += Pad(text, w) + j.divider;
    j.ruleLine += std::string(static_cast<size_t>(w), '-') + j.joint;
  }
  // Without rule lines the dashes are simply as long as the caption. For widths 5 and 3 the
  // caption has 5+1+3+1 = 10 bytes, while the line joined above would have 11 because of its
  // leading joint.
  if (!j.settings.ruleLines) j.ruleLine = std::string(caption.size(), '-');
  if (j.mode != kListOutText) return true;
  return j.sink.WriteLine(j.ruleLine) && j.sink.WriteLine(caption) && j.sink.WriteLine(j.ruleLine);
}

// Writes one title line. An item without its own CSV title gets its relabelled long name, trimmed
// of blanks.
bool WriteCsvTitle(Job& j) {
  std::string line;
  bool first = true;
  for (const int item : j.items) {
    std::string title = j.Relabel(ListItemCsvTitle(item));
    if (title.empty()) title = std::string(TrimBlanks(j.Relabel(LongName(item))));
    // A title may name several fields with commas. In tab mode these commas become tabs too, so
    // the titles stay in step with the fields that ListItemCsvText writes.
    if (j.separator != ",") ReplaceAll(title, ",", j.separator);
    if (!first) line += j.separator;
    line += title;
    first = false;
  }
  return j.sink.WriteLine(line);
}

// Opens the page, the TT block and the table, and writes the heading row. Closing ends the table
// and the TT block, so the two have to be changed together.
bool HtmlHead(Job& j) {
  if (!j.sink.WriteLine(HtmlHeader(j.view.caption))) return false;
  const HtmlMarkup heading =
      HtmlMarkup::Tag("<TT><H3>") + HtmlMarkup::Text(j.view.title) + HtmlMarkup::Tag("</H3>");
  if (!j.sink.WriteLine(heading.bytes()) || !j.sink.WriteLine(HtmlTableTag())) return false;
  HtmlMarkup row = HtmlMarkup::Tag("<TR BGCOLOR=\"silver\">");
  for (const int item : j.items) {
    // In the separate-comment mode these items go to the comment line under the row, so they get
    // no heading and are not counted.
    if (j.settings.separateComments && IsListCommentItem(item)) continue;
    std::string text = LongName(item);
    std::string attributes;
    if (const int slot = UmaMarkSlotOfListItem(item); slot > 0) {
      text = MarkSymbolText(slot);
    } else if (const int zen = ZenMarkSlotOfItem(item); zen > 0) {
      text = SJ(u8"前走") + MarkSymbolText(zen);
    } else if (const int n = TimingSlot(item); n > 0) {
      attributes = " COLSPAN=2 ";
      const std::string timing = OddsTimingText(Shared().OddsFile.JikeiCond[static_cast<size_t>(n)], 2);
      // The slot number is shown only when that slot has a timing text: item 217 then gets "[2] "
      // before its name.
      if (!TrimBlanks(timing).empty()) text = "[" + std::to_string(n) + "] " + text;
    }
    text = j.Relabel(text);
    if (IsPrevRunItem(item)) {
      row += HtmlMarkup::Tag("<TH BGCOLOR=\"#FF8080\" >") + HtmlMarkup::Text(text) + HtmlMarkup::Tag("</FONT></TH>");
    } else {
      row += HtmlMarkup::Tag("<TH" + attributes + ">") + HtmlMarkup::Text(text) + HtmlMarkup::Tag("</TH>");
    }
    ++j.headerCells;
  }
  row += HtmlMarkup::Tag("</TR>");
  return j.sink.WriteLine(row.bytes());
}

// `index` is the position in the list's rows, `gridRow` the displayed row; the two differ once the
// list is sorted or filtered. The result points into the grid's rows and is meant for immediate
// use.
ListItemOut ItemOut(const Job& j, int item, size_t index, int gridRow) {
  ListItemOut o;
  o.item = item;
  o.row = &(*j.view.grid->rows)[index];
  o.prev = j.view.grid->ZenEntry(index);
  o.rowIndex = index;
  o.state = j.view.state;
  o.source = j.view.source;
  o.gridRow = gridRow;
  return o;
}

// Collects the cells first and then patches ROWSPAN into the finished text, since only after the
// last item is it known whether the row has a comment line.
bool HtmlRowLines(Job& j, size_t index, int gridRow) {
  ListHtmlRow row;
  row.separateComments = j.settings.separateComments;
  row.line = HtmlMarkup::Tag("<TR>\r\n");
  for (const int item : j.items) AppendListItemHtml(ItemOut(j, item, index, gridRow), row);
  row.line += HtmlMarkup::Tag("\r\n</TR>");
  std::string line = row.line.bytes();
  // Without a comment there is no second table row, and a ROWSPAN would then reach into the next
  // runner's row.
  if (!j.settings.separateComments || row.commentLine.empty()) return j.sink.WriteLine(line);
  // The first cells of date, place and race span the row and its comment row.
  const auto shows = [&](size_t column) { return column < j.items.size() && IsRowSpanItem(j.items[column]); };
  // The checks are nested because each replacement counts on the one before: only an unbroken run
  // of such items from the first column can span.
  if (shows(0)) {
    ReplaceFirstCI(line, "<TD", "<TD ROWSPAN=\"2\" ");
    if (shows(1)) {
      // The blank put into "/TD >" hides this cell border from the next search, which therefore
      // finds the border between the second and third cells.
      ReplaceFirstCI(line, "/TD><TD", "/TD ><TD ROWSPAN=\"2\" ");
      if (shows(2)) ReplaceFirstCI(line, "/TD><TD", "/TD><TD ROWSPAN=\"2\" ");
    }
  }
  if (!j.sink.WriteLine(line)) return false;
  const HtmlMarkup comment = HtmlMarkup::Tag("<TR><TD COLSPAN=\"" + std::to_string(j.headerCells) + "\">") +
                             row.commentLine + HtmlMarkup::Tag("</TD></TR>");
  return j.sink.WriteLine(comment.bytes());
}

// Writes one row in the form of the mode. HTML has its own path, CSV joins the fields by the
// separator, and the text modes and the work copy share the padded cells below.
bool DataLine(Job& j, size_t index, int gridRow) {
  if (j.mode == kListOutHtml) return HtmlRowLines(j, index, gridRow);
  std::string line;
  if (j.mode == kListOutCsv) {
    bool first = true;
    for (const int item : j.items) {
      if (!first) line += j.separator;
      line += ListItemCsvText(ItemOut(j, item, index, gridRow), j.separator);
      first = false;
    }
    return j.sink.WriteLine(line);
  }
  line = j.prefix;
  if (j.mode == kListOutWorkCopy) line += RunRunnerKey((*j.view.grid->rows)[index]) + ",";
  for (const int item : j.items) {
    std::string text = ListItemFormattedText(ItemOut(j, item, index, gridRow));
    const int w = ListOutputWidth(item);
    if (j.mode == kListOutWorkCopy) {
      // Work-copy cells are padded but not cut: the `continue` passes over the FitBytes step, so
      // text longer than the column is kept whole.
      line += QuoteCsvField(Pad(text, w) + j.divider);
      continue;
    }
    if (static_cast<int>(text.size()) > w) text = FitBytes(text, static_cast<size_t>(w));
    line += Pad(text, w) + j.divider;
  }
  return j.sink.WriteLine(line);
}

// Ends what the heading began: the last rule line for text, the table and page for HTML, nothing
// for the other modes. The first failed write stops the rest.
bool Closing(Job& j) {
  if (j.mode == kListOutText) return j.sink.WriteLine(j.ruleLine);
  if (j.mode != kListOutHtml) return true;
  const HtmlMarkup period = HtmlMarkup::Text(j.view.sumHeaderLine) + HtmlMarkup::Tag("<BR>");
  return j.sink.WriteLine("</TABLE>") && j.sink.WriteLine(period.bytes()) &&
         j.sink.WriteLine("</TT>" + HtmlFooter());
}

}  // namespace list_out
using namespace list_out;

// Heading and data lines both take their widths from here, so a change moves both alike.
int ListOutputWidth(int item) {
  switch (item) {
    case kListOwner: case kListBreeder: case kListSire: case kListDamSire: case kListHorseNameS:
    case kListSireType: case kListDamSireType: case kListHorseSymbol: case kListRaceOwner:
    case kListDamType:
      return ListItemWidth(item) + 4;
    default: return ListItemWidth(item);
  }
}

std::vector<int> ListOutputColumns(const ListColumns& columns, int tab, int zenLoaded) {
  std::vector<int> items;
  if (tab == 0) {
    items = columns.left;
    items.insert(items.end(), columns.main.begin(), columns.main.end());
    if (zenLoaded != 0) items.insert(items.end(), columns.zen.begin(), columns.zen.end());
  } else {
    items = columns.main;
  }
  // Cut after joining, so on tab 0 the columns at the end, the previous-run ones first, are
  // dropped.
  if (items.size() > static_cast<size_t>(kListLayoutLimit)) items.resize(static_cast<size_t>(kListLayoutLimit));
  return items;
}

bool WriteListOutput(const ListOutputView& view, const ListOutputSettings& settings, ListOutputSink& sink,
                     int mode, int firstColumn, int lastColumn, int firstRow, int lastRow) {
  // Nothing to write counts as success; false is kept for a failed write.
  if (view.grid == nullptr || view.grid->columns == nullptr || view.state == nullptr || view.source == nullptr) {
    return true;
  }
  Job j{view, settings, sink, mode, ",", {}, " ", {}, "-", {}, 0};
  j.mode = mode;
  // From here on tab mode is CSV with another separator, so the title setting and the row code
  // apply to both.
  if (mode == kListOutTab) {
    j.separator = "\t";
    j.mode = kListOutCsv;
  }
  const std::vector<int> all = ListOutputColumns(*view.grid->columns, view.tab, view.state->zenLoaded);
  const int columnCount = static_cast<int>(all.size());
  const int rowCount = static_cast<int>(view.grid->RowCount());
  if (firstColumn < 0) firstColumn = 0;
  if (lastColumn < 0) lastColumn = columnCount - 1;
  if (firstRow < 1) firstRow = 1;
  if (lastRow < 1) lastRow = rowCount;
  lastColumn = std::min(lastColumn, columnCount - 1);
  // With no columns both bounds become -1, and the `c >= 0` test below keeps the loop from
  // indexing `all`.
  firstColumn = std::min(firstColumn, columnCount - 1);
  lastRow = std::min(lastRow, rowCount);
  for (int c = firstColumn; c >= 0 && c <= lastColumn; ++c) j.items.push_back(all[static_cast<size_t>(c)]);

  // Only ruled text changes the separators; bare and work-copy lines keep the plain blank even
  // when the setting is on.
  if (j.mode == kListOutText && settings.ruleLines) {
    j.divider = "|";
    j.prefix = "|";
    j.joint = "+";
  }
  bool ok = true;
  if (j.mode == kListOutText || j.mode == kListOutBare) ok = TextHeader(j);
  else if (j.mode == kListOutCsv && settings.csvTitle) ok = WriteCsvTitle(j);
  else if (j.mode == kListOutHtml) ok = HtmlHead(j);

  SharedState& shared = Shared();
  // The divisor scales row numbers to the progress bar; at least 1, as the loop divides by it.
  const int divisor = std::max(1, shared.BeginProgress(std::max(lastRow, 0), std::max(firstRow, 0)));
  for (int r = firstRow; ok && r <= lastRow; ++r) {
    shared.SetProgressPosition(r / divisor);
    const long index = view.grid->RowToListIndex(r);
    // A grid row with no list row behind it is passed over.
    if (index < 0) continue;
    // A rule line after every ten grid rows: starting at row 3, it comes before rows 13 and 23.
    // The first row needs none, as the heading ends with one.
    if (j.mode == kListOutText && r != firstRow && settings.ruleLines && (r - firstRow + 1) % 10 == 1) {
      ok = sink.WriteLine(j.ruleLine);
      if (!ok) break;
    }
    ok = DataLine(j, static_cast<size_t>(index), r);
  }
  // A failed write leaves the loop instead of returning, so the progress is ended in that case
  // too.
  shared.EndProgress();
  return ok && Closing(j);
}

bool WriteWholeListOutput(const ListOutputView& view, const ListOutputSettings& settings, ListOutputSink& sink,
                          int mode) {
  // These values lie below the valid ranges, which WriteListOutput reads as first to last for
  // columns and rows.
  return WriteListOutput(view, settings, sink, mode, -1, -1, 0, 0);
}

}  // namespace zelq
