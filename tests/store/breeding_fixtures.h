#pragma once
// Owner, breeder, breeding-horse, offspring and special-registration test
// records, built with the JV-Data record builder.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/test_vlm.h"

namespace zelq::test {

// A BN (owner) or BR (breeder) record of the code and name.
std::string PersonRecord(std::string_view kind, int code, std::string_view name,
                         std::string_view makeDate = "20240501");

struct HnHorse {
  int number = 1;
  int sex = 1;       // 1 stallion, 2 mare
  std::string name;  // code page 932
  int birthYear = 2010;
  int sire = 0;
  int dam = 0;
  std::string makeDate = "20240501";
};
// The further fields of a breeding horse, each set only when given (the
// record keeps the builder's blanks else).
struct HnDetails {
  int coat = -1;
  std::string origin;  // code page 932
  int importYear = 0;
  int importKind = 0;
  std::string kettoNum;  // 10 digits
  char breed = 0;
  bool struckOff = false;
  char dataKind = '1';
};
std::string HnRecord(const HnHorse& h, const HnDetails& more = {});

struct SkFoal {
  std::string key = "22000001";
  int sex = 1;
  int sire = 0;
  int dam = 0;
  int secondDam = 0;
  int thirdDam = 0;
  char dataKind = '1';
  std::string makeDate = "20240501";
  std::string birthDate = "20220315";
  int breeder = 0;
  int importYear = 0;
  std::string place;  // 産地, code page 932
  int coat = 3;
  std::array<int, 14> ancestors{};  // entries 2-3 and 6-13 when not 0 (the dam's sire: 4)
};
std::string SkRecord(const SkFoal& f);

// A UM record of a registered horse with its parents, its names as the
// horse master holds them and its record.
struct UmHorse {
  std::string ketto = "2022100001";
  std::string name;  // code page 932
  int sex = 1;
  int sire = 0, dam = 0, secondDam = 0;
  std::string sireName, damName, damSireName, breederName;
  int earned = 0, main = 0;  // 10,000 yen
  int first = 0, second = 0, third = 0, other = 0;
  bool deregistered = false;
};
std::string UmRecordOf(const UmHorse& h);

// A TK record of the race id with `horses` registered horses (numbered from
// 1); the count field says `count` (default: horses).
std::string TkRecord(std::string_view raceId, std::string_view makeDate, int horses,
                     int count = -1);

// A UM record of a horse with its sire's breeding number.
std::string UmWithSire(std::string_view key, int sex, int sire);

class StoreFixture : public VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  RecordingMessenger& messenger() { return env_.messenger(); }
  std::filesystem::path Data(const std::string& name) const { return env_.dir() / "DATA" / name; }
  std::string ReadAll(const std::filesystem::path& p) const;
  void WriteAll(const std::filesystem::path& p, std::string_view bytes) const;
};

}  // namespace zelq::test
