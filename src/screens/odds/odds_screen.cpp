/*
 * Fills, shows and tears down the state of one odds window, telling the attached OddsView what to
 * redraw. An opener sets the race fields and the horses, then calls an open operation, which runs
 * ShowOddsData (ranks, notices, computed lists) before SelectTab lays out the current view.
 * Switching the odds source or following the opener card to another race goes down the same path
 * again. Settings are copied in by the constructor and written back by the destructor. Window
 * history, function keys and refresh notices go through shared application objects, so the
 * destructor undoes each of those links.
 */
#include "screens/odds/odds_screen.h"

#include <algorithm>

#include "app/function_keys.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/odds_timing.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_cache.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/payout_rates.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_openers.h"
#include "screens/odds/odds_settings.h"
#include "screens/odds/odds_views.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/results/race/results_s_sd.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

// Strips half-width spaces from both ends only; full-width blanks and inner spaces stay. For text
// made of spaces alone, b runs up to e and the result is empty.
std::string TrimOddsText(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

RaceAttributes AttributesOf(const TOddsData& odds) {
  RaceAttributes a;
  a.raceKind = odds.RaceKind;
  // A zero byte means no grade was stored and is passed on as a blank, the same substitution
  // ShowOddsData makes.
  a.grade = odds.Grade == '\0' ? ' ' : odds.Grade;
  a.classCode = odds.ClassCode;
  return a;
}

// Minutes since midnight of "hh:mm" (or "hhmm"); 0 when unreadable.
int OddsStartMinutes(const std::string& t) {
  std::string digits;
  for (const char c : t) {
    if (c >= '0' && c <= '9') digits += c;
  }
  // Exactly four digits are required: "15:40" gives 15 * 60 + 40 = 940, while "9:05" has only
  // three digits and counts as unreadable.
  if (digits.size() != 4) return 0;
  return StrToIntZ(digits.substr(0, 2)) * 60 + StrToIntZ(digits.substr(2, 2));
}

// Colours are $BBGGRR, so this one is blue F0, green CA, red A6.
constexpr int kSkyBlue = 0xF0CAA6;
constexpr int kSpecialRateColour = 0x80C0FF;

}  // namespace

OddsWindowRect OddsWindowGeometry(const OddsWindowState& s, int clientWidth, int clientHeight,
                                  int defaultLeft, int defaultTop) {
  // One dimension under its limit is enough to drop the stored position along with the size.
  if (s.WindowWidth < 400 || s.WindowHeight < 300) {
    return {defaultLeft, defaultTop, clientWidth, clientHeight};
  }
  OddsWindowRect r;
  // A left of 0 counts as not stored, but a negative left is kept. The top differs: zero and
  // anything negative fall back to the default.
  r.left = s.WindowLeft == 0 ? defaultLeft : s.WindowLeft;
  r.top = s.WindowTop <= 0 ? defaultTop : s.WindowTop;
  r.width = s.WindowWidth;
  r.height = s.WindowHeight;
  return r;
}

std::string OddsCaption(const std::string& raceKey, const std::string& title, const std::string& startTime) {
  std::string c = SJ(u8"オッズ ");
  // A shorter key is not cut into parts; the caption then goes straight on to the title. The race
  // number is padded to two places, so race 1 reads " 1R ".
  if (raceKey.size() >= 8) {
    c += PlaceName(StrToIntZ(PartText(raceKey, race_key::Place)));
    c += StrFormat("%2dR ", StrToIntZ(PartText(raceKey, race_key::RaceNum)));
  }
  c += TrimBlanks(title);  // a race without a name is all full-width blanks
  const std::string start = TrimOddsText(startTime);
  if (!start.empty()) c += SJ(u8"  [発走 ") + start + "]";
  return c;
}

void OddsView::CardRaceChanged(RaceCard& card) {
  // screen_ stays null until an OddsScreen is constructed on this view, so an earlier race change
  // is ignored.
  if (screen_ != nullptr) screen_->FollowCardRace(card);
}

