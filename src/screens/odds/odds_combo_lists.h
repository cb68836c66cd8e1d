#pragma once
// ComboLists: the combinations of each bet type of one race sorted by odds
// (OddsCombinationKey entries, most popular first), the rank lookups into
// them, and the tests whether a combination was paid in the race's result.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "intake/odds/odds_record.h"

namespace zelq {

enum OddsComboList : int {
  kComboWakuren = 0,
  kComboUmaren = 1,
  kComboWide = 2,
  kComboUmatan = 3,
  kComboSanrenpuku = 4,
  kComboSanrenpukuAxis = 5,  // trio of the axis horse: keys with its two partners
  kComboSanrentan = 6,
  kComboSanrentanAxis = 7,   // trifecta holding the axis horse
};
inline constexpr int kComboListCount = 8;

struct OddsComboLists {
  std::array<std::vector<std::string>, kComboListCount> lists;
  std::string rangeSummary;  // OddsRangeCounts of the last trio / trifecta list built

  const std::vector<std::string>& operator[](int kind) const { return lists[static_cast<size_t>(kind)]; }
};

// Every list of a bet type that is loaded; the axis lists for horse `axis`
// (the trifecta axis list: the axis horse in any place, or with `axisPlace`
// 1-3 only in that place). Bracket, quinella
// and wide pairs without odds are left out; exacta, trio and trifecta
// combinations without odds sort last; excluded horses are left out of the
// exacta, trio and trifecta lists.
void BuildComboLists(const TOddsData& odds, int axis, OddsComboLists& lists, int axisPlace = 0);
// The lists one by one: each is emptied and, when its bet type is loaded,
// filled and sorted. The trio and trifecta lists set the range summary.
void BuildWakurenList(const TOddsData& odds, OddsComboLists& lists);
void BuildUmarenList(const TOddsData& odds, OddsComboLists& lists);
void BuildWideList(const TOddsData& odds, OddsComboLists& lists);
void BuildUmatanList(const TOddsData& odds, OddsComboLists& lists);
void BuildSanrenpukuList(const TOddsData& odds, OddsComboLists& lists);
void BuildSanrentanList(const TOddsData& odds, OddsComboLists& lists);
// The trio list of axis horse p (keys of the two partners) and its
// trifecta list (p in any place, or with `place` 1-3 only in that place);
// empty for a horse outside the runners or excluded.
void BuildSanrenpukuAxisList(const TOddsData& odds, int p, OddsComboLists& lists);
void BuildSanrentanAxisList(const TOddsData& odds, int p, int place, OddsComboLists& lists);

// The 1-based position of the combination in its list; 0 when not listed.
// Unordered combinations in any order.
int WakurenRankOf(const OddsComboLists& lists, int a, int b);
int UmarenRankOf(const OddsComboLists& lists, int a, int b);
int WideRankOf(const OddsComboLists& lists, int a, int b);
int SanrenpukuRankOf(const OddsComboLists& lists, int a, int b, int c);
int SanrentanRankOf(const OddsComboLists& lists, int first, int second, int third);

// The numbers of list entry `rank` (1-based): two or three; false beyond the
// list.
bool ComboEntry(const OddsComboLists& lists, int kind, int rank, int& a, int& b, int& c);

// Paid combinations of the race's result. Every test answers false while the
// result is hidden ("レース結果を表示しない").
class OddsResultHits {
 public:
  OddsResultHits(const TOddsData& odds, bool hidden) : odds_(odds), hidden_(hidden) {}
  bool IsWakurenHit(int a, int b) const;
  bool IsUmarenHit(int a, int b) const;
  bool IsWideHit(int a, int b) const;
  bool IsUmatanHit(int first, int second) const;
  bool IsSanrenpukuHit(int a, int b, int c) const;
  bool IsSanrentanHit(int first, int second, int third) const;
  // a won (or dead-heated for first) and the wide a-b was paid.
  bool IsWinnerWideHit(int a, int b) const;

 private:
  const TOddsData& odds_;
  bool hidden_;
};

// More than 8 runners, two different horses, and the quinella odds (both at
// least 1.0) below the bracket-quinella odds of their brackets.
bool IsUmarenBelowWakuren(const TOddsData& odds, int a, int b);

}  // namespace zelq
