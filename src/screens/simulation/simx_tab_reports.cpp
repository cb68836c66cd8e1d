// The summary tabs' reports of a simulation, as formatted text lined up
// under the grid's titles or as CSV. A figure whose divisor is not positive
// is left blank (text) or empty (CSV), so an empty row never shows a
// division by zero.
#include "screens/simulation/simx_tab_reports.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

std::string RepBlanks(size_t n) { return std::string(n, ' '); }

// A text already n bytes or longer comes back whole and is not cut, so a long key pushes the rest
// of its line to the right instead of losing bytes. Lengths are bytes, which match screen columns
// in code page 932, where a kanji takes two of each.
std::string RepPadded(const std::string& text, size_t n) {
  return text.size() >= n ? text : text + RepBlanks(n - text.size());
}

// Rounds halves away from zero, so 12.5 gives 13. Callers must keep a division by zero out of it,
// as an infinite or undefined value has no integer result.
long long RepRound(double v) { return std::llround(v); }

// "%5.1f%% " of num / den × 100, or 7 blanks.
std::string RepPct(double num, double den) {
  // The 7 blanks equal the printed width: five for the number, one for the percent sign and one
  // blank. Changing one without the other would shift the columns to its right.
  return den > 0 ? StrFormat("%5.1f%% ", num / den * 100) : RepBlanks(7);
}

// Takes 11 bytes: 8 digits, two for the yen sign in code page 932 and a blank. RepYenOr and the
// blank runs in the callers rely on that width.
std::string RepYen(long long v) { return StrFormat("%8lld", v) + SJ(u8"円") + " "; }

// "%8d円 " of a yen figure, or 11 blanks when it is `shown` not.
std::string RepYenOr(bool shown, long long v) { return shown ? RepYen(v) : RepBlanks(11); }

// The CSV forms: empty when not shown.
std::string RepCsvPct(bool shown, double num, double den, bool percent = false) {
  // The divisor is not tested here, so the caller must pass `shown` as false when it can be 0. The
  // early return then keeps the division from being reached.
  if (!shown) return {};
  return StrFormat("%3.1f", num / den * 100) + (percent ? "%" : "");
}

std::string RepCsvInt(bool shown, long long v, bool yen = false) {
  // `v` is worked out before the call, whatever `shown` says. That is why callers whose value
  // needs a division guard it a second time with a conditional in the argument.
  if (!shown) return {};
  return std::to_string(v) + (yen ? SJ(u8"円") : std::string());
}

std::string RepJoin(const std::vector<std::string>& fields, const std::string& sep) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? sep : std::string()) + fields[i];
  return line;
}

void RepReplaceAll(std::string& text, char from, const std::string& to) {
  // The search resumes behind the inserted text. With "," replaced by ",", as happens for the
  // comma format, starting again at the same place would never end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, 1, to);
}

// The titles of a tab as the grid heads it (the label mode of tabs 2..5 is
// the rows' own).
std::vector<std::string> RepTitles(const SimxSums& s, int tab) {
  // The other switches keep their defaults; only the label mode is taken over, from the mode the
  // rows were built with. The titles thus agree with the rows held even if the window's switch has
  // another setting.
  SimxSumSwitches sw;
  sw.label = s.popLabel;
  std::vector<std::string> titles;
  const size_t n = SumColumnUnits(tab).size();
  for (size_t c = 0; c < n; ++c) titles.push_back(SumHeader(s, tab, static_cast<int>(c), sw).text);
  return titles;
}

// Each title padded to its width + 1 bytes.
std::string RepTitleLine(const std::vector<std::string>& titles, const std::vector<int>& widths) {
  std::string line;
  // The extra byte is the blank between columns: a width of 8 takes 9 bytes. The loop ends at the
  // shorter of the two lists.
  for (size_t c = 0; c < titles.size() && c < widths.size(); ++c)
    line += RepPadded(titles[c], static_cast<size_t>(widths[c]) + 1);
  return line;
}

