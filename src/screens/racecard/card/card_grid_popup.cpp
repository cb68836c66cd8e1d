// The runner grids' pop-up menu: the items a cell offers and their captions,
// and the items that run without a widget.
#include "screens/racecard/card/card_grid_popup.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_manual_entry.h"
#include "screens/racecard/card/card_videos.h"

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/external_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "screens/racecard/card/card_comments.h"
#include "screens/racecard/card/card_grid_clicks.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_text_row.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_runner_item_video.h"
#include "store/os_ud.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Appends one entry without a separator. Callers that want one set separatorBefore afterwards, on
// items.back() or through a remembered index, so the order of the calls is the order of the menu.
// The caption must arrive finished, with "&" already doubled.
void AddKettoItem(KettoMenu& m, KettoItem id, std::string caption, int tag = 0) {
  m.items.push_back({id, std::move(caption), tag, false});
}

// The check-list items of an owner (list 2), breeder (3) or sire (1) name.
void AddKettoCheckNameItems(KettoMenu& m, int list, const std::string& name, const std::string& shown) {
  // Any list number other than 1 and 2 is taken as the breeders, here and in the word chosen
  // below, so callers must pass exactly 1, 2 or 3.
  const bool listed = list == 1 ? FindCheckKetto(name) >= 0
                    : list == 2 ? FindCheckOwner(name) >= 0
                                : FindCheckBreeder(name) >= 0;
  const std::string what = list == 1 ? SJ(u8"種牡馬") : list == 2 ? SJ(u8"馬主") : SJ(u8"生産者");
  // The raw name is kept for the lookups RunKettoItem makes later; `shown` has its "&" doubled for
  // the menu and would not match a list entry. The list number travels in each item's tag, so the
  // two together identify the entry.
  m.checkName = name;
  if (!listed) {
    AddKettoItem(m, KettoItem::kCheckNameRegister, shown + SJ(u8" をチェック") + what + SJ(u8"に登録する"), list);
    return;
  }
  AddKettoItem(m, KettoItem::kCheckNameRemove, shown + SJ(u8" をチェック") + what + SJ(u8"から外す"), list);
  AddKettoItem(m, KettoItem::kCheckNameType, shown + SJ(u8" のチェック") + what + SJ(u8"のタイプを変更する"), list);
}

