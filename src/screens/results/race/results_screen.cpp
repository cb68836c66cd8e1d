/*
 * Opens a race's stored result, moves between the races of a meeting, and carries out the window's
 * keys, edits and refreshes. Each way in follows the same path: FetchRaceRecords finds the race
 * and payout records and sets shownKey_, then ShowRace loads them into sd_ and load_, derives
 * cursor, time figures and caption, and tells the view. That order matters, because ShowRace reads
 * the runners under shownKey_, while the fetch still consults the sd_ of the race shown before.
 * After a failed load loadFailed_ stays set, and the methods that work on runners, marks or times
 * then return at once.
 */
#include "screens/results/race/results_screen.h"

#include <algorithm>

#include "app/function_keys.h"
#include "app/tvlm.h"
#include "foundation/odds_timing.h"
#include "foundation/race_keys.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/record_fields.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/refresh_codes.h"
#include "foundation/form_broadcast.h"
#include "foundation/messages.h"
#include "store/store_state.h"
#include "screens/results/race/results_comments.h"
#include "screens/results/race/results_horse_data.h"
#include "screens/results/race/results_guide_texts.h"
#include "screens/results/race/results_links.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_user_marks.h"
#include "screens/results/race/results_user_times.h"
#include "userdata/added_times.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_layout.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// Day or race digit of a key character (base 36).
int ScreenKeyDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  // Any other character counts as 0, a day no meeting has, so OpenPrevRace finds nothing to step
  // back to.
  return 0;
}

// Builds the key of another race in the same meeting: the first five characters (place, year,
// meeting) stay, and day and race are replaced. The day is one hexadecimal digit, made upper case
// as in stored keys: day 11, race 3 gives "b03" and then "B03".
std::string ScreenKeyOf(const std::string& shown, int day, int race) {
  std::string tail = StrFormat("%1x%2.2d", day, race);
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return shown.substr(0, 5) + tail;
}

}  // namespace

ResultsScreen::ResultsScreen(ResultsView* view) : view_(view) { Shared().receivers().Add(this); }

// Leaves the broadcast first, so no refresh reaches a half-destroyed screen. The view is still
// asked for its handle here, so it must be able to answer until this destructor has run.
ResultsScreen::~ResultsScreen() {
  TVLM& v = Vlm();
  Shared().receivers().Remove(this);
  // The key bar is shared by all windows; it is reset only while it still belongs to this one, or
  // another window would lose its keys.
  if (view_ != nullptr && v.FunctionKeys.window() == view_->OwnerHandle()) v.ResetFunctionKeys();
  // The node may already have gone from the history, hence the check before removing it.
  if (ownNode != 0 && v.IsHistoryNode(ownNode)) v.RemoveHistoryNode(ownNode);
}

void ResultsScreen::SetHighlight(const std::vector<std::string>& keys) {
  highlight_.assign(keys.begin(), keys.begin() + static_cast<long>(std::min(keys.size(), kHighlightLimit)));
}

// Leaves ra and hr empty on failure and sets shownKey_ only on success. A true result does not
// promise a payout record: hr may come back empty for a race whose RA record is final.
bool ResultsScreen::FetchRaceRecords(std::string_view key, bool realtime, std::string& ra,
                                     std::string& hr) {
  ra.clear();
  hr.clear();
  if (key.size() < 8) return false;
  const std::string raceKey(PartText(key, race_key::Race));
  TVLM& v = Vlm();
  // Used twice, before and after the download. An RA record of a kind other than 6 or 7 is
  // dropped, so callers never see a race that is not final.
  const auto read = [&] {
    ra = v.GetJraRaceData(raceKey, 0);
    if (jv::DataKubunOf(ra) == '6' || jv::DataKubunOf(ra) == '7') {
      hr = v.GetJraRaceData(raceKey, 99);
      return true;
    }
    ra.clear();
    return false;
  };
  bool ok = read();
  // The download is tried only when moving on from a successfully loaded race whose own record is
  // of kind 6 and whose date and start time pass the time check. sd_ still describes that earlier
  // race here, not the requested one.
  if (!ok && realtime && !loadFailed_ && sd_.RaDataKind == 6 &&
      GetRaceTimeState(sd_.Date6(), sd_.StartTime, 25, 40) != 0) {
    // The requested race's own day: a next or previous race may lie on
    // another meeting day than the loaded one.
    const std::string date6 = v.GetKaisaiDate(raceKey);
    if (date6.size() == 6) {
      // The race id takes month and day only, so the two year digits are cut off: "240512" gives
      // "0512".
      v.DownloadRealtimeData(3, RaceKeyToRaceId(raceKey, date6.substr(2, 4)));
      ok = read();
    }
  }
  if (ok) shownKey_ = raceKey;
  return ok;
}