void RepWriteHeader(OutputTextFile& file, const SimxReportLines& header) {
  for (const std::string& line : header) file.WriteLine(line);
}

// The title line and the dash line under it; the dash line's length.
size_t RepWriteTitles(OutputTextFile& file, const std::string& titleLine) {
  file.WriteLine(titleLine);
  // Counts the bytes of the padded title line, so the dashes also run under the blanks after the
  // last title. The length is returned for RepWriteEnd to close the table with an equal line.
  file.WriteLine(std::string(titleLine.size(), '-'));
  return titleLine.size();
}

void RepWriteEnd(OutputTextFile& file, size_t dashes) {
  file.WriteLine(std::string(dashes, '-'));
  file.WriteLine("");
}

// The CSV names: the titles trimmed, or the CSV's own name of a column; a
// comma inside a name becomes the separator.
void RepWriteCsvNames(OutputTextFile& file, const std::vector<std::string>& titles,
                      std::initializer_list<std::pair<size_t, const char8_t*>> own,
                      const std::string& sep) {
  std::vector<std::string> names;
  for (const std::string& title : titles) names.emplace_back(TrimBlanks(title));
  // The pairs replace titles by column index, and an index past the last title is ignored. A name
  // such as "数,機会数" heads two fields, because the data rows write two values for that one grid
  // column.
  for (const auto& [column, name] : own)
    if (column < names.size()) names[column] = detail::SjisFromU8(name);
  // The names are joined with commas first, so that one replacement turns both the joining commas
  // and those inside a name into the separator. Working on bytes is possible because a comma is
  // never the second byte of a code page 932 character.
  std::string line = RepJoin(names, ",");
  RepReplaceAll(line, ',', sep);
  file.WriteLine(line);
}

// Format 2 is tab-separated and any other value gives commas. Format 0, the lined-up text, has
// returned from the callers before they ask for a separator.
std::string RepSeparator(int format) { return format == 2 ? "\t" : ","; }

// The races with at least as many starters as the trifecta axis row needs.
int RepAxisChances(const SimxSums& s, const THSumData& d) {
  // The array holds the races with at least n starters at [n - 1], so an Extra1 of 4 reads element
  // 3. Outside 1 to 18 the result is 0, which makes the figures divided by it blank.
  return d.Extra1 >= 1 && d.Extra1 <= 18 ? s.StartersAtLeast[static_cast<size_t>(d.Extra1 - 1)] : 0;
}

}  // namespace

// Takes no format: the distribution is written as lined-up text whatever format WriteTabReport was
// given. The table starts at the label, the count, the share and a bar of asterisks per bucket.
void WriteDistributionReport(OutputTextFile& file, const SimxReportLines& header,
                             const SimxSums& s) {
  const std::string dash(79, '-');
  RepWriteHeader(file, header);
  file.WriteLine(SJ(u8"◆配当分布 "));
  file.WriteLine("");
  file.WriteLine(SJ(u8"配当レンジ(円)  度数 シェア"));
  file.WriteLine(dash);
  for (int b = 0; b < static_cast<int>(s.DistCount.size()) && !file.failed(); ++b) {
    const int32_t n = s.DistCount[static_cast<size_t>(b)];
    std::string line = DistLabel(b) + StrFormat(" %5d ", n);
    // Without a total the line ends after the count, which avoids dividing by 0 for the share.
    if (s.DistTotal > 0) {
      line += StrFormat("%5.1f%% ", static_cast<double>(n) / s.DistTotal * 100);
      // The bar is scaled to the fullest bucket, which gets 50 asterisks. With a highest count of
      // 120, a bucket of 30 gives 30 / 120 × 50 = 12.5, rounded to 13.
      if (s.DistMax > 0)
        line += std::string(static_cast<size_t>(RepRound(static_cast<double>(n) / s.DistMax * 50)),
                            '*');
    }
    file.WriteLine(line);
    // The lines between the sections of tens of thousands.
    if (b == 78 || b == 87 || b == 93) file.WriteLine(dash);
  }
  RepWriteEnd(file, dash.size());
}

