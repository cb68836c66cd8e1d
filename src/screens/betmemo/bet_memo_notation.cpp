// The short notation of the bet memo's typed input: tickets ("5-3", "BS1-2-3",
// "NRA3", "DV1-2 3 4"), combination code lines, and amounts with their
// distribution over a group of tickets.

#include <algorithm>
#include <cctype>
#include <cmath>

#include "bets/multi_tickets.h"
#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/text_case.h"
#include "foundation/text_scan.h"
#include "foundation/width_convert.h"
#include "intake/odds/sale_rules.h"
#include "screens/betmemo/bet_memo.h"

namespace zelq {

namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// A prepared text read number by number: between two numbers one character
// that is no digit is skipped after the blanks, so "3-5", "3 5", "3,5" and
// "3/5" read alike. Positions are 1-based (foundation/text_scan.h).
class NotationScan {
 public:
  explicit NotationScan(std::string_view text, size_t pos = 1) : text_(text), pos_(pos) {}

  // The character at the position after blanks (NUL at the end).
  char Peek() const {
    // Works on a copy of the position, so looking ahead consumes nothing.
    size_t p = pos_;
    return SkipBlanks(text_, p);
  }
  void Skip() {
    SkipBlanks(text_, pos_);
    ++pos_;
  }
  // The next number; false when none follows.
  bool Next(int* n) {
    // Reads on a local position and stores it only on success. Just one separator is skipped: "3 -
    // 5" gives 3 and 5, but "3--5" stops after the 3.
    size_t p = pos_;
    char c = SkipBlanks(text_, p);
    if (c == '\0') return false;
    if (!IsDigitChar(c)) {
      ++p;
      c = SkipBlanks(text_, p);
    }
    if (!IsDigitChar(c)) return false;
    pos_ = p;
    *n = ScanInt(text_, pos_);
    return true;
  }
  // A missing number and a typed 0 look the same to the caller; both then fail the range check.
  int NextOr0() {
    int n = 0;
    return Next(&n) ? n : 0;
  }
  bool HasNext() const {
    NotationScan copy = *this;
    int n = 0;
    return copy.Next(&n);
  }

 private:
  std::string_view text_;
  size_t pos_;
};

// A single ticket's combination and area; amount, odds and mark stay.
void SetSingleTicket(TFoData& fo, int type, int a, int b, int c, uint8_t area) {
  // The spec and points are emptied too, so nothing of a former multi ticket stays behind.
  // ParseTicketCodes therefore fills them only after this call.
  fo.BetType = static_cast<uint8_t>(type);
  fo.Horse1 = static_cast<uint8_t>(a);
  fo.Horse2 = static_cast<uint8_t>(b);
  fo.Horse3 = static_cast<uint8_t>(c);
  fo.Area = area;
  fo.MultiSpec.clear();
  fo.Points = 0;
}

std::string PreparedNotation(std::string_view text) {
  const std::string half = ZenkakuFieldText(text, text.size() + 1);
  // Folding to upper case here lets the parsers compare with capitals only.
  return UpperCaseSjis(TrimBlanks(half));
}

// A computed amount within what one ticket holds.
int32_t FitTicketAmount(double units) {
  // Clamped while still a double, because converting a value outside the range of int32_t is
  // undefined.
  return static_cast<int32_t>(std::clamp(units, 0.0, static_cast<double>(kFoMaxAmount)));
}

// The digits of a group's total (100-yen units) that 32 bits always hold.
constexpr size_t kAmountTotalDigits = 9;

}  // namespace

// A negative area means "keep the edited ticket's area"; without such a ticket it is area 0.
uint8_t BetMemo::NotationArea(int editRow, int area) const {
  if (area >= 0) return static_cast<uint8_t>(area);
  return IsTicketIndex(editRow) ? Tickets[static_cast<size_t>(editRow)]->Area : 0;
}