void ResultsScreen::ShowRace(const std::string& ra, const std::string& hr) {
  TVLM& v = Vlm();
  // The registered count comes from the record and is limited to the 28 runner slots before it is
  // used.
  const int count = std::clamp(jv::RaView(ra).Int(jv::Ra::TorokuTosu), 0, kResultSlots);
  // The runner records are asked for as 100 plus the count, so 16 runners ask for 116. With no
  // runners nothing is read, and LoadRace gets an empty text.
  const std::string runners = count > 0 ? v.GetJraRaceData(shownKey_, 100 + count) : std::string();
  ResultLoadOptions options;
  options.realtimeMining = ResultsSettings().IsOn(results_flag::kRealtimeMining);
  loadFailed_ = !LoadRace(ra, hr, runners, sd_, load_, options);
  // The votes of the previous race go; tab and mode stay.
  votes_.Forget();
  votes_.premiumOff = false;
  votes_.selected = 1;
  shortage_ = load_.dataShort ? DataShortageText(sd_, v.TodayDate6) : DataShortage{};
  // The cursor goes to the horse the key names when it is this race.
  cursorRow_ = 1;
  if (requestedKey_.size() >= 10 && PartText(requestedKey_, race_key::NichijiRace) ==
                                        PartText(shownKey_, race_key::NichijiRace)) {
    const int horse = StrToIntZ(PartText(requestedKey_, race_key::Umaban));
    // The horse must have an arrival row; one without (RowPos 0) leaves the cursor on row 1.
    if (horse >= 1 && horse <= sd_.EntryCount && sd_.Runners[static_cast<size_t>(horse - 1)].RowPos > 0) {
      cursorRow_ = sd_.Runners[static_cast<size_t>(horse - 1)].RowPos;
    }
  }
  timeStats_ = ResultTimeStats{};
  if (!loadFailed_) {
    // The standard-time tables are read when a window first needs them.
    if (!Store().StxTablesLoaded()) Store().LoadStxTables();
    timeStats_ = ComputeTimeStats(sd_, load_, Store().GetRaceStx(shownKey_));
    // Needs the votes forgotten above: otherwise the deviation could be computed from the counts
    // of the previous race.
    ComputeWinShareDeviation();
    caption_ = BuildRaceHeader(sd_).caption;
    // A window keeps one node for all the races it shows: it is renamed while it exists, and added
    // below the opener's node when there is none. Without a parent node the window stays out of
    // the history.
    if (ownNode != 0 && v.IsHistoryNode(ownNode)) {
      v.RenameHistoryNode(ownNode, caption_);
    } else if (parentNode != 0) {
      ownNode = v.AddHistoryNode(parentNode, view_, 4, caption_);
    }
  }
  // Called after a failed load too, so the view has to look at loadFailed() before it draws the
  // race.
  if (view_ != nullptr) view_->RaceShown();
  // Missing runner records: older races say so in the notice bar, later
  // ones in a message.
  if (!loadFailed_ && load_.dataShort && !shortage_.notice) v.messenger().Show(shortage_.text);
}

