/*
 * Brings a race row's result state, going and weather up to date from two sources: the stored race
 * record and the day's announcements. RefreshGoingAndWeather is the wider entry; it calls
 * RefreshResultState for a started race and then turns to EventGoingOrWeather for what is still
 * missing. Values from announcements may carry an extra 16, which marks them as provisional and
 * makes them be read again. The row's course flags, post time, date and race key must be filled in
 * before, as they choose the fields and lines to read.
 */
#include "screens/raceday/dden_race_result_state.h"

#include "foundation/jv_layouts_notice.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// A one-digit code field as a number; a non-digit (or a record too short
// for it) gives 0.
template <class K>
int DigitOf(const jv::RecordView<K>& r, const jv::Field<K>& f) {
  const char c = r.Char(f);
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Codes above 9 are announcement values with 16 added, so they count as missing and a later call
// can replace them.
bool ResultGoingMissing(int code) { return code == 0 || code > 9; }

// No result data has come yet: not '0' and not '3' to '9', 'A', 'B'.
bool ResultStillOpen(char state) {
  return state != '0' && !(state >= '3' && state <= '9') && state != 'A' && state != 'B';
}

// A jump race never counts as dirt here, even with the dirt bit set, so its going is read from the
// turf field.
bool ResultFlatDirt(CourseFlags flags) { return (flags & 1) != 0 && (flags & 2) == 0; }

}  // namespace

int PostTimeMinutes(std::string_view postTime) {
  std::string digits;
  for (const char c : postTime) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c != ':') {
      return -1;
    }
  }
  if (digits.size() != 4) return -1;
  const int h = (digits[0] - '0') * 10 + (digits[1] - '0');
  const int m = (digits[2] - '0') * 10 + (digits[3] - '0');
  // Hours run up to 47, so a time past midnight can still belong to the day before: "25:30" gives
  // 1530.
  if (h > 47 || m > 59) return -1;
  return h * 60 + m;
}

// Both days are "yyyymmdd", so comparing them as text is comparing dates. On the day itself an
// unreadable post time counts as not started.
bool HasRaceStarted(std::string_view day8, std::string_view postTime, int offset,
                    const DayClock& now) {
  if (day8 < std::string_view(now.today)) return true;
  if (day8 > std::string_view(now.today)) return false;
  const int post = PostTimeMinutes(postTime);
  if (post < 0) return false;
  // With a post time of 15:40 (940) and offset -3 the limit is 941, so the race counts as started
  // from minute 942.
  return now.minute > post + offset + 4;
}

// RefreshResultState stops reading the record at these states. '3' to '5' are not among them: they
// end the use of announcements but the record is still read again.
bool IsFinalResultState(char state) {
  switch (state) {
    case '0':
    case '6':
    case '7':
    case '8':
    case '9':
    case 'A':
    case 'B':
      return true;
    default:
      return false;
  }
}

// Both checks come before the first write, so a refused record leaves the row untouched.
bool ApplyStoredRaceRecord(RaceTable& row, std::string_view record) {
  const jv::RaView ra(record);
  // A card file's line holds the record up to the going: enough.
  if (record.size() < static_cast<size_t>(jv::Ra::DirtBabaCD.End()) ||
      ra.Text(jv::Ra::RecordSpec) != "RA") {
    return false;
  }
  row.ResultState = ra.Char(jv::Ra::DataKubun);
  row.Going = static_cast<std::uint8_t>(
      DigitOf(ra, ResultFlatDirt(row.CourseFlags) ? jv::Ra::DirtBabaCD : jv::Ra::SibaBabaCD));
  row.Weather = static_cast<std::uint8_t>(DigitOf(ra, jv::Ra::TenkoCD));
  return true;
}

int EventGoingOrWeather(const DayEventLines& events, const RaceTable& row, bool weather) {
  if (events.lines.empty()) return 0;
  const int postMinutes = PostTimeMinutes(row.PostTime);
  std::string t = row.Month + row.Day;
  // Builds "mmddhhmm" to compare as text with the announcement and fetch times. Without a readable
  // post time it stays "mmdd", which sorts before every time of that same day.
  if (postMinutes >= 0) t += StrFormat("%2.2d%2.2d", postMinutes / 60, postMinutes % 60);
  const std::string_view place = PartOf(row.RaceKey, race_key::Place);
  const jv::Field<jv::WeKind> valueField = weather                           ? jv::We::TenkoCD
                                           : ResultFlatDirt(row.CourseFlags) ? jv::We::DirtBabaCD
                                                                             : jv::We::SibaBabaCD;
  int value = 0;
  // Reads from the back, so the latest notice must stand last in `lines`. `value` is overwritten
  // at each matching line, which is why the earliest one's value remains when no line ends the
  // loop.
  for (auto it = events.lines.rbegin(); it != events.lines.rend(); ++it) {
    if (it->size() <= 8) continue;
    const std::string_view line = TrimView(std::string_view(*it).substr(8));
    const jv::WeView we(line);
    if (we.Text(jv::We::RecordSpec) != "WE" || we.Text(jv::We::JyoCD) != place) continue;
    value = DigitOf(we, valueField);
    const std::string_view announced = we.Text(jv::We::HappyoTime);
    if (announced.size() == 8 && announced < std::string_view(t) && value != 0) break;
  }
  if (value == 0) return 0;
  // Notices fetched by post time may still be outdated, so 2 becomes 18; the list cell takes the
  // 16 off again and shows a grey brush.
  if (events.fetchedAt.size() == 8 && events.fetchedAt <= t) value += 16;
  return value;
}

void RefreshResultState(RaceTable& row, bool started,
                        const std::function<std::string()>& storedRecord) {
  // `storedRecord` is called only past this test, so no record is read for races that are not
  // started or already final.
  if (!started || IsFinalResultState(row.ResultState)) return;
  ApplyStoredRaceRecord(row, storedRecord());
}

void RefreshGoingAndWeather(RaceTable& row, bool started,
                            const std::function<std::string()>& storedRecord,
                            const DayEventLines& events) {
  if (!ResultGoingMissing(row.Going) && !ResultGoingMissing(row.Weather)) return;
  // Must run before the announcements are tried: the record can fill both values and move the
  // state on, which then shuts out the two steps below.
  if (started && ResultStillOpen(row.ResultState)) RefreshResultState(row, started, storedRecord);
  // Going and weather are tested separately, so a good value is not overwritten because the other
  // is missing.
  if (ResultGoingMissing(row.Going) && ResultStillOpen(row.ResultState)) {
    row.Going = static_cast<std::uint8_t>(EventGoingOrWeather(events, row, false));
  }
  if (ResultGoingMissing(row.Weather) && ResultStillOpen(row.ResultState)) {
    row.Weather = static_cast<std::uint8_t>(EventGoingOrWeather(events, row, true));
  }
}

}  // namespace zelq
