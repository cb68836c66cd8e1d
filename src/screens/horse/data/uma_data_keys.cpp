// The horse data window's function keys: labels by mode and the command of
// each key number (F2-F12 as 2-12, Shift+F2-F12 as 22-32). A key without a
// label has no command; a command whose screen is not built says so.
#include <array>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_links.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/race_rows_part.h"
#include "userdata/comment_edit.h"

namespace zelq {
namespace {

constexpr auto LabelIndex = FunctionKeyGuide::LabelIndex;

}  // namespace

// The labels also decide which keys work: FunctionKeyPressed drops a key whose label is empty. A
// condition changed here therefore changes the command too.
std::vector<std::string> UmaDataScreen::FunctionKeyLabels() const {
  std::vector<std::string> labels(24);
  auto set = [&](int code, std::string text) { labels[LabelIndex(code)] = std::move(text); };
  const bool card = card_ != nullptr;
  // Card kinds 1 and 2 (see UmaCardKindOf) get no key for the same jockey or stable today and none
  // for the horse mark; kinds 0 and 3 do.
  const bool ownCard = card && cardKind_ != 1 && cardKind_ != 2;
  set(2, SJ(u8"馬ｺﾒﾝﾄ"));
  if (card) set(3, SJ(u8"騎手"));
  if (ownCard) set(4, SJ(u8"本日騎乗"));
  set(5, SJ(u8"調教師"));
  if (ownCard) set(6, SJ(u8"本日同厩"));
  set(7, SJ(u8"対戦馬"));
  set(8, SJ(u8"出力"));
  set(9, SJ(u8"血統表"));
  // Narrower than ownCard: a card of kind 3 has the same-day keys but neither odds nor bets.
  if (card && cardKind_ == 0) {
    set(10, SJ(u8"オッズ"));
    set(11, SJ(u8"買い目"));
  }
  set(12, SJ(u8"閉じる"));
  if (ownCard) set(22, SJ(u8"馬印1"));
  set(23, SJ(u8"勝負服DL"));
  // Only while some central run would be sent.
  if (!PastRaceLines(Horse(), [this](const OS_UD& r) { return RunPassesLimit(r); }, false).empty()) {
    set(24, SJ(u8"ﾚｰｽ一覧"));
  }
  // Only for a horse that may be entered this week.
  if (header_.visible && header_.commands.weekRace) set(25, SJ(u8"今週ﾚｰｽ"));
  set(26, SJ(u8"兄弟馬"));
  set(27, SJ(u8"坂路調教"));
  set(29, SJ(u8"再表示"));
  set(30, SJ(u8"表示限定"));
  return labels;
}

// Marks the runs as to be read again, has the store load them and then tells the view. On a race
// card the runs marked are those of the card's own runner, since Horse() hands that one out.
void UmaDataScreen::RereadRuns() {
  O_UD& h = Horse();
  for (OS_UD& r : h.OURuns) {
    // The end entry keeps its status, because it is what closes the run list.
    if (r.OSStatus != kRunEnd) r.OSStatus = kRunReload;
  }
  Vlm().LoadUmaRuns(h);
  demoted_.clear();  // tested again on the runs read again
  view_.UmaShown();
}

void UmaDataScreen::FunctionKeyPressed(int code) {
  // Codes 13 to 21 lie between the plain and the shifted keys; they have to be turned away before
  // LabelIndex is asked for a slot.
  if (code < 2 || code > 32 || (code > 12 && code < 22)) return;
  // The labels are built afresh at each key press, so the test follows the card, the header and
  // the run limit as they are now.
  if (FunctionKeyLabels()[LabelIndex(code)].empty()) return;
  const O_UD& h = Horse();
  const std::string key = h.OUIndex.UXCode.str();
  const std::string name(h.OUIndex.UXName.view());
  // Screens opened from here hang under this window's history node and take this window as owner.
  const OpenContext ctx{ownNode_, view_.OwnerHandle()};
  switch (code) {
    case kKeyF2: mnEditUmaComClick(); break;
    case kKeyF3: OpenJockey(false); break;
    case kKeyF4: FindTodaySame(0); break;
    case kKeyF5: OpenTrainer(); break;
    case kKeyF6: FindTodaySame(1); break;
    case kKeyF7: ShowOpponents(); break;
    case kKeyF8: view_.mmTextOutClick(); break;
    case kKeyF9: spbKettoHyoClick(); break;
    case kKeyF10:
      if (card_ != nullptr) {
        Vlm().Screens().Call(DispCardOddsReq{card_, card_->raceKey, card_->header.month + card_->header.dayOfMonth,
                                             0, cardRow_},
                             ctx);
      }
      break;
    case kKeyF11:
      if (card_ != nullptr) OpenCardLink(*card_, CardLink::kBetMemo);
      break;
    case kKeyF12: view_.CloseWindow(); break;
    case kKeyShiftF2: plUMarkClick(1); break;
    case kKeyShiftF3: spbDownloadFukuDataClick(); break;
    case kKeyShiftF4: mmDlogClick(); break;
    case kKeyShiftF5: spbThisWeekClick(); break;
    case kKeyShiftF6: spbBrotherClick(); break;
    case kKeyShiftF7: spbHanroClick(); break;
    case kKeyShiftF9: mmUpdateRaceDataClick(); break;
    // The key is a toggle, so it passes the opposite of the present state.
    case kKeyShiftF10: mmGenteiClick(!GenteiOn()); break;
    // Codes 28, 31 and 32 are given no label and have already returned above.
    default: break;
  }
}

}  // namespace zelq
