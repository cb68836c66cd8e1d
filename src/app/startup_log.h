#pragma once
// The start-up log "StartUp.log" in the program folder: one line per step of
// the start, "time stamp" + three blanks + text, code page 932, CR LF. The
// time stamp is "yyyy/mm/dd hh:nn:ss.zzz" of the clock.
//
// Whether the log is written is known only after the settings are read
// (MAIN_WINDOW WindowFlag character 34, or the start asked for it), so lines
// are kept in memory until Decide; when the log is on they are written then,
// replacing an older log, and every later line is appended at once.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/log_line.h"

namespace zelq {

class Clock;
class FileSystem;

class StartupLog {
 public:
  explicit StartupLog(const Clock& clock) : clock_(clock) {}

  // Adds a line. Returns false when an append to the written log failed.
  bool Log(std::string_view text);
  // Turns the log on (writing what was kept, replacing an older log, through
  // `fs`, which later lines use too) or off (dropping it). Returns false when
  // the file cannot be written.
  bool Decide(bool on, FileSystem& fs, const std::filesystem::path& path);

  bool decided() const { return decided_; }
  bool on() const { return on_; }
  // The lines kept before Decide (then empty).
  const std::vector<std::string>& pending() const { return pending_; }

 private:
  const Clock& clock_;
  bool decided_ = false, on_ = false;
  FileSystem* fs_ = nullptr;
  std::filesystem::path path_;
  std::vector<std::string> pending_;
};

}  // namespace zelq
