#pragma once
// The additional-time store: a signed integer per runner (the results
// screen's "付加タイム"), one fixed-layout file per meeting of any racecourse.
//
// File: data folder + "FUKA_TIME/" + yyyy + "/FT" + yyyy + meeting character
// + racecourse code character + ".DAT" (yyyy the race key's year widened,
// the racecourse code as one code character: "1"-"9", then "A" for 10 on).
// Offsets from 0, no header: race records of 92 bytes (18 value fields of 5
// bytes, then CR LF), 12 to a day block of 1104. The value of horse h in
// race r on day d is at (d-1) x 1104 + (r-1) x 92 + (h-1) x 5, written
// "%5d"; five blanks (or bytes never written) are no value. A new file holds
// 96 blank records (8832 bytes); a value beyond its end lengthens the file.
// The values a field can hold are -9999 to 99999; others are refused.

#include <string>
#include <string_view>

namespace zelq {

inline constexpr int kAddedTimeMin = -9999;
inline constexpr int kAddedTimeMax = 99999;

// The meeting's file of a 10-character horse key; empty when the key is no
// valid race key of a numbered racecourse, day 1 or later and race 1-12, or
// the horse number is not 1-18.
std::string FukaTimeFileName(std::string_view umaKey);
// Creates the meeting's file (its folder first) with 96 blank records,
// written whole through a temporary file; false when it exists or cannot be
// made (shown).
bool CreateFukaTimeFile(std::string_view umaKey);
// Stores the value. True when written, or for 0 on a meeting without a file
// (nothing to store). False for a refused key, a value outside -9999..99999
// (shown) or a failed write (shown). Unless quiet, a stored value records the
// race key as the changed time and broadcasts kRefreshAddedTime.
bool SetFukaTime(std::string_view umaKey, int value, bool quiet = false);
// The stored value; 0 when none, for a refused key, a missing file or
// position, and always while additional times are switched off
// (MAIN_WINDOW WindowFlag character 109).
int GetFukaTime(std::string_view umaKey);

}  // namespace zelq
