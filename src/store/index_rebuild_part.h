#pragma once
// Rebuilds, repairs and diagnostics that reach across the store: the store
// state's part (store_state.h) that rebuilds the horse index from the horse
// records, the race histories from the stored runner records and a jockey or
// trainer master from its own data file, repairs horse year folders filed
// under the wrong century, deletes the files of a record kind before a
// per-kind rebuild, and writes the diagnostic texts of a horse's index
// entries and of a year of the racing calendar.
//
// A rebuilt file is written whole beside the old one and renamed into place
// only when it is complete, so a stop, a failed write or a crash leaves the
// old file usable and a second rebuild completes the work.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/shared_state.h"

namespace zelq {

class StoreState;
struct UmaIndexEntry;

class IndexRebuildPart : public virtual SharedState {
 public:
  // Asks "馬データのインデックスを更新しますか？"; on Yes rewrites the horse
  // index entries of the birth years first..last from their horse records
  // (records of data kinds "1"-"4"; with `skipDeregistered` not those of
  // deregistered horses, whose entries stay as they are). Stoppable between
  // records. True when every file was rebuilt; false when declined,
  // stopped or a file could not be read or written (shown).
  bool RebuildUmaIndex(int firstYear, int lastYear, bool skipDeregistered);
  // The developer command's offer: only when the part-1 horse file of the
  // birth year four years back holds at least 100 bytes, asks (OK/Cancel)
  // whether to rebuild, and on OK rebuilds the birth years 13 to 2 years
  // back, passing deregistered horses over. True when it rebuilt.
  bool OfferUmaIndexRebuild();
  // Makes the race histories of the birth years first..last anew from the
  // runner records the store holds for their race years (first + 2 to the
  // current year), as the registration makes them; a horse keeps its block
  // number. Stoppable while the records are read. True when every year was
  // rebuilt.
  bool RebuildUmaRaceIndex(int firstYear, int lastYear);
  // At every start (current year 2030 or earlier, a folder "2040" present):
  // moves each year folder i of Y+10..2060 with its four horse files to
  // i-100 when no folder i-100 exists; each move, and each folder left
  // because its target exists, is written to the start-up log.
  void RepairUmaYearFolders();

  // The diagnostic text of every index entry of the entry's key and part
  // (UXCode, UXSex); the entry is left filled from the last one found and
  // UXPtr is -2 while searching.
  std::string DumpUIX(UmaIndexEntry& entry);
  // The lines of the racing calendar's year, sorted and numbered; empty
  // when the year is before 1980, after the current year, or its block
  // cannot be had.
  std::string DumpCalendarYear(int year);

  // Registers the records of the jockey (trainer) master data file again
  // into an emptied master under the current count basis. The old files
  // are kept aside until every record is stored and put back when that
  // fails. True when rebuilt.
  bool RebuildKCMaster(bool trainer);

  // The files that hold the stored records of a record kind ("WF", "BT",
  // "HS"; empty for any other kind), as code page 932 paths.
  std::vector<std::string> KindFiles(std::string_view kind);
  // Deletes them before a per-kind rebuild registers the kind again, and
  // forgets what the store holds of them in memory. False when one could
  // not be deleted.
  bool DeleteKindFiles(std::string_view kind);

 protected:
  // The whole store state, for the routines of the other families.
  virtual StoreState& store() = 0;
};

}  // namespace zelq
