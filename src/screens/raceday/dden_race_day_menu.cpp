/*
 * Runs the race-day menu: it loads a day, holds it, and serves the cards and searches opened from
 * it. The openers register the window in the history and then reach LoadRaceDay, which reads into
 * a separate RaceDay and replaces the shown one only on success. AfterLoad then adds bets, marks,
 * check horses, events, memo and videos before the list is filtered and the window redrawn. Races
 * are passed around as indices into Day, so the list rows and the current race are reset with each
 * new day. Settings are copied in by the constructor and written back by KeepSettings.
 */
#include "screens/raceday/dden_race_day_menu.h"

#include <algorithm>

#include "app/bet_log.h"
#include "app/enlarge_switches.h"
#include "app/open_requests.h"
#include "app/plain_services.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "bets/focus_log.h"
#include "bets/pmem_store.h"
#include "foundation/common_dialogs.h"
#include "foundation/data_paths.h"
#include "foundation/date_checks.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "foundation/race_keys.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/weekdays.h"
#include "screens/raceday/dden_race_card_link.h"
#include "screens/raceday/dden_race_day_choices.h"
#include "screens/raceday/dden_race_day_loader.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

constexpr int kHistoryImage = 3;
// MAIN_WINDOW WindowFlag: "馬データの再現処理を行わないモードを初期値とする".
constexpr int kCardNoReproductionFlag = 12;

// A stored switch text shorter than its template takes the template's tail.
std::string CompletedFlags(const std::string& stored, std::string_view full) {
  // A stored text of 3 characters keeps those and takes the template from its fourth character on.
  // A text as long as the template or longer is returned whole.
  if (stored.size() >= full.size()) return stored;
  return stored + std::string(full.substr(stored.size()));
}

// A load whose failure is not shown gathers the loader's messages instead.
class QuietLoad {
 public:
  // The swap hands back the messenger in use, which the destructor reinstates. Such swaps must be
  // undone in reverse order, so these objects belong in nested scopes.
  QuietLoad() : before_(Shared().SwapMessenger(&gathered_)) {}
  // The body runs before gathered_ is destroyed, so the shared state is not left pointing at a
  // dead messenger.
  ~QuietLoad() { Shared().SwapMessenger(before_); }
  QuietLoad(const QuietLoad&) = delete;
  QuietLoad& operator=(const QuietLoad&) = delete;

 private:
  RecordingMessenger gathered_;
  Messenger* before_;
};

// Counts what is said while it lives, passing it on: a load that failed
// and said why needs no second message.
class SaidCounter final : public Messenger {
 public:
  SaidCounter() : before_(Shared().SwapMessenger(this)) {}
  ~SaidCounter() override { Shared().SwapMessenger(before_); }
  // A copy would put the old messenger back a second time, at the wrong moment.
  SaidCounter(const SaidCounter&) = delete;
  SaidCounter& operator=(const SaidCounter&) = delete;
  void Show(std::string_view text, MessageKind kind) override {
    ++said;
    before_->Show(text, kind);
  }
  Answer Ask(std::string_view text, Buttons buttons, Answer focus) override {
    ++said;
    return before_->Ask(text, buttons, focus);
  }
  int said = 0;

 private:
  Messenger* before_;
};

std::string NoValidDay() { return SJ(u8"有効なレースがありませんので画面を閉じます."); }

// The menu's number in the screen list, by which its "拡大" goes.
constexpr int kDdenScreenNo = 2;

// The WindowFlag characters this window writes back, with their switches.
template <class F>
void ForOwnFlags(TDden& d, F f) {
  // The constructor reads and KeepSettings writes through this one list, so a switch added here is
  // both restored and saved. Characters 5, 9, 15 and 18 are left out because this class reads them
  // straight from the settings.
  f(1, d.CheckSortAscending);
  f(3, d.DispBabaBottom);
  f(6, d.NotDispRvIcon);
  f(7, d.JvDLNoMes);
  f(8, d.VideoSortAscending);
  f(10, d.NormalOnly);
  f(11, d.DispOldType);
  f(12, d.ListSortAscending);
  f(13, d.Extend);
  f(16, d.NotPlaceColor);
  f(17, d.ListFilterOr);
  f(19, d.UseMikakutei);
  f(EnlargeSwitchCharacter(kDdenScreenNo), d.DdenLarge);
}

}  // namespace

