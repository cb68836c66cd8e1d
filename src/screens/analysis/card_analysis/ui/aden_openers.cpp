// Where the card analysis is opened from: the race-day menu (its day, a
// racecourse, a count list, an extraction or a horse-key search), a race
// card of any kind (DispCardAnalysisReq, also asked by the horse data
// window opened from a card), the special-registration list and the
// virtual card maker.

#include <QApplication>
#include <QMdiArea>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_race_card_link.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/specialreg/toku_select.h"
#include "screens/specialreg/ui/toku_window.h"
#include "store/store_state.h"
#include "store/uma_index_entry.h"

namespace zelq {
namespace {

// Opens an empty analysis window; callers then set the opening options in its core and load the
// cards. With a workspace, addSubWindow takes the window over; without one it stands as a
// top-level window. Conditions that can fail are better checked before this call, since the window
// is already on screen when it returns.
TfmAden* NewAden(void* owner) {
  QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(owner));
  Vlm().ShowMenuPanel(false);
  auto* w = new TfmAden;
  if (area != nullptr) area->addSubWindow(w);
  w->ShowWindow();
  return w;
}

// The special-registration window whose node a card of kind 1 was opened under.
const TfmTTDS* WeekOfNode(WindowHistory::NodeId node) {
  // Searches the live windows instead of keeping a pointer, so a closed list simply gives nullptr.
  // The result points into the window found and must be used at once, not stored.
  for (QWidget* w : QApplication::allWidgets()) {
    if (auto* t = qobject_cast<TtdsWindow*>(w); t != nullptr && t->core().OwnNode() == node) {
      return &t->core();
    }
  }
  return nullptr;
}

std::vector<std::string> WeekLines(const TfmTTDS& week) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(week.RaceCount()));
  for (int i = 0; i < week.RaceCount(); ++i) lines.push_back(week.Line(i));
  return lines;
}

// The horses of a virtual card as the maker lists them.
AdenVirtualCard VirtualCardOf(const RaceCard& card) {
  AdenVirtualCard v{card.header, {}};
  for (const CardMakerHorse& h : card.makerHorses) {
    VirtualCardEntry e;
    InitUmaIndexEntry(e.horse, h.umaKey, 0);
    e.horse.UXName = h.name;
    // The entry already holds its key and name when it goes to the store lookup. Each maker horse
    // is added whatever the lookup finds, so the entries match makerHorses in number and order.
    Store().FindHorseByPedigreeNo(e.horse);
    e.weight = h.futan;
    e.jockey = h.kisi;
    v.entries.push_back(std::move(e));
  }
  return v;
}

bool OpenForCard(const DispCardAnalysisReq& r, const OpenContext& ctx) {
  auto* card = static_cast<RaceCard*>(r.card);
  if (card == nullptr) return false;
  // Kind 0 opens the cards with no extraction; any other kind is kept as the extraction code, with
  // r.key as its text. Every case runs this before its load call, so the options are in place when
  // loading begins.
  auto start = [&r](TfmAden* w) {
    if (r.kind != 0) {
      w->core().OpenAction = 1;
      w->core().OpenCode = r.kind;
      w->core().OpenText = r.key;
    }
  };
  switch (card->kind) {
    case kCardNormal:
    case kCardEntryList: {
      // Checked before NewAden so that a card without its day does not leave an empty window
      // behind.
      if (card->day == nullptr) return false;
      TfmAden* w = NewAden(ctx.owner);
      start(w);
      // A normal card also counts as an entry list when its header's dataKind is '1'.
      const bool entries = card->kind == kCardEntryList || card->header.dataKind == '1';
      w->LoadDayCards(*card->day, card->header.Date6(), entries, ctx.parent);
      return true;
    }
    case kCardTokubetsu: {
      TfmAden* w = NewAden(ctx.owner);
      start(w);
      // While the registration window is open, all the races of its week are loaded, not just the
      // one on the card.
      if (const TfmTTDS* week = WeekOfNode(card->parentNode)) {
        w->LoadSpecialCards(WeekLines(*week), week->WeekDate6(), 0, ctx.parent);
      } else {
        // The list has gone: the card's own race.
        w->LoadSpecialCards({card->raceRecord}, card->header.Date6(), 0, ctx.parent);
      }
      return true;
    }
    case kCardVirtual: {
      TfmAden* w = NewAden(ctx.owner);
      start(w);
      w->LoadVirtualCard(VirtualCardOf(*card), ctx.parent);
      return true;
    }
    default:
      return false;
  }
}

// Fills in the opening options that go with the action, then loads the menu's day. An action with
// no case of its own opens the whole day with nothing preset.
bool OpenForMenu(const CardAnalysisOpening& o) {
  if (o.menu == nullptr) return false;
  TfmAden* w = NewAden(o.owner);
  CardAnalysis& a = w->core();
  switch (o.action) {
    case CardAnalysis::kOpenExtract:
      a.OpenAction = CardAnalysis::kOpenExtract;
      a.OpenCode = o.value;
      a.OpenText = o.text1;
      break;
    case CardAnalysis::kOpenList:
      a.OpenAction = CardAnalysis::kOpenList;
      a.OpenCode = o.value;
      break;
    case CardAnalysis::kOpenSearch:
      a.OpenAction = CardAnalysis::kOpenSearch;
      a.OpenText = o.text1;
      a.ListSource = o.text2;
      break;
    case CardAnalysis::kOpenPlaces:
      // Only the filter is set here; OpenAction is left alone, since a racecourse narrows the day
      // and is no extraction.
      a.PlaceFilter = o.value;
      break;
    default:
      break;
  }
  const DdenRaceDay day(*o.menu);
  const std::string& date = o.menu->Day.DayDate;
  // A date of eight or more characters loses its century and anything after the day: "20240615"
  // becomes "240615". A shorter one is passed on unchanged.
  w->LoadDayCards(day, date.size() >= 8 ? date.substr(2, 6) : date, false, o.parent);
  return true;
}

}  // namespace

// Returns false with no window opened when the week has no races. The analysis is placed under the
// week window's own node.
bool OpenWeekCardAnalysis(const TfmTTDS& week, int option, void* owner) {
  if (week.RaceCount() == 0) return false;
  TfmAden* w = NewAden(owner);
  w->LoadSpecialCards(WeekLines(week), week.WeekDate6(), option, week.OwnNode());
  return true;
}

bool OpenVirtualCardAnalysis(const AdenVirtualCard& card, WindowHistory::NodeId parent,
                             void* owner) {
  TfmAden* w = NewAden(owner);
  w->LoadVirtualCard(card, parent);
  return true;
}

// Two separate routes are set up: the race-day menu calls OpenForMenu through the opener, while
// requests for a card reach OpenForCard through the registry. Both must be registered before
// either kind of opening can work.
void RegisterCardAnalysisScreens(ScreenRegistry& registry) {
  SetCardAnalysisOpener(OpenForMenu);
  registry.Set<DispCardAnalysisReq>(OpenForCard);
}

}  // namespace zelq
