#pragma once
// The condition dialog's small inputs without widgets: the check of a typed
// jockey or trainer name, the race-comment words, the external-index items
// and their choice by number, the index range labels, the horse-mark set
// items and lists, the track-code menu and race-id list files dropped on the
// dialog. Texts are code page 932.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/sr_dlog.h"

namespace zelq {

// ---- Jockey and trainer names ----
// What leaving a jockey or trainer box does: nothing, or a message, the box
// emptied and the chooser opened (over `codes` when not empty, "%5.5d"
// lines; else over everyone).
struct PersonNameCheck {
  bool act = false;
  std::string message;
  std::string codes;
};
// The jockey box's text: converted to full width and looked up by name.
PersonNameCheck CheckKisiName(std::string_view text);
// The trainer box's text: a trainer of exactly that short name.
PersonNameCheck CheckChokName(std::string_view text);

// ---- Race-comment words ----
// The search-text dialog over RCommWord with RCommCase and RCommRegex as
// its options; a confirmed text that is not blank is taken (trimmed) with
// the options, and true is returned. Cancel or a blank text changes nothing.
bool InputRCommWord(TSrDlog& c);

// ---- External index ----
// The items of both index boxes: " M : マイニング", " T : 対戦型マイニング",
// then one per definition line, numbered by the count of definitions.
std::vector<std::string> ExtIndexItems(const std::vector<std::string>& defs);
// The item an answer of "番号で選択" chooses: "M" 0, "T" 1, n >= 1 item
// n + 1 when there is one; -1 for anything else.
int ExtIndexItemOfAnswer(std::string_view answer, int itemCount);
// Asks "番号による外部指数の指定" and returns the chosen item, -1 for none.
int AskExtIndexNumber(int itemCount);
// Loads the user definition of `item` (2 or more) into slot 0 and gives the
// value type: 2 for the mining index, 3 for the match-type one.
int LoadExtIndexItem(int item);
// The index range labels.
struct IndexLabels {
  std::string vr1, vr2, nr1, nr2, or1, nn1, v, r;
};
IndexLabels IndexRangeLabels(const TSrDlog& c, int valueType);

// ---- Horse marks ----
// "馬印%1s :%-2s" of sets 1..8.
std::vector<std::string> UMarkSetItems();
// The marks of a set (1 for one outside 1..8), at most 128; empty when the
// set's palette has none (the list is then disabled).
std::vector<std::string> UMarkListItems(int set);

// ---- Track codes ----
struct TrackCodeItem {
  int code;             // -1: a separator
  const char8_t* text;  // the menu's caption
  bool breakColumn;     // starts the menu's second column
};
const std::vector<TrackCodeItem>& TrackCodeMenu();
// The edit text a chosen item writes; empty for codes outside 0..99.
std::string TrackCodeText(int code);

// ---- Dropped race-id lists ----
// Reads the dropped files in turn (each message shown), hands their lines to
// `addRaceIdList` and returns the races it added. When none were added the
// accepted names, a blank line and the count of dropped files are shown.
int DropRaceIdListFiles(const std::vector<std::string>& files,
                        const std::function<int(const std::vector<std::string>&)>& addRaceIdList);

}  // namespace zelq
