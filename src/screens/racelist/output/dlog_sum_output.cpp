// The summary output engine: heading, rows and closing lines of every mode.
#include "screens/racelist/output/dlog_sum_output.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/racelist/output/dlog_html_markup.h"
#include "screens/racelist/output/dlog_sum_group_captions.h"
#include "screens/racelist/output/dlog_sum_output_items.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_measures.h"
#include "screens/racelist/dlog_sum_row_colours.h"

namespace zelq {
namespace sum_out {

std::string Padded(std::string_view text, int width) {
  std::string t(text);
  // Widths count bytes, not characters, so a double-byte character takes two. Longer text is cut
  // first, then blanks fill the right side: "ABC" at width 5 gets two.
  if (static_cast<int>(t.size()) > width) t = FitBytes(t, static_cast<size_t>(width));
  return StrFormat("%-*s", width, t.c_str());
}

// The state of one output run. It holds references to the caller's view, settings and sink, so it
// must not outlive the call that made it.
struct Job {
  const SumOutputView& view;
  const SumOutputSettings& settings;
  ListOutputSink& sink;
  int mode = 0;
  bool ruled = false;
  std::string divider = " ", prefix, joint = "-";
  // Built by ColumnHeading and written again between rows and at the end, so the heading has to
  // come first.
  std::string ruleLine;
  std::vector<int> items;
  SumCaptionContext caption;
  SumOutputCellContext cells;

