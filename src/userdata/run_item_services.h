#pragma once
// The user's own data for the run items of the meeting-results CSV
// (store/run_items_csv.h): race, forecast and result, KOL and horse
// comments from the comment stores; the check horse and the sire types
// from the check lists.

#include "store/run_items_csv.h"

namespace zelq {

class UserRunItemServices final : public RunItemServices {
 public:
  std::string RaceComment(std::string_view raceKey) override;
  std::string YosKekComment(std::string_view runnerKey, int kind) override;
  std::string KolComment(std::string_view runnerKey, std::string_view mmdd, int kind) override;
  std::string UmaComment(std::string_view horseKey) override;
  bool CheckHorse(std::string_view horseKey, std::string* typeName, std::string* comment,
                  std::string* date6) override;
  std::string CheckKettoTypeName(std::string_view sireName) override;
};

}  // namespace zelq
