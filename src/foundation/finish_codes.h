#pragma once
// Texts of a run's outcome: going, weather, finishing position with the
// abnormality codes, margin and time behind the winner.
//
// Abnormality codes of the data service: 1 scratched (取消), 2 and 3 excluded
// (除外), 4 did not finish (中止), 5 disqualified (失格), 6 fell and remounted
// (落再), 7 demoted (降着).
// Texts are code page 932; a string_view result points to static storage.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

// The placings that take the top-three colours.
enum TopPlace : int { kPlaceFirst = 1, kPlaceSecond = 2, kPlaceThird = 3 };

std::string_view BabaLetter(std::uint8_t goingCode);  // 良 稍 重 不, else ？
std::string_view BabaName(std::uint8_t goingCode);    // 4 bytes: " 良 " 稍重 " 重 " 不良
std::string_view WeatherName(std::uint8_t code);      // 4 bytes: " 晴 " " 曇 " ... 小雪

// The full-width position, or for position 0 or a remount the one-character
// mark of the abnormality (消 外 外 止 失 再 降).
std::string ChakuMark(std::uint8_t position, std::uint8_t abnormality);
// "３着", "降３", "失格", "取消"...: the finishing text. The 2d form writes the
// position "%2d着", the 1d form "%1d" (and its marks put 降/失/再 before that).
std::string ChakuText(std::uint8_t position, std::uint8_t abnormality);
std::string ChakuText2d(std::uint8_t position, std::uint8_t abnormality);
std::string ChakuText1d(std::uint8_t position, std::uint8_t abnormality);

// The data service's three-character margin code ("112" 1 1/2, "K  " クビ) as
// at most 5 bytes; the digits are half-width when the text-output option for
// half-width margins is on (so that margins are not read as dates).
std::string ChakusaText(std::string_view marginCode);

// A race's finishing place as the analyses show it: 99 "外" (absent from
// the order), 98 "止" (abandoned), 97 "失" (disqualified), 100 "消"
// (scratched), any other "%d".
std::string OrderOrMarkText(int order);

// Tenths of a second behind the winner as seconds ("%4.1f"); mode 1 (the
// winner's line, ahead of the second) "-%3.1f"; 9999 (none) "----".
std::string TimeDiffText(int mode, int tenths);

}  // namespace zelq