// Odds starts at the window's own record, so it is valid before an opener points it elsewhere.
OddsScreen::OddsScreen(OddsView* view) : Odds(&OwnOdds), view_(view) {
  if (view_ != nullptr) view_->screen_ = this;
  OddsWindowState& s = OddsWindowSettings();
  WindowMode = s.WindowMode;
  // The initial view; a stored view beyond the last is reset first.
  int initial = WindowMode.Number(odds_mode::kInitialView, 3);
  if (initial > kLastOddsView || initial < 0) {
    initial = 0;
    // Both copies are reset: KeepSettings puts the stored initial view back over the window's
    // copy, so a bad value left in the settings would survive the close.
    s.WindowMode.SetSlice(odds_mode::kInitialView, "000");
    WindowMode.SetSlice(odds_mode::kInitialView, "000");
  }
  DispMode = kDispColour;
  UmaOddsMode = 0;
  TimeSeriesStep = SeriesStepOfItem(WindowMode.Digit(odds_mode::kJikeiScale));
  TimeSeriesMode = WindowMode.Digit(odds_mode::kJikeiMode);
  SortModes[0] = SortModes[1] = 10;
  // The five stored sort items belong to slots 2-6; slots 0 and 1 are not stored and start at 10
  // each time. A stored item above 58 also becomes 10. KeepSettings uses the same offset of 2.
  for (size_t i = 0; i < 5; ++i) SortModes[i + 2] = s.SortMode[i] > 58 ? 10 : s.SortMode[i];
  FilterLow = s.FilterLow;
  FilterHigh = s.FilterHigh;
  BoxSortMode = s.BoxSortMode >= 0 && s.BoxSortMode <= 2 ? s.BoxSortMode : 0;
  SelTypeRen = s.SelTypeRen;
  SelType3Ren = s.SelType3Ren;
  SelType3Tan = s.SelType3Tan;
  UMarkNo = WindowMode.Digit(odds_mode::kUMarkNo);
  if (UMarkNo < 1 || UMarkNo > 8) UMarkNo = 1;
  UserItemSets = s.DispFieldFlag;
  const std::string box = FillFromTemplate(s.BoxHideFlag, "000000000001111111111111111");
  // A position beyond the end of the string counts as not hidden.
  for (size_t i = 0; i < BoxHideFlags.size(); ++i) BoxHideFlags[i] = i < box.size() && box[i] == '1';
  Tabs.tabsOrder = CompleteTabsOrder(s.TabsOrder);
  Tabs.titles = s.TabTitle;
  // Needs the tab order and titles set just above, because it builds the tabs from them.
  BuildTabs();
  if (initial != 0) ShowView(initial);
  // Joined last, so that no refresh notice arrives while the fields are still being filled.
  Shared().receivers().Add(this);
}

OddsScreen::~OddsScreen() {
  TVLM& v = Vlm();
  // Leaves the broadcast before anything else is undone, so no notice reaches a screen that is
  // half torn down.
  Shared().receivers().Remove(this);
  if (keepsSettings) KeepSettings();
  // The function keys are given up only while they still belong to this window; another window may
  // have installed its own since.
  if (view_ != nullptr && v.FunctionKeys.window() == view_->OwnerHandle()) v.ResetFunctionKeys();
  if (OwnNode != 0 && v.IsHistoryNode(OwnNode)) v.RemoveHistoryNode(OwnNode);
}

void OddsScreen::KeepSettings() {
  OddsWindowState& s = OddsWindowSettings();
  // What the window owns of the settings; the initial view and the
  // position stay as stored.
  const std::string initial = s.WindowMode.Slice(odds_mode::kInitialView, 3);
  // The mark set lives in its own field while the window runs and has to go into the flags before
  // they are copied to the settings.
  WindowMode.SetSlice(odds_mode::kUMarkNo, std::to_string(UMarkNo));
  s.WindowMode = WindowMode;
  // The line above overwrote every flag with the window's copy; this puts back the initial view
  // that was stored at this moment, not the one read at construction.
  s.WindowMode.SetSlice(odds_mode::kInitialView, initial);
  s.SelTypeRen = SelTypeRen;
  s.SelType3Ren = SelType3Ren;
  s.SelType3Tan = SelType3Tan;
  s.FilterLow = FilterLow;
  s.FilterHigh = FilterHigh;
  s.BoxSortMode = BoxSortMode;
  for (size_t i = 0; i < 5; ++i) s.SortMode[i] = SortModes[i + 2];
  // An untouched tab order is not written, so the stored one stays as it is.
  if (TabsOrderChanged) s.TabsOrder = Tabs.tabsOrder;
  s.DispFieldFlag = UserItemSets;
  std::string box;
  for (const bool b : BoxHideFlags) box += b ? '1' : '0';
  s.BoxHideFlag = box;
}

