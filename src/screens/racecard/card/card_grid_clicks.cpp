// Clicks, double clicks and keys of the race card's runner grids as core
// routines: what a cell means, which screen it opens, and the marks it sets.
#include "screens/racecard/card/card_grid_clicks.h"

#include <algorithm>
#include <vector>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/date_texts.h"
#include "foundation/entry_votes.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_comments.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_manual_entry.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_text_row.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "store/os_ud.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

// WindowFlag and WindowFlag2 switches the grids read.
constexpr int kClickFlagNoWinSiblings = 36;  // "主な兄弟馬で未勝利の兄弟馬名も表示する"
constexpr int kClickFlag2UnderlineCursor = 7;  // "カーソル行にアンダーラインを表示する"
constexpr int kClickFlag2ManualWinOdds = 8;  // "単勝オッズの手入力を認める(未取得段階のみ)"

// Rows are 1-based. A row beyond the runner count or beyond the runners held gives null, and the
// pointer is good only while card.runners is not resized.
O_UD* ClickRowRunner(RaceCard& card, int row) {
  if (row < 1 || row > card.runnerCount || row > static_cast<int>(card.runners.size()))
    return nullptr;
  return &card.runners[static_cast<size_t>(row - 1)];
}

// A card without a view passes a null owner window.
OpenContext ClickGridContext(RaceCard& card) {
  return {card.ownNode, card.view() != nullptr ? card.view()->OwnerHandle() : nullptr};
}

bool ClickInRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// On the pedigree tab with "主な兄弟" pressed the pedigree names stand for
// the four best-earning siblings.
int ClickEffectiveItem(const RaceCard& card, int code) {
  // Codes 17 to 20 become 78 to 81, which the sibling cases turn into sibling 1 to 4 by
  // subtracting 77. Callers must map the code before they test it, or a sibling cell would be
  // taken for a pedigree name.
  if (card.layout.tabs.content == 3 && card.itemState.kettoMode == KettoMode::kSiblings &&
      ClickInRange(code, 17, 20)) {
    return code + 61;
  }
  return code;
}

// The sibling n (1 to 5) of runner `row` as the grid shows it: found, and
// either it has won or the no-win siblings are shown.
bool ClickShownSibling(RaceCard& card, int row, int n, UmaIndexEntry* entry) {
  if (!SiblingEntry(card, row, n, *entry)) return false;
  return entry->UXDosu[0] > 0 || Shared().DenmaMain.WindowFlag.IsOn(kClickFlagNoWinSiblings);
}

