#pragma once
// The data files of the older outside "KOL" service that the entry folder
// registration takes (entry_registration.h), and their records.
//
// File names: "KOL_" + a four-character kind (characters 5-8 of the name,
// compared in upper case) + the rest, with the extension ".KD3", ".KD2" or
// ".DAT". The kinds of each extension:
//
//   ext   kind   record  output         what
//   KD3   ODS.   1504    HY/yyyy/YO*.KO3  forecast odds (win, bracket, quinella)
//   KD3   ODS2   9043    HY/yyyy/YP*.KO3  forecast odds (exacta, trio)
//   KD3   KOD.   1504    HY/yyyy/KO*.KO3  final odds (win, place, bracket, quinella)
//   KD3   KOD2   9043    HY/yyyy/KP*.KO3  final odds (place, wide, exacta, trio)
//   KD3   KOD3   49123   HY/yyyy/KQ*.KO3  final odds (trifecta)
//   KD3   COM1   3010    comment stores   comments
//   KD2   ODS.   1504    HY/YO*.KO2
//   KD2   KOD.   1504    HY/KO*.KO2
//   KD2   COM1   2050    comment stores
//   DAT   ODS.   1227    HY/KO*.DAT       forecast odds, old layout
//   DAT   KODS   1227    HY/KK*.DAT       final odds, old layout
//
// Odds records: fixed length, copied unchanged; the key of the output file
// is 6 characters at offset 14, the first two the two-digit year. The longer
// kinds (9043 and 49123 bytes) end in CR LF.
//
// Comment records (offsets from 0):
//   0     2    racecourse number of the service, "00"-"09"
//   6     6    meeting number, day of the meeting, race number (2 digits each)
//   12    8    race date "yyyymmdd"
//   70    2    horse number
//   91    960  stakeholder comment
//   1051  960  next-race memo
//   2011  960  pre-race comment (3010-byte records only)

#include <cstddef>
#include <string>
#include <string_view>

namespace zelq {

inline constexpr size_t kKolOddsKeyAt = 14;
inline constexpr size_t kKolOddsKeyLength = 6;

inline constexpr size_t kKolPlaceAt = 0;
inline constexpr size_t kKolPlaceLength = 2;
inline constexpr size_t kKolMeetingRaceAt = 6;
inline constexpr size_t kKolMeetingRaceLength = 6;
inline constexpr size_t kKolDateAt = 12;
inline constexpr size_t kKolDateLength = 8;
inline constexpr size_t kKolHorseAt = 70;
inline constexpr size_t kKolHorseLength = 2;
inline constexpr size_t kKolStakeholderAt = 91;
inline constexpr size_t kKolMemoAt = 1051;
inline constexpr size_t kKolPreRaceAt = 2011;
inline constexpr size_t kKolCommentLength = 960;
inline constexpr size_t kKolCommentRecordKd3 = 3010;
inline constexpr size_t kKolCommentRecordKd2 = 2050;

// One row of the table above.
struct KolFileKind {
  const char* extension;  // of the input, upper case
  const char* kind;       // characters 5-8 of the input's name, upper case
  size_t recordLength;
  const char* prefix;     // of the outputs; empty for the comments
  const char* outputExtension;
  bool yearFolder;
  const std::string& (*text)();  // shown while the file is registered
};

// The row of an input file name (without folder), or nullptr when its
// extension and characters 5-8 name no kind.
const KolFileKind* FindKolFileKind(std::string_view fileName);
bool IsKolCommentKind(const KolFileKind& kind);

// The 18-character race id of a comment record: date, racecourse code of
// the service's number (two blanks for a number outside 0-9), meeting, day
// and race, horse number. REQUIRES: the record holds at least 72 bytes.
std::string KolCommentRaceId(std::string_view record);

}  // namespace zelq
