#pragma once
// Trades and horses for the trade-price list's tests: HS records written to
// the market-sale files through the store, horse records through the horse
// store.

#include <string>

#include "app/tvlm.h"
#include "support/test_vlm.h"

namespace zelq::test {

struct Trade {
  std::string key = "21105432";  // horse key
  std::string market = "000101";
  std::string firstDay = "20240708";
  std::string lastDay = "20240709";
  int birthYear = 2021;
  long long price = 10000000;
  std::string marketName;  // code page 932
  std::string organiser;   // code page 932
  int sire = 1001, dam = 2001;
  std::string makeDate = "20240801";
};

// The HS record of a trade (196 bytes with CR LF).
std::string HsRecord(const Trade& t);

struct SeriHorse {
  std::string key = "21105432";
  std::string name;  // code page 932
  char deregistered = '0';
  char inStable = '1';
  int main = 0, earned = 0;  // 10,000 yen
  int first = 0, second = 0, third = 0, other = 0;
};
// A UM record of the horse.
std::string SeriUmRecord(const SeriHorse& h);

class SeriFixture : public VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  void Add(const Trade& t);
  void AddHorse(const SeriHorse& h);
};

}  // namespace zelq::test