// The short text of a runner cell, taken mostly from the runner's own fields and not from what the
// grid draws. Items without a case give an empty text.
std::string ClickRunnerText(RaceCard& card, int item, int row, O_UD& r) {
  const KettoMode mode = card.itemState.kettoMode;
  const bool pedigreeTab = card.layout.tabs.content == 3;
  switch (item) {
    case kRunnerHorseName:
    case kRunnerHorseNameS:
      return RunnerNameText(r);
    case kRunnerJockey:
    case kRunnerJockeyS:
    case kRunnerJockeyMemo:
      // A code of 0 means no jockey is known, so the name field is not used. The name is cut to
      // its first 8 bytes before the blanks are trimmed.
      return r.OUKisi.KCCode > 0 ? std::string(TrimBlanks(r.OUKisi.KCName.view().substr(0, 8)))
                                 : "";
    case kRunnerTrainer:
    case kRunnerTrainerS:
    case kRunnerTrainerMemo:
      return r.OUChok.KCCode > 0 ? std::string(TrimBlanks(r.OUChok.KCName.view().substr(0, 8)))
                                 : "";
    case kRunnerOwner:
    case kRunnerOwnerS:
      return std::string(TrimBlanks(r.OUOwnrName));
    case kRunnerBreeder:
    case kRunnerBreederS:
      return std::string(TrimBlanks(r.OUBrdrName));
    case kRunnerSire:
    case kRunnerDamSire:
      // In these two modes of the pedigree tab the sire and dam's sire cells have no text to give,
      // though the same items do outside the tab.
      if (pedigreeTab && (mode == KettoMode::kType1 || mode == KettoMode::kType2)) return {};
      return StripSpaces(item == 17 ? r.OUFName.view() : r.OUMFName.view(), 36);
    case kRunnerDam:
    case kRunnerDamDam: {
      // In type 2 the cells of the dam and the dam's dam yield the names of those mares' sires
      // instead of their own.
      const bool names = !(pedigreeTab && mode == KettoMode::kType2);
      if (names) return StripSpaces(item == 18 ? r.OUMName.view() : r.OUMMName.view(), 36);
      return StripSpaces(item == 18 ? r.OUMFName.view() : r.OUMMFName.view(), 36);
    }
    case kRunnerSireS:
      return StripSpaces(r.OUFName.view(), 36);
    case kRunnerDamSireS:
      return StripSpaces(r.OUMFName.view(), 36);
    case kRunnerDamDamSire:
      return StripSpaces(r.OUMMFName.view(), 36);
    case kRunnerSireDamSire:
      return StripSpaces(r.OUFMFName.view(), 36);
    case kRunnerSibling1:
    case kRunnerSibling2:
    case kRunnerSibling3:
    case kRunnerSibling4:
    case kRunnerSibling5: {
      UmaIndexEntry e;
      return ClickShownSibling(card, row, item - 77, &e) ? StripSpaces(e.UXName.view(), 18)
                                                         : std::string();
    }
    case kRunnerBirthPlace:
      return std::string(TrimBlanks(r.OUSanti.view()));
    case kRunnerInvitedArea:
      return std::string(TrimBlanks(RunnerItemText(card, 144, row, 3)));
    case kRunnerRomanName: {
      std::string latin(TrimBlanks(r.OUBameiEng));
      // Trimmed again after the cut, since "ABC (JPN)" would otherwise keep the blank before the
      // bracket.
      const size_t at = latin.find("(JPN)");
      if (at != std::string::npos) latin.erase(at, 5);
      return std::string(TrimBlanks(latin));
    }
    default:
      return {};
  }
}

// The long texts are those of items 34, 35 and 76 and of the comment items; other items give an
// empty text.
std::string ClickLongRunnerText(RaceCard& card, int item, int row) {
  if (item == 34 || item == 35 || item == 76) {
    return std::string(TrimBlanks(RunnerItemText(card, item, row, 3)));
  }
  if (IsCommentItem(item)) return RunnerCommentText(card, item, row);
  return {};
}

// A past-run code is the run number times 1000 plus the item, so 2054 is item 54 of run 2, with
// runs counted from 1. The run is loaded on demand before its fields are read.
std::string ClickPastRunText(RaceCard& card, int code, int row, bool longTexts) {
  const int item = code % 1000;
  OS_UD* run = CardRun(card, row, code / 1000);
  O_UD* r = ClickRowRunner(card, row);
  if (run == nullptr || r == nullptr) return {};
  EnsureRunLoaded(card, *r, *run);
  if (longTexts) {
    if (ClickInRange(item, 65, 69) || ClickInRange(item, 213, 217)) {
      return PastRunItemText(card, item, code / 1000, row, 3);
    }
    return {};
  }
  switch (item) {
    case kPastJockey:
    case kPastJockeyShort:
      return std::string(TrimBlanks(run->OSKisi.KCName.view().substr(0, 8)));
    case kPastOpponent: {
      std::string t(TrimBlanks(PastRunItemText(card, 54, code / 1000, row, 3)));
      // Removes one enclosing pair of brackets. The size test keeps front() and back() off an
      // empty text and leaves a lone bracket as it is.
      if (t.size() >= 2 && t.front() == '(' && t.back() == ')') t = t.substr(1, t.size() - 2);
      return t;
    }
    default:
      return {};
  }
}

bool ClickSay(const std::string& text) {
  Vlm().messenger().Show(text);
  return true;
}

CardDblClickResult ClickDone() { return {CardDblClick::kDone, 0}; }

