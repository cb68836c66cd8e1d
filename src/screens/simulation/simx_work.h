#pragma once
// The work of one race while a simulation run evaluates it: the values of
// each runner by horse number (1..18, 0 unused, all 0 when absent), the
// runner of each popularity and index rank, and the ticket list as codes
// that sort as the lines "%2.2d%2.2d%2.2d%2.2d" of bet type and numbers.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "screens/simulation/simx_data.h"
#include "store/race_row_fields.h"

namespace zelq {

// The runner index entries that every step of a run reads.
inline constexpr const race_row::RunnerLayout& kSimxEntry = race_row::kIdxRunner;

// The number of entries in a text of runner index entries, the last of
// which may come without its line end.
inline int SimxEntryCount(std::string_view entries) {
  return static_cast<int>((entries.size() + 2) / kSimxEntry.unit);
}

inline bool SimxInRange(int64_t v, int64_t low, int64_t high) { return v >= low && v <= high; }

struct SimxRaceWork {
  TSimxData* row = nullptr;
  int tosu = 0;
  int type = 0;  // internal bet type, bet-ticket numbering
  std::array<int, 19> ninki{}, waku{}, odds{}, sexAge{}, kisi{}, chok{}, finish{}, indexRank{};
  std::array<int32_t, 19> index{};
  std::array<std::array<int, 19>, 5> mark{};  // palette index + 1 in the sets of A..E
  std::array<bool, 19> scratched{};
  std::array<int, 19> byNinki{};      // runner of popularity 1..18
  std::array<int, 19> byIndexRank{};  // runner of index rank 1..18
  std::array<int32_t, 19> valueByRank{};
  std::vector<uint32_t> codes;
  int a = 0, b = 0;  // horses A and B, 0 none
};

inline uint32_t SimxTicketCode(int type, int a, int b, int c) {
  return static_cast<uint32_t>(type * 1000000 + a * 10000 + b * 100 + c);
}
inline TSimxTicket SimxTicketOfCode(uint32_t code) {
  return {static_cast<uint8_t>(code / 1000000), static_cast<uint8_t>(code / 10000 % 100),
          static_cast<uint8_t>(code / 100 % 100), static_cast<uint8_t>(code % 100), 0};
}

}  // namespace zelq
