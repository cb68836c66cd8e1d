/*
 * Writes the time series to files: an HTML page laid out like the vertical grid, and a CSV file
 * for one kind of data. For HTML, JikeiHtmlOut asks for a name, switches the grid to the matching
 * view, builds the whole page in memory through JikeiHtmlWriter and opens the file only when there
 * is text to write. For CSV, OddsJikeiCsvOut settles the folder and name, then leaves the writing
 * to WriteJikeiOddsCsv and reports the outcome. Options and row spans come from the same helpers
 * as the grid's, so both choose the same snapshots.
 */
#include "screens/odds/odds_series_outputs.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/file_chooser.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/html_pieces.h"
#include "foundation/number_texts.h"
#include "foundation/output_files.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "intake/odds/sale_rules.h"
#include "intake/odds/series_odds.h"
#include "screens/odds/odds_combo_lists.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_series_cells.h"
#include "screens/odds/odds_settings.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

constexpr int kJikeiCsvAutoName = 18;  // OddsFileFlag "　[設定] ファイル名を自動的に付ける"

// Indexed by the page kind, 0 to 3, which is also the offset from view 19.
const char8_t* const kJikeiHtmlKinds[4] = {u8"単複", u8"単勝", u8"複勝", u8"連勝"};
// Indexed by the option mode, so the order has to match SeriesShowOptions::Mode.
const char8_t* const kJikeiModeNames[4] = {u8"オッズ", u8"売上", u8"シェア", u8"人気"};

// "<FONT COLOR=red>" below 5.0, blue below 10.0 (odds in tenths).
std::string JikeiOddsHtml(double tenths, const std::string& text) {
  if (tenths < 50) return "<FONT COLOR=red>" + text + "</FONT>";
  if (tenths < 100) return "<FONT COLOR=blue>" + text + "</FONT>";
  return text;
}

// The writer of one page: the window's series as its vertical view shows it.
class JikeiHtmlWriter {
 public:
  // The page layout follows the kind passed in, not the screen's current view. Screen and series
  // are held by reference, while the options are copied at this point.
  JikeiHtmlWriter(const OddsScreen& s, int kind)
      : s_(s), kind_(kind), opt_(SeriesOptionsOf(s)), ts_(s.TimeSeries), n_(s.shownRunners()) {
    const std::string& right = HtmlTags().HtmlRightAttr;
    // An alignment attribute made of blanks counts as none, so the row tag then carries nothing
    // extra.
    align_ = TrimView(right).empty() ? std::string() : right;
    quinella_ = IsUmarenSold(s.RaceKey, n_);
  }
  std::string Page() const;

 private:
  // The combined page has four leading columns and two per horse, the others two leading and one
  // per horse: 16 runners give 36 or 18.
  int Columns() const { return kind_ == 0 ? 2 * n_ + 4 : n_ + 2; }
  std::string HeaderRow() const;
  std::string Row(int first, int last, bool interval, bool newest) const;
  std::string TimeCell(const TimeSeriesSnapshot& t, bool interval) const;
  std::string TotalCell(int col, int first, int last, bool interval) const;
  std::string RatioCell(int first, int last, bool interval) const;
  std::string CumulativeHorseCell(int index, int h, bool place, bool newest) const;
  std::string IntervalHorseCell(int first, int last, int h, bool place) const;
  // Returns plain int, so callers that subtract two pools widen the first one to 64 bits
  // beforehand.
  int Pool(const TimeSeriesSnapshot& t, bool place) const { return place ? t.placeTotal : t.total; }

  const OddsScreen& s_;
  int kind_;
  SeriesShowOptions opt_;
  const SnapshotList& ts_;
  int n_;
  std::string align_;
  bool quinella_ = true;
};

void JikeiLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append("\r\n");
}

