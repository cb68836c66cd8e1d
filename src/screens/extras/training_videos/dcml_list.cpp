/*
 * Gathers training entries from the monthly list files, drops malformed ones and puts the rest in
 * order of a text key made from the entry and its horse. Both loads end with ValidateList and then
 * Resort, so the entries are sorted before any row is asked for. The vector stays in ascending
 * order; a descending view is only a flag that RowEntry reads. The free functions make the cell
 * texts and walk the weeks of a fetch, handing each day's list to the caller's store function.
 */
#include "screens/extras/training_videos/dcml_list.h"

#include <algorithm>
#include <utility>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/weekdays.h"
#include "foundation/year_window.h"

namespace zelq {

namespace {

std::string_view DcmlDate6(std::string_view entry) {
  return entry.size() >= 8 ? entry.substr(2, 6) : entry;
}

bool DcmlAfter(std::string_view a6, std::string_view b6) {
  return DateNumYymmdd(a6) > DateNumYymmdd(b6);
}

}  // namespace

void DcmlList::AppendMonth(int year, int month) {
  // A month without a list file is simply skipped.
  AppendFileToStrings(&entries_, CvDataPath(StrFormat("%4.4d%2.2d", year, month)), true);
}

void DcmlList::LoadThisYear(int year, int month) {
  entries_.clear();
  for (int m = 1; m <= month; ++m) AppendMonth(year, m);
  ValidateList();
  Resort();
}

void DcmlList::LoadAll(int year, int month) {
  entries_.clear();
  for (int y = kDcmlFirstYear; y <= year; ++y) {
    const int last = y == year ? month : 12;
    for (int m = 1; m <= last; ++m) AppendMonth(y, m);
  }
  // The length is tested before the key is read, because ValidateList runs only after this step
  // and short lines may still be present.
  if (!filter_.empty()) {
    std::erase_if(entries_, [&](const std::string& e) {
      return e.size() < kDcmlEntryLength || FieldView(e, cv_entry::kHorseKey) != filter_;
    });
  }
  ValidateList();
  Resort();
}

void DcmlList::ValidateList() {
  std::erase_if(entries_, [](const std::string& e) { return e.size() != kDcmlEntryLength; });
}

std::string DcmlList::CountText() const {
  return StrFormat(SJ(u8"調教映像リスト件数 %1d 件").c_str(), count());
}

std::string DcmlList::SortKey(const std::string& entry, int column) const {
  DcmlHorse horse;
  // The date columns sort without the horse, so no lookup is spent on them. Testing lookup_ first
  // matters, as calling an empty std::function throws.
  const bool found =
      column >= kDcmlColName && lookup_ &&
      lookup_(FieldView(entry, cv_entry::kHorseKey), StrToIntZ(entry.substr(0, 4)), &horse);
  // Keys have a fixed width so that text order equals number order: age 3 with sex 1 gives
  // "00301". A horse not found gets blanks, which sort before digits, or "0999" in the check
  // column. Columns 1 and 2 give an empty key, which leaves the order to the entry, and that
  // begins with its date.
  switch (column) {
    case kDcmlColName:
      return found ? SjisCut(horse.name + std::string(18, ' '), 18) : std::string(18, ' ');
    case kDcmlColCheck:
      return StrFormat("%4.4d", found ? horse.checkType : 999);
    case kDcmlColSexAge:
      return found ? StrFormat("%3.3d%2.2d", horse.age, horse.sex) : std::string(5, ' ');
    case kDcmlColTrainer:
      return found && !horse.trainer.empty() ? SjisCut(horse.trainer + std::string(16, ' '), 16)
                                             : std::string(16, ' ');
    default:
      return {};
  }
}

void DcmlList::SortByColumn(int column) {
  const int k = std::max(column, 1);
  // A second click on the same column moves no entry; RowEntry reads the vector from its other
  // end.
  if (k == sortColumn_) {
    descending_ = !descending_;
    return;
  }
  sortColumn_ = k;
  descending_ = k < 3;
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(entries_.size());
  // Each key is built once, not at every comparison. std::move is only a cast here, so SortKey
  // still reads the full entry before the pair takes its text. Equal keys fall back to the order
  // of the entries.
  for (std::string& e : entries_) keyed.emplace_back(SortKey(e, k), std::move(e));
  std::sort(keyed.begin(), keyed.end());
  for (size_t i = 0; i < keyed.size(); ++i) entries_[i] = std::move(keyed[i].second);
}

void DcmlList::Resort() {
  const int column = sortColumn_;
  // -1 matches no column, as SortByColumn raises its argument to at least 1, so a real sort is
  // forced instead of a flip.
  sortColumn_ = -1;
  SortByColumn(column);
}

std::string DcmlList::RowEntry(int row) const {
  if (row < 1 || row > count()) return {};
  // With 5 entries in descending order, row 1 reads index 4 and row 5 index 0.
  return entries_[static_cast<size_t>(descending_ ? count() - row : row - 1)];
}

std::string DcmlColumnTitle(int column) {
  static const char8_t* const kTitles[kDcmlColumns] = {
      u8" No.", u8"調教年月日", u8" 日前", u8" 馬名", u8"Ｃ", u8"性齢", u8"    現調教師"};
  return column >= 0 && column < kDcmlColumns ? detail::SjisFromU8(kTitles[column]) : std::string();
}

std::string DcmlDaysAgoText(std::string_view trained6, std::string_view today6) {
  const int days = DaysDiffYymmdd(trained6, today6);
  // 999 days still show as days; 1000 days give 1000 / 365 = 2.7 years.
  if (days > 999) return StrFormat(SJ(u8"%3.1f年").c_str(), days / 365.0);
  return StrFormat(SJ(u8"%1d日").c_str(), days);
}

std::string DcmlDateText(std::string_view entry) {
  const std::string_view d6 = DcmlDate6(entry);
  return Date6ToJpText(d6) + "(" + WeekdayOfDate6(d6) + ")";
}

int DcmlDownloadLists(std::string_view from, std::string_view to, std::string_view today,
                      const DcmlFetcher& fetcher) {
  if (!IsValidDate6(to) || DateNumYymmdd(from) < 1 || DaysDiffYymmdd(to, from) >= 7) return 0;
  // One progress step a week; the bar ends on every way out.
  SharedState& shared = Shared();
  // Both lower bounds are needed: a range under a week still counts as one step, and the divisor
  // is never zero.
  const int divisor = std::max(1, shared.BeginProgress(std::max(1, DaysDiffYymmdd(from, to) / 7)));
  struct ProgressEnd {
    SharedState& s;
    ~ProgressEnd() { s.EndProgress(); }
  } progressEnd{shared};
  std::string d(from);
  int entries = 0;
  for (int week = 1;; ++week) {
    shared.SetProgressPosition(week / divisor);
    // The lists are dated on Sundays, and on January 5 for the year's start.
    for (int step = 0; step < 7; ++step) {
      // The date moves on before it is tested, so `from` itself is not fetched: from 240101 the
      // first list is 240105, the next 240107. Seven steps are enough to meet a Sunday.
      d = NextDayYymmdd(d);
      if (d.empty()) return entries;
      if (WeekdayNumOfDate6(d) == 7 || d.substr(2) == "0105") break;
    }
    std::vector<std::string> list;
    const int got = fetcher.fetch(Date6To8(d), list);
    if (got > 0) entries += got;
    if (got > 0 && !list.empty() && fetcher.store) fetcher.store(list);
    // 0 and -1 go on to the next week; only lower values end the fetch.
    if (got < -1) break;
    if (DcmlAfter(d, to) || DcmlAfter(d, today)) break;
  }
  return entries;
}

bool DcmlYearRange(std::string_view answer, int currentYear, std::string* from, std::string* to,
                   std::string* message) {
  message->clear();
  const std::string_view text = TrimBlanks(answer);
  if (text.empty()) return false;
  const bool digits =
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  // Text with other characters or more than four digits becomes year 0, which the range test below
  // refuses.
  const int year = digits && text.size() <= 4 ? StrToIntZ(text) : 0;
  if (year < kDcmlFirstYear || year > currentYear) {
    *message = SJ(u8"年の指定が有効値の範囲にありません [") + std::string(answer) + "]";
    return false;
  }
  *from = StrFormat("%2.2d0101", year % 100);
  *to = StrFormat("%2.2d1231", year % 100);
  return true;
}

std::string DcmlUpdateFrom(std::string_view lastUpdate6) { return AddDaysYymmdd(lastUpdate6, -21); }

}  // namespace zelq