void WritePopularityReport(OutputTextFile& file, const SimxReportLines& header, const SimxSums& s,
                           int tab, int format) {
  static const char8_t* kinds[] = {u8"連勝", u8"馬単", u8"３連複", u8"３連単"};
  // This check must come before `kinds[tab - 2]`, whose four entries cover tabs 2 to 5 only.
  if (tab < 2 || tab > 5) return;
  const std::vector<std::string> titles = RepTitles(s, tab);
  if (format == 0) {
    RepWriteHeader(file, header);
    const char8_t* title = s.popLabel == 2   ? u8"◆出目別集計・"
                           : s.popLabel == 1 ? u8"◆配当人気別集計・"
                                             : u8"◆単勝人気組合せ別集計・";
    file.WriteLine(detail::SjisFromU8(title) + detail::SjisFromU8(kinds[tab - 2]));
    file.WriteLine("");
    const size_t dashes = RepWriteTitles(file, RepTitleLine(titles, SumColumnUnits(tab)));
    int r = 0;
    for (const THSumData& d : s.rows) {
      if (file.failed()) break;
      // The races in which the combination could have come in, taken from the counters of the last
      // build. `s` must therefore still hold the counters that belong to these rows.
      const int b = OpportunityCount(s, d);
      const double pay = static_cast<double>(d.PaySum);
      // With 3 hits in 40 chances paying 12,000 yen in all, two of them 10,000-yen payouts or
      // more, the share is 7.5%, the return 12,000 / 40 = 300 yen and the average 12,000 / 3 =
      // 4,000 yen. The last two rates divide the same count by the hits (66.7%) and by the chances
      // (5.0%). The key gets 9 blanks first so that a short one still fills its 9 bytes.
      file.WriteLine(StrFormat("%4d  ", ++r) + FitBytes(d.Key + RepBlanks(9), 9) +
                     StrFormat("%4lld/%5lld ", static_cast<long long>(d.Races), static_cast<long long>(b)) + RepPct(d.Races, b) +
                     RepYenOr(b > 0, b > 0 ? RepRound(pay / b) : 0) +
                     RepYenOr(d.HitRaces > 0, d.HitRaces > 0 ? RepRound(pay / d.HitRaces) : 0) +
                     RepYenOr(d.MaxPay != 0, d.MaxPay) + RepYenOr(d.MinPay != 0, d.MinPay) +
                     StrFormat("%6lld ", static_cast<long long>(d.ManCount)) + RepPct(d.ManCount, d.HitRaces) +
                     RepPct(d.ManCount, b));
    }
    RepWriteEnd(file, dashes);
    return;
  }
  const std::string sep = RepSeparator(format);
  RepWriteCsvNames(file, titles, {{2, u8"数,機会数"}, {9, u8"万馬券率"}, {10, u8"万馬券出現率"}},
                   sep);
  int r = 0;
  for (const THSumData& d : s.rows) {
    if (file.failed()) break;
    const int b = OpportunityCount(s, d);
    const double pay = static_cast<double>(d.PaySum);
    // The third entry holds two fields, the count and the chances, with the separator already
    // between them. The 11 entries thus make 12 columns, in step with the name "数,機会数" given
    // above.
    file.WriteLine(RepJoin(
        {std::to_string(++r), d.Key, std::to_string(d.Races) + sep + std::to_string(b) + " ",
         RepCsvPct(b > 0, d.Races, b), RepCsvInt(b > 0, b > 0 ? RepRound(pay / b) : 0),
         RepCsvInt(d.HitRaces > 0, d.HitRaces > 0 ? RepRound(pay / d.HitRaces) : 0),
         RepCsvInt(d.MaxPay != 0, d.MaxPay), RepCsvInt(d.MinPay != 0, d.MinPay),
         std::to_string(d.ManCount), RepCsvPct(d.HitRaces > 0, d.ManCount, d.HitRaces),
         RepCsvPct(b > 0, d.ManCount, b)},
        sep));
  }
}