void ResultsScreen::ReloadMarks() {
  if (loadFailed_) return;
  const std::string key = sd_.RaceKey();
  for (int k = 1; k <= 3; ++k) sd_.RaceMarks[static_cast<size_t>(k - 1)] = GetRaceMark(key, k);
  for (int set = 1; set <= 8; ++set) {
    const bool inUse = ResultMarkSetInUse(set);
    // Set 1 is the exception: when switched off it is still rewritten, from an empty record, so
    // its old marks do not stay on the runners.
    if (!inUse && set > 1) continue;  // other sets switched off keep their marks
    const std::string record = inUse ? ReadUmaMarkRecord(key, set) : std::string();
    for (int n = 1; n <= std::min<int>(sd_.EntryCount, 18); ++n) {
      SU_SD& r = sd_.Runners[static_cast<size_t>(n - 1)];
      r.UmaMarks[static_cast<size_t>(set - 1)] = std::string(FieldView(record, marks::UmaMarkAt(n), marks::kUmaMarkSize));
      // The previous run's mark of a central race, when the grid read it.
      const int prevPlace =
          r.Prev.PrevId.size() == 18 ? StrToIntZ(PartText(r.Prev.PrevId, race_id::Place)) : 0;
      // Only place codes 1 to 10 are central courses. The detail flag keeps this from reading
      // marks for runners whose previous run the grid has not loaded yet.
      if (inUse && (r.ExtraFlags & kExtraPrevDetail) != 0 && prevPlace >= 1 && prevPlace <= 10) {
        r.Prev.UmaMarks[static_cast<size_t>(set - 1)] =
            GetUmaMark(RaceIdToRaceKey(PartOf(r.Prev.PrevId, race_id::Race)) +
                           PartText(r.Prev.PrevId, race_id::Umaban),
                       set);
      }
    }
  }
  if (view_ != nullptr) view_->RepaintGrid();
}

// The result goes into sd_ and stays 0 when the load failed or no votes could be read.
void ResultsScreen::ComputeWinShareDeviation() {
  sd_.TanShareStdDev = 0;
  if (loadFailed_) return;
  if (!ResultsSettings().IsOn(results_flag::kWinShareByVotes)) {
    sd_.TanShareStdDev = WinShareDeviation(sd_, false);
    return;
  }
  // From the window's vote counts, read first when they are not yet.
  if (votes_.rec.LoadedParts == 0) votes_.LoadHyosu(sd_, false);
  if (!votes_.loaded()) return;
  std::vector<std::int64_t> tan;
  for (int h = 1; h <= std::min<int>(sd_.EntryCount, kMaxOddsHorses); ++h) {
    // Refunded runners count as 0 votes but keep their place, because the list is by horse number:
    // entry 0 is horse 1.
    tan.push_back(votes_.rec.RunnerRefund[static_cast<size_t>(h)] ? 0 : votes_.rec.Tan[static_cast<size_t>(h)]);
  }
  sd_.TanShareStdDev = WinShareDeviationFromVotes(sd_, tan);
}

// An unchanged value is neither stored nor announced, and still returns true.
bool ResultsScreen::ApplyStandardTime(int value) {
  if (loadFailed_) return false;
  const std::string key = sd_.RaceKey();
  bool ok = true;
  if (value != Store().GetRaceStx(key)) {
    ok = Store().SetRaceStx(value, key, false);
    if (!ok) {
      Vlm().messenger().Show(SJ(u8"基準タイムを設定できませんでした"), MessageKind::kError);
    } else {
      // Set before the broadcast, because OnRefresh in the receiving windows compares this key
      // with its own race.
      Vlm().ChangedTimeRaceKey = key;
      BroadcastFormMessage(kRefreshStandardTime);
    }
  }
  // Read back rather than taken from the argument, so that after a failed store the window shows
  // the value that is really kept.
  timeStats_.standardTime = Store().GetRaceStx(key);
  if (view_ != nullptr) view_->TimeFiguresChanged();
  return ok;
}

// Values are tenths of a second, so 5999 is 9:59.9 and one step up gives 6000, which is refused.
// From 1 a step down gives 0, which is accepted, but 0 itself counts as no time and cannot be
// stepped again. Only the sign of the step matters.
int StepStandardTime(int value, int step) {
  if (value <= 0) return -1;
  const int next = value + (step > 0 ? 1 : -1);
  return next > 5999 || next < 0 ? -1 : next;
}