// Handles a double click on a past-run cell. Jockey, mark and opponent cells have their own
// actions; the remaining cells open the run's result. A run that is not usable after the load
// attempt returns the default result, not kDone.
CardDblClickResult ClickPastRunCell(RaceCard& card, int code, int row, bool ctrl) {
  const int n = code / 1000;
  O_UD* r = ClickRowRunner(card, row);
  OS_UD* run = CardRun(card, row, n);
  if (r == nullptr || run == nullptr) return {};
  EnsureRunLoaded(card, *r, *run);
  if (run->OSStatus != kRunLoaded && run->OSStatus != kRunReload) return {};
  // With Ctrl the item becomes -1, which matches none of the special cells below, so the click
  // goes straight to the race result.
  const int item = ctrl ? -1 : code % 1000;
  const OpenContext ctx = ClickGridContext(card);
  if (item == 8 || item == 47) {
    if (run->OSKisi.KCCode > 0) DispKisiData(run->OSKisi, ctx);
    return ClickDone();
  }
  if (item == 11) {
    ClickSay(
        SJ(u8"この画面からは過去走のレース印の変更はできません\r\n\r\n成績画面を開いて変更して下さ"
           u8"い"));
    return ClickDone();
  }
  if (ClickInRange(item, 12, 14) || ClickInRange(item, 86, 90)) {
    ClickSay(
        SJ(u8"この画面からは過去走の馬印の変更はできません\r\n\r\n成績画面を開いて変更して下さい"));
    return ClickDone();
  }
  if (item == 54) {
    const std::string id =
        RaceKeyToRaceId(RunRunnerKey(*run), run->OSMonth.str() + run->OSDay.str());
    // The horse key is the 8 characters after the first two of the item, hence the minimum length
    // of 10. A short item or a key that is not a positive number opens nothing, yet the click
    // still counts as handled.
    const std::string e = Store().GetRaceUmaItem(id, r->OUIndex.UXCode.view(), 0);
    const std::string key = e.size() >= 10 ? e.substr(2, 8) : std::string();
    if (StrToIntZ(key) > 0) {
      Vlm().Screens().Call(
          DispUmaDataForRaceReq{key, RunRaceKey(*run), StrToIntZ(run->OSUmaban.view())}, ctx);
    }
    return ClickDone();
  }
  // OpenPastRunResult counts runs from 0 while the cell code counts from 1.
  OpenPastRunResult(card, row, n - 1);
  return ClickDone();
}

}  // namespace

// Groups the cells by the kind of thing they name: 0 jockey, 1 horse or sibling, 2 sire, 3 dam, 4
// dam's sire, 5 trainer, 6 owner, 7 breeder, and -1 for the rest, past-run codes included. The
// code is taken as given, without the mapping of ClickEffectiveItem.
int CursorLinkKind(int code) {
  switch (code) {
    case kRunnerJockey:
    case kRunnerJockeyS:
    case kRunnerJockeyMemo:
      return 0;
    case kRunnerHorseName:
    case kRunnerHorseNameS:
    case kRunnerSibling1:
    case kRunnerSibling2:
    case kRunnerSibling3:
    case kRunnerSibling4:
    case kRunnerSibling5:
    case kRunnerRomanName:
      return 1;
    case kRunnerSire:
    case kRunnerSireS:
      return 2;
    case kRunnerDam:
    case kRunnerDamDam:
      return 3;
    case kRunnerDamSire:
    case kRunnerDamSireS:
      return 4;
    case kRunnerTrainer:
    case kRunnerTrainerS:
    case kRunnerTrainerMemo:
      return 5;
    case kRunnerOwner:
    case kRunnerOwnerS:
      return 6;
    case kRunnerBreeder:
    case kRunnerBreederS:
      return 7;
    default:
      return -1;
  }
}

// Splits by code: 1000 and above goes to the past runs with the code unmapped, lower codes are
// first mapped for the sibling view. An invalid row or a negative code gives an empty text.
std::string CardCellText(RaceCard& card, int code, int row, bool longTexts) {
  O_UD* r = ClickRowRunner(card, row);
  if (r == nullptr || code < 0) return {};
  if (code >= 1000) return ClickPastRunText(card, code, row, longTexts);
  const int item = ClickEffectiveItem(card, code);
  return longTexts ? ClickLongRunnerText(card, item, row) : ClickRunnerText(card, item, row, *r);
}

