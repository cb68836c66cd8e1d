/*
 * Keeps the state behind a race selection dialog: a working copy of the caller's selection, the
 * filters, and the list rows derived from both. The constructor applies the saved defaults first
 * and then builds the list. A filter change shows only after BuildRaceList has run again, which
 * sorts the races, marks the filtered ones in their state bytes and makes the rows anew. Order
 * maps a list position to a day index, while State is indexed by the day index itself. Finish
 * returns the copy with its count, so the record passed in stays as it was.
 */
#include "screens/raceday/dden_race_selection_form.h"

#include <algorithm>

#include "foundation/course_flags.h"
#include "foundation/meeting_area.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

// Five characters of tag, two choice digits and five flags: 5 + 2 + 5.
constexpr size_t kSelRaceEntryLength = 12;

// Kind 70 gives "X0070". The fixed offsets below rely on a tag of five characters, so a kind must
// stay within 0-9999.
std::string SelRaceKindTag(int kind) { return StrFormat("X%4.4d", kind); }

// A race mark counts when its first character is not a blank.
bool SelRaceMarkSet(const std::string& mark) { return !mark.empty() && mark[0] != ' '; }

// Characters 3-6 of a race mark.
std::string SelRaceMarkText(const std::string& mark) {
  // The size test keeps substr from throwing on a mark shorter than its two leading characters. A
  // short text is then padded to four, so that the columns of the list line up.
  std::string text = mark.size() > 2 ? mark.substr(2, 4) : std::string();
  text.resize(4, ' ');
  return text;
}

}  // namespace

std::string FindSelRaceDefault(const std::string& defaults, int kind) {
  // The search needs no alignment to 12, because an entry written by SaveDefaults holds "X" only
  // as its first character.
  const size_t at = defaults.find(SelRaceKindTag(kind));
  if (at == std::string::npos) return {};
  // substr stops at the end of the string, so an entry that was cut off comes back short;
  // ApplyDefaults tests the length before each character for that reason.
  return std::string(TrimView(std::string_view(defaults).substr(at, kSelRaceEntryLength)));
}

std::string PutSelRaceDefault(const std::string& defaults, const std::string& entry) {
  std::string rest = defaults;
  // The first five characters are the tag, so an entry matches whatever its choices and flags are.
  // Without the erase the string would grow by 12 with each save.
  const size_t at = rest.find(entry.substr(0, 5));
  if (at != std::string::npos) rest.erase(at, kSelRaceEntryLength);
  return entry + std::string(TrimView(rest));
}

std::string SelRaceForm::TimeChoiceText(int time) {
  static const char8_t* const kTexts[] = {u8"全レース", u8"未終了レース", u8"終了レース"};
  // A time outside 0-2 gets the text of choice 0 instead of reading past the table.
  return detail::SjisFromU8(kTexts[time >= 0 && time < 3 ? time : 0]);
}

std::string SelRaceForm::OrderChoiceText(int order) {
  return order == 1 ? SJ(u8"発走時刻順") : SJ(u8"場所別レース番号順");
}

SelRaceForm::SelRaceForm(TDden& menu, const TSelRaceCond& record, int kind)
    : menu_(menu), copy_(record), kind_(kind) {
  const RaceDay& day = menu_.Day;
  // Limited to the size of Order, since the loops over the races index Order and State up to this
  // count.
  raceCount_ = std::min(day.RaceCount, static_cast<int>(copy_.Order.size()));
  // The place of each meeting column; buttons only when there are several.
  // With one meeting there are no buttons, and the place rule never applies.
  for (int c = 0; day.MeetingCount > 1 && c < day.MeetingCount && c < 3; ++c) {
    const int first = day.MeetingFirstRace[static_cast<size_t>(c)];
    // A meeting without a valid first race leaves its caption empty and gets no column.
    if (!day.ValidIndex(first)) continue;
    const int place = day.RaceRows[static_cast<size_t>(first)].PlaceCode;
    // The column is stored one higher, so that 0 can mean "no button": place code 5 in the second
    // meeting gives placeColumn_[5] = 2.
    if (place >= 1 && place <= 10) placeColumn_[static_cast<size_t>(place)] = static_cast<std::uint8_t>(c + 1);
    placeCaptions_[static_cast<size_t>(c)] = PlaceName(place);
  }
  // One reading of the clock serves both the date test and the time. now_ is not read again, so
  // the time filter keeps to the moment the form was made.
  const DayClock clock = menu_.ClockNow();
  Filters.timeEnabled = day.DayDate == clock.today;
  // Minute 605 becomes "10:05". The zero padding lets Hidden compare it with a post time as plain
  // text.
  now_ = StrFormat("%2.2d:%2.2d", clock.minute / 60, clock.minute % 60);
  defaults_ = Shared().MainWindow.SelRaceSaveFlags;
  // Must come before BuildRaceList, which sorts and filters by what this sets.
  ApplyDefaults();
  BuildRaceList();
}

