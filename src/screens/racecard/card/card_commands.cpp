/*
 * Turns key presses on the race card into actions and works out which menus, buttons and panels
 * suit the card. The state functions only compute values from the card or the tab content and
 * leave showing them to the caller. InstallFunctionKeys registers the labels together with a
 * handler that leads to FunctionKeyPressed, which passes each code to the view, to a card routine
 * or, for codes it does not know, to the hooks. The view may be null, so each use of it is
 * guarded.
 */
#include "screens/racecard/card/card_commands.h"

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_comments.h"
#include "screens/racecard/card/card_going.h"
#include "screens/racecard/card/card_hooks.h"
#include "screens/racecard/card/card_realtime_fetch.h"
#include "screens/racecard/card/card_link_keys.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_odds.h"

namespace zelq {

// Built once on first use and converted to Shift_JIS. The position in the list is the key, so an
// unused key keeps an empty label rather than being left out.
const std::vector<std::string>& CardFunctionKeyLabels() {
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> l;
    for (const char8_t* text :
         {u8"", u8"予想ｺﾒﾝﾄ", u8"検索", u8"傾向検索", u8"他ランク", u8"ﾀｲﾑﾗﾝｸ", u8"対戦成績",
          u8"出力", u8"ﾚｰｽ結果", u8"オッズ", u8"買い目", u8"閉じる", u8"", u8"結果ｺﾒﾝﾄ",
          u8"血統表", u8"外部ﾌｧｲﾙ", u8"過去ﾚｰｽ", u8"坂路調教", u8"ZOSA", u8"開催分析",
          u8"ﾚｰｽｺﾒﾝﾄ", u8"ｵｯｽﾞ取得", u8"同コース", u8"他レース"}) {
      l.push_back(detail::SjisFromU8(text));
    }
    return l;
  }();
  return labels;
}

CardMenuState UpdateMenusForKind(const RaceCard& card) {
  CardMenuState s;
  const bool dayCard = card.kind == kCardNormal || card.kind == kCardEntryList;
  s.raceSwitch = dayCard;
  s.virtualOnly = IsVirtualCard(card.kind);
  s.normalOnly = card.kind == kCardNormal;
  s.notMaker = card.kind != kCardVirtual;
  // The kind flags are already set here; a card without a race day merely gets no other races.
  if (!dayCard || card.day == nullptr) return s;
  const int raceNo = StrToIntZ(card.header.raceNo);
  for (int i = 0; i < card.day->RaceCount() && s.otherRaces.size() < 2; ++i) {
    if (i == card.raceIndex) continue;
    CardDayRow row;
    if (!card.day->RaceRow(i, row)) continue;
    // Keeps races with the same number at a different racecourse. On race 5 that means race 5 of
    // the other courses, and the loop condition stops after two.
    if (row.placeCode == card.header.place || row.raceNo != raceNo) continue;
    OtherCourseRace o;
    o.index = i;
    const std::string no = std::to_string(row.raceNo);
    o.menuText = PlaceName(row.placeCode) + no + "R";
    o.buttonText = PlaceLetter(row.placeCode) + no;
    const std::string name = StripSpaces(jv::RaView(card.day->RaceLine(i))[jv::Ra::Hondai], 60);
    o.hint = PlaceName(row.placeCode) + no + "R " + name + SJ(u8" へ移動");
    s.otherRaces.push_back(std::move(o));
  }
  return s;
}

