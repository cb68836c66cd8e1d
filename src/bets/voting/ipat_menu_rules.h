#pragma once
// The rules of the IPAT menu "pmIpatMenu" as it pops up: which items of each
// account show, the captions that name the accounts and mark the current
// one, and the vote-run record items of the last days.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// The seven service items of an account, in menu order.
enum class IpatMenuItem { kRef, kRefWin5, kIO, kPayz, kDoujo, kRefLocal, kIOLocal };
inline constexpr int kIpatMenuItemCount = 7;

// Whether the item of the account shows: none without a subscriber number;
// the references always, the deposit items only for an instant-PAT account,
// Pay-easy and the practice menu by their switches.
bool IpatMenuItemVisible(int account, IpatMenuItem item);

// An item's caption as the menu shows it: for a hint beginning "A", "B" or
// "C" and a caption holding "]": "*" (the current account) or a blank, "[",
// the account's name (form 0), "]" and the caption after its first "]".
// Other captions come back unchanged.
std::string IpatMenuCaption(std::string_view hint, std::string_view caption);

// "　　現在の選択口座 [ " + the current account's name + " ]".
std::string IpatCurrentAccountCaption();

// A vote-run record item: the date "yymmdd" as a number and its caption.
struct IpatRecordDay {
  int tag = 0;
  std::string caption;
};
// The first three days, from two days after today back over 16 days, that
// have a vote-run log, newest first; caption "%1d/%1d(%1s)の買い目投票記録".
std::vector<IpatRecordDay> IpatRecordDays();

// Shows the vote-run record of an item's tag when it is a valid date.
void ShowIpatRecordDay(int tag);

}  // namespace zelq