TDden::TDden(DdenView& view) : view_(view) {
  DenmaMenuSettings& s = Vlm().DenmaMenu;
  ForOwnFlags(*this, [&](int n, bool& on) { on = s.WindowFlag.IsOn(n); });
  SortKinds[0] = s.SortType;
  SortKinds[1] = s.SortType2;
  SortKinds[2] = s.SortType3;
  // The completed text goes back into the settings as well, so they hold the full length even if
  // KeepSettings never runs.
  s.HideFlag = ListHidden = CompletedFlags(s.HideFlag, kDefaultListHidden);
  s.HideFlag2 = ParallelHidden = CompletedFlags(s.HideFlag2, kDefaultParallelHidden);
  PageNo = s.PageNo;
  SidePanelWidth = s.VSepPos;
  Shared().receivers().Add(this);
  Vlm().UpdateToday();
}

// The receiver is removed first, so that no refresh reaches a menu being taken down. The function
// keys are reset only if they still belong to this window, as another one may have taken them
// over.
TDden::~TDden() {
  TVLM& v = Vlm();
  v.receivers().Remove(this);
  WriteDiary();
  if (keepsSettings_) KeepSettings();
  if (v.FunctionKeys.window() == view_.OwnerHandle()) v.ResetFunctionKeys();
  if (OwnNode != 0) {
    // Windows opened from the menu hang under its node, so they are closed while that node still
    // exists.
    v.History.CloseHistoryChildren(OwnNode);
    v.RemoveHistoryNode(OwnNode);
  }
}

void TDden::KeepSettings() {
  DenmaMenuSettings& s = Vlm().DenmaMenu;
  ForOwnFlags(*this, [&](int n, bool& on) { s.WindowFlag.SetOn(n, on); });
  s.SortType = SortKinds[0];
  s.SortType2 = SortKinds[1];
  s.SortType3 = SortKinds[2];
  s.HideFlag = ListHidden;
  s.HideFlag2 = ParallelHidden;
  s.PageNo = PageNo;
  s.VSepPos = SidePanelWidth;
}

void TDden::Register(NodeId parent) {
  // A node of 0 means not registered yet. A later opener keeps the first node and its parent.
  if (OwnNode == 0) OwnNode = Vlm().AddHistoryNode(parent, &view_, kHistoryImage, SJ(u8"出馬表"));
}

bool TDden::OpenChosenDay() {
  Register(Vlm().RaceCardRoot);
  const std::optional<std::string> day = ChooseRaceDay({});
  return day && LoadChosenDay(*day);
}

bool TDden::OpenChosenDay(std::string_view date6) {
  Register(Vlm().RaceCardRoot);
  return LoadChosenDay(date6);
}

bool TDden::LoadChosenDay(std::string_view date6) {
  bool loaded = false, said = false;
  {
    // The counter lives only in this block. The fallback message below therefore goes to the
    // original messenger and cannot count itself.
    SaidCounter counter;
    loaded = LoadRaceDay(date6);
    said = counter.said != 0;
  }
  // A day that fails without the loader's own message gets this one.
  if (!loaded && !said) Shared().messenger().Show(NoValidDay());
  return loaded;
}

bool TDden::OpenRaceDay(std::string_view date6) {
  Register(Vlm().RaceCardRoot);
  return IsDate6(date6) && LoadRaceDay(date6);
}

// Race number 0 asks for the day alone. With another number a race missing from the day gives
// false although the day has been loaded, and the opener's caller then closes the window.
bool TDden::OpenRaceDayAt(std::string_view date6, int place, NodeId parent, int raceNo) {
  Register(parent);
  if (!IsDate6(date6) || !LoadRaceDay(date6)) return false;
  if (raceNo == 0) return true;
  const int index = Day.FindRaceByNo(place, raceNo);
  if (index < 0) return false;
  SelectRaceRow(index);
  OpenRaceCard(index, 0);
  return true;
}

bool TDden::OpenChosenDayAnalysis(std::string_view text1, std::string_view text2, NodeId parent) {
  Register(parent);
  // A cancelled choice and a failed load both end here as false; the caller cannot tell them
  // apart.
  if (ChooseDay() != 0) return false;
  return OpenCardAnalysisSearch(2, text1, text2);
}

int TDden::OpenHorseSearch(std::string_view joinedKeys, std::string_view caption, NodeId parent) {
  return OpenChosenDayAnalysis(joinedKeys, caption, parent) ? 1 : 0;
}

