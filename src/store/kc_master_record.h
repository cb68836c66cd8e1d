#pragma once
// KCMasterRecord: a jockey (KS) or trainer (CH) master record as the store
// keeps it (kc_master.h), read by the names of the published layouts. The
// two kinds place their common fields differently; the record answers for
// either. Texts keep their padding unless said otherwise; a field past the
// end of a short record reads empty (numbers 0).

#include <array>
#include <string>
#include <string_view>

namespace zelq {

// Placings of one group: 1st, 2nd, 3rd, 4th, 5th, other.
using KCPlacings = std::array<int, 6>;

// One past race of the record: the first ride, the first win, a recent
// graded win.
struct KCMasterRace {
  std::string raceId;    // 16 characters: "yyyymmdd" + racecourse, meeting, day, race
  std::string horseName; // trimmed
  int position = 0;      // finishing position (first ride only)
  int abnormality = 0;   // abnormality code (first ride only)
  std::string shortName; // the race's 10-character short name, trimmed (graded wins)
  char grade = ' ';      // grade code (graded wins)
  int Year() const;      // the year of the race id, 0 when none
};

class KCMasterRecord {
 public:
  // The results blocks.
  enum Block { kThisYear = 0, kLastYear = 1, kCareer = 2 };
  static constexpr int kPlaces = 10;  // 札幌 .. 小倉
  static constexpr int kBands = 6;    // turf to 1600, 2200, longer; dirt the same

  // kind 0 a KS record, 1 a CH record. The view points into `bytes`.
  KCMasterRecord(int kind, std::string_view bytes) : kind_(kind), bytes_(bytes) {}
  int kind() const { return kind_; }
  std::string_view bytes() const { return bytes_; }

  std::string_view MakeDate() const;      // "yyyymmdd"
  int Code() const;
  bool Retired() const;                   // 抹消区分 '1'
  int LicenceYear() const;                // year of 免許交付年月日
  std::string_view BirthDate() const;     // "yyyymmdd"
  std::string_view FullName() const;      // 34 bytes
  std::string_view ShortName() const;     // 8 bytes
  std::string_view KanaSurname() const;   // first half of the kana name (15 bytes)
  std::string_view KanaGivenName() const; // second half (15 bytes)
  std::string_view RomanName() const;     // 80 bytes
  char AreaCode() const;                  // 東西所属コード
  std::string_view InvitedRegion() const; // 招待地域名, 20 bytes
  // Jockeys only (a trainer's record gives blank, 0 or empty).
  char Qualification() const;             // 騎乗資格コード: '1' flat and jump, '2' flat, '3' jump
  int StableTrainerCode() const;          // 所属調教師コード
  KCMasterRace FirstRide() const;         // the flat entry of 初騎乗情報
  KCMasterRace FirstWin() const;          // the flat entry of 初勝利情報
  // Recent graded win i (0..2).
  KCMasterRace GradedWin(int i) const;

  int SetYear(Block b) const;
  KCPlacings Flat(Block b) const;
  KCPlacings Jump(Block b) const;
  // Flat placings at racecourse p (0 札幌 .. 9 小倉).
  KCPlacings PlaceFlat(Block b, int p) const;
  // Placings of surface and distance band i (0..5).
  KCPlacings Band(Block b, int i) const;

 private:
  int kind_;
  std::string_view bytes_;
};

}  // namespace zelq
