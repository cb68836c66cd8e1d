#pragma once
// Listing the comment stores year by year, for the comment search and the
// exports. Lists are appended to; what they already hold stays.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// Modes of the race-based lists: whole stored lines or keys only, of every
// line or only of the lines whose stored comment matches the search text.
inline constexpr int kListLines = 0;
inline constexpr int kListKeys = 1;
inline constexpr int kListMatchingLines = 2;
inline constexpr int kListMatchingKeys = 3;

// Every horse comment of the birth year (current year - yearsBack): the
// 10-digit pedigree number followed directly by the comment text.
bool ListUmaComments(int yearsBack, std::vector<std::string>* list);

// The forecast (kind 0) or result (kind 1) comments, race comments and KOL
// comments (kind 0 stakeholder, 1 memo) of a four-digit year. A line counts
// when its trimmed key (10, 8 or 18 characters) is a race key or race id;
// the search looks at the stored field after the key and its comma, ignoring
// ASCII case and as plain text unless the shared search switches say
// otherwise. False, with the message in *error when given, when the search
// text is a regular expression that cannot run; the lines listed so far
// stay.
bool ListYosKekComments(int year, int kind, std::vector<std::string>* list, int mode,
                        std::string_view search, std::string* error = nullptr);
bool ListRaceComments(int year, std::vector<std::string>* list, int mode,
                      std::string_view search, std::string* error = nullptr);
bool ListKolComments(int year, int kind, std::vector<std::string>* list, int mode,
                     std::string_view search, std::string* error = nullptr);

}  // namespace zelq
