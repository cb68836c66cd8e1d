#pragma once
// TXuma: one horse of the horse search list, read from its horse master
// record (UM) or, for a horse without one, from its offspring record (SK).
// It begins with the fields of a horse index entry under the same names.
// Texts are code page 932. Values that need a file search per horse (silks,
// sale text, name meaning, siblings, race summary, parents' ages) start as
// "-" or -1 and are filled on first use.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/kc_record.h"
#include "store/uma_index_entry.h"

namespace zelq {

// Status of a listed horse.
inline constexpr uint8_t kSumaAtCentre = 1;     // registered, at a JRA training centre
inline constexpr uint8_t kSumaAway = 2;         // registered, not there
inline constexpr uint8_t kSumaOther = 3;        // registered, other
inline constexpr uint8_t kSumaDeleted = 4;      // deregistered
inline constexpr uint8_t kSumaNamedFoal = 5;    // unregistered, named by the name-meaning data
inline constexpr uint8_t kSumaFoal = 6;         // unregistered

// UXFlag bits of an unregistered horse.
inline constexpr uint16_t kSumaBroughtIn = 0x40;    // 持込
inline constexpr uint16_t kSumaForeignBred = 0x10;

// Groups of Dosu: all runs, central flat, turf, dirt, jumps.
inline constexpr int kSumaDosuGroups = 5;

struct TXuma : UmaIndexEntry {
  std::string NameRest;
  uint8_t Mark = 0;  // bit 0 marked by the user, bit 1 found by the condition search
  uint8_t Status = 0;
  KCRecord Chok;
  std::string BreederName, OwnerName;
  std::string Silks = "-";
  std::string BirthDate;   // "yyyymmdd"
  std::string BirthPlace;  // up to 24 bytes
  uint8_t Kigou = 0;
  std::string SaleText = "-", SaleMarket, NameMeaning = "-";
  std::string EnglishName;
  std::string FatherName, MotherName, MFatherName, MMotherName, MMFatherName, MMMotherName,
      FMFatherName;
  int32_t MFatherCode = 0, MMFatherCode = 0, FMFatherCode = 0;
  // Ages of sire, dam and dam's dam at the birth, then their coat codes.
  std::array<uint8_t, 6> ParentAges{};
  int32_t Honsho = 0;       // flat plus jumps, 10,000 yen
  int32_t Fukasho = 0;      // flat plus jumps, 1,000 yen
  int32_t Shutoku = 0;      // flat, 10,000 yen
  int32_t ShutokuJump = 0;  // 10,000 yen
  std::string SiblingCache = "-";
  int32_t SiblingValue = -1;
  // Per group: first, second, third, unplaced.
  std::array<std::array<uint8_t, 4>, kSumaDosuGroups> Dosu{};
  int32_t RaceCount = 0;  // 0 not yet counted, -999 no races
  std::array<uint8_t, 3> RaceCounts{};  // central, local, overseas
  std::string MakeDate;    // "yymmdd"
  std::string EntryDate;   // "yyyymmdd"
  std::string DeleteDate;  // "yyyymmdd"
  std::string FirstRaceId, LatestRaceId;
  int32_t LoadNo = 0;
  std::string WorkData;
};

// Marked by the user (bit 0 of Mark).
inline bool Marked(const TXuma& h) { return (h.Mark & 1) != 0; }

// Fills a zeroed entry from a UM record. False (the entry untouched) unless
// the text begins "UM"; a short record gives empty fields where it ends.
bool FillFromHorseRecord(std::string_view record, TXuma& horse);
// Fills a zeroed entry from an SK record for a horse without horse data;
// `blankTrainer` is the trainer such horses refer to. False unless "SK".
bool FillFromOffspringRecord(std::string_view record, const KCRecord& blankTrainer, TXuma& horse);

}  // namespace zelq
