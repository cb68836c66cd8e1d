#pragma once
// Hill-training runs, horses and offspring records stored through the
// store's writers, for the hill-training list's tests (window tests include
// only this header: the record builder's headers do not mix with Qt's).

#include <string>
#include <string_view>
#include <vector>

namespace zelq::test {

// One run: centre 0 美浦 or 1 栗東, date "yyyymmdd", time "hhmm", horse key,
// the 4F-2F totals and the four laps (tenths; 0 not measured).
struct HanroRun {
  int centre = 0;
  std::string date = "20240601";
  std::string time = "0700";
  std::string key = "21100001";
  int t4 = 0, l4 = 0, t3 = 0, l3 = 0, t2 = 0, l2 = 0, l1 = 0;
};
// The 47-character line of the day file the store writes for a run.
std::string HanroLineOf(const HanroRun& run);
// Stores the runs (HC records of data kind "1"); creates the data folder.
void StoreHanroRuns(const std::vector<HanroRun>& runs);

// A registered horse: key, name, sex, trainer, class money and main prize
// (万円), wins and other starts.
struct HanroHorse {
  std::string key;
  std::string name;  // code page 932
  int sex = 1;
  int trainer = 0;
  int shutoku = 0, honsho = 0;
  int wins = 0, others = 0;
  int sire = 0;
};
void StoreHanroHorse(const HanroHorse& h);
// An offspring record of a horse not registered as a racehorse, with the
// breeding horses of its sire and dam (names in code page 932; an empty
// dam name stores no dam record).
void StoreHanroOffspring(std::string_view key, int sex, int sire, std::string_view sireName,
                         int dam, std::string_view damName);

// The horse-name data (name and its meaning) of a horse key.
void StoreHanroNameMeaning(std::string_view key, std::string_view name);

}  // namespace zelq::test
