/*
 * Holds the state of the WIN5 data list: the loaded days, their sort order, the period, the tabs
 * with their column layouts and the display flags. Settings are copied in at construction and go
 * back through SaveSettings. LoadRange fills the rows from the day files, SortRows reorders them,
 * and the cell, header and open methods translate a grid column to an item code and a grid row to
 * a day. A change of tab or layout has to be followed by BuildColumns, since the grid reads the
 * built columns.
 */
#include "screens/win5/list/win5_screen.h"

#include <algorithm>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/date_checks.h"
#include "foundation/date_math.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/file_chooser.h"
#include "foundation/file_info.h"
#include "foundation/item_settings.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/user_tab_title.h"
#include "foundation/year_window.h"
#include "screens/win5/list/win5_result_text.h"
#include "screens/win5/list/win5_settings.h"
#include "screens/win5/list/win5_sort.h"

namespace zelq {
namespace {

// Day numbers of "yyyymmdd" dates, for walking a period.
int64_t DayNumber(std::string_view d8) {
  // Day numbers let a period be walked by plain subtraction across month and year ends;
  // Date8OfDayNumber turns each one back into the text used for the file name.
  return CivilToDays(StrToIntZ(d8.substr(0, 4)), StrToIntZ(d8.substr(4, 2)),
                     StrToIntZ(d8.substr(6, 2)));
}
std::string Date8OfDayNumber(int64_t n) {
  int y = 0, m = 0, d = 0;
  DaysToCivil(n, &y, &m, &d);
  return StrFormat("%4.4d%2.2d%2.2d", y, m, d);
}

// Items kept per leg take five consecutive codes, one for each leg, starting at `first`.
bool InLeg(int item, int first) { return item >= first && item < first + 5; }

}  // namespace

Win5Screen::Win5Screen() : sortLabel_(Win5SortLabel(0, true)) {
  const Win5State& st = Win5Settings();
  // The flags and layouts have to be copied before the calls at the end: SetInitialPeriod reads
  // the period digit from `flags_`, and BuildColumns reads `layouts_`.
  flags_ = st.WindowFlag.str();
  for (size_t i = 0; i < kWin5UserTabs; ++i) {
    layouts_[i] = st.DispFieldFlag[i];
    titles_[i] = st.TabTitle[i];
  }
  // Stored digits outside the known range are brought back to a valid mode; for the odds colour
  // anything but 1 means 0.
  deadHeatMode = std::clamp(st.WindowFlag.Digit(win5_flag::kDeadHeatMode), 0, 1);
  oddsColourMode = st.WindowFlag.Digit(win5_flag::kOddsColour) == 1 ? 1 : 0;
  periodText_ = SJ(u8"WIN5データ無し");
  BuildColumns();
  SetInitialPeriod();
}

void Win5Screen::SaveSettings() const {
  Win5State& st = Win5Settings();
  // The two modes live in members of their own while the screen runs, so their digits in `flags_`
  // may be stale and are set in a copy before storing.
  FlagString flags{flags_};
  flags.Set(win5_flag::kDeadHeatMode, static_cast<char>('0' + deadHeatMode));
  flags.Set(win5_flag::kOddsColour, static_cast<char>('0' + oddsColourMode));
  st.WindowFlag = flags;
  for (size_t i = 0; i < kWin5UserTabs; ++i) {
    st.DispFieldFlag[i] = layouts_[i];
    st.TabTitle[i] = titles_[i];
  }
  std::string& hide = st.RaceHideFlag;
  // A short flag string keeps its own digits and takes the rest from the default: with 20 stored,
  // the default's digits from position 20 on are appended.
  if (hide.size() < 23) hide += std::string(kWin5RaceHideDefault).substr(hide.size());
}

bool Win5Screen::Flag(int n) const { return FlagString{flags_}.IsOn(n); }

void Win5Screen::SetFlag(int n, bool on) {
  FlagString f{flags_};
  f.SetOn(n, on);
  flags_ = f.str();
}

int Win5Screen::InitialPeriodSetting() const {
  const int digit = FlagString{flags_}.Digit(win5_flag::kInitialPeriod);
  // A digit outside the known periods reads as one year, the same fallback SetInitialPeriod uses.
  return digit >= win5_flag::kPeriodYear && digit <= win5_flag::kPeriodTwoYears ? digit
                                                                                 : win5_flag::kPeriodYear;
}

void Win5Screen::SetInitialPeriodSetting(int digit) {
  FlagString f{flags_};
  const int period = std::clamp<int>(digit, win5_flag::kPeriodYear, win5_flag::kPeriodTwoYears);
  f.Set(win5_flag::kInitialPeriod, static_cast<char>('0' + period));
  flags_ = f.str();
}

void Win5Screen::SetInitialPeriod() {
  TVLM& v = Vlm();
  // Today has to be refreshed before the dates below are derived from it.
  v.UpdateToday();
  // The period ends tomorrow. With today 20240615, the one-year period runs from 20230615 to
  // 20240616.
  ToDate = Date6To8(NextDayYymmdd(v.TodayDate6));
  const std::string mmdd = v.Today.size() >= 8 ? v.Today.substr(4, 4) : std::string("0101");
  int period = FlagString{flags_}.Digit(win5_flag::kInitialPeriod);
  if (period > win5_flag::kPeriodTwoYears) period = win5_flag::kPeriodYear;
  switch (period) {
    case win5_flag::kPeriodHalfYear: {
      std::string d = ToDate;
      // Half a year is 183 single-day steps back from ToDate, not from today.
      for (int i = 0; i < 183; ++i) d = PrevDayYyyymmdd(d);
      FromDate = d;
      break;
    }
    case win5_flag::kPeriodAll:
      FromDate = std::string(kWin5FirstDay);
      break;
    case win5_flag::kPeriodTwoYears:
      FromDate = StrFormat("%4.4d", v.CurYear - 2) + mmdd;
      break;
    // One year is also the answer for a digit that names no period.
    default:
      FromDate = StrFormat("%4.4d", v.CurYear - 1) + mmdd;
      break;
  }
}

void Win5Screen::ClearRows() {
  rows_.clear();
  periodText_ = SJ(u8"WIN5データ無し");
  // The rows come newest first, so the sort state says so.
  sortItem = 0;
  sortDescending = false;
  sortLabel_ = Win5SortLabel(0, true);
}

bool Win5Screen::SortRows(int item) {
  if (item == kWin5RowNumberItem || item < 0 || item >= kWin5ItemCount) return false;
  // Sorting by the current item again flips the direction; another item starts in the direction
  // that suits it.
  if (item == sortItem) {
    sortDescending = !sortDescending;
  } else {
    sortItem = item;
    sortDescending = Win5SortsDescending(item);
  }
  // The keys take the same carry-over option as the cells, so the order matches the figures shown.
  const bool without = CellOptions().withoutCarryOver;
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i)
    keys.emplace_back(Win5SortKey(item, rows_[i], without), i);
  // Keys are compared as text without regard to case, so Win5SortKey has to deliver texts that
  // sort in the wanted order.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  // Descending reverses the finished ascending order, so rows with equal keys change places too.
  if (sortDescending) std::reverse(keys.begin(), keys.end());
  std::vector<TDLW5Data> sorted;
  sorted.reserve(rows_.size());
  // Each index occurs once, so no row is moved from twice. Pointers obtained from RowAt point to
  // other days after this.
  for (const auto& k : keys) sorted.push_back(std::move(rows_[k.second]));
  rows_ = std::move(sorted);
  sortLabel_ = Win5SortLabel(item, sortDescending);
  return true;
}

