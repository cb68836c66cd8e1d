// The racing-silks grid of the results window.
#include "screens/results/race/results_silks.h"

#include <algorithm>

#include "foundation/code_colors.h"
#include "foundation/finish_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/intake_state.h"

namespace zelq {

// Numbers outside 1..EntryCount in displayOrder are dropped, so each result can index Runners as n
// - 1. Mirroring comes last and so applies to both orders: with 5 entries, an order of 3, 0, 5
// becomes 3, 5 and then 5, 3.
std::vector<int> ResultSilksColumns(const S_SD& sd, const std::vector<int>& displayOrder,
                                    const ResultSilksOptions& o) {
  std::vector<int> cols;
  if (o.byNumber) {
    for (int n = 1; n <= sd.EntryCount; ++n) cols.push_back(n);
  } else {
    for (const int n : displayOrder) {
      if (n >= 1 && n <= sd.EntryCount) cols.push_back(n);
    }
  }
  if (o.reverse) std::reverse(cols.begin(), cols.end());
  return cols;
}

std::string ResultSilksNumberText(const S_SD& sd, int n) {
  return FukuNumberTextOf(n, [&sd](int number) {
    // The callback does its own range check, so a number with no runner gives a default owner
    // instead of reading outside Runners.
    if (number < 1 || number > sd.EntryCount) return FukuFrameOwner{};
    const SU_SD& r = sd.Runners[static_cast<size_t>(number - 1)];
    return FukuFrameOwner{r.Wakuban, r.OwnerCode, true};
  });
}

FukuCell ResultSilksCell(const S_SD& sd, int n, int row, int col, const ResultSilksOptions& o) {
  FukuCell c;
  CellStyle& st = c.paint.style;
  // Defaults for every row; the cases below replace what they need.
  st.back = GridBgColor(false);
  st.text = vga::kBlack;
  // This guard comes before the Runners lookup and also leaves row 5 as the sole row reaching the
  // default case.
  if (n < 1 || n > sd.EntryCount || row < 0 || row >= kResultSilksRows) {
    c.paint.skip = true;
    return c;
  }
  const SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
  switch (row) {
    case kSilksRowNumber:
      FukuFrameNumberLook(c, ResultSilksNumberText(sd, n), r.Wakuban);
      break;
    case kSilksRowChakujun:
      c.paint.text = ChakuText(r.Chakujun, r.IjoCode);
      st.draw = CellDraw::kCentre;
      st.back = r.Chakujun == 1 ? vga::kYellow : r.Chakujun == 2 ? vga::kAqua : r.Chakujun == 3 ? vga::kLime
                                                                                              : vga::kSilver;
      break;
    case kSilksRowSilks:
      FukuSilksLook(c, r.OwnerCode);
      break;
    case kSilksRowJockey:
      FukuJockeyLook(c, r.Kisi);
      break;
    case kSilksRowName:
      FukuHorseNameLook(c, r.Horse, col);
      break;
    default:
      st.draw = CellDraw::kCentre;
      if (o.popularity) {
        // Popularity 0 leaves the text empty.
        if (r.Ninki != 0) c.paint.text = StrFormat(" %1d ", r.Ninki) + SJ(u8"人");
        st.back = Top3Color(r.Ninki, st.back, 0);
      } else {
        c.paint.text = r.UmaMarks[0];
        st.text = TextColorOfKind(1);
      }
      break;
  }
  return c;
}

// The count includes the runner whose fetch ended the loop: results 0, -1, -2 return 3, since -1
// does not stop it.
int DownloadResultSilks(const S_SD& sd, const std::function<int(int)>& fetch) {
  const int n = sd.EntryCount;
  Shared().BeginProgress(n);
  int asked = 0;
  for (int i = 1; i <= n; ++i) {
    Shared().SetProgressPosition(i);
    ++asked;
    // Leaves the loop rather than the function, so EndProgress still closes the progress begun
    // above.
    if (fetch(sd.Runners[static_cast<size_t>(i - 1)].OwnerCode) < -1) break;
  }
  Shared().EndProgress();
  return asked;
}

int DownloadResultSilks(const S_SD& sd) {
  return DownloadResultSilks(sd, [](int owner) { return Intake().DownloadFukuData(owner, {}, 1); });
}

}  // namespace zelq
