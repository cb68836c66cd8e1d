// The race card's state, its load sequence and its race switching.
#include "screens/racecard/card/card_race_card.h"

#include "app/tvlm.h"
#include "foundation/entry_votes.h"
#include "foundation/hosei_time.h"
#include "foundation/odds_timing.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_comments.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_hooks.h"
#include "screens/racecard/card/card_odds.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_runner_history.h"

namespace zelq {

// Registration here is paired with the removal in the destructor, so a card can receive refresh
// codes from its first moment, before any race is loaded. A saved colour base counts only within 1
// to 999; 0 or 1000, for example, gives 100.
RaceCard::RaceCard(CardView* view) : view_(view) {
  Shared().receivers().Add(this);
  layout.Load();
  const RaceCardState& st = CardSettings();
  if (st.WindowFlag2.IsOn(card_flag2::kKeepColourBase)) {
    colourBase = st.STColorV >= 1 && st.STColorV <= 999 ? st.STColorV : 100;
  }
}

// The layout is written back while the card is still whole, and the card leaves the receiver list
// so that no later broadcast reaches a destroyed object.
RaceCard::~RaceCard() {
  layout.WriteBack();
  Shared().receivers().Remove(this);
  FreeRunners();
}

// clear() alone keeps the vector's capacity; shrink_to_fit() asks for that memory back as well.
void RaceCard::FreeRunners() {
  runners.clear();
  runners.shrink_to_fit();
}

// Builds everything from the header down: the header first, then the day menu's values over it,
// then the rows, and last what reads the rows. It can run again on the same card, so whatever
// belongs to the previous race is reset on the way.
void RaceCard::ShowRace() {
  TVLM& v = Vlm();
  // The history node is made once, under a provisional caption. Later loads find ownNode set and
  // only rename it once the real caption is known.
  if (ownNode == 0 && view_ != nullptr) {
    caption = SJ(u8"出馬表(レース)");
    ownNode = v.AddHistoryNode(parentNode, view_, 2, caption);
  }
  if (view_ != nullptr) view_->SetBusy(true);
  busy = true;
  FreeRunners();
  indexes.rows.clear();
  indexes.guideState = 0;
  indexes.ext = {};
  ForgetRunExtIndexes();
  miningKind.clear();
  tmMiningKind.clear();

  // The header, and on a normal card the kind the race's stage gives.
  if (kind == kCardTokubetsu) {
    // A record that does not start with TK leaves the header as it was. The selected entries are
    // counted here because the header loader takes their number.
    if (raceRecord.starts_with("TK")) {
      int selected = 0;
      for (uint8_t flag : virtualSelection) selected += flag != 0;
      LoadRaceHeaderTK(header, raceRecord, selected);
    }
  } else if (kind != kCardVirtual) {
    // The kind is settled before the day menu's row is applied, since that step tests for a normal
    // card.
    LoadRaceHeaderRA(header, raceRecord);
    kind = SettleCardKind(header);
  } else {
    // The maker's header stands; its rows are the horses chosen from its list.
    header.runnerCount = virtualCount;
  }
  CardDayRow row;
  const bool hasRow = day != nullptr && raceIndex >= 0 && day->RaceRow(raceIndex, row);
  if (hasRow && kind == kCardNormal) {
    // The menu's post time replaces a start time the header already has; an empty one stays empty.
    if (!header.startTime.empty()) {
      header.startTime = row.postTime;
      header.startTimeChanged = row.postTimeChanged;
    }
    header.distance = row.distance;
    header.courseFlags = row.courseFlags;
    header.courseChanged = row.courseChanged;
    header.trackCode = row.trackCode;
  }
  if (!IsVirtualCard(kind)) {
    if (hasRow) header.shortName = row.shortName;
    // The menu's course division only fills a gap: the header's own value wins, and a dirt race
    // gets none from here.
    if (header.courseDivision.empty() && !header.IsDirt() && hasRow) {
      header.courseDivision = row.courseDivision;
    }
  } else {
    header.shortName = virtualName;
  }
  if (IsVirtualCard(kind)) header.startTime.clear();

  // The panels are built from the header, so every correction to the header has to come before
  // this call.
  panels = BuildHeaderView(header, kind,
                           IsVirtualCard(kind) || (day != nullptr && day->PlainMeetingColours()));
  raceKey = header.raceKey;
  caption = CardCaption(header, kind, noReproduction, virtualName);
  if (ownNode != 0) v.RenameHistoryNode(ownNode, caption);
  jumpRace = (header.courseFlags & kCourseJump) != 0;

  runnerCount = header.runnerCount < 0 ? 0 : header.runnerCount;
  if (kind == kCardTokubetsu && runnerCount > kMaxCardEntries) runnerCount = kMaxCardEntries;
  moreThan18 = runnerCount > 18;
  // The upper limit is applied first, then the lower. Row 14 in a race of 10 becomes 10, and with
  // no runners the row falls to 0 and is then raised to 1.
  if (currentRow > runnerCount) currentRow = runnerCount;
  if (currentRow <= 0) currentRow = 1;

  // The vector was emptied above, so each row is a new one and nothing of the previous race's
  // runners remains.
  runners.resize(static_cast<size_t>(runnerCount));
  CardHooks& hooks = CurrentCardHooks();
  for (O_UD& r : runners) {
    r.OURuns.clear();
    v.InitUmaRaceRow(r);
  }
  const int divisor = v.BeginProgress(runnerCount, 0);
  if (kind == kCardTokubetsu) {
    FillTokuRunners();
  } else if (kind == kCardVirtual) {
    FillVirtualRunners();
  } else {
    FillNormalRunners();
  }
  v.EndProgress();
  (void)divisor;
  FinishRows();

  ApplyRealtimeChanges();
  htBar.filter.distance = header.distance;  // the bar's distance follows the race
  // Cleared before the odds are read, so that a race without odds does not keep the previous
  // race's flag.
  oddsLoaded = false;
  LoadCardOdds(*this);
  UpdateGoingWeather(*this);
  jogaiLines.clear();
  LoadJogaiLines(header.RaceId(), jogaiLines);
  hooks.AfterRows(*this);
  if (kind == kCardNormal && runnerCount > 0) {
    TakeOverVdumMarks();
    TakeOverVdumComments();
  }
  // The busy state ends before CardLoaded, so the view redraws from a card that is no longer
  // marked as loading.
  busy = false;
  if (view_ != nullptr) {
    view_->SetBusy(false);
    view_->CardLoaded();
  }
  // Every load ends with the cursor on the first runner, a race switch too.
  if (runnerCount > 0) {
    currentRow = 1;
    clickedRow = 1;
  }
}

bool RaceCard::SwitchRace(int step, bool placeOrder) {
  if (day == nullptr || (kind != kCardNormal && kind != kCardEntryList)) return false;
  // A negative index from the menu means there is no race to step to; the card is then left
  // untouched.
  const int next = day->StepRace(raceIndex, step, placeOrder);
  return next >= 0 && ShowRaceAt(next);
}

bool RaceCard::ShowRaceAt(int index) {
  if (day == nullptr || (kind != kCardNormal && kind != kCardEntryList)) return false;
  if (index < 0 || index >= day->RaceCount()) return false;
  // The race line is fetched and tested before any member changes, so a failure leaves the present
  // race in place.
  std::string line = day->RaceLine(index);
  if (line.empty()) return false;
  raceIndex = index;
  day->SelectRace(index);
  // Windows opened from the card for the previous race close with it; the
  // odds window and the other rankings stay and take the new race.
  if (ownNode != 0) Vlm().History.CloseHistoryChildrenExcept(ownNode, "/fmDods/fmDERK/");
  // Followers hear of the change twice: here while the old runners still exist, and again after
  // ShowRace when the new ones are ready. Freeing the runners first would break the promise of
  // CardRaceLeaving.
  TellFollowers(true);
  FreeRunners();
  raceRecord = std::move(line);
  kind = kCardNormal;  // the new race's stage decides again
  if (!CardSettings().WindowFlag2.IsOn(card_flag2::kKeepColourBase)) colourBase = 100;
  ShowRace();
  TellFollowers();
  // ShowRace sets the clicked row only when there are runners; this also covers an empty race,
  // where both rows become 1.
  clickedRow = currentRow;
  InstallFunctionKeys();
  return true;
}

void RaceCard::TellFollowers(bool leaving) {
  TVLM& v = Vlm();
  const WindowHistory::Node* node = v.History.Find(ownNode);
  if (node == nullptr) return;
  // The child list is copied and each id looked up again, because a follower's reaction may change
  // the history tree during the loop. Children that have gone or are not followers are skipped.
  const std::vector<WindowHistory::NodeId> children = node->children;
  for (const WindowHistory::NodeId id : children) {
    const WindowHistory::Node* child = v.History.Find(id);
    if (child == nullptr) continue;
    auto* follower = dynamic_cast<CardRaceFollower*>(child->window);
    if (follower == nullptr) continue;
    if (leaving) {
      follower->CardRaceLeaving(*this);
    } else {
      follower->CardRaceChanged(*this);
    }
  }
}

bool RaceCard::RaceHasStarted() const {
  if (header.raceKey.empty()) return false;
  return GetRaceTimeState(header.Date6(), header.startTime, 4, 0) != 0;
}

// The codes handled first update the card's data and work without a view; those in the switch at
// the end only redraw. For marks and bets an empty changed key stands for every race, otherwise
// only this card's race key reacts.
void RaceCard::OnRefresh(int code, intptr_t) {
  if (code == kRefreshMarks) {
    const std::string& changed = Shared().ChangedMarkKey;
    if (changed.empty() || changed == raceKey) ReloadHorseMarks();
    return;
  }
  if (code == kRefreshStandardTime || (code == kRefreshAddedTime && HoseiSubtractsFukaTime())) {
    // The grids are redrawn only when at least one runner's times were dropped.
    if (ForgetRunTimes(runners, Shared().ChangedTimeRaceKey) > 0 && view_ != nullptr) {
      view_->RefreshGrids();
    }
    return;
  }
  if (code == kRefreshComments) {
    const CommentRefresh r = CommentChangeOf(*this, Shared().ChangedCommentKey);
    if (view_ != nullptr && r.racePanel) view_->RaceCommentChanged();
    if (view_ != nullptr && r.grids) view_->RefreshGrids();
    return;
  }
  if (code == kRefreshBets) {
    const std::string& changed = Shared().ChangedBetKey;
    if (changed.empty() || changed == raceKey) CurrentCardHooks().ReloadBetState(*this);
    return;
  }
  // There is no return here: the cached indexes are dropped even without a view, and the code then
  // goes on to the switch to have the card laid out again.
  if (code == kRefreshLayout) {
    // The external-index definitions or their choice may have changed.
    indexes.ext = {};
    ForgetRunExtIndexes();
  }
  if (view_ == nullptr) return;
  switch (code) {
    case kRefreshLayout:
    case kRefreshMarksInUse:
      view_->CardLoaded();  // rows and columns laid out again
      break;
    case kRefreshKCCheck:
    case kRefreshCheckUma:
    case kRefreshKCComment:
    case kRefreshCheckSire:
    case kRefreshCheckOwnerBreeder:
      view_->RefreshGrids();
      break;
    default:
      break;
  }
}

}  // namespace zelq
