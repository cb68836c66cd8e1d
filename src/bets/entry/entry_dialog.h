#pragma once
// What the bet entry dialog "買い目入力" computes without its window: the
// modes and their captions, the typed ticket's normalisation (the bet type's
// letter put in for the user), the keypad's amount and display, the amount
// list, the allocation line, the next mode after an accepted input, the
// views and switches it keeps in [PMEM] WindowFlag, and where it opens.

#include <string>
#include <string_view>

namespace zelq {

enum EntryMode : int {
  kEntryTicketMode = 0,
  kEntryOddsMode = 1,
  kEntryAmountMode = 2,
  kEntryMarkMode = 3,
};

// "買い目入力", "オッズ入力", "金額入力", "買い目印入力".
std::string EntryCaption(int mode);
// The mode's word on the input line: "オッズ", "金額", "買い目印".
std::string EntryModeWord(int mode);
// Help contexts 20702 (ticket), 20704 (odds), 20705 (amount), 20703 (mark).
int EntryHelpContext(int mode);

// The mode after an accepted input by the entry steps (bit 0 the ticket mark
// after the ticket, bit 1 the odds): ticket → (mark) → (odds) → amount →
// ticket.
int NextEntryMode(int mode, int steps);

// The typed ticket as sent to the memo: trimmed and upper-cased; the letter
// of `betType` put in after a prefix "B", "D" or "N" unless the text names
// its type already ("TFWUKRSV", "CL"; after a prefix "WUKRSQV"). The letter
// of bet type t is character t of "TFWUKRSV" (where quinella is not sold the
// shorter list's letters "TFWRSV" are the same ones).
std::string NormalizeEntryTicket(std::string_view text, int betType);

// The keypad's tags: -1 "ｸﾘｱ", -2 "BS", 10 "00", 0-9 the digits.
inline constexpr int kKeypadClear = -1;
inline constexpr int kKeypadBack = -2;
inline constexpr int kKeypadDoubleZero = 10;

// The amount the keypad composes, in 100-yen units.
struct EntryKeypad {
  int Amount = 0;
  bool AmountFresh = true;  // the next key replaces the amount

  void Load(int amount) {
    Amount = amount;
    AmountFresh = true;
  }
  void Press(int tag);
  // Amount x 100 as "%15n" cut to 12 characters, then "円"; 0 shows
  // "          00円".
  std::string Display() const;
};

// The amount list "lbxBuyList": 18 base values by `BuyRate` (0 x1 .. 3 x1000).
inline constexpr int kAmountListSize = 18;
int AmountListValue(int index, int buyRate);
std::string AmountListLabel(int index, int buyRate);

// "資金の自動配分": the amount line sent for allocation item `rule` (0 none,
// 1-5 the operators " +=*#") over scope item `scope` ("Ｚ:全て", "Ｔ:A+B+C",
// "Ｗ:A+B", "Ｘ:A(B)", "Ｍ(ﾏｰｸ)", "Ａ" .. "Ｌ").
std::string AllocationLine(int rule, int scope, int amount);
// The items of the two lists.
std::string AllocationRuleName(int rule);
inline constexpr int kAllocationRules = 6;
std::string AllocationScopeName(int scope);
inline constexpr int kAllocationScopes = 17;

// A stored left (or top) of the dialog: one below 0 or past screen - 20 is
// replaced by the centred place.
int EntryPlacement(int stored, int screenSize, int dialogSize);

// The views and switches of [PMEM] WindowFlag the dialog keeps.
struct EntrySettings {
  int TicketView = 0;                   // 6: 0 grid, 1 notation help, 2 input line only
  int OddsEntryView = 0;                // 7: 0, 1
  int AmountView = 0;                   // 8: 0 keypad, 1 allocation help, 2 input line only
  int MarkView = 0;                     // 10: 0 mark list, 1 input line only
  int BuyRate = 1;                      // 12: 0-3
  int Steps = 0;                        // 13: hex digit
  bool DefSetBuy = true;                // 17: "一括購入" the default for trio and trifecta
  int DefaultTypeMethod = 300;          // 22-24: bet type x 100 + method index
  bool UseWakuColor = false;            // 26
  int MarkType = 0;                     // 28: 0-3
  bool Large1 = false, Large2 = false;  // 34, 35
};
EntrySettings LoadEntrySettings();
// Everything but the entry steps and the default type, which the settings
// dialog edits.
void StoreEntrySettings(const EntrySettings& s);
// The mode's view (odds and mark views have 2, the others 3), and the next.
int EntryView(const EntrySettings& s, int mode);
void CycleEntryView(EntrySettings& s, int mode);

}  // namespace zelq
