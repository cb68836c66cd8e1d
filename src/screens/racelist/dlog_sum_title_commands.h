#pragma once
// The group-name commands of the summary grid's context menu: copying the
// groups' titles to the clipboard (pmClipAllTitlesClick) and listing them
// in the jockey and trainer list or the horse search
// (pmListUpperTitlesClick). Tag 1 takes the groups from the first to the
// current one, tag 2 from the current one to the last, tag 0 all of them.

#include <functional>
#include <string>
#include <string_view>

#include "screens/racelist/dlog_sum_group.h"

namespace zelq {

struct SumGroupSpan {
  int from = 0, to = -1;  // group indexes, inclusive; empty when to < from
};

// The groups of a tag. Tags 1 and 2 take none unless a group row was
// clicked last and the current row (a group index) is a group.
SumGroupSpan TitleCommandSpan(int tag, int current, int groupCount, bool groupRowClicked);

// The clipboard text: per group its key text (kind 1 the jockey's short
// name, kind 2 the trainer's, through `shortName`; kind 3 the key without
// its first character, at most 36 characters), blanks removed and cut to
// 99 bytes, each followed by a line break. Empty when nothing is left.
std::string ClipAllTitlesText(int kind, const SumGroups& groups, SumGroupSpan span,
                              const std::function<std::string(int kind, std::string_view code)>& shortName);

// What pmListUpperTitlesClick opens.
struct SumTitleList {
  enum What { kNone, kJockeys, kTrainers, kHorses };
  What what = kNone;
  std::string text;  // codes one a line, or eight-digit horse keys one after another
};
// kNone (nothing collected: "該当するデータがありません") for other kinds and
// for an empty span.
SumTitleList ListUpperTitles(int kind, const SumGroups& groups, SumGroupSpan span);

}  // namespace zelq
