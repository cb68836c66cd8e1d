#pragma once
// The CSV line of a run (OS_UD) made of the items the user picked for the
// meeting-results output ("開催成績CSV出力項目の設定"): an item list is a byte
// string, each byte one item code 0 to 97 (RunItemTitle gives the titles in
// code order); codes above 97 give an empty field. Text items go through the
// shared CSV quoting rule. The same file holds the seven pedigree fields of
// a horse: owner, breeder, sire, dam, dam's sire, coat colour and birth date
// "yymmdd".
//
// Inputs beside the run: the race's RA record (race name, first prize) and
// the text of all its SE records, runner n at (n - 1) x 555 (owner names).
// The horse record (UM) is read once per line, at the first item that needs
// it (83-85 sire and dams, 82 breeder, 96-97 sire types); a record that does
// not begin with "UM" counts as none and those items are empty.

#include <string>
#include <string_view>

#include "store/o_ud.h"
#include "store/os_ud.h"

namespace zelq {

inline constexpr int kRunItemCount = 98;

// What the items read beyond the store: the user's comments and check lists,
// from the layers that keep them. Every answer may be empty.
class RunItemServices {
 public:
  virtual ~RunItemServices() = default;
  virtual std::string RaceComment(std::string_view raceKey) = 0;                   // item 31
  virtual std::string YosKekComment(std::string_view runnerKey, int kind) = 0;     // 77, 78
  virtual std::string KolComment(std::string_view runnerKey, std::string_view mmdd,
                                 int kind) = 0;                                    // 79, 80
  virtual std::string UmaComment(std::string_view horseKey) = 0;                   // 88
  // The check horse of a horse key: its type name, comment and date
  // "yymmdd"; false when the horse is not a check horse.
  virtual bool CheckHorse(std::string_view horseKey, std::string* typeName, std::string* comment,
                          std::string* date6) = 0;                                 // 89-91
  // The check-sire type name of a sire name (default prefix "Type").
  virtual std::string CheckKettoTypeName(std::string_view sireName) = 0;          // 96, 97
};

// The title of item code 0..97; empty for other codes.
const std::string& RunItemTitle(int code);

// The first `count` items of the list, separated by commas. Without
// services the comment and check-list items are empty.
std::string UmaRunItemsCsv(std::string_view raceRecord, std::string_view runnerRecords,
                           std::string_view items, const OS_UD& run, int count,
                           RunItemServices* services = nullptr);

// The pedigree fields of a horse record (UM) and of a decoded horse.
std::string UmaRecordPedigreeCsv(std::string_view horseRecord);
std::string UmaRowPedigreeCsv(const O_UD& horse);

}  // namespace zelq