bool IsDraggableCode(int code) {
  if (code >= 1000) {
    const int item = code % 1000;
    // The jockey and opponent cells, the same ones that ClickPastRunCell treats as a person or a
    // horse.
    return item == 8 || item == 47 || item == 54;
  }
  switch (code) {
    case kRunnerHorseName:
    case kRunnerJockey:
    case kRunnerTrainer:
    case kRunnerOwner:
    case kRunnerBreeder:
    case kRunnerSire:
    case kRunnerDam:
    case kRunnerDamSire:
    case kRunnerDamDam:
    case kRunnerHorseNameS:
    case kRunnerJockeyS:
    case kRunnerTrainerS:
    case kRunnerSireS:
    case kRunnerDamSireS:
    case kRunnerJockeyMemo:
    case kRunnerTrainerMemo:
    case kRunnerSibling1:
    case kRunnerSibling2:
    case kRunnerSibling3:
    case kRunnerSibling4:
    case kRunnerSibling5:
    case kRunnerBirthPlace:
    case kRunnerInvitedArea:
    case kRunnerRomanName:
    case kRunnerDamDamSire:
    case kRunnerOwnerS:
    case kRunnerBreederS:
    case kRunnerSireDamSire:
      return true;
    default:
      return false;
  }
}

// Here run counts from 0, and CardRun gets run + 1. The run is used as it stands, with no load
// attempt, so callers that need it loaded do that first.
bool OpenPastRunResult(RaceCard& card, int row, int run) {
  O_UD* r = ClickRowRunner(card, row);
  if (r == nullptr || run < 0) return false;
  OS_UD* s = CardRun(card, row, run + 1);
  if (s == nullptr) return false;
  // A racecourse code is accepted if it starts with a letter or is a positive number: "05" passes,
  // while "00" or blanks mean there is no race to open.
  const char place = s->OSJyoCD.view().empty() ? ' ' : s->OSJyoCD.view()[0];
  const bool letter = (place >= 'A' && place <= 'Z') || (place >= 'a' && place <= 'z');
  if (!letter && StrToIntZ(s->OSJyoCD.view()) <= 0) return false;
  if (s->OSStatus == kRunReloadFailed || s->OSStatus >= kRunRaceMissing) return false;
  return DispRaceResult(RunRunnerKey(*s), s->OSMonth.str() + s->OSDay.str(),
                        r->OUIndex.UXCode.view(), ClickGridContext(card));
}

bool OpenRaceResultWithRunners(const RaceCard& card, std::string_view runnerKey,
                               std::string_view mmdd, const OpenContext& ctx,
                               std::string_view horseKey) {
  // Horses without a key are left out, so positions in this list need not match card rows.
  std::vector<std::string> runners;
  const size_t n =
      std::min(card.runners.size(), static_cast<size_t>(std::max(card.runnerCount, 0)));
  // The negative count was raised to 0 before the cast; as a size_t it would have become huge and
  // let the whole vector through.
  for (size_t i = 0; i < n; ++i) {
    const std::string key = card.runners[i].OUIndex.UXCode.str();
    if (!key.empty()) runners.push_back(key);
  }
  return DispRaceResult(runnerKey, mmdd, horseKey, ctx, runners);
}

