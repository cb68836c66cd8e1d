// The race-card mode's runners, lines and marks.
#include "screens/pedigree/table/khyo_runners.h"

#include "foundation/blank_text.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/racecard/card/card_grid_clicks.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/o_ud.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// Items per column of the runner menu: items 31 and 61 start new columns.
constexpr int kKrMenuColumn = 30;

std::string KrJoinedName(const O_UD& r) {
  return FitBytes(
      std::string(TrimBlanks(r.OUIndex.UXName.view())) + std::string(TrimBlanks(r.OUBamei2.view())),
      36);
}

}  // namespace

void KettoRunners::Start(std::string keys, int n, RaceCard* card, std::weak_ptr<const char> alive) {
  keys_ = std::move(keys);
  card_ = card;
  alive_ = std::move(alive);
  // The members above must be set first, since KeyOf reads keys_. Card mode starts only with a
  // card whose life token still holds and a complete 8-character key for runner n; otherwise n_ is
  // 0 and Active() is false.
  n_ = card_ != nullptr && !alive_.expired() && n >= 1 && KeyOf(n).size() == 8 ? n : 0;
}

// The raw pointer is only good while the token lives, so the other methods fetch it here at each
// use. An expired token also zeroes n_, which ends card mode.
RaceCard* KettoRunners::Card() {
  if (card_ != nullptr && alive_.expired()) {
    card_ = nullptr;
    n_ = 0;
  }
  return card_;
}

// The keys are joined without separators: runner 3 occupies characters 16 to 23, so keys_ must
// hold at least 24.
std::string KettoRunners::KeyOf(int i) const {
  if (i < 1 || 8 * static_cast<size_t>(i) > keys_.size()) return {};
  return keys_.substr(8 * static_cast<size_t>(i - 1), 8);
}

std::string KettoRunners::Back() {
  if (!Active() || !CanGoBack()) return {};
  --n_;
  return KeyOf(n_);
}

std::string KettoRunners::Next() {
  if (!Active() || !CanGoNext()) return {};
  ++n_;
  return KeyOf(n_);
}

// A blank key is returned but leaves n_ alone, so the current runner changes only when there is a
// horse to open.
std::string KettoRunners::Choose(int tag) {
  if (!Active() || tag <= 0) return {};
  std::string key = KeyOf(tag);
  if (!TrimBlanks(key).empty()) n_ = tag;
  return key;
}

// n_ was checked against the key string, not against the card's list, so the range is tested again
// here. The pointer leads into the card's own vector and must not be kept beyond it.
O_UD* KettoRunners::Runner() {
  RaceCard* card = Active() ? Card() : nullptr;
  if (card == nullptr || n_ > static_cast<int>(card->runners.size())) return nullptr;
  return &card->runners[static_cast<size_t>(n_ - 1)];
}

bool KettoRunners::ShowsRunner(const KettoSlot& subject) {
  return Active() && !subject.kettoNo.empty() && SlotUmaKey(subject) == KeyOf(n_);
}

bool KettoRunners::TakesMarks() {
  RaceCard* card = Active() ? Card() : nullptr;
  return card != nullptr && (card->kind == kCardNormal || card->kind == kCardTokubetsu ||
                             card->kind == kCardEntryList);
}

bool KettoRunners::StoreMark(int set, std::string_view mark) {
  if (!TakesMarks() || Runner() == nullptr) return false;
  return SetRunnerMark(*Card(), n_, set, mark);
}

std::string RunnerCaption(int n, std::string_view name, std::string_view title) {
  const std::string head = title.empty() ? SJ(u8"血統表 ") : std::string(title);
  return head + " [ " + std::to_string(n) + SJ(u8"番 ] ") + std::string(name);
}

std::vector<KettoRunnerItem> RunnerMenuItems(const RaceCard& card) {
  std::vector<KettoRunnerItem> items;
  const int count = std::min(card.runnerCount, static_cast<int>(card.runners.size()));
  for (int i = 1; i <= count; ++i) {
    const O_UD& r = card.runners[static_cast<size_t>(i - 1)];
    std::string text;
    if (r.OUWakuban != 0) {
      text = StrFormat("%2s", ZenkakuNum2(r.OUWakuban).c_str()) + SJ(u8"枠") + StrFormat("%2d", i) +
             SJ(u8"番 ") + StrFormat("%2s ", r.OUUmaMark[0].str().c_str());
    } else {
      text = SJ(u8"仮想") + StrFormat("%2d", i) + SJ(u8"番 ");
    }
    std::string name(TrimBlanks(r.OUIndex.UXName.view()));
    // Ten full-width blanks are 20 bytes, so even an empty name fills the 20 bytes taken below and
    // the popularity column lines up.
    for (int k = 0; k < 10; ++k) name += SJ(u8"　");
    text += FitBytes(name, 20);
    if (r.OUNinki != 0) text += "\b" + ZenkakuNum2(r.OUNinki) + SJ(u8"人気");
    items.push_back({text, i, i > 1 && i % kKrMenuColumn == 1});
  }
  return items;
}

std::string RunnerNameLine(const O_UD& r) {
  std::string text = r.OUWakuban != 0 ? StrFormat("[%1d", r.OUWakuban) + SJ(u8"枠") : SJ(u8"[仮想");
  return text + StrFormat("%2d", r.OUUmaban) + SJ(u8"番] ") +
         StrFormat("%-18s", KrJoinedName(r).c_str());
}

std::string RunnerOddsLine(const O_UD& r) {
  if (r.OUTorikeshi != 0) return SJ(u8"【 取消し 】");
  std::string text;
  if (r.OUTanOdds > 0) {
    text = SJ(u8"[単] ") + StrFormat("%5.1f (%1d", r.OUTanOdds, r.OUNinki) + SJ(u8"人気)");
  }
  // The product is 0 when either bound is missing, so a half-filled range is not shown.
  if (r.OUFukuOddsLow * r.OUFukuOddsHigh > 0) {
    text += SJ(u8"  [複] ") + StrFormat("%3.1f", r.OUFukuOddsLow) + SJ(u8"～") +
            StrFormat("%3.1f (%1d", r.OUFukuOddsHigh, r.OUFukuNinki) + SJ(u8"人気)");
  }
  // The line break is written even when no odds precede it, which keeps the weight on the second
  // line. A change of 999 or -999 is left out.
  if (r.OUBataiju != 0) {
    text += "\r\n" + SJ(u8"[馬体重] ") + StrFormat("%1d", r.OUBataiju) + "kg";
    if (r.OUZogen != 999 && r.OUZogen != -999) text += " ( " + IntToSignedStr(r.OUZogen) + " )";
  }
  return text;
}

}  // namespace zelq