// Needs at least one snapshot, an odds record and a kind from 0 to 3; JikeiHtmlText checks all
// three before it creates the writer.
std::string JikeiHtmlWriter::Page() const {
  std::string out;
  const std::string kindText = detail::SjisFromU8(kJikeiHtmlKinds[kind_]);
  const std::string title =
      "[" + kindText + SJ(u8"時系列] ") + RaceKeyText(s_.RaceKey, 8) + SJ(u8"　") + s_.RaceTitle;
  JikeiLine(out, "<HTML>");
  JikeiLine(out, HtmlHeader(title));
  JikeiLine(out, "<H3>" + HtmlEscape(title) + "</H3>");
  // A page of combinations makes sense only with its fixed horse named, so that horse's line goes
  // above the table.
  if (kind_ == 3) {
    JikeiLine(out, "<B>[" + HtmlEscape(HorseComboLine(s_, s_.SelectedHorse)) + "]</B><BR>" +
                       HtmlEscape(s_.SelUmaLabel()) + "<BR>");
  }
  JikeiLine(out, SJ(u8"[　") + (opt_.cumulative ? SJ(u8"累積・") : SJ(u8"区間・")) +
                     detail::SjisFromU8(kJikeiModeNames[opt_.mode]) + SJ(u8"　]<BR>"));
  JikeiLine(out, HeaderRow());
  const int count = static_cast<int>(ts_.size());
  // The newest snapshot always comes first and as running totals, even if the rows below it are
  // intervals.
  JikeiLine(out, Row(count - 1, count - 1, false, true));
  const int rows = VerticalSeriesRows(count, opt_.step);
  // Starts at 2 because the span helper counts rows as the grid does, where 0 is the heading and 1
  // the newest snapshot.
  for (int r = 2; r < rows; ++r) {
    const SeriesSpan span = VerticalSeriesSpan(count, opt_.step, r, rows, opt_.reversed, opt_.cumulative);
    JikeiLine(out, Row(span.first, span.last, !opt_.cumulative, false));
  }
  JikeiLine(out, "</TABLE>");
  JikeiLine(out, "<HR></TT>" + HtmlFooter());
  return out;
}

// Also opens the table; Page writes the closing tag after the last row.
std::string JikeiHtmlWriter::HeaderRow() const {
  std::string row = HtmlTableTag() + "<TR>";
  const OddsResultHits hits(*s_.Odds, opt_.hideResults);
  for (int c = 0; c < Columns(); ++c) {
    std::string title, attr;
    if (kind_ == 3) {
      const int h = c - 1, sel = s_.SelectedHorse;
      if (c == 0) {
        title = SJ(u8"時刻");
      } else if (c == 1) {
        title = quinella_ ? SJ(u8"馬連総票数") : SJ(u8"枠連総票数");
      } else {
        title = h == sel ? SJ(u8"　") : StrFormat(" %2d-%1d", std::min(h, sel), std::max(h, sel));
        // The selected horse's own column has no combination, so it is kept out of the hit test
        // and stays silver.
        const bool paid = h != sel && (quinella_ ? hits.IsUmarenHit(h, sel) : hits.IsWakurenHit(h, sel));
        attr = paid ? "BGCOLOR=\"red\"" : "BGCOLOR=\"silver\"";
      }
    } else {
      // Stays 0 for the time and total columns, which belong to no horse.
      int h = 0;
      if (kind_ == 0) {
        static const char8_t* const kFirst[4] = {u8"  時 刻", u8" 単勝票数", u8" 複勝票数", u8"単複比"};
        if (c < 4) {
          title = detail::SjisFromU8(kFirst[c]);
        } else {
          h = (c - 4) / 2 + 1;
          title = ((c - 4) % 2 == 0 ? SJ(u8" 単") : SJ(u8" 複")) + ZenkakuNum2(h);
        }
      } else if (c == 0) {
        title = SJ(u8"  時 刻");
      } else if (c == 1) {
        title = kind_ == 1 ? SJ(u8" 単勝票数") : SJ(u8" 複勝票数");
      } else {
        h = c - 1;
        title = "   " + ZenkakuNum2(h);
      }
      if (!opt_.hideResults) {
        const auto& order = s_.Odds->Chakujun;
        const char* colour = "silver";
        // The test for 0 keeps those leading columns from matching a placing that holds 0.
        if (h != 0 && h == order[1]) colour = "red";
        if (h != 0 && h == order[2]) colour = "aqua";
        if (h != 0 && h == order[3]) colour = "lime";
        attr = std::string("BGCOLOR=\"") + colour + "\"";
      }
    }
    row += "<TH " + attr + " >" + title + "</TH>";
  }
  return row + "</TR>";
}