// The code says what kind of thing changed; which race or horse it was is read from the shared
// Vlm() fields, so the sender has to fill those before broadcasting.
void ResultsScreen::OnRefresh(int code, intptr_t) {
  if (loadFailed_) return;
  switch (code) {
    case kRefreshStandardTime:
      // An empty key stands for a change not tied to one race, so every window reads its time
      // again.
      if (Vlm().ChangedTimeRaceKey.empty() || Vlm().ChangedTimeRaceKey == sd_.RaceKey()) {
        timeStats_.standardTime = Store().GetRaceStx(sd_.RaceKey());
        if (view_ != nullptr) view_->TimeFiguresChanged();
      }
      break;
    case kRefreshMarks:
      ResultMarksChanged(*this, Vlm().ChangedMarkKey, Vlm().ChangedMarkKind);
      break;
    case kRefreshAddedTime:
      for (int n = 1; n <= sd_.EntryCount; ++n) {
        sd_.Runners[static_cast<size_t>(n - 1)].FukaTime =
            GetFukaTime(sd_.HorseKey(n));
      }
      if (view_ != nullptr) view_->RepaintGrid();
      break;
    case kRefreshComments:
      if (view_ != nullptr) view_->CommentsChanged();
      // Comments also show in the grid, so the repaint below is needed as well.
      [[fallthrough]];
    case kRefreshLayout:
    case kRefreshKCCheck:
    case kRefreshCheckUma:
    case kRefreshCheckSire:
    case kRefreshMarksInUse:
    case kRefreshCheckOwnerBreeder:
      if (view_ != nullptr) view_->RepaintGrid();
      break;
    default:
      break;
  }
}

// The full key is kept, since ShowRace takes the horse number after the first 8 characters to
// place the cursor. True means the records were found; whether they loaded is told by
// loadFailed().
bool ResultsScreen::OpenRace(std::string_view key) {
  requestedKey_ = std::string(key);
  std::string ra, hr;
  if (!FetchRaceRecords(key, false, ra, hr)) return false;
  ShowRace(ra, hr);
  return true;
}

bool ResultsScreen::OpenRaceFromCard(std::string_view key, std::string_view mmdd) {
  requestedKey_ = std::string(key);
  std::string ra, hr;
  if (!FetchRaceRecords(key, false, ra, hr)) return false;
  const jv::RaView race(ra);
  const std::string_view md = race[jv::Ra::MonthDay];
  // Tested before ShowRace, so a record of another day is never loaded into sd_.
  if (md != mmdd && !(race.Text(jv::Ra::Year.Part(2, 2)) == "96" && mmdd == "0929")) return false;
  ShowRace(ra, hr);
  return true;
}

bool ResultsScreen::OpenRaceAlt(std::string_view key) {
  if (!IsRaceKey(key.substr(0, std::min<size_t>(key.size(), 8)))) return false;
  const std::string oldShown = shownKey_, oldRequested = requestedKey_;
  // The horse number is cut off, so the cursor starts on row 1 in the new race.
  requestedKey_ = PartText(key, race_key::Race);
  std::string ra, hr;
  if (!FetchRaceRecords(key, false, ra, hr)) {
    shownKey_ = oldShown;
    requestedKey_ = oldRequested;
    return false;
  }
  ShowRace(ra, hr);
  // Windows opened from this one belong to the race just left; they are closed only once the new
  // race is in place.
  if (ownNode != 0) Vlm().History.CloseHistoryChildren(ownNode);
  return true;
}

// Steps through the race numbers, going from race 12 to race 1 of the next day, up to day 12.
// After day 1 race 12 comes day 2 race 1; after day 12 race 12 the answer is false and the shown
// race stays.
bool ResultsScreen::OpenNextRace() {
  if (shownKey_.size() < 8) return false;
  const std::string shown = shownKey_;
  int d = ScreenKeyDigit(shown[5]);
  int r = StrToIntZ(shown.substr(6, 2));
  bool realtime = true;
  TVLM& v = Vlm();
  while (d < 13) {
    ++r;
    if (r > 12) {
      if (d >= 12) return false;
      ++d;
      r = 1;
      realtime = true;
    }
    const std::string key = ScreenKeyOf(shown, d, r);
    // No meeting date for the key: skipped without a fetch, and without using up the day's
    // download.
    if (v.GetKaisaiDate(key).empty()) continue;
    std::string ra, hr;
    const bool ok = FetchRaceRecords(key, realtime, ra, hr);
    // At most one attempt per day may download; the later races of that day are looked up in the
    // store only, until a new day allows it again.
    realtime = false;
    if (ok) {
      requestedKey_ = key;
      ShowRace(ra, hr);
      return true;
    }
  }
  return false;
}

