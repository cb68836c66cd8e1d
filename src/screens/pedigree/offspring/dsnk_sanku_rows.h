#pragma once
// The rows of the offspring list "産駒一覧" (TfmDsnk): one TSankuData per
// stored offspring (SK) record, registered racehorse or not. A search makes
// rows cheaply from the records; what the horse index, the horse master, the
// breeding horses, breeders, sales, name meanings and the dam's other foals
// add is looked up only when a cell, a sort or an output needs it, and then
// kept in the row (each lazy field at most once).
//
// SankuRows owns the rows and the few settings of the screen that decide
// how a record becomes a row and how it is completed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screens/horse/search/suma_sibling_codes.h"
#include "store/uma_index_entry.h"

namespace zelq {

// TfmDsnk.ScreenMode.
inline constexpr int kDsnkGenerations = 0;  // also the comment and name searches
inline constexpr int kDsnkSire = 1;
inline constexpr int kDsnkDam = 2;
inline constexpr int kDsnkLocalUnregistered = 9;
inline constexpr int kDsnkRegNumberList = 10;
inline constexpr int kDsnkBreeder = 20;

// RowStatus.
inline constexpr uint8_t kRowUnregistered = 0;
inline constexpr uint8_t kRowNotStarted = 1;
inline constexpr uint8_t kRowLocal = 2;
inline constexpr uint8_t kRowStarted = 3;
inline constexpr uint8_t kRowDeregistered = 4;
inline constexpr uint8_t kRowNamedUnregistered = 5;

// AncestorCodes: the record's 14 breeding codes in its order.
inline constexpr int kAncestorSire = 0;
inline constexpr int kAncestorDam = 1;
inline constexpr int kAncestorDamSire = 4;
inline constexpr int kAncestorDamDam = 5;

// The text of a row without a sale.
inline constexpr std::string_view kNoSaleText = "      --";

// One row. Its first part is the horse index entry, so the row itself is
// handed to the horse-index lookup, which overwrites that part.
struct TSankuData : UmaIndexEntry {
  std::array<int32_t, 14> AncestorCodes{};
  std::string SireName, DamName, DamSireName;
  std::string ProductionPlace;
  std::string BreederName;
  std::string BirthMonthDay;  // "mmdd"
  uint8_t DamAgeAtBirth = 0;  // 0 not computed, 1 no age, else the age
  uint8_t SireAgeAtBirth = 0;
  uint8_t ImportKind = 0;
  uint16_t ImportYear = 0;
  std::string RecordMadeDate;  // "yyyymmdd"
  std::string SalePriceText;   // empty: not looked up; kNoSaleText: none
  std::string SaleName;
  uint8_t RowStatus = kRowUnregistered;
  uint8_t RecordDataKind = 0;
  int32_t RecordNumber = 0;
  uint8_t RowMark = 0;            // bit 0: marked
  std::string NameMeaning = "-";  // "-": not looked up
  std::string MeaningDate;
  std::string SiblingKeys = "-";  // joined 8-character keys; "-": not looked up

  int SireCode() const { return AncestorCodes[kAncestorSire]; }
  int DamCode() const { return AncestorCodes[kAncestorDam]; }
  int DamSireCode() const { return AncestorCodes[kAncestorDamSire]; }
  bool Completed() const { return UXPtr != kUXPtrSearching; }
  bool Marked() const { return (RowMark & 1) != 0; }
};

class SankuRows {
 public:
  // ---- what decides how records become rows ----
  int ScreenMode = kDsnkGenerations;
  bool CheckUmaOnly = false;  // ckbCheckUma "チェック馬のみ"
  bool MarugaiOnly = false;   // ckbMarugai "マル外馬のみ"
  bool UpdatesOnly = false;   // ckbSelUpdateData "更新・削除のみ"
  bool DispNoWin = false;     // mmDispNoWin: siblings without a win named too

  // ---- the rows ----
  std::vector<TSankuData> Rows;
  int Count() const { return static_cast<int>(Rows.size()); }
  void ClearRows() { Rows.clear(); }

  // Filters one offspring record and appends its row, not yet completed.
  // True when a row was added.
  bool AddSankuRecord(std::string_view record, int recordNumber);
  // Completes the row (index into Rows) once: the horse index entry, the
  // names from the horse master or the breeding-horse and breeder records,
  // the mark and the status.
  void CompleteRow(int index);
  // Gives a looked-up name to the later rows not yet completed: kind 0 a
  // sire's name (as sire or dam's sire), kind 3 a breeder's.
  void ShareLookedUpName(int kind, int firstIndex, std::string_view name, int code);

  // ---- derived values ----
  // The horse name; an unnamed foal is its dam's name + "の" + the two-digit
  // birth year, or "(" + key + ")" without a dam name.
  static std::string DisplayName(const TSankuData& row);
  void ComputeDamAge(TSankuData& row);
  void ComputeSireAge(TSankuData& row);
  void LoadNameMeaning(int index);
  // The sale price and sale name, looked up when still empty.
  static void LoadSaleTexts(TSankuData& row);
  // The horse index entry of the maternal sibling of rank 1..5 (UXPtr -1
  // and key "00000000" when there is none or it is not found).
  UmaIndexEntry SiblingEntry(TSankuData& row, int rank);
  // The siblings' prize texts (the codes of SiblingValueCode): 100 sum, 101
  // average, 150 and 151 their sort forms, 50 the sort form of the sibling
  // of `rank`.
  void SiblingPrizeText(TSankuData& row, int code, std::string* text, int* number, int rank = 0);
  // Item 22 the check-horse comment, 23 the horse comment.
  std::string RowComment(int item, int index) const;

 private:
  void LoadSiblingKeys(TSankuData& row);
};

}  // namespace zelq