// Adds what the clicked column's own name offers. A case that has a usable name returns when done;
// one without a code or text breaks out to the shared tail below, which offers the trainer's
// same-day list instead. An empty owner cell thus still gives the stable-mates item, while a
// trainer cell without a code gives nothing, as the tail tests the same code.
void AddKettoColumnItems(KettoMenu& m, RaceCard& card, int item, const O_UD& r, const std::string& t) {
  const std::string jockey = StripSpaces(r.OUKisi.KCName.view(), 8);
  const std::string trainer = StripSpaces(r.OUChok.KCName.view(), 8);
  // A virtual card gets no same-day lists, in the cases and in the tail alike.
  const bool sameDay = card.kind != kCardVirtual;
  switch (item) {
    case kRunnerJockey: case kRunnerJockeyS: case kRunnerJockeyMemo:
      if (r.OUKisi.KCCode <= 0) break;
      AddKettoItem(m, KettoItem::kJockeyData, DoubleAmpersands(jockey) + SJ(u8" の騎手データ"));
      AddKettoItem(m, KettoItem::kJockeyCheck, DoubleAmpersands(jockey) + SJ(u8" のチェック状態の変更"));
      // The tag is the list kind that RunKettoItem hands to OpenRunnerList: 0 jockey, 1 trainer, 2
      // owner, 3 breeder, 4 sire, 5 dam's sire. Changing a number here changes which list opens.
      if (sameDay) AddKettoItem(m, KettoItem::kSameDayList, DoubleAmpersands(jockey) + SJ(u8" の本日騎乗馬一覧"), 0);
      AddKettoItem(m, KettoItem::kJockeyHistory, DoubleAmpersands(jockey) + SJ(u8" の騎手戦歴"));
      return;
    case kRunnerTrainer: case kRunnerTrainerS: case kRunnerTrainerMemo:
      if (r.OUChok.KCCode <= 0) break;
      AddKettoItem(m, KettoItem::kTrainerData, DoubleAmpersands(trainer) + SJ(u8" の調教師データ"));
      AddKettoItem(m, KettoItem::kTrainerCheck, DoubleAmpersands(trainer) + SJ(u8" のチェック状態の変更"));
      if (sameDay) AddKettoItem(m, KettoItem::kSameDayList, DoubleAmpersands(trainer) + SJ(u8" の本日同厩馬一覧"), 1);
      AddKettoItem(m, KettoItem::kTrainerHistory, DoubleAmpersands(trainer) + SJ(u8" の調教師戦歴"));
      return;
    case kRunnerOwner: case kRunnerOwnerS:
      if (t.empty()) break;
      AddKettoCheckNameItems(m, 2, t, DoubleAmpersands(t));
      AddKettoItem(m, KettoItem::kOwnerData, DoubleAmpersands(t) + SJ(u8" の馬主データの表示"));
      if (sameDay) AddKettoItem(m, KettoItem::kSameDayList, DoubleAmpersands(t) + SJ(u8" と本日同一馬主の馬一覧"), 2);
      return;
    case kRunnerBreeder: case kRunnerBreederS:
      if (t.empty()) break;
      AddKettoCheckNameItems(m, 3, t, DoubleAmpersands(t));
      AddKettoItem(m, KettoItem::kBreederData, DoubleAmpersands(t) + SJ(u8" の生産者データの表示"));
      if (sameDay) AddKettoItem(m, KettoItem::kSameDayList, DoubleAmpersands(t) + SJ(u8" と本日同一生産者の馬一覧"), 3);
      return;
    case kRunnerSire: case kRunnerSireS:
      if (t.empty()) break;
      AddKettoCheckNameItems(m, 1, t, DoubleAmpersands(t));
      if (sameDay) AddKettoItem(m, KettoItem::kSameDayList, DoubleAmpersands(t) + SJ(u8" と本日同一種牡馬の馬一覧"), 4);
      AddKettoItem(m, KettoItem::kSireOffspring, DoubleAmpersands(t) + SJ(u8" の産駒の戦歴"));
      return;
    case kRunnerDamSire: case kRunnerDamSireS:
      if (t.empty()) break;
      // A dam's sire shares check list 1 with the sires, so registering or removing him here also
      // changes how he is found in the sire column.
      AddKettoCheckNameItems(m, 1, t, DoubleAmpersands(t));
      if (sameDay) AddKettoItem(m, KettoItem::kSameDayList, DoubleAmpersands(t) + SJ(u8" と本日同一母父馬の馬一覧"), 5);
      return;
    default: break;
  }
  // Reached by columns without a case of their own and by cases that broke out for want of a name.
  if (sameDay && r.OUChok.KCCode > 0) {
    AddKettoItem(m, KettoItem::kSameDayList, DoubleAmpersands(trainer) + SJ(u8" の本日同厩馬一覧"), 1);
  }
}

// The items about the horse itself, offered on whichever column was clicked. The card's kind
// narrows them: odds and result comments need a normal card, forecast comments a normal card or an
// entry list.
void AddKettoHorseItems(KettoMenu& m, RaceCard& card, const O_UD& r) {
  const std::string n = DoubleAmpersands(RunnerNameText(r));
  const bool normal = card.kind == kCardNormal;
  if (normal) AddKettoItem(m, KettoItem::kHorseOdds, n + SJ(u8" の馬別オッズ画面を開く"));
  AddKettoItem(m, KettoItem::kUmaData, n + SJ(u8" の馬データ画面を開く"));
  AddKettoItem(m, KettoItem::kKettoHyo, n + SJ(u8" の血統表を開く"));
  AddKettoItem(m, KettoItem::kKeito, n + SJ(u8" の父系の系統解説の表示"));
  AddKettoItem(m, KettoItem::kSiblings, n + SJ(u8" の兄弟を検索する"));
  AddKettoItem(m, KettoItem::kHanro, n + SJ(u8" の坂路調教を検索する"));
  AddKettoItem(m, KettoItem::kChokyoVideo, n + SJ(u8" の調教映像を再生する"));
  if (normal || card.kind == kCardEntryList) {
    AddKettoItem(m, KettoItem::kForecastComment, n + SJ(u8" の予想コメントを編集する"));
  }
  if (normal) AddKettoItem(m, KettoItem::kResultComment, n + SJ(u8" の結果コメントを編集する"));
  AddKettoItem(m, KettoItem::kUmaComment, n + SJ(u8" の馬コメントを編集する"));
  // The check list is searched by the horse's UXCode, not by name. Both branches use
  // kCheckHorseType and differ in caption alone, so registering a horse and changing its type
  // reach the window as the same item; removal is added just for a listed horse.
  if (CheckHorses().FindCheckHorse(r.OUIndex.UXCode.view()) >= 0) {
    AddKettoItem(m, KettoItem::kDeleteCheckHorse, n + SJ(u8" をチェック馬から外す"));
    AddKettoItem(m, KettoItem::kCheckHorseType, n + SJ(u8" のチェック馬Typeを変更する"));
  } else {
    AddKettoItem(m, KettoItem::kCheckHorseType, n + SJ(u8" をチェック馬に登録する"));
  }
}

}  // namespace

