// Path builders of the real-time, odds and other daily files.
#include <cstdio>
#include <string>

#include "foundation/code_chars.h"
#include "foundation/data_path_parts.h"
#include "foundation/data_paths.h"
#include "foundation/date_checks.h"
#include "foundation/race_keys.h"
#include "foundation/safe_name.h"
#include "foundation/shared_state.h"
#include "foundation/text_trim.h"
#include "foundation/weekdays.h"

namespace zelq {
namespace {

using namespace paths;

// The first character of the kind's decimal text.
char KindDigit(int kind) { return std::to_string(kind)[0]; }

// A "yyyymmdd" date whose characters all go into names.
bool IsDigitDate8(std::string_view date8) { return IsDate8(date8) && AllDigits(date8); }

// "TEMP/<prefix>wpr.DAT": weekday digit, place and race characters.
std::string TempRaceFile(std::string_view raceId, const char* prefix) {
  // The name holds the weekday but no date, so the same place and race number on the same weekday
  // of another week gives the same path. A text that is no race ID gives an empty path before any
  // part is cut from it.
  if (!IsRaceId(raceId)) return {};
  std::string path = Shared().RtDataDir + "TEMP/" + prefix;
  path += static_cast<char>('0' + WeekdayNumOfDate6(PartOf(raceId, race_id::Date6)));
  path += NumStrToCodeChar(PartOf(raceId, race_id::Place));
  path += NumStrToCodeChar(PartOf(raceId, race_id::RaceNum));
  path += ".DAT";
  return path;
}

// "<folder><yyyy>/<prefix><yymmdd>.DAT" under the data folder.
std::string YearDayFile(const char* folder, const char* prefix, std::string_view date8) {
  if (!IsDigitDate8(date8)) return {};
  std::string path = Shared().VelmorDir + folder;
  path += date8.substr(0, 4);
  path += "/";
  path += prefix;
  // Dropping the first two characters leaves the short year: 20240107 goes into folder 2024 with
  // 240107 in the name.
  path += date8.substr(2, 6);
  path += ".DAT";
  return path;
}

}  // namespace

std::string RtOddsFilePath(std::string_view raceId, int kind) {
  if (!IsRaceId(raceId)) return {};
  std::string path = Shared().RtDataDir;
  path += PartOf(raceId, race_id::Year);
  path += "/";
  path += PartOf(raceId, race_id::MonthDay);
  path += "/RT";
  path += raceId;
  // Kinds are told apart by one character, so those that need separate files must differ in the
  // first character of their decimal text.
  path += KindDigit(kind);
  path += ".DAT";
  return path;
}

std::string JiOddsFilePath(std::string_view raceId, int kind) {
  // The kind picks between two prefixes, 0 for JT and 1 for JU, so other values are refused here
  // rather than falling into JU below.
  if (!IsRaceId(raceId) || kind < 0 || kind > 1) return {};
  std::string path = Shared().RtDataDir + "JI_";
  path += PartOf(raceId, race_id::Year);
  path += "/";
  path += PartOf(raceId, race_id::MonthDay);
  path += kind == 0 ? "/JT" : "/JU";
  path += PartOf(raceId, race_id::Race);
  path += ".DAT";
  return path;
}

std::string BataijuTempPath(std::string_view raceId) { return TempRaceFile(raceId, "BT"); }

std::string DmTempPath(std::string_view raceId) { return TempRaceFile(raceId, "DM"); }

std::string Win5FilePath(std::string_view date8) {
  // Comparing as text matches date order for eight-digit dates, and 20110424 itself passes. An
  // empty text sorts first and stops here; the full format check follows in YearDayFile.
  if (date8 < std::string_view("20110424")) return {};
  return YearDayFile("W5_DATA/", "WF", date8);
}

std::string Win5MarkFilePath(std::string_view date8) {
  if (date8 < std::string_view("20110424") || !IsDate8(date8)) return {};
  return YearDayFile("W5_DATA/", "WM", date8);
}

std::string TmFilePath(std::string_view raceId) {
  if (!IsRaceId(raceId)) return {};
  std::string path = Shared().VelmorDir + "TM_DATA/";
  path += PartOf(raceId, race_id::Year);
  path += "/TM";
  path += PartOf(raceId, race_id::Year2);
  path += PartOf(raceId, race_id::PlaceKaiji);
  path += ".DAT";
  return path;
}

std::string JogaiFilePath(std::string_view date8) { return YearDayFile("JG_DATA/", "JG", date8); }

std::string HanroFilePath(std::string_view date8, char centre) {
  // The centre character is copied into the name unchanged: '1' with 20240105 gives
  // 2024/202401/HC120240105.DAT under the folder.
  if (!IsDigitDate8(date8) || (centre != '0' && centre != '1')) return {};
  std::string path = Shared().CkDataDir;
  path += date8.substr(0, 4);
  path += "/";
  path += date8.substr(0, 6);
  path += "/HC";
  path += centre;
  path += date8;
  path += ".DAT";
  return path;
}

std::string CvDataPath(std::string_view month) {
  const std::string_view m = TrimView(month);
  // The trimmed text is both tested and used. The month number has no range check, so 202413
  // yields a path just as 202412 does.
  if (m.size() != 6 || !AllDigits(m)) return {};
  std::string path = Shared().VelmorDir + "CV_DATA/";
  path += m.substr(0, 4);
  path += "/CV";
  path += m;
  path += ".DAT";
  return path;
}

std::string FukuDataFolder() { return Shared().VelmorDir + "FUKU_DATA/"; }

std::string FukuDataPath(int ownerCode) {
  // The longest int text, -2147483648, needs 16 bytes with .bmp and the terminating zero, so it
  // fits. Code 42 gives 000042.bmp.
  char name[24];
  std::snprintf(name, sizeof name, "%6.6d.bmp", ownerCode);
  return FukuDataFolder() + SafePathComponent(name);
}

}  // namespace zelq
