#pragma once
// Owners, breeders, breeding horses, offspring and special registrations:
// the store state's part (store_state.h) that writes and reads their record
// files and keeps the young-sire list.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/shared_state.h"

namespace zelq {

class StoreState;
struct SankuRow;

class BreedingPart : public virtual SharedState {
 public:
  // Owners, breeders and breeding horses (store/person_master.h and
  // store/hanshoku_master.h describe the files). Codes are 6-digit texts,
  // breeding numbers 8-digit texts; kind 1 stallion, 2 mare. Lookups give
  // -1 (not found), -2 (bad code) or an empty text and never write.
  bool EntJvBN(std::string_view record);
  bool EntJvBR(std::string_view record);
  int FindOwnerIndex(std::string_view code);
  int FindBreederIndex(std::string_view code);
  bool ReadOwnerRecord(std::string_view code, int n, std::string& buffer);
  bool ReadBreederRecord(std::string_view code, int n, std::string& buffer);
  std::string GetOwnerRecord(int code);
  std::string GetBreederRecord(int code);
  std::string GetOwnerName(int code);
  std::string GetBreederName(int code);
  bool EntJvHN(std::string_view record);
  int FindHanshokuIndex(std::string_view number, int kind);
  bool ReadHanshokuRecord(std::string_view number, int kind, std::string& buffer, int n);
  std::string GetHanshokuRecord(int number, int kind);
  std::string FindHanshokuByName(std::string_view name, int kind, int birthYear);
  std::string GetHanshokuName(int number, int kind);
  std::string GetSireNameOfHanshokuKind(int number, int kind);
  std::string GetSireNameOfHanshoku(int number);
  std::string GetDamSireNameOfHanshoku(int number);
  std::string FindSireLineEntry(int number);
  // The young-sire list: "%4.4d,%3.3d,%3.3d,%8.8d," of the sire's horses aged
  // 2 to 6, aged 2, aged 3 and its number, then its name once stored.
  std::vector<std::string> YoungSireList;
  void LoadYoungSireList();
  void BuildYoungSireList();
  bool SaveYoungSireList();
  void SetYoungSireName(int number, std::string_view name);
  // The stored name, trimmed; *noName tells a line without a name.
  std::string GetYoungSireName(int number, bool* noName);
  bool HasYoungSireEntry(int number);

  // Offspring records and special registrations (store/sanku_files.h). A
  // key is an 8-digit horse key, a sex 1 or 2 (any other code files with 1).
  bool EntJvSK(std::string_view record);
  bool ReadSankuRecord(std::string_view key, int sex, std::string& buffer, int n);
  std::string GetSankuRecordAt(std::string_view key, int sex, int n);
  int FindSankuIndexByKey(std::string_view key, int sex);
  int FindSankuByParents(std::string_view key, std::string_view parents, int sex);
  // `which` above 1 compares the dam; a 16-character text both parents.
  std::string FindSankuByParent(std::string_view key, std::string_view parent, int which, int sex);
  std::string ListSankuBySire(std::string_view key, std::string_view sire, int sex);
  std::string FindSankuRecord(std::string_view key);
  std::string FillSankuRow(SankuRow& row);
  void DeleteSankuRecord(std::string_view key, int sex, int n);
  static bool CheckSankuIndex(std::string_view index);
  bool RebuildSankuIndex(int firstYear, int lastYear);
  bool EntJvTK(std::string_view record);

 protected:
  // The whole store state, for the routines of the other families.
  virtual StoreState& store() = 0;

 private:
  std::string SearchSankuIndex(std::string_view key, std::string_view parent, int which, int sex,
                               bool list);
};

}  // namespace zelq
