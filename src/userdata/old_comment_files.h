#pragma once
// The comment files of the earlier comment format, read to be listed,
// exported and converted into the comment stores, and deleted record by
// record; the program never writes new records into them.
//
// Record files, directly in the personal data folder. Every record is 73
// bytes of code page 932 text; a reader trims blanks and control bytes from
// both ends of the 73 bytes and works on the trimmed text. A short block at
// the end of a file is no record.
//   MU<yy>.DAT, horse comments (yy: two-digit year):
//     bytes 0-7 horse key, 8-10 unused (0-8 are read as the key, trimmed),
//     11-70 comment text (60 bytes, blank-padded), 71-72 not read.
//   M<D|S><yy><m><letter>.DAT, forecast (D), result and race (S) comments,
//   named from a record's 11-character key (OldCommentFileName):
//     characters 1-8 race key, 9-10 horse number ("00": the race itself),
//     11 kind ("0" forecast, "1" result or race), 12-71 comment text (up to
//     60 bytes). The first 11 characters are the record's key; race comments
//     are the records of the S files with "001" as characters 9-11.
// KOL texts, in the KOL data folder (Vlm().KolDataFolder):
//   <yyyy>/KC<yyyy>*.DAT stakeholder comments, <yyyy>/KM<yyyy>*.DAT memos;
//   CR LF lines of the 18-character race id with horse number followed
//   directly by the text.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr size_t kOldCommentRecordSize = 73;
inline constexpr size_t kOldCommentKeyLength = 11;

// Appends the trimmed text of every full record of a record file; false
// when it cannot be read (a missing file among them).
bool ReadOldCommentRecords(std::string_view fileName, std::vector<std::string>* list);

// The MU file of the two-digit year in the first two characters of `year`.
std::string OldUmaCommentFileName(std::string_view year);

// Appends, for every full record of MU<(current year - yearsBack) mod 100>
// with a comment, the trimmed key padded with blanks to 11 characters and
// the trimmed text. True when the file existed.
bool ReadOldUmaComments(int yearsBack, std::vector<std::string>* list);

// The MD or MS file of a record key; empty for a key of 10 characters or
// fewer.
std::string OldCommentFileName(std::string_view key);

// Appends the trimmed records of every MD (kind 0) or MS (kind 1) file of a
// year that are runner comments: longer than 10 characters, a horse number
// above 0, a central racecourse 1-10 unless local comments are allowed.
void ListOldYosKekComments(int year, int kind, std::vector<std::string>* list);
// The same for one file; true when it existed.
bool ReadOldYosKekFile(std::string_view fileName, int kind, std::vector<std::string>* list);

// Appends the trimmed race-comment records of a year's MS files (central
// racecourses only).
void ListOldRaceComments(int year, std::vector<std::string>* list);

// The name pattern of the year's old KC (kind 0) or KM (kind 1) files.
std::string OldKolFilePattern(int year, int kind);
// Appends every line of the year's KC (kind 0) or KM (kind 1) files.
void ReadOldKolComments(int year, int kind, std::vector<std::string>* list);

// Removes the record of an 11-character key from its MD or MS file by
// writing the other whole records to a new file that replaces the old one
// (a file left without records is deleted). True when a record was removed.
// With `notify` the first 10 characters of the key are recorded as the
// changed comment and the comment refresh code is broadcast, also when no
// record matched, but not for a missing file or after a failure: a file
// that cannot be read, written or deleted is shown and left as it was.
bool DeleteOldComment(std::string_view key, bool notify);

}  // namespace zelq
