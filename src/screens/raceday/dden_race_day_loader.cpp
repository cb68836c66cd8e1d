/*
 * Fills a RaceDay with one day's races and runners, either from the day's card files or from the
 * store's result records. LoadRaceDayData clears the day, tries the cards when their race file
 * exists, and turns to the results when there is no such file or the cards prove superseded. Both
 * branches collect RaceLines first, then call SplitMeetings, and only then use RaceRows to gather
 * the runner lines, so that order must be kept. Notices for the user build up in NoticeText, while
 * missing data is reported at once through Say.
 */
#include "screens/raceday/dden_race_day_loader.h"

#include <algorithm>
#include <utility>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/day_numbers.h"
#include "foundation/file_system.h"
#include "foundation/jv_layout.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/year_window.h"
#include "store/race_slots.h"
#include "store/race_text_files.h"
#include "store/store_state.h"

namespace zelq {
namespace {

namespace cr = card_runner;

// MatchRunners puts a prefix of this length before each runner line and SortAndStrip takes it off
// again. The two must agree, or the strip would cut into the record or leave part of the prefix
// behind.
constexpr size_t kRunnerPrefix = 37;  // race id, frame, horse number, horse name
constexpr size_t kResultRaceLine = 890;

void Say(std::string_view text) { Shared().messenger().Show(text, MessageKind::kWarning); }

std::string SetupHint() { return SJ(u8"このデータを表示するためにはセットアップを行なってください"); }

// Sorts prefixed lines with the one comparator of the system and strips the prefix.
void SortAndStrip(std::vector<std::string>& lines, size_t prefix) {
  // The whole line is compared, so lines with equal prefixes are ordered by the record text after
  // them.
  std::stable_sort(lines.begin(), lines.end(), TextLessCI{});
  for (std::string& l : lines) l.erase(0, std::min(prefix, l.size()));
}

// " %2dR " notice middle: racecourse name and race number of a runner line,
// then its horse and jockey names.
std::string RunnerNoticeTail(std::string_view line) {
  return PlaceName(StrToIntZ(cr::SeText(line, jv::Se::JyoCD))) +
         StrFormat(" %2dR ", StrToIntZ(cr::SeText(line, jv::Se::RaceNum))) +
         std::string(cr::SeText(line, cr::kHorseNameField)) + "  " +
         std::string(cr::SeText(line, jv::Se::KisyuRyakusyo));
}

int HorseNumber(std::string_view line) { return StrToIntZ(cr::SeText(line, jv::Se::Umaban)); }

// Step 5 of the card branch: a past day whose cards still hold unfixed races
// is loaded from the results once, counted in race order up to the first race
// without a stored record or with a stored entry stage, the races with a
// stored result are at least as many as the unfixed ones.
bool CardsSuperseded(const std::vector<std::string>& lines, int unfixed) {
  int left = unfixed;
  for (const std::string& line : lines) {
    const std::string stored =
        Store().GetRaceData(FieldView(line, race_text::kRaceIdOffset, kRaceIdLength), "", 0);
    // The size test comes first, so the kind is read only from a record of at least three bytes. A
    // gap ends the count, and stored races after it are not looked at.
    if (stored.size() < 3 || !stored.starts_with("RA") || jv::DataKubunOf(stored) == '1') break;
    // A cancelled stored race neither counts nor ends the loop. With 2 unfixed races, two stored
    // results bring this to 0 and the cards are superseded; with one it stays at 1 and they are
    // kept.
    if (!IsCancelledKind(jv::DataKubunOf(stored))) --left;
  }
  return left <= 0;
}

// Step 7 of the card branch: matches the runner lines to the races.
void MatchRunners(RaceDay& day, const RaceDayLoadSwitches& sw) {
  std::vector<std::string>& lines = day.RunnerLines;
  // Races that count as drawn: a cancelled race with a numbered runner.
  std::vector<char> drawn(day.RaceRows.size(), 0);
  // A pass of its own, because one numbered runner anywhere in a race affects how the race's other
  // runners are judged below.
  for (const std::string& l : lines) {
    if (!l.starts_with("SE")) continue;
    const int r = day.FindRaceIndex(FieldView(l, cr::kRaceId, kRaceIdLength));
    if (r >= 0 && HorseNumber(l) > 0) drawn[r] = 1;
  }
  std::vector<std::string> kept;
  std::string notices;
  // Walks backwards and inserts each notice at the front, so the notices end up in file order. The
  // kept lines come out reversed, which the caller's sort puts right.
  for (size_t k = lines.size(); k-- > 0;) {
    const std::string& l = lines[k];
    if (!l.starts_with("SE")) continue;
    const int r = day.FindRaceIndex(FieldView(l, cr::kRaceId, kRaceIdLength));
    if (r < 0) {
      // With normalOnly the cancelled races were left out earlier, so runners without a race are
      // expected then and are dropped without a notice.
      if (!sw.normalOnly) notices.insert(0, SJ(u8"エラー【不正ﾃﾞｰﾀ】") + RunnerNoticeTail(l) + "\r\n");
      continue;
    }
    const char raceKind = day.RaceRows[r].DataKind;
    const bool cancelled = IsCancelledKind(raceKind);
    const char runnerKind = l.size() > cr::kDataKind ? l[cr::kDataKind] : ' ';
    // Two cases are left out: a runner still of kind '1' in a race already past it, and an
    // unnumbered runner in a cancelled race that has numbered ones. A kind '1' runner in a kind
    // '1' race is kept.
    const bool excluded =
        (raceKind > '1' && runnerKind == '1') ||
        (cancelled && drawn[r] && !sw.normalOnly && HorseNumber(l) == 0);
    if (excluded) {
      ++day.ExcludedCount;
      notices.insert(0, "UX" + std::string(cr::SeText(l, cr::kHorseKeyField)) +
                            SJ(u8"枠確前【除外取消】") + RunnerNoticeTail(l) + "\r\n");
      continue;
    }
    kept.push_back(std::string(FieldView(l, cr::kRaceId, cr::kRunnerIdBytes)) +
                   std::string(cr::SeText(l, cr::kHorseNameField)) + l);
  }
  day.NoticeText = notices + day.NoticeText;
  lines = std::move(kept);
}

// Only superseded tells the caller to try the results. With no usable race lines or no runner
// lines it returns false with superseded unset, and the load ends there.
bool LoadFromCards(RaceDay& day, std::string_view date6, const RaceDayLoadSwitches& sw,
                   bool* superseded) {
  *superseded = false;
  std::vector<std::string> lines;
  AppendFileToStrings(&lines, DenFilePath(date6, 'R'), false);
  day.DayDate = Date6To8(date6);
  std::vector<std::string> races;
  for (size_t k = lines.size(); k-- > 0;) {
    const std::string& l = lines[k];
    if (!l.starts_with("RA") || l.size() < race_text::kRaceIdOffset + kRaceIdLength) continue;
    if (IsCancelledKind(l[2]) && sw.normalOnly) continue;
    // The race id goes in front as the sort key and is stripped again after the sort.
    races.push_back(l.substr(race_text::kRaceIdOffset, kRaceIdLength) + l);
  }
  if (races.empty()) return false;
  SortAndStrip(races, kRaceIdLength);
  day.RaceLines = std::move(races);
  int unfixed = 0;
  for (const std::string& l : day.RaceLines) unfixed += jv::DataKubunOf(l) == '1';
  day.UnfixedRaceCount = unfixed;
  // Only a day before today can be superseded, and useUnfixed keeps its cards even then. The store
  // is read last, once the cheaper tests have passed.
  if (unfixed > 0 && !sw.useUnfixed && day.DayDate < Shared().Today &&
      CardsSuperseded(day.RaceLines, unfixed)) {
    day.RaceLines.clear();
    day.UnfixedRaceCount = 0;
    *superseded = true;
    return false;
  }
  // Has to come before MatchRunners, which looks up each runner's race in the day's rows.
  day.SplitMeetings();
  // Counted again over the races kept.
  day.UnfixedRaceCount = static_cast<int>(std::count_if(
      day.RaceRows.begin(), day.RaceRows.end(), [](const RaceTable& r) { return r.DataKind == '1'; }));
  day.NoticeText.clear();
  day.ExcludedCount = 0;
  AppendFileToStrings(&day.RunnerLines, DenFilePath(date6, 'U'), false);
  if (day.RunnerLines.empty()) {
    Say(SJ(u8"馬毎レースのデータがありません。") + "\r\n" + SetupHint());
    return false;
  }
  MatchRunners(day, sw);
  // FirstRunner is used below as an index into the sorted lines, so the sort must be done first.
  SortAndStrip(day.RunnerLines, kRunnerPrefix);
  // Races whose post positions were drawn after their race line was written.
  int cancelled = 0;
  for (RaceTable& row : day.RaceRows) {
    cancelled += IsCancelledKind(row.DataKind);
    if (row.DataKind != '1' || row.FirstRunner >= day.RunnerLines.size()) continue;
    const std::string& first = day.RunnerLines[row.FirstRunner];
    // A frame number on the race's first runner shows that the draw is done. The race then becomes
    // kind '2' and leaves the unfixed count, which the notices below rely on.
    if (StrToIntZ(cr::SeText(first, jv::Se::Wakuban)) > 0) {
      --day.UnfixedRaceCount;
      row.DataKind = '2';
    }
  }
  day.NoticeText = CancelNotice(day.RaceCount, cancelled) +
                   PostPositionNotice(day.RaceCount, day.UnfixedRaceCount, cancelled) +
                   day.NoticeText;
  // This is a warning only, and the cards are still shown.
  if (day.UnfixedRaceCount > 0 && DaysDiffYymmdd(date6, Shared().TodayDate6) > 1 &&
      !Store().GetDayKaisaiKeys(date6).empty()) {
    Say(SJ(u8"この日の出馬表には枠順未確定のレースが含まれています."));
  }
  return true;
}

// The day's meetings from the calendar, ordered by racecourse code, at most three.
std::vector<std::string> DayMeetings(std::string_view date6) {
  const std::string keys = Store().GetDayKaisaiKeys(date6);
  std::vector<std::string> out;
  // Each meeting key is six bytes, and a shorter rest at the end is ignored. Since the sort comes
  // before the cut to kMaxDayMeetings, the meetings dropped are those with the highest racecourse
  // codes.
  for (size_t p = 0; p + 6 <= keys.size(); p += 6) out.push_back(keys.substr(p, 6));
  std::stable_sort(out.begin(), out.end(),
                   [](const std::string& a, const std::string& b) { return a.substr(0, 2) < b.substr(0, 2); });
  if (out.size() > static_cast<size_t>(kMaxDayMeetings)) out.resize(kMaxDayMeetings);
  return out;
}

bool LoadFromResults(RaceDay& day, std::string_view date6) {
  day.LoadedFromResults = true;
  const std::vector<std::string> meetings = DayMeetings(date6);
  if (meetings.empty()) {
    Say(SJ(u8"成績データがありません。") + "\r\n" + SetupHint());
    return false;
  }
  day.DayDate = Date6To8(date6);
  const std::string mmdd(date6.substr(2, 4));
  const size_t unit = race_slots::kRaceSlots.unit;
  for (const std::string& key : meetings) {
    // The id is made from the meeting key, race number 01 and the month and day, so for date6
    // "240505" the last part is "0505".
    const std::string records = Store().GetDayRaceRecords(RaceKeyToRaceId(key + "01", mmdd));
    // The records lie in slots of a fixed size, and an incomplete slot at the end is ignored.
    for (size_t p = 0; p + unit <= records.size(); p += unit) {
      const std::string_view r = std::string_view(records).substr(p, unit);
      if (r.starts_with("RA") && !IsCancelledKind(jv::DataKubunOf(r))) {
        day.RaceLines.emplace_back(r.substr(0, kResultRaceLine));
      }
    }
  }
  day.SplitMeetings();
  day.NoticeText.clear();
  day.ExcludedCount = 0;
  constexpr size_t kSe = race_slots::kSeUnit;
  for (const RaceTable& row : day.RaceRows) {
    const int n = row.EntryCount;
    // The answer is read as n slots of kSeUnit bytes, one for each runner. A race without runners
    // asks for nothing and adds no lines.
    const std::string block = n > 0 ? Store().GetJraRaceData(row.RaceKey, 100 + n) : std::string();
    for (int h = 0; h < n; ++h) {
      // A slot beyond what was read is as missing as an empty one.
      const size_t at = static_cast<size_t>(h) * kSe;
      const std::string_view se =
          at + kSe <= block.size() ? std::string_view(block).substr(at, kSe) : std::string_view();
      // One missing runner record fails the whole day. A cancelled runner must have its record
      // too, and is only then left out of the lines.
      if (!se.starts_with("SE")) {
        Say(RaceKeyText(row.RaceKey, 8) + SJ(u8"の馬データが不足しています。") + "\r\n" +
            SetupHint());
        return false;
      }
      if (!IsCancelledKind(se[2])) day.RunnerLines.push_back(CardRunnerLine(se));
    }
  }
  day.LoadedFromResults = false;
  return true;
}

}  // namespace

// With 36 races, 0 cancelled gives an empty text, 2 gives the counted notice and 36 gives the
// notice for the whole day.
std::string CancelNotice(int raceCount, int cancelledCount) {
  if (cancelledCount <= 0) return {};
  if (cancelledCount >= raceCount) return SJ(u8"【注意】全レースが中止または無効になっています") + "\r\n";
  return SJ(u8"【注意】全 ") + std::to_string(raceCount) + SJ(u8" レース数中 ") +
         std::to_string(cancelledCount) + SJ(u8" レースが中止または無効になっています") + "\r\n";
}

std::string PostPositionNotice(int raceCount, int unfixedCount, int cancelledCount) {
  // Tested first, so a day of 0 races also counts as wholly unfixed. With 36 races and 12 unfixed
  // the last line reports 24 and 12; with none unfixed but all 36 cancelled it reports 36 and 0.
  if (unfixedCount >= raceCount) return SJ(u8"【注意】全レース枠順未確定") + "\r\n";
  if (unfixedCount == 0 && cancelledCount < raceCount) return SJ(u8"(全レース枠順確定)") + "\r\n";
  return SJ(u8"【注意】枠順確定レース数  ") + std::to_string(raceCount - unfixedCount) +
         SJ(u8" / 枠順未確定レース数  ") + std::to_string(unfixedCount) + "\r\n";
}

bool LoadRaceDayData(RaceDay& day, std::string_view date6, const RaceDayLoadSwitches& sw) {
  day.LoadedFromResults = false;
  day.RaceLines.clear();
  day.RunnerLines.clear();
  day.ClearRaceRows();
  day.UnfixedRaceCount = 0;
  const std::string cardFile = DenFilePath(date6, 'R');
  if (Shared().files().Stat(SjisToPath(cardFile)).exists) {
    bool superseded = false;
    if (LoadFromCards(day, date6, sw, &superseded)) return true;
    if (!superseded) return false;
    // LoadFromCards has already emptied RaceLines and the unfixed count when it reports
    // superseded. Runner lines and rows are cleared here, so that the results start from an empty
    // day.
    day.RunnerLines.clear();
    day.ClearRaceRows();
  }
  return LoadFromResults(day, date6);
}

}  // namespace zelq
