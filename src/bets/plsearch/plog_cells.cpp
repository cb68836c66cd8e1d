// The cells of the profit-and-loss search's grid: which field feeds which
// column, the formats and the colours.
#include "bets/plsearch/plog_cells.h"

#include <algorithm>
#include <array>

#include "bets/plsearch/plog_sort.h"
#include "bets/plsearch/plog_tally.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/vga_colors.h"

namespace zelq {
namespace {

// Widths in characters by column number, in the same order as the titles and the cases of
// PlogCellOf. The three must change together: too few widths would still compile and leave 0 for
// the rest.
constexpr std::array<int, kPlogColumns> kPlogChars{6, 7, 5, 12, 4, 4, 4, 15, 2, 6,
                                                   2, 4, 8, 10, 8, 8, 8, 10, 40};

// Only the sign matters, and clamping before the cast keeps it: 4294967296 cut to 32 bits would
// turn into 0.
Color PlogSignColor(int64_t amount) {
  return PlusMinusColor(false, static_cast<int>(std::clamp<int64_t>(amount, -1, 1)));
}

long long Ll(int64_t v) { return static_cast<long long>(v); }

// Column 13: the return, the unsettled mark or the refund.
void ReturnCell(PsumCell& c, const TPlogData& row, const PlogFigures& fig, bool bought) {
  if (row.Status == kPlogUnsettled) {
    c.text = SJ(u8" (未確定)");
    c.Back(vga::kLime);
  } else if (bought) {
    c.text = StrFormat("%10lld", Ll(fig.Pay));
  }
  // A refund's background replaces the lime of an unsettled race, but its text appears only where
  // the cell is blank or 0, so a real return or the unsettled mark stays readable.
  if (row.RefundUnits <= 0) return;
  c.Back(plog_color::kLightOrange);
  if (c.text.empty() || TrimView(c.text) == "0") {
    const int64_t yen = static_cast<int64_t>(row.RefundUnits) * 100;
    // The column is 10 bytes wide. 9999 units are 999900 yen, which with the two-byte kanji and
    // the brackets fills all 10; from 10000 units a seventh digit would overflow, so the kanji is
    // dropped.
    const std::string refund = row.RefundUnits < 10000
                                   ? SJ(u8"(返") + StrFormat("%lld", Ll(yen)) + ")"
                                   : "(" + StrFormat("%lld", Ll(yen)) + ")";
    c.text = StrFormat("%10s", refund.c_str());
  }
}

}  // namespace

std::string PlogColumnTitle(int column) {
  static const std::array<std::string, kPlogColumns> kTitles{
      SJ(u8"日付"),          SJ(u8"開催 Ｒ"),    SJ(u8"発走"),
      SJ(u8"レース名"),      SJ(u8"R印1"),       SJ(u8"R印2"),
      SJ(u8"R印3"),          SJ(u8" １着馬名"),  SJ(u8"頭"),
      SJ(u8"距離"),          SJ(u8"状"),         SJ(u8"点数"),
      SJ(u8"購入額計"),      SJ(u8"  払戻額計"), SJ(u8"    損益"),
      SJ(u8"  回収率"),      SJ(u8"最高配当"),   SJ(u8" 損益累計"),
      SJ(u8"買い目コメント")};
  if (column < 0 || column >= kPlogColumns) return {};
  return kTitles[static_cast<size_t>(column)];
}

int PlogColumnChars(int column) {
  if (column < 0 || column >= kPlogColumns) return 0;
  return kPlogChars[static_cast<size_t>(column)];
}

PsumCell PlogTitleCell(const PlogScreen& s, int column) {
  PsumCell c;
  c.text = PlogColumnTitle(column);
  if (column == s.Order.Column) {
    c.font = vga::kBlack;
    c.Back(vga::kAqua);
  } else {
    c.font = vga::kWhite;
    c.Back(vga::kBlue);
  }
  return c;
}

// Rows outside the filter are drawn in silver without the special font colours, and their return
// rate and running total stay blank. The figures depend on s.TypeChoice; when they hold no points,
// the points, stake and balance cells are left empty.
PsumCell PlogCellOf(const PlogScreen& s, const TPlogData& row, int column) {
  PsumCell c;
  const bool passes = s.Passes(row);
  c.font = passes ? vga::kBlack : vga::kSilver;
  const PlogFigures fig = FiguresFor(row, s.TypeChoice);
  const bool bought = fig.Tensu > 0;
  const std::string& key = row.RaceKey8;
  switch (column) {
    case 0:
      if (key.size() >= 4) c.text = key.substr(2, 2) + row.Month + row.Day;
      break;
    case 1:
      if (key.size() >= 8) {
        // Key "05031811" gives place 5 and race 11, shown as "1", the place letter and "8 11".
        const int place = (key[0] - '0') * 10 + (key[1] - '0');
        const int race = (key[6] - '0') * 10 + (key[7] - '0');
        c.text = std::string(1, key[4]) + PlaceLetter(place) + std::string(1, key[5]) +
                 StrFormat(" %2d", race);
      }
      break;
    case 2:
      if (row.HassoTime.size() >= 4)
        c.text = row.HassoTime.substr(0, 2) + ":" + row.HassoTime.substr(2, 2);
      break;
    case 3:
      c.text = row.RaceName;
      if (passes) c.font = vga::kBlue;
      break;
    case 4:
    case 5:
    case 6: {
      const std::string& mark = row.RMark[static_cast<size_t>(column - 4)];
      if (passes) {
        // RaceMarkCell replaces the whole cell, so the font chosen above is put back when the mark
        // has no text. Rows outside the filter take the text from bytes 2-5 of the mark directly
        // and stay silver.
        const Color font = c.font;
        c = RaceMarkCell(mark);
        if (c.text.empty()) c.font = font;
      } else if (mark.size() >= 6 && !TrimView(std::string_view(mark).substr(2, 4)).empty()) {
        c.text = mark.substr(2, 4);
      }
      break;
    }
    case 7:
      c.text = row.WinnerName;
      if (passes) {
        // In CP932 the second byte of a two-byte character is 0x40 or above, so a digit found here
        // is a real digit and not half of a kanji.
        const bool digit =
            row.WinnerName.size() > 1 && row.WinnerName[1] >= '0' && row.WinnerName[1] <= '9';
        c.font = digit ? vga::kRed : vga::kMaroon;
      }
      break;
    case 8:
      c.text = StrFormat("%2d", row.Tosu);
      break;
    case 9:
      c.text = std::string(SurfaceLetterJ(row.CourseFlags)) + StrFormat("%4d", row.Kyori);
      if (passes) {
        const int bits = row.CourseFlags & 0x03;
        c.font = bits == 0 ? vga::kBlue : bits == 1 ? vga::kBlack : vga::kGreen;
      }
      break;
    case 10:
      c.text = std::string(BabaLetter(row.Baba));
      if (passes && (row.Baba == 3 || row.Baba == 4)) c.font = vga::kBlue;
      break;
    case 11:
      if (bought) c.text = StrFormat("%4d", fig.Tensu);
      break;
    case 12:
      if (bought) c.text = StrFormat("%8lld", Ll(fig.Stake));
      break;
    case 13:
      ReturnCell(c, row, fig, bought);
      break;
    case 14:
      if (!bought) break;
      c.text = StrFormat("%8lld", Ll(fig.Pay - fig.Stake));
      if (passes) {
        // The background needs both a return that covers the stake and RowWon at the border rate;
        // breaking even passes the first test with a difference of 0.
        if (fig.Pay >= fig.Stake && RowWon(fig, s.BorderRate)) c.Back(plog_color::kLightCyan);
        c.font = PlogSignColor(fig.Pay - fig.Stake);
      }
      break;
    case 15:
      // The stake test prevents a division by zero. A return of 1500 on a stake of 1200 shows
      // 125.0%.
      if (bought && passes && fig.Stake > 0) {
        c.text = StrFormat("%7.1f%%",
                           static_cast<double>(fig.Pay) * 100.0 / static_cast<double>(fig.Stake));
        c.font = PlogSignColor(fig.Pay - fig.Stake);
      }
      break;
    case 16:
      // MaxPay is in units of 10 yen, so 1234 shows as 12340; the cast makes the product 64-bit.
      if (fig.MaxPay > 0) c.text = StrFormat("%8lld", Ll(static_cast<int64_t>(fig.MaxPay) * 10));
      break;
    case 17:
      if (bought && passes) {
        c.text = StrFormat("%10lld", Ll(row.CumShushi));
        c.font = PlogSignColor(row.CumShushi);
      }
      break;
    case 18:
      c.text = row.Memo;
      break;
    default:
      break;
  }
  return c;
}

int PlogGrid::ColumnCount() const { return kPlogColumns; }

// Only the row is checked, since it indexes Shown; PlogCellOf answers an unknown column with an
// empty text.
GridCell PlogGrid::Cell(int row, int column) const {
  if (row < 0 || row >= RowCount()) return {};
  GridCell c = PlainBackCell(PlogCellOf(s_, *s_.Shown[static_cast<size_t>(row)], column));
  c.uiGothic = column == kPlogWinnerColumn;
  c.textTop = true;
  return c;
}

}  // namespace zelq
