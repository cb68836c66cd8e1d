#pragma once
// "基準タイム処理" (TfmDSTX) without its widgets: the year list and the
// operations that move standard times between the store's tables
// (store/stx_part.h) and the two exchange files, the CSV text
// (settings/stx_csv.h) and the older "ST*.DAT" (settings/stx_old_file.h),
// and clear whole years. Messages and questions go through the messenger,
// files are chosen through the common dialogs, progress goes to the
// progress bar.
//
// Every value an import stores is written into the standard-time file as it
// goes (the CSV at once, the older file per year), so a stopped or failed
// run keeps what it stored. After an import or a clearing the store's tables
// are loaded again and the year list rebuilt.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class OldStxImage;

// One item of the year list (clbDSTX).
struct StxYearItem {
  int year = 0;
  int days = 0;       // meeting days of its table
  std::string text;   // Format("%4.4d年 (最大%4d 日分)", year, days)
  bool checked = true;
};

class StxProcessing {
 public:
  // TfmDSTX.LoadYearList: one item per year 1970..this year whose table has
  // a meeting day (with showEmptyYears, every year); all checked.
  void LoadYearList();
  const std::vector<StxYearItem>& years() const { return years_; }
  void SetChecked(size_t index, bool on);
  // "全選択" / "全非選択".
  void CheckAll(bool on);
  // The checked years in list order.
  std::vector<int> CheckedYears() const;

  // "全ての年を読み込む": imports take every year of the input; off, only
  // the checked years.
  bool entryAllYear = true;
  // The developer's "データの無い年も表示".
  bool showEmptyYears = false;
  // Hourglass on / off around the long steps (the dialog sets it).
  std::function<void(bool)> busy;

  // "CSV形式出力" with the menu item's tag (0, 1, 10, 11).
  void pmOutCsvClick(int tag);
  // The export into a chosen file; false when nothing was written.
  bool ExportCsv(std::string_view fileName, int tag);
  // "CSV形式入力": chooses the file and imports it.
  void spbEntryCSVClick();
  void ImportCsv(std::string_view fileName);
  // "旧形式データの読込": chooses the file and imports it.
  void spbEntryByOldFileClick();
  void ImportOldFile(std::string_view fileName);
  // "データクリア".
  void spbClearDataClick();
  // The developer's "旧仕様作成": chooses the file and writes it.
  void spbMakeOldClick();
  void MakeOldFile(std::string_view fileName);

  // lbSTXFName: a full-width blank and the standard-time file's name.
  static std::string StxFileLabel();

 private:
  bool YearChecked(int year) const;
  bool YearTaken(int year) const { return entryAllYear || YearChecked(year); }
  void Busy(bool on) const {
    if (busy) busy(on);
  }
  // The end of an import or clearing: the tables loaded again and the list rebuilt.
  void Reload();

  std::vector<StxYearItem> years_;
};

}  // namespace zelq
