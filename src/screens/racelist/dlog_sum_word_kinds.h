#pragma once
// The aggregation kinds that count runs whose text holds a word of the
// user's word list "VLSumWrd.LST" (147-154): the result, forecast and race
// comments, the two KOL comments, the check-horse comment and the two work
// texts. Each listed word, or pattern (";@SD" lines), is one group; a row
// counts in every group its text matches.

#include <string>
#include <vector>

#include "screens/racelist/dlog_sum_horse_frame.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

inline constexpr int kSumWordLimit = 20;

struct SumWordEntry {
  std::string key;      // the whole trimmed line: the group's caption
  std::string pattern;  // a pattern entry's regular expression; empty for a word
  bool regex = false;
};

// "VLSumWrd.LST" in the configuration folder.
std::string SumWordListPath();

// The entries of the list's lines, at most `limit`; *overflow is set when a
// further entry was left out. The card analysis's list takes 100.
std::vector<SumWordEntry> ParseSumWordList(const std::vector<std::string>& lines, bool* overflow,
                                           int limit = kSumWordLimit);

bool IsWordSumKind(int kind);

// The text kinds, kind less kSumKindResultCommentWords.
enum SumWordText : int {
  kWordResultComment = 0,
  kWordForecastComment = 1,
  kWordRaceComment = 2,
  kWordKolComment = 3,
  kWordKolNextMemo = 4,
  kWordCheckHorseComment = 5,
  kWordWork1 = 6,
  kWordWork2 = 7,
};

// The text kind 0-7 (kind - 147) of row `index`.
std::string SumWordRowText(int textKind, const SumBuildInput& in, int index);

// The groups (keys) row `index` joins in `kind`, reading the list as the
// build does; empty when its data is missing or a pattern fails.
SumRowGroups WordGroupsOfRow(int kind, const SumBuildInput& in, int index);

// The grouping routine of kinds 147-154: textKind = kind - 147.
void SumWordKind(int textKind, const SumBuildInput& in, SumGroups& groups);

bool BuildWordSumKind(int kind, const SumBuildInput& in, SumGroups& groups);

}  // namespace zelq
