// The ticket filters of a simulation run: by the odds or popularity of each
// combination, and by the rank of the index sum of its runners. Both rank
// every combination of the bet kind and then keep, or rebuild, the race's
// tickets from the ranked lines.
#include <algorithm>
#include <unordered_map>

#include "bets/fo_data.h"
#include "screens/simulation/simx_run.h"
#include "screens/simulation/simx_work.h"

namespace zelq {
namespace {

// A ranked combination: its key (the odds, or the index sum) and numbers;
// lines sort by key, then numbers, as the text lines of the key and the
// numbers would.
struct RankedLine {
  int64_t key;
  uint8_t a, b, c;
  bool operator<(const RankedLine& o) const {
    return key != o.key ? key < o.key : (a != o.a ? a < o.a : (b != o.b ? b < o.b : c < o.c));
  }
};

int NumbersOf(int a, int b, int c) { return a * 10000 + b * 100 + c; }

// Every combination of bet type `type` among the runners 1..n (brackets
// 1..8 for the bracket quinella), handed to `f(a, b, c)`: unordered kinds
// ascending, the ordered kinds in every order.
template <class F>
void EachCombination(int type, int n, F f) {
  switch (type) {
    case kFoWin:
    case kFoPlace:
      for (int h = 1; h <= n; ++h) f(h, 0, 0);
      break;
    case kFoBracket:
      for (int j = 1; j <= 8; ++j)
        for (int k = j; k <= 8; ++k) f(j, k, 0);
      break;
    case kFoQuinella:
    case kFoWide:
      for (int h = 1; h <= n; ++h)
        for (int k = h + 1; k <= n; ++k) f(h, k, 0);
      break;
    case kFoExacta:
      for (int h = 1; h <= n; ++h)
        for (int k = 1; k <= n; ++k)
          if (h != k) f(h, k, 0);
      break;
    case kFoTrio:
      for (int h = 1; h <= n; ++h)
        for (int j = h + 1; j <= n; ++j)
          for (int k = j + 1; k <= n; ++k) f(h, j, k);
      break;
    default:
      for (int h = 1; h <= n; ++h)
        for (int j = 1; j <= n; ++j)
          for (int k = 1; k <= n; ++k)
            if (h != j && j != k && h != k) f(h, j, k);
      break;
  }
}

// Keeps the positions low..high (1-based) of the sorted lines.
void KeepPositions(std::vector<RankedLine>& lines, int64_t low, int64_t high) {
  std::vector<RankedLine> kept;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int64_t pos = static_cast<int64_t>(i) + 1;
    if (pos >= low && pos <= high) kept.push_back(lines[i]);
  }
  lines.swap(kept);
}

// The race's tickets from the remaining lines. Styles that buy every
// combination (`rebuild`) take the lines in order; the others keep the
// tickets found among the lines, and with a limit only the `limit` tickets
// whose lines come first.
bool TicketsFromLines(TSimxData& row, int type, const std::vector<RankedLine>& lines, bool rebuild,
                      int limit) {
  if (row.TicketCount == 0) return !row.Tickets.empty();
  const size_t cap =
      std::min<size_t>(MaxSimxTickets, limit > 0 ? static_cast<size_t>(limit) : MaxSimxTickets);
  std::vector<TSimxTicket> kept;
  if (rebuild) {
    for (const RankedLine& l : lines) {
      if (kept.size() >= cap) break;
      kept.push_back({static_cast<uint8_t>(type), l.a, l.b, l.c, 0});
    }
  } else {
    std::unordered_map<int, size_t> position;
    for (size_t i = 0; i < lines.size(); ++i)
      position.emplace(NumbersOf(lines[i].a, lines[i].b, lines[i].c), i);
    std::vector<std::pair<size_t, TSimxTicket>> found;
    for (const TSimxTicket& t : row.Tickets) {
      const auto it = position.find(NumbersOf(t.Uma1, t.Uma2, t.Uma3));
      if (it != position.end()) found.emplace_back(it->second, t);
    }
    if (limit > 0 && found.size() > static_cast<size_t>(limit)) {
      // The lines of the tickets in line order; the first `limit` stay.
      std::vector<size_t> order;
      for (const auto& f : found) order.push_back(f.first);
      std::sort(order.begin(), order.end());
      const size_t last = order[static_cast<size_t>(limit) - 1];
      std::erase_if(found, [last](const auto& f) { return f.first > last; });
    }
    for (const auto& f : found) kept.push_back(f.second);
  }
  row.Tickets = std::move(kept);
  row.TicketCount = static_cast<uint16_t>(row.Tickets.size());
  return !row.Tickets.empty();
}

// A style that buys every combination and has no tickets stored yet takes
// its tickets from the index filter's lines.
bool RebuildsFromLines(const TSimxData& row, int foStyle) {
  return IsAllCombinationStyle(foStyle) && (row.Tickets.empty() || row.Tickets[0].Uma1 == 0);
}

}  // namespace

bool SimxRun::FilterTicketsByOdds(TSimxData& row, const TOddsData& odds) {
  const int type = InternalBetType(row);
  if (type < 0) return false;
  std::vector<RankedLine> lines;
  EachCombination(type, std::min<int>(row.Tosu, 18), [&](int a, int b, int c) {
    const int32_t o = SimxTicketOdds({static_cast<uint8_t>(type), static_cast<uint8_t>(a),
                                      static_cast<uint8_t>(b), static_cast<uint8_t>(c), 0},
                                     odds);
    if (o > 0)
      lines.push_back(
          {o, static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c)});
  });
  std::sort(lines.begin(), lines.end());
  if ((Bet.RRFlags & kSimxFilterNinki) != 0) KeepPositions(lines, Bet.RRNinkiLow, Bet.RRNinkiHigh);
  if ((Bet.RRFlags & kSimxFilterOdds) != 0) {
    std::erase_if(lines, [&](const RankedLine& l) {
      return l.key < Bet.RROddsLow || l.key > Bet.RROddsHigh;
    });
  }
  if (lines.empty()) return false;
  const bool rebuild = Bet.FoStyle == 8 || IsAllCombinationStyle(Bet.FoStyle);
  return TicketsFromLines(row, type, lines, rebuild, Bet.RRTensu);
}

bool SimxRun::FilterTicketsByIndex(TSimxData& row, const std::array<int32_t, 19>& values,
                                   const std::array<uint8_t, 19>& ranks) {
  const int type = InternalBetType(row);
  if (type < 0) return false;
  if (type == 2) return true;
  // Exacta and trifecta tickets hold their numbers in finishing order: their
  // combinations are ranked in every order, each order keyed by the sum of
  // its runners' index values, so that a 5-2 ticket finds its line.
  std::vector<RankedLine> lines;
  EachCombination(type, std::min<int>(row.Tosu, 18), [&](int a, int b, int c) {
    int64_t sum = 0;
    for (int h : {a, b, c}) {
      if (h == 0) continue;
      if (ranks[static_cast<size_t>(h)] == 0) return;
      sum += values[static_cast<size_t>(h)];
    }
    const int64_t key = IndexOrder ? sum : 705032703 - sum;
    lines.push_back(
        {key, static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c)});
  });
  std::sort(lines.begin(), lines.end());
  KeepPositions(lines, Bet.RRIndexSLow, Bet.RRIndexSHigh);
  if (lines.empty()) return false;
  return TicketsFromLines(row, type, lines, RebuildsFromLines(row, Bet.FoStyle), Bet.RRTensu);
}

}  // namespace zelq