// Returns true when the text was dealt with, blank text included, and false when it is refused.
// editRow is also an output: the forms of several tickets leave it on the last row written.
bool BetMemo::ParseTicketText(std::string_view text, int& editRow, int area) {
  if (TrimBlanks(text).empty()) return true;
  const std::string s = PreparedNotation(text);
  if (s.empty()) return true;
  if (InputMode == kPmemNoInput || !IsTicketIndex(editRow)) return false;
  // Tested before the first letter is looked at, since a "C" without the "L" clears just the
  // edited ticket.
  if (s.starts_with("CL")) {
    // Declined, the memo and its edit row stay as they were.
    if (ClearAllTickets()) editRow = 0;
    return true;
  }
  const int r = Runners();
  const uint8_t toArea = NotationArea(editRow, area);
  const bool quinellaSold = IsUmarenSold(OpenRaceKey, r);
  const bool bracketSold = IsWakurenSold(OpenRaceKey, r);
  const bool wideSold = IsWideSold(OpenRaceKey, r);
  // A number must lie within the field, and a bracket must also not exceed 8.
  const auto valid = [r](int n, int type) {
    return n >= 1 && n <= r && (type != kFoBracket || n <= 8);
  };
  // The one-ticket forms overwrite the edited ticket; its amount and mark
  // stay, its odds only while the combination is the same.
  const auto overwrite = [&](int type, int a, int b, int c) {
    TFoData& fo = *Tickets[static_cast<size_t>(editRow)];
    // Compared before SetSingleTicket, which overwrites the old combination.
    if (fo.BetType != type || fo.Horse1 != a || fo.Horse2 != b || fo.Horse3 != c) fo.Odds10 = 0;
    SetSingleTicket(fo, type, a, b, c, toArea);
    return true;
  };
  const auto clearEdited = [&] {
    *Tickets[static_cast<size_t>(editRow)] = TFoData{};
    return true;
  };
  // Unordered pairs are stored smaller number first, so "5-3" and "3-5" give equal tickets. The
  // duplicate commands compare the horse fields one by one and depend on this.
  const auto pair = [&](int type, int a, int b) {
    if (type == kFoExacta) return overwrite(type, a, b, 0);
    return overwrite(type, std::min(a, b), std::max(a, b), 0);
  };

  const char first = s[0];
  if (IsDigitChar(first) || first == 'U') {
    NotationScan scan(s, first == 'U' ? 2 : 1);
    const int a = scan.NextOr0();
    // A plain "0" empties the edited row, while "U0" falls through and is refused.
    if (a == 0 && first != 'U') return clearEdited();
    const int b = scan.NextOr0();
    const int type = quinellaSold ? kFoQuinella : kFoBracket;
    // Two equal numbers are refused here even when the type is bracket quinella; a pair within one
    // bracket needs the "W" form.
    if (!valid(a, type) || !valid(b, type) || a == b) return false;
    return pair(type, a, b);
  }
  switch (first) {
    case 'W': {
      if (!bracketSold) return false;
      NotationScan scan(s, 2);
      int a = scan.NextOr0(), b = 0;
      // Two digits typed together are two brackets: "W35" reads as 35 and splits into 3 and 5. If
      // another number follows, the first is taken whole, so "W12 3" is refused for its 12.
      if (a >= 10 && !scan.HasNext()) {
        b = a % 10;
        a /= 10;
      } else {
        b = scan.NextOr0();
      }
      if (!valid(a, kFoBracket) || !valid(b, kFoBracket) || !IsWakuPairValid(a, b, r)) return false;
      return pair(kFoBracket, a, b);
    }
    case 'K':
    case 'R': {
      const int type = first == 'K' ? kFoWide : kFoExacta;
      if (type == kFoWide && !wideSold) return false;
      if (type == kFoExacta && r < 3) return false;
      NotationScan scan(s, 2);
      const int a = scan.NextOr0(), b = scan.NextOr0();
      if (!valid(a, type) || !valid(b, type) || a == b) return false;
      return pair(type, a, b);
    }
    case 'S':
    case 'V': {
      NotationScan scan(s, 2);
      // A braced list is evaluated from left to right, so the three numbers keep the order typed,
      // which trifecta needs.
      int h[3] = {scan.NextOr0(), scan.NextOr0(), scan.NextOr0()};
      const int type = first == 'S' ? kFoTrio : kFoTrifecta;
      for (int x : h) {
        if (!valid(x, type)) return false;
      }
      if (h[0] == h[1] || h[0] == h[2] || h[1] == h[2]) return false;
      // Sorted for the same reason as the pairs: any order of the three horses is the same trio.
      if (type == kFoTrio) std::sort(h, h + 3);
      return overwrite(type, h[0], h[1], h[2]);
    }
    case 'C':
      return clearEdited();
    case 'T':
    case 'F':
    case 'B':
    case 'N':
    case 'D':
      break;
    default:
      return false;
  }

  // The forms of several tickets write from the edited row on: an empty row
  // is used, before a ticket an empty one is inserted.
  int pos = editRow;
  int written = 0;
  int last = editRow;
  // Writes one ticket and steps on. With tickets in rows 2 and 3 and row 2 edited, "T1-4" inserts
  // at 2 and then at 3, and the old tickets move down by two.
  const auto put = [&](int type, int a, int b, int c) {
    if (!IsTicketIndex(pos) || IsRealTicket(pos)) pos = InsertTicket(pos);
    SetSingleTicket(*Tickets[static_cast<size_t>(pos)], type, a, b, c, toArea);
    last = pos++;
    ++written;
  };
  // A pair ticket: the smaller number first, except exacta, given in order.
  const auto putPair = [&](int type, int a, int b) {
    if (type == kFoExacta) {
      put(type, a, b, 0);
    } else {
      put(type, std::min(a, b), std::max(a, b), 0);
    }
  };
  const auto putTrio = [&](int a, int b, int c) {
    int h[3] = {a, b, c};
    std::sort(h, h + 3);
    put(kFoTrio, h[0], h[1], h[2]);
  };
  // The edit row moves to the last ticket written and stays put if there was none. Text that gave
  // no ticket counts as refused.
  const auto finish = [&] {
    editRow = std::max(last, editRow);
    return written > 0;
  };

  if (first == 'T' || first == 'F') {
    const int type = first == 'T' ? kFoWin : kFoPlace;
    NotationScan scan(s, 2);
    int n = 0;
    // Numbers outside the field are passed over without stopping: with 16 runners "T1-20-3" writes
    // 1 and 3.
    while (scan.Next(&n)) {
      if (valid(n, type)) put(type, n, 0, 0);
    }
    return finish();
  }

  // B, N and D: a type letter, else quinella (bracket quinella where
  // quinella is not sold). A "W" or "K" of a type not sold is a separator.
  NotationScan scan(s, 2);
  int type = quinellaSold ? kFoQuinella : kFoBracket;
  bool axisSecond = false;
  switch (scan.Peek()) {
    case 'U':
      type = kFoQuinella;
      scan.Skip();
      break;
    case 'W':
      if (bracketSold) {
        type = kFoBracket;
        scan.Skip();
      }
      break;
    case 'K':
      if (wideSold) {
        type = kFoWide;
        scan.Skip();
      }
      break;
    case 'R':
      type = kFoExacta;
      scan.Skip();
      break;
    case 'Q':
      // "Q" is exacta with the axis in second place. A box has no axis, so there the letter stays
      // in the text and is read over as a separator.
      if (first != 'B') {
        type = kFoExacta;
        axisSecond = true;
        scan.Skip();
      }
      break;
    case 'S':
      type = kFoTrio;
      scan.Skip();
      break;
    case 'V':
      type = kFoTrifecta;
      scan.Skip();
      break;
    default:
      break;
  }
  const bool triple = type == kFoTrio || type == kFoTrifecta;
  const bool bracket = type == kFoBracket;
  // Numbers out of range are dropped and do not count towards the limit; repeated ones stay in the
  // list. The limit is tested first, so no number is consumed once the list is full.
  const auto readList = [&](size_t most) {
    std::vector<int> list;
    int n = 0;
    while (list.size() < most && scan.Next(&n)) {
      if (valid(n, type)) list.push_back(n);
    }
    return list;
  };
  // The axis with a partner, the axis second for "Q".
  const auto wheelPair = [&](int axis, int other) {
    if (axisSecond) {
      put(kFoExacta, other, axis, 0);
    } else {
      putPair(type, axis, other);
    }
  };
  // The partners a pair ticket on `axis` may take: brackets the field
  // allows with it, else every other horse.
  const auto pairs = [&](int axis, int other) {
    // A bracket may pair with itself if the field allows it, which is why it does not use the
    // plain "not the axis" test.
    return bracket ? IsWakuPairValid(axis, other, r) : other != axis;
  };
  const int everyone = bracket ? 8 : r;

  // A box: "B1-2-3" gives 1-2, 1-3 and 2-3, and as exacta each pair is written in both orders, six
  // tickets in all.
  if (first == 'B') {
    const std::vector<int> l = readList(kFoMaxHorse);
    const size_t n = l.size();
    if (!triple) {
      for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
          // A horse typed twice makes no pair with itself, but a bracket typed twice does.
          if (l[i] == l[j] && !bracket) continue;
          putPair(type, std::min(l[i], l[j]), std::max(l[i], l[j]));
          if (type == kFoExacta) put(type, std::max(l[i], l[j]), std::min(l[i], l[j]), 0);
        }
      }
    } else if (type == kFoTrio) {
      // Each set of three is taken once, so four numbers give 4 tickets. Trifecta below runs all
      // orders and gives 24.
      for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
          for (size_t k = j + 1; k < n; ++k)
            if (l[i] != l[j] && l[i] != l[k] && l[j] != l[k]) putTrio(l[i], l[j], l[k]);
    } else {
      for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
          for (size_t k = 0; k < n; ++k)
            if (l[i] != l[j] && l[i] != l[k] && l[j] != l[k]) put(type, l[i], l[j], l[k]);
    }
    return finish();
  }

  // "A" after the type letter stands for the whole field as partners: "NRA3" is exacta with 3
  // first and every other runner second.
  const bool all = scan.Peek() == 'A';
  if (all) scan.Skip();
  if (first == 'N') {
    const int a = scan.NextOr0();
    if (!valid(a, type)) return false;
    if (all) {
      if (!triple) {
        for (int i = 1; i <= everyone; ++i)
          if (pairs(a, i)) wheelPair(a, i);
      } else {
        for (int i = 1; i <= r; ++i) {
          // Trio starts j after i to take each pair of partners once; trifecta starts at 1 to take
          // both orders. With 5 runners and axis 3 that makes 6 trio or 12 trifecta tickets.
          for (int j = type == kFoTrio ? i + 1 : 1; j <= r; ++j) {
            if (i == a || j == a || i == j) continue;
            if (type == kFoTrio)
              putTrio(a, i, j);
            else
              put(type, a, i, j);
          }
        }
      }
      return finish();
    }
    const std::vector<int> p = readList(triple ? kFoMaxHorse : SIZE_MAX);
    if (!triple) {
      for (int x : p)
        if (pairs(a, x)) wheelPair(a, x);
    } else {
      for (size_t i = 0; i < p.size(); ++i) {
        for (size_t j = type == kFoTrio ? i + 1 : 0; j < p.size(); ++j) {
          // The axis among its own partners and repeated numbers would put a horse twice into one
          // ticket.
          if (i == j || p[i] == a || p[j] == a || p[i] == p[j]) continue;
          if (type == kFoTrio)
            putTrio(a, p[i], p[j]);
          else
            put(type, a, p[i], p[j]);
        }
      }
    }
    return finish();
  }

  // D: two axes a and b.
  const int a = scan.NextOr0(), b = scan.NextOr0();
  if (!valid(a, type) || !valid(b, type) || a == b) return false;
  std::vector<int> partners;
  if (all) {
    // The axes are in this list as well; the loops below leave them out where they do not fit.
    for (int i = 1; i <= (triple ? r : everyone); ++i) partners.push_back(i);
  } else {
    partners = readList(kFoMaxHorse);
    if (partners.empty()) return false;
  }
  if (!triple) {
    for (int x : partners)
      if (pairs(a, x)) wheelPair(a, x);
    // The second axis skips itself, and for the unordered types the pair
    // with the first axis, which the first round gave.
    for (int x : partners) {
      // With 4 runners "DA1-2" gives 1-2, 1-3, 1-4 and then 2-3, 2-4. Exacta also writes 2-1, a
      // different bet from 1-2, so only the axis itself is skipped there. For brackets x == b may
      // pass, as a pair within one bracket can be valid.
      if (type == kFoExacta ? x == b : (x == a || (!bracket && x == b))) continue;
      if (pairs(b, x)) wheelPair(b, x);
    }
  } else {
    for (int x : partners) {
      if (x == a || x == b) continue;
      if (type == kFoTrio)
        putTrio(a, b, x);
      else
        put(type, a, b, x);
    }
  }
  return finish();
}

