#pragma once
// KettoTable: what a pedigree table holds and how it is filled from the
// racing database: the ancestor slots, the subject's sex, the back history
// and the offspring record a table was opened with. The window owns one and
// draws it; a load that processes window messages redraws through
// `onRedraw`. The size of the slot array (khyo_slots.h) bounds every fill,
// so the nine-generation table can share the loaders.

#include <functional>
#include <string>
#include <string_view>

#include "screens/pedigree/table/khyo_slots.h"

namespace zelq {

struct UmaIndexEntry;

// The ways of loading (LoadKetto's mode and the first character of a back
// entry).
inline constexpr int kKettoByUma = 0;
inline constexpr int kKettoByHanshoku = 1;
inline constexpr int kKettoBySanku = 2;

// Kinds of a virtual-mating parent.
inline constexpr int kKettoParentNone = -1;
inline constexpr int kKettoParentUma = 0;
inline constexpr int kKettoParentHanshoku = 1;
inline constexpr int kKettoParentSanku = 2;

// A back step: the load that puts an earlier table back.
struct KettoBackStep {
  bool valid = false;
  int mode = kKettoByUma;
  std::string key;  // horse key (mode 0) or breeding number (mode 1)
  int sex = 0;      // mode 1
};

class KettoTable {
 public:
  explicit KettoTable(int generations = kKettoGenerations);

  KettoSlots ancestors;  // the slots, 0 the subject
  int sex = 0;           // the subject's: 1 male, 2 female, else unknown
  std::string history;   // 12-character entries, the newest first
  bool busy = false;
  bool virtualMating = false;
  std::string sankuRecord, sankuName;  // kept from the first OpenSanku
  // Called while the last generation loads, so the table grows visibly.
  std::function<void()> onRedraw;
  // Called once per FillParents call, for a progress bar over the slots.
  std::function<void()> onStep;

  int generations() const { return generations_; }
  const KettoSlot& slot(int i) const { return ancestors[static_cast<size_t>(i)]; }

  void ClearSlots();
  // Slot p from an HN record; a number whose record is missing is kept.
  void SetSlotFromHanshoku(int p, std::string_view record, int number);
  // The parents of slot a and all their ancestors, the sire's line first;
  // a parent number 0 is asked of the correction lists.
  void FillParents(int a, int sireNo, int damNo);
  // mode 0: horse key; 1: breeding number text (the sex set before);
  // 2: the kept offspring record. Adds one back entry (not for a record
  // that is no offspring record).
  void LoadKetto(std::string_view key, int mode);
  // The sire in slot 1 and the dam in slot 2, each of its kind; slot 0 and
  // the sex stay empty; no back entry.
  void LoadVirtualMating(std::string_view sire, std::string_view dam, int damKind, int sireKind,
                         std::string_view damName);
  // The loads of the Open operations: the slots emptied, then LoadKetto.
  void OpenUma(std::string_view key);
  void OpenHanshoku(std::string_view number, int subjectSex);
  // The record and the name are kept on the first load, for back steps.
  void OpenSanku(std::string_view record, std::string_view name);
  // The breeding horse of the name and sex as OpenHanshoku; false, with the
  // message, when there is none.
  bool OpenByName(std::string_view name, int subjectSex);
  // The load of a back step (TakeBackStep).
  void Reload(const KettoBackStep& step);
  bool firstLoad = true;  // cleared by the window after its first load

  // Unknown ancestors with a name looked up by that name and filled.
  void ScanByName();

  // The ancestor's breeding number, looked up by name when the slot has
  // none (the slot then takes it); empty when none is found.
  std::string AncestorNumber(int a);
  // The load that goes one table back, taking the two newest entries off;
  // not valid when there is no earlier entry.
  KettoBackStep TakeBackStep();
  bool CanGoBack() const { return history.size() > 23; }

 private:
  int Last() const { return static_cast<int>(ancestors.size()) - 1; }
  bool RedrawsAt(int s) const;
  // Slot i from the horse index entry and the horse's UM record, whose 14
  // pedigree entries fill what the breeding records could not reach.
  void SetSlotFromUma(int i, const UmaIndexEntry& entry);
  void SetSlotFromSanku(int i, std::string_view record);
  void AddHistory(char mode, std::string_view number);
  int generations_;
};

// The breeding number of the breeding horse of that name and sex; empty
// when there is none.
std::string FindHanshokuNumberByName(std::string_view name, int sex);

}  // namespace zelq
