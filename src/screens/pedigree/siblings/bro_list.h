#pragma once
// The rows of the sibling search "兄弟馬検索" / "産駒検索" (TfmDBro): one row
// per horse handed in (sibling mode) or per mare (offspring mode), each with
// 30 birth-year slots, slot k holding the dam's foal of age k + 2. The slots
// are filled one birth year at a time by three steps (the horse index or
// master, the offspring data, the names of unregistered horses); AgeState
// remembers how far each age has come. Nothing here writes the store.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "store/uma_index_entry.h"

namespace zelq {

inline constexpr int kBroSlots = 30;  // ages 2..31
inline constexpr int kBroLowestAge = 2;
inline constexpr int kBroHighestAge = 31;

// The window's modes.
inline constexpr int kBroSibling = 0;
inline constexpr int kBroOffspring = 1;

// UXPtr of a slot that is not a horse master record number.
inline constexpr int32_t kBroFromSanku = -1;     // offspring data, name not yet searched
inline constexpr int32_t kBroLocalHorse = -2;    // named from its local race
inline constexpr int32_t kBroUnregistered = -3;  // named from the name meaning data

// SlotFillState.
inline constexpr uint8_t kBroNamesNone = 0;
inline constexpr uint8_t kBroNamesFromMaster = 1;
inline constexpr uint8_t kBroNamesFromCodes = 2;

// The steps of the age loop, each for the ages in the state of its number.
inline constexpr int kBroStepMaster = 0;  // "再検索" / "産駒検索"
inline constexpr int kBroStepSanku = 1;   // "未登録馬検索"
inline constexpr int kBroStepNames = 2;   // "未登録馬名の検索"

// Qt's keyword `slots` would take the field's name in the window's files.
#pragma push_macro("slots")
#undef slots
struct TBrotherListTable {
  UmaIndexEntry horse;  // sibling mode: the row's horse; offspring mode: the mare's codes
  int32_t horseSex = 0;
  std::string sireName;
  std::string damName;
  std::string damPedigreeNo;  // 8 digits when known
  int32_t damBirthYear = 0;
  std::string breederName;
  std::string damSireName;
  int32_t damSireNo = 0;
  std::array<UmaIndexEntry, kBroSlots> slots{};
  std::array<std::string, kBroSlots> slotSireName;
  std::array<std::string, kBroSlots> slotOwnerName;
  std::array<std::string, kBroSlots> slotBreederName;
  std::array<uint8_t, kBroSlots> slotFillState{};
  std::string damMatchKey;  // offspring mode

  int DamNo() const { return horse.UXKtM1Code; }
  bool SlotEmpty(int k) const { return slots[static_cast<size_t>(k)].UXCode.view().empty(); }
  const UmaIndexEntry& Slot(int k) const { return slots[static_cast<size_t>(k)]; }
};
#pragma pop_macro("slots")

// What a line of a dam-name list gives.
struct BroDamLine {
  enum Kind { kSkipped, kBreedingNo, kPedigreeNo, kName } kind = kSkipped;
  std::string text;  // the breeding number text, the 8-digit key or the name
};
BroDamLine ReadDamListLine(std::string_view line);

// The output kinds (Tag mod 10 of the output menu).
inline constexpr int kBroOutTextFull = 0;
inline constexpr int kBroOutTextShort = 1;
inline constexpr int kBroOutCsv = 5;
inline constexpr int kBroOutDams = 6;

// Receives the output lines, without their line ends.
using BroLineSink = std::function<void(const std::string& line)>;

// The wait window's text after a block; true when the user asked to stop.
using BroWaitPoll = std::function<bool(std::string_view text)>;

// Which of the three search buttons have work in the chosen range.
struct BroSearchButtons {
  bool read = false;   // "再検索"
  bool sanku = false;  // "未登録馬検索"
  bool names = false;  // "未登録馬名の検索"
};

// One data cell of the grids; uiGothic: the tool bar's font.
using BroCell = GridCell;

// The captions of the upper grid's pop-up menu for a clicked cell: the
// row's three horse lists, the cell's horse data and pedigree table, and
// the generation's four items of a searched age column.
struct BroPopup {
  bool rowItems = false;
  std::string suma, dsnk, dlog;
  bool dispUma = false, dispKettoHyo = false;
  std::string dispUmaCaption, kettoHyoCaption;
  bool generation = false;
  std::string sumaG, dsnkG, dlogG, hinM;
};

// What "馬データの表示" opens for a cell.
struct BroHorseData {
  enum Action { kNothing, kUmaData, kSankuUma, kNameSearch, kMessage } action = kNothing;
  std::string key;      // kUmaData, kSankuUma
  std::string name;     // kSankuUma: the display name; kNameSearch: the dam's name
  std::string message;  // kNameSearch: shown first; kMessage
};

// The extended search: foals of the same mare under a second breeding
// number ([DENMA_MAIN] "WindowFlag", on by default).
bool ExtendedSiblingSearch();
void SetExtendedSiblingSearch(bool on);

// The upper grid's display items, in the order of their buttons.
// clang-format off
enum BroDisplayItem : int {
  kBroItemName = 0, kBroItemSire = 1, kBroItemTrainer = 2, kBroItemCounts = 3, kBroItemPrize = 4,
  kBroItemOther = 5, kBroItemType = 6, kBroItemOwner = 7, kBroItemBreeder = 8,
};
// The lower grid's columns, in the order of their titles.
enum BroSlotColumn : int {
  kBroLowerBirthYear = 0, kBroLowerName = 1, kBroLowerSire = 2, kBroLowerSex = 3, kBroLowerColour = 4,
  kBroLowerRecord = 5, kBroLowerTrainer = 6, kBroLowerOwner = 7, kBroLowerBreeder = 8,
  kBroLowerDamCode = 9,
};
// clang-format on

class BroList {
 public:
  int Mode = kBroSibling;
  std::vector<TBrotherListTable> Rows;
  std::array<uint8_t, kBroSlots> AgeState{};  // index age - 2
  int AgeLow = kBroLowestAge;                 // seAgeLow / seAgeHigh, 2..99
  int AgeHigh = kBroHighestAge;
  int DisplayItem = 0;  // 0..8: "馬名" .. "生産者"
  int SortColumn = -1;  // the column of the last sort, -1 none