  const SumEngine& engine() const { return *view.engine; }
  int kind() const { return view.engine->kind; }
  int Width(int item) const {
    // Heading, rule line and rows all take their widths from here, which keeps their columns in
    // step.
    return item == 1 ? SumOutputCaptionWidth(caption) : SumOutputItemWidth(item, view.dosuCols, view.dosuDigits);
  }
};

bool TextHeading(Job& j) {
  const SumEngine& e = j.engine();
  // Each write is checked, and the first refused line ends the output. The other writers here pass
  // a refusal on in the same way.
  if (!j.sink.WriteLine(SJ(u8"◆") + e.ItemCaption(3, j.kind()) + SJ(u8"別集計"))) return false;
  if (!j.view.listTitle.empty() && !j.sink.WriteLine(j.view.listTitle)) return false;
  if (!j.sink.WriteLine("  " + e.SumHeaderLine(0))) return false;
  for (int line = 1; line <= 3; ++line) {
    const std::string text = e.SumHeaderLine(line);
    if (!text.empty() && !j.sink.WriteLine("  " + text)) return false;
  }
  return true;
}

bool ColumnHeading(Job& j) {
  std::string heading = j.prefix;
  j.ruleLine = j.joint;
  for (const int item : j.items) {
    const std::string text =
        item == 1 ? j.engine().ItemCaption(1, j.kind()) : std::string(SumItemTitle(item));
    const int w = j.Width(item);
    heading += Padded(text, w) + j.divider;
    // For widths 4 and 6 the ruled form gives "+----+------+", 13 bytes like its heading, so each
    // joint stands above a divider.
    j.ruleLine += std::string(static_cast<size_t>(w), '-') + j.joint;
  }
  // Without ruling the line is plain dashes as long as the heading, the last divider included:
  // widths 4 and 6 give 12.
  if (!j.ruled) j.ruleLine = std::string(heading.size(), '-');
  // Outside text mode the lines are only built; nothing is written.
  if (j.mode != kListOutText) return true;
  return j.sink.WriteLine(j.ruleLine) && j.sink.WriteLine(heading) && j.sink.WriteLine(j.ruleLine);
}

std::string DisplayItemCaption(int item) {
  switch (item) {
    case kDispUdOwner:
      return SJ(u8"現馬主");
    case kDispUdTrainer:
      return SJ(u8"現調教師");
    case kDispUdSire:
      return SJ(u8"父");
    default: return {};
  }
}

bool CsvTitle(Job& j) {
  const SumEngine& e = j.engine();
  std::string line;
  for (size_t i = 0; i < j.items.size(); ++i) {
    const int item = j.items[i];
    std::string title;
    if (item == 1) {
      title = e.RelabelPrevRun(SumCsvGroupTitle(j.kind()));
      // Kinds without a CSV title of their own fall back to the caption of item 1.
      if (title.empty()) title = e.ItemCaption(1, j.kind());
      // The display item of a horse group is a field of its own in the data, so it needs its own
      // title after the horse's.
      if (j.caption.ShowsHorseItem()) title += j.caption.separator + DisplayItemCaption(j.caption.dispUdItem);
    } else {
      title = e.RelabelPrevRun(SumOutputCsvTitle(item));
    }
    if (i > 0) line += j.caption.separator;
    line += title;
  }
  return j.sink.WriteLine(line);
}

bool HtmlHeading(Job& j) {
  using M = HtmlMarkup;
  // The TT and TABLE tags opened by this heading are closed in Closing, so the two must be changed
  // together.
  if (!j.sink.WriteLine(HtmlHeader(j.view.caption))) return false;
  const M h3 = M::Tag("<TT><H3>") + M::Text(j.view.title) + M::Tag(SJ(u8"　　")) + M::Text(j.view.kindPanel) +
               M::Tag(SJ(u8"別集計</H3>"));
  if (!j.sink.WriteLine(h3.bytes()) || !j.sink.WriteLine(HtmlTableTag())) return false;
  M row = M::Tag("<TR BGCOLOR=\"silver\">");
  for (const int item : j.items) {
    if (item == 1) {
      // The span has to equal the number of cells SumCaptionHtml writes for the kind; otherwise
      // the titles stand over the wrong columns.
      const int span = SumCaptionHeadSpan(j.kind());
      row += M::Tag(span > 1 ? StrFormat("<TH COLSPAN=\"%1d\">", span) : std::string("<TH>")) +
             M::Text(j.engine().ItemCaption(1, j.kind()));
    } else {
      row += M::Tag("<TH>") + M::Text(SumItemTitle(item));
    }
    row += M::Tag("</TH>");
  }
  row += M::Tag("</TR>");
  return j.sink.WriteLine(row.bytes());
}

bool RowLine(Job& j, const TDLDosu& g, int r) {
  std::string line;
  if (j.mode == kListOutHtml) {
    // A colour still 0 after SumCellStyle means that the row has no background, and it gets a bare
    // TR tag. Otherwise the value is padded to six hexadecimal digits, as HTML expects.
    Color colour = 0;
    SumCellStyle(j.kind(), r, colour, g.key);
    HtmlMarkup row = HtmlMarkup::Tag(colour > 0 ? StrFormat("<TR BGCOLOR=\"#%6.6x\">", RgbSwap(colour))
                                                : std::string("<TR>\r\n"));
    for (const int item : j.items) {
      row += item == 1 ? SumCaptionHtml(g, r, j.caption) : SumOutputHtml(item, g, r, j.cells);
    }
    row += HtmlMarkup::Tag("\r\n</TR>");
    return j.sink.WriteLine(row.bytes());
  }
  if (j.mode == kListOutCsv) {
    for (size_t i = 0; i < j.items.size(); ++i) {
      const int item = j.items[i];
      if (i > 0) line += j.caption.separator;
      line += item == 1 ? SumCaptionCsv(g, j.caption) : SumOutputCsv(item, g, r, j.cells);
    }
    return j.sink.WriteLine(line);
  }
  // Text and bare rows share this path; they differ only in the divider and prefix set for a ruled
  // table.
  line = j.prefix;
  for (const int item : j.items) {
    const std::string text = item == 1 ? SumCaptionText(g, j.caption) : SumOutputText(item, g, r, j.cells);
    line += Padded(text, j.Width(item)) + j.divider;
  }
  return j.sink.WriteLine(line);
}

bool Closing(Job& j) {
  const SumEngine& e = j.engine();
  if (j.mode == kListOutText) {
    if (!j.sink.WriteLine(j.ruleLine)) return false;
    // Only kind 3 has the totals of its horses below the table; the others end with the rule line.
    if (j.kind() != 3) return true;
    const std::array<std::string, 6>& t = j.view.horseTotals;
    return j.sink.WriteLine(SJ(u8"出走頭数") + "  " + t[0] + SJ(u8" 頭")) &&
           j.sink.WriteLine(SJ(u8"勝馬頭数") + "  " + t[1] + SJ(u8" 頭")) &&
           j.sink.WriteLine(SJ(u8"勝馬率") + "   " + t[2]) && j.sink.WriteLine(SJ(u8"1頭当賞金") + "  " + t[3]) &&
           j.sink.WriteLine(SJ(u8"平均勝利距離") + "  " + t[4]) &&
           j.sink.WriteLine(SJ(u8"平均連対距離") + "  " + t[5]);
  }
  // CSV, tab and bare output end with their last row.
  if (j.mode != kListOutHtml) return true;
  if (!j.sink.WriteLine("</TABLE>")) return false;
  for (int line = 0; line <= 3; ++line) {
    const std::string text = e.SumHeaderLine(line);
    if (line > 0 && text.empty()) continue;
    const HtmlMarkup m = HtmlMarkup::Text(text) + HtmlMarkup::Tag("<BR>");
    if (!j.sink.WriteLine(m.bytes())) return false;
  }
  return j.sink.WriteLine("</TT>" + HtmlFooter());
}

// The named-group kinds rule every tenth row; the others rule where the
// style group changes.
bool SumRulesByTensImpl(int kind) { return IsOpenSumKind(kind); }

bool WriteSummaryOutputImpl(const SumOutputView& view, const SumOutputSettings& settings, ListOutputSink& sink,
                        int mode, int firstColumn, int lastColumn, int firstRow, int lastRow) {
  // With no engine or no columns nothing is written, and that counts as success.
  if (view.engine == nullptr || view.columns == nullptr) return true;
  const SumEngine& e = *view.engine;
  // The values are given by position and must follow the order of the members: mode, ruled,
  // divider, prefix, joint, then the four that start empty. A new member in between shifts them.
  Job j{view, settings, sink, mode, false, " ", {}, "-", {}, {}, {}, {}};
  // Tab text is CSV with another separator. The mode is replaced here, so the steps below need to
  // know only CSV.
  if (mode == kListOutTab) {
    j.caption.separator = "\t";
    j.mode = kListOutCsv;
  }
  j.ruled = j.mode == kListOutText && settings.ruleLines;
  if (j.ruled) {
    j.divider = "|";
    j.prefix = "|";
    j.joint = "+";
  }
  j.caption.kind = e.kind;
  j.caption.dispUdItem = view.dispUdItem;
  j.caption.horseGroup = view.horseGroup;
  j.caption.rows = e.rows;
  j.caption.prevRuns = view.prevRuns;
  // Only the address is kept, so the engine must stay alive and unchanged while the rows are
  // written.
  j.cells.totals = &e.totals;
  j.cells.units = settings.units;
  j.cells.dosuCols = view.dosuCols;
  j.cells.dosuDigits = view.dosuDigits;
  j.cells.kmh = e.speedKmh;
  j.cells.timeStyle = view.timeStyle;
  j.cells.kindCaption = e.ItemCaption(1, e.kind);

  const std::vector<int>& all = *view.columns;
  const int columnCount = static_cast<int>(all.size());
  const int rowCount = static_cast<int>(e.groups.size());
  // Columns count from 0 and a negative bound means the whole side; rows count from 1 and a bound
  // below 1 does the same.
  if (firstColumn < 0) firstColumn = 0;
  if (lastColumn < 0) lastColumn = columnCount - 1;
  if (firstRow < 1) firstRow = 1;
  if (lastRow < 1) lastRow = rowCount;
  // Bounds past the end are pulled back: lastRow 50 with 12 groups becomes 12. With no columns
  // both column bounds become -1, and the test for c >= 0 keeps that from being used as an index.
  // With no groups firstRow is 1 and lastRow 0, so the heading and closing lines are written
  // without rows.
  firstColumn = std::min(firstColumn, columnCount - 1);
  lastColumn = std::min(lastColumn, columnCount - 1);
  firstRow = std::min(firstRow, std::max(rowCount, 1));
  lastRow = std::min(lastRow, rowCount);
  for (int c = firstColumn; c >= 0 && c <= lastColumn; ++c) j.items.push_back(all[static_cast<size_t>(c)]);

  bool ok = true;
  if (j.mode == kListOutText) ok = TextHeading(j);
  if (ok && (j.mode == kListOutText || j.mode == kListOutBare)) ok = ColumnHeading(j);
  else if (ok && j.mode == kListOutCsv && settings.csvTitle) ok = CsvTitle(j);
  else if (ok && j.mode == kListOutHtml) ok = HtmlHeading(j);

  const bool byTens = SumRulesByTensImpl(e.kind);
  for (int r = firstRow; ok && r <= lastRow; ++r) {
    if (j.ruled && r != firstRow) {
      // Tens count from the first row written, not from the grid's: starting at row 1 the rule
      // comes before rows 11 and 21, starting at row 5 before row 15.
      const bool rule = byTens ? (r - firstRow + 1) % 10 == 1 : !SameStyleAsPrevRow(e.kind, r);
      if (rule && !sink.WriteLine(j.ruleLine)) return false;
    }
    // Rows count from 1, the groups from 0.
    ok = RowLine(j, e.groups[static_cast<size_t>(r - 1)], r);
  }
  // After a refused line the closing lines are left out as well.
  return ok && Closing(j);
}

bool WriteWholeSummaryImpl(const SumOutputView& view, const SumOutputSettings& settings, ListOutputSink& sink,
                       int mode) {
  // These bounds lie below the valid ranges and so select every column and row.
  return WriteSummaryOutputImpl(view, settings, sink, mode, -1, -1, 0, 0);
}

// Each written line kept as it is.
class LineVectorSink : public ListOutputSink {
 public:
  bool WriteLine(std::string_view line) override {
    // The view need not stay valid after the call, so the text is copied. This sink never refuses
    // a line.
    lines.emplace_back(line);
    return true;
  }
  std::vector<std::string> lines;
};

}  // namespace sum_out

bool SumRulesByTens(int kind) { return sum_out::SumRulesByTensImpl(kind); }
bool WriteSummaryOutput(const SumOutputView& view, const SumOutputSettings& settings, ListOutputSink& sink,
                        int mode, int firstColumn, int lastColumn, int firstRow, int lastRow) { return sum_out::WriteSummaryOutputImpl(view, settings, sink, mode, firstColumn, lastColumn, firstRow, lastRow); }
bool WriteWholeSummary(const SumOutputView& view, const SumOutputSettings& settings, ListOutputSink& sink,
                       int mode) { return sum_out::WriteWholeSummaryImpl(view, settings, sink, mode); }

std::vector<std::string> SummaryDataLines(const SumOutputView& view, const SumOutputSettings& settings,
                                          int firstColumn, int lastColumn, int firstRow, int lastRow) {
  SumOutputSettings bare = settings;
  bare.ruleLines = false;
  sum_out::LineVectorSink sink;
  // Bare mode gives the padded rows alone, without heading or closing lines. The result can be
  // ignored because the sink accepts each line.
  sum_out::WriteSummaryOutputImpl(view, bare, sink, kListOutBare, firstColumn, lastColumn, firstRow, lastRow);
  // A member of a local object is not moved on return by itself; without std::move all the lines
  // would be copied.
  return std::move(sink.lines);
}

}  // namespace zelq