void WriteCategoryReport(OutputTextFile& file, const SimxReportLines& header, const SimxSums& s,
                         int tab, int format) {
  if (tab < 8 || tab > 15) return;
  const std::vector<std::string> titles = RepTitles(s, tab);
  if (format == 0) {
    // The report's own first column: wider for the months and weeks only.
    std::vector<int> widths = SumColumnUnits(tab);
    // Both the title line and the keys of the rows are padded to this width plus one, so the two
    // stay lined up. It replaces the grid's own width for the first column.
    widths[0] = tab == kSumMonth ? 10 : tab == kSumWeek ? 12 : 8;
    RepWriteHeader(file, header);
    const size_t dashes = RepWriteTitles(file, RepTitleLine(titles, widths));
    for (const THSumData& d : s.rows) {
      if (file.failed()) break;
      const double pay = static_cast<double>(d.PaySum);
      // The ticket figures also need a race, since the average number of tickets divides by Races.
      // Hits are tested apart, because the payout figures divide by HitRaces.
      const bool races = d.Races > 0, tickets = d.Tickets > 0 && races, hits = d.HitRaces > 0;
      std::string line = RepPadded(d.Key, static_cast<size_t>(widths[0]) + 1) +
                         StrFormat("%4lld/%5lld  ", static_cast<long long>(d.HitRaces), static_cast<long long>(d.Races)) + RepPct(d.HitRaces, d.Races);
      if (tickets) {
        // The return rate is the yen paid per ticket, printed as a percentage without a factor of
        // 100, which fits tickets of 100 yen: 30,000 yen over 400 tickets shows 75.0%.
        line += StrFormat("%7lld ", static_cast<long long>(d.Tickets)) + StrFormat("  %5lld ", static_cast<long long>(d.HitTickets)) +
                RepPct(d.HitTickets, d.Tickets) +
                StrFormat(" %7.1f", d.Tickets / static_cast<double>(d.Races)) + SJ(u8"点 ") +
                StrFormat("%7.1f%% ", pay / d.Tickets);
      } else {
        // The terms are the widths of the five ticket figures above, in their order. A changed
        // format there needs its term changed here.
        line += RepBlanks(8 + 8 + 7 + 11 + 9);
      }
      // The 12 blanks stand for the leading blank and the 11 bytes of RepYen.
      line += hits ? " " + RepYen(RepRound(pay / d.HitRaces)) : RepBlanks(12);
      line += RepYenOr(d.MaxPay != 0, d.MaxPay) + RepYenOr(d.MinPay != 0, d.MinPay);
      line += hits ? StrFormat("%5.1f%%", d.ManCount / static_cast<double>(d.HitRaces) * 100) +
                         StrFormat(" %5.1f%%", d.JumanCount / static_cast<double>(d.HitRaces) * 100)
                   : RepBlanks(6 + 7);
      file.WriteLine(line);
    }
    RepWriteEnd(file, dashes);
    return;
  }
  const std::string sep = RepSeparator(format);
  RepWriteCsvNames(file, titles, {{1, u8"的中R,該当R"}, {11, u8"万馬券率"}, {12, u8"10万馬券率"}},
                   sep);
  for (const THSumData& d : s.rows) {
    if (file.failed()) break;
    const double pay = static_cast<double>(d.PaySum);
    const bool tickets = d.Tickets > 0 && d.Races > 0, hits = d.HitRaces > 0;
    // The second entry again carries two fields, hit races and races, to match "的中R,該当R", so 13
    // entries make 14 columns. Figures without a divisor become empty fields, not missing ones,
    // which keeps the later columns in place.
    file.WriteLine(RepJoin(
        {QuoteCsvField(d.Key), std::to_string(d.HitRaces) + sep + std::to_string(d.Races),
         RepCsvPct(d.Races > 0, d.HitRaces, d.Races), RepCsvInt(tickets, d.Tickets),
         RepCsvInt(tickets, d.HitTickets), RepCsvPct(tickets, d.HitTickets, d.Tickets),
         tickets ? StrFormat("%3.1f", d.Tickets / static_cast<double>(d.Races)) : std::string(),
         tickets ? StrFormat("%3.1f", pay / d.Tickets) : std::string(),
         RepCsvInt(hits, hits ? RepRound(pay / d.HitRaces) : 0), RepCsvInt(d.MaxPay != 0, d.MaxPay),
         RepCsvInt(d.MinPay != 0, d.MinPay), RepCsvPct(hits, d.ManCount, d.HitRaces),
         RepCsvPct(hits, d.JumanCount, d.HitRaces)},
        sep));
  }
}