// Decides what a double click on a cell does. The tests run from past runs to marks, then the item
// ranges, then single items, with the horse's data screen as the fallback. The default result
// means nothing was done, kDone that the click was handled here, and kMarkMenu that the caller has
// a mark menu to show.
CardDblClickResult DoubleClickCell(RaceCard& card, int code, int row, bool ctrl) {
  if (card.busy || ClickRowRunner(card, row) == nullptr || code < 0) return {};
  // The row is made current before anything opens, because OpenCardLink and BeginManualEntry are
  // passed no row of their own.
  card.currentRow = row;
  if (code >= 1000) return ClickPastRunCell(card, code, row, ctrl);
  const int item = ClickEffectiveItem(card, code);
  O_UD& r = *ClickRowRunner(card, row);
  const OpenContext ctx = ClickGridContext(card);
  if (IsMarkItem(item)) {
    if (card.kind == kCardVirtual) {
      ClickSay(SJ(u8"この仮想出馬表では馬印を打つことができません"));
      return ClickDone();
    }
    // No mark is set here; the result carries the mark slot of the cell for the caller's menu.
    return {CardDblClick::kMarkMenu, UmaMarkSlotOfItem(item)};
  }
  if (item == 6 || item == 32 || item == 73 || ClickInRange(item, 85, 88) || item == 241) {
    OpenCardLink(card, CardLink::kJockeyData);
    return ClickDone();
  }
  if (item == 11 || item == 33 || item == 74 || ClickInRange(item, 89, 92) || item == 242) {
    OpenCardLink(card, CardLink::kTrainerData);
    return ClickDone();
  }
  if (item == 13 || item == 150 || ClickInRange(item, 226, 228)) {
    OpenCardLink(card, CardLink::kOwnerData);
    return ClickDone();
  }
  if (item == 14 || item == 151 || item == 245 || item == 246) {
    OpenCardLink(card, CardLink::kBreederData);
    return ClickDone();
  }
  // With the siblings shown, codes 17 to 20 have already become 78 to 81, so they miss this test
  // and reach the sibling cases below.
  if (ClickInRange(item, 17, 20) || item == 34 || item == 35 || item == 55 || item == 56 ||
      item == 59 || item == 60 || item == 210 || item == 211 || item == 247 || item == 248) {
    OpenCardLink(card, CardLink::kPedigree);
    return ClickDone();
  }
  if (ClickInRange(item, 36, 54) || ClickInRange(item, 65, 72)) {
    EditCommentItem(card, item, row);
    return ClickDone();
  }
  switch (item) {
    case kRunnerWinOdds:
      // The odds cell opens the manual entry only when the setting allows it, and otherwise acts
      // like a plain cell.
      if (CardSettings().WindowFlag2.IsOn(kClickFlag2ManualWinOdds)) {
        BeginManualEntry(card, 10);
      } else {
        card.OpenUmaData(row);
      }
      return ClickDone();
    case kRunnerBodyWeight:
      BeginManualEntry(card, 11);
      return ClickDone();
    case kRunnerMarketPrice: {
      RunnerItemText(card, 75, row, 0);  // the sale text is kept on the row
      // A sale text of "--" leaves nothing to show, so the click is reported as not handled.
      if (TrimBlanks(r.OUSaleText) == "--") return {};
      ClickSay(Vlm().GetSaleText(r.OUIndex.UXCode.view(), 0, 0));
      return ClickDone();
    }
    case kRunnerSibling1:
    case kRunnerSibling2:
    case kRunnerSibling3:
    case kRunnerSibling4:
    case kRunnerSibling5: {
      UmaIndexEntry e;
      // A sibling the grid hides must not open a screen either, so the same test decides both.
      if (!ClickShownSibling(card, row, item - 77, &e)) return {};
      DispUmaData(e.UXCode.view(), ctx);
      return ClickDone();
    }
    case kRunnerVlxLast:
    case kRunnerVlxTurfShort:
    case kRunnerVlxTurfMiddle:
    case kRunnerVlxDirtShort:
    case kRunnerVlxDirtMiddle:
      return {};  // the index side grid holds no run references here
    case kRunnerVotes:
      // Date6 has a two-digit year, so "240506" becomes "20240506".
      ShowEntryVoteHistory("20" + card.header.Date6(), r.OUIndex.UXCode.view(),
                           r.OUIndex.UXName.view());
      return ClickDone();
    default:
      card.OpenUmaData(row);
      return ClickDone();
  }
}

