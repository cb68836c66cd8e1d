#pragma once
// The access check of an external index: a report that tells the user, line
// by line, why an index does or does not reach a screen for one race, each
// problem marked "★". The race card and the results window build it with
// their own screen names, runners and hints; it never fails.
//
// It loads the definition into the reader's work slot 2 (where the screens'
// lookups read it) and leaves it there.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// The name of the running system for the report's first line; tests give a
// fixed one.
class SystemNameSource {
 public:
  virtual ~SystemNameSource() = default;
  virtual std::string ProductName() const = 0;
};
// The system's own description (os-release), as GetWindowsProductName reads it.
const SystemNameSource& HostSystemName();

// One runner's line: its name (blanks removed, at most 36 bytes), the value
// the screen reads, its rank (above 0: read) and the value type.
struct ExtIndexAccessRunner {
  std::string name;
  int32_t value = 0;
  int rank = 0;
  int valueType = 0;
};

struct ExtIndexAccessRequest {
  std::string switchLine;  // "出馬表への外部指数表示指定：" and the like (code page 932)
  std::string indexLabel;  // "出馬表用外部指数[" and the like
  int indexNo = 1;         // the number shown in the label
  int definition = 0;      // 1-based; below 1 the mining index
  bool switchOn = false;
  std::string raceKey, mmdd, date6;
  // Written instead of the runner lines when not empty (a card whose gate
  // order is not fixed).
  std::string notReadyLine;
  // The runners, asked for once the definition is loaded and the file exists.
  std::function<std::vector<ExtIndexAccessRunner>()> runners;
  // The lines after "all read" and its empty line.
  std::vector<std::string> allReadHints;
  // Empty lines before the advice of a large file.
  int adviceBlankLines = 1;
};

// The report, every line ending with CR LF.
std::string BuildExtIndexAccessReport(const ExtIndexAccessRequest& request, const SystemNameSource& system);
// The data dump window's title: "出馬表用指数:" + the name in the work slot.
std::string ExtIndexAccessTitle();
// Lines of `text` that begin with `id` or carry it after two characters
// (letters compared in upper case).
int CountRaceIdLines(std::string_view text, std::string_view id);

}  // namespace zelq
