#pragma once
// The comment stores: where each kind of the user's comments lives and how a
// store file names its comments.
//
// Folders. Every store is a sub-folder of the personal data folder
// (Vlm().PersonalDataFolder):
//   UMA_COM/<yyyy>/UC<yyyy><d>.DAT   horse comments; yyyy and d are the first
//                                    four and the last digit of the 10-digit
//                                    pedigree number (the birth year)
//   YOS_COM/<yyyy>/YC<k6>.DAT        forecast comments of a runner
//   KEK_COM/<yyyy>/KC<k6>.DAT        result comments of a runner
//   RACE_COM/<yyyy>/RC<k5>.DAT       race comments
//   KISI_COM/KICM<c>.DAT             jockey comments, c = code mod 10
//   CHOK_COM/CKCM<c>.DAT             trainer comments, c = code mod 10
//   KOL1_COM/<yyyy>/K1<k6>.DAT       KOL stakeholder comments
//   KOL2_COM/<yyyy>/K2<k6>.DAT       KOL next-race memos
// For the race stores yyyy is the full year of the race key's two-digit year
// (characters 3-4), k5 the first five characters of the race key (course,
// year, meeting) and k6 the grouping key: the first six characters (one
// racing day) for the central racecourses 01-10, the first four and "00" (a
// year of one course) for the local racecourses 11-99. A racecourse code that
// is no such number has no forecast or result file; the KOL stores group it
// like a local course.
//
// Lines. The files are code page 932 text with CR LF line ends, no header and
// no order, one comment per line:
//   all stores but jockey and trainer: key "," field, the field being the
//     text as a CSV field (QuoteCsvField). Keys: the 10-digit pedigree number,
//     the 10-character race key with horse number, the 8-character race key,
//     the 18-character race id with horse number (KOL).
//   jockey and trainer: the key "%5.5d%1d" of the code and the kind (0 jockey,
//     1 trainer) followed directly by the raw text.
// A line belongs to a key when it starts with the key's bytes exactly; the
// first such line counts. A text never holds a line break on disk: the bytes
// CR, LF and NUL are written as DLE (0x10) followed by "M", "J" or "@", and a
// DLE of the text itself as DLE "P" (DLE is never part of a double-byte
// character). A field that holds a control byte is written quoted, so the
// CSV reader keeps it whole. Texts without those bytes are stored exactly as
// the comment stores have always stored them.

#include <string>
#include <string_view>

namespace zelq {

// Asks a file-name routine for the store folder itself (no trailing "/").
inline constexpr std::string_view kCommentFolderRequest = "FOLDER";

// Kinds of the runner and KOL stores.
inline constexpr int kForecastComment = 0;
inline constexpr int kResultComment = 1;
inline constexpr int kKolStakeholder = 0;
inline constexpr int kKolMemo = 1;
// Kinds of the jockey and trainer stores.
inline constexpr int kJockeyComment = 0;
inline constexpr int kTrainerComment = 1;

// Key lengths of the stores' lines.
inline constexpr size_t kUmaCommentKeyLength = 10;
inline constexpr size_t kRunnerCommentKeyLength = 10;
inline constexpr size_t kRaceCommentKeyLength = 8;
inline constexpr size_t kKolCommentKeyLength = 18;
inline constexpr size_t kKisiChokCommentKeyLength = 6;

// Path of the horse-comment file of an 8-character horse key or a 10-digit
// pedigree number (trimmed); the store folder for kCommentFolderRequest;
// empty for anything else.
std::string UmaCommentFileName(std::string_view key);

// Path of the forecast (kind 0) or result (kind 1) file of a 10-character
// race key with horse number, or the store folder; empty for a key that is
// no race key or whose racecourse code is no number from 1 to 99.
std::string YosKekCommentFileName(std::string_view key, int kind);

// Path of the race-comment file of an 8-character race key, or the folder;
// empty for an invalid key.
std::string RaceCommentFileName(std::string_view key);

// Path of the jockey (kind 0) or trainer (kind 1) file of a code from 0 to
// 99999; empty for any other kind or code.
std::string KisiChokCommentFileName(int kind, int code);

// Path of the KOL stakeholder (kind 0) or memo (kind 1) file of a
// 10-character race key with horse number, or the folder; empty for an
// invalid key.
std::string KolCommentFileName(std::string_view key, int kind);

// The racecourse code of a race key (characters 1-2) as a number, 0 when it
// is none.
int RacecourseNumber(std::string_view raceKey);
// True for the ten central racecourses 1 to 10.
bool IsCentralRaceKey(std::string_view raceKey);

}  // namespace zelq