// Builds the menu in a fixed order: horse, column, name and past-run items, then copy, select all
// and the row's entries. It also moves the card's cursor row to a valid clicked row, which
// RunKettoItem depends on. A row outside the runners, such as the caption row 0, leaves the cursor
// alone and yields select all without any runner items.
KettoMenu BuildKettoMenu(RaceCard& card, int code, int row, bool multiCell) {
  KettoMenu m;
  // A selection of several cells gets the range items alone; returning here leaves the cursor row,
  // the cell text and layoutItems untouched.
  if (multiCell) {
    m.range = true;
    // The tags of the range items are for the window: RunKettoItem does not read them and answers
    // false for these ids.
    AddKettoItem(m, KettoItem::kRangeCopyHtmlTitled, SJ(u8"選択範囲をクリップボードにコピー(HTML/レース名等付き)"), 351);
    AddKettoItem(m, KettoItem::kRangeCopyHtml, SJ(u8"選択範囲をクリップボードにコピー(HTML/表内データのみ)"), 341);
    AddKettoItem(m, KettoItem::kRangeCopyCsv, SJ(u8"選択範囲をクリップボードにコピー(CSV)"), 151);
    AddKettoItem(m, KettoItem::kRangeCopyCsvExcel, SJ(u8"選択範囲をクリップボードにコピー(CSV/エクセル用)"), 551);
    AddKettoItem(m, KettoItem::kRangeFileHtml, SJ(u8"選択範囲をファイルに出力(HTML)"), 350);
    AddKettoItem(m, KettoItem::kRangeFileCsv, SJ(u8"選択範囲をファイルに出力(CSV)"), 150);
    return m;
  }
  // Both limits are tested because the row indexes the runners vector, whose size need not equal
  // runnerCount.
  const bool runner = row >= 1 && row <= card.runnerCount && row <= static_cast<int>(card.runners.size());
  if (runner) {
    card.currentRow = row;
    const O_UD& r = card.runners[static_cast<size_t>(row - 1)];
    // A code of -1 means no column, as for the label menu: no link kind and no cell text, which
    // suppresses the name items and the copy item further down.
    m.linkKind = code >= 0 ? CursorLinkKind(code) : -1;
    m.code = code;
    m.cellText = code >= 0 ? CardCellText(card, code, row, false) : std::string();
    AddKettoHorseItems(m, card, r);
    // Remembers where the horse items end, so that the first item added after them, whichever it
    // turns out to be, can get the separator. An index is used because a reference into the vector
    // could dangle once it grows.
    const size_t columnFirst = m.items.size();
    if (code >= 0 && code < 1000) AddKettoColumnItems(m, card, code, r, m.cellText);
    if (m.linkKind >= 0 && !m.cellText.empty()) {
      const std::string t = DoubleAmpersands(m.cellText);
      AddKettoItem(m, KettoItem::kMemoFile, t + SJ(u8" のメモファイルを開く"));
      // Called with 2 and no window handle, its answer decides whether the item is offered;
      // RunKettoItem calls the same function with 0 for the external file and 1 for the memo file.
      if (ShowExternalFile(m.cellText, "", "", m.linkKind, nullptr, 2)) {
        AddKettoItem(m, KettoItem::kExternalFile, t + SJ(u8" の外部ファイルを開く"));
      }
      AddKettoItem(m, KettoItem::kToSuma, t + SJ(u8" をキーとして馬データ検索を開く"));
    }
    if (r.OUChok.KCCode > 0) {
      AddKettoItem(m, KettoItem::kTrainerHorses,
          DoubleAmpersands(StripSpaces(r.OUChok.KCName.view(), 24)) + SJ(u8" の管理馬"));
    }
    // Past-run columns hold the run number in the thousands: code 2061 is item 61 of run 2, and
    // 2061 / 1000 gives the 2 passed to CardRun.
    if (code >= 1000) {
      OS_UD* run = CardRun(card, row, code / 1000);
      if (run != nullptr) {
        // The load has to come before the status test, which would otherwise judge the run by its
        // state before loading and could leave out the video items.
        EnsureRunLoaded(card, card.runners[static_cast<size_t>(row - 1)], *run);
        if (run->OSStatus == kRunLoaded || run->OSStatus == kRunReload) {
          AddKettoItem(m, KettoItem::kRaceVideo, SJ(u8"このレースの映像をレーシングビュアーで再生"));
          AddKettoItem(m, KettoItem::kPaddockVideo, SJ(u8"このレースのパドック映像をレーシングビュアーで再生"));
        }
      }
    }
    // Nothing is marked when no item followed the horse items, since the index would then lie past
    // the end.
    if (columnFirst < m.items.size()) m.items[columnFirst].separatorBefore = true;
  }
  if (!m.cellText.empty()) {
    AddKettoItem(m, KettoItem::kCopy, DoubleAmpersands(m.cellText) + SJ(u8" をクリップボードにコピーする(&C)"));
    m.items.back().separatorBefore = true;
  }
  // Added for every menu that is not a range menu, even without a runner. BuildKettoLabelMenu
  // looks for this item to place its own copy item.
  AddKettoItem(m, KettoItem::kSelectAll, SJ(u8"全て選択(同一エリア内のみ)"));
  m.items.back().separatorBefore = true;
  if (runner) {
    AddKettoItem(m, KettoItem::kCheckJockeyType, SJ(u8"ﾁｪｯｸ騎手ｵﾝ/ｵﾌ"));
    AddKettoItem(m, KettoItem::kCheckTrainerType, SJ(u8"ﾁｪｯｸ調教師ｵﾝ/ｵﾌ"));
    if (card.kind == kCardNormal) {
      AddKettoItem(m, KettoItem::kEntWinOdds, SJ(u8"単勝オッズの入力"));
      m.items.back().separatorBefore = true;
      AddKettoItem(m, KettoItem::kEntBodyWeight, SJ(u8"馬体重の入力"));
    }
  }
  // The window's layout items are wanted for content tabs 18 to 42, both ends included.
  m.layoutItems = card.layout.tabs.content >= 18 && card.layout.tabs.content <= 42;
  return m;
}

