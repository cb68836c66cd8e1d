#pragma once
// The horse master store and the horses' race histories: the store state's
// part (store_state.h) that writes and looks up horse records, their index
// entries and runs, with the index files held in memory.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/shared_state.h"

namespace zelq {

class StoreState;
struct UmaIndexEntry;
class UmaFileCache;

class UmaStorePart : public virtual SharedState {
 public:
  UmaStorePart();
  ~UmaStorePart() override;

  // Horse master store (store/uma_files.h describes its files). A UM record
  // is a horse record as delivered; a part is 1 (males and geldings), 2
  // (females), 0 either, 3 a gelding; "entry" is a horse index entry.
  // True when stored, or when the stored record is as new or newer.
  bool StoreUmaRecord(std::string_view record);
  // All fields zero, UXCode and UXName the text (cut), UXSex the part,
  // UXPtr -1, UXMark "x".
  static void InitUmaIndexEntry(UmaIndexEntry& entry, std::string_view text, int part);
  // Entry number of the horse of UXCode (searching by UXSex), or -1; fills
  // the entry (also for a deleted horse, which gives -1).
  int FindHorseByPedigreeNo(UmaIndexEntry& entry);
  int FindHorseByPedigreeNoStr(std::string_view key, int part, UmaIndexEntry& entry);
  // The youngest horse of the name UXName within the ages; fills the entry.
  bool FindHorseByName(UmaIndexEntry& entry, int lowestAge, int highestAge);
  bool FindHorseByNameDefault(UmaIndexEntry& entry);
  // Fills every field but UXCode from a 64-byte index entry.
  static bool DecodeUmaIndexEntry(UmaIndexEntry& entry, std::string_view udEntry);
  // Decodes and sets UXCode; false for a deleted or hidden horse.
  static bool SetUmaEntryFromIndex(UmaIndexEntry& entry, std::string_view udEntry, int part,
                                   int birthYear);
  // The first 1575 bytes of the horse's record; false (empty) otherwise.
  bool ReadUmaRecord(const UmaIndexEntry& entry, std::string& text);
  bool GetUmaRecordByCode(std::string_view key, int part, std::string& text);
  // The index entry of a UM record; false for no UM record or a record
  // number beyond 16 bits.
  static bool BuildUmaIndexEntry(std::string_view record, std::array<char, 64>& udEntry,
                                 int recordNo);
  bool AppendUmaIndexEntry(std::string_view record, int recordNo);
  bool RewriteUmaIndexEntry(std::string_view record, int recordNo, int entryNo);
  void LogUmaNameChange(std::string_view record, std::string_view oldName);
  // Race histories of horses, as 18-byte runner ids (race id + horse number).
  // Adds or removes the run of a runner (SE) record; true when unchanged or stored.
  bool UpdateJvURIX(std::string_view record);
  int FindUmaRaceBlock(std::string_view key);  // first-block number or -1
  int LoadUmaRaceIndex(std::string_view key, std::vector<std::string>& runnerIds);
  bool RewriteUmaRaceIndex(std::string_view key, int block, std::vector<std::string>& runnerIds);
  bool CreateUmaRaceIndex(std::string_view key, std::string_view runnerId);
  // The runner ids joined: all newest first; before the date newest first;
  // on and after the date oldest first. Dates are "yymmdd".
  void GetUmaRaceKeys(std::string_view key, std::string& ids);
  void GetUmaRaceKeysBefore(std::string_view date6, std::string_view key, std::string& ids);
  void GetUmaRaceKeysAfter(std::string_view date6, std::string_view key, std::string& ids);
  // The horse store's index files, held in memory across calls.
  UmaFileCache& UmaFiles();
  // Reads the horse indexes of a birth year (both parts) and its race-history
  // index into the held copies, where that takes no other copy's place
  // (UmaFileCache::ReadAhead): the program does it for the birth years of
  // the season's runners while it is idle, so that its first race card does
  // not. The number of those files held after.
  int ReadAheadHorseIndexes(int birthYear);

 protected:
  // The whole store state, for the routines of the other families.
  virtual StoreState& store() = 0;

 private:
  std::shared_ptr<UmaFileCache> umaFiles_;
};

}  // namespace zelq