void TDden::Close() { view_.CloseWindow(); }

bool TDden::LoadRaceDay(std::string_view date6, bool quietFailure) {
  // The memo of the shown day is kept before another day is read; one that
  // cannot be saved keeps its day shown rather than being dropped.
  if (!WriteDiary() &&
      (Day.DayDate.size() != 8 || std::string_view(Day.DayDate).substr(2) != date6)) {
    return false;
  }
  if (OwnNode != 0) Vlm().History.CloseHistoryChildren(OwnNode);
  // The cards under this node have just been closed, so the pointer may name one that is gone.
  // This and the two resets below happen before the load, so they also hold when it fails and the
  // old day stays.
  CallingCard = nullptr;
  current_ = -1;
  pendingColumn_ = -1;
  RaceDayLoadSwitches sw;
  sw.normalOnly = NormalOnly;
  sw.useUnfixed = UseMikakutei;
  // A day that does not load leaves the shown one as it was.
  RaceDay loaded;
  bool ok = false;
  if (quietFailure) {
    // The object must live until the loader returns; its end restores the messenger.
    const QuietLoad quiet;
    ok = LoadRaceDayData(loaded, date6, sw);
  } else {
    ok = LoadRaceDayData(loaded, date6, sw);
  }
  if (!ok) return false;
  // A reload passes a view into Day.DayDate as date6. This assignment can invalidate it, so date6
  // must not be read from here on.
  Day = std::move(loaded);
  // The old rows are indices into the replaced day. They stay empty until ApplyListFilter builds
  // them anew.
  listRows_.clear();
  AfterLoad();
  return true;
}

void TDden::AfterLoad() {
  // The race card's own "no reproduction by default" setting checks the
  // menu's switch on every load; a switch the user checked stays checked.
  if (Shared().MainWindow.WindowFlag.IsOn(kCardNoReproductionFlag)) NotReold = true;
  // The loader leaves out bets, check horses and marks, so they are added here, before the list
  // filter and the redraw that may depend on them.
  UpdateBetStates();
  BuildCheckHorseList();
  LoadRaceMarks();
  RvCheckDate.clear();
  LoadWin5Progress();
  InitRaceSelection(Selection);
  Filter.TakePlaces(Day);
  // The post-time and course changes of the notices reach the rows before
  // the list is filtered and drawn.
  loadingDay_ = true;
  LoadEventList();
  loadingDay_ = false;
  UpdateWeatherPanels();
  LoadDiary();
  BuildVideoList();
  ApplyListFilter();
  // The window keeps its history node when it moves to another day, so the node's caption has to
  // follow.
  if (OwnNode != 0) Vlm().RenameHistoryNode(OwnNode, WindowCaption());
  view_.DayLoaded();
}

int TDden::ChooseDay(std::string_view date6) {
  const std::optional<std::string> day = ChooseRaceDay(date6);
  if (!day) return 2;
  return LoadRaceDay(*day) ? 0 : 1;
}

bool TDden::ReloadRaceDay() {
  return Day.DayDate.size() == 8 && LoadRaceDay(std::string_view(Day.DayDate).substr(2));
}

// Both a failed load and a loaded day without races count as failure. The loader's own messages
// are held back, so the user sees just the given one. After false the window has been told to
// close, and a caller should do nothing more with it.
bool TDden::ReloadOrClose(const std::string& message) {
  if (Day.DayDate.size() == 8 && LoadRaceDay(std::string_view(Day.DayDate).substr(2), true) &&
      Day.RaceCount > 0) {
    return true;
  }
  Shared().messenger().Show(message);
  Close();
  return false;
}

void TDden::mmNormalOnlyClick(bool on) {
  // Must be set before the reload, because LoadRaceDay copies it into the loader's switches.
  NormalOnly = on;
  ReloadOrClose(NoValidDay());
}

void TDden::DenMFileClick() {
  view_.BringToFront();
  const std::string day = Day.DayDate.size() == 8 ? Day.DayDate.substr(2) : std::string();
  // A failed load (1) closes the window even though the former day is still held. A cancelled
  // choice (2) closes it only when the shown day came from stored results; a day from card files
  // stays open.
  const int r = ChooseDay(day);
  if (r == 1) {
    Shared().messenger().Show(NoValidDay());
    Close();
  } else if (r == 2 && Day.LoadedFromResults) {
    Close();
  }
}