bool Win5Screen::LoadRange() {
  TVLM& v = Vlm();
  // Rows and sort state are reset before anything is read, so a period without data leaves an
  // empty list, not the previous one.
  ClearRows();
  if (!IsDate8(ToDate)) ToDate = v.Today;
  // The corrected dates are kept in the members, so the caller and the period text see the range
  // that was really read. Dates of eight digits compare as text in date order.
  if (!IsDate8(FromDate) || FromDate < kWin5FirstDay) FromDate = std::string(kWin5FirstDay);
  const int64_t last = DayNumber(ToDate), first = DayNumber(FromDate);
  // The length counts both ends: the 1st to the 3rd is 3 days. If the start lies after the end,
  // the length is 1 and the loop does not run.
  const int divisor = v.BeginProgress(static_cast<int>(std::max<int64_t>(0, last - first) + 1));
  const bool skip = Flag(win5_flag::kSkipUnconfirmed);
  int walked = 0;
  // Walking from the newest day back means that the row limit cuts off the oldest days.
  for (int64_t day = last; day >= first && RowCount() < kWin5MaxRows; --day) {
    // BeginProgress returns how many days make up one step of the bar; the lower bound of 1 keeps
    // the division defined.
    v.SetProgressPosition(++walked / std::max(1, divisor));
    const std::string d8 = Date8OfDayNumber(day);
    // Only a meeting day can hold a WIN5.
    if (v.GetDayKaisaiKeys(d8.substr(2)).empty()) continue;
    std::string text;
    // A day without a readable file is passed over and does not end the walk.
    if (!LoadTextFile(Win5FilePath(d8), &text)) continue;
    AddWin5Day(TrimView(text), skip, rows_);
  }
  v.EndProgress();
  periodText_ = Date8ToJpText(FromDate) + SJ(u8"～") + Date8ToJpText(ToDate) +
                StrFormat(SJ(u8" (%1d件)").c_str(), RowCount());
  return !rows_.empty();
}

