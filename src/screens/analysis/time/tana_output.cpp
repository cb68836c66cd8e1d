// The race-list writers of the screen image, the all-distances loops and
// the output commands by tag.
#include "screens/analysis/time/tana_output.h"

#include <algorithm>

#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "screens/analysis/time/tana_csv.h"

namespace zelq {

namespace {

// The columns and rows a race-list writer covers.
struct ListSpan {
  // The default is an empty span: right lies before left and bottom before top, so loops over it
  // do nothing. Both ends are inclusive, columns count from 0 and rows from 1.
  int left = 0, right = -1, top = 1, bottom = 0;
  bool whole = false;
  // Tells a one-column selection apart, which the text and CSV writers give as bare values without
  // a header or names.
  bool Several() const { return right > left; }
};

// Only the two range modes read o.range; the others take the full grid. A negative right or bottom
// means up to the last one: with 10 columns and 30 rows the default range becomes columns 0 to 9
// and rows 1 to 30. Larger bounds are cut to the grid.
ListSpan SpanOf(const TanaOutput& o, int mode) {
  const int cols = static_cast<int>(o.list.Columns.items.size());
  const int rows = static_cast<int>(o.rows.ShownRows.size());
  ListSpan s{0, cols - 1, 1, rows, false};
  if (mode == kTanaOutRange || mode == kTanaOutRangeTabs) {
    s.left = std::max(o.range.left, 0);
    s.right = o.range.right < 0 ? cols - 1 : std::min(o.range.right, cols - 1);
    s.top = std::max(o.range.top, 1);
    s.bottom = o.range.bottom < 0 ? rows : std::min(o.range.bottom, rows);
  }
  // Judged by the resulting bounds and not by the mode, so a selection that happens to cover the
  // full grid also gets the title and the meeting list.
  s.whole = s.left == 0 && s.top == 1 && s.right == cols - 1 && s.bottom == rows;
  return s;
}

// Each written row of the span: the shown ones that are not excluded.
template <class F>
void ForEachRow(const TanaOutput& o, const ListSpan& s, F&& f) {
  // Grid rows go through RowIndex, so the output keeps the sort order of the screen.
  const int n = static_cast<int>(o.rows.ShownRows.size());
  for (int g = s.top; g <= s.bottom; ++g) {
    const int index = o.list.RowIndex(g);
    if (index < 0 || index >= n) continue;
    const TanaRec& r = *o.rows.ShownRows[static_cast<size_t>(index)];
    // The callback gets the grid row itself and not a running count. When row 2 is excluded, the
    // next row written is still 3, and so is the number "順位" shows.
    if (!r.Excluded()) f(r, g);
  }
}

// Starts from the settings, lets the list add its time style and external index, and sets the grid
// row last, as it differs for each row.
TanaCellContext OutputContext(const TanaOutput& o, int gridRow) {
  TanaCellContext ctx = o.list.ContextOf(TanaSettingsContext());
  ctx.gridRow = gridRow;
  return ctx;
}

void ListOutLine(std::string& out, std::string_view text) {
  out.append(text);
  out += "\r\n";
}

// The modes whose output stands alone and so carries its own title, meeting list and footer. In
// kTanaOutDistance the all-distances writers add these once around all the pieces.
bool TableMode(int mode) { return mode == kTanaOutTable || mode == kTanaOutRange; }

}  // namespace

std::string TanaOutput::DistanceText() const {
  // Without a chosen distance the text is empty, and the titles then show empty brackets.
  if (rows.DistanceIndex < 0 || rows.DistanceIndex >= static_cast<int>(rows.Distances.size()))
    return {};
  return rows.Distances[static_cast<size_t>(rows.DistanceIndex)].text;
}

void WriteListText(std::string& out, const TanaOutput& o, int mode) {
  const ListSpan s = SpanOf(o, mode);
  const int lapWidth = TanaLapWidth(o.rows.ShownLapCount());
  if (s.whole) {
    ListOutLine(out, (TableMode(mode) ? SJ(u8"タイム分析・レース一覧          ") : std::string()) +
                         SJ(u8"【") + o.DistanceText() + SJ(u8"】"));
    ListOutLine(out, "");
  }
  // The title has already been written here, so an empty distance still shows which one it is.
  if (o.rows.ShownRows.empty()) {
    ListOutLine(out, SJ(u8"データがありません"));
    return;
  }
  // A selection within one column gets neither header nor dashes, just one value per line.
  const bool frame = s.whole || s.Several();
  std::string dashes;
  if (frame) {
    std::string header;
    for (int c = s.left; c <= s.right; ++c) {
      const int item = o.list.Columns.ItemOf(c);
      // The width pads but does not cut, and it counts bytes. In code page 932 a full-width
      // character is two bytes and two columns wide, so the columns still line up.
      header += StrFormat("%-*s ", TanaTextWidth(item, lapWidth), TanaItemTitle(item).c_str());
    }
    // Sized from the finished header, so the rule also fits when a title is longer than its
    // column.
    dashes.assign(header.size(), '-');
    ListOutLine(out, header);
    ListOutLine(out, dashes);
  }
  ForEachRow(o, s, [&](const TanaRec& r, int g) {
    const TanaCellContext ctx = OutputContext(o, g);
    std::string line;
    for (int c = s.left; c <= s.right; ++c)
      line += TanaTextValue(r, o.list.Columns.ItemOf(c), ctx, lapWidth);
    ListOutLine(out, line);
  });
  if (frame) {
    ListOutLine(out, dashes);
    // In kTanaOutDistance the meeting list is left out, because WriteTextAllDistances has put it
    // at the top once.
    if (s.whole && TableMode(mode)) {
      ListOutLine(out, MeetingListText(o.rows.MeetingList));
      ListOutLine(out, dashes);
    }
    ListOutLine(out, "");
  }
}

void WriteListHtml(std::string& out, const TanaOutput& o, int mode) {
  const ListSpan s = SpanOf(o, mode);
  std::string title = SJ(u8"【") + o.DistanceText() + SJ(u8"】");
  // Only the stand-alone modes open an HTML document; for one distance of many this writes a
  // fragment inside the document of WriteHtmlAllDistances.
  if (TableMode(mode)) {
    title = SJ(u8"タイム分析・レース一覧  ") + title;
    ListOutLine(out, HtmlHeader(title));
  }
  if (s.whole) ListOutLine(out, "<TT><H3>" + HtmlEscape(title) + "</H3>");
  ListOutLine(out, HtmlTableTag());
  if (o.rows.ShownRows.empty()) {
    ListOutLine(out, SJ(u8"データがありません"));
    return;
  }
  std::string header = "<TR BGCOLOR=\"silver\">";
  for (int c = s.left; c <= s.right; ++c) {
    const int item = o.list.Columns.ItemOf(c);
    // Item 58 spreads over twenty columns, so its header needs twenty cells to stay in step with
    // the cells of the rows.
    if (item == 58) {
      for (int k = 1; k <= 20; ++k) header += StrFormat("<TH>Lap%1d</TH>", k);
    } else {
      header += "<TH>" + HtmlEscape(TanaItemTitle(item)) + "</TH>";
    }
  }
  ListOutLine(out, header + "</TR>");
  ForEachRow(o, s, [&](const TanaRec& r, int g) {
    const TanaCellContext ctx = OutputContext(o, g);
    std::string line = "<TR>";
    for (int c = s.left; c <= s.right; ++c) line += TanaHtmlValue(r, o.list.Columns.ItemOf(c), ctx);
    ListOutLine(out, line + "</TR>");
  });
  ListOutLine(out, "</TABLE>");
  if (TableMode(mode)) {
    if (s.whole) ListOutLine(out, MeetingListText(o.rows.MeetingList));
    ListOutLine(out, "</TT>" + HtmlFooter());
  }
}

void WriteListCsv(std::string& out, const TanaOutput& o, int mode) {
  const ListSpan s = SpanOf(o, mode);
  // The tab form shares all the code below; the separator is the only thing that sets its values
  // apart.
  const char sep = mode == kTanaOutRangeTabs ? '\t' : ',';
  if (o.rows.ShownRows.empty()) {
    ListOutLine(out, SJ(u8"データがありません"));
    return;
  }
  // kTanaOutDistance is missing on purpose: later distances of an all-distances CSV must not
  // repeat the names line.
  const bool namesMode =
      mode == kTanaOutTable || mode == kTanaOutRange || mode == kTanaOutRangeTabs;
  if (o.csvNames && namesMode && (s.whole || s.Several())) {
    std::string names;
    for (int c = s.left; c <= s.right; ++c) {
      if (c > s.left) names += sep;
      std::string name = TanaCsvItemName(o.list.Columns.ItemOf(c));
      // One item can bring several names joined by commas. They have to become tabs too, or the
      // names line would have fewer fields than the value lines.
      if (sep == '\t') std::replace(name.begin(), name.end(), ',', '\t');
      names += name;
    }
    ListOutLine(out, names);
  }
  ForEachRow(o, s, [&](const TanaRec& r, int g) {
    const TanaCellContext ctx = OutputContext(o, g);
    std::string line;
    for (int c = s.left; c <= s.right; ++c) {
      if (c > s.left) line += sep;
      line += TanaCsvValue(r, o.list.Columns.ItemOf(c), ctx, sep);
    }
    ListOutLine(out, line);
  });
}

void WriteTextAllDistances(std::string& out, TanaOutput& o) {
  if (o.rows.Distances.empty()) return;
  ListOutLine(out,
              SJ(u8"タイム分析・") + (o.classMode ? SJ(u8"クラス別平均") : SJ(u8"レース一覧")));
  ListOutLine(out, "");
  ListOutLine(out, MeetingListText(o.rows.MeetingList));
  ListOutLine(out, "");
  // The writers take no distance argument. They read what o.rows, o.list and o.classes hold at the
  // moment of the call, so they must run inside this loop.
  ForEachTanaDistance(o.rows, o.list, o.classes, o.classMode, [&](bool) {
    if (o.classMode) {
      WriteClassText(out, o, kTanaOutDistance);
    } else {
      WriteListText(out, o, kTanaOutDistance);
    }
  });
}

void WriteHtmlAllDistances(std::string& out, TanaOutput& o) {
  if (o.rows.Distances.empty()) return;
  const std::string h =
      SJ(u8"タイム分析・") + (o.classMode ? SJ(u8"クラス別平均") : SJ(u8"レース一覧")) + "  ";
  // The header opens the one document that holds all distances; the footer after the loop closes
  // it.
  ListOutLine(out, HtmlHeader(h));
  ListOutLine(out, "<TT><H2>" + HtmlEscape(h) + "</H2>");
  ForEachTanaDistance(o.rows, o.list, o.classes, o.classMode, [&](bool) {
    if (o.classMode) {
      WriteClassHtml(out, o, kTanaOutDistance);
    } else {
      WriteListHtml(out, o, kTanaOutDistance);
    }
    ListOutLine(out, "<BR>");
  });
  ListOutLine(out, MeetingListText(o.rows.MeetingList));
  ListOutLine(out, "</TT>" + HtmlFooter());
}

void WriteCsvAllDistances(std::string& out, TanaOutput& o) {
  ForEachTanaDistance(o.rows, o.list, o.classes, o.classMode, [&](bool first) {
    // The CSV writers use these two modes only to decide on the names line, so passing the table
    // mode for the first distance writes the names once, at the top.
    const int mode = first ? kTanaOutTable : kTanaOutDistance;
    if (o.classMode) {
      WriteClassCsv(out, o, mode);
    } else {
      WriteListCsv(out, o, mode);
    }
  });
}

// Expects the tag without its thousands: 1003 must arrive as 3, or it falls to the default and
// gives an empty text. The class mode picks the writer for the single-distance and all-distances
// commands.
std::string TanaOutputText(TanaOutput& o, int command) {
  std::string out;
  const bool cls = o.classMode;
  switch (command) {
    case tana_out::kText:
      cls ? WriteClassText(out, o, kTanaOutTable) : WriteListText(out, o, kTanaOutTable);
      break;
    case tana_out::kTanaCsv:
      cls ? WriteTanaCsvClasses(out, o.classes, o.tanaCsvNames, false)
          : WriteTanaCsvRaces(out, o.rows, o.list, o.tanaCsvNames, false);
      break;
    case tana_out::kHtml:
      cls ? WriteClassHtml(out, o, kTanaOutTable) : WriteListHtml(out, o, kTanaOutTable);
      break;
    case tana_out::kCsv:
      cls ? WriteClassCsv(out, o, kTanaOutTable) : WriteListCsv(out, o, kTanaOutTable);
      break;
    case tana_out::kRangeText:
      // The range commands ignore the class mode, since a selection consists of race-list cells.
      WriteListText(out, o, kTanaOutRange);
      break;
    case tana_out::kRangeHtml:
      WriteListHtml(out, o, kTanaOutRange);
      break;
    case tana_out::kRangeCsv:
      WriteListCsv(out, o, kTanaOutRange);
      break;
    case tana_out::kRangeTabs:
      WriteListCsv(out, o, kTanaOutRangeTabs);
      break;
    case tana_out::kAllText:
      WriteTextAllDistances(out, o);
      break;
    case tana_out::kAllTanaCsv:
      WriteTanaCsvAllDistances(out, o.rows, o.list, o.classes, cls, o.tanaCsvNames);
      break;
    case tana_out::kAllHtml:
      WriteHtmlAllDistances(out, o);
      break;
    case tana_out::kAllCsv:
      WriteCsvAllDistances(out, o);
      break;
    default:
      break;
  }
  return out;
}

}  // namespace zelq