bool TDden::OpenRaceCard(int index, int mode) {
  if (!Day.ValidIndex(index)) return false;
  // Set before the card opens, so the race counts as the current one even if the opening fails.
  current_ = index;
  RaceCardOpening o;
  o.menu = this;
  o.raceIndex = index;
  o.raceLine = Day.RaceLines[index];
  o.noReproduction = NotReold;
  o.parent = OwnNode;
  o.owner = view_.OwnerHandle();
  o.mode = mode;
  return OpenRaceCardFor(o);
}

int TDden::OpenResultsAt(int index) {
  if (!Day.ValidIndex(index)) return -1;
  // This reference points into Day.RaceRows. The reload further down replaces those rows, so it
  // must not be used after that.
  const RaceTable& r = Day.RaceRows[static_cast<size_t>(index)];
  DispSeisekiOfCardReq req;
  req.raceKey = r.RaceKey;
  req.mmdd = r.Month + r.Day;
  req.postTime = r.PostTime;
  // The character becomes its digit, '7' giving 7; anything outside '0' to '9' becomes 0.
  req.dataKind = r.DataKind >= '0' && r.DataKind <= '9' ? r.DataKind - '0' : 0;
  TVLM& v = Vlm();
  if (!v.Screens().Has<DispSeisekiOfCardReq>()) {
    v.Screens().Call(req);  // says that the screen is not built yet
    return 2;
  }
  const int answer = v.Screens().Call(req, OpenContext{OwnNode, view_.OwnerHandle()});
  if (answer == 1) {
    OpenRaceCard(index, 101);
  } else if (answer == 3) {
    ReloadRaceDay();
  }
  return answer;
}

void TDden::OpenCardByRaceNo(int place, int raceNo) {
  // A zero in either number makes the product 0 and is refused. Places go up to 10 and race
  // numbers up to 12.
  if (place * raceNo < 1 || place > 10 || raceNo > 12) return;
  const int index = Day.FindRaceByNo(place, raceNo);
  if (index >= 0) OpenRaceCard(index, 0);
}

// Gives the position of a race in the filtered and sorted list, counted from 0, or -1 when the
// filter hides it.
int TDden::ListRowOf(int index) const {
  for (size_t r = 0; r < listRows_.size(); ++r) {
    if (listRows_[r] == index) return static_cast<int>(r);
  }
  return -1;
}

// Only notes the selection; the window reads the pending cell and clears it. Both parts count from
// 1: if the second column's first race has index 12, index 14 becomes column 2, row 3.
void TDden::SelectRaceRow(int index) {
  if (!Day.ValidIndex(index)) return;
  current_ = index;
  const int column = Day.ColumnOf(index);
  pendingColumn_ = column + 1;
  pendingRow_ = index - Day.MeetingFirstRace[column] + 1;
}

int TDden::NextRaceIndex(int index) const {
  if (!Day.ValidIndex(index)) return -1;
  // The parallel view, or character 15, steps in day order. Otherwise the visible list decides:
  // with rows 4, 0, 7 the race after 0 is 7, and 7 has none. A race hidden by the filter has no
  // next one either.
  if (ParallelView() || Vlm().DenmaMenu.WindowFlag.IsOn(15)) {
    return index + 1 < Day.RaceCount ? index + 1 : -1;
  }
  const int row = ListRowOf(index);
  return row >= 0 && row + 1 < static_cast<int>(listRows_.size()) ? listRows_[row + 1] : -1;
}

int TDden::PrevRaceIndex(int index) const {
  if (!Day.ValidIndex(index)) return -1;
  // For index 0 the subtraction itself gives -1, the answer for no race.
  if (ParallelView() || Vlm().DenmaMenu.WindowFlag.IsOn(15)) return index - 1;
  const int row = ListRowOf(index);
  return row > 0 ? listRows_[row - 1] : -1;
}

bool TDden::OpenCardAnalysis(int action, int value) {
  CardAnalysisOpening o;
  o.menu = this;
  o.action = action;
  o.value = value;
  o.parent = OwnNode;
  o.owner = view_.OwnerHandle();
  return OpenCardAnalysisFor(o);
}

