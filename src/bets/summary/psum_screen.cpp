// The summary's settings, view, year and month, filters and stepping.
#include "bets/summary/psum_screen.h"

#include <algorithm>

#include "bets/summary/psum_settings.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"

namespace zelq {

// Holds the state of the bet summary: settings taken from a flag string, the filters, the view
// with its year and month, and the moves between periods. Stepping changes year or month and then
// calls Reload, which gathers a month anew or reuses the year already gathered. The grid functions
// translate a row number of the current view into one of the gathered records. Changing a filter
// or the border does not reload by itself; the caller has to do so.
PsumScreen::PsumScreen() {
  const FlagString& f = PsumSettings().WindowFlag;
  SetBorderIndex(f.Number(psum_flag::kBorder, 2));
  filters.hideZeroStake = f.IsOn(psum_flag::kSelBuyRace);
  filters.hideUnsettled = f.IsOn(psum_flag::kSelKakutei);
  filters.dropZeroAmount = f.IsOn(psum_flag::kSelBuyFocus);
  const int item = f.Digit(psum_flag::kCommCont);
  // A stored digit above 2 is no valid choice and falls back to 1.
  rightItem = item <= 2 ? item : 1;
  showRefunds = f.IsOn(psum_flag::kDispHenkan);
  filters.noWin5 = f.IsOn(psum_flag::kNoWin5);
  large = f.IsOn(psum_flag::kLarge);
  const DateTime now = Shared().clock().Now();
  // With a clock set before the first year, maxYear still is not below kPsumFirstYear, which
  // std::clamp requires of its bounds.
  maxYear = std::max(kPsumFirstYear, now.year);
  year = std::clamp(now.year, kPsumFirstYear, maxYear);
  month = std::clamp(now.month, 1, 12);
}

PsumScreen::~PsumScreen() = default;

void PsumScreen::SaveSettings() const {
  FlagString& f = PsumSettings().WindowFlag;
  // Two digits with a leading zero, matching the two-character number the constructor reads: index
  // 5 is stored as "05".
  f.SetSlice(psum_flag::kBorder, StrFormat("%2.2d", borderIndex_));
  f.SetOn(psum_flag::kSelBuyRace, filters.hideZeroStake);
  f.SetOn(psum_flag::kSelKakutei, filters.hideUnsettled);
  f.SetOn(psum_flag::kSelBuyFocus, filters.dropZeroAmount);
  f.SetOn(psum_flag::kSelHitRace, filters.hitsOnly);
  f.Set(psum_flag::kCommCont, static_cast<char>('0' + rightItem));
  f.SetOn(psum_flag::kDispHenkan, showRefunds);
  f.SetOn(psum_flag::kNoWin5, filters.noWin5);
  f.SetOn(psum_flag::kLarge, large);
}

void PsumScreen::SetBorderIndex(int index) {
  // The index and the percentage are set together here so that SaveSettings stores the same border
  // the screen uses.
  borderIndex_ = PsumBorderIndex(index);
  BorderPercent = kPsumBorderRates[static_cast<size_t>(borderIndex_)];
}

void PsumScreen::SetBetTypeButtons(int buttons) {
  // buttons_ keeps the user's choice of nine bits, WIN5 included, while filters.betTypes is
  // derived from it. Switching noWin5 off again therefore brings the WIN5 choice back.
  buttons_ = buttons & 0x1FF;
  filters.betTypes = filters.noWin5 ? buttons_ & ~kPsumWin5Bit : buttons_;
}

void PsumScreen::SetNoWin5(bool on) {
  filters.noWin5 = on;
  SetBetTypeButtons(buttons_);
}

void PsumScreen::ResetSettings() {
  filters.noWin5 = false;
  filters.hideZeroStake = false;
  filters.hideUnsettled = false;
  filters.dropZeroAmount = true;
  filters.hitsOnly = false;
  // Has to follow the reset of noWin5, which decides whether the WIN5 bit is masked out.
  SetBetTypeButtons(buttons_);
  SetBorderIndex(kPsumDefaultBorder);
}

void PsumScreen::Reload() {
  RaceKeys.clear();
  RaceDates.clear();
  if (MonthView()) {
    LoadMonth(year, month, true);
    return;
  }
  // Only the year is compared, so changed bets or filters need GatheredYear set to 0 first, as
  // ImportResults does, or the old records stay.
  if (year == GatheredYear) {
    // The year's records stand; so do its races, for the links.
    RaceKeys = yearRaceKeys_;
    RaceDates = yearRaceDates_;
    return;
  }
  LoadYear(year);
  // Month views replace RaceKeys and RaceDates; these copies let a return to the same year restore
  // its links without gathering again.
  yearRaceKeys_ = RaceKeys;
  yearRaceDates_ = RaceDates;
}

int PsumScreen::GridRowCount() const {
  switch (view) {
    case kPsumMonthList:
      return static_cast<int>(Rows.size());
    case kPsumMonthTotals:
      return static_cast<int>(DayRows.size());
    case kPsumYearTotals:
      return 12;
    case kPsumYearPlaces:
      // The extra row after the places is for WIN5.
      return filters.noWin5 ? kPsumPlaces : kPsumPlaces + 1;
    default:
      return 0;
  }
}

bool PsumScreen::HasGridRows() const {
  if (view == kPsumMonthAnalysis || view == kPsumYearAnalysis) return false;
  return GridRowCount() > 0;
}

const TPsumData* PsumScreen::RecordAt(int gridRow) const {
  // Grid rows count from 1, so row 0 gives null and row 12 of the year totals gives
  // MonthRecords[11]. The pointer leads into the screen's own records and must not be kept across
  // a Reload.
  if (gridRow < 1 || gridRow > GridRowCount()) return nullptr;
  const auto i = static_cast<size_t>(gridRow - 1);
  switch (view) {
    case kPsumMonthList:
      return &Rows[i];
    case kPsumMonthTotals:
      return &DayRows[i];
    case kPsumYearTotals:
      return &MonthRecords[i];
    case kPsumYearPlaces:
      return &PlaceRecords[i];
    default:
      return nullptr;
  }
}

const TPsumData* PsumScreen::RowAt(int gridRow) const {
  return view == kPsumMonthList ? RecordAt(gridRow) : nullptr;
}

// The cast is valid because this method runs on a non-const screen, whose rows are themselves not
// const.
TPsumData* PsumScreen::MutableRowAt(int gridRow) { return const_cast<TPsumData*>(RowAt(gridRow)); }

// Meant for steps of 1 or -1: December plus 1 gives 13 and becomes January of the next year. A
// larger step would also land on January or December, not further on.
bool PsumScreen::StepMonth(int step) {
  int y = year, m = month + step;
  if (m > 12) {
    if (y >= maxYear) return false;
    m = 1;
    ++y;
  } else if (m < 1) {
    if (y <= kPsumFirstYear) return false;
    m = 12;
    --y;
  }
  // Assigned only after the limits are checked, so a refused step leaves the period as it was.
  year = y;
  month = m;
  Reload();
  return true;
}

bool PsumScreen::StepYear(int step) {
  const int y = year + step;
  if (y < kPsumFirstYear || y > maxYear) return false;
  year = y;
  Reload();
  return true;
}

bool PsumScreen::PageUp(int currentRow, int* selectRow) {
  *selectRow = -1;
  // False here means the period stays, since the cursor is not yet on the first row. The
  // comparison relies on the month list and month totals having the lowest view numbers.
  if (view <= kPsumMonthTotals && currentRow >= 2) return false;
  if (MonthView()) return StepMonth(-1);
  if (view == kPsumYearTotals && (currentRow >= 2 || year <= kPsumFirstYear)) return false;
  return StepYear(-1);
}

bool PsumScreen::PageDown(int currentRow, int* selectRow) {
  *selectRow = 1;
  // With 20 rows, row 7 stays in the month and row 20 goes on to the next. An empty list has no
  // row to wait for and steps at once.
  if (view <= kPsumMonthTotals && currentRow > 0 && currentRow < GridRowCount()) return false;
  if (MonthView()) return StepMonth(1);
  if (view == kPsumYearTotals && (currentRow < GridRowCount() || year >= maxYear)) return false;
  return StepYear(1);
}

// Unlike StepMonth, this does not roll over into another year: month 12 with step 1 gives 13 and
// returns false with nothing changed.
bool PsumScreen::ArrowStep(int step) {
  if (view == kPsumYearTotals || view == kPsumYearAnalysis) return StepYear(step);
  // Within the month list: January and December have no neighbour there.
  const int m = month + step;
  if (m < 1 || m > 12) return false;
  month = m;
  Reload();
  return true;
}

}  // namespace zelq