// The mirror of OpenNextRace: below race 1 it goes to race 12 of the day before, and day 1 race 1
// ends the search. SwitchInPlace relies on the step coming before the first lookup, and on a start
// at race 13 being accepted.
bool ResultsScreen::OpenPrevRace() {
  if (shownKey_.size() < 8) return false;
  const std::string shown = shownKey_;
  int d = ScreenKeyDigit(shown[5]);
  int r = StrToIntZ(shown.substr(6, 2));
  TVLM& v = Vlm();
  while (d > 0) {
    if (r >= 2) {
      --r;
    } else {
      if (d <= 1) return false;
      --d;
      r = 12;
    }
    const std::string key = ScreenKeyOf(shown, d, r);
    if (v.GetKaisaiDate(key).empty()) continue;
    std::string ra, hr;
    if (FetchRaceRecords(key, true, ra, hr)) {
      requestedKey_ = key;
      ShowRace(ra, hr);
      return true;
    }
  }
  return false;
}

// Works by pretending that the race after the wanted one is shown. For race 5 shownKey_ ends in
// "06" and the first key tried ends in "05"; for race 12 it ends in "13", a race that does not
// exist but steps back to 12.
bool ResultsScreen::SwitchInPlace(std::string_view dayKey, int raceNo) {
  if (dayKey.size() != 6 || raceNo < 1 || raceNo > 12 || !IsRaceKey(std::string(dayKey) + "01")) return false;
  std::string key(dayKey);
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const std::string oldShown = shownKey_, oldRequested = requestedKey_;
  // The step back from the race after the wanted one lands on it, or on
  // the nearest earlier race with a result.
  shownKey_ = key + StrFormat("%2.2d", raceNo + 1);
  // A failed search has not called ShowRace, so sd_ still holds the old race and putting both keys
  // back restores the state completely.
  if (!OpenPrevRace()) {
    shownKey_ = oldShown;
    requestedKey_ = oldRequested;
    return false;
  }
  if (ownNode != 0) Vlm().History.CloseHistoryChildren(ownNode);
  return true;
}

void ResultsScreen::PrepareItem(int runner, int item) {
  if (loadFailed_ || runner < 1 || runner > sd_.EntryCount) return;
  LoadItemData(sd_, sd_.Runners[static_cast<size_t>(runner - 1)], item);
}

// The context points into this screen and its callback captures it, so it must not outlive the
// screen. The standard time is a copy: a context made before a change keeps the old value.
GridItemContext ResultsScreen::ItemContext() {
  GridItemContext ctx;
  ctx.sd = &sd_;
  ctx.load = &load_;
  ctx.votes = &votes_;
  ctx.standardTime = timeStats_.standardTime;
  ctx.prepare = [this](int runner, int item) { PrepareItem(runner, item); };
  return ctx;
}

std::string ResultsScreen::EditText(int runner, int item, bool commentMode) {
  if (loadFailed_ || runner < 1 || runner > sd_.EntryCount) return {};
  PrepareItem(runner, item);
  return ResultCellEditText(sd_, sd_.Runners[static_cast<size_t>(runner - 1)], item, commentMode);
}

void ResultsScreen::SetNextFromCards(bool on) {
  ResultsSettings().WindowFlag.SetSlice(results_flag::kNextFromCards + 1, on ? "1" : "0");
  // Cleared before the repaint, which otherwise would draw the next runs found under the old
  // setting.
  ClearNextRaceData(sd_);
  if (view_ != nullptr) view_->RepaintGrid();
}

bool ResultsScreen::EditComment(int runner, int item) {
  if (loadFailed_ || runner < 1 || runner > sd_.EntryCount) return false;
  PrepareItem(runner, item);
  const bool changed = EditItemComment(sd_, sd_.Runners[static_cast<size_t>(runner - 1)], item);
  if (changed && view_ != nullptr) view_->RepaintGrid();
  return changed;
}

// The two lists count differently: row 3 is sortedRunners[2] on tab 4 but arrivalRows[3]
// elsewhere. sortedRunners may hold fewer horses than were entered, and the rows beyond its end
// give -1.
int ResultsScreen::RunnerOfRow(int row, int tab) const {
  if (loadFailed_ || row < 1 || row > sd_.EntryCount) return -1;
  if (tab == 4) {
    const size_t i = static_cast<size_t>(row - 1);
    return i < load_.sortedRunners.size() ? load_.sortedRunners[i] : -1;
  }
  return load_.arrivalRows[static_cast<size_t>(row)];
}