namespace {

// The figures of a trifecta row, each with whether it is shown: a figure
// whose divisor is not positive, or a count or yen value of 0, is not.
struct RepFigure {
  bool shown = false;
  double value = 0;
};

// Only the divisor decides whether the figure is shown: 0 out of 5 is shown as 0.0%, while
// anything over 0 is blank.
RepFigure RepRatio(double num, double den) {
  return den > 0 ? RepFigure{true, num / den} : RepFigure{};
}

RepFigure RepNonZero(long long v) { return RepFigure{v != 0, static_cast<double>(v)}; }

// Rounding comes before the test for 0, so an average of 0.4 yen is hidden like a true 0. A figure
// that was not shown stays hidden. The writers below cut the value to an integer, so it must be
// rounded by then.
RepFigure RepRoundedYen(RepFigure f) {
  f.value = static_cast<double>(RepRound(f.value));
  f.shown = f.shown && f.value != 0;
  return f;
}

std::string RepTextYen(RepFigure f) { return RepYenOr(f.shown, static_cast<long long>(f.value)); }
std::string RepTextCount(RepFigure f) {
  return f.shown ? StrFormat("%6d ", static_cast<int>(f.value)) : RepBlanks(7);
}
// The value is a fraction here, and the factor of 100 is applied on output only; 0.075 prints as
// 7.5%.
std::string RepTextPct(RepFigure f) {
  return f.shown ? StrFormat("%5.1f%% ", f.value * 100) : RepBlanks(7);
}
std::string RepCsvYen(RepFigure f) {
  return f.shown ? std::to_string(static_cast<long long>(f.value)) + SJ(u8"円") : std::string();
}
std::string RepCsvCount(RepFigure f) {
  return f.shown ? std::to_string(static_cast<long long>(f.value)) : std::string();
}
std::string RepCsvRate(RepFigure f) {
  return f.shown ? StrFormat("%3.1f%%", f.value * 100) : std::string();
}

// The payout figures both trifecta tabs share: the average, the highest
// and the lowest payout, the 10,000- and 100,000-yen counts and rates.
struct RepPayFigures {
  RepFigure average, highest, lowest, man, manRate, juman, jumanRate;
};

// The average and the two rates are per hit race. With hits but no payout of 10,000 yen, the count
// is left blank while its rate still reads 0.0%.
RepPayFigures RepPayOf(const THSumData& d) {
  RepPayFigures f;
  f.average = RepRoundedYen(RepRatio(static_cast<double>(d.PaySum), d.HitRaces));
  f.highest = RepNonZero(d.MaxPay);
  f.lowest = RepNonZero(d.MinPay);
  f.man = RepNonZero(d.ManCount);
  f.manRate = RepRatio(d.ManCount, d.HitRaces);
  f.juman = RepNonZero(d.JumanCount);
  f.jumanRate = RepRatio(d.JumanCount, d.HitRaces);
  return f;
}

// The titles are taken as the grid has them, untrimmed, with a comma after the last one too.
std::string RepTrifectaTitles(const std::vector<std::string>& titles) {
  std::string line;
  for (const std::string& t : titles) line += t + ",";
  return line;
}

}  // namespace