void OddsScreen::BuildCaption() { caption_ = OddsCaption(RaceKey, RaceTitle, StartTimeText); }

void OddsScreen::OpenForRace(int voteMode) {
  TVLM& v = Vlm();
  BuildCaption();
  // A node that is still live is renamed, so reusing the window for another race adds no second
  // history entry.
  if (OwnNode != 0 && v.IsHistoryNode(OwnNode)) {
    v.RenameHistoryNode(OwnNode, caption_);
  } else if (view_ != nullptr) {
    OwnNode = v.AddHistoryNode(ParentNode, view_, 2, caption_);
  }
  // The data must be complete before SelectTab below, because the layout reads the runner count,
  // the computed lists and the series state.
  ShowOddsData();
  ClearVoteMarks();
  // Vote mode is refused for a window opened from results, the same rule PressDispMode keeps. The
  // mode is set directly, since pressing the button again could toggle it off.
  if (voteMode == 1 && FromResults == 0) {
    DispMode = kDispVote;
    if (view_ != nullptr) view_->DispModeChanged();
  }
  SelectTab(currentTab_);
}

void OddsScreen::OpenForHorse(int horse) {
  TVLM& v = Vlm();
  BuildCaption();
  if (view_ != nullptr) OwnNode = v.AddHistoryNode(ParentNode, view_, 2, caption_);
  ShowOddsData();
  ClearVoteMarks();
  // The check uses the runner count of the odds record, so that record must be loaded before this
  // call. A number outside it leaves SelectedHorse alone and shows the current tab.
  if (horse >= 1 && horse <= runners()) {
    SelectedHorse = horse;
    ShowView(23);
  } else {
    SelectTab(currentTab_);
  }
}

void OddsScreen::SetRaceHorses(const std::vector<O_UD>& runners, int runnerCount) {
  UmaList.clear();
  // Bounded by both the stated count and the vector's real size; the loop then stops at the 18
  // horses the tables hold.
  const int n = std::min<int>(runnerCount, static_cast<int>(runners.size()));
  for (int i = 0; i < n && i < 18; ++i) {
    const O_UD& r = runners[static_cast<size_t>(i)];
    TOddsUma u;
    // A runner without a horse number takes its position, so the third entry becomes horse 3.
    u.Umaban = r.OUUmaban != 0 ? r.OUUmaban : static_cast<uint8_t>(i + 1);
    u.Wakuban = r.OUWakuban;
    u.UmaKey = r.OUIndex.UXCode.str();
    u.Bamei = TrimOddsText(r.OUIndex.UXName.view());
    u.Kisyu = TrimOddsText(r.OUKisi.KCName.view());
    u.Kisi = r.OUKisi;
    u.Futan = r.OUFutan;
    u.Sex = r.OUSex;
    u.Chok = r.OUChok;
    u.BameiMark = r.OUMark == '\0' ? ' ' : r.OUMark;
    u.MiningTime = r.OUMiningTime;
    u.MiningRank = r.OUMiningRank;
    u.TmMiningScore = r.OUTmScore;
    u.TmMiningRank = r.OUTmRank;
    // Codes above 3 have no mark and become 0.
    u.MinaraiMark = r.OUMinarai <= 3 ? r.OUMinarai : 0;
    u.Blinker = r.OUBlinker;
    // The field is one byte; clamping to 255 keeps a larger rank from wrapping round to a small
    // one.
    u.TanNinki = static_cast<uint8_t>(std::min<int>(r.OUNinki, 255));
    u.Chakujun = static_cast<uint8_t>(std::min<int>(r.OUChakujun, 255));
    u.ZiValue = r.OUEntryValue;
    u.ZiMark = r.OUEntryMark == '\0' ? ' ' : r.OUEntryMark;
    u.ZiRank = r.OUEntryRank;
    u.Excluded = r.OUTorikeshi != 0;
    UmaList.push_back(std::move(u));
  }
  // Marks are looked up by RaceKey and horse number, so RaceKey has to be set before the horses
  // are handed over. With a key under 8 characters no marks are read.
  ReloadUmaMarks();
  LoadExtValues();
}

