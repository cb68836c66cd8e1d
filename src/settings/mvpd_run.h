#pragma once
// The run of "個人データ移行" (TfmMvpd): the sixteen items that take the
// older edition's personal data over into this program, in the order they
// run, and the memo (memMvpd) they write. The older data are only read.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/ini_file.h"

namespace zelq {

class AurxMemo;

inline constexpr int kMvpdItemCount = 16;

struct MvpdItem {
  const char* box;         // the check box's name
  const char8_t* caption;  // its text
};
// In the order they run.
const std::array<MvpdItem, kMvpdItemCount>& MvpdItems();

inline constexpr int kMvpdNoDataFolder = 101;
inline constexpr int kMvpdDataFolderMissing = 102;

class MvpdRun {
 public:
  // `oldFolder`: the older edition's program folder, ending in "/".
  MvpdRun(std::string oldFolder, AurxMemo& memo);

  // Runs the checked items; `stopRequested` is asked before each item and
  // before each file an item reads or copies (pending messages run there).
  // The error code, 0 when none.
  int Run(const std::array<bool, kMvpdItemCount>& checked,
          const std::function<bool()>& stopRequested = {});

  // A value of the older settings file; empty when absent or unreadable.
  std::string ReadOldIni(std::string_view section, std::string_view key);
  // The older data folder, looked up once; false with the error code set.
  bool GetOldDataFolder();
  // Copies the files of `from` matching `mask` into `to`; false when a
  // folder or copy failed.
  bool CopyMatchingFiles(const std::string& from, std::string_view mask, const std::string& to);
  // CopyMatchingFiles over the year folders of "KCOM_DATA/" from 1980 on.
  void CopyYearFolders(std::string_view mask);
  // The older additional times of the folder into the additional-time store.
  void MigrateAddedTimes(const std::string& sdata);

  int error() const { return error_; }

  // The bound of an older file read or copied (a list, a settings file, a
  // data file).
  static constexpr uintmax_t kMaxOldFileBytes = uintmax_t{64} << 20;
  // Whether an older file may be read: a regular file within the bound. A
  // device or a named pipe that the old settings name would be read without
  // end.
  static bool ReadableOldFile(const std::string& path);
  // A [MARK] value cut to what the setting holds (whole characters).
  static std::string BoundMarkValue(std::string_view key, std::string_view value);
  const std::string& dataFolder() const { return dataFolder_; }

 private:
  void RunItem(int item);
  void LoadCheckList(int item);
  void CopyCheckFlags(int item);
  // A [MARK] value of the older settings, reported in the memo as read or
  // with `missing`; empty when absent.
  std::string ReadReported(std::string_view key, const std::string& missing);
  void TakeCheckTypes();
  void TakeRaceMarks();
  void TakeUmaMarks();
  void TakeHistories();
  void TakeAddedTimes();
  void CopyMdata(std::string_view mask);
  // The older data folder's sub-folder in any case ("MDATA" ...), "/" ended.
  std::string OldSub(std::string_view name) const;
  void NotFound();
  // "中止" pressed: asked between the files of an item too.
  bool Stopping();

  std::string old_;
  std::optional<IniFile> oldIni_;  // the older settings, once read
  AurxMemo& memo_;
  std::string dataFolder_;
  bool dataLooked_ = false;
  std::function<bool()> stopRequested_;
  bool stopped_ = false;
  int error_ = 0;
};

}  // namespace zelq
