// The race card's runner-by-runner outputs and the limits of its outputs.
#include "screens/racecard/card/card_bulk_outputs.h"

#include <algorithm>
#include <string>

#include "app/screen_registry.h"
#include "app/open_requests_horses.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/folder_path.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/racecard/card/card_screen_image.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

namespace {

// Turns the card's runners into plain text for the clipboard or for the jockey and trainer list,
// and keeps the limits of the other outputs. The list functions show a message and return false
// when nothing usable was gathered. The Ask functions offer the present limit in an input box and
// store the answer only when the box is confirmed. The caption functions read the same settings,
// so a menu built afterwards shows the new limit.
constexpr int kPdfRunnerLimit = 100;
constexpr int kMaxRaceLimit = 999;

}  // namespace

bool CopyAllHorseNames(RaceCard& card) {
  std::string text;
  for (const O_UD& r : card.runners) {
    text += StripSpaces(r.OUIndex.UXName.view(), 40) + std::string(TrimBlanks(r.OUBamei2.view())) + "\r\n";
  }
  // Each runner adds a CR LF even without a name, so text.empty() alone would not reveal a card
  // without names.
  if (TrimBlanks(text).empty()) {
    Shared().messenger().Show(SJ(u8"有効な馬名がありません"));
    return false;
  }
  CopyToClipboard(text);
  return true;
}

std::string CardPeopleCodes(const RaceCard& card, int kind) {
  std::string codes;
  for (const O_UD& r : card.runners) {
    // Kind 0 takes the jockey, any other value the trainer.
    const int code = kind == 0 ? r.OUKisi.KCCode : r.OUChok.KCCode;
    // Codes are padded to five digits, 666 giving "00666"; a code of 0 or less adds no line.
    if (code > 0) codes += StrFormat("%5.5d", code) + "\r\n";
  }
  return codes;
}

bool OpenCardPeopleList(RaceCard& card, int kind) {
  const std::string codes = CardPeopleCodes(card, kind);
  if (TrimBlanks(codes).empty()) {
    Shared().messenger().Show(SJ(u8"有効な名前がありません"));
    return false;
  }
  OpenCKListReq req;
  req.kind = kind;
  req.codes = codes;
  // A card without a view passes a null owner handle.
  const OpenContext ctx{card.ownNode, card.view() != nullptr ? card.view()->OwnerHandle() : nullptr};
  return Vlm().Screens().Call(req, ctx);
}

bool AskScreenImagePastLimit() {
  std::string answer = std::to_string(ScreenImagePastLimit());
  if (!Dialogs().InputText(SJ(u8"過去走出力レース数の設定"),
                           SJ(u8"[ 過去走出力レース数の指定 ] 過去～戦以内\r\n  ( 3 ～ 60 戦で指定可能 )"),
                           &answer)) {
    return false;
  }
  SetScreenImagePastLimit(answer);
  return true;
}

int SetHorseDataRaceLimit(std::string_view answer) {
  // "1500" is stored as 999 and "-5" as 0. Text that is no number also becomes 0, which means all
  // races rather than none.
  const int n = std::clamp(StrToIntZ(TrimView(answer)), 0, kMaxRaceLimit);
  Shared().UmaData.HtmlOutRaceLimit = n;
  return n;
}

bool AskHorseDataRaceLimit() {
  std::string answer = std::to_string(Shared().UmaData.HtmlOutRaceLimit);
  if (!Dialogs().InputText(SJ(u8"最多出力レース数の設定"),
                           SJ(u8"[ 出力レース数の指定 ] 過去～戦以内\r\n  ( ０ を入力すると全レース )"),
                           &answer)) {
    return false;
  }
  SetHorseDataRaceLimit(answer);
  return true;
}

std::string PastLimitCaption() {
  return SJ(u8"　[設定] 過去走数の変更 ( 現在 [ ") + SJ(u8"過去 ") + StrFormat("%1d", ScreenImagePastLimit()) + SJ(u8" 戦内") +
         SJ(u8" ] )");
}

std::string RaceLimitCaption() {
  // Clamped again for display, so the caption stays within 0 to 999 whatever the setting holds.
  const int n = std::clamp(Shared().UmaData.HtmlOutRaceLimit, 0, kMaxRaceLimit);
  const std::string now = n == 0 ? SJ(u8"全レース") : SJ(u8"近 ") + StrFormat("%1d", n) + SJ(u8" 戦内");
  return SJ(u8"　[設定] レース数の変更 ( 現在 [ ") + now + SJ(u8" ] )");
}

std::string HorseDataStarCaption(int tab) {
  static const char8_t* const kDigits[] = {u8"１", u8"２", u8"３", u8"４", u8"５", u8"６"};
  if (tab < 1 || tab > 6) return {};
  std::string title(TrimBlanks(Shared().UmaData.TabTitle[static_cast<size_t>(tab - 1)]));
  if (title.empty()) title = detail::SjisFromU8(kDigits[tab - 1]);
  const std::string star = SJ(u8"★");
  // rfind from position 0 tests only the start of the title, so a title that already begins with
  // the star does not get a second one. Tab 3 without a title becomes "★３".
  return title.rfind(star, 0) == 0 ? title : star + title;
}

std::string NewspaperPdfFileName() { return AddBackslash(Shared().TextOutDir) + "ZERF.pdf"; }

bool NewspaperPdfAllowed(const RaceCard& card) {
  // 99 runners pass and 100 are refused. The message spells the number out, so it has to change
  // along with the constant.
  if (card.runnerCount < kPdfRunnerLimit) return true;
  Shared().messenger().Show(SJ(u8"100頭以上の出馬表では競馬新聞形式の出力はできません"));
  return false;
}

}  // namespace zelq
