#pragma once
// The condition dialog's small inputs without widgets: the check of a typed
// jockey or trainer name, the race-comment words, the choice of an external
// index by number, the track-code menu and race-id list files dropped on the
// dialog. Texts are code page 932.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_sr.h"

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
// The item of the index boxes (dlog_sr_choices.h's ExtIndexChoiceItems) an
// answer of "番号で選択" chooses: "M" 0, "T" 1, n >= 1 item n + 1 when there
// is one; -1 for anything else.
int ExtIndexItemOfAnswer(std::string_view answer, int itemCount);
// Asks "番号による外部指数の指定" and returns the chosen item, -1 for none.
int AskExtIndexNumber(int itemCount);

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