bool Win5Screen::WriteResultTextOutput(int tag, int top, int bottom) const {
  std::vector<const TDLW5Data*> days;
  // The tag's digits carry two choices: a last digit of 2 limits the output to grid rows `top` to
  // `bottom`, and a tens digit of 6 adds the legs. So 62 writes the selected days with their legs.
  const bool selection = tag % 10 == 2;
  for (int r = 1; r <= RowCount(); ++r) {
    if (!selection || (r >= top && r <= bottom)) days.push_back(RowAt(r));
  }
  // Tested before the file chooser, so that nobody is asked for a name when there is nothing to
  // write.
  if (days.empty()) return false;
  const std::string name = SelectTextOutputFile(SJ(u8"整形テキスト形式出力ファイル名の指定"), {});
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  file.Write(Win5ResultTextOfDays(days, tag / 10 == 6));
  return file.Close();
}

std::string Win5Screen::MissingDataQuestion() const {
  if (rows_.empty())
    return SJ(u8"　 WIN5のデータがありません.\r\n\r\n過去のWIN5データを取得しますか？");
  // Days are loaded here. If the file of the first WIN5 day lacks the archive attribute, the older
  // history counts as incomplete and a rebuild is offered. An empty result means no question.
  if (!HasFileAttr(Win5FilePath(kWin5FirstDay), kFileAttrArchive)) {
    return SJ(
        u8"一部のWIN5のデータが登録されていません.\r\n\r\n　過去のWIN5データを再構築しますか？");
  }
  return {};
}

void Win5Screen::ForgetExtRanks() {
  for (TDLW5Data& r : rows_) r.ExtRankChain = {};
}

const TDLW5Data* Win5Screen::RowAt(int gridRow) const {
  // Grid row 0 is the title, so day n sits at index n-1. The pointer holds until the rows are
  // loaded, cleared or sorted again.
  return gridRow >= 1 && gridRow <= RowCount() ? &rows_[static_cast<size_t>(gridRow - 1)] : nullptr;
}

void Win5Screen::BuildColumns() { columns_ = BuildWin5Columns(tab_, layouts_); }

void Win5Screen::SetTab(int tab) {
  tab_ = std::clamp(tab, 0, kWin5TabCount - 1);
  BuildColumns();
}

// The tab count is added before the remainder so that a step of -1 from tab 0 gives the last tab
// and not a negative number.
void Win5Screen::StepTab(int step) { SetTab((tab_ + step + kWin5TabCount) % kWin5TabCount); }

std::string Win5Screen::UserTabTitle(int n) const {
  return n >= 0 && n < kWin5UserTabs ? UserTabStarTitle(n, titles_[static_cast<size_t>(n)])
                                     : std::string();
}

std::string Win5Screen::TabTitle(int tab) const {
  return IsUserTab(tab) ? UserTabTitle(tab - kWin5FixedTabs) : Win5FixedTabTitle(tab);
}

int Win5Screen::ColumnItem(int column) const {
  // A negative column gives -1 and one past the last gives the end item, so callers need no range
  // check of their own.
  if (column < 0) return -1;
  return column < static_cast<int>(columns_.size()) ? columns_[static_cast<size_t>(column)].item
                                                    : kWin5EndItem;
}

bool Win5Screen::ColumnSeparator(int column) const {
  return column >= 0 && column < static_cast<int>(columns_.size()) &&
         columns_[static_cast<size_t>(column)].separator;
}

bool Win5Screen::HideColumn(int column) {
  if (!IsUserTab(tab_)) return false;
  const auto n = static_cast<size_t>(tab_ - kWin5FixedTabs);
  std::string layout = UserLayout(static_cast<int>(n));
  // The change is made on a copy and stored only when an item was really hidden; the fixed tabs
  // have no layout to change.
  if (!HideWin5LayoutItem(layout, ColumnItem(column))) return false;
  layouts_[n] = layout;
  BuildColumns();
  return true;
}

bool Win5Screen::ResetLayout() {
  if (!IsUserTab(tab_)) return false;
  const int n = tab_ - kWin5FixedTabs;
  layouts_[static_cast<size_t>(n)] = Win5DefaultUserLayout(n);
  BuildColumns();
  return true;
}

bool Win5Screen::CopyLayoutTo(int n) {
  if (n < 0 || n >= kWin5UserTabs || columns_.empty()) return false;
  // The source is whatever the current tab shows, fixed or user. The target may be the current tab
  // itself, hence the rebuild.
  layouts_[static_cast<size_t>(n)] = Win5LayoutOfColumns(columns_);
  BuildColumns();
  return true;
}

