#pragma once
// Course records for the course-record list's tests: an RC record built from
// a few values and registered through the store.

#include <string>

namespace zelq::test {

struct RcSpec {
  std::string raceId = "2020110108050811";  // 京都, 2020-11-01, race 11
  char identity = '1';                      // 1 course record, 2 G1 record
  std::string makeDate = "20201102";
  int raceKind = 13;
  int distance = 1600;
  int track = 17;   // turf, right-handed
  int kind = 2;     // record kind: 0 new course, 3 reference time
  int time = 1323;  // "MSSt"
  std::string specialNo = "0000";
  std::string name = "ゼルクステークス";  // UTF-8
  char grade = 'E';
  std::string horse = "2017101234";        // pedigree registration number
  std::string horseName = "ゼルクタイム";  // UTF-8
  int sex = 1;
  int jockey = 1234, trainer = 5678;
};

// The RC record of the spec, with CR LF.
std::string RcRecord(const RcSpec& spec);
// Registers the record through the store (EntJvRC); false when refused.
bool StoreRc(const RcSpec& spec);

}  // namespace zelq::test