void OddsScreen::SetResultHorses(const S_SD& sd) {
  UmaList.clear();
  const int n = std::min<int>(sd.EntryCount, 18);
  for (int i = 0; i < n; ++i) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(i)];
    TOddsUma u;
    u.Umaban = static_cast<uint8_t>(i + 1);
    u.Wakuban = r.Wakuban;
    u.UmaKey = r.Horse.UXCode.str();
    // The result record splits a horse's name in two, so the rest is joined on after the first
    // part is trimmed.
    u.Bamei = TrimOddsText(r.Horse.UXName.view()) + r.NameRest;
    u.Kisyu = TrimOddsText(r.Kisi.KCName.view());
    u.Kisi = r.Kisi;
    u.Futan = r.Kinryo;
    u.Sex = r.SexCode;
    u.Chok = r.Chok;
    u.Blinker = r.Blinker;
    u.MinaraiMark = r.MinaraiCode <= 3 ? r.MinaraiCode : 0;
    u.MiningTime = r.MiningTime;
    u.MiningRank = r.MiningRank;
    u.TmMiningScore = r.TmScore;
    u.TmMiningRank = r.TmRank;
    u.TanNinki = r.Ninki;
    u.Chakujun = r.Chakujun;
    // Scratched, excluded and stopped before the start: no run to show.
    u.Excluded = r.IjoCode >= 1 && r.IjoCode <= 3;
    // A result carries no ZI.
    u.ZiValue = 0;
    u.ZiMark = ' ';
    u.ZiRank = 0;
    UmaList.push_back(std::move(u));
  }
  ReloadUmaMarks();
  LoadExtValues();
}

// Drops only what belongs to the old race. RaceKey, the odds record, the view and the tabs are
// left for the opener to replace or for the window to keep.
void OddsScreen::ResetForRace() {
  ClearHorses();
  ClearTimeSeries();
  HasTimeSeries = false;
  MadeBets.clear();
  ClearComputed();
  ClearVoteMarks();
  for (auto& marks : BoxMarks) marks.fill(0);
}

void OddsScreen::ClearComputed() {
  NinkiOrder.fill(0);
  UmarenPartners.fill(0);
  UmatanPartners.fill(0);
  NameList.clear();
  ShareSums = OddsShareSums{};
  ShareStats = OddsShareStats{};
  ComboLists = OddsComboLists{};
  UmatanFromSanrentan.fill(0);
  for (auto& order : SortedHorses) order.fill(0);
}

// The order matters: the partner lists start from the favourite in NinkiOrder, and CalcShareStats
// at the end reads the ShareSums filled earlier. Without an odds record all lists stay cleared.
void OddsScreen::BuildComputed() {
  ClearComputed();
  if (Odds == nullptr) return;
  BuildNinkiOrder();
  CalcShareSums(RaceKey, *Odds, ShareSums);
  CalcUmatanFromSanrentan(*Odds, UmatanFromSanrentan);
  BuildComboLists(*Odds, SelectedHorse, ComboLists, SanrentanAxisPlace);
  BuildNameList();
  BuildUmarenPartners();
  BuildUmatanPartners();
  // Item -1 keeps each list's stored sort item, so new odds do not undo the order the user chose.
  for (int list = 0; list < static_cast<int>(SortedHorses.size()); ++list) SortHorses(-1, list);
  CalcShareStats(RaceKey, *Odds, ShareSums, ShareStats);
}

void OddsScreen::ReloadUmaMarks() {
  if (RaceKey.size() < 8) return;
  for (TOddsUma& u : UmaList) {
    for (int set = 1; set <= 8; ++set) {
      // Slot n holds the mark of set n; slot 0 is not written.
      u.Marks[static_cast<size_t>(set)] = GetUmaMarkOfHorse(RaceKey, u.Umaban, set);
    }
  }
}

