#pragma once
// Folders and file names of the user's marks (the only place where they are
// made). Names are code page 932 paths with "/" and come from the
// application state's folders at each call; an empty name means the key was
// refused. Formats: marks_layout.h (fixed-layout files), marks_lines.h
// (pre-draw and special-registration line files).

#include <string>
#include <string_view>

namespace zelq {

// Set 0 or 1: the personal data folder; sets 2-8 its "UmaMark<n>/"; empty
// for any other set.
std::string UmaMarkFolder(int set);
// The meeting's horse-mark file: "UM" + yy + meeting character + racecourse
// letter + ".DAT" in the set's folder; empty for a key that is not a valid
// race key of at least 6 characters or a set without a folder.
std::string UmaMarkFileName(std::string_view raceKey, int set);

// Kinds 0 and 1: the personal data folder; 2 and 3 its "RMark<kind>/";
// empty otherwise.
std::string RaceMarkFolder(int kind);
// Kinds 2 and 3: "RM" + yy + meeting character + racecourse letter + ".DAT"
// in the kind's folder; any other kind the horse-mark file of that set.
std::string RaceMarkFileName(std::string_view raceKey, int kind);

// Pre-draw marks of a race: real-time folder + "TEMP_VDUM/" + race key +
// (the set in decimal for sets 2 and above) + ".DAT"; pre-draw comments:
// "TEMP_VDUM/DC" + race key + ".DAT". Empty unless the key is a valid race
// key of 8 characters.
std::string VdumMarkFileName(std::string_view raceKey, int set);
std::string VdumCommentFileName(std::string_view raceKey);

// Special-registration marks of a meeting day: personal data folder +
// "TK_MARK" + (the set digit for sets 2-8) + "/" + four-digit year + "/TM" +
// race key characters 1-6 + ".DAT"; empty unless the first 8 characters are
// a valid race key.
std::string TkMarkFileName(std::string_view raceKey, int set);

}  // namespace zelq