// Takes one snapshot index for running totals, or two for an interval, where the values are those
// of last minus those of first.
std::string JikeiHtmlWriter::Row(int first, int last, bool interval, bool newest) const {
  std::string row = "<TR" + align_ + (newest ? " BGCOLOR=\"EFEFEF\"" : "") + ">";
  // Checked before the series is indexed. A row without a usable span is still written, but
  // without cells.
  if (first < 0 || (interval && first >= last)) return row + "</TR>";
  const TimeSeriesSnapshot& t = ts_[static_cast<size_t>(first)];
  for (int c = 0; c < Columns(); ++c) {
    if (c == 0) {
      row += TimeCell(t, interval);
      continue;
    }
    if (c == 1 || (kind_ == 0 && c == 2)) {
      row += TotalCell(c, first, last, interval);
      continue;
    }
    if (kind_ == 0 && c == 3) {
      row += RatioCell(first, last, interval);
      continue;
    }
    // The same arithmetic as in the grid: on the combined page column 7 gives horse 2 and its
    // place value, on the others column 3 gives horse 2.
    const int h = kind_ == 0 ? (c - 4) / 2 + 1 : c - 1;
    const bool place = kind_ == 2 || (kind_ == 0 && (c - 4) % 2 == 1);
    if (kind_ == 3 && h == s_.SelectedHorse) {
      // An empty cell is needed here to keep the later horses under their headings.
      row += "<TD ></TD>";
      continue;
    }
    if (kind_ == 0 && newest && opt_.names) {
      // The name cell written for the win column spans two columns, so the place column must add
      // nothing or the row would shift by one.
      if (place) continue;
      const std::string name =
          h <= static_cast<int>(s_.UmaList.size()) ? s_.UmaList[static_cast<size_t>(h - 1)].Bamei : std::string();
      row += "<TD COLSPAN=2" + HtmlTags().HtmlNowrapAttr + "><FONT SIZE=-1>" + HtmlEscape(name) + "</FONT></TD>";
      continue;
    }
    row += interval ? IntervalHorseCell(first, last, h, place) : CumulativeHorseCell(first, h, place, newest);
  }
  return row + "</TR>";
}

std::string JikeiHtmlWriter::TimeCell(const TimeSeriesSnapshot& t, bool interval) const {
  // Interval rows carry the time of their earlier snapshot.
  return HtmlCell(SnapshotTimeLabel(t, 0, interval), 10, {}, static_cast<int>(odds_colors::kTimeCell), 0);
}

std::string JikeiHtmlWriter::TotalCell(int col, int first, int last, bool interval) const {
  const bool place = (kind_ == 0 && col == 2) || (kind_ == 2 && col == 1);
  const int64_t value = interval ? static_cast<int64_t>(Pool(ts_[static_cast<size_t>(last)], place)) -
                                       Pool(ts_[static_cast<size_t>(first)], place)
                                 : Pool(ts_[static_cast<size_t>(first)], place);
  // The base for shares is the newest pool in every row, so 300 votes against 1200 read 25.0%, and
  // an interval shows its part of the latest total.
  const int newest = Pool(ts_.back(), place);
  std::string text;
  if (opt_.mode == SeriesShowOptions::kShare) {
    if (newest > 0) text = StrFormat("%3.1f%%", static_cast<double>(value) / newest * 100);
  } else {
    text = StrFormat(interval ? "%1lld" : "%9lld", static_cast<long long>(value));
  }
  // Only an interval can be marked red, when the pool at its end is smaller than at its start.
  return (interval && value < 0 ? "<TD BGCOLOR=red>" : "<TD>") + text + "</TD>";
}

std::string JikeiHtmlWriter::RatioCell(int first, int last, bool interval) const {
  const TimeSeriesSnapshot& a = ts_[static_cast<size_t>(first)];
  const TimeSeriesSnapshot& b = ts_[static_cast<size_t>(last)];
  const int64_t win = interval ? static_cast<int64_t>(b.total) - a.total : a.total;
  const int64_t place = interval ? static_cast<int64_t>(b.placeTotal) - a.placeTotal : a.placeTotal;
  // Both pools must be positive. The full-width blank keeps the cell from being empty, and the
  // division below never meets a zero win pool.
  if (win <= 0 || place <= 0) return HtmlCell(SJ(u8"　"), 10);
  // Starts from the window's own background, which stays unless the ratio function changes it.
  Color font = 0, back = static_cast<Color>(Shared().MainWindow.BackColor);
  SetRatioCellColors(font, back, static_cast<float>(place), static_cast<float>(win));
  return HtmlCell(StrFormat("%3.1f%%", static_cast<double>(place) / static_cast<double>(win) * 100), 10, {},
                  static_cast<int>(back), static_cast<int>(font));
}

