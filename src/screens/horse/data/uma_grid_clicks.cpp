// Double click and Enter on the past-run grid, the race result of a run and
// the full text of a cell for copying.
#include <string>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_grid_cells.h"
#include "screens/racecard/card/card_grid_clicks.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/comment_edit.h"

namespace zelq {
namespace {

// Comment kinds of the race card's past-run services, by item 41..45.
int CommentKindOfItem(int item) {
  // The short forms 46 to 50 fold onto 41 to 45: item 48 becomes 43 and gives kind 4. Items from
  // 51 up land on 46 or more, match no case and give -1.
  if (item >= 46) item -= 5;
  switch (item) {
    case kUmaResultComment: return 1;  // result
    case kUmaForecastComment: return 0;  // forecast
    case kUmaRaceComment: return 4;  // race
    case kUmaKolComment: return 2;  // KOL staff
    case kUmaKolNextMemo: return 3;  // KOL next-race memo
    default: return -1;
  }
}

// The same range for which CommentKindOfItem finds a kind, long and short forms together.
bool IsCommentItem(int item) { return item >= 41 && item <= 50; }

}  // namespace

// Does not read the run itself: one still pending gives an empty text, so callers run
// EnsureRunRead first, as dgUDSGetEditText does.
std::string UmaDataScreen::GetRunComment(int run, int item) {
  OS_UD* r = RunAt(run);
  const int kind = CommentKindOfItem(item);
  if (r == nullptr || kind < 0 || !IsUmaReadRun(*r)) return {};
  return CurrentPastRunServices().RunComment(Horse(), *r, kind);
}

// Only decides the command and opens nothing; sgUDSDblClick carries it out. The run is that of the
// current row, and the item alone picks the kind. Where a needed code or key is absent, the kind
// stays kNone although d.run is already set.
UmaDblClick UmaDataScreen::DblClickOf(int item) {
  UmaDblClick d;
  const int run = currentRow_ - 1;
  OS_UD* r = RunAt(run);
  if (r == nullptr) return d;
  // A run not drawn yet is read first: only then is its race known to be missing.
  EnsureRunRead(*r);
  // Rows without a stored race or with a failed reload offer no command for any item.
  if (r->OSStatus == kRunReloadFailed || r->OSStatus >= kRunRaceMissing) return d;
  d.run = run;
  if (UMarkNoOfItem(item) > 0) {
    d.kind = UmaDblClick::kMessage;
    d.text = SJ(u8"この画面での馬印の変更はできません.　成績画面等で行なってください");
  } else if (RMarkNoOfItem(item) > 0) {
    d.kind = UmaDblClick::kMessage;
    d.text = SJ(u8"この画面でのレース印の変更はできません.　成績画面等で行なってください");
  } else if (item == 28) {
    d.kind = UmaDblClick::kMessage;
    d.text = SJ(u8"この画面での付加タイムの変更はできません.　成績画面等で行なってください");
  } else if (item == 9 || item == 58 || item == 75) {
    // A run may carry a jockey name without a code; there is then no record to open, so the click
    // does nothing. The trainer branch below keeps the same rule.
    if (r->OSKisi.KCCode > 0) {
      d.kind = UmaDblClick::kJockey;
      d.code = r->OSKisi.KCCode;
    }
  } else if (item == 68) {
    if (r->OSChok.KCCode > 0) {
      d.kind = UmaDblClick::kTrainer;
      d.code = r->OSChok.KCCode;
    }
  } else if (item == 69) {
    // Called for its side effect, the result being dropped: it fills a blank owner name in the
    // run.
    RunOwnerName(run, *r);
    d.kind = UmaDblClick::kOwner;
    const std::string t = RaceItemText(run, kRaceItemOwner);
    // The first six bytes of the owner text are the code and the name follows, which is why
    // RunOwnerName starts at byte 6.
    d.code = StrToIntZ(std::string_view(t).substr(0, std::min<size_t>(6, t.size())));
  } else if (item == 30) {
    const std::string t = RaceItemText(run, kRaceItemPlaced);
    // The text holds two bytes, an eight-byte key, then the name. Ten bytes are the least that
    // make both cuts below valid; with exactly ten the name is empty.
    if (t.size() >= 10 && StrToIntZ(std::string_view(t).substr(2, 8)) > 0) {
      d.kind = UmaDblClick::kPlacedHorse;
      d.key = t.substr(2, 8);
      d.text = StripSpaces(std::string_view(t).substr(10), 36);
    }
  } else if (IsCommentItem(item)) {
    d.kind = UmaDblClick::kComment;
    d.code = item;
  } else if (ExtIndexSlotOfItem(item) > 0 || item == 70 || item == 71) {
    // Items 70 and 71 are let in by number whatever their slot is; other index items need a slot
    // above 0.
    d.kind = UmaDblClick::kExtIndex;
    d.code = ExtIndexSlotOfItem(item);
  } else {
    // What no branch above claims, such as date, time or distance, leads to the race result.
    d.kind = UmaDblClick::kRace;
  }
  return d;
}

// Returns false when there was nothing to do. Messages, comments and index details count as
// handled at once, while the opening calls pass on their own result.
bool UmaDataScreen::sgUDSDblClick(int item) {
  const UmaDblClick d = DblClickOf(item);
  const OpenContext ctx{ownNode_, view_.OwnerHandle()};
  OS_UD* r = RunAt(d.run);
  switch (d.kind) {
    case UmaDblClick::kNone: return false;
    case UmaDblClick::kMessage: Vlm().messenger().Show(d.text); return true;
    // r needs no null test here: DblClickOf gives the jockey and trainer kinds only after it has
    // found and read the run.
    case UmaDblClick::kJockey: return DispKisiData(r->OSKisi, ctx);
    case UmaDblClick::kTrainer: return DispChokData(r->OSChok, ctx);
    case UmaDblClick::kOwner: return DispOwnerData(d.code, ctx);
    case UmaDblClick::kPlacedHorse: return DispUmaOrSanku(d.key, d.text, ctx);
    case UmaDblClick::kComment: EditRunComment(d.code, d.run); return true;
    case UmaDblClick::kExtIndex: ShowExtIndexInfo(d.run, d.code); return true;
    case UmaDblClick::kRace: return OpenRaceOfRun(d.run);
  }
  return false;
}

// Repeats the checks of DblClickOf because it also has to hold when called with a run directly.
bool UmaDataScreen::OpenRaceOfRun(int run) {
  OS_UD* r = RunAt(run);
  if (r == nullptr) return false;
  EnsureRunRead(*r);
  if (r->OSStatus == kRunReloadFailed || r->OSStatus >= kRunRaceMissing) return false;
  const OpenContext ctx{ownNode_, view_.OwnerHandle()};
  // Month and day joined, so "05" and "28" give "0528"; both result windows take it beside the
  // runner key.
  const std::string mmdd = r->OSMonth.str() + r->OSDay.str();
  // In card mode the card goes along to the result window; otherwise the runner key and the
  // horse's code are enough.
  if (card_ != nullptr) {
    return OpenRaceResultWithRunners(*card_, RunRunnerKey(*r), mmdd, ctx, Horse().OUIndex.UXCode.view());
  }
  return DispRaceResult(RunRunnerKey(*r), mmdd, Horse().OUIndex.UXCode.view(), ctx);
}

// Gives the full text where the grid cell may show a shortened one. The row counts the title row,
// so row 1 is run 0. Items without a longer text give an empty string.
std::string UmaDataScreen::dgUDSGetEditText(int item, int row, std::string_view asked) {
  const int run = row - 1;
  OS_UD* r = RunAt(run);
  if (r == nullptr) return {};
  EnsureRunRead(*r);
  if (!IsUmaReadRun(*r)) return {};
  // A request by this name wants a comment and nothing else, so other items answer with an empty
  // text. Without it, comment items fall to the default below and give none.
  if (asked == SJ(u8"コメント")) return IsCommentItem(item) ? GetRunComment(run, item) : std::string();
  switch (item) {
    // Both items give the name in up to eight bytes, though the short item's cell shows only four.
    case kUmaJockey: case kUmaJockeyS: return StripSpacesIfOpt(RunJockeyName(run, *r), 8);
    case kUmaOpponent: {
      const std::string t = RaceItemText(run, kRaceItemPlaced);
      // The name begins after the ten bytes of head and key, so a text no longer than that has
      // none.
      return t.size() > 10 ? StripSpaces(std::string_view(t).substr(10), 36) : std::string();
    }
    case kUmaTrainer: return StripSpacesIfOpt(r->OSChok.KCName.view(), 8);
    case kUmaOwner: return r->OSBanusiName;
    default: return {};
  }
}

}  // namespace zelq
