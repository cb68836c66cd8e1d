/*
 * Carries out what the user does in the rankings: double clicks, comment edits, copied texts,
 * popup entries, tab layouts and titles, and the horse list sent to the search. Commands on a cell
 * first turn the grid row into a runner and its card row with DerkRowRunner and stop when there is
 * none. Many then go through the card's own links, which work on the card's cursor. Commands on a
 * tab check that it is a user tab before they index the layouts and titles kept in the screen's
 * settings.
 */
#include "screens/analysis/card_rankings/other/derk_commands.h"

#include <algorithm>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/column_widths.h"
#include "foundation/item_strings.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/user_tab_title.h"
#include "foundation/width_convert.h"
#include "screens/analysis/card_rankings/other/derk_cells.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/analysis/time/tana_tabs.h"
#include "screens/horse/search/suma_navigation.h"
#include "screens/racecard/card/card_comments.h"
#include "screens/racecard/card/card_grid_clicks.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_runner_item_parts.h"

namespace zelq {
namespace {

bool DerkInRange(int item, int low, int high) { return item >= low && item <= high; }

bool IsDerkCommentItem(int item) { return DerkCardCommentItem(item) != 0; }

// The runner of a grid row and its card row; nullptr outside the rows.
O_UD* DerkRowRunner(DerkRanking& m, int gridRow, int* cardRow) {
  // The title row and rows past the end give no runner. On the early return the card row is not
  // written, so callers start it at 0.
  RankingRow* row = m.RowAt(gridRow);
  if (row == nullptr || m.card() == nullptr) return nullptr;
  *cardRow = DerkCardRowOf(*m.card(), *row);
  // A card row of 0 or less counts as no runner, so callers may use the card row without checking
  // it again.
  return *cardRow > 0 ? row->runner : nullptr;
}

// Runs a card link on the runner: the card's cursor moves to it first.
bool DerkCardLink(RaceCard& card, int cardRow, CardLink link) {
  // The cursor stays on this runner after the link has been opened.
  card.currentRow = cardRow;
  return OpenCardLink(card, link);
}

// Layouts are read by a number from 1, while StoreUserLayout below indexes the same tabs from 0:
// the first user tab is number 1 here and entry 0 there.
std::string UserLayoutOf(int tab) { return DerkUserLayout(tab - kDerkFixedTabs + 1); }

// Makes no range check of its own, so the tab must have passed IsUserTab or come from a checked
// number.
void StoreUserLayout(int tab, std::string layout) {
  DerkScreenSettings().DispFieldFlag[static_cast<size_t>(tab - kDerkFixedTabs)] = std::move(layout);
}

bool IsUserTab(int tab) { return tab >= kDerkFixedTabs && tab < kDerkTabs; }

}  // namespace

// Wraps at both ends. The remainder of a negative number is negative in C++, so from tab 0 a step
// of -1 gives -1, and adding kDerkTabs before the second remainder leads to the last tab.
int StepDerkTab(int tab, int step) { return ((tab + step) % kDerkTabs + kDerkTabs) % kDerkTabs; }

// Sorts an item into the action of its double click. Mark items are tested first, but the previous
// run's marks from 193 on are let through and end at the horse, as does every item that no case or
// range claims.
DerkDblClick DerkDblClickOf(int item) {
  if (derk::MarkSetOfItem(item) > 0 && item < 193) return DerkDblClick::kMarkMenu;
  switch (item) {
    case kDerkPrevChakujunRunners:
    case kDerkPrevNinkiRunners:
    case kDerkPrevChakujun:
    case kDerkPrevNinki:
    case kDerkDistanceChange:
    case kDerkPrevRaceName:
    case kDerkPrevRaceMark1:
    case kDerkPrevCourse:
    case kDerkPrevLast3f:
    case kDerkPrevPci:
    case kDerkPrevPci3:
    case kDerkPrevRacePci:
    case kDerkPrevAve3f:
    case kDerkPrevRaceMark2:
    case kDerkPrevRaceMark3:
    case kDerkPrevGoing:
      return DerkDblClick::kPrevResult;
    case kDerkJockey:
    case kDerkJockeyThisYear:
    case kDerkJockeyLastYear:
      return DerkDblClick::kJockey;
    case kDerkTrainer:
    case kDerkTrainerThisYear:
    case kDerkTrainerLastYear:
      return DerkDblClick::kTrainer;
    case kDerkMarketPrice:
      return DerkDblClick::kSale;
    case kDerkOwner:
    case kDerkOwnerCheckType:
      return DerkDblClick::kOwner;
    case kDerkBreeder:
    case kDerkBreederCheckType:
      return DerkDblClick::kBreeder;
    default:
      break;
  }
  if (IsDerkCommentItem(item)) return DerkDblClick::kComment;
  if (DerkInRange(item, 64, 68)) return DerkDblClick::kVlxRun;
  if (DerkInRange(item, 88, 91)) return DerkDblClick::kPedigree;
  return DerkDblClick::kHorse;
}

// False means that nothing was opened or changed, for instance on a row without a runner or
// without the data its action needs.
bool DoubleClickDerkCell(DerkRanking& m, int item, int gridRow, const OpenContext& ctx) {
  int cardRow = 0;
  O_UD* r = DerkRowRunner(m, gridRow, &cardRow);
  if (r == nullptr) return false;
  RaceCard& card = *m.card();
  switch (DerkDblClickOf(item)) {
    case DerkDblClick::kMarkMenu:
      // Nothing is opened here; true only tells the caller that the cell belongs to a runner.
      return true;
    case DerkDblClick::kPrevResult: {
      if (r->OURuns.empty()) return false;
      const OS_UD& prev = r->OURuns.front();
      // The same status range as the cells use, so a run whose cells are blank cannot be opened
      // either.
      if (prev.OSStatus < 1 || prev.OSStatus > 10) return false;
      return OpenRaceResultWithRunners(card, RunRunnerKey(prev),
                                       prev.OSMonth.str() + prev.OSDay.str(), ctx,
                                       r->OUIndex.UXCode.view());
    }
    case DerkDblClick::kJockey:
      return DerkCardLink(card, cardRow, CardLink::kJockeyData);
    case DerkDblClick::kTrainer:
      return DerkCardLink(card, cardRow, CardLink::kTrainerData);
    case DerkDblClick::kComment:
      return EditCommentOfItem(m, item, gridRow);
    case DerkDblClick::kSale:
      Vlm().messenger().Show(DerkSaleMessage(m, gridRow));
      return true;
    case DerkDblClick::kVlxRun: {
      // The index rows can be fewer than the runners, so the card row is checked before it is used
      // as an index.
      if (cardRow > static_cast<int>(card.indexes.rows.size())) return false;
      // Items 64 to 68 read entries 1 to 5.
      const int run = card.indexes.rows[static_cast<size_t>(cardRow - 1)]
                          .vlxRun[static_cast<size_t>(item - 63)];
      // The stored run number counts from 1, with 0 for none, while the past-run call counts from
      // 0: a stored 1 opens run 0.
      return run > 0 && OpenPastRunResult(card, cardRow, run - 1);
    }
    case DerkDblClick::kPedigree:
      return DerkCardLink(card, cardRow, CardLink::kPedigree);
    case DerkDblClick::kOwner:
      return r->OUOwnrCode > 0 && DerkCardLink(card, cardRow, CardLink::kOwnerData);
    case DerkDblClick::kBreeder:
      return DerkCardLink(card, cardRow, CardLink::kBreederData);
    case DerkDblClick::kHorse:
      return card.OpenUmaData(cardRow);
  }
  return false;
}

// Edits through the card's comment editor, using the card's item code and row. Returns whether a
// comment was changed; a row without a runner or an item that is no comment gives false.
bool EditCommentOfItem(DerkRanking& m, int item, int gridRow) {
  int cardRow = 0;
  if (DerkRowRunner(m, gridRow, &cardRow) == nullptr) return false;
  const int cardItem = DerkCardCommentItem(item);
  if (cardItem == 0) return false;
  // Brings the second comment range onto the first, so 97 becomes 39 and one test covers both. The
  // card's item code was already taken from the original item.
  if (item >= 96) item -= 58;
  if (item != 39 && item != 41 && item != 42) return EditCommentItem(*m.card(), cardItem, cardRow);
  // The previous run's comments follow this screen's own permission, not
  // the card's: the card's switch is lent for the one edit.
  if (!DerkScreenSettings().EditPrevComments()) {
    Vlm().messenger().Show(SJ(u8"出馬表から前走のコメントを編集することはできません"));
    return false;
  }
  FlagString& cardFlags = Shared().DenmaMain.WindowFlag;
  // The old value is kept because the switch belongs to the card; it must be put back after the
  // edit, so no return may come between the two settings.
  const bool cardAllows = cardFlags.IsOn(kFlagEditPrevComments);
  cardFlags.SetOn(kFlagEditPrevComments, true);
  const bool changed = EditCommentItem(*m.card(), cardItem, cardRow);
  cardFlags.SetOn(kFlagEditPrevComments, cardAllows);
  return changed;
}

// A row without a runner still yields a message, built from an empty sale text.
std::string DerkSaleMessage(DerkRanking& m, int gridRow) {
  int cardRow = 0;
  O_UD* r = DerkRowRunner(m, gridRow, &cardRow);
  return SaleDetailMessage(r != nullptr ? Vlm().GetSaleText(r->OUIndex.UXCode.view(), 2, 3)
                                        : std::string());
}

// With `comments` set only comment items give text; without it only the name items below do.
// Everything else, including a row without a runner, gives an empty string.
std::string DerkCellText(DerkRanking& m, int item, int gridRow, bool comments) {
  int cardRow = 0;
  O_UD* r = DerkRowRunner(m, gridRow, &cardRow);
  if (r == nullptr) return {};
  if (comments) {
    if (!IsDerkCommentItem(item)) return {};
    // CommentText wants the index in the row list, not the grid row, which also counts the title.
    const int index = m.RowIndex(gridRow);
    return std::string(TrimBlanks(CommentText(m, item, index)));
  }
  switch (item) {
    case kDerkHorseName:
    case kDerkHorseNameS:
      return runner_item::FullName(*r);
    case kDerkJockey:
      // A code of 0 or less means no jockey is set, and the name is then not used; the trainer
      // below follows the same rule.
      return r->OUKisi.KCCode > 0 ? StripSpacesIfOpt(r->OUKisi.KCName.view(), 8) : std::string();
    case kDerkTrainer:
      if (r->OUChok.KCCode <= 0) return {};
      // The trainer's name is preceded by the mark of his area.
      return std::string(ShozokuMark(r->OUChok.KCArea)) +
             StripSpacesIfOpt(r->OUChok.KCName.view(), 8);
    case kDerkSire:
      return std::string(TrimBlanks(r->OUFName.view()));
    case kDerkDam:
      return std::string(TrimBlanks(r->OUMName.view()));
    case kDerkDamSire:
      return std::string(TrimBlanks(r->OUMFName.view()));
    case kDerkDamDam:
      return std::string(TrimBlanks(r->OUMMName.view()));
    case kDerkOwner:
      return std::string(TrimBlanks(r->OUOwnrName));
    case kDerkBreeder:
      return std::string(TrimBlanks(r->OUBrdrName));
    default:
      return {};
  }
}

// An item without a kind of its own falls to the horse, so every item has an answer.
int DerkExternalFileKind(int item) {
  switch (item) {
    case kDerkJockey:
      return 0;  // jockeys
    case kDerkTrainer:
      return 5;  // trainers
    case kDerkSire:
      return 2;  // sires
    case kDerkDam:
      return 3;  // dams
    case kDerkDamSire:
      return 4;  // dams' sires
    case kDerkDamDam:
      return 3;  // the second dam is a dam
    case kDerkOwner:
      return 6;  // owners
    case kDerkBreeder:
      return 7;  // breeders
    default:
      return 1;  // the horse
  }
}

bool IsDerkDraggableItem(int item) {
  return item == 4 || item == 7 || item == 8 || DerkInRange(item, 88, 91);
}

// A multiple selection shows the range entries and the separators that are not disabled by a
// negative tag; otherwise the range entries are hidden and any other entry needs a tag of 0 or
// more.
bool DerkPopupShows(std::string_view name, int tag, bool separator, bool multiSelection) {
  const bool range = name.starts_with("pmRange");
  if (multiSelection) return range || (separator && tag >= 0);
  return tag >= 0 && !range;
}

// The first group changes a stored layout or title and so needs a user tab; the second is withheld
// on tab 0 only. Names not listed are allowed on every tab.
bool DerkPopupOnTab(std::string_view name, int tab) {
  if (name == "pmUnvisibleThis" || name == "pmSetDispItem" || name == "pmResetItemOrder" ||
      name == "pmChangeTabTitle") {
    return IsUserTab(tab);
  }
  if (name == "pmCopyItemOrder" || name == "pmSetFixedCol") return tab != 0;
  return true;
}

bool HideDerkItem(int tab, int item) {
  if (!IsUserTab(tab)) return false;
  // The work is done on a copy, which is stored only when an entry for the item was found and
  // hidden.
  std::string layout = UserLayoutOf(tab);
  if (!HideFirstItemEntry(layout, item)) return false;
  StoreUserLayout(tab, std::move(layout));
  return true;
}

bool ResetDerkUserTab(int tab) {
  if (!IsUserTab(tab)) return false;
  StoreUserLayout(tab, DerkDefaultUserLayout(tab - kDerkFixedTabs + 1));
  // The tab's saved column widths go together with the old layout. The key is "004" and the tab in
  // three digits, so tab 5 clears "004005".
  ClearColWidths(StrFormat("004%3.3d", tab));
  return true;
}

// Replaces the layout of user tab `n`, counted from 1, with the given items. An empty list is
// refused, so a copy cannot leave a tab without items.
bool CopyDerkLayout(int n, const std::vector<int>& items) {
  if (n < 1 || n > kDerkUserTabs || items.empty()) return false;
  std::string layout;
  // Each entry is "1" followed by the item's code, in the order of the list.
  for (int item : items) layout += "1" + IntToCode2(item);
  StoreUserLayout(kDerkFixedTabs + n - 1, std::move(layout));
  return true;
}

// There are three outcomes: the answer is ignored, accepted with its value, or refused with a
// message. The value is set in the refused case too, so the refusal has to be checked before it is
// used.
DerkFixedAnswer CheckFixedColumnAnswer(std::string_view answer, int columns, int visible,
                                       int fixed) {
  DerkFixedAnswer a;
  const std::string text(TrimBlanks(answer));
  const int n = StrToIntZ(text);
  // The parser also gives 0 for text that is no number, so a 0 counts only when the answer begins
  // with the digit 0: "0" passes and "abc" is ignored.
  if (text.empty() || (n == 0 && text[0] != '0')) {
    a.ignored = true;
    return a;
  }
  a.value = n;
  // The value for automatic fixing is accepted before the limits, which do not apply to it.
  if (n == kDerkAutoFixed) return a;
  // At least one column must remain free. With 12 columns, 6 visible and 2 fixed the limits are 11
  // and 7, so 7 is accepted and 8 refused.
  if (n < 0 || n >= 100 || n > columns - 1 || n > visible + fixed - 1) {
    a.refusal = SJ(u8"固定項目数 [") + std::to_string(n) + SJ(u8"] の指定は無効です");
  }
  return a;
}

// A tab without a stored title shows its number in full-width digits, the first user tab being 1.
// The clamp keeps the index inside the titles for any tab.
std::string DerkUserTabTitleText(int tab) {
  const std::string& stored =
      DerkScreenSettings()
          .TabTitle[static_cast<size_t>(std::clamp(tab - kDerkFixedTabs, 0, kDerkUserTabs - 1))];
  return stored.empty() ? ZenkakuNum2(tab - kDerkFixedTabs + 1) : stored;
}

bool RenameDerkUserTab(int tab, std::string_view answer) {
  if (!IsUserTab(tab)) return false;
  std::string& stored = DerkScreenSettings().TabTitle[static_cast<size_t>(tab - kDerkFixedTabs)];
  // No result means that there is nothing to store, and the old title stays.
  const auto title = TanaRenamedTitle(tab - kDerkFixedTabs + 1, stored, answer);
  if (!title) return false;
  stored = *title;
  return true;
}

// Joins the horse keys in the order of the ranking. With 10 rows and the cursor on 4, tag 1 takes
// rows 4 to 10, tag 2 rows 1 to 4, and any other tag all rows. With the cursor on the title row
// tag 1 starts at the first runner and tag 2 gives an empty list.
std::string DerkHorseSearchList(DerkRanking& m, int tag, int cursorRow) {
  const int count = static_cast<int>(m.rows().size());
  int first = 1, last = count;
  if (tag == 1) first = std::max(cursorRow, 1);
  if (tag == 2) last = std::min(cursorRow, count);
  std::string keys;
  for (int r = first; r <= last; ++r) {
    const RankingRow* row = m.RowAt(r);
    // Each key is fitted to 8 bytes, so three horses make 24 bytes and the list needs no
    // separators.
    if (row != nullptr) keys += FitBytes(row->runner->OUIndex.UXCode.view(), 8);
  }
  return keys;
}

// An empty list ends with a message and no request; otherwise the result is that of the search
// screen's call.
bool DerkSendToSuma(DerkRanking& m, int tag, int cursorRow, void* owner) {
  const std::string keys = DerkHorseSearchList(m, tag, cursorRow);
  if (keys.empty()) {
    Vlm().messenger().Show(SJ(u8"有効な馬データがありません"));
    return false;
  }
  return Vlm().Screens().Call(SendToSumaReq{keys, false}, OpenContext{Vlm().GeneralRoot, owner});
}

}  // namespace zelq