std::string JikeiHtmlWriter::CumulativeHorseCell(int index, int h, bool place, bool newest) const {
  const TimeSeriesSnapshot& t = ts_[static_cast<size_t>(index)];
  const size_t x = static_cast<size_t>(h);
  const int o = place ? (opt_.placeLower ? t.placeLow[x] : t.placeHigh[x]) : t.odds[x];
  const int v = place ? t.placeVotes[x] : t.votes[x];
  const int pool = Pool(t, place);
  const int rank = place ? SnapshotPlaceRank(t, h, n_, opt_.placeLower) : SnapshotWinRank(t, h, n_);
  std::string text;
  // The newest row prints odds whatever the mode; calculated odds have no counterpart on the page.
  switch (newest ? SeriesShowOptions::kOdds : opt_.mode) {
    case SeriesShowOptions::kSales: text = StrFormat("%1d", v); break;
    case SeriesShowOptions::kShare: text = pool < 1 ? SJ(u8"　") : StrFormat("%3.1f%%", v * 100.0 / pool); break;
    case SeriesShowOptions::kPopularity: text = rank == 0 ? std::string("--") : ZenkakuNum2(rank); break;
    default:
      text = StrFormat("%3.1f", o / 10.0);
      // Zero odds are left out here because they get the silver tag below, so the two font tags
      // never nest.
      if (o != 0) text = JikeiOddsHtml(o, text);
      break;
  }
  // Applies in every mode: a horse without odds has its votes, share or rank in silver too.
  if (o == 0) text = "<FONT COLOR=silver>" + text + "</FONT>";
  std::string attr;
  // Follows the grid's rule: the newest row except on the combination page, every row with
  // permanent rank colours, and every row in popularity mode. Only ranks 1 to 3 get an attribute.
  if ((newest && kind_ != 3) || opt_.ninC || opt_.mode == SeriesShowOptions::kPopularity) {
    if (rank >= 1 && rank <= 3)
      attr = "BGCOLOR=" + std::string(Top3HtmlColor(static_cast<uint8_t>(rank), ""));
  }
  return "<TD " + attr + ">" + text + "</TD>";
}

std::string JikeiHtmlWriter::IntervalHorseCell(int first, int last, int h, bool place) const {
  const TimeSeriesSnapshot& a = ts_[static_cast<size_t>(first)];
  const TimeSeriesSnapshot& b = ts_[static_cast<size_t>(last)];
  const size_t x = static_cast<size_t>(h);
  // U is the pool's gain and X the horse's gain; either can be negative if votes were taken back
  // between the snapshots.
  const int64_t U = static_cast<int64_t>(Pool(b, place)) - Pool(a, place);
  const int64_t X = place ? static_cast<int64_t>(b.placeVotes[x]) - a.placeVotes[x]
                          : static_cast<int64_t>(b.votes[x]) - a.votes[x];
  const int rank = place ? IntervalPlaceRank(ts_, first, last, h, n_) : IntervalWinRank(ts_, first, last, h, n_);
  Color font = 0, back = static_cast<Color>(Shared().MainWindow.BackColor);
  std::string text;
  bool rankColours = opt_.ninC || opt_.mode == SeriesShowOptions::kPopularity;
  switch (opt_.mode) {
    case SeriesShowOptions::kSales:
      text = StrFormat("%1lld", static_cast<long long>(X));
      if (X == 0) font = vga::kSilver;
      break;
    case SeriesShowOptions::kShare:
      if (U > 0) text = StrFormat("%3.1f%%", static_cast<double>(X) * 100 / static_cast<double>(U));
      if (X == 0) font = vga::kSilver;
      break;
    case SeriesShowOptions::kPopularity: text = rank == 0 ? std::string("--") : ZenkakuNum2(rank); break;
    default:
      if (!place) {
        // Needs a gain, both as the divisor and because no votes give no estimate; the text is
        // empty otherwise.
        if (X > 0) {
          int type = kBetTan;
          // The payout rate must belong to the pool whose votes are shown, hence the choice
          // between quinella and bracket quinella.
          if (kind_ == 3) type = quinella_ ? kBetUmaren : kBetWakuren;
          const double r = s_.Odds->ReturnRates[static_cast<size_t>(type)] / 1000.0;
          // A stored rate of 775 with U at 4000 and X at 200 gives 0.775 times 20 plus 0.1, so
          // 15.6 in the default font colour. The result never drops below 1.0.
          const double odds = std::max(r * static_cast<double>(U) / static_cast<double>(X) + 0.1, 1.0);
          text = StrFormat("%3.1f", odds);
          font = U == 0 ? vga::kSilver : odds < 5 ? vga::kRed : odds < 10 ? vga::kBlue : 0;
        }
      } else if (kind_ == 2) {
        // Place odds come from the earlier snapshot as published, not from an estimate.
        const int o = opt_.placeLower ? a.placeLow[x] : a.placeHigh[x];
        text = StrFormat("%3.1f", o / 10.0);
        font = o == 0 ? vga::kSilver : o < 50 ? vga::kRed : o < 100 ? vga::kBlue : 0;
      } else {
        // The place cells of the combined page have no text in odds mode, so they get no rank
        // colour either.
        rankColours = false;
      }
      break;
  }
  if (rankColours) {
    if (rank == 1) back = vga::kYellow;
    if (rank == 2) back = vga::kAqua;
    if (rank == 3) back = vga::kLime;
  }
  // Later steps win: vote colours replace rank colours, and an abnormal interval replaces both
  // with white on red. The clamp keeps X within the int parameter.
  if (opt_.voteColor) IntervalVoteColor(static_cast<int>(std::clamp<int64_t>(X, -2000000000, 2000000000)), back, font);
  const double cumVotes = place ? a.placeVotes[x] : a.votes[x];
  if (IsAbnormalInterval(opt_.abnormal, static_cast<double>(U), static_cast<double>(X), cumVotes, Pool(a, place)) != 0) {
    back = vga::kRed;
    font = vga::kWhite;
  }
  return HtmlCell(text, 3, {}, static_cast<int>(back), static_cast<int>(font));
}

