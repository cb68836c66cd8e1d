#pragma once
// Small hand-made horses for the horse-name search tests, stored through the
// store (StoreUmaRecord), and whole index files of many entries written
// from one entry the store builds.

#include <string>
#include <vector>

namespace zelq::test {

struct DumaHorse {
  std::string key;               // 8 characters, the birth year first
  const char8_t* name = u8"ゼルクスター";
  int sex = 1;
  int trainer = 0;
  int sire = 0, dam = 0, dam2 = 0, dam3 = 0;
  int owner = 0, breeder = 0;
  char deregistered = '0';
  char stabled = '1';
  int earned = 0, main = 0;      // 10,000 yen
  std::vector<int> placings{};   // ChakuSogo elements; empty: none (unraced)
};
std::string DumaUmRecord(const DumaHorse& h);
// Stores every horse; false when one is refused.
bool StoreDumaHorses(const std::vector<DumaHorse>& horses);

// A breeding mare's record.
std::string DumaMareRecord(int number, int birthYear, int ownDam);
// The trainer 1234 "佐藤太郎", kana "ｻﾄｳ            ﾀﾛｳ".
std::string DumaTrainerRecord();

// Writes the index file of a birth year and part with `count` entries of
// serials from `firstSerial` on, all named "ゼルクスター".
void WriteDumaIndexFile(int birthYear, int part, int firstSerial, int count);

}  // namespace zelq::test
