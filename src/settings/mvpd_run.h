#pragma once
// The run of "個人データ移行" (TfmMvpd): the sixteen items that take the
// older edition's personal data over into this program, in the order they
// run, and the memo (memMvpd) they write. The older data are only read.

#include <array>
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

  // Runs the checked items; `stopRequested` is asked before each item
  // (pending messages run there). The error code, 0 when none.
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

  std::string old_;
  std::optional<IniFile> oldIni_;  // the older settings, once read
  AurxMemo& memo_;
  std::string dataFolder_;
  bool dataLooked_ = false;
  int error_ = 0;
};

}  // namespace zelq