void OddsScreen::ShowOddsData() {
  const char grade = Odds->Grade == '\0' ? ' ' : Odds->Grade;
  premiumText_.clear();
  premiumColour_ = 0;
  if (IsSpecialRateRace(RaceKey, grade, Odds->RaceKind)) {
    premiumText_ = SJ(u8"このレースはJRAプレミアム(配当金の上乗せ)の対象レースです");
    premiumColour_ = kSkyBlue;
  }
  static const char8_t* const kSpecial[8] = {
      u8"",
      u8"このレースは「JRA 夏トク」(馬連・枠連・ワイドの配当金の上乗せ)の対象レースです",
      u8"このレースは「JRA ２連福」(馬連・枠連・ワイドの配当金の上乗せ)の対象レースです(予定)",
      u8"このレースは「馬連の配当金の上乗せ」の対象レースです(予定)",
      u8"このレースは「単勝の配当金の上乗せ」の対象レースです(予定)",
      u8"このレースは「単勝・馬連の配当金の上乗せ」の対象レースです(予定)",
      u8"このレースは「JRAスーパープレミアム」+「単勝配当上乗せ」の対象レースです(予定)",
      u8"このレースは「JRAスーパープレミアム」の対象レースです(予定)"};
  const int kind = GetSpecialRateKind(RaceKey, grade, Odds->RaceKind);
  // A kind from 1 to 7 replaces the general premium notice set above; other values leave that
  // notice, or none, in place.
  if (kind >= 1 && kind <= 7) {
    premiumText_ = detail::SjisFromU8(kSpecial[kind]);
    premiumColour_ = kSpecialRateColour;
  }
  // Ranked before BuildComputed, whose first step builds the popularity order.
  RankOddsPopularity(*Odds, false);
  ReloadUmaMarks();
  BuildComputed();
  InitTimeMenu();
  placeTwoOnly_ = Odds->FukuPlaces == 2;
  ++shownCount;
  // The view is told last, when notices, marks, lists and the time menu all match the new odds.
  if (view_ != nullptr) view_->OddsShown();
}

void OddsScreen::ChangeOddsSource(int source) {
  TVLM& v = Vlm();
  if (source == 0) {
    // The reload takes the horses' predictions and index values afresh too.
    LoadMiningValues();
    LoadExtValues();
  }
  // Sources 17-21 become conditions 0-4, so source 18 sets condition 1. The start time goes along
  // in minutes, 940 for "15:40".
  if (source >= 17 && source <= 21) {
    v.JikeiCondNo = source - 17;
    v.JikeiStartMinutes = OddsStartMinutes(StartTimeText);
  }
  // Copied before the load, because an in-place reload writes into the very record these values
  // come from.
  const RaceAttributes attrs = AttributesOf(*Odds);
  const int runnerCount = Odds->RunnerCount;
  if (OpenAsNew != 0) {
    OddsScreen* other = view_ != nullptr ? view_->NewOddsWindow() : nullptr;
    // Without a new window the operation ends here, leaving this window's odds as they were.
    if (other == nullptr) return;
    other->OpenerCard = OpenerCard;
    // The new window hangs under this one in the history, not beside it.
    other->ParentNode = OwnNode;
    other->RaceKey = RaceKey;
    other->RaceMonthDay = RaceMonthDay;
    other->RaceTitle = RaceTitle;
    other->StartTimeText = StartTimeText;
    other->FromResults = FromResults;
    other->CopyHorses(*this);
    // The new window loads into its own record, so this window and its opener keep their odds. The
    // load has to come before OpenForRace, which shows whatever the record holds.
    other->Odds = &other->OwnOdds;
    LoadRaceOddsFromSource(source, RaceKey, RaceMonthDay, attrs, runnerCount, other->OwnOdds);
    other->OpenForRace(0);
    return;
  }
  ClearComputed();
  LoadRaceOddsFromSource(source, RaceKey, RaceMonthDay, attrs, runnerCount, *Odds);
  ShowOddsData();
  SelectTab(currentTab_);
}

void OddsScreen::BuildTabs() {
  bool showTab0 = false;
  currentTab_ = Tabs.BuildTabs(currentTab_, &showTab0);
  // The first tab's view is laid out here only when the tab builder asks for it; otherwise the
  // view is just told to refresh.
  if (showTab0) {
    CurrentView = Tabs.TabToView(0);
    LayoutView();
  } else if (view_ != nullptr) {
    view_->ViewLaidOut();
  }
}

void OddsScreen::SelectTab(int tab) {
  // LayoutView calls out to the view, which may select a tab in turn; SwitchingView makes such a
  // nested call do nothing.
  if (tab > kLastOddsView || tab < 0 || SwitchingView) return;
  const int v = Tabs.TabToView(tab);
  if (v > kLastOddsView) return;
  SwitchingView = true;
  currentTab_ = tab;
  CurrentView = v;
  LayoutView();
  SwitchingView = false;
}

void OddsScreen::StepTab(int step) {
  const int count = Tabs.tabCount();
  if (count <= 0) return;
  // The remainder of a negative number is negative in C++, so count is added before the second
  // remainder. With 5 tabs, stepping -1 from tab 0 gives (-1 + 5) % 5 = 4.
  SelectTab(((currentTab_ + step) % count + count) % count);
}