// Stores mark set 1 to 8 of a runner, then updates the card's copy. The store differs by card
// kind, and when it refuses, the row keeps its old mark and false is returned. With quiet the
// grids are not redrawn, so a caller setting many marks can refresh once at the end.
bool SetRunnerMark(RaceCard& card, int row, int set, std::string_view mark, bool quiet) {
  O_UD* r = ClickRowRunner(card, row);
  if (r == nullptr || set < 1 || set > 8) return false;
  const std::string umaKey = r->OUIndex.UXCode.str();
  bool stored = false;
  switch (card.kind) {
    case kCardNormal:
      // A normal card's mark is keyed by race and row, row 7 giving "07". The other two kinds use
      // the horse's own key instead.
      stored = SetUmaMark(card.raceKey + StrFormat("%2.2d", row), mark, quiet, set);
      break;
    case kCardEntryList:
      stored = SetVdumUmaMark(card.raceKey, umaKey, mark, set);
      break;
    // The mark key is also built from the class, weight type, course and distance of the race. An
    // empty key means none could be made, and nothing is stored.
    case kCardTokubetsu: {
      TkRaceFields f;
      f.classCode = card.header.classCode;
      f.weightType = card.header.weightType;
      f.courseFlags = card.header.courseFlags;
      f.distance = card.header.distance;
      const std::string key = MakeTkMarkKey(card.raceKey, umaKey, f);
      stored = !key.empty() && SetTkUmaMark(key, mark, set);
      break;
    }
    default:
      ClickSay(SJ(u8"この仮想出馬表では馬印を打つことができません"));
      return false;
  }
  if (!stored) return false;
  // The row keeps exactly two bytes: longer marks are cut and shorter ones padded with blanks.
  // DeleteMarkOfCell relies on this when it compares with two blanks.
  std::string shown(mark.substr(0, 2));
  shown.resize(2, ' ');
  r->OUUmaMark[static_cast<size_t>(set - 1)] = shown;
  if (!quiet && card.view() != nullptr) card.view()->RefreshGrids();
  return true;
}

bool DeleteMarkOfCell(RaceCard& card, int code, int row) {
  if (card.busy || code >= 1000 || card.kind == kCardVirtual) return false;
  // A slot below 1 means the cell is not a mark cell.
  const int set = UmaMarkSlotOfItem(code);
  O_UD* r = ClickRowRunner(card, row);
  if (set < 1 || r == nullptr) return false;
  // A mark that is already blank is left alone, which avoids a needless write and redraw.
  if (r->OUUmaMark[static_cast<size_t>(set - 1)] == "  ") return false;
  return SetRunnerMark(card, row, set, "  ");
}

// Records the clicked cell, makes a valid row current and fills the hint for a horse on the check
// list. The hint is left untouched for other horses, so the caller has to clear it. Returns true
// when the highlighted past race changed.
bool ClickCell(RaceCard& card, int code, int row, int col, std::string* hint) {
  // Compared before the fields below are overwritten; afterwards the row would always look
  // unchanged.
  const bool sameRow = row == card.currentRow && row == card.clickedRow;
  card.clickedCol = col;
  // The clicked cell is kept even when the row has no runner, while currentRow moves only to a
  // valid row.
  card.clickedRow = row;
  O_UD* r = ClickRowRunner(card, row);
  if (r == nullptr) return false;
  card.currentRow = row;
  const int check = CheckHorses().FindCheckHorse(r->OUIndex.UXCode.view());
  if (check >= 0 && hint != nullptr) {
    std::string text = "|";
    text += Date6ToJpText(CheckHorses().GetCheckHorseDate(check));
    text += " / ";
    text += CheckHorses().GetCheckHorseComment(check);
    *hint = std::move(text);
  }
  bool changed = false;
  if (code >= 1000 && (code % 1000 == 61 || code % 1000 == 62)) {
    if (OS_UD* run = CardRun(card, row, code / 1000)) {
      const std::string key = RunRaceKey(*run);
      // A second click on the same race clears the highlight, and a click on another race moves it
      // there.
      card.highlightedPastRace = card.highlightedPastRace == key ? std::string() : key;
      changed = true;
    }
  }
  // The underline needs a redraw only when the cursor moved to another row. If the highlight
  // changed, no redraw is made here and the return value reports it.
  if (!sameRow && CardSettings().WindowFlag2.IsOn(kClickFlag2UnderlineCursor) && !changed) {
    if (card.view() != nullptr) card.view()->RefreshGrids();
  }
  return changed;
}

// The left grid wins if it has the focus or the right one is hidden. With neither grid focused,
// the grid that sent the command decides.
bool SelectAllInRightGrid(bool rightShown, bool leftFocused, bool rightFocused, bool senderRight) {
  if (!rightShown || leftFocused) return false;
  if (rightFocused) return true;
  return senderRight;
}

}  // namespace zelq