void SelRaceForm::ApplyDefaults() {
  // Without a saved entry the filters keep their initial values. As an example, "X00701110000"
  // sets time 1, order 1 and checkUma, and clears the other four flags.
  const std::string e = FindSelRaceDefault(defaults_, kind_);
  if (e.empty()) return;
  if (e.size() > 5 && e[5] >= '0' && e[5] <= '2') Filters.time = e[5] - '0';
  if (e.size() > 6 && (e[6] == '0' || e[6] == '1')) Filters.order = e[6] - '0';
  // The order of the flags in the entry, with pmem between mark 1 and mark 2. SaveDefaults writes
  // the same order, and the two must change together.
  bool* const checks[] = {&Filters.checkUma, &Filters.mark1, &Filters.pmem, &Filters.mark2, &Filters.mark3};
  for (size_t i = 0; i < 5; ++i) {
    if (e.size() > 7 + i) *checks[i] = e[7 + i] == '1';
  }
}

void SelRaceForm::SortRaces() {
  const RaceDay& day = menu_.Day;
  std::vector<std::pair<std::string, int>> keys;
  for (int i = 0; i < raceCount_; ++i) {
    const RaceTable& row = day.RaceRows[static_cast<size_t>(i)];
    // The race key behind the post time settles the order of races that start in the same minute.
    // The day index travels with the key, because that is what Order stores.
    keys.emplace_back(Filters.order == 1 ? row.PostTime + row.RaceKey : RaceKeySortKey(row.RaceKey, day.MeetingKeys), i);
  }
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keys.size(); ++i) copy_.Order[i] = keys[i].second;
}

bool SelRaceForm::Hidden(const RaceTable& row) const {
  const SelRaceFilters& f = Filters;
  const int n = f.raceNo;
  // The filters are joined by "and": the first one a race fails hides it. Rule 0 with number 1,
  // the initial setting, hides no race numbered from 1 up.
  if ((f.raceNoRule == 0 && row.RaceNo < n) || (f.raceNoRule == 1 && row.RaceNo > n) ||
      (f.raceNoRule == 2 && row.RaceNo != n)) {
    return true;
  }
  if (f.track != 0) {
    const int surface = row.CourseFlags & 3;
    // The low two bits 0, 1 and anything else become 1, 2 and 3, the values of the track choice,
    // where 0 is taken by "all".
    const int kind = surface == 0 ? 1 : surface == 1 ? 2 : 3;
    if (kind != f.track) return true;
  }
  // With no button down the place does not matter; with several down a race of any of those places
  // passes.
  if (f.placeDown[0] || f.placeDown[1] || f.placeDown[2]) {
    const int column = row.PlaceCode >= 1 && row.PlaceCode <= 10 ? placeColumn_[row.PlaceCode] : 0;
    // A place without a column, such as that of a fourth meeting, is not hidden by the buttons.
    if (column >= 1 && !f.placeDown[static_cast<size_t>(column - 1)]) return true;
  }
  // A race whose post time equals now_ passes both time choices, as the comparisons are strict.
  if (f.timeEnabled && f.time == 1 && row.PostTime < now_) return true;
  if (f.timeEnabled && f.time == 2 && row.PostTime > now_) return true;
  if (f.checkUma && row.CheckHorseCountOfRace == 0) return true;
  if ((f.mark1 && !SelRaceMarkSet(row.RaceMark1)) || (f.mark2 && !SelRaceMarkSet(row.RaceMark2)) ||
      (f.mark3 && !SelRaceMarkSet(row.RaceMark3))) {
    return true;
  }
  return f.pmem && row.BetState == 0;
}

void SelRaceForm::BuildRaceList() {
  SortRaces();
  items_.clear();
  for (int i = 0; i < raceCount_; ++i) {
    const int race = copy_.Order[static_cast<size_t>(i)];
    std::uint8_t& state = copy_.State[static_cast<size_t>(race)];
    if (state != kRaceNotChoosable) {
      // Only the filter bit is cleared and set again, so a choice made earlier survives while a
      // filter hides the race and shows again once the filter is lifted.
      state = static_cast<std::uint8_t>(state & ~kRaceFiltered);
      if (Hidden(menu_.Day.RaceRows[static_cast<size_t>(race)])) state |= kRaceFiltered;
    }
    const bool grey = (state & (kRaceNotChoosable | kRaceFiltered)) != 0;
    // With dispAll the grey rows are listed too. A chosen race that is filtered does not equal
    // kRaceChosen, so its row is unchecked.
    if (Filters.dispAll || !grey) items_.push_back(SelRaceItem{race, state == kRaceChosen, grey});
  }
}

