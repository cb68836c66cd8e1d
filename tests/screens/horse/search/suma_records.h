#pragma once
// Small hand-made horse, offspring and breeding-horse records for the horse
// search tests, built by field name.

#include <string>

namespace zelq::test {

struct SumaHorse {
  std::string key = "21100001";
  std::string name;          // code page 932; empty: "ゼルクスター"
  char dataKind = '1';
  char delKubun = '0';
  char zaikyu = '1';         // ' ' leaves the field blank
  int sex = 1;
  int honshoFlat = 0, honshoJump = 0;  // in 100 yen, as the record holds them
  // Placings: all 5-1-0-0-0-2, the central sum 9s (not read), turf right
  // 1-1-0-0-0-1 and left 1-0-0-0-1-0, dirt straight 2-0-0-1-0-0, jumps 0-0-1.
  bool placings = false;
};
std::string SumaUmRecord(const SumaHorse& h);

struct SumaFoal {
  std::string key = "22100001";
  char dataKind = '1';
  char mochi = '0';  // SankuMochiKubun
  int dam = 0;
};
std::string SumaSkRecord(const SumaFoal& f);

// A breeding mare's record (kind 2).
std::string SumaHnRecord(int number, const std::string& name);

}  // namespace zelq::test
