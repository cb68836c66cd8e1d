#pragma once
// "外部指数ファイルへのアクセスチェック": a report that tells the user why an
// external index does or does not reach the race card, line by line, each
// problem marked "★". It never fails; it shows what it found.

#include <string>

namespace zelq {

class RaceCard;

// The name of the running system for the report's first line; tests give a
// fixed one.
class SystemNameSource {
 public:
  virtual ~SystemNameSource() = default;
  virtual std::string ProductName() const = 0;
};
// The system's own description (os-release), as GetWindowsProductName reads it.
const SystemNameSource& HostSystemName();

// The report of card slot `slot` (0 to 3), every line ending with CR LF. It
// loads the slot's definition into the index reader's work slot.
std::string ExtIndexAccessReport(RaceCard& card, int slot, const SystemNameSource& system);
// The report's title: "出馬表用指数:" + the name of the definition in the work slot.
std::string ExtIndexAccessTitle();
// Builds the report and shows it in the data dump window.
void CheckExtIndexFile(RaceCard& card, int slot, const SystemNameSource& system = HostSystemName());

}  // namespace zelq