bool TDden::OpenCardAnalysisText(int value, std::string_view text) {
  // The fields are filled by position, so this and the search variant below must follow any change
  // in the order of CardAnalysisOpening's members.
  CardAnalysisOpening o{this, 1, value, std::string(text), {}, OwnNode, view_.OwnerHandle()};
  return OpenCardAnalysisFor(o);
}

bool TDden::OpenCardAnalysisSearch(int value, std::string_view text1, std::string_view text2) {
  CardAnalysisOpening o{
      this, 3, value, std::string(text1), std::string(text2), OwnNode, view_.OwnerHandle()};
  return OpenCardAnalysisFor(o);
}

void TDden::pmSelRaceListClick(int tag) {
  // Headers and separators carry tag -1 and are ignored. CallingCard comes from PopupRaceList and
  // is null again after each load.
  if (tag >= 0 && CallingCard != nullptr && Day.ValidIndex(tag)) CallingCard->ShowRaceOfIndex(tag);
}

void TDden::UpdateBetState(RaceTable& row, bool checkVotes) {
  const std::string id = row.RaceId();
  row.BetState = HasBetTickets(id) ? kRaceHasBets : kRaceNoBets;
  if (row.BetState == kRaceHasBets && checkVotes) {
    // The vote state is asked only for races with tickets and is stored one higher, so state 1
    // becomes 2.
    row.BetState = static_cast<std::uint8_t>(GetRaceVoteState(id) + 1);
  }
}

void TDden::UpdateBetStates() {
  const bool checkVotes = VoteCheckOn();
  for (RaceTable& row : Day.RaceRows) UpdateBetState(row, checkVotes);
}

// Each code does the least it needs: marks and check horses have their own handlers, layout and
// comment changes redraw the window, and bet changes update just the matching rows.
void TDden::OnRefresh(int code, intptr_t param) {
  if (code == kRefreshMarks) {
    MarksChanged();
    return;
  }
  if (code == kRefreshCheckUma) {
    CheckHorsesChanged(param);
    return;
  }
  if (code == kRefreshKCCheck) {
    if (Day.RaceCount > 0) view_.RefreshGrids();
    return;
  }
  if (code == kRefreshLayout || code == kRefreshComments) {
    if (Day.RaceCount > 0) view_.DayLoaded();
    return;
  }
  if (code != kRefreshBets) return;
  const std::string& key = Vlm().ChangedBetKey;
  const bool checkVotes = VoteCheckOn();
  bool changed = false;
  for (RaceTable& row : Day.RaceRows) {
    // The bet key may be a full race key or four digits of racecourse and race number, "0511"
    // being race 11 at place 05.
    const std::string code4 =
        PartText(row.RaceKey, race_key::Place) + PartText(row.RaceKey, race_key::RaceNum);
    if (row.RaceKey == key || code4 == key) {
      UpdateBetState(row, checkVotes);
      changed = true;
    }
  }
  // During a bulk deletion the row states are still updated, but the repaint is left to the
  // deleting method, which does it once at the end.
  if (changed && !BulkDeleting) view_.DayLoaded();
}

int TDden::CyclePage(int page, int pageCount, int step) {
  if (pageCount <= 0) return 0;
  // The remainder of a negative number is negative in C++, hence the added pageCount. From page 0
  // of 5 with step -1 it goes -1, then 4; from page 4 with step 1 it gives 0.
  return ((page + step) % pageCount + pageCount) % pageCount;
}

std::string TDden::EventLogText() const {
  std::string text;
  if (Day.DayDate.size() != 8) return text;
  const std::string path = EventFilePath(std::string_view(Day.DayDate).substr(2));
  // A failed read returns a new empty text, so nothing partly read reaches the caller.
  if (path.empty() || !LoadTextFile(path, &text)) return {};
  return text;
}

void TDden::mmDispEventLogClick() {
  Dialogs().ShowDataDump(EventLogText(), SJ(u8"開催情報データ"), false);
}

void TDden::mmDispTodaysSendFocusClick() { ShowFocusSendLog(Day.DayDate); }

std::string TDden::DayText() const {
  // Without a full eight-character date the text is empty, and WindowCaption then shows its fixed
  // part alone.
  if (Day.DayDate.size() != 8) return {};
  return Date8ToJpText(Day.DayDate) + "(" +
         WeekdayOfDate6(std::string_view(Day.DayDate).substr(2)) + ")";
}

std::string TDden::WindowCaption() const { return SJ(u8"出馬表レース選択・") + DayText(); }

}  // namespace zelq
