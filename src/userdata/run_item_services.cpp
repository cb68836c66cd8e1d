/*
 * Answers run-item queries from the comment stores and from the check lists. A comment that is not
 * found comes back as an empty string, while a check horse that is not found is reported by the
 * return value.
 */
#include "userdata/run_item_services.h"

#include "userdata/check_lists_names.h"
#include "userdata/comment_stores.h"

namespace zelq {

std::string UserRunItemServices::RaceComment(std::string_view raceKey) {
  std::string text;
  return GetRaceComment(raceKey, &text) ? text : std::string();
}

std::string UserRunItemServices::YosKekComment(std::string_view runnerKey, int kind) {
  std::string text;
  return GetYosKekComment(runnerKey, kind, &text) ? text : std::string();
}

std::string UserRunItemServices::KolComment(std::string_view runnerKey, std::string_view mmdd,
                                               int kind) {
  std::string text;
  return GetKolComment(runnerKey, mmdd, kind, false, &text) ? text : std::string();
}

std::string UserRunItemServices::UmaComment(std::string_view horseKey) {
  std::string text;
  return GetUmaComment(horseKey, &text) ? text : std::string();
}

// The key is searched once for the list position, which gives comment and date; the type is looked
// up by the key itself. All three pointers must be valid, as a hit writes through each of them.
bool UserRunItemServices::CheckHorse(std::string_view horseKey, std::string* typeName,
                                        std::string* comment, std::string* date6) {
  const CheckHorseList& list = CheckHorses();
  const int index = list.FindCheckHorse(horseKey);
  // A negative position means the horse is not listed; the outputs keep what they held.
  if (index < 0) return false;
  *typeName = CheckHorseList::CheckHorseTypeName(list.CheckHorseType(horseKey));
  *comment = list.GetCheckHorseComment(index);
  *date6 = list.GetCheckHorseDate(index);
  return true;
}

std::string UserRunItemServices::CheckKettoTypeName(std::string_view sireName) {
  return CheckTypeName(CheckKettoType(sireName), "Type");
}

}  // namespace zelq
