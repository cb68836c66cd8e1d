/*
 * Works out what the silks panel shows without touching a widget. FukuCellLook turns a column into
 * a runner index, checks it against the card and hands the cell to one of the shared look
 * functions, each of which changes only its part of a FukuCell that already holds the base
 * colours. The horse-number text needs the neighbouring numbers too, so it asks for them through a
 * callback, which lets the rule run without a RaceCard. The height functions are plain arithmetic,
 * apart from the kept height written back through a pointer.
 */
#include "screens/racecard/card/card_silks_panel.h"

#include <algorithm>
#include <utility>

#include "foundation/code_colors.h"
#include "foundation/mark_colors.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/intake_state.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Searches by horse number, not by position, so gaps or another order in the list do no harm; the
// first match wins and an unknown number gives null.
const O_UD* RunnerNumbered(const RaceCard& card, int number) {
  for (const O_UD& r : card.runners) {
    if (r.OUUmaban == number) return &r;
  }
  return nullptr;
}

}  // namespace

// Does no range check: with 18 columns reversed, column 0 gives 17 and column 18 gives -1, so
// callers must test the result.
int FukuColToRunner(int col, int colCount, bool reverse) {
  return reverse ? colCount - col - 1 : col;
}

FukuGridSize SizeFukuGrid(bool small) {
  FukuGridSize s;
  if (small) {
    s.colWidth = 43;
    s.rowHeight[0] = 14;
    s.rowHeight[1] = 34;
    for (int r = 2; r < kFukuRows; ++r) s.rowHeight[r] = 14;
  }
  return s;
}

int BottomAreaHeight(const FukuGridSize& size, bool keepHeight, int* kept, int clientHeightLimit) {
  // `kept` is read or written on every call that gets past the flag and must not be null. With a
  // limit of 800 a kept height from 40 to 560 is used as it is.
  if (keepHeight && *kept >= 40 && *kept <= 0.7 * clientHeightLimit) return *kept;
  // The normal sizes give 14 + 117 + 5 = 136, the small ones 14 + 90 + 5 = 109.
  int h = 14;
  for (int r : size.rowHeight) h += r + 1;
  *kept = h;
  return h;
}

int ClientHeightAfterBottomToggle(int clientHeight, bool visibleNow, int areaHeight,
                                  int splitterHeight) {
  // The same minimum of 50 applies to hiding and showing, so a toggle there and back with equal
  // heights restores the window's size.
  const int change = std::max(areaHeight, 50) + splitterHeight;
  return visibleNow ? clientHeight - change : clientHeight + change;
}

std::string FukuNumberText(const RaceCard& card, int index) {
  if (index < 0 || index >= static_cast<int>(card.runners.size())) return {};
  const O_UD& r = card.runners[static_cast<size_t>(index)];
  return FukuNumberTextOf(r.OUUmaban, [&card](int number) {
    const O_UD* o = RunnerNumbered(card, number);
    return o != nullptr ? FukuFrameOwner{o->OUWakuban, o->OUOwnrCode, true} : FukuFrameOwner{};
  });
}

// With 5, 6 and 7 in one frame and of one owner, 5 stays plain, 6 gets bars and 7 gets "##7##".
std::string FukuNumberTextOf(int b, const std::function<FukuFrameOwner(int)>& frameOwnerOf) {
  const std::string number = StrFormat("%1d", b);
  const std::string bars = SJ(u8"〓") + number + SJ(u8"〓");
  const FukuFrameOwner r = frameOwnerOf(b);
  // A number without a runner has frame 0 and ends here. Owner codes of 0 or less must not be
  // compared, or horses without a known owner would match each other.
  if (r.frame == 0 || b <= 1 || r.owner <= 0) return number;
  const FukuFrameOwner prev = frameOwnerOf(b - 1);
  const FukuFrameOwner prev2 = b > 2 ? frameOwnerOf(b - 2) : FukuFrameOwner{};
  const auto same = [&r](const FukuFrameOwner& o) { return o.found && o.frame == r.frame && o.owner == r.owner; };
  if (same(prev)) {
    if (b == 2) return bars;
    return same(prev2) ? "##" + number + "##" : bars;
  }
  // The horse just before has another owner but the one before it matches: with owners X, Y, X on
  // 6, 7, 8 in one frame, 8 gets bars.
  if (prev.found && prev.frame == r.frame && b > 2 && same(prev2)) return bars;
  return number;
}

