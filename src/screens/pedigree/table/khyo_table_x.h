#pragma once
// KettoTableX: the nine-generation pedigree table "９代血統表". Its slots,
// loads and back history are the five-generation table's (khyo_table.h)
// over 1,023 slots; on top it keeps a progress bar over the fill, looks the
// subject's own breeding number up by name after a load, marks the crosses
// in two passes (a group number, plus kKettoThisCross where the ancestor is
// crossed between the sire's and the dam's side), and holds the cross list
// rows, their order and the highlight list. Texts are code page 932.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screens/pedigree/table/khyo_table.h"

namespace zelq {

inline constexpr int kKettoXGenerations = 9;
inline constexpr int kKettoXSlotCount = KettoSlotCount(kKettoXGenerations);
inline constexpr int kKettoXMaxCrosses = 500;

// One row of the cross list.
struct TCrossList {
  std::string name;  // "(" + breeding number + ")" for a slot without a name
  int32_t hanshokuNo = 0;
  int32_t blood = 0;    // the blood share in millionths
  int32_t crossNo = 0;  // 1..500
  std::string crossText;
  int32_t slot = 0;  // the last slot of the ancestor; even: a mare
  int16_t sortValue = 0;
  uint8_t thisCross = 0;  // crossed between the two sides
};

// An entry of the highlight list: its text and the breeding number it picks.
struct HighlightItem {
  std::string text;
  int object = 0;
};

class KettoTableX : public KettoTable {
 public:
  KettoTableX();

  // The cross-list switches the window keeps: "クロスの判定を牡のみにする",
  // and the check-type order of name sorts (colouring by check sires with
  // "ソート時にTypeを反映させる").
  bool malesOnly = false;
  bool sortByType = false;

  std::vector<TCrossList> crossList;
  int sortColumn = 1;  // the blood share
  std::vector<HighlightItem> highlightList;
  int highlightIndex = 0;

  // The Open operations of the five-generation table under the progress
  // bar, then the subject's breeding number by name, the crosses and the
  // highlight list. (They hide the base class's on purpose.)
  void OpenUma(std::string_view key);
  void OpenHanshoku(std::string_view number, int subjectSex);
  void OpenSanku(std::string_view record, std::string_view name);
  bool OpenByName(std::string_view name, int subjectSex);
  void OpenVirtualMating(std::string_view sire, std::string_view dam, int damKind, int sireKind,
                         std::string_view damName);
  void Reload(const KettoBackStep& step);
  void ScanByName();

  // Both passes: numbers by first occurrence, then the crosses between the
  // two sides.
  void MarkCrosses();
  // The rows from the slots (MarkCrosses first), in the current order.
  void BuildCrossList();
  void ClearCrossList();
  // "９代内 クロス馬リスト( n 件)", "(牡限定 n 件)" with males only.
  std::string CrossListCaption() const;
  // Sorts by column c (0 name, 1 blood, 2 status), which becomes the sort
  // column; ResortCrossList sorts again by it when there are two rows.
  void SortCrossList(int c);
  void ResortCrossList();

  void FillHighlightList();
  // Selects the first entry of breeding number n; false when none has it.
  bool HighlightCode(int n);
  // The breeding number of the selected entry, 0 for "(指定無し)".
  int HighlightedNumber() const;

  // The text list: one line per row, its title for the dump window.
  std::string CrossListDump() const;
  std::string CrossListDumpTitle() const;
  // The tab-separated copy, and that copy put on the clipboard.
  std::string CrossListCsv() const;
  void CopyCrossListCsv() const;

 private:
  void AfterLoad();
  int steps_ = 0;
};

}  // namespace zelq
