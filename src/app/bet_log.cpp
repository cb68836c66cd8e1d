/*
 * Keeps the vote history as a list of lines in the shared TVLM object and answers from it whether
 * a race was voted. LoadBetLog replaces the list from the file, AddBetLogLine appends in memory
 * only, and RotateBetLog writes the whole list back. Loading therefore has to come before
 * rotating, or the file is overwritten with a list that lacks its lines.
 */
#include "app/bet_log.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/date_checks.h"
#include "foundation/day_numbers.h"
#include "foundation/file_messages.h"
#include "foundation/form_broadcast.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

constexpr size_t kRotateAbove = 1000;
// Must not exceed kRotateAbove, because the trimming steps back this many lines from the end.
constexpr size_t kKeepAfterRotate = 200;
constexpr size_t kVoteLinesLooked = 400;

// A line of the log: the minute it was written (yyyymmddhhmm), the answer's
// letter and, further on, the racecourse and race as two hex digits.
namespace bet_log_line {
// Offsets count from 0, so the answer at 12 is position 13 of the line.
constexpr TextPart kStamp{0, 12};
constexpr TextPart kDate = kStamp.Part(0, 8);
constexpr TextPart kYymmdd = kStamp.Part(2, 6);
constexpr TextPart kAnswer{12, 1};
constexpr TextPart kRaceCode{24, 2};
constexpr size_t kShortest = 30;
}  // namespace bet_log_line

// No separator is added, so ProgramDir has to end with one.
std::string BetLogPath() { return Vlm().ProgramDir + "BetLog.log"; }

bool Accepted(char letter) { return letter >= 'B' && letter <= 'J'; }

}  // namespace

int GetRaceVoteState(std::string_view raceId) {
  if (raceId.size() < 16 || !IsRaceId(PartText(raceId, race_id::Race))) return 0;
  const int place = StrToIntZ(PartOf(raceId, race_id::Place)),
            race = StrToIntZ(PartOf(raceId, race_id::RaceNum));
  // These ranges make each number a single hex digit: racecourse 10, race 12 gives "ac".
  if (place < 1 || place > 10 || race < 1 || race > 12) return 0;
  TVLM& v = Vlm();
  const int raceDay = DateNumYymmdd(PartText(raceId, race_id::Date6));
  if (raceDay < 1 || raceDay < v.TodayNum - 3 || raceDay > v.TodayNum + 3) return 0;
  const std::string code = StrFormat("%x%x", place, race);
  const std::vector<std::string>& lines = v.BetLogLines;
  size_t looked = 0;
  // Newest first. Short lines don't use up the limit, but lines of other races do.
  for (auto it = lines.rbegin(); it != lines.rend() && looked < kVoteLinesLooked; ++it) {
    const std::string& l = *it;
    if (l.size() < bet_log_line::kShortest) continue;
    ++looked;
    if (FieldView(l, bet_log_line::kRaceCode) != code || !Accepted(FieldView(l, bet_log_line::kAnswer)[0]) ||
        !IsDate8(FieldView(l, bet_log_line::kDate))) {
      continue;
    }
    // The race code carries no date, so the day of writing ties a line to the race: for a race on
    // the 10th, lines from the 7th to the 10th count.
    const int voted = DateNumYymmdd(FieldView(l, bet_log_line::kYymmdd));
    if (voted <= raceDay && voted >= raceDay - 3) return 2;
  }
  return 1;
}

bool VoteCheckOn() { return Vlm().DenmaMenu.WindowFlag.IsOn(4); }

// Checks the id itself, since state 0 doesn't tell an invalid id from a race outside the days.
std::string RaceVoteStateText(std::string_view raceId) {
  if (raceId.size() < 16 || !IsRaceId(PartText(raceId, race_id::Race))) return SJ(u8"不明なID");
  switch (GetRaceVoteState(raceId)) {
    case kRaceVoted:
      return SJ(u8"投票済");
    case kRaceNotVoted:
      return SJ(u8"未投票");
    default:
      return {};
  }
}

void AddBetLogLine(std::string_view text, std::string_view raceCode) {
  TVLM& v = Vlm();
  v.UpdateToday();
  const DateTime now = v.clock().Now();
  v.BetLogLines.push_back(
      StrFormat("%04d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute) +
      std::string(text));
  v.ChangedBetKey.clear();
  if (raceCode.size() >= 2) {
    // Negative digit values become 0. "ac" gives 10 x 100 + 12, so "1012".
    const int place = std::max(HexDigitValue(raceCode[0]), 0),
              race = std::max(HexDigitValue(raceCode[1]), 0);
    v.ChangedBetKey = StrFormat("%4.4d", place * 100 + race);
  }
  // Sent last, so that receivers find the new line and the changed key in place.
  BroadcastFormMessage(kRefreshBets);
}

void LoadBetLog() {
  std::string text;
  Vlm().BetLogLines.clear();
  if (LoadTextFile(BetLogPath(), &text)) Vlm().BetLogLines = SplitTextLines(text);
}

bool RotateBetLog() {
  TVLM& v = Vlm();
  FileSystem& fs = v.files();
  const std::string path = BetLogPath();
  const bool exists = fs.Stat(SjisToPath(path)).exists;
  if (v.BetLogLines.empty() && !exists) return true;
  if (v.BetLogLines.size() > kRotateAbove) {
    if (exists) {
      int n = 1;
      std::string archive;
      do {
        archive = v.ProgramDir + StrFormat("BetLog%4.4d.log", n++);
      } while (fs.Stat(SjisToPath(archive)).exists && n <= 9999);
      // Renamed before the list is trimmed, so a failure leaves both file and list whole.
      if (!fs.Rename(SjisToPath(path), SjisToPath(archive)).ok()) {
        ShowSaveFailure(path);
        return false;
      }
    }
    // Of 1001 lines the oldest 801 go.
    v.BetLogLines.erase(v.BetLogLines.begin(),
                        v.BetLogLines.end() - static_cast<std::ptrdiff_t>(kKeepAfterRotate));
  }
  if (!WriteWholeFile(fs, SjisToPath(path), JoinTextLines(v.BetLogLines)).ok()) {
    ShowSaveFailure(path);
    return false;
  }
  return true;
}

}  // namespace zelq