OddsLayoutInputs OddsScreen::LayoutInputs() const {
  const SharedState& sh = Shared();
  OddsLayoutInputs in;
  in.view = CurrentView;
  in.runners = Odds->RunnerCount;
  in.loaded = Odds->OddsFlags;
  in.wideEstimate = sh.OddsFile.OddsFileFlag.IsOn(odds_file_flag::kWideEstimate);
  in.umatanEstimate = sh.OddsFile.OddsFileFlag.IsOn(odds_file_flag::kUmatanEstimate);
  // Without a full race key quinella counts as sold.
  in.umarenSold = RaceKey.size() < 8 || IsUmarenSold(RaceKey, Odds->RunnerCount);
  in.hasTimeSeries = HasTimeSeries;
  in.snapshots = static_cast<int>(TimeSeries.size());
  in.seriesStep = TimeSeriesStep;
  // One row more than the bets, so an empty builder still has a row.
  in.builderRows = static_cast<int>(MadeBets.size()) + 1;
  in.barSetting = WindowMode.Digit(odds_mode::kJikeiBar);
  in.fromResults = FromResults != 0;
  in.rankDisplay = WindowMode.IsOn(odds_mode::kNinkiJun);
  // This flag and the next come from the same digit, 1 or 2, so they are never both on.
  in.verticalSeries = WindowMode.Digit(odds_mode::kJikeiLayout) == 1;
  in.leftFixed = WindowMode.Digit(odds_mode::kJikeiLayout) == 2;
  in.umaOddsMode = UmaOddsMode;
  in.umaOddsNames = UmaOddsNames;
  in.list = list_;
  // The popularity views show one line per entry of their list.
  static constexpr int kListOfView[7] = {kComboUmaren,         kComboWide,      kComboUmatan,       kComboSanrenpuku,
                                         kComboSanrenpukuAxis, kComboSanrentan, kComboSanrentanAxis};
  // Views 8-14 index the table from 0: view 12 takes entry 4, the trio list of the selected horse.
  // In other views listLines keeps its default.
  if (CurrentView >= 8 && CurrentView <= 14) {
    in.listLines = static_cast<int>(ComboLists[kListOfView[CurrentView - 8]].size());
  }
  // Counts the filled places of the popularity order, which start at slot 1; zero marks an empty
  // place.
  in.matrixSize = static_cast<int>(std::count_if(NinkiOrder.begin() + 1, NinkiOrder.end(), [](uint8_t h) { return h != 0; }));
  return in;
}

void OddsScreen::LayoutView() {
  LayingOut = true;
  // The per-horse lists of the selected horse; the others stay as built.
  if (Odds != nullptr && (CurrentView == 12 || CurrentView == 14)) {
    BuildSanrenpukuAxisList(*Odds, SelectedHorse, ComboLists);
    BuildSanrentanAxisList(*Odds, SelectedHorse, SanrentanAxisPlace, ComboLists);
  }
  // Series are loaded before the frame is computed, since LayoutInputs reads the number of
  // snapshots.
  if (CurrentView >= 19 && CurrentView <= 21) LoadWinSeriesOfRace();
  if (CurrentView == 22) LoadPairSeriesOfRace();
  if (IsListView(CurrentView)) {
    std::array<bool, 9> markSetOn{};
    // Mark set 1 is on regardless of the settings; only sets 2-8 are asked for. Slot 0 is unused.
    markSetOn[1] = true;
    for (int set = 2; set <= 8; ++set) markSetOn[static_cast<size_t>(set)] = UmaMarkSetInUse(set);
    list_ = BuildListItems(CurrentView, UserItemSets, FromResults != 0, markSetOn);
  } else {
    list_ = {};
  }
  frame_ = LayoutOddsView(LayoutInputs());
  LayingOut = false;
  ClearOddsCache();
  if (view_ != nullptr) view_->ViewLaidOut();
}

void OddsScreen::PressDispMode(int mode) {
  if (mode == kDispVote && FromResults != 0) return;
  // The qualifier picks the free function; unqualified, the name would find this method.
  DispMode = zelq::PressDispMode(DispMode, mode);
  if (view_ != nullptr) view_->DispModeChanged();
}

