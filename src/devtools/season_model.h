#pragma once
// The synthetic racing world behind a generated season (private to devtools):
// people, breeding horses, racehorses, the meeting calendar and every race
// with its runners and result. Texts are code page 932.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zelq::devtools {

// Placing counts: 1st, 2nd, 3rd, 4th, 5th, unplaced.
using Placings = std::array<int, 6>;

inline void AddPlacing(Placings& p, int order) {
  ++p[static_cast<size_t>(order >= 6 ? 5 : order - 1)];
}
inline void AddPlacings(Placings& to, const Placings& p) {
  for (size_t k = 0; k < to.size(); ++k) to[k] += p[k];
}

// A jockey's or a trainer's placings over some seasons: flat and jump, per
// racecourse (flat, jump), per distance band (turf and dirt, short, middle,
// long), and prize money.
struct PersonTally {
  Placings flat{}, jump{};
  std::array<Placings, 20> course{};
  std::array<Placings, 6> band{};
  int64_t prizeFlat = 0, prizeJump = 0;

  void Add(const PersonTally& o) {
    AddPlacings(flat, o.flat);
    AddPlacings(jump, o.jump);
    for (size_t i = 0; i < course.size(); ++i) AddPlacings(course[i], o.course[i]);
    for (size_t i = 0; i < band.size(); ++i) AddPlacings(band[i], o.band[i]);
    prizeFlat += o.prizeFlat;
    prizeJump += o.prizeJump;
  }
};

// A racehorse's placings by the categories of its master record.
struct HorseTally {
  Placings total{}, turfStraight{}, turfRight{}, turfLeft{}, dirtStraight{}, dirtRight{},
      dirtLeft{}, jump{};
  std::array<Placings, 4> turfGoing{}, dirtGoing{}, jumpGoing{};
  std::array<Placings, 6> band{};
  std::array<int, 4> styles{};
  int64_t flatPrize = 0, jumpPrize = 0;
  int starts = 0;
};

struct PersonName {
  std::string full;   // family, a full-width blank, given
  std::string kana;   // half-width: family 15 bytes + given 15 bytes
  std::string brief;  // short name, up to 4 full-width characters
  std::string eng;    // "Family Given"
};

// A jockey or a trainer.
struct Person {
  int code = 0;
  PersonName name;
  int tozai = 1;  // 1 Miho, 2 Ritto
  int sex = 1;
  int birthDate = 0;
  int issueDate = 0;
  int minarai = 0;   // jockeys: apprentice code
  int trainer = -1;  // jockeys: stable trainer index, -1 freelance
  bool used = false;
  // Of a world over many seasons: licensed and not yet retired, the last
  // season of the career, and the date the licence ends (0 while it runs).
  bool active = true;
  int lastYear = 9999;
  int delDate = 0;
  PersonTally season;      // this season
  PersonTally lastSeason;  // the season before (none in a single season)
  PersonTally career;      // the seasons before this one
};

// An owner or a breeder.
struct Holder {
  int code = 0;
  std::string nameCo, name, kana, eng;
  std::string extra;  // owner: racing silks; breeder: prefecture
  bool used = false;
  bool active = true;   // still takes new horses
  Placings placings{};  // this season
  int64_t prize = 0;
  Placings careerPlacings{};  // the seasons before this one
  int64_t careerPrize = 0;
};

struct BreedingHorse {
  int number = 0;        // 8-digit breeding number
  int64_t kettoNum = 0;  // 10-digit pedigree number
  std::string name, kana, eng;
  int birthYear = 0;
  int sex = 1;
  int keiro = 1;
  int importKind = 0;
  int sire = -1, dam = -1;  // indexes, -1 unknown
  std::string birthplace;
  bool used = false;
  // Of a world over many seasons: the last season it covers mares, and how
  // well it ran (its offspring's ability leans toward it).
  int lastYear = 9999;
  int ability = 60;
};

struct Horse {
  int64_t kettoNum = 0;
  std::string name, kana, eng;
  int birthDate = 0;
  int sex = 1;
  int keiro = 1;
  int sire = -1, dam = -1;
  int trainer = 0, owner = 0, breeder = 0;
  std::string birthplace;
  int ability = 60;
  int level = 0;        // 0 maiden, 1 to 3 the win classes, 4 open
  bool raced = false;   // has run before
  int lastRun = -1000;  // serial day of the last run
  int bodyWeight = 470;
  int style = 2;     // usual running style 1-4
  Placings prior{};  // placings before this season
  int64_t priorPrize = 0;
  HorseTally past{};  // its own runs of the seasons before (a world over many seasons)
  int firstYear = 0;  // its first and last season in training (a world over many seasons)
  int lastYear = 0;
  int delDate = 0;                        // the date its registration ends, in its last season
  std::vector<std::pair<int, int>> runs;  // (race, runner) of this season
};

struct CourseDay {
  int date = 0;                        // yyyymmdd
  int serial = 0;                      // day number, for rest intervals
  int jyo = 0;                         // racecourse 1-10
  int kaiji = 0;                       // meeting number
  int nichiji = 0;                     // day of the meeting
  int youbi = 1;                       // 1 Saturday, 2 Sunday, 3 holiday Monday
  int week = 0;                        // racing weekend of the year, from 0
  int makeDate = 0;                    // the Monday after (a Monday's: Tuesday)
  int tenko = 1, shiba = 1, dirt = 1;  // weather and going
  std::vector<int> jockeys;            // jockeys riding there that day
};

struct Runner {
  int horse = 0;
  int jockey = 0;
  int waku = 1, umaban = 1;
  int futan = 550;
  int order = 0;  // finishing place
  int time = 0;   // tenths of a second
  std::string chakusa;
  std::array<int, 4> corners{};
  int odds10 = 0;  // win odds in tenths
  int ninki = 0;
  int64_t votes = 0;
  int last3f = 0;
  int bodyWeight = 0, weightChange = 0;
  bool firstRun = false;
  bool blinker = false;
  int style = 2;
  int64_t prize = 0;
};

struct Race {
  int day = 0;  // index of the course day
  int raceNum = 0;
  int syubetu = 13;  // race kind code
  int ageGroup = 3;  // 2, 3, 30 (3 and up), 40 (4 and up)
  int level = 0;
  bool newcomer = false;
  int jyoken = 703;
  char grade = ' ';
  std::string kigo = "000";
  int jyuryo = 3;
  int kyori = 1600;
  int track = 17;
  bool jump = false;
  std::string name, nameEng;  // empty for races without a name
  int tokuNum = 0, nkai = 0;
  int hassoTime = 1000;
  std::array<int64_t, 5> honsyokin{};
  std::vector<Runner> runners;  // by horse number
  std::vector<int> finish;      // runner indexes in finishing order
  std::vector<double> p;        // public win probabilities by runner
  std::vector<int> laps;        // tenths per 200 m (first may be shorter)
  bool votesRecorded = false;   // H1 and H6 are written for this race
  int64_t winPool = 0;          // win votes in units of 100 yen
};

struct SeasonWorld {
  int year = 0;
  int votesRace = 11;  // the race number whose vote counts are written
  std::vector<Person> jockeys, trainers;
  std::vector<Holder> owners, breeders;
  std::vector<BreedingHorse> breeding;
  std::vector<Horse> horses;
  std::vector<CourseDay> days;
  std::vector<Race> races;
  // Yen carried over into the next WIN5; after the season's files are
  // written, what goes on to the next season.
  int64_t win5CarryOver = 0;
};

}  // namespace zelq::devtools
