/*
 * Finds or opens the bet memo of the odds window's race and hands it the box builder's marks. The
 * memo is looked up by race key each time instead of being remembered. SendBoxTemplate uses
 * OddsBetMemo twice, first only to look, then to open after a yes.
 */
#include "screens/odds/ui/odds_bet_memo.h"

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/odds/odds_box_builder.h"
#include "screens/odds/odds_screen.h"
#include "screens/racecard/card/card_links.h"

namespace zelq {

TfmPmem* OddsBetMemo(OddsScreen& s, bool open) {
  if (TfmPmem* shown = FindBetMemo(s.RaceKey)) {
    shown->ShowWindow();
    return shown;
  }
  if (!open) return nullptr;
  if (s.FromResults == 0 && s.OpenerCard != nullptr) {
    OpenCardLink(*s.OpenerCard, CardLink::kBetMemo);
  } else if (s.Odds != nullptr) {
    const TOddsData& o = *s.Odds;
    DispBetMemoReq req{nullptr, s.RaceKey, s.RaceMonthDay.substr(0, 2),
                       s.RaceMonthDay.size() >= 4 ? s.RaceMonthDay.substr(2, 2) : std::string(),
                       s.shownRunners()};
    req.ageLimit = o.RaceKind;
    req.grade = o.Grade != '\0' ? o.Grade : ' ';
    req.raceCond = o.ClassCode;
    req.raceDataKind = o.RaceDataKind;
    req.openerKind = s.FromResults == 1 ? 2 : 0;
    Vlm().Screens().Call(req, OpenContext{s.ParentNode, nullptr});
  }
  return FindBetMemo(s.RaceKey);
}

void SendBoxTemplate(OddsScreen& s) {
  if (s.FromResults == 1) return;
  // Taken before the question and the opening, so it holds the marks as they stood at the command.
  const std::string plate = BoxTemplateString(s);
  if (OddsBetMemo(s, false) == nullptr) {
    if (Vlm().messenger().Ask(SJ(
            u8"このレースの買い目画面が開かれていません\r\nここで開きますか？ ")) != Answer::kYes)
      return;
    OddsBetMemo(s, true);
  }
  // The memo is looked up again: opening it may have closed or replaced it.
  TfmPmem* memo = FindBetMemo(s.RaceKey);
  if (memo == nullptr) {
    Vlm().messenger().Show(SJ(u8"このレースの買い目画面を開けませんでした"));
    return;
  }
  memo->ShowWindow();
  memo->StartTemplateInput(plate);
}

}  // namespace zelq