// Each line has two-digit fields: "07010203" is type 7 with horses 1, 2 and 3. A line that does
// not fit the field is passed over and the rest still count; false means that no line was usable.
bool BetMemo::ParseTicketCodes(std::string_view text, int& editRow, int area) {
  if (!IsTicketIndex(editRow)) return false;
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // Too short for a type and a horse. This also drops the empty piece between a carriage return
    // and its line feed.
    if (line.size() > 3) lines.push_back(line);
    start = end + 1;
  }
  const int r = Runners();
  const uint8_t toArea = NotationArea(editRow, area);
  int pos = editRow;
  int last = -1;
  for (const std::string_view line : lines) {
    const int type = StrToIntZ(line.substr(0, 2));
    const auto horse = [&](size_t at) {
      return at < line.size() ? StrToIntZ(line.substr(at, 2)) : 0;
    };
    // A multi ticket keeps its horses in the spec. The 1 only makes the row count as filled, since
    // Horse1 = 0 means an empty one.
    const int a = IsMultiBetType(type) ? 1 : horse(2);
    const int b = IsMultiBetType(type) ? 0 : horse(4);
    const int c = IsMultiBetType(type) ? 0 : horse(6);
    if (!IsMultiBetType(type)) {
      // Every horse of the combination within the field (brackets 1-8).
      const int top = type == kFoBracket ? std::min(r, 8) : r;
      const auto in = [top](int h) { return h >= 1 && h <= top; };
      // This relies on the order of the type numbers: up to place one horse is checked, up to
      // exacta two, beyond that three.
      if (!in(a) || (type > kFoPlace && !in(b)) || (type > kFoExacta && !in(c))) continue;
    }
    // A single line replaces the edited ticket in place; several lines insert before tickets
    // instead of overwriting them.
    if (lines.size() > 1 && (!IsTicketIndex(pos) || IsRealTicket(pos))) pos = InsertTicket(pos);
    TFoData& fo = *Tickets[static_cast<size_t>(pos)];
    const int hb = type > kFoPlace ? b : 0, hc = type > kFoExacta ? c : 0;
    // Another combination over a ticket: its odds are filled again.
    if (fo.BetType != type || fo.Horse1 != a || fo.Horse2 != hb || fo.Horse3 != hc) fo.Odds10 = 0;
    SetSingleTicket(fo, type, a, hb, hc, toArea);
    if (IsMultiBetType(type)) {
      // The spec is stored without the two type digits, but the combinations are counted from the
      // whole line.
      fo.MultiSpec = std::string(line.substr(2));
      fo.Points = CountMultiCombinations(line);
    }
    last = pos++;
  }
  if (last < 0) return false;
  editRow = last;
  return true;
}

