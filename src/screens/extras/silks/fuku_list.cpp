/*
 * Turns the runners of a race into the columns and cells of the racing-silks list. AddEntry
 * collects them, BuildOrder gives them places, and ColumnEntry maps a shown column to an entry,
 * which Cell then turns into text and colours. BuildOrder reads `runners` and the entries, so it
 * has to run after both are set and before columns are asked for by arrival. Entries are indexed
 * from 0, but order_ stores them from 1 so that 0 can mean an empty place.
 */
#include "screens/extras/silks/fuku_list.h"

#include <algorithm>

#include "foundation/code_colors.h"
#include "foundation/finish_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "intake/intake_state.h"
#include "userdata/marks_horse.h"

namespace zelq {

// A runner with an owner code outside the range is dropped without notice, so count() can be lower
// than `runners`. The six numbers in a row are all int: swapping two of them still compiles.
void FukuList::AddEntry(int32_t ownerCode, const std::string& horseKey, const KCRecord& jockey,
                        int ijoCode, int chakujun, int nyusen, int ninki, int umaban, int wakuban,
                        const std::string& name) {
  if (ownerCode < 1 || ownerCode > 999999) return;
  TFukuData e;
  e.name = name;
  e.horseKey = horseKey.substr(0, 8);
  e.ownerCode = ownerCode;
  e.wakuban = static_cast<uint8_t>(wakuban);
  e.umaban = static_cast<uint8_t>(umaban);
  e.ninki = static_cast<uint8_t>(ninki);
  e.nyusen = static_cast<uint8_t>(nyusen);
  e.chakujun = static_cast<uint8_t>(chakujun);
  e.ijoCode = static_cast<uint8_t>(ijoCode);
  e.jockey = jockey;
  entries_.push_back(std::move(e));
}

// Entries take places in list order. A taken place sends a runner on to the next free one, and a
// runner without an arrival order fills from the back. With 5 runners and arrivals 1, 1, 0 the
// places are 1, 2 and 5.
void FukuList::BuildOrder() {
  order_.fill(0);
  // The upper bound keeps the places inside order_.
  const int last = std::clamp(runners, 0, kFukuPlaces);
  const auto freeAt = [this](int p) { return order_[static_cast<size_t>(p - 1)] == 0; };
  for (size_t i = 0; i < entries_.size(); ++i) {
    // An arrival order past the runners (a broken record) counts as none.
    const int a = entries_[i].nyusen <= last ? entries_[i].nyusen : 0;
    int place = 0;
    if (a > 0) {
      for (int p = a; p <= last && place == 0; ++p)
        if (freeAt(p)) place = p;
    } else {
      for (int p = last; p >= 1 && place == 0; --p)
        if (freeAt(p)) place = p;
    }
    if (place > 0) order_[static_cast<size_t>(place - 1)] = static_cast<int>(i + 1);
  }
}

// Mirroring comes first, then the arrival map: with 3 entries mirrored, column 0 becomes 2, and
// order_[2] = 1 gives entry 0. An empty place holds 0 and so gives -1.
int FukuList::ColumnEntry(int col) const {
  const int n = count();
  if (col < 0 || col >= n) return -1;
  const int c = mirrored ? n - 1 - col : col;
  if (!byArrival) return c;
  return c < kFukuPlaces ? order_[static_cast<size_t>(c)] - 1 : -1;
}

FukuCell FukuList::Cell(int col, int row) const {
  FukuCell c;
  CellStyle& st = c.paint.style;
  st.back = GridBgColor(false);
  st.text = vga::kBlack;
  const int index = ColumnEntry(col);
  if (index < 0) {
    c.paint.skip = true;
    return c;
  }
  const TFukuData& e = entries_[static_cast<size_t>(index)];
  switch (row) {
    case kFukuNumber: {
      // Finds a runner by horse number; a number without an entry gives a default FukuFrameOwner.
      const auto frameOwner = [this](int number) {
        for (const TFukuData& x : entries_) {
          if (x.umaban == number) return FukuFrameOwner{x.wakuban, x.ownerCode, true};
        }
        return FukuFrameOwner{};
      };
      FukuFrameNumberLook(c, FukuNumberTextOf(e.umaban, frameOwner), e.wakuban);
      break;
    }
    case kFukuSilks:
      FukuSilksLook(c, e.ownerCode);
      break;
    case kFukuJockey:
      FukuJockeyLook(c, e.jockey);
      break;
    case kFukuHorseName: {
      UmaIndexEntry horse;
      horse.UXCode = e.horseKey;
      horse.UXName = e.name;
      FukuHorseNameLook(c, horse, col);
      break;
    }
    default:
      st.draw = CellDraw::kCentre;
      if (bottom == FukuBottom::kPopularity) {
        c.paint.text = StrFormat("%1d", e.ninki) + SJ(u8" 人");
        st.back = Top3Color(e.ninki, st.back, 0);
      } else if (bottom == FukuBottom::kFinish) {
        c.paint.text = ChakuText(e.chakujun, e.ijoCode);
        if (e.chakujun >= 1 && e.chakujun <= 3) {
          st.back = Top3Color(e.chakujun, st.back, 0);
        } else {
          st.back = vga::kSilver;
        }
      } else {
        // The horse number is padded to two digits, so 5 adds "05" to the race key.
        c.paint.text = GetUmaMark(raceKey + StrFormat("%2.2d", e.umaban), 1);
        st.text = TextColorOfKind(1);
      }
      break;
  }
  return c;
}

int FukuList::ClientHeight() const {
  const FukuGridSize s = Size();
  int h = 0;
  for (int r : s.rowHeight) h += r;
  return h + kFukuRows + 6;
}

// The count includes the request that stopped the loop: a -2 on the third entry returns 3, while a
// -1 goes on. Leaving by break lets EndProgress run in either case.
int FukuList::FetchAll(const std::function<int(int32_t)>& fetch) const {
  const int n = count();
  Shared().BeginProgress(n);
  int asked = 0;
  for (int i = 0; i < n; ++i) {
    Shared().SetProgressPosition(i + 1);
    ++asked;
    const int32_t owner = entries_[static_cast<size_t>(i)].ownerCode;
    if ((fetch ? fetch(owner) : Intake().DownloadFukuData(owner, {}, 1)) < -1) break;
  }
  Shared().EndProgress();
  return asked;
}

}  // namespace zelq
