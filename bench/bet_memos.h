#pragma once
// Bet memos for the benchmarks of the bet screens: one memo without its
// result for every race of the given days, written one month file at a time.

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench_store.h"
#include "bets/bet_files.h"
#include "bets/fo_data.h"
#include "bets/pmem_csv.h"

namespace zelq::bench {

// Writes a memo of 16 runners with the tickets `fill` adds for races 1-12 of
// every meeting the calendar holds on each "yymmdd" day; gives the number of
// races.
inline int WriteDayMemos(BenchStore& store, const std::vector<std::string>& days,
                         const std::function<void(TFoList&)>& fill) {
  std::map<std::string, std::vector<std::string>> months;
  int races = 0;
  for (const std::string& day : days) {
    const std::string keys = store.vlm->GetDayKaisaiKeys(day);
    for (size_t at = 0; at + 6 <= keys.size(); at += 6) {
      std::string meeting = keys.substr(at, 6);
      for (char& c : meeting) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      for (int race = 1; race <= 12; ++race) {
        TPmemData memo;
        memo.RaceKey = meeting + StrFormat("%2.2d", race);
        memo.Month = day.substr(2, 2);
        memo.Day = day.substr(4, 2);
        memo.RunnerCount = 16;
        TFoList list;
        fill(list);
        months["20" + day.substr(0, 4)].push_back(BuildPmemCsv(memo, list));
        ++races;
      }
    }
  }
  for (const auto& [yyyymm, lines] : months) {
    SaveBetFileLines(store.vlm->PmemDir, store.vlm->PmemDir + "PD" + yyyymm + ".CSV", lines);
  }
  return races;
}

}  // namespace zelq::bench
