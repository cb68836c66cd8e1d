/*
 * Carries race result data between a TPmemData record and the text of numbered entry boxes. Text
 * typed into a box goes through TakeResultBox or TakePayoutBox into the record, and ResultBoxText,
 * ResultPayoutPanel and ResultPayoutText turn the record back into text. The panel is derived from
 * the finishing order, the dead-heat flags, the runner count and the sale rules, so it has to be
 * built again after any of these changes. Payout boxes are tied to their fields by tag arithmetic
 * in ResultPayoutField, which both the reading and the writing side use.
 */
#include "screens/betmemo/bet_memo_result_entry.h"

#include <algorithm>
#include <cmath>

#include "foundation/blank_text.h"
#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"

namespace zelq {

namespace {

// With `sorted` the smaller number comes first, as unordered bets need: 12 and 3 give " 3-12".
// Without it the finishing order stands.
std::string Pair(int a, int b, bool sorted) {
  if (sorted && a > b) std::swap(a, b);
  return StrFormat("%2d-%2d", a, b);
}

std::string Triple(int a, int b, int c, bool sorted) {
  if (sorted) {
    int h[3] = {a, b, c};
    std::sort(h, h + 3);
    a = h[0];
    b = h[1];
    c = h[2];
  }
  return StrFormat("%2d-%2d-%2d", a, b, c);
}

bool IsBlankText(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

void CopyResultFields(const TPmemData& from, TPmemData& to) {
  to.RaceKey = from.RaceKey;
  to.RunnerCount = from.RunnerCount;
  to.WinTime = from.WinTime;
  to.Last3F = from.Last3F;
  to.Last4F = from.Last4F;
  to.Order = from.Order;
  to.DeadHeat = from.DeadHeat;
  to.PayWin = from.PayWin;
  to.PayPlace = from.PayPlace;
  to.PayBracket = from.PayBracket;
  to.PayQuinella = from.PayQuinella;
  // Five elements match the five wide boxes, tags 40 to 44.
  std::copy_n(from.PayWide.begin(), 5, to.PayWide.begin());
  to.PayExacta = from.PayExacta;
  to.PayTrio = from.PayTrio;
  to.PayTrifecta = from.PayTrifecta;
}

// The date takes the third and fourth characters of the race key as its year, so a key starting
// with 2024 gives "24" before Month and Day. A key shorter than four characters leaves the date
// text empty.
std::string ResultEntryCaption(const TPmemData& memo) {
  const std::string date6 =
      memo.RaceKey.size() >= 4 ? memo.RaceKey.substr(2, 2) + memo.Month + memo.Day : "";
  return SJ(u8"結果入力・") + RaceKeyText(memo.RaceKey, 4) + "(" + Date6ToJpText(date6) + ")";
}

std::string ResultBoxText(TPmemData& memo, int tag) {
  if (tag >= 1 && tag <= 5) {
    const int h = memo.Order[static_cast<size_t>(tag - 1)];
    return h == 0 ? std::string() : StrFormat("%2d", h);
  }
  if (tag == kResultTime) return memo.WinTime > 0 ? TimeToCode4(memo.WinTime) : std::string();
  // The swap is stored in the memo, which is why it is not const here. Both values must be above
  // 0, or a missing time would be exchanged with an entered one.
  if (memo.Last3F > 0 && memo.Last4F > 0 && memo.Last4F < memo.Last3F)
    std::swap(memo.Last3F, memo.Last4F);
  // Furlong times are held in tenths of a second: 345 shows as "34.5".
  const int32_t v = tag == kResult3F ? memo.Last3F : tag == kResult4F ? memo.Last4F : 0;
  return v == 0 ? std::string() : StrFormat("%4.1f", v / 10.0);
}

std::vector<ResultPayoutBox> ResultPayoutPanel(const TPmemData& memo) {
  const int n = memo.RunnerCount;
  const int o1 = memo.Order[0], o2 = memo.Order[1], o3 = memo.Order[2], o4 = memo.Order[3];
  const bool dh1 = memo.DeadHeat[0] != 0, dh2 = memo.DeadHeat[1] != 0, dh3 = memo.DeadHeat[2] != 0;
  const std::string& key = memo.RaceKey;
  std::vector<ResultPayoutBox> out;
  // A box that is not shown loses its text, so the calls below may pass combinations built from
  // places that are still 0.
  const auto box = [&out](int tag, std::string text, bool shown) {
    out.push_back({tag, shown ? std::move(text) : std::string(), shown});
  };
  const auto horse = [](int h) { return h == 0 ? std::string() : StrFormat("%2d", h); };

  box(0, horse(o1), true);
  box(1, horse(o2), dh1 && o2 != 0);
  box(30, horse(o1), true);
  box(31, horse(o2), true);
  // A dead heat for second pays three places in a small field too.
  const bool third = o3 != 0 && (n > 7 || dh2);
  // The box shows as soon as third place pays, even while its horse is not entered yet.
  out.push_back({32, third ? horse(o3) : std::string(), n > 7 || dh2});
  box(33, horse(o4), o4 != 0 && n > 7 && dh3);

  const bool bracket = IsWakurenSold(key, n);
  // Turns two horse numbers into their brackets for this field size, the smaller bracket first.
  const auto brackets = [n](int a, int b) {
    int x = UmabanToWaku(a, n), y = UmabanToWaku(b, n);
    if (x > y) std::swap(x, y);
    return ZenkakuNum2(x) + "-" + ZenkakuNum2(y);
  };
  box(10, o1 && o2 ? brackets(o1, o2) : std::string(), bracket);
  box(11, brackets(o1, o3), bracket && dh2 && o3 != 0);

  const bool quinella = IsUmarenSold(key, n);
  box(20, o1 && o2 ? Pair(o1, o2, true) : std::string(), quinella);
  box(21, Pair(o1, o3, true), quinella && dh2 && o3 != 0);

  // Wide pays each pair among the first three; a dead heat for third adds the fourth horse paired
  // with the first and the second. Order 5, 2, 9, 11 with that dead heat gives 2-5, 5-9, 2-9, 5-11
  // and 2-11.
  const bool wide = IsWideSold(key, n);
  const bool three = o1 != 0 && o2 != 0 && o3 != 0;
  box(40, three ? Pair(o1, o2, true) : std::string(), wide);
  box(41, three ? Pair(o1, o3, true) : std::string(), wide);
  box(42, three ? Pair(o2, o3, true) : std::string(), wide);
  box(43, Pair(o1, o4, true), wide && three && dh3 && o4 != 0);
  box(44, Pair(o2, o4, true), wide && three && dh3 && o4 != 0);

  const bool exacta = IsUmatanSold(key);
  box(50, o1 && o2 ? Pair(o1, o2, false) : std::string(), exacta);
  // The second exacta line is the reversed pair after a dead heat for first, or first with third
  // after one for second. If both flags are set and a third horse is entered, the later assignment
  // wins.
  std::string second;
  if (dh1) second = Pair(o2, o1, false);
  if (dh2 && o3 != 0) second = Pair(o1, o3, false);
  box(51, second, exacta && !second.empty());

  box(60, three ? Triple(o1, o2, o3, true) : std::string(), exacta);
  box(61, Triple(o1, o2, o4, true), exacta && dh3 && o4 != 0);

  const bool trifecta = IsSanrentanSold(key);
  box(70, three ? Triple(o1, o2, o3, false) : std::string(), trifecta);
  // For order 5, 2, 9 a dead heat for first gives 2-5-9 and one for second gives 5-9-2. One for
  // third with 11 in fourth gives 5-2-11. The last condition that holds decides.
  second.clear();
  if (dh1) second = Triple(o2, o1, o3, false);
  if (dh2) second = Triple(o1, o3, o2, false);
  if (dh3 && o4 != 0) second = Triple(o1, o2, o4, false);
  box(71, second, trifecta && !second.empty());
  return out;
}

int32_t* ResultPayoutField(TPmemData& memo, int tag) {
  const int i = tag % 10;
  switch (tag / 10) {
    case kPayoutWin:
      return i < 2 ? &memo.PayWin[static_cast<size_t>(i)] : nullptr;
    case kPayoutBracket:
      return i < 2 ? &memo.PayBracket[static_cast<size_t>(i)] : nullptr;
    case kPayoutQuinella:
      return i < 2 ? &memo.PayQuinella[static_cast<size_t>(i)] : nullptr;
    case kPayoutPlace:
      return i < 4 ? &memo.PayPlace[static_cast<size_t>(i)] : nullptr;
    case kPayoutWide:
      return i < 5 ? &memo.PayWide[static_cast<size_t>(i)] : nullptr;
    case kPayoutExacta:
      return i < 2 ? &memo.PayExacta[static_cast<size_t>(i)] : nullptr;
    case kPayoutTrio:
      return i < 2 ? &memo.PayTrio[static_cast<size_t>(i)] : nullptr;
    case kPayoutTrifecta:
      return i < 2 ? &memo.PayTrifecta[static_cast<size_t>(i)] : nullptr;
    default:
      return nullptr;
  }
}

std::string ResultPayoutText(const TPmemData& memo, int tag) {
  // The cast only lets the lookup be shared; the value is read and not written.
  const int32_t* v = ResultPayoutField(const_cast<TPmemData&>(memo), tag);
  const int width = tag >= 70 ? 7 : 6;
  if (v == nullptr || *v == 0) return std::string(static_cast<size_t>(width), ' ');
  return StrFormat("%*d", width, *v);
}

void TakeResultBox(TPmemData& memo, int tag, std::string_view text) {
  if (tag >= 1 && tag <= 5) {
    const std::string t(TrimBlanks(text));
    const int v = StrToIntZ(t);
    // An empty box keeps the old horse, while a typed 0 clears the place.
    if (!t.empty() && v >= 0 && v <= memo.RunnerCount)
      memo.Order[static_cast<size_t>(tag - 1)] = static_cast<uint8_t>(v);
    return;
  }
  if (tag == kResultTime) {
    if (!IsBlankText(text)) memo.WinTime = ParseTimeCode4(text);
    return;
  }
  if (tag == kResult3F || tag == kResult4F) {
    if (IsBlankText(text)) return;
    // The added 0.1 keeps a product that lands just below a whole tenth from being truncated to
    // the tenth before it.
    int32_t v = static_cast<int32_t>(std::trunc(StrToFloatZ(TrimBlanks(text)) * 10 + 0.1));
    // A time typed without its point is accepted: "345" becomes 3450 and then 345, the same as
    // "34.5".
    if (v >= 1000) v /= 10;
    (tag == kResult3F ? memo.Last3F : memo.Last4F) = v;
  }
}

void TakePayoutBox(TPmemData& memo, int tag, std::string_view text) {
  int32_t* pay = ResultPayoutField(memo, tag);
  if (pay == nullptr) return;
  const std::string t = StripSpaces(text, 10);
  const int32_t v = StrToIntZ(t);
  // As 0 leaves the payout alone, a number from 1 to 9 is the way to erase it: "5" stores 0, "230"
  // stores 230.
  if (!t.empty() && v > 0) *pay = v < 10 ? 0 : v;
}

// ResultPayoutPanel reads only the first three flags, so label 4 changes none of its boxes.
void ToggleDeadHeat(TPmemData& memo, int which) {
  if (which < 1 || which > 4) return;
  uint8_t& dh = memo.DeadHeat[static_cast<size_t>(which - 1)];
  dh = dh != 0 ? 0 : 1;
}

}  // namespace zelq
