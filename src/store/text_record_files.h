#pragma once
// Files that keep five record kinds of the data service as text.
//
// Positions below are 0-based byte offsets into the data service's record
// (its published 1-based position minus one). Every record kind carries its
// data kind at offset 2 ("0" a deletion, "9" a cancellation) and its make
// date "yyyymmdd" at offsets 3-10. Lines end with CR LF on disk.
//
// Schedule file (ScheduleFilePath, one per year): the first 380 bytes of each
// YS record, one line per meeting day, identified by offsets 11-24 (the
// 14-character race id of the meeting day: year, month and day, racecourse,
// meeting number, day of the meeting). Lines whose data kind is "0" or "9"
// stay in the file; readers skip them.
//
// Sale file (SaleFilePath, one per birth year and last digit of the horse
// key): the first 194 bytes of each HS record, so 196 bytes a line with its
// line end. Offsets 11-20 pedigree number (13-20 the horse key), 41-46 market
// code, 47-86 organiser name, 87-166 market name, 167-174 first day of the
// sale, 175-182 last day, 183 age at the sale (one digit, "0" a foal of the
// year), 184-193 price in yen (10 digits). A sale is identified by the horse
// key, the market code and offsets 169-174 (the last six digits of the first
// sale day).
//
// Sale list ("SaleList.DAT", SaleListPath): one 142-byte line per distinct
// sale: offsets 167-182 followed by offsets 41-166 of an HS record.
//
// Name-meaning file (UmaNameOriginPath, one per birth year and last digit of
// the horse key): the first 121 bytes of each HY record, 123 bytes a line
// with its line end: horse key at 13-20, horse name 21-56, meaning and origin
// 57-120. A line is identified by the horse key.
//
// Course text file (CourseTextFilePath of the record's date and course): the
// trimmed explanation of a CS record (offsets 27-6826); offsets 11-18 give
// racecourse (2), distance (4) and track code (2), offsets 19-26 the date.
//
// Sire-line text file (KeitoFilePath of the line code at offsets 11-18 of a
// BT record): "【" + the sire-line name (offsets 49-84, blanks removed) +
// "系】", CR LF, and the trimmed explanation of offsets 85-6884. The sire-line
// index "BT_INDEX.IDX" (KeitoFilePath of "INDEX") holds the first 85 bytes of
// each BT record, one line per line code.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// YS: yearly schedule.
inline constexpr size_t kYsLineBytes = 380;
inline constexpr size_t kYsRaceId = 11;     // 14 characters
inline constexpr size_t kYsYear = 11;       // 4 characters
inline constexpr size_t kYsMonthDay = 15;   // 4 characters
inline constexpr size_t kYsMeetingDay = 19; // racecourse, meeting number, day: 6
inline constexpr size_t kYsKeyEnd = 25;     // a line shorter than this has no key

// HS: market sales.
inline constexpr size_t kHsLineBytes = 194;
inline constexpr size_t kHsUnitBytes = 196;  // a stored line with CR LF
inline constexpr size_t kHsHorseKey = 13;    // 8 characters
inline constexpr size_t kHsSerial = 15;      // the horse key's last 6 characters
inline constexpr size_t kHsMarketCode = 41;  // 6 characters
inline constexpr size_t kHsOrganiser = 47;   // 40 bytes
inline constexpr size_t kHsMarketName = 87;  // 80 bytes
inline constexpr size_t kHsFirstDay = 167;   // 8 characters
inline constexpr size_t kHsSaleDay6 = 169;   // 6 characters
inline constexpr size_t kHsAge = 183;
inline constexpr size_t kHsPrice = 184;      // 10 digits
inline constexpr size_t kSaleListLineBytes = 142;

// HY: horse-name meanings.
inline constexpr size_t kHyLineBytes = 121;
inline constexpr size_t kHyUnitBytes = 123;
inline constexpr size_t kHyHorseKey = 13;  // 8 characters
inline constexpr size_t kHySerial = 15;    // the horse key's last 6 characters
inline constexpr size_t kHyName = 21;      // 36 bytes
inline constexpr size_t kHyMeaning = 57;   // 64 bytes

// CS: course explanations.
inline constexpr size_t kCsCourse = 11;    // racecourse, distance, track code: 8
inline constexpr size_t kCsDate = 19;      // 8 characters
inline constexpr size_t kCsText = 27;
inline constexpr size_t kCsTextBytes = 6800;

// BT: sire-line explanations.
inline constexpr size_t kBtLineCode = 11;  // 8 characters
inline constexpr size_t kBtName = 49;      // 36 bytes
inline constexpr size_t kBtText = 85;
inline constexpr size_t kBtTextBytes = 6800;
inline constexpr size_t kBtIndexBytes = 85;

// A record line without its line end (and anything after it).
std::string_view RecordBody(std::string_view record);
// True when the arriving record's make date is greater than the stored
// line's, the condition for it to replace that line.
bool IsNewerRecord(std::string_view arriving, std::string_view stored);

// The lines of a stored file that is about to be updated: true with no lines
// when the file is missing; a file that exists but cannot be read is reported
// and gives false, so that it is not rewritten without its lines.
bool ReadStoredLines(std::string_view path, std::vector<std::string>* lines);
// The whole of a stored file for a reader; false when missing or unreadable.
bool ReadStoredFile(std::string_view path, std::string* bytes);

// The lines of the schedule file of a four-digit year; false when the year
// has no file name or the file is missing.
bool LoadScheduleLines(std::string_view year4, std::vector<std::string>* lines);

}  // namespace zelq