bool BetMemo::ParseAmountText(std::string_view text, int& editRow) {
  if (TrimBlanks(text).empty()) return true;
  const std::string s = PreparedNotation(text);
  if (s.empty()) return true;
  if (InputMode == kPmemNoInput || !IsTicketIndex(editRow)) return false;
  if (s.starts_with("CL")) {
    ClearAllAmounts();
    return false;
  }
  if (IsDigitChar(s[0])) {
    // More than a ticket holds is refused, never wrapped or read as 0.
    if (AmountAboveTicket(s)) return false;
    // Amounts are held in units of 100 yen, so "5" means 500 yen.
    Tickets[static_cast<size_t>(editRow)]->Amount = StrToIntZ(s);
    return true;
  }
  // The position of the letter is the group number: A to L are areas 0 to 11, then Z 12, T 13, W
  // 14, X 15 and M 16. AllocateAmount works with these numbers, so the order must not change.
  static constexpr std::string_view kGroups = "ABCDEFGHIJKLZTWXM";
  const size_t group = kGroups.find(s[0]);
  if (group == std::string_view::npos) return false;
  size_t pos = 2;
  const char c = SkipBlanks(s, pos);
  char rule = '\0';
  if (c == '+' || c == '=' || c == '*' || c == '#') {
    rule = c;
    ++pos;
  } else if (c != '\0' && !IsDigitChar(c)) {
    if (Beep) Beep();
    return false;
  }
  // A total too long for 32 bits would read as 0 and take the budget.
  size_t probe = pos;
  SkipBlanks(s, probe);
  // The digits are counted on a copy of the position, so ScanInt still starts at the first one.
  if (ScanDigits(s, probe).size() > kAmountTotalDigits) return false;
  int n = ScanInt(s, pos);
  // No number, or 0, means the memo's budget. With "*" a 0 is meant literally and sets the amounts
  // to 0.
  if (n == 0 && rule != '*') n = Memo.Budget;
  if (n <= 0 && rule != '*') return false;
  // Widened to 64 bits before the step to yen: 999999999 * 100 does not fit in 32.
  AllocateAmount(static_cast<int>(group), rule, static_cast<int64_t>(n) * 100);
  return true;
}