bool OddsScreen::StepRace(int step) {
  if (FromResults != 0 || OpenerCard == nullptr) return false;
  // A copy, because the card's switch can come back through CardRaceChanged and replace RaceKey
  // during the call. Comparing afterwards tells whether the window really moved.
  const std::string before = RaceKey;
  OpenerCard->SwitchRace(step, Shared().DenmaMenu.WindowFlag.IsOn(15));
  // The focus, function keys and history selection are taken back whether or not the race changed.
  if (view_ != nullptr) view_->FocusWindow();
  InstallFunctionKeys();
  if (OwnNode != 0) Vlm().SelectHistoryNode(OwnNode);
  return RaceKey != before;
}

void OddsScreen::OpenResults() {
  if (FromResults != 0) {
    if (view_ != nullptr) view_->ShowOpener();
    return;
  }
  if (OpenerCard != nullptr) OpenerCard->PressResults();
}

void OddsScreen::FollowCardRace(RaceCard& card) {
  TVLM& v = Vlm();
  // Checked before anything is reset. Closing the card's child windows may include this one, so
  // the method returns without touching its own state again.
  if (card.runnerCount > 18) {
    v.messenger().Show(SJ(u8"19頭立て以上のレースではオッズ画面は開けません"));
    if (card.ownNode != 0) v.History.CloseHistoryChildren(card.ownNode);
    return;
  }
  // The same race needs no reload, and the vote marks and builder bets survive.
  if (card.raceKey == RaceKey) return;
  // Windows opened from this one still show the old race, so they close before the new one is
  // loaded.
  if (OwnNode != 0) v.History.CloseHistoryChildren(OwnNode);
  ClearOddsData(card.odds);
  ResetForRace();
  OpenOddsOfCard(card, 0, 0, *this);
}

void OddsScreen::InstallFunctionKeys() {
  if (view_ == nullptr) return;
  // The handler captures this, which is why the destructor must release the keys while they belong
  // to this window.
  Vlm().SetFunctionKeys(
      view_->OwnerHandle(), [this](void*, int code) { FunctionKeyPressed(code); }, 24, OddsFunctionKeyLabels());
}

void OddsScreen::FunctionKeyPressed(int code) {
  if (view_ != nullptr) view_->FocusWindow();
  const int v = FunctionKeyView(code);
  // Keys that stand for a view are handled first; a negative result means the code is not one of
  // them and falls to the commands below.
  if (v >= 0) {
    ShowView(v);
    return;
  }
  switch (code) {
    case kKeyF8:
      if (view_ != nullptr) view_->PopupTextOutput();
      break;
    case kKeyF9:
      OpenResults();
      break;
    case kKeyF10:
      StepTab(1);
      break;
    case kKeyF12:
      if (view_ != nullptr) view_->CloseWindow();
      break;
    case kKeyShiftF12:
      if (view_ != nullptr) view_->PopupOddsSources();
      break;
    default:
      break;
  }
}

void OddsScreen::OnRefresh(int code, intptr_t param) {
  switch (code) {
    case kRefreshLayout:
      // The settings dialog edits the abnormal-interval switches of the
      // stored flags; the window's own copy takes them, so its close keeps them.
      for (const int f : {odds_mode::kAbnormalVotes, odds_mode::kAbnormalShare, odds_mode::kAbnormalRate}) {
        WindowMode.Set(f, OddsWindowSettings().WindowMode.At(f));
      }
      // The external-index definitions or the card's choice may have changed too.
      LoadExtValues();
      LayoutView();
      break;
    case kRefreshMarksInUse:
      LayoutView();
      break;
    case kRefreshMarks: {
      const std::string& changed = Shared().ChangedMarkKey;
      // An empty key means the change is not limited to one race. Changes to other races are
      // skipped, and the frame is kept because only the marks differ.
      if (changed.empty() || changed == RaceKey) {
        ReloadUmaMarks();
        if (view_ != nullptr) view_->ViewLaidOut();
      }
      break;
    }
    case kRefreshKCCheck:
      // Only views 0 and 6 react, and only to parameter 0; they are redrawn without a new layout.
      if (param == 0 && (CurrentView == 0 || CurrentView == 6) && view_ != nullptr) view_->ViewLaidOut();
      break;
    case kRefreshCheckUma:
    case kRefreshComments:
      if (view_ != nullptr) view_->ViewLaidOut();
      break;
    default:
      break;
  }
}

}  // namespace zelq
