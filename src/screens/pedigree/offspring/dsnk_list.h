#pragma once
// DsnkList: the offspring list "産駒一覧" (form TfmDsnk) without widgets. Its
// openers set up one question (generations, a sire's or dam's foals through
// the offspring indexes, a breeder's foals, a list of registration numbers,
// horses with a comment word, unregistered local horses); its loaders read
// the stored offspring files into rows (SankuRows); the grid's columns,
// cells and sort are in dsnk_columns.h.
//
// Loaders run inside RunWaited, which the window gives its wait window; a
// stop request keeps the rows loaded so far. Questions and messages go
// through the messenger.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/pedigree/offspring/dsnk_sanku_rows.h"

namespace zelq {

class WaitSession;

// The items of `cbxKikan` "登録時期", in order.
enum DsnkPeriod {
  kPeriodAll = 0,  // 全期間
  kPeriodWeek,     // １週間内
  kPeriod30Days,   // 30日内
  kPeriod90Days,   // 90日内
  kPeriod180Days,  // 180日内
  kPeriodYear,     // １年内
  kPeriodTwoYears  // ２年内
};
inline constexpr int kDsnkPeriods = 7;
std::string DsnkPeriodName(int period);

inline constexpr int kDsnkTabs = 6;
inline constexpr int kDsnkItems = 36;
inline constexpr uint8_t kDsnkNoItem = 255;

class DsnkList : public SankuRows {
 public:
  DsnkList();
  virtual ~DsnkList() = default;

  // ---- openers: each sets Caption and the mode; false: close the screen ----
  // Menu "産駒データ検索": the ages 0..2 unless it searches at once.
  bool OpenAllOffspring(bool searchNow, int tab);
  // Horses whose horse comment holds the word (ages set first).
  bool OpenCommentSearch(std::string_view word, bool keepTab);
  // Mode 10 "産駒リスト一覧": asks for a list file at once.
  bool OpenListFile();
  // A sire's (kind 1) or dam's (kind 2) foals; kind + 10 searches at once.
  bool OpenSankuSearch(int code, std::string_view name, int kind);
  // The horses of joined 8-character keys, shown on `tab`.
  bool OpenKeyText(std::string_view text, int tab);
  bool OpenLocalUnregistered();
  // A breeder's foals of the ages, searched at once.
  bool OpenBreederOffspring(std::string_view name, int code, int highestAge, int lowestAge);

  // ---- commands ----
  // "検索実行" (F10): asks before clearing rows; then the mode's loader.
  void spbReadAllClick();
  // The list file of registration numbers: chosen, read, loaded.
  void mmLoadFromFileClick();
  // "( 検索文字列指定 ：": asks for the comment word.
  void spbEntScanWordClick();
  void SetScanWord(std::string_view word);
  void spbRange1Click() { AgeHigh = AgeLow; }
  void spbRangeAllClick() {
    AgeLow = 0;
    AgeHigh = 99;
  }
  void spbRangeClick();
  // "(%4.4d年産)～" and "(%4.4d年産)" of the ages.
  std::string AgeLowLabel() const;
  std::string AgeHighLabel() const;
  void UpdateTitle();
  // True when the screen may close (the question asked when it holds rows).
  bool CanClose() const;

  // ---- loaders ----
  // Today's date moved back by the chosen period ("yyyymmdd"); a record is
  // taken when its make date is later.
  std::string PeriodStartDate() const;
  void LoadAllOffspring();
  void LoadByParentIndex();
  void LoadByField();
  void LoadByComment(std::string_view word);
  void LoadByRegNumbers(std::vector<std::string> numbers);
  void LoadRegNumberList(std::vector<std::string> numbers);
  void LoadLocalUnregistered();

  // ---- the grid (dsnk_columns.cpp) ----
  void SelectTabColumns();
  int ColumnItem(int column) const;
  int ColumnCount() const;
  // Grid row (1-based) to an index into Rows.
  int RowToIndex(int row) const { return SortAscending ? row - 1 : Count() - row; }
  // Header click: the same item reverses the reading, another one sorts.
  void SortByItem(int item);

  // The wait window around a loader; without a window the job runs with a
  // wait that never stops.
  virtual void RunWaited(const std::function<void(WaitSession&)>& job);
  // The rows changed: the window shows them (grid rows, panels, title).
  virtual void RowsChanged() {}

  // ---- state ----
  std::string Caption;
  std::string Title;
  int ParentCode = 0;
  std::string ParentName;
  std::string CommentWord;
  std::string FieldText;
  int FieldPos = 0;
  int SortItem = -1;
  bool SortAscending = true;
  int Tab = 0;
  std::array<uint8_t, kDsnkItems> Columns{};
  int AgeLow = 0, AgeHigh = 0;
  int AgeMax = 99;  // the spin edits' maxima
  int Period = kPeriodAll;
  bool UmaCommOnly = false;  // ckbUmaComm "馬コメントありのみ"
  bool UmaCommVisible = true;
  std::string ScanWord;         // the hint of lbScanWord
  std::string ScanWordCaption;  // "[未指定は無条件] )" until a word is given
  bool Searched = false;        // Panel2 says "データがありません" rather than the prompt
  bool ListFileControls = false;  // spbOtherFile, mmLoadFromFile shown
  bool ToolBarVisible = true;
  bool ScanCommandVisible = true;  // mmScan
  bool Close2Visible = false;      // spbClose2
  bool ScanSankuNameVisible = true;
  bool ScanBameiVisible = false;  // spbScanBamei "別検索"
  // The last conditions of the name and name-meaning search (dsnk_fuma_search.h).
  std::string SearchName, SearchMeaning;
  int SearchPeriod = 0;

 private:
  // The frame of the scanning loaders: clear, load inside the wait, finish.
  void ScanYears(const std::function<bool(WaitSession&, int age, int sex)>& year);
  // The records of the ages made after the period's start that `take` takes.
  void ScanRecords(const std::function<bool(std::string_view record)>& take);
  void Finish();
  bool ParentIndexSearch(int* brokenAge, int* brokenSex);
};

// A registration-number list file's lines to 10-digit numbers (the lines
// that give no horse key are left out).
std::vector<std::string> RegNumbersOfListLines(std::string_view text);
// The 8-character groups of a key text to 10-digit numbers.
std::vector<std::string> RegNumbersOfKeyText(std::string_view text);

// The function key labels F1..F12, Shift+F1..Shift+F12.
std::array<std::string, 24> DsnkFunctionKeyLabels();

}  // namespace zelq
