#pragma once
// The bet logs that other prediction programs write in the WARS text format,
// read for one race: each program's block under the heading of the race's
// meeting day gives one ZosaSoft (its win pick and up to six pair picks).
//
// A log: a separator line (42 "-"), then blocks of a heading line
// ("中山2024年1回2日目 1月5日 [0012 name..."), a separator, the race lines
// of that day ("11R   5 03-07 01-02 ..." characters 6-7 the win pick, from
// character 8 six cells of 6 characters, 45-78 a comment) and a separator.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kZosaPicks = 6;

// Pick kinds.
inline constexpr uint8_t kZosaBrackets = 0;  // bracket-quinella pairs
inline constexpr uint8_t kZosaQuinella = 1;  // quinella pairs
inline constexpr uint8_t kZosaNoPairs = 2;

struct ZosaPick {
  uint8_t a = 0, b = 0;  // 0: an empty pick
  bool Set() const { return a != 0 && b != 0; }
};

struct ZosaSoft {
  std::string SoftName;  // up to 36 bytes
  int32_t SoftCode = 0;
  double SynOdds = 0;   // synthetic odds x 100 of the counted picks; 0 none
  uint8_t HitPick = 0;  // 1-6: the counted pick that won
  uint8_t WinPick = 0;  // horse number; 0 none
  uint8_t PickKind = kZosaNoPairs;
  std::array<ZosaPick, kZosaPicks> Picks{};
  std::string SoftComment;  // up to 34 bytes
};

// One program from the heading's text after "[" (code, one character, the
// name) and its race line. Horse numbers outside 1-18 and bracket numbers
// outside 1-8 read as empty, as does a quinella pair naming one horse twice:
// the tallies have no record for them.
ZosaSoft ParseZosaSoft(std::string_view headerRest, std::string_view raceLine);

struct ZosaLog {
  bool opened = false;
  std::vector<ZosaSoft> softs;
};
// Every program of the log with a line for race `raceKey` (8 characters)
// on its meeting day `mm`/`dd`.
ZosaLog ReadZosaLog(std::string_view fileName, std::string_view raceKey, std::string_view mm,
                    std::string_view dd);

// A program as one WARS race line: "%2dR  ", the win pick, six cells and
// " | " with the first 30 bytes of the name.
std::string ZosaSoftLineText(int raceNumber, const ZosaSoft& soft);

}  // namespace zelq
