#pragma once
// Pieces shared by the path builders (private to foundation/data_paths_*.cpp).

#include <initializer_list>
#include <string>
#include <string_view>

namespace zelq::paths {

// True when the text is not empty and every byte is "0"-"9".
bool AllDigits(std::string_view s);
// The kind letter in upper case (ASCII letters only; other bytes unchanged).
char UpperKind(char kind);
// "%4d" of FullYear of the first two characters.
std::string Year4(std::string_view twoDigitYearText);
// "%4.4d" of the value.
std::string Pad4(int value);
// The parts one after another, made in one allocation: a chain of + grows
// the text two or three times over, and the stores build a path for each
// record they look up.
std::string JoinedPath(std::initializer_list<std::string_view> parts);

}  // namespace zelq::paths
