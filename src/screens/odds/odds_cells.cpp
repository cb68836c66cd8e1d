/*
 * Works out the content and colours of a grid cell from the odds screen's state when the cell is
 * asked for. The constructor gathers the settings and the screen's odds into the context that the
 * cell formatters read; Cell first asks Paints, then hands column and row to the painter of the
 * current view. View 0, the horse table with the bracket quinella beside it, is built here through
 * FormatHorseItem and FormatWakurenCell. Small helpers supply starting cells and look up a horse's
 * odds and popularity; they dereference the odds record, so Paints must have passed first.
 */
#include "screens/odds/odds_cells.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/code_colors.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_series_cells.h"
#include "screens/odds/odds_settings.h"
#include "screens/odds/odds_views.h"

namespace zelq {
namespace {

// The columns of view 0's horse table, by the titles below; the
// bracket-quinella table follows from column 13.
// clang-format off
enum View0Column : int {
  // The values index kView0Titles, so both must keep the same order.
  kView0Waku = 0, kView0Umaban = 1, kView0Mark = 2, kView0Name = 3, kView0Badge = 4, kView0SexAge = 5,
  kView0Jockey = 6, kView0Gap = 7, kView0TanNinki = 8, kView0Tan = 9, kView0FukuNinki = 10, kView0Fuku = 11,
};
// clang-format on
const char8_t* const kView0Titles[12] = {u8"枠", u8"番", u8"印", u8" 馬名", u8"Ｃ", u8"性齢",
                                         u8"　騎手", u8"", u8"人", u8" 単勝", u8"複", u8"  複勝"};

}  // namespace

// Copies the display mode and the switches once, but keeps pointers into the screen for the vote
// marks and the trifecta-derived table. A painter must therefore not outlive its screen, and a
// later change of a copied mode or setting needs a new painter.
OddsCellPainter::OddsCellPainter(const OddsScreen& screen) : s_(screen) {
  const TVLM& v = Vlm();
  ctx_.odds = screen.Odds;
  ctx_.dispMode = screen.DispMode;
  ctx_.voteMarks = screen.VoteMarks.data();
  ctx_.backColor = static_cast<Color>(v.MainWindow.BackColor);
  ctx_.wideEstimate = v.OddsFile.OddsFileFlag.IsOn(odds_file_flag::kWideEstimate);
  ctx_.umatanEstimate = v.OddsFile.OddsFileFlag.IsOn(odds_file_flag::kUmatanEstimate);
  const int n = screen.Odds != nullptr ? screen.Odds->RunnerCount : 0;
  // The length tests come before the key is read. With a key under 2 characters umarenSold becomes
  // false, and under 4 the year stays 0.
  ctx_.umarenSold = screen.RaceKey.size() >= 2 && IsUmarenSold(screen.RaceKey, n);
  ctx_.raceYear =
      screen.RaceKey.size() >= 4 ? FullYear(PartOf(screen.RaceKey, race_key::Year2)) : 0;
  ctx_.umatanFromSanrentan = &screen.UmatanFromSanrentan;
  ctx_.raceKey = screen.RaceKey;
  ctx_.developer = v.DeveloperMode;
  notDispRes_ = screen.WindowMode.IsOn(odds_mode::kNotDispRes);
  rankDisplay_ = screen.WindowMode.IsOn(odds_mode::kNinkiJun);
  rankColors_ = screen.WindowMode.IsOn(odds_mode::kNinkiColor);
  nameHighlight_ = v.MainWindow.WindowFlag.IsOn(25);
  developer_ = v.DeveloperMode;
}

// Views 24 to 26 paint even when no odds flag is set, yet they too need an odds record.
bool OddsCellPainter::Paints() const {
  if (s_.LayingOut || s_.Odds == nullptr) return false;
  const int view = s_.CurrentView;
  return s_.Odds->OddsFlags != 0 || view == 24 || view == 25 || view == 26;
}

// Views 19 to 22 underline the row whatever the window mode; the listed ones do so while
// kLineCursor is on.
bool OddsCellPainter::UnderlinesCursorRow() const {
  const int v = s_.CurrentView;
  if (v >= 19 && v <= 22) return true;
  const bool listed = v == 6 || (v >= 8 && v <= 14) || (v >= 23 && v <= 27) || (v >= 30 && v <= 34);
  return listed && s_.WindowMode.IsOn(odds_mode::kLineCursor);
}

int OddsCellPainter::Runners() const { return s_.shownRunners(); }

double OddsCellPainter::RatePercent(int betType) const {
  return s_.Odds->ReturnRates[static_cast<size_t>(betType)] / 10.0;
}

OddsCell OddsCellPainter::Blank() const {
  OddsCell c;
  c.back = ctx_.backColor;
  return c;
}

OddsCell OddsCellPainter::FromFormat(const CellFormatResult& r, bool selectable) const {
  OddsCell c = Blank();
  c.text = r.text;
  c.font = r.font;
  c.back = r.back;
  c.selectable = selectable;
  return c;
}

// Prefers the odds record and falls back on the horse list when the record has 0. The result is 0
// for a horse outside the runners or without a value in either.
int OddsCellPainter::Popularity(int h) const {
  if (h < 1 || h > Runners()) return 0;
  if (const int p = s_.Odds->TanNinki[static_cast<size_t>(h)]; p != 0) return p;
  return h <= static_cast<int>(s_.UmaList.size()) ? s_.UmaList[static_cast<size_t>(h - 1)].TanNinki : 0;
}

double OddsCellPainter::WinOdds(int h) const {
  return h >= 1 && h <= Runners() ? s_.Odds->TanOdds[static_cast<size_t>(h)] / 10.0 : 0.0;
}

// Popularity 0 means unknown and stays blank. The cap at 255 keeps larger numbers from wrapping in
// the cast.
OddsCell OddsCellPainter::PopularityCell(int p) const {
  OddsCell c = Blank();
  if (p == 0) return c;
  c.text = StrFormat("%2d", p);
  c.back = Top3Color(static_cast<uint8_t>(std::min(p, 255)), c.back, 0);
  return c;
}

OddsCell OddsCellPainter::RankCell(const char* format, int rank) const {
  OddsCell c = Blank();
  c.text = StrFormat(format, rank);
  c.font = vga::kWhite;
  c.back = vga::kTeal;
  return c;
}

OddsCell OddsCellPainter::HeaderCell(int col) const {
  OddsCell c = Blank();
  c.back = vga::kSilver;
  if (s_.CurrentView == 0 && col >= 0 && col < 12) c.text = detail::SjisFromU8(kView0Titles[col]);
  // The mark column is titled by the window's horse mark.
  if (c.text == SJ(u8"印")) c.text = MarkSymbolText(s_.UMarkNo);
  return c;
}

// The switch comes before the IsListView test, so a view with its own painter keeps it. A view
// that matches neither gets a header in row 0 and blank cells below.
OddsCell OddsCellPainter::Cell(int col, int row) const {
  if (!Paints()) return Blank();
  switch (s_.CurrentView) {
    case kOddsViewWinPlaceWaku: return row == 0 ? HeaderCell(col) : View0Cell(col, row);
    case kOddsViewUmaren: return PairTableCell(col, row, false);
    case kOddsViewWide: return PairTableCell(col, row, true);
    case kOddsViewUmatan: return UmatanTableCell(col, row, false);
    case kOddsViewSanrenpuku: return SanrenpukuTableCell(col, row);
    case kOddsViewSanrentan: return SanrentanTableCell(col, row);
    case kOddsViewWakurenNinki: return WakurenListCell(col, row);
    case kOddsViewUmarenNinki: return UmarenListCell(col, row, false);
    case kOddsViewWideNinki: return UmarenListCell(col, row, true);
    case kOddsViewUmatanNinki: return UmatanListCell(col, row);
    case kOddsViewSanrenpukuNinki: return SanrenpukuListCell(col, row, false);
    case kOddsViewSanrenpukuHorseNinki: return SanrenpukuListCell(col, row, true);
    case kOddsViewSanrentanNinki: return SanrentanListCell(col, row, false);
    case kOddsViewSanrentanHorseNinki: return SanrentanListCell(col, row, true);
    case kOddsViewNinkiMatrix: return MatrixCell(col, row);
    case kOddsViewTanFukuSeries: case kOddsViewTanSeries: case kOddsViewFukuSeries:
    case kOddsViewRenSeries: return SeriesCellPainter(s_, *this).Cell(col, row, s_.frame().rows);
    case kOddsViewByHorse: return UmaOddsCell(col, row);
    case kOddsViewMakeRen: case kOddsViewMakeSanrenpuku: case kOddsViewMakeSanrentan:
      return MadeBetCell(s_, *this, col, row);
    case kOddsViewVirtualUmatanWide: return UmatanTableCell(col, row, true);
    default: break;
  }
  if (IsListView(s_.CurrentView)) return ItemViewCell(col, row);
  return row == 0 ? HeaderCell(col) : Blank();
}

// Columns 13 to 21 belong to the bracket quinella and are filled regardless of the number of
// runners. In the horse table the row is the horse number, and rows past the last runner stay
// blank.
OddsCell OddsCellPainter::View0Cell(int col, int row) const {
  const int n = Runners();
  if (col >= 13 && col <= 21) {
    // The bracket-quinella table: five blocks of a label and an odds
    // column, bracket k + 1 with its partners, then folded bracket 8 - k.
    const int k = (col - 13) / 2;
    // z is the partner bracket that the upper part reaches in this row, and its value also
    // separates the parts. For k = 0, row 2 gives z = 1 and pair 1-1, row 9 pair 1-8, row 11 (z =
    // 10) the title of bracket 8, and row 12 pair 8-8.
    const int z = k + row - 1;
    const int f = 8 - k;
    int a = 0, b = 0;
    if (z >= k + 1 && z <= 8) {
      a = k + 1;
      b = z;
    } else if (row - 1 <= 11 && z >= 11) {
      a = f;
      // The folded part ends at row 12, so b stops at 8. For k = 1, rows 11 and 12 give 7-7 and
      // 7-8.
      b = row - 4;
    }
    const OddsResultHits hits(*s_.Odds, notDispRes_);
    if ((col - 13) % 2 == 0) {  // label
      OddsCell c = Blank();
      if (a == 0) return c;
      c.text = StrFormat("%1d-%1d", a, b);
      c.back = hits.IsWakurenHit(a, b) ? odds_colors::kHitColor : vga::kSilver;
      return c;
    }
    OddsCell c = Blank();
    // Tested before a == 0, because the title rows hold no pair and would otherwise stay blank.
    if (row == 1 || z == 10) {
      c.text = StrFormat(SJ(u8" %2s 枠").c_str(), ZenkakuNum2(row == 1 ? k + 1 : f).c_str());
      c.back = vga::kLime;
      return c;
    }
    if (a == 0) return c;
    return FromFormat(FormatWakurenCell(ctx_, a, b), true);
  }
  const int h = row;
  if (h > n || col > 12) return Blank();
  // Null when the horse list is shorter than the number of runners; the branches below that read
  // it test for that.
  const TOddsUma* u = h <= static_cast<int>(s_.UmaList.size()) ? &s_.UmaList[static_cast<size_t>(h - 1)] : nullptr;
  switch (col) {
    case kView0Waku: {
      OddsCell c = Blank();
      if (u == nullptr) return c;
      if (u->Wakuban == 0) {
        c.text = SJ(u8"仮");
        return c;
      }
      return FormatHorseItem(h, kItemWaku);
    }
    case kView0Umaban: {
      OddsCell c = Blank();
      c.text = StrFormat("%2d", h);
      return c;
    }
    case kView0Mark: return FormatHorseItem(h, kItemWindowMark);
    case kView0Name: return FormatHorseItem(h, kItemName);
    case kView0Badge: return FormatHorseItem(h, kItemBadge);
    case kView0SexAge: {
      OddsCell c = Blank();
      if (u == nullptr) return c;
      c.text = std::string(SexName(u->Sex));
      // Both keys must hold at least 4 characters for the age to be worked out; otherwise the sex
      // stands alone.
      if (u->UmaKey.size() >= 4 && s_.RaceKey.size() >= 4) {
        c.text += StrFormat("%d", UmaAgeAtYear(u->UmaKey, PartOf(s_.RaceKey, race_key::Year2)));
      }
      c.font = SexFontColor(u->Sex);
      return c;
    }
    case kView0Jockey: return FormatHorseItem(h, kItemJockey);
    case kView0TanNinki: return FormatHorseItem(h, kItemTanNinki);
    case kView0Tan: return FormatHorseItem(h, kItemTan);
    case kView0FukuNinki: return FormatHorseItem(h, kItemFukuNinki);
    case kView0Fuku: {
      // The shared item formatter fills the cell first; the silver font for an excluded horse then
      // replaces the font it chose.
      OddsCell c = FormatHorseItem(h, kItemFuku);
      if (u != nullptr && u->Excluded) c.font = vga::kSilver;
      return c;
    }
    default: return Blank();
  }
}

}  // namespace zelq
