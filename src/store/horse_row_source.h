#pragma once
// HorseRowSource: the store's loaders that the routines which roll a horse
// back to a date call: filling a run from its stored race, finding and
// reading a horse record and decoding it into an O_UD with its run list, and
// resetting a horse's race-card fields. The running program passes the
// store's own loaders (the TVLM operations of the same names); tests pass
// fixtures, so the date rules run without a data folder.

#include <string>
#include <string_view>

#include "store/o_ud.h"
#include "store/os_ud.h"
#include "store/uma_index_entry.h"

namespace zelq {

class HorseRowSource {
 public:
  virtual ~HorseRowSource() = default;
  // Fills a run whose OSStatus is 0 or 2 from its stored race (a race that
  // is not stored leaves OSStatus 254, or 3 when it was 2); 0 when the
  // status is neither (nothing done), else 1.
  virtual int LoadRaceRow(OS_UD& run, std::string_view horseKey) = 0;
  // The entry number of the horse of entry.UXCode (searching by UXSex), or
  // -1; fills the entry.
  virtual int FindHorseByPedigreeNo(UmaIndexEntry& entry) = 0;
  // The horse record of a found entry; false when it cannot be read.
  virtual bool ReadUmaRecord(const UmaIndexEntry& entry, std::string& text) = 0;
  // Fills the horse part of `horse` from a horse record and appends its runs
  // with the end entry; false when the text is no horse record.
  virtual bool DecodeUmaRecord(std::string_view umRecord, O_UD& horse) = 0;
  // Resets the race-card entry fields of a horse.
  virtual void InitUmaRaceRow(O_UD& horse) = 0;
};

// Loads a run that is not loaded yet (OSStatus 0) or marked for a reload (2).
inline void LoadRunIfNeeded(OS_UD& run, std::string_view horseKey, HorseRowSource& rows) {
  if (run.OSStatus == kRunNotLoaded || run.OSStatus == kRunReload) rows.LoadRaceRow(run, horseKey);
}

}  // namespace zelq
