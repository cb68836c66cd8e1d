// Path builders of the race, runner, race-card, local and overseas race files
// and of the special-registration and change-notice files of a day.
#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/data_path_parts.h"
#include "foundation/data_paths.h"
#include "foundation/date_checks.h"
#include "foundation/date_steps.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

using namespace paths;

// "yyyy/<prefix>yyyyMP" of a race key: the meeting character unchanged, the
// racecourse as one code character. REQUIRES: IsRaceKey(raceKey).
std::string MeetingStem(const std::string& folder, std::string_view raceKey,
                        std::string_view prefix) {
  const std::string year = Year4(PartOf(raceKey, race_key::Year2));
  std::string path = folder + year + "/";
  path += prefix;
  path += year;
  path += raceKey[4];
  path += NumStrToCodeChar(PartOf(raceKey, race_key::Place));
  return path;
}

std::string SeiMeetingFile(std::string_view raceKey, std::string_view prefix,
                           std::string_view tail) {
  // This test meets the precondition of MeetingStem for the Sei builders, which differ in prefix
  // and tail alone.
  if (!IsRaceKey(raceKey)) return {};
  return MeetingStem(Shared().SeDataDir, raceKey, prefix) + std::string(tail);
}

// The first six characters of a "yymmdd" date go into names as they stand,
// so they must be digits.
bool DigitDate6(std::string_view date6) {
  // Longer texts pass, because DayFile reads no more than the first six characters.
  return date6.size() >= 6 && AllDigits(date6.substr(0, 6));
}

// "yyyy/<prefix>yyyymmdd.DAT" in the DE folder.
std::string DayFile(std::string_view date6, std::string_view prefix) {
  // Callers must have passed date6 through DigitDate6, since substr throws when its start lies
  // beyond the end of the text. With 24 widened to 2024, 240107 and prefix TK give
  // 2024/TK20240107.DAT.
  const std::string year = Year4(date6.substr(0, 2));
  std::string path = Shared().DeDataDir + year + "/";
  path += prefix;
  path += year;
  path += date6.substr(2, 4);
  path += ".DAT";
  return path;
}

// Nothing is folded here, so callers that accept either case must fold the kind to a capital
// first.
bool IsRaceFileKind(char upper) { return upper == 'R' || upper == 'U'; }

bool FileExists(const std::string& path) {
  // Paths are built as Shift-JIS bytes and are converted before the file system is asked. A folder
  // of the same name does not count as the file.
  const FileStat stat = Shared().files().Stat(SjisToPath(path));
  return stat.exists && !stat.isFolder;
}

}  // namespace

std::string SeiRaceFilePath(std::string_view raceKey) {
  return SeiMeetingFile(raceKey, "SR", ".DAT");
}

std::string SeiHaraiFilePath(std::string_view raceKey) {
  return SeiMeetingFile(raceKey, "SH", ".DAT");
}

std::string SeiUmaFilePath(std::string_view raceKey, int part) {
  // Part 2 is marked by a 2 before the extension; other parts get no digit, unlike the UM files,
  // where part 1 is written out.
  return SeiMeetingFile(raceKey, "SU", part == 2 ? "2.DAT" : ".DAT");
}

std::string SeiUmaIndexPath(std::string_view raceKey, int part) {
  return SeiMeetingFile(raceKey, "SU", part == 2 ? "2.IDX" : ".IDX");
}

std::string HyosuFilePath(std::string_view raceKey, int kind) {
  // The key is tested here because MeetingStem is called directly, for a different folder than the
  // Sei files use. The kind becomes part of the prefix, so 3 gives HY3.
  if (!IsRaceKey(raceKey) || kind < 1 || kind > 6) return {};
  const std::string prefix = "HY" + std::to_string(kind);
  return MeetingStem(Shared().HyDataDir, raceKey, prefix) + ".DAT";
}

std::string KolOddsFilePath(std::string_view prefix, std::string_view key,
                            std::string_view extension, bool yearFolder) {
  constexpr size_t kKeyLength = 6;
  if (key.size() != kKeyLength || !AllDigits(key.substr(0, 2))) return {};
  for (const char c : key) {
    // The explicit ASCII ranges keep slashes, dots and Shift-JIS lead bytes in the key out of the
    // name, whatever the locale.
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alnum) return {};
  }
  std::string path = Shared().HyDataDir;
  if (yearFolder) path += Year4(key.substr(0, 2)) + "/";
  path += prefix;
  path += key;
  path += extension;
  return path;
}