// An unknown tag gives an empty text, so messages built from it just lack the kind.
std::string JikeiCsvKindText(int tag) {
  for (const JikeiCsvEntry& e : kJikeiCsvEntries) {
    if (e.tag == tag) return detail::SjisFromU8(e.kindText);
  }
  return {};
}

char JikeiCsvLetter(int tag) {
  for (const JikeiCsvEntry& e : kJikeiCsvEntries) {
    if (e.tag == tag) return e.letter;
  }
  // Used when the tag is not in the table, so that the file name still has a letter.
  return 'R';
}

}  // namespace

// Builds one line for a horse: bracket, number, chosen mark, name, jockey, popularity and then the
// marks in use. The number counts from 1, and one outside the list gives an empty line.
std::string HorseComboLine(const OddsScreen& s, int h) {
  if (h < 1 || h > static_cast<int>(s.UmaList.size())) return {};
  const TOddsUma& u = s.UmaList[static_cast<size_t>(h - 1)];
  const auto mark = [&](int set) {
    const std::string& m = u.Marks[static_cast<size_t>(set)];
    return m.empty() ? std::string("  ") : m;
  };
  // Appends enough double-byte blanks to fill the width by themselves, then cuts to it. For 24
  // bytes that is 12 blanks, so even an empty name keeps the following columns in place.
  const auto padded = [](const std::string& text, int bytes) {
    std::string t = text;
    for (int i = 0; i < bytes; i += 2) t += SJ(u8"　");
    return LeftBytes(t, bytes);
  };
  std::string line = ZenkakuNum2(u.Wakuban) + SJ(u8"枠") + ZenkakuNum2(h) + SJ(u8"番 ");
  // The mark set is limited to 1 to 8. A zero character is replaced by a space, since it would
  // otherwise end up inside the text.
  line += mark(std::clamp(s.UMarkNo, 1, 8)) + " " + std::string(1, u.BameiMark == '\0' ? ' ' : u.BameiMark);
  line += padded(u.Bamei, 24) + padded(u.Kisyu, 10);
  // The odds record's popularity takes precedence; the one in the horse list fills in when there
  // is no record or it holds 0. If both are 0 the phrase is left out.
  const int rank = s.Odds != nullptr && s.Odds->TanNinki[static_cast<size_t>(h)] != 0
                       ? s.Odds->TanNinki[static_cast<size_t>(h)]
                       : u.TanNinki;
  if (rank != 0) line += ZenkakuNum2(rank) + SJ(u8"番人気");
  for (int set = 1; set <= 8; ++set) {
    // Unused sets are skipped completely, while a used set without a mark still takes up its place
    // with a blank.
    if (!UmaMarkSetInUse(set)) continue;
    const std::string& m = u.Marks[static_cast<size_t>(set)];
    line += TrimBlanks(m).empty() ? SJ(u8" 　") : " " + m;
  }
  return line;
}

