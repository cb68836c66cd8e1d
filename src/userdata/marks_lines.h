#pragma once
// Marks and comments of race cards that have no horse numbers yet: cards
// before the post-position draw and special registrations. Both are small
// text files (code page 932, CR LF) rewritten whole on every change through
// a temporary file; lines are never removed. A file that exists but cannot
// be read is never written over.
//
// Pre-draw marks (VdumMarkFileName, one file per race and set): lines of the
// horse key "%-8s" followed by the mark "%-2s", in the order horses were
// first marked. Pre-draw forecast comments (VdumCommentFileName): the horse
// key "%-8s" followed by the comment to the end of the line.
//
// Special-registration marks (TkMarkFileName, one file per meeting day and
// set): the 31-character registration key followed by the mark "%-2s".
// Registration key (TkMarkKey):
//    1-8   race key of the race the horse is registered for
//    9-16  horse key "%-8s"
//   17-22  race key characters 1-6
//   23-24  class code with its two lowest bits cleared, "%2.2X"
//   25     weight type, "%1d"
//   26-27  course flags, "%2.2X"
//   28-31  distance in metres, "%4.4d"
// A registration is found again by characters 9-31 after its race was
// renumbered.
//
// A horse key is 8 characters; one whose serial (characters 4-8) reads as 0
// is not a registered horse and is refused. Readers give an empty text when
// nothing is stored and two blanks for a stored blank mark ("　" too).

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

inline constexpr size_t kTkMarkKeySize = 31;

// The race values that make a registration key (the race-card header's).
struct TkRaceFields {
  uint8_t classCode = 0;
  int weightType = 0;  // 1-4
  uint8_t courseFlags = 0;
  int distance = 0;    // metres
};

std::string GetVdumUmaMark(std::string_view raceKey, std::string_view umaKey, int set);
// The number of lines (marked horses) of the race's file; 0 when none.
int CountVdumLines(std::string_view raceKey, int set);
// Stores the mark (a blank one too) and broadcasts kRefreshMarks with the
// race key and the set recorded. False for a race key that is invalid (shown
// by IsRaceKeyMsg) or not 8 characters, an unregistered horse, an empty mark
// or one that is no 2-byte mark (shown), or a file that cannot be read or
// written (shown).
bool SetVdumUmaMark(std::string_view raceKey, std::string_view umaKey, std::string_view mark,
                    int set);

// The comment; empty when none or blank.
std::string GetVdumComment(std::string_view raceKey, std::string_view umaKey);
// Stores the comment and broadcasts kRefreshComments with the race key
// recorded. A comment holding a line break is refused (shown), since it
// would become lines of its own.
bool SetVdumComment(std::string_view raceKey, std::string_view umaKey, std::string_view comment);

// The registration key; empty when the horse is unregistered ("馬データが
// 未登録です" shown), the race key is not a valid 8-character key, or a value
// does not fit its field.
std::string MakeTkMarkKey(std::string_view raceKey, std::string_view umaKey,
                          const TkRaceFields& race);
// The same from explicit values, without a message.
std::string BuildUmaMarkEntry(std::string_view raceKey, std::string_view umaKey, uint8_t classCode,
                              int weightType, uint8_t courseFlags, int distance);

// The mark of the first line of the race and horse (characters 1-16).
std::string GetTkUmaMark(std::string_view raceKey, std::string_view umaKey, int set);
// The mark of the first line whose characters 9-31 equal the key's.
std::string GetTkUmaMarkByKey(std::string_view key, int set);
// Stores the mark under the 31-character key and broadcasts kRefreshMarks
// with the key's race key and the set recorded; false as SetVdumUmaMark.
bool SetTkUmaMark(std::string_view key, std::string_view mark, int set);

}  // namespace zelq