// Takes w in yen and writes amounts in units of 100 yen. No rule splits w as the total stake so
// that each winner pays about the same, "=" aims at a payout of w, "+" at a profit of w, "*" gives
// each ticket w, and "#" gives each point an equal share.
void BetMemo::AllocateAmount(int group, char rule, int64_t w) {
  const auto inGroup = [group](const TFoData& fo) {
    if (group < kGroupAllZ) return fo.Area == group;
    switch (group) {
      case kGroupAllZ:
        return true;
      case kGroupAreasT:
        return fo.Area <= 2;
      case kGroupAreasW:
        return fo.Area <= 1;
      case kGroupANetBX:
        return fo.Area == 0;
      default:
        return (fo.Flags & kFoFilter1) != 0;
    }
  };
  // Empty, struck-out and refunded tickets take no share and keep the amount they have.
  const auto live = [](const TFoData& fo) {
    return fo.Horse1 != 0 && !IsStruckOut(fo) && (fo.Flags & kFoRefunded) == 0;
  };
  std::vector<TFoData*> chosen;
  for (auto& t : Tickets) {
    if (live(*t) && inGroup(*t)) chosen.push_back(t.get());
  }
  // Composite odds are in hundredths: 250 stands for 2.50.
  double v = 0;
  if (group < kGroupAllZ) {
    v = Memo.CompositeOdds[static_cast<size_t>(group)];
  } else {
    switch (group) {
      case kGroupAllZ:
        v = Memo.CompositeOddsAll;
        break;
      case kGroupAreasT:
        v = Memo.CompositeOddsABC;
        break;
      case kGroupAreasW:
        v = Memo.CompositeOddsAB;
        break;
      case kGroupANetBX:
        v = Memo.CompositeOddsANetB;
        break;
      default:
        v = Memo.CompositeOddsFilter1;
        break;
    }
  }
  const double wd = static_cast<double>(w);
  if (rule == '*') {
    for (TFoData* fo : chosen) fo->Amount = FitTicketAmount(std::round(wd / 100));
    return;
  }
  if (rule == '#') {
    int64_t count = 0;
    // A multi ticket weighs as many points as it has combinations.
    for (const TFoData* fo : chosen) count += IsMultiBetType(fo->BetType) ? fo->Points : 1;
    if (count <= 0) return;
    const double unit = std::max(wd / static_cast<double>(count), 100.0);
    // Rounds down unless the share is within a tenth of the next unit: 10000 yen over 3 points is
    // 33.33 units and gives 33. The share is never below 100 yen.
    for (TFoData* fo : chosen) fo->Amount = FitTicketAmount(std::trunc(unit / 100 + 0.1));
    return;
  }
  double aim = 0;
  if (rule == '+') {
    // At composite odds of 1.00 or less no stake earns a profit, and the divisor below would be
    // zero or negative.
    if (v < 101) return;
    // The aim is the payout in hundredths of a yen. For a profit of 10000 yen at 2.50 it is 250 *
    // 1000000 / 150 = 1666667, a payout of 16667 yen on a stake of 6667.
    aim = v * (wd * 100) / (v - 100);
  } else if (rule == '=') {
    aim = wd * 100;
  } else {
    aim = v * wd;
  }
  if (aim >= 100) {
    for (TFoData* fo : chosen) {
      if (IsMultiBetType(fo->BetType) || fo->Odds10 < 1) continue;
      // Payout divided by odds, in units of 100 yen: 1666667 / 50 / 1000 = 33.3 for odds of 5.0.
      // "+" takes this up to 34 so that the profit is not missed; the other rules round to 33.
      const double each = aim / fo->Odds10 / 1000;
      const double amount = rule == '+' ? std::trunc(each + 0.99) : std::round(each);
      // A chosen ticket with odds gets at least one unit, so many small shares can add up to more
      // than w.
      fo->Amount = std::max(1, FitTicketAmount(amount));
    }
  }
  // Group X has just shared w over area A; here area B is staked on top. With w = 10000 and odds
  // of 10.0 a ticket gets 10 units, 1000 yen that pay 10000. The rules "*" and "#" have returned
  // before this.
  if (group == 15) {
    // Area B pays back the whole sum whichever of its tickets wins.
    for (auto& t : Tickets) {
      TFoData& fo = *t;
      if (!live(fo) || fo.Area != 1 || fo.Odds10 < 1) continue;
      fo.Amount = std::max(1, FitTicketAmount(std::round(wd / fo.Odds10 / 10)));
    }
  }
}

}  // namespace zelq