bool Win5Screen::SelectLayout() {
  if (!IsUserTab(tab_)) return false;
  const int n = tab_ - kWin5FixedTabs;
  std::string layout = UserLayout(n);
  const std::span<const int> master = Win5MasterOrder();
  // The dialog edits the local copy, so the stored layout stays as it was when it returns false.
  if (!SelectItemSet(layout, master, static_cast<int>(master.size()) - 1, 0, {},
                     Win5DefaultUserLayout(n), kWin5ItemCount - 1, Win5ItemNames())) {
    return false;
  }
  layouts_[static_cast<size_t>(n)] = layout;
  BuildColumns();
  return true;
}

bool Win5Screen::RenameTab() {
  if (!IsUserTab(tab_)) return false;
  const auto n = static_cast<size_t>(tab_ - kWin5FixedTabs);
  std::string offered = FitUserTabTitle(titles_[n]);
  // A tab without a title of its own offers the one shown on it.
  if (offered.empty()) offered = UserTabTitle(static_cast<int>(n));
  const std::optional<std::string> answer = AskUserTabTitle(offered);
  // An unchanged title counts as no change, like a cancelled dialog.
  if (!answer || *answer == titles_[n]) return false;
  titles_[n] = *answer;
  return true;
}

Win5CellOptions Win5Screen::CellOptions() const {
  return {Flag(win5_flag::kNoCarryOver), deadHeatMode, oddsColourMode};
}

Win5Cell Win5Screen::Cell(int column, int gridRow) const {
  const TDLW5Data* r = RowAt(gridRow);
  if (r == nullptr) return {};
  return Win5DayCell(ColumnItem(column), *r, gridRow, CellOptions());
}

std::string Win5Screen::HeaderText(int column) const { return Win5HeaderText(ColumnItem(column)); }

Color Win5Screen::HeaderBack(int column) const {
  return ColumnItem(column) == sortItem ? win5_color::kLime : win5_color::kGreen;
}

Color Win5Screen::HeaderFont(int column) const {
  return ColumnItem(column) == sortItem ? win5_color::kBlack : win5_color::kWhite;
}

bool Win5Screen::DoubleHeight(int gridRow) const {
  const TDLW5Data* r = RowAt(gridRow);
  // Rows grow only in dead heat mode 0, and only for days that Win5TwoLineRow picks.
  return deadHeatMode == 0 && r != nullptr && Win5TwoLineRow(*r);
}

void Win5Screen::OpenLegResult(int gridRow, int leg, const OpenContext& ctx) const {
  const TDLW5Data* r = RowAt(gridRow);
  if (r == nullptr || leg < 0 || leg > 4) return;
  DispRaceResult(RaceIdToRaceKey(r->LegRaceId(leg)), r->Date.substr(4, 4), {}, ctx);
}

void Win5Screen::OpenCell(int column, int gridRow, const OpenContext& ctx) const {
  const TDLW5Data* r = RowAt(gridRow);
  if (r == nullptr) return;
  int item = ColumnItem(column);
  // Zero-based here; an item that belongs to no leg gives a negative number, which OpenLegResult
  // turns away.
  const int leg = Win5LegOfItem(item) - 1;
  // With two winners there is no single horse, jockey or trainer to open, so any item of a dead
  // heat leg leads to the race result. This has to come before the item ranges are tested.
  if (leg >= 0 && r->DeadHeat[static_cast<size_t>(leg)] != 0) item = 999;
  const bool results = (item >= 25 && item <= 34) || (item >= 36 && item <= 75) ||
                       InLeg(item, 111) || InLeg(item, 116) || InLeg(item, 126) ||
                       (item >= 166 && item <= 185);
  if (item == 999 || results) {
    OpenLegResult(gridRow, leg, ctx);
  } else if (InLeg(item, 76)) {
    // Slot 2*leg is the leg's first winner, the sole one here because dead heats were diverted
    // above.
    DispUmaData(r->WinUmaKey[static_cast<size_t>(2 * leg)], ctx);
  } else if (InLeg(item, 81)) {
    DispKisiData(Vlm().FindKisi(r->WinKisi[static_cast<size_t>(2 * leg)]), ctx);
  } else if (item >= 86 && item <= 95) {
    DispChokData(Vlm().FindChok(r->WinChok[static_cast<size_t>(2 * leg)]), ctx);
  } else if (item == 164 || item == 165) {
    // These two items name their leg in the row itself, so the leg from the item code is not used.
    OpenLegResult(gridRow, item == 164 ? r->MainLeg : r->MainLeg2, ctx);
  }
}

}  // namespace zelq