// Each row is a pattern: Extra1 is the number of starters it needs and Extra2 its fixed number of
// tickets per race, with 0 when that number varies with the field. Any format but 0 gives
// comma-separated lines without the report header.
void WriteTrifectaAxisReport(OutputTextFile& file, const SimxReportLines& header, const SimxSums& s,
                             int format) {
  const std::vector<std::string> titles = RepTitles(s, kSumTrifectaAxis);
  size_t dashes = 0;
  if (format == 0) {
    RepWriteHeader(file, header);
    dashes = RepWriteTitles(file, RepTitleLine(titles, SumColumnUnits(kSumTrifectaAxis)));
  } else {
    std::string line = RepTrifectaTitles(titles);
    // The data rows write the races and the chances as two fields, so the first slash in the
    // titles becomes a comma to head both. A later slash is left alone.
    if (const size_t at = line.find('/'); at != std::string::npos) line[at] = ',';
    file.WriteLine(line);
  }
  for (const THSumData& d : s.rows) {
    if (file.failed()) break;
    const int b = RepAxisChances(s, d);
    const double pay = static_cast<double>(d.PaySum);
    // The average number of tickets per race, used as the ticket figure when the row has no fixed
    // number.
    const RepFigure space = RepRatio(s.TicketSpaceSum, b);
    const RepFigure rate = RepRatio(d.Races, b);
    // The yen returned per ticket. With a fixed number it is the payouts over the tickets and the
    // chances: 60,000 yen, 6 tickets and 50 races give 60,000 / 6 / 50 = 200 yen. With Extra2 at 0
    // the summed ticket space is the number of tickets itself.
    const RepFigure back = RepRoundedYen(
        d.Extra2 == 0
            ? (s.TicketSpaceSum != 0 ? RepFigure{true, pay / s.TicketSpaceSum} : RepFigure{})
            : RepRatio(pay / d.Extra2, b));
    const RepPayFigures p = RepPayOf(d);
    if (format == 0) {
      // All three forms take 6 bytes for usual values: a whole number with two blanks, an average
      // with one decimal, or blanks.
      const std::string tickets = d.Extra2 > 0  ? StrFormat("%4d  ", d.Extra2)
                                  : space.shown ? StrFormat("%5.1f ", space.value)
                                                : RepBlanks(6);
      file.WriteLine(StrFormat("%-12s ", d.Key.c_str()) + tickets +
                     StrFormat("%4lld/%5lld ", static_cast<long long>(d.Races), static_cast<long long>(b)) + RepTextPct(rate) + RepTextYen(back) +
                     RepTextYen(p.average) + RepTextYen(p.highest) + RepTextYen(p.lowest) +
                     RepTextCount(p.man) + RepTextPct(p.manRate) + RepTextCount(p.juman) +
                     RepTextPct(p.jumanRate));
    } else {
      const std::string tickets = d.Extra2 > 0  ? StrFormat("%1d", d.Extra2)
                                  : space.shown ? StrFormat("%3.1f", space.value)
                                                : std::string();
      file.WriteLine(
          RepJoin({QuoteCsvField(d.Key), tickets, std::to_string(d.Races), std::to_string(b),
                   RepCsvRate(rate), RepCsvYen(back), RepCsvYen(p.average), RepCsvYen(p.highest),
                   RepCsvYen(p.lowest), RepCsvCount(p.man), RepCsvRate(p.manRate),
                   RepCsvCount(p.juman), RepCsvRate(p.jumanRate)},
                  ","));
    }
  }
  if (format == 0) RepWriteEnd(file, dashes);
}