void FukuFrameNumberLook(FukuCell& c, std::string text, uint8_t frame) {
  CellStyle& st = c.paint.style;
  c.paint.text = std::move(text);
  st.back = WakuColor(frame);
  st.text = WakuFontColor(frame);
  st.draw = CellDraw::kCentre;
}

void FukuSilksLook(FukuCell& c, int32_t ownerCode) {
  c.silks = ownerCode > 0;
  c.ownerCode = ownerCode;
  c.paint.style.draw = CellDraw::kNone;
}

void FukuJockeyLook(FukuCell& c, const KCRecord& kisi) {
  // Without a jockey code the cell keeps its empty text and base colours.
  if (kisi.KCCode <= 0) return;
  CellStyle& st = c.paint.style;
  c.paint.text = kisi.KCName.str();
  st.text = ShozokuColor(kisi.KCArea);
  // The present back colour is passed in, so the caller must set it before this call.
  st.back = GetCKColor(kisi.KCCode, 0, static_cast<int>(st.back));
}

void FukuHorseNameLook(FukuCell& c, const UmaIndexEntry& horse, int col) {
  CellStyle& st = c.paint.style;
  c.pointSize = 8;
  st.text = vga::kMaroon;
  // Stripes follow the column, not the runner, so they alternate the same way in reverse order.
  if (col % 2 == 1) st.back = GridBgColor(true);
  c.paint.text = horse.UXName.str();
  // Comes after the stripe so that the check colour replaces it.
  if (Shared().MainWindow.WindowFlag.IsOn(25) && CheckHorses().FindCheckHorse(horse.UXCode.view()) >= 0) {
    st.back = 0xFFFF80;
  }
}

FukuCell FukuCellLook(const RaceCard& card, int col, int row, int colCount, bool reverse,
                      bool popularity) {
  FukuCell c;
  CellStyle& st = c.paint.style;
  st.back = GridBgColor(false);
  st.text = vga::kBlack;
  const int index = FukuColToRunner(col, colCount, reverse);
  // The runner list and runnerCount can differ in length, so the index has to lie within both.
  if (index < 0 || index >= static_cast<int>(card.runners.size()) || index >= card.runnerCount) {
    c.paint.skip = true;
    return c;
  }
  const O_UD& r = card.runners[static_cast<size_t>(index)];
  switch (row) {
    case kFukuNumber:
      FukuFrameNumberLook(c, FukuNumberText(card, index), r.OUWakuban);
      break;
    case kFukuSilks:
      FukuSilksLook(c, r.OUOwnrCode);
      break;
    case kFukuJockey:
      FukuJockeyLook(c, r.OUKisi);
      break;
    case kFukuHorseName:
      FukuHorseNameLook(c, r.OUIndex, col);
      break;
    case kFukuMark:
      st.draw = CellDraw::kCentre;
      if (popularity) {
        if (r.OUNinki != 0) c.paint.text = StrFormat("%1d ", r.OUNinki) + SJ(u8"人");
        // The cap at 255 comes before the narrowing to 8 bits; otherwise a value of 257 would wrap
        // to 1 and be coloured as the first favourite.
        st.back = Top3Color(static_cast<uint8_t>(std::min<int>(r.OUNinki, 255)), st.back, 0);
        // Places 1 to 3 keep the black text; other runners are maroon from odds of 10.0 and blue
        // below.
        if (r.OUNinki < 1 || r.OUNinki > 3) st.text = r.OUTanOdds >= 10.0 ? vga::kMaroon : vga::kBlue;
      } else {
        c.paint.text = r.OUUmaMark[0].str();
        st.text = TextColorOfKind(1);
      }
      break;
    default:
      c.paint.skip = true;
      break;
  }
  return c;
}

// The count includes the runner whose result stopped the loop, and the progress display is ended
// after an early stop as well.
int DownloadAllFuku(const RaceCard& card, const std::function<int(int)>& fetch) {
  const int n = static_cast<int>(card.runners.size());
  Shared().BeginProgress(n);
  int asked = 0;
  for (int i = 0; i < n; ++i) {
    Shared().SetProgressPosition(i + 1);
    ++asked;
    // A result of -1 lets the loop go on to the next runner; -2 ends it.
    if (fetch(card.runners[static_cast<size_t>(i)].OUOwnrCode) < -1) break;
  }
  Shared().EndProgress();
  return asked;
}

int DownloadAllFuku(const RaceCard& card) {
  return DownloadAllFuku(card, [](int owner) { return Intake().DownloadFukuData(owner, {}, 1); });
}

int SilksPanelGrid::ColumnCount() const { return card_.runnerCount; }

}  // namespace zelq
