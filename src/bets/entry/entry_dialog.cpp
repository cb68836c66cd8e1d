// The bet entry dialog's computations without its window.

#include "bets/entry/entry_dialog.h"

#include <algorithm>

#include "bets/bets_state.h"
#include "bets/fo_data.h"
#include "foundation/blank_text.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"

namespace zelq {

namespace {

// Character positions in WindowFlag that pmem_flag does not list. The default type takes three
// characters from its position, the others one each.
constexpr int kTicketViewFlag = 6, kOddsViewFlag = 7, kAmountViewFlag = 8, kMarkViewFlag = 10;
constexpr int kBuyRateFlag = 12, kDefSetBuyFlag = 17, kDefaultTypeFlag = 22;
constexpr int kWakuColorFlag = 26, kMarkTypeFlag = 28, kLarge1Flag = 34, kLarge2Flag = 35;

// Multiples that the buy rate scales by 1, 10, 100 or 1000; the product is in units of 100 yen.
constexpr int kAmountBase[kAmountListSize] = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                              10, 15, 20, 25, 30, 35, 40, 50, 100};
constexpr int kBuyRateFactor[4] = {1, 10, 100, 1000};

// A value out of range falls back to lo, not to the nearer bound: 5 with the range 0 to 2 gives 0.
int EntryFlagDigit(int v, int lo, int hi) { return v < lo || v > hi ? lo : v; }

int EntryHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace

std::string EntryCaption(int mode) {
  static constexpr const char8_t* kWords[] = {u8"買い目入力", u8"オッズ入力", u8"金額入力",
                                              u8"買い目印入力"};
  return detail::SjisFromU8(kWords[std::clamp(mode, 0, 3)]);
}

std::string EntryModeWord(int mode) {
  static constexpr const char8_t* kWords[] = {u8"買い目", u8"オッズ", u8"金額", u8"買い目印"};
  return detail::SjisFromU8(kWords[std::clamp(mode, 0, 3)]);
}

// Indexed by mode like the captions, where the mark mode comes last, so the help numbers do not
// ascend.
int EntryHelpContext(int mode) {
  static constexpr int kContexts[] = {20702, 20704, 20705, 20703};
  return kContexts[std::clamp(mode, 0, 3)];
}

// Bit 1 of steps puts in the mark step and bit 2 the odds step. With 3 the round is ticket, mark,
// odds, amount and back to ticket; with 0 it alternates between ticket and amount.
int NextEntryMode(int mode, int steps) {
  const bool mark = (steps & 1) != 0, odds = (steps & 2) != 0;
  switch (mode) {
    case kEntryTicketMode:
      return mark ? kEntryMarkMode : odds ? kEntryOddsMode : kEntryAmountMode;
    case kEntryMarkMode:
      return odds ? kEntryOddsMode : kEntryAmountMode;
    case kEntryOddsMode:
      return kEntryAmountMode;
    default:
      return kEntryTicketMode;
  }
}

// Puts the bet type's letter before a ticket typed without one, and returns text that already
// names its type merely trimmed and upper-cased. With bet type 2, "3-5" becomes "W3-5". Empty
// input stays empty.
std::string NormalizeEntryTicket(std::string_view text, int betType) {
  static constexpr std::string_view kLetters = "TFWUKRSV";
  const std::string t = UpperCaseSjis(TrimBlanks(text));
  if (t.empty()) return t;
  if (kLetters.find(t[0]) != std::string_view::npos || t.starts_with("CL")) return t;
  std::string prefix;
  std::string_view rest = t;
  // A leading B, D or N stays in front of the inserted letter and blanks after it are dropped: "b
  // 3-5" with bet type 2 becomes "BW3-5".
  if (std::string_view("BDN").find(t[0]) != std::string_view::npos) {
    prefix = t.substr(0, 1);
    rest = TrimBlanks(rest.substr(1));
    if (!rest.empty() && std::string_view("WUKRSQV").find(rest[0]) != std::string_view::npos)
      return t;
  }
  const char letter = kLetters[static_cast<size_t>(std::clamp(betType, 0, 7))];
  return prefix + letter + std::string(rest);
}

// Amount counts units of 100 yen, which is why Display multiplies by 100. While AmountFresh is
// set, the first key of whatever kind starts from 0 instead of editing the amount already there,
// so the back key then also leaves 0.
void EntryKeypad::Press(int tag) {
  if (AmountFresh) {
    Amount = 0;
    AmountFresh = false;
  }
  if (tag == kKeypadClear) {
    Amount = 0;
  } else if (tag == kKeypadBack) {
    // Integer division drops the last digit: 125 becomes 12, and 5 becomes 0.
    Amount /= 10;
  } else if (tag == kKeypadDoubleZero) {
    // A key that would take the amount past what a ticket holds is ignored.
    if (Amount > 0 && Amount < 100001 && Amount * 100 <= kFoMaxAmount) Amount *= 100;
  } else if (tag >= 0 && tag <= 9) {
    // A zero cannot start an amount. The bound on Amount is tested first and keeps the product at
    // 10,000,009 or less before it is compared with kFoMaxAmount.
    if ((Amount > 0 || tag != 0) && Amount < 1000001 &&
        static_cast<int64_t>(Amount) * 10 + tag <= kFoMaxAmount)
      Amount = Amount * 10 + tag;
  }
}

std::string EntryKeypad::Display() const {
  if (Amount == 0) return std::string(10, ' ') + "00" + SJ(u8"円");
  // Grouped yen right-aligned in 12; a longer amount is shown whole.
  std::string n = Int64ToCommaStr(static_cast<int64_t>(Amount) * 100);
  // An Amount of 15 gives "1,500" with seven blanks before it, the same width as the zero display
  // above.
  if (n.size() < 12) n.insert(0, 12 - n.size(), ' ');
  return n + SJ(u8"円");
}

// Index 9 at buy rate 1 gives 10 * 10 = 100 units, which is 10,000 yen. Index and rate are
// clamped, so a stray selection still gives a listed amount.
int AmountListValue(int index, int buyRate) {
  return kAmountBase[std::clamp(index, 0, kAmountListSize - 1)] *
         kBuyRateFactor[std::clamp(buyRate, 0, 3)];
}

// Writes the same amount in yen by appending zeros, two for the unit of 100 and one per step of
// the rate: index 9 at rate 1 reads " 10000円". It has to clamp as AmountListValue does, or label
// and value would part.
std::string AmountListLabel(int index, int buyRate) {
  return StrFormat("%3d", kAmountBase[std::clamp(index, 0, kAmountListSize - 1)]) +
         std::string(static_cast<size_t>(std::clamp(buyRate, 0, 3) + 2), '0') + SJ(u8"円");
}

std::string AllocationRuleName(int rule) {
  static constexpr const char8_t* kNames[kAllocationRules] = {
      u8"(配分しない)",        u8"同払戻し額配分(-)", u8"同利益配分(+)",
      u8"同払い戻し額指定(=)", u8"同一金額(*)",       u8"同一金額・総額入力(#)"};
  return detail::SjisFromU8(kNames[std::clamp(rule, 0, kAllocationRules - 1)]);
}

std::string AllocationScopeName(int scope) {
  static constexpr const char8_t* kNames[kAllocationScopes] = {
      u8"Ｚ:全て", u8"Ｔ:A+B+C", u8"Ｗ:A+B", u8"Ｘ:A(B)", u8"Ｍ(ﾏｰｸ)", u8"Ａ",
      u8"Ｂ",      u8"Ｃ",       u8"Ｄ",     u8"Ｅ",      u8"Ｆ",      u8"Ｇ",
      u8"Ｈ",      u8"Ｉ",       u8"Ｊ",     u8"Ｋ",      u8"Ｌ"};
  return detail::SjisFromU8(kNames[std::clamp(scope, 0, kAllocationScopes - 1)]);
}

// Rule 0 or an unknown rule gives the bare number. Otherwise the scope's letter and the rule's
// operator precede it: rule 2, scope 1 and amount 5000 give "T+5000". Rule 1 has a blank as its
// operator.
std::string AllocationLine(int rule, int scope, int amount) {
  const std::string value = StrFormat("%1d", amount);
  if (rule <= 0 || rule >= kAllocationRules) return value;
  static constexpr std::string_view kOperators = " +=*#";
  static constexpr std::string_view kLetters = "ZZTWXMABCDEFGHIJKL";
  // The table has one entry before the first scope, hence the + 1. Its order must follow the names
  // in AllocationScopeName.
  const size_t letter = static_cast<size_t>(std::clamp(scope, 0, kAllocationScopes - 1) + 1);
  return std::string(1, kLetters[letter]) + kOperators[static_cast<size_t>(rule - 1)] + value;
}

// Handles one axis at a time. A negative position, or one less than 20 from the far edge, centres
// the dialog: on a width of 1920 a dialog of 400 stored at 1901 goes to 760, while 1900 is kept. A
// dialog larger than the screen starts at 0.
int EntryPlacement(int stored, int screenSize, int dialogSize) {
  if (stored < 0 || stored > screenSize - 20) return std::max(0, (screenSize - dialogSize) / 2);
  return stored;
}

EntrySettings LoadEntrySettings() {
  const FlagString& f = Bets().WindowFlag;
  EntrySettings s;
  s.TicketView = EntryFlagDigit(f.Digit(kTicketViewFlag), 0, 2);
  s.OddsEntryView = EntryFlagDigit(f.Digit(kOddsViewFlag), 0, 1);
  s.AmountView = EntryFlagDigit(f.Digit(kAmountViewFlag), 0, 2);
  s.MarkView = EntryFlagDigit(f.Digit(kMarkViewFlag), 0, 1);
  // Unlike the other digits, an unusable buy rate falls back to 1 rather than to the lowest value,
  // so EntryFlagDigit does not fit here.
  s.BuyRate = f.At(kBuyRateFlag) >= '0' && f.At(kBuyRateFlag) <= '3' ? f.Digit(kBuyRateFlag) : 1;
  s.Steps = EntryHexDigit(f.At(pmem_flag::kEntrySteps));
  s.DefSetBuy = f.IsOn(kDefSetBuyFlag);
  s.DefaultTypeMethod = f.Number(kDefaultTypeFlag, 3);
  s.UseWakuColor = f.IsOn(kWakuColorFlag);
  s.MarkType = EntryFlagDigit(f.Digit(kMarkTypeFlag), 0, 3);
  s.Large1 = f.IsOn(kLarge1Flag);
  s.Large2 = f.IsOn(kLarge2Flag);
  return s;
}

// Steps and DefaultTypeMethod are not written, so their characters in WindowFlag stay as they are.
// The numeric settings must be single digits, since each fills one character; one outside the
// range LoadEntrySettings accepts comes back as that field's fallback.
void StoreEntrySettings(const EntrySettings& s) {
  FlagString& f = Bets().WindowFlag;
  f.Set(kTicketViewFlag, static_cast<char>('0' + s.TicketView));
  f.Set(kOddsViewFlag, static_cast<char>('0' + s.OddsEntryView));
  f.Set(kAmountViewFlag, static_cast<char>('0' + s.AmountView));
  f.Set(kMarkViewFlag, static_cast<char>('0' + s.MarkView));
  f.Set(kBuyRateFlag, static_cast<char>('0' + s.BuyRate));
  f.SetOn(kDefSetBuyFlag, s.DefSetBuy);
  f.SetOn(kWakuColorFlag, s.UseWakuColor);
  f.Set(kMarkTypeFlag, static_cast<char>('0' + s.MarkType));
  f.SetOn(kLarge1Flag, s.Large1);
  f.SetOn(kLarge2Flag, s.Large2);
}

int EntryView(const EntrySettings& s, int mode) {
  switch (mode) {
    case kEntryTicketMode:
      return s.TicketView;
    case kEntryOddsMode:
      return s.OddsEntryView;
    case kEntryAmountMode:
      return s.AmountView;
    default:
      return s.MarkView;
  }
}

// Three-way views run 0, 1, 2 and back to 0. The two-way ones flip by 1 - value, which relies on
// them being 0 or 1, as LoadEntrySettings ensures.
void CycleEntryView(EntrySettings& s, int mode) {
  switch (mode) {
    case kEntryTicketMode:
      s.TicketView = (s.TicketView + 1) % 3;
      break;
    case kEntryOddsMode:
      s.OddsEntryView = 1 - s.OddsEntryView;
      break;
    case kEntryAmountMode:
      s.AmountView = (s.AmountView + 1) % 3;
      break;
    default:
      s.MarkView = 1 - s.MarkView;
      break;
  }
}

}  // namespace zelq
