#pragma once
// Local results fixtures: race and runner records of local racecourses
// stored through the store's own writers (the LR and LU files), for the
// local results lists, the race view and the screen.

#include <string>

#include "app/tvlm.h"

namespace zelq::test {

struct LocalRaceSpec {
  std::string id = "2023050344030211";  // 大井, meeting 3, day 2, race 11
  std::string name;                     // 本題
  std::string sub;                      // 副題
  std::string ryaku;                    // 10-character abbreviation
  std::string grade = " ";
  std::string joken;  // condition name
  int nkai = 0;
  int distance = 1600;
  int toroku = 12;
  int syusso = 12;
  int track = 24;  // dirt, right-handed
  int prize1 = 0;  // first prize in 10,000 yen
  int tenko = 1;
  int dirtBaba = 1;
};

struct LocalRunnerSpec {
  std::string id = "2023050344030211";
  int umaban = 1;
  std::string ketto = "2019100001";
  std::string name;
  int nyusen = 0;
  int kakutei = 0;
  int ijo = 0;
  int prize = 0;  // 10,000 yen
  int futan = 560;
  int minarai = 0;
  std::string time = "0000";
  int last3f = 0;
  int kisiCode = 0;
  std::string kisiName;
  int chokCode = 0;
  std::string chokName;
};

std::string LocalRaRecord(const LocalRaceSpec& r);
std::string LocalSeRecord(const LocalRunnerSpec& r);
// Both stored through EntLocalRA / EntLocalSE.
void StoreLocalRace(TVLM& vlm, const LocalRaceSpec& r);
void StoreLocalRunner(TVLM& vlm, const LocalRunnerSpec& r);

}  // namespace zelq::test