// Reuses the cell menu for the cursor row with code -1. That leaves the cell text empty, so no
// cell copy item exists and the one inserted here is the single copy entry.
KettoMenu BuildKettoLabelMenu(RaceCard& card, const std::string& labelText) {
  KettoMenu m = BuildKettoMenu(card, -1, card.currentRow, false);
  const std::string text(TrimBlanks(labelText));
  if (text.empty()) return m;
  m.labelText = text;
  for (size_t i = 0; i < m.items.size(); ++i) {
    if (m.items[i].id != KettoItem::kSelectAll) continue;
    // Goes directly before select all with its own separator; select all keeps the one it had.
    m.items.insert(m.items.begin() + static_cast<long>(i),
                   {KettoItem::kCopy, DoubleAmpersands(text) + SJ(u8" をクリップボードにコピー(&C)"), 0, true});
    // Leaving the loop is essential: the insertion pushes select all to i + 1, where the next pass
    // would find it and insert again without end.
    break;
  }
  return m;
}

// Works on the card's cursor row, not on a row kept in the menu, while the name, link kind and
// code come from the menu. The cursor row must therefore stay where BuildKettoMenu put it until
// the item has run.
bool RunKettoItem(RaceCard& card, const KettoMenu& m, const KettoMenuItem& item) {
  const int row = card.currentRow;
  // A menu can be built without a runner, so the row is tested again before it indexes the vector.
  if (row < 1 || row > card.runnerCount || row > static_cast<int>(card.runners.size())) return false;
  const O_UD& r = card.runners[static_cast<size_t>(row - 1)];
  const std::string mmdd = card.header.month + card.header.dayOfMonth;
  switch (item.id) {
    case KettoItem::kHorseOdds: return OpenCardLink(card, CardLink::kHorseOdds);
    case KettoItem::kUmaData: return card.OpenUmaData(row);
    case KettoItem::kKettoHyo: return OpenCardLink(card, CardLink::kPedigree);
    case KettoItem::kKeito: return OpenCardLink(card, CardLink::kKeitoExplain);
    case KettoItem::kSiblings: return OpenCardLink(card, CardLink::kSiblings);
    case KettoItem::kHanro: return OpenCardLink(card, CardLink::kHillTraining);
    case KettoItem::kChokyoVideo: return PlayRunnerChokyoVideo(card, row);
    // The second argument picks the comment: 0 forecast, 1 result, 2 horse.
    case KettoItem::kForecastComment: return StartCommentEntry(card, 0);
    case KettoItem::kResultComment: return StartCommentEntry(card, 1);
    case KettoItem::kUmaComment: return StartCommentEntry(card, 2);
    case KettoItem::kDeleteCheckHorse:
      CheckHorses().DeleteCheckHorse(r.OUIndex.UXCode.view());
      // Repaints so the grids reflect the changed check list; a card without a view just skips it.
      if (card.view() != nullptr) card.view()->RefreshGrids();
      return true;
    case KettoItem::kMemoFile:
      return ShowExternalFile(m.cellText, "", "", m.linkKind,
                              card.view() != nullptr ? card.view()->OwnerHandle() : nullptr, 1, mmdd,
                              card.raceKey);
    case KettoItem::kExternalFile:
      return ShowExternalFile(m.cellText, "", "", m.linkKind,
                              card.view() != nullptr ? card.view()->OwnerHandle() : nullptr, 0, mmdd,
                              card.raceKey);
    case KettoItem::kToSuma:
      return Vlm().Screens().Call(DispSumaModeReq{m.linkKind, m.cellText},
                                  OpenContext{Vlm().RaceCardRoot, nullptr});
    case KettoItem::kJockeyData: return OpenCardLink(card, CardLink::kJockeyData);
    case KettoItem::kJockeyHistory: return OpenCardLink(card, CardLink::kJockeyHistory);
    case KettoItem::kTrainerData: return OpenCardLink(card, CardLink::kTrainerData);
    case KettoItem::kTrainerHistory: return OpenCardLink(card, CardLink::kTrainerHistory);
    case KettoItem::kSameDayList: return OpenRunnerList(card, item.tag);
    // Registering and changing the type go through the same chooser, picked by the tag. When it
    // answers false nothing is repainted and the caller gets false too.
    case KettoItem::kCheckNameRegister:
    case KettoItem::kCheckNameType: {
      bool chosen = false;
      if (item.tag == 1) chosen = ChooseCheckKettoType(m.checkName);
      if (item.tag == 2) chosen = ChooseCheckOwnerType(m.checkName);
      if (item.tag == 3) chosen = ChooseCheckBreederType(m.checkName);
      if (chosen && card.view() != nullptr) card.view()->RefreshGrids();
      return chosen;
    }
    // Unlike the chooser items, removal asks nothing here, repaints in any case and reports true.
    case KettoItem::kCheckNameRemove:
      if (item.tag == 1) DeleteCheckKetto(m.checkName);
      if (item.tag == 2) DeleteCheckOwner(m.checkName);
      if (item.tag == 3) DeleteCheckBreeder(m.checkName);
      if (card.view() != nullptr) card.view()->RefreshGrids();
      return true;
    case KettoItem::kOwnerData: return OpenCardLink(card, CardLink::kOwnerData);
    case KettoItem::kBreederData: return OpenCardLink(card, CardLink::kBreederData);
    case KettoItem::kSireOffspring: return OpenCardLink(card, CardLink::kSireHistory);
    case KettoItem::kTrainerHorses: return OpenCardLink(card, CardLink::kTrainerHorses);
    case KettoItem::kEntWinOdds:
    case KettoItem::kEntBodyWeight:
      // 10 starts the entry of win odds, 11 that of body weights.
      BeginManualEntry(card, item.id == KettoItem::kEntWinOdds ? 10 : 11);
      return true;
    case KettoItem::kRaceVideo:
    case KettoItem::kPaddockVideo:
      // Passes the whole column code, run number included, as BuildKettoMenu stored it in the
      // menu.
      PlayPastRunVideo(card, row, m.code, item.id == KettoItem::kPaddockVideo);
      return true;
    // Covers copy, select all, the range outputs and the jockey, trainer and horse check items. An
    // opener that failed also gives false, so the result alone does not tell the caller which case
    // it was.
    default: return false;  // the window's own items
  }
}

}  // namespace zelq
