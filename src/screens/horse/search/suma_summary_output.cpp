/*
 * Builds the text and CSV forms of the summary in memory, then writes the finished string to a
 * file picked by the user. pmTextOutClick chooses the writer from the output tag and the tab
 * shown. The category writers print the rows currently built in the summary, so the wanted tab has
 * to be built before they run; WriteAllSummaryText does this tab by tab and then selects the shown
 * one again. Text lines rely on fixed byte widths, so undefined rates become blanks there and
 * empty fields in the CSV.
 */
#include "screens/horse/search/suma_summary_output.h"

#include <algorithm>

#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/output_files.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/horse/search/suma_summary_cells.h"

namespace zelq {
namespace {

constexpr const char* kSummaryCrLf = "\r\n";

// "%-Ns" of a text cut to N bytes without splitting a double-byte character.
std::string CutPad(std::string_view text, int width) {
  // The cut may stop a byte short of the width when a double-byte character would straddle it, and
  // the padding makes up for that: three double-byte characters at width 5 give four bytes and one
  // space.
  std::string s = SjisCut(text, static_cast<size_t>(width));
  if (static_cast<int>(s.size()) < width) s.append(static_cast<size_t>(width) - s.size(), ' ');
  return s;
}

// Percentage of the counted total, with 0.0 when nothing is counted so that there is no division
// by zero; 30 of 120 gives 25.0.
double Share(const SumaSummary& s, int value) { return s.counted() > 0 ? value * 100.0 / s.counted() : 0.0; }

// Placing counts of the run group chosen in the summary. The clamp keeps an out-of-range dosuSet
// on the first or last group, and the reference points into the row, so it lasts no longer than
// the row does.
const std::array<uint16_t, 4>& RangeOf(const SumaSummary& s, const TAumaRec& row) {
  return row.dosu[static_cast<size_t>(std::clamp(s.dosuSet, 0, kSumaDosuGroups - 1))];
}

std::string CategoryTitleLine(const SumaSummary& s, int tab) {
  std::string title = AumaTabTitle(tab) + SJ(u8"別集計");
  if (s.sortColumn() > 0) title += "(" + Auma2ShortTitle(s.sortColumn()) + SJ(u8"順ソート)");
  return title;
}

}  // namespace

std::string WriteHeadCountText(const SumaSummary& s) {
  const std::string dashes(56, '-');
  std::string out = dashes + kSummaryCrLf;
  for (int c = 0; c < s.headColumns(); ++c) out += StrFormat("  %-5s", AumaColumnTitle(c).c_str());
  out += kSummaryCrLf + dashes + kSummaryCrLf;
  // With nothing counted, share mode falls back to plain counts.
  const bool share = s.shareMode && s.counted() > 0;
  for (int r = 0; r < kAumaRows; ++r) {
    out += StrFormat("%-7s", AumaRowTitle(r).c_str());
    for (int c = 1; c < s.headColumns(); ++c) {
      const int v = s.headCount(r, c);
      // Both formats take seven bytes for values that fit, so the cells stay in line in either
      // mode.
      out += share ? StrFormat("%5.1f%% ", Share(s, v)) : StrFormat("%6d ", v);
    }
    out += kSummaryCrLf;
  }
  return out + dashes + kSummaryCrLf + kSummaryCrLf;
}

std::string WriteHeadCountCsv(const SumaSummary& s) {
  std::string out;
  for (int c = 0; c < s.headColumns(); ++c) {
    if (c > 0) out += ",";
    out += TrimView(AumaColumnTitle(c));
  }
  out += kSummaryCrLf;
  const bool share = s.shareMode && s.counted() > 0;
  for (int r = 0; r < kAumaRows; ++r) {
    out += AumaRowTitle(r);
    for (int c = 1; c < s.headColumns(); ++c) {
      const int v = s.headCount(r, c);
      out += ',';
      out += share ? StrFormat("%3.1f", Share(s, v)) : StrFormat("%d", v);
    }
    out += kSummaryCrLf;
  }
  return out;
}

std::string WriteCategoryText(const SumaSummary& s, int tab) {
  std::string header;
  // The header comes first because its byte length sets the length of the dashed lines.
  for (int c = 0; c < kAuma2Columns; ++c) header += CutPad(Auma2ShortTitle(c), Auma2TextWidth(c)) + " ";
  const std::string dashes(header.size(), '-');
  std::string out = CategoryTitleLine(s, tab) + kSummaryCrLf + dashes + kSummaryCrLf + header + kSummaryCrLf + dashes + kSummaryCrLf;
  const std::string blanks7(7, ' ');
  for (int g = 1; g <= s.rowCount(); ++g) {
    const TAumaRec& row = *s.RowAtGrid(g);
    const auto& d = RangeOf(s, row);
    const int h = row.count;
    const int r = s.Runs(row);
    std::string line = StrFormat("%4d ", g);
    line += CutPad(CategoryLabel(row, tab, false).text, 18) + " ";
    line += StrFormat("%6d /%5.1f%% ", h, Share(s, h));
    line += StrFormat("%9lld ", RoundHalfEven(row.prize / 10.0));
    // Divided from the unrounded prize and rounded once, halves to even: 1000 over 3 heads is 33.3
    // and prints 33. An empty category prints 0.
    line += StrFormat("%7lld ", h > 0 ? RoundHalfEven(row.prize / static_cast<double>(h) / 10.0) : 0LL);
    line += CutPad(DosuRateText(Dosu4{d[0], d[1], d[2], d[3]}, 4, 1), 19) + " ";
    line += StrFormat("%5d ", r);
    // Blanks replace a ratio whose divisor is zero; six or seven of them match the width of the
    // format they stand in for, which keeps later columns in place.
    line += h == 0 ? std::string(6, ' ') : StrFormat("%5.1f ", static_cast<double>(r) / h);
    line += r == 0 ? blanks7 : StrFormat("%5.1f%% ", d[0] * 100.0 / r);
    line += r == 0 ? blanks7 : StrFormat("%5.1f%% ", (d[0] + d[1]) * 100.0 / r);
    line += StrFormat("%6d ", row.started);
    line += h == 0 ? blanks7 : StrFormat("%5.1f%% ", row.started * 100.0 / h);
    line += StrFormat("%6d ", row.winners);
    line += row.started == 0 ? blanks7 : StrFormat("%5.1f%% ", row.winners * 100.0 / row.started);
    line += StrFormat("%6d ", row.marked);
    line += h == 0 ? blanks7 : StrFormat("%5.1f%% ", row.marked * 100.0 / h);
    out += line + kSummaryCrLf;
  }
  return out + dashes + kSummaryCrLf + kSummaryCrLf;
}

std::string WriteCategoryCsv(const SumaSummary& s, int tab) {
  std::string out;
  // Two entries carry commas of their own, so the 16 names make 20 columns, matching the 20 fields
  // of a row below.
  for (const char8_t* name : {u8"順位", u8"集計項目名", u8"頭数,シェア", u8"本賞金計", u8"本賞/頭", u8"1着数,2着数,3着数,4着以下",
                              u8"総レース数", u8"レース数/頭", u8"勝率", u8"連対率", u8"既出馬", u8"出走率", u8"勝馬数",
                              u8"勝馬率", u8"マーク数", u8"マーク率"}) {
    if (!out.empty()) out += ",";
    out += detail::SjisFromU8(name);
  }
  out += kSummaryCrLf;
  // An undefined rate becomes an empty field, not 0.0. Callers guard the division too, because the
  // argument is computed before the lambda can look at has.
  auto rate = [](bool has, double v) { return has ? StrFormat("%3.1f", v) : std::string(); };
  for (int g = 1; g <= s.rowCount(); ++g) {
    const TAumaRec& row = *s.RowAtGrid(g);
    const auto& d = RangeOf(s, row);
    const int h = row.count;
    const int r = s.Runs(row);
    std::string line = StrFormat("%d,", g);
    line += QuoteCsvField(CategoryLabel(row, tab, false).text) + ",";
    line += StrFormat("%d,%3.1f,", h, Share(s, h));
    line += StrFormat("%lld,", RoundHalfEven(row.prize / 10.0));
    line += StrFormat("%lld,", h > 0 ? RoundHalfEven(row.prize / static_cast<double>(h) / 10.0) : 0LL);
    line += StrFormat("%d,%d,%d,%d,", d[0], d[1], d[2], d[3]);
    line += StrFormat("%d,", r);
    line += rate(h != 0, h != 0 ? static_cast<double>(r) / h : 0) + ",";
    line += rate(r != 0, r != 0 ? d[0] * 100.0 / r : 0) + ",";
    line += rate(r != 0, r != 0 ? (d[0] + d[1]) * 100.0 / r : 0) + ",";
    line += StrFormat("%d,", row.started);
    line += rate(h != 0, h != 0 ? row.started * 100.0 / h : 0) + ",";
    line += StrFormat("%d,", row.winners);
    line += rate(row.started != 0, row.started != 0 ? row.winners * 100.0 / row.started : 0) + ",";
    line += StrFormat("%d,", row.marked);
    line += rate(h != 0, h != 0 ? row.marked * 100.0 / h : 0);
    out += line + kSummaryCrLf;
  }
  return out;
}

std::string WriteAllSummaryText(SumaSummary& s, int shownTab, const std::function<void(int tab)>& selectTab) {
  // Without a callback the rows are rebuilt directly. Either way this must come before
  // WriteCategoryText, which prints whatever rows are built.
  auto select = [&](int tab) {
    if (selectTab) {
      selectTab(tab);
    } else {
      s.BuildCategoryRows(tab);
    }
  };
  std::string out = WriteHeadCountText(s) + kSummaryCrLf;
  for (int tab = 1; tab < kAumaTabs; ++tab) {
    select(tab);
    out += WriteCategoryText(s, tab) + kSummaryCrLf;
  }
  select(shownTab);
  return out;
}

AumaOutputKind AumaOutputKindOf(int tag) {
  switch (tag) {
    case kAumaCsv:
      return {SJ(u8"画面イメージ・CSV形式出力"), SJ(u8"画面イメージCSV形式"), true};
    case kAumaAllText:
      return {SJ(u8"全項目を一括して整形テキスト形式で出力"),
              SJ(u8"全集計画面・一括整形テキスト形式"), false};
    default: return {SJ(u8"画面イメージ・整形テキスト形式出力"), SJ(u8"画面イメージ整形テキスト形式"), false};
  }
}

bool pmTextOutClick(SumaSummary& s, int tag, int shownTab, const std::string& caption,
                    const std::function<void(int tab)>& selectTab) {
  const AumaOutputKind kind = AumaOutputKindOf(tag);
  const std::string title = caption + " " + kind.label + SJ(u8"出力ファイルの指定");
  const std::string name = kind.csv ? SelectCsvOutputFile(title, "") : SelectTextOutputFile(title, "");
  if (name.empty()) return false;
  OutputTextFile file;
  // The file is opened before the text is built, so a cancelled or refused output does not rebuild
  // tabs.
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  std::string text;
  if (tag == 2) {
    text = WriteAllSummaryText(s, shownTab, selectTab);
  } else if (shownTab == 0) {
    text = kind.csv ? WriteHeadCountCsv(s) : WriteHeadCountText(s);
  } else {
    text = kind.csv ? WriteCategoryCsv(s, shownTab) : WriteCategoryText(s, shownTab);
  }
  file.Write(text);
  return file.Close();
}

}  // namespace zelq
