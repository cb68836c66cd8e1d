// SortHorses: the horse order of the item views, sorted by a chosen item.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/str_format.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_settings.h"
#include "screens/odds/odds_views.h"

namespace zelq {
namespace {

// The part of a horse's sort key that its item gives (before the common
// win-odds tail); "\xFF" for a missing value, which sorts after every digit.
std::string SortItemPart(const OddsScreen& s, int item, int h) {
  const TOddsData& o = *s.Odds;
  const OddsShareSums& m = s.ShareSums;
  const size_t x = static_cast<size_t>(h);
  const auto less10 = [](double share) { return StrFormat("%8.4f", 10.0 - share); };
  const auto orMissing = [&less10](double share) { return share > 0 ? less10(share) : std::string("\xFF"); };
  switch (item) {
    case 11: return less10(m.UmatanFirst[x]);
    case 12: return orMissing(m.UmatanSecond[x]);
    case 13: return less10(m.SanrentanFirst[x]);
    case 14:
    case 24:
    case 25: return StrFormat("%8d%8d", o.FukuOddsLow[x] > 0 ? o.FukuOddsLow[x] : 99999999, o.FukuOddsHigh[x]);
    case 26: return StrFormat("%8d%8d", o.FukuOddsHigh[x] > 0 ? o.FukuOddsHigh[x] : 99999999, o.FukuOddsLow[x]);
    case 15: return less10(m.Sanrenpuku[x]);
    case 16:
    case 18: return less10(m.Ren[x]);
    case 17: return less10(m.UmatanFirst[x] + m.UmatanSecond[x]);
    case 19: return less10(m.Wide[x]);
    case 20: return m.SanrentanSecond[x] > 0 ? "A" + less10(m.SanrentanSecond[x]) : std::string("\xFF");
    case 21: return m.SanrentanThird[x] > 0 ? "A" + less10(m.SanrentanThird[x]) : std::string("\xFF");
    case 22: {
      if (s.WindowMode.IsOn(odds_mode::kNotDispRes)) return {};
      int place = 0;
      for (int p = 1; p <= kResultPlaces && place == 0; ++p) {
        if (o.Chakujun[static_cast<size_t>(p)] == h) place = p;
      }
      return StrFormat("%2d", place == 0 ? 99 : place);
    }
    case 23: return o.TanNinki[x] != 0 ? StrFormat("%2.2d", o.TanNinki[x]) : std::string("\xFF");
    case 40: return less10(m.SanrentanTotal[x]);
    case 58: {
      const uint16_t futan = h <= static_cast<int>(s.UmaList.size()) ? s.UmaList[x - 1].Futan : 0;
      return StrFormat("%3d", futan);
    }
    case 6: return h <= static_cast<int>(s.UmaList.size()) ? s.UmaList[x - 1].Bamei : std::string();
    default: return {};  // win odds order
  }
}

}  // namespace

void OddsScreen::SortHorses(int item, int listNo) {
  if (listNo < 0 || listNo >= static_cast<int>(SortedHorses.size()) || Odds == nullptr) return;
  if (item < 0) item = SortModes[static_cast<size_t>(listNo)];
  SortModes[static_cast<size_t>(listNo)] = item;
  auto& order = SortedHorses[static_cast<size_t>(listNo)];
  order.fill(0);
  const int n = std::clamp(Odds->RunnerCount, 0, 18);
  std::vector<std::pair<std::string, int>> keys;
  for (int h = 1; h <= n; ++h) {
    const size_t x = static_cast<size_t>(h);
    const int listNinki = h <= static_cast<int>(UmaList.size()) ? UmaList[x - 1].TanNinki : 0;
    std::string key;
    if (item == 1 || item == 2) {
      key = StrFormat("%2d", h);
    } else {
      key = SortItemPart(*this, item, h) +
            StrFormat("%8d%3d%3d", Odds->TanOdds[x] > 0 ? Odds->TanOdds[x] : 99999999, Odds->TanNinki[x], listNinki);
    }
    keys.emplace_back(std::move(key), h);
  }
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keys.size(); ++i) order[i] = static_cast<uint8_t>(keys[i].second);
}

bool OddsScreen::SortByTitle(int col) {
  if (!IsListView(CurrentView) || col < 0 || col >= static_cast<int>(list_.items.size())) return false;
  SortHorses(list_.items[static_cast<size_t>(col)], ListViewNo(CurrentView));
  return true;
}

int OddsScreen::SortedHorseAt(int listNo, int row) const {
  if (listNo < 0 || listNo >= static_cast<int>(SortedHorses.size()) || row < 1 || row > 18) return 0;
  return SortedHorses[static_cast<size_t>(listNo)][static_cast<size_t>(row - 1)];
}

}  // namespace zelq