// Returns an empty text when there is nothing to show or the kind is out of range, and
// JikeiHtmlOut takes that as the sign that no data is loaded.
std::string JikeiHtmlText(const OddsScreen& screen, int kind) {
  if (screen.TimeSeries.empty() || screen.Odds == nullptr || kind < 0 || kind > 3) return {};
  return JikeiHtmlWriter(screen, kind).Page();
}

void JikeiHtmlOut(OddsScreen& screen, int kind) {
  if (kind < 0 || kind > 3) return;
  const std::string kindText = detail::SjisFromU8(kJikeiHtmlKinds[kind]);
  const std::string name = SelectHtmlOutputFile(kindText + SJ(u8"時系列オッズHTML形式出力ファイル名の指定"), {});
  // Cancelling leaves here, before the window's layout or view has been touched.
  if (name.empty()) return;
  // The grid shows what the file holds.
  screen.WindowMode.SetSlice(odds_mode::kJikeiLayout, "1");
  // Kind 2 leads to view 21, for example. This has to come before the text is built, because the
  // writer reads the screen's state as it is then.
  screen.ShowView(19 + kind);
  const std::string page = JikeiHtmlText(screen, kind);
  // Checked before the file is opened, so that an existing file is left
  // as it was.
  if (page.empty()) {
    Vlm().messenger().Show(SJ(u8"データが取得されていません"));
    return;
  }
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 1)) return;
  file.Write(page);
  file.Close();
}

void OddsJikeiCsvOut(OddsScreen& screen, int tag) {
  const SharedState& sh = Shared();
  const std::string kindText = JikeiCsvKindText(tag);
  const std::string folder(TrimView(sh.JikeiretsuOutputDir));
  Messenger& m = Vlm().messenger();
  std::string name;
  // Joins J, the letter of the kind and the race key. It serves as the suggestion in the dialog
  // and, with automatic naming, as the file name in the failure message.
  const std::string autoName = "J" + std::string(1, JikeiCsvLetter(tag)) + screen.RaceKey + ".CSV";
  // With automatic naming no dialog appears, and name stays empty all the way to the writer, so a
  // usable folder has to be settled here first.
  if (sh.OddsFile.OddsFileFlag.IsOn(kJikeiCsvAutoName)) {
    if (folder.empty()) {
      m.Show(kindText + SJ(u8"出力用のフォルダが指定されていません") + "\r\n\r\n" + SJ(u8"環境設定で指定して下さい"));
      return;
    }
    if (!FolderExists(folder)) {
      if (m.Ask(SJ(u8"指定された時系列オッズCSV形式出力用のフォルダ[") + folder + "]\r\n" +
                SJ(u8"が存在しません.    新しく作成しますか？")) != Answer::kYes) {
        return;
      }
      // The folder is looked up again after creation, so success is reported by its presence as
      // well as by the call.
      if (!CreateFolderQuietly(folder) || !FolderExists(folder)) {
        m.Show(SJ(u8"フォルダ[") + folder + SJ(u8"]を作成できませんでした"));
        return;
      }
    }
  } else {
    // Without automatic naming a missing folder is no obstacle: the general text folder becomes
    // the starting point of the dialog.
    const std::string dir = folder.empty() || !FolderExists(folder) ? sh.TextOutDir : folder;
    name = SelectCsvOutputFile(kindText + SJ(u8"出力ファイル名の指定(上書きのみ)"), AddBackslash(dir) + autoName);
    if (name.empty()) return;
  }
  if (WriteJikeiOddsCsv(screen.RaceKey, screen.RaceMonthDay, tag, screen.runners(), name)) {
    m.Show(kindText + SJ(u8" の出力が終了しました"));
  } else {
    // An empty name means automatic naming was on, so the path for the message is put together
    // from the folder and the automatic name.
    m.Show(kindText + SJ(u8" の出力ができませんでした") + "\r\n" + (name.empty() ? AddBackslash(folder) + autoName : name));
  }
}

}  // namespace zelq
