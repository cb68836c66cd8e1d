#pragma once
// Bet memos of a racing day for the window tests of the bet screens: win
// tickets on the first races of the day's first meeting, saved before their
// results.

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "bets/fo_data.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"

namespace zelq::test {

// The first meeting-day key the calendar holds on a "yymmdd" day, in upper
// case as race keys write it; empty when it holds none.
inline std::string FirstMeetingOfDay(const std::string& day6) {
  std::string meeting = Vlm().GetDayKaisaiKeys(day6).substr(0, 6);
  for (char& c : meeting) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return meeting;
}

// Writes races 1..races of `meeting` on the "yymmdd" day: a memo of 8
// runners with a win ticket of `race` units on each horse 1..horses, and
// what `extra` adds. Gives the race ids; empty when a line was refused.
inline std::vector<std::string> WriteWinMemos(const std::string& meeting, const std::string& day6,
                                              int races, int horses,
                                              const std::function<void(TFoList&)>& extra = {}) {
  std::vector<std::string> ids;
  for (int race = 1; race <= races; ++race) {
    TPmemData memo;
    memo.RaceKey = meeting + StrFormat("%2.2d", race);
    memo.Month = day6.substr(2, 2);
    memo.Day = day6.substr(4, 2);
    memo.RunnerCount = 8;
    TFoList list;
    for (int h = 1; h <= horses; ++h) {
      TFoData& fo = AddFo(list);
      fo.BetType = kFoWin;
      fo.Horse1 = static_cast<uint8_t>(h);
      fo.Amount = race;
    }
    if (extra) extra(list);
    if (!WritePdCsvLine(BuildPmemCsv(memo, list))) return {};
    ids.push_back(RaceKeyToRaceId(memo.RaceKey, memo.Month + memo.Day));
  }
  return ids;
}

}  // namespace zelq::test