std::string DenFilePath(std::string_view date6, char kind) {
  // Both date tests are needed: IsDate6 checks the month but not the day, so 2401x7 passes it and
  // fails DigitDate6.
  if (!IsDate6(date6) || !DigitDate6(date6) || !IsRaceFileKind(kind)) return {};
  return DayFile(date6, std::string("D") + kind);
}

std::string LocalRaceFilePath(std::string_view raceId, char kind) {
  const char upper = UpperKind(kind);
  // Places 1 to 10, the range CourseRecordPath takes, are refused here.
  if (!IsRaceId(raceId) || StrToIntZ(PartOf(raceId, race_id::Place)) <= 10 ||
      !IsRaceFileKind(upper)) {
    return {};
  }
  std::string path = Shared().EsDataDir;
  path += PartOf(raceId, race_id::Year);
  path += "/L";
  path += upper;
  path += PartOf(raceId, race_id::YearMonth);
  path += PartOf(raceId, race_id::Place);
  path += ".DAT";
  return path;
}

std::string OverseasFilePath(std::string_view yearOrRaceId, char kind) {
  // Just the year part is read, so a bare four-digit year serves as well as a whole race ID.
  const std::string_view year = PartOf(yearOrRaceId, race_id::Year);
  const char upper = UpperKind(kind);
  if (year.size() != 4 || !AllDigits(year) || StrToIntZ(year) <= 1800 || !IsRaceFileKind(upper)) {
    return {};
  }
  std::string path = Shared().EsDataDir;
  path += year;
  path += "/FS";
  path += upper;
  path += year;
  path += ".DAT";
  return path;
}

std::string CourseRecordPath(std::string_view placeCode) {
  if (placeCode.size() != 2 || !AllDigits(placeCode)) return {};
  const int place = StrToIntZ(placeCode);
  if (place < 1 || place > 10) return {};
  return Shared().SeDataDir + "REC" + std::string(placeCode) + ".DAT";
}

std::string ScheduleFilePath(std::string_view year) {
  if (year.size() != 4 || !AllDigits(year) || StrToIntZ(year) <= 1980) return {};
  const std::string y(year);
  return Shared().SeDataDir + y + "/SCHD" + y + ".DAT";
}

std::string CalendarFilePath() { return Shared().VelmorDir + "CALENDAR.DAT"; }

std::string CourseTextFilePath(std::string_view key) {
  // The key is a date, two digits that must not be 00, a four-digit distance and two more digits.
  // The name puts the last eight before the date: 2024010105160011 has distance 1600 and gives
  // CE0516001120240101.TXT.
  if (key.size() != 16 || !IsDate8(key.substr(0, 8)) || !AllDigits(key.substr(8, 8))) return {};
  const int distance = StrToIntZ(key.substr(10, 4));
  if (StrToIntZ(key.substr(8, 2)) == 0 || distance < 800 || distance > 8000) return {};
  return Shared().VelmorDir + "CS_DATA/CE" + std::string(key.substr(8, 8)) +
         std::string(key.substr(0, 8)) + ".TXT";
}

std::string TokuFilePath(std::string_view date6) {
  if (!DigitDate6(date6)) return {};
  return DayFile(date6, "TK");
}

std::string PastRaceIdFilePath(std::string_view date6, std::string_view kind) {
  if (!DigitDate6(date6)) return {};
  return DayFile(date6, kind);
}

std::string EventFilePath(std::string_view date6) {
  if (!IsDate6(date6) || !DigitDate6(date6)) return {};
  return DayFile(date6, "EV");
}

std::string FindTokuFile(std::string_view date6) {
  std::string day(date6);
  // Earlier days win over later ones. For 240107 the order is 0107, 0106, 0105, 0104 and then
  // 0108, 0109, 0110. A date that cannot be stepped becomes empty and ends the loop.
  for (int i = 0; i < 4 && !day.empty(); ++i) {
    const std::string path = TokuFilePath(day);
    if (!path.empty() && FileExists(path)) return path;
    day = PrevDayYymmdd(day);
  }
  day = std::string(date6);
  for (int i = 0; i < 3 && !day.empty(); ++i) {
    // The step comes before the test because the first loop has already tried the given day.
    day = NextDayYymmdd(day);
    const std::string path = TokuFilePath(day);
    if (!path.empty() && FileExists(path)) return path;
  }
  return {};
}

}  // namespace zelq