  int Count() const { return static_cast<int>(Rows.size()); }
  TBrotherListTable& Row(int i) { return Rows[static_cast<size_t>(i)]; }
  const TBrotherListTable& Row(int i) const { return Rows[static_cast<size_t>(i)]; }
  uint8_t StateOfAge(int age) const;

  // ---- building the rows ----
  void AddHorseRow(std::string_view key);
  void AddDamRowByName(std::string_view name);
  bool AddDamRowByPedigreeNo(std::string_view key);
  bool AddDamRowByBreedingNo(std::string_view text);
  // The rows of the openers; false with the message to show when none.
  bool StartBrotherSearch(std::string_view keys, std::string* failure);
  bool StartDamSearch(std::string_view keys, std::string* failure);
  bool StartDamListSearch(const std::vector<std::string>& lines, std::string_view source,
                          std::string* failure);

  // ---- the searches ----
  // One step for one birth year; false when the user stopped it.
  bool ScanIndexYear(int birthYear, const BroWaitPoll& poll);
  bool ScanMasterYear(int birthYear, const BroWaitPoll& poll);
  bool ScanSankuYear(int birthYear, const BroWaitPoll& poll);
  bool FindUnregisteredNames(int birthYear);
  // The age loop of a button (kBroStep*): every age of the range up to 31 in
  // the step's state, youngest first; `afterAge` runs after each age. False
  // when stopped.
  bool RunAgeLoop(int step, const BroWaitPoll& poll, const std::function<void()>& afterAge = {});
  BroSearchButtons UpdateSearchButtons() const;
  // "全データのクリア": slots, names and age states; the rows stay.
  void ClearAllData();

  // ---- names of slots, filled when needed ----
  void FillSlotNames(int row, int k);
  void FillRowNames(int row);

  // ---- texts ----
  // mode 0 the lower grid and the lists, 1 "度数", 2 "賞金".
  static std::string RecordText(const UmaIndexEntry& slot, int mode);
  std::string SlotDisplayName(int row, int k) const;

  // ---- the upper grid ----
  // A data cell of column 0 (the horse or the dam's sire), 1 (the dam) or
  // an age column by display item; "対象馬を明示する" paints the row's own horse.
  BroCell UpperCell(int row, int col, int item, bool dispMaster, Color grid);
  // The lower grid: the row's non-empty slots (youngest first) and the cell
  // of a slot in column 0..9 (9: the slot's dam number, developer mode).
  std::vector<int> SlotList(int row) const;
  BroCell LowerCell(int row, int k, int col, bool dispMaster, Color grid);
  // The sort key of a row for a column; with `typeSort` sire names sort by
  // their check type first. Empty values sort after all others.
  std::string SortKey(int row, int col, int item, bool typeSort);
  // `stop` is asked after each row's key (its index); a stop leaves the
  // order as it was and no sort column. False when stopped.
  bool SortByColumn(int col, int item, bool typeSort,
                    const std::function<bool(int row)>& stop = {});
  // A different display item removes the sort mark, not the order.
  void SetDisplayItem(int item);
  // Concatenated keys of the horse lists: a row's foals (without its own
  // horse when asked), every row's, an age column's, each row's oldest.
  std::string RowKeys(int row, bool withoutOwn) const;
  std::string AllKeys(bool withoutOwn) const;
  std::string AgeKeys(int col) const;
  std::string OldestKeys() const;
  // "2022年産(2歳)の兄弟馬" of a searched age column; empty otherwise.
  std::string GenerationPrefix(int col) const;
  BroPopup PopupCaptions(int row, int col) const;
  // The group name of a row's horse list: for the race history (kind 2)
  // "母[name]" or the horse's name; empty for the other kinds.
  std::string RowListName(int row, int kind) const;
  // "%8.8d" of every row's dam number (0 included), and of the sires (above
  // 0) of an age column's foals, for the pedigree search.
  std::string DamNumbers() const;
  std::string AgeSireNumbers(int col) const;
  // The dam's pedigree number is taken from her breeding-horse record the
  // first time it is asked for.
  BroHorseData CellHorseData(int row, int col);

  // ---- outputs ----
  // "産駒" or "兄弟馬"; the clicked row's name (the first row's outside the
  // rows); the six captions of the output menu.
  std::string OutputKindText() const;
  std::string OutputTitle(int row) const;
  std::vector<std::string> OutputMenuCaptions(int row) const;
  // One row (its slot names filled first), with the item-name line of the
  // CSV kinds when asked; all rows, the item-name line once at the top.
  void WriteRowList(const BroLineSink& out, int row, bool itemNames, int kind);
  void WriteAllRows(const BroLineSink& out, int kind);

 private:
  void SetSlotFromMaster(TBrotherListTable& row, int k, std::string_view um, bool takeDamName);
  void SetSlotFromSanku(TBrotherListTable& row, int k, std::string_view sk);
};

std::string BroNoHorsesMessage();
std::string BroNoDamNumberMessage();

// Birth year of the slot k now, and the age column's texts.
int BroSlotBirthYear(int k);
std::string BroAgeHeader(int age);  // "2022年産 (2歳)"
std::string BroSlotYearAge(int k);  // "2022年/ 2歳"

}  // namespace zelq