std::string SelRaceForm::ItemText(int race) const {
  if (!menu_.Day.ValidIndex(race)) return {};
  const RaceTable& row = menu_.Day.RaceRows[static_cast<size_t>(race)];
  return PlaceName(row.PlaceCode) + StrFormat(" %2dR ", row.RaceNo) + std::string(SurfaceLetter(row.CourseFlags)) +
         StrFormat("%4d", row.Distance) + " " + row.PostTime + StrFormat(" [ %-12s ] ", row.ShortName.c_str()) +
         SelRaceMarkText(row.RaceMark1) + " " + SelRaceMarkText(row.RaceMark2) + " " + SelRaceMarkText(row.RaceMark3);
}

bool SelRaceForm::CheckRace(int race, bool checked) {
  if (race < 0 || race >= raceCount_) return false;
  std::uint8_t& state = copy_.State[static_cast<size_t>(race)];
  if ((state & (kRaceNotChoosable | kRaceFiltered)) != 0) return false;
  state = checked ? kRaceChosen : kRaceNotChosen;
  // The row is updated in place; a check changes neither the order nor the filters, so no rebuild
  // is needed.
  for (SelRaceItem& item : items_) {
    if (item.race == race) item.checked = checked;
  }
  return true;
}

void SelRaceForm::SelectAll() {
  for (int i = 0; i < raceCount_; ++i) {
    // The whole state byte is compared, so races that are filtered or not choosable keep theirs.
    // ClearAll works the same way, and a choice behind a filter outlasts it.
    if (copy_.State[static_cast<size_t>(i)] == kRaceNotChosen) copy_.State[static_cast<size_t>(i)] = kRaceChosen;
  }
  BuildRaceList();
}

void SelRaceForm::ClearAll() {
  for (int i = 0; i < raceCount_; ++i) {
    if (copy_.State[static_cast<size_t>(i)] == kRaceChosen) copy_.State[static_cast<size_t>(i)] = kRaceNotChosen;
  }
  BuildRaceList();
}

int SelRaceForm::CheckedCount() const {
  // Counted from the rows, not from State, so chosen races that a filter hides are left out.
  // Finish passes on the same number.
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const SelRaceItem& i) { return i.checked; }));
}

std::string SelRaceForm::CountText() const { return SJ(u8"現在の選択レース数 : ") + StrFormat("%2d", CheckedCount()); }

std::string SelRaceForm::SaveDefaults() {
  const SelRaceFilters& f = Filters;
  std::string entry = SelRaceKindTag(kind_) + StrFormat("%1d%1d", f.time, f.order);
  for (const bool on : {f.checkUma, f.mark1, f.pmem, f.mark2, f.mark3}) entry += on ? '1' : '0';
  entry.resize(kSelRaceEntryLength, '0');
  defaults_ = PutSelRaceDefault(defaults_, entry);
  // The cut at 600 characters keeps 50 whole entries of 12. New entries go in front, so the one
  // saved longest ago drops off first.
  Shared().MainWindow.SelRaceSaveFlags = DefaultsToKeep();

  std::string text = "[ " + TimeChoiceText(f.time) + "]\r\n";
  const std::pair<bool, const char8_t*> lines[] = {{f.checkUma, u8"[チェック馬の出走するレースのみ]"},
                                                   {f.mark1, u8"[レース印１のあるレースのみ]"},
                                                   {f.mark2, u8"[レース印２のあるレースのみ]"},
                                                   {f.mark3, u8"[レース印３のあるレースのみ]"},
                                                   {f.pmem, u8"[買い目データのあるレースのみ]"}};
  for (const auto& [on, line] : lines) {
    if (on) text += detail::SjisFromU8(line) + "\r\n";
  }
  text += "[" + OrderChoiceText(f.order) + "]\r\n\r\n" + SJ(u8"以上の設定をこの種別の初期値に設定しました.");
  return text;
}

TSelRaceCond SelRaceForm::Finish() const {
  TSelRaceCond out = copy_;
  out.ChosenCount = CheckedCount();
  return out;
}

}  // namespace zelq
