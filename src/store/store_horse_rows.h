#pragma once
// The date rules of a horse (uma_date_rules.h, uma_as_of_date.h) over the
// store's own loaders: StoreHorseRows hands them the store state's race
// rows, horse index, horse records and horse decoding, and the overloads
// below are the routines as the screens call them, without a source.

#include <string_view>

#include "store/horse_row_source.h"
#include "store/o_ud.h"
#include "store/os_ud.h"

namespace zelq {

class StoreHorseRows : public HorseRowSource {
 public:
  int LoadRaceRow(OS_UD& run, std::string_view horseKey) override;
  int FindHorseByPedigreeNo(UmaIndexEntry& entry) override;
  bool ReadUmaRecord(const UmaIndexEntry& entry, std::string& text) override;
  bool DecodeUmaRecord(std::string_view umRecord, O_UD& horse) override;
  void InitUmaRaceRow(O_UD& horse) override;
};

int TrimUmaRunsAfterDate(O_UD& horse, std::string_view date6, bool skip);
int RebuildUmaRunsToDate(O_UD& horse, std::string_view date6, bool skip);
void LoadUmaAsOfDate(O_UD& horse, std::string_view date8);
bool LoadUmaRaceRecord(std::string_view horseKey, std::string_view runnerKey);
bool IsClassDropRun(const OS_UD& run);

}  // namespace zelq
