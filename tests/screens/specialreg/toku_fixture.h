#pragma once
// Special registrations for the window's tests: TK records made with the
// record builder and stored through the store's own writer (EntJvTK) into
// the running state's week files.
//
// The fixture week (one week file), in the window's order:
//   0  Sat  6/8 東京 11R "青嵐特別"        ３歳以上 1600万下 定量, 芝1400 (B)
//      ゼルクアロー 牡4 57, アオバスター 牝5 55, ミドリノカゼ セ4 57 [地]
//   1  Sat  6/8 京都 11R 第5回 "ゼルクステークス" G3 ハンデ (6/3), ダ1800
//      ゼルクアロー 57.5, ハヤテボーイ (no pedigree number, no sex) 54 [外],
//      サクラノユメ (no sex; its offspring record says 牡) 3 歳 52
//   2  Sun  6/9 東京 11R "若葉特別"        ３歳 1000万下 馬齢, 芝1400 (C)
//      ゼルクアロー 56, ヒカリノミチ 牝3 54
// The Sunday race is stored first and the 京都 race before the 東京 one.

#include <string>
#include <vector>

namespace zelq::test {

struct TkNominee {
  std::string pedigree;  // 10 digits
  std::string name;      // code page 932
  char sex = '1';        // ' ' for none
  int weight = 0;        // tenths of a kilogram
  char exchange = '0';
};

struct TkRace {
  std::string raceId;    // 16 characters
  std::string name;      // code page 932
  char grade = ' ';
  int kind = 13;
  std::string symbol = "000";
  int weightType = 4;
  int condition = 16;
  int distance = 1400;
  int track = 11;
  std::string course = "B ";
  std::string handiDate;
  int edition = 0;
  std::vector<TkNominee> nominees;
  // The count field when it is to differ from the nominees given.
  int count = -1;
};

// A race of the id and name with the defaults above.
TkRace NamedRace(std::string raceId, std::string name);
// The whole TK record of a race (21657 bytes with CR LF).
std::string TkRecordOf(const TkRace& race);
// The record cut after its last nominee, as the week file holds it.
std::string TkLineOf(const TkRace& race);
// The fixture week above, in storing order.
std::vector<TkRace> FixtureWeek();
// Stores the races (and the offspring record of サクラノユメ) through the
// store; the week file's name.
std::string StoreTokuWeek(const std::vector<TkRace>& races);
inline std::string StoreFixtureWeek() { return StoreTokuWeek(FixtureWeek()); }
// A nominee "ゼルクホース<n>" with pedigree 2021100000 + n.
TkNominee NumberedNominee(int n);

}  // namespace zelq::test