// Uses the Extra fields differently from the axis report: Extra1 sums the payout ratios, Extra2 is
// the number of orders the row's tickets are divided among, and Extra3 sums the trio payouts. The
// rows must therefore come from a build of this same tab.
void WriteTrifectaAnalysisReport(OutputTextFile& file, const SimxReportLines& header,
                                 const SimxSums& s, int format) {
  const std::vector<std::string> titles = RepTitles(s, kSumTrifectaAnalysis);
  size_t dashes = 0;
  if (format == 0) {
    RepWriteHeader(file, header);
    dashes = RepWriteTitles(file, RepTitleLine(titles, SumColumnUnits(kSumTrifectaAnalysis)));
  } else {
    file.WriteLine(RepTrifectaTitles(titles));
  }
  for (const THSumData& d : s.rows) {
    if (file.failed()) break;
    // Also feeds the return below, where the row is taken to hold one part in Extra2 of all
    // tickets. With 300,000 yen, 10,000 tickets and an Extra2 of 6, that is 30 × 6 = 180 yen per
    // ticket.
    const double pay = static_cast<double>(d.PaySum);
    // The divisor is the count shared by the whole tab, not the row's own Races, so the rates of
    // the rows can be compared with each other.
    const RepFigure rate = RepRatio(d.HitRaces, s.SumPayCount);
    // The trifecta's payout over the trio's, in hundredths.
    RepFigure ratio = RepRatio(d.Extra1, d.HitRaces);
    // Ratios of 5.20 and 6.80 are held as 520 + 680 = 1,200; over two hits that is 600, and here
    // 6.00. Whether the figure is shown was settled by RepRatio and does not change.
    ratio.value /= 100;
    // What buying every combination of the order in every race brought.
    const RepFigure back = RepRoundedYen(s.TicketSpaceSum > 0 && d.Extra2 > 0
                                             ? RepFigure{true, pay / s.TicketSpaceSum * d.Extra2}
                                             : RepFigure{});
    const RepFigure trio = RepRoundedYen(RepRatio(static_cast<double>(d.Extra3), d.HitRaces));
    const RepPayFigures p = RepPayOf(d);
    if (format == 0) {
      file.WriteLine(
          StrFormat("%-12s ", d.Key.c_str()) + StrFormat("%5lld ", static_cast<long long>(d.Races)) + RepTextPct(rate) +
          (ratio.shown ? StrFormat(" %6.2f", ratio.value) + SJ(u8"倍 ") : RepBlanks(10)) +
          RepTextYen(back) + RepTextYen(p.average) + RepTextYen(p.highest) + RepTextYen(p.lowest) +
          RepTextCount(p.man) + RepTextPct(p.manRate) + RepTextCount(p.juman) +
          RepTextPct(p.jumanRate) + RepTextYen(trio));
    } else {
      file.WriteLine(
          RepJoin({QuoteCsvField(d.Key), std::to_string(d.Races), RepCsvRate(rate),
                   ratio.shown ? StrFormat("%4.2f", ratio.value) + SJ(u8"倍") : std::string(),
                   RepCsvYen(back), RepCsvYen(p.average), RepCsvYen(p.highest), RepCsvYen(p.lowest),
                   p.man.shown ? RepCsvCount(p.man) + " " : std::string(), RepCsvRate(p.manRate),
                   RepCsvCount(p.juman), RepCsvRate(p.jumanRate), RepCsvYen(trio)},
                  ","));
    }
  }
  if (format == 0) RepWriteEnd(file, dashes);
}

// Picks the writer by tab. Tabs 0, 6 and 7 match no branch and nothing is written for them. `s`
// must hold the rows last built for this tab, since the writers read the same fields with
// different meanings. The header goes into the text form and the distribution, not into the
// separated forms.
void WriteTabReport(OutputTextFile& file, const SimxReportLines& header, const SimxSums& s, int tab,
                    int format) {
  if (tab == kSumDist) {
    WriteDistributionReport(file, header, s);
  } else if (tab >= kSumQuinellaPop && tab <= kSumTrifectaPop) {
    WritePopularityReport(file, header, s, tab, format);
  } else if (tab >= kSumSize && tab <= kSumOrder) {
    WriteCategoryReport(file, header, s, tab, format);
  } else if (tab == kSumTrifectaAxis) {
    WriteTrifectaAxisReport(file, header, s, format);
  } else if (tab == kSumTrifectaAnalysis) {
    WriteTrifectaAnalysisReport(file, header, s, format);
  }
}

}  // namespace zelq