std::vector<std::string> ResultsFunctionKeyLabels() {
  std::vector<std::string> labels(24);
  static const char8_t* const kPlain[] = {u8"結果ｺﾒﾝﾄ", u8"騎手", u8"調教師", u8"基準ﾀｲﾑ",
                                          u8"付加ﾀｲﾑ", u8"オッズ", u8"出力", u8"出馬表",
                                          u8"成績/票数", u8"買い目", u8"閉じる"};
  static const char8_t* const kShift[] = {u8"ﾚｰｽｺﾒﾝﾄ", u8"配当/服", u8"外部ﾌｧｲﾙ", u8"ｺｰﾅｰ位置",
                                          u8"レコード", u8"血統表", u8"開催分析", u8"過去ﾚｰｽ",
                                          u8"同コース", u8"同名ﾚｰｽ", u8""};
  // Entries 0 to 11 are F1 to F12 and 12 to 23 the same keys with Shift, so the tables, which
  // begin at F2, start at 1 and 13. Their order has to match the cases in FunctionKeyPressed.
  for (size_t i = 0; i < 11; ++i) {
    labels[1 + i] = detail::SjisFromU8(kPlain[i]);
    labels[13 + i] = detail::SjisFromU8(kShift[i]);
  }
  return labels;
}

void ResultsScreen::InstallFunctionKeys() {
  if (view_ == nullptr) return;
  // The callback captures this screen; the destructor's reset of the bar keeps it from being
  // called afterwards.
  Vlm().SetFunctionKeys(
      view_->OwnerHandle(), [this](void*, int code) { FunctionKeyPressed(code); }, 24,
      ResultsFunctionKeyLabels());
}

void ResultsScreen::FunctionKeyPressed(int code) {
  // F12 closes the window and is refused while busy, like the other keys. It returns at once,
  // since closing may end this screen too.
  if (code == 12) {
    if (view_ != nullptr && !busy) view_->CloseWindow();
    return;
  }
  if (busy) return;
  void* owner = view_ != nullptr ? view_->OwnerHandle() : nullptr;
  // 0 when there is no view or the row holds no runner; the commands for the whole race pass 0
  // themselves.
  const int runner = view_ != nullptr ? view_->CursorRunner() : 0;
  switch (code) {
    case kKeyF2:
      if (view_ != nullptr) view_->CommentCommand(false);
      return;
    case kKeyF3: OpenResultLink(*this, ResultLink::kJockey, runner, owner); return;
    case kKeyF4: OpenResultLink(*this, ResultLink::kTrainer, runner, owner); return;
    case kKeyF5:
      // Jump races take no standard time from the user, so F5 does nothing for them.
      if (view_ != nullptr && !loadFailed_ && !sd_.IsJump()) view_->StandardTimeCommand();
      return;
    case kKeyF6: EnterResultAddedTime(*this, runner); return;
    case kKeyF7: OpenResultLink(*this, ResultLink::kOdds, 0, owner); return;
    case kKeyF8:
      if (view_ != nullptr) view_->ShowOutputMenu();
      return;
    case kKeyF10:
      if (view_ != nullptr && !loadFailed_) view_->ToggleVoteView();
      return;
    case kKeyF9: OpenResultLink(*this, ResultLink::kRaceCard, 0, owner); return;
    case kKeyF11: OpenResultLink(*this, ResultLink::kBetMemo, 0, owner); return;
    case kKeyShiftF2:
      if (view_ != nullptr && !loadFailed_) view_->EditRaceComment();
      return;
    case kKeyShiftF3:
      if (view_ != nullptr && !loadFailed_) view_->NextGuideTab();
      return;
    case kKeyShiftF5:
      if (!loadFailed_) ShowCornerOrder(sd_);
      return;
    case kKeyShiftF4:
      if (view_ != nullptr) view_->ShowExternalFileMenu();
      return;
    case kKeyShiftF6: OpenResultLink(*this, ResultLink::kCourseRecordHistory, 0, owner); return;
    case kKeyShiftF7: OpenResultLink(*this, ResultLink::kPedigree, runner, owner); return;
    case kKeyShiftF8: OpenResultLink(*this, ResultLink::kMeetingAnalysis, 0, owner); return;
    case kKeyShiftF9:
      if (view_ != nullptr && !loadFailed_) view_->ShowPastRaceMenu();
      return;
    case kKeyShiftF10: OpenResultSearch(*this, 1, owner); return;
    case kKeyShiftF11: OpenResultSearch(*this, 4, owner); return;
    default: break;
  }
}

}  // namespace zelq