// Each content number is tested together with its user-tab counterpart, such as 1 with 18 and 5
// with 21. Several panels can be on at once: content 5 with standard times missing turns on both
// vlxGuide and colourBase.
CardContentPanels ContentPanels(int content, bool standardTimesMissing, bool alwaysColourBase) {
  CardContentPanels p;
  const bool hoseiTime = content == 1 || content == 18;
  const bool index = content == 5 || content == 21;
  const bool rotation = content == 6 || content == 22;
  p.htBar = hoseiTime || content == 2 || content == 19;
  p.kettoMode = content == 3;
  p.dosuMode = content == 4 || content == 20;
  p.vlxGuide = index && standardTimesMissing;
  p.rotaMode = rotation;
  p.colourBase = hoseiTime || index || rotation || alwaysColourBase;
  // The prize label is the fallback when nothing else shows, so alwaysColourBase rules it out on
  // every tab.
  p.prize = !(p.htBar || p.kettoMode || p.dosuMode || p.vlxGuide || p.rotaMode || p.colourBase);
  return p;
}

}  // namespace zelq

namespace zelq {

void RaceCard::InstallFunctionKeys() {
  if (view_ == nullptr) return;
  Vlm().SetFunctionKeys(
      view_, [this](void*, int code) { FunctionKeyPressed(code); }, 24, CardFunctionKeyLabels());
}

void RaceCard::PressResults(bool ctrl) {
  if (kind != kCardNormal || raceKey.empty()) return;
  // With ctrl the flash results open here; if there are none, the message appears and
  // resultsOpenedKey stays unchanged.
  if (ctrl && !OpenFlashResults(*this)) {
    Vlm().messenger().Show(SJ(u8"成績データがありません"));
    return;
  }
  resultsOpenedKey = raceKey;
  // The stored results settle the going and weather. Shown before the
  // results open: a day that changed under the card closes it on the way.
  UpdateGoingWeather(*this);
  if (view_ != nullptr) view_->GoingWeatherChanged();
  // Kept last, because the card may be closed during this call and must not be used after it.
  if (!ctrl) CurrentCardHooks().RaceResults(*this);
}

// n counts runners from 1. It is checked against the count and the loaded rows, since the two can
// differ.
bool RaceCard::OpenUmaData(int n) {
  if (n < 1 || n > runnerCount || n > static_cast<int>(runners.size())) return false;
  const OpenContext ctx{ownNode, view_ != nullptr ? view_->OwnerHandle() : nullptr};
  return Vlm().Screens().Call(DispCardUmaReq{this, n}, ctx);
}

// The order matters at the end: link keys are tried after most named keys, and whatever remains
// goes to the hooks.
void RaceCard::FunctionKeyPressed(int code) {
  if (code == kCardKeyClose) {
    if (view_ != nullptr) view_->CloseWindow();
  } else if (code == kCardKeyOutput) {
    if (view_ != nullptr) view_->PopupOutputMenu();
  } else if (code == kCardKeySearch || code == kCardKeyTrendSearch) {
    if (view_ != nullptr) view_->PopupSearchMenu(code == kCardKeyTrendSearch);
  } else if (code == kCardKeyResults) {
    PressResults();
  } else if (code == kCardKeyOdds) {
    OpenCardLink(*this, CardLink::kOdds);
  } else if (code == kCardKeyForecastComment || code == kCardKeyResultComment) {
    // The forecast and result comments of the cursor runner; the entry-list
    // card has no result comment.
    StartCommentEntry(*this, code == kCardKeyForecastComment ? 0 : 1);
  } else if (code == kCardKeyExtraData) {
    if (view_ != nullptr) view_->PopupOutLinkMenu();
  } else if (code == kCardKeyRaceComment) {
    EditRaceComment(*this);
  } else if (IsCardLinkKey(code)) {
    PressCardLinkKey(*this, code);
  } else if (code == kCardKeyLoadOdds) {
    DownloadCardRealtime(*this, card_rt::kAllOdds);  // Shift+F10 "オッズ取得"
  } else if (code == kCardKeyOtherRaces) {
    // The same two kinds for which UpdateMenusForKind fills otherRaces.
    if (view_ != nullptr && (kind == kCardNormal || kind == kCardEntryList)) view_->PopupOtherRaces();
  } else {
    CurrentCardHooks().FunctionKey(*this, code);
  }
}

}  // namespace zelq
