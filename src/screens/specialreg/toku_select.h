#pragma once
// The special-registration window "特別登録出馬表選択" (TfmTTDS): the races of
// one week's special-registration file, the conditions and nominees of the
// chosen race, and what the window opens and writes from there. This is its
// core; its Qt window implements TtdsView and shows what this class holds.

#include <string>
#include <string_view>
#include <vector>

#include "app/window_history.h"
#include "foundation/color.h"
#include "foundation/refresh.h"
#include "screens/specialreg/toku_record.h"

namespace zelq {

// What the core asks of its window.
class TtdsView : public HistoryWindow {
 public:
  // A week was loaded: caption, week label and race grid are redrawn.
  virtual void WeekLoaded() = 0;
  // The shown race changed: labels, nominee list and the tab on top.
  virtual void RaceShown() = 0;
  // The owner that windows opened from here get (the Qt window).
  virtual void* OwnerHandle() = 0;
  // The settings changed: layout, course groups and race grid again.
  virtual void LayoutChanged() {}
};

// One item of the nominee check list.
struct TokuNomineeItem {
  std::string text;  // NomineeItemText
  int key = 0;       // horse key number, 0 without a pedigree number
  bool checked = false;
};

// The texts of the shown race above the nominee list.
struct TokuRaceLabels {
  std::string makeDate, raceName, date, meeting, raceNo, classText, course, count, handicap;
  Color courseColor = 0xFFFFFF;
  bool fullGateKnown = false;
};

// One cell of the race grid.
struct TokuCell {
  std::string text;
  Color brush = 0xFFFFFF;
  Color textColor = 0x000000;
  bool bold = false;
};

class TfmTTDS : public RefreshReceiver {
 public:
  using NodeId = WindowHistory::NodeId;
  // Listens to the refresh broadcast while it lives.
  explicit TfmTTDS(TtdsView& view);
  ~TfmTTDS() override;
  TfmTTDS(const TfmTTDS&) = delete;
  TfmTTDS& operator=(const TfmTTDS&) = delete;

  // Registers the window under `parent` and loads the file; false (the
  // caller closes the window) when nothing was loaded.
  bool OpenTokuFile(std::string_view fileName, NodeId parent);
  // Loads a week file (empty: the open dialog); false when it holds no
  // special registration (the old races are gone then) or none was chosen.
  bool LoadTokuFile(std::string_view fileName);
  // "前週" (-1) and "次週" (+1): the file 3 to 18 days before or after the
  // week; its message when there is none (the shown week stays).
  bool ScanWeek(int direction);
  // The file found 3 to 18 days before (-1) or after (+1) the week; empty
  // when none.
  std::string NeighbourWeekFile(int direction) const;

  int RaceCount() const { return static_cast<int>(races_.size()); }
  const TTDTable& Race(int i) const { return races_[static_cast<size_t>(i)]; }
  const std::string& Line(int i) const { return lines_[static_cast<size_t>(i)]; }
  int ShownRace() const { return shown_; }
  std::string WeekDate6() const { return weekYY_ + weekMmdd_; }
  const std::string& WeekPlaces() const { return weekPlaces_; }
  // "<date>～ (n日間)" above the race list; the window caption.
  std::string WeekLabel() const;
  std::string Caption() const;

  // Selecting a row: the nominee list is rebuilt without checks and the race
  // shown. An index outside the week does nothing.
  void SelectRace(int index);
  void StepRace(int step);  // F3 / F4: nothing past the first or last race
  const TokuRaceLabels& Labels() const { return labels_; }
  std::vector<TokuNomineeItem> Nominees;
  // The checked nominees (0-based), or all of them when none is checked.
  std::vector<int> UsedNominees() const;
  void CheckAll(bool on);

  // The race grid: header texts and cells; DayEndsAfter draws the day lines.
  enum RaceColumn : int {
    kRaceColDate = 0, kRaceColMeeting = 1, kRaceColName = 2, kRaceColAge = 3, kRaceColDistance = 4,
    kRaceColNominees = 5,
  };
  static const std::vector<std::string>& GridHeaders();
  static const std::vector<int>& GridWidths();  // in characters
  TokuCell RaceCell(int row, int column) const;
  bool DayEndsAfter(int row) const;

  // "仮想出馬表": a special-registration card of the shown race with the
  // used nominees. OpenVirtualCardForKey: the race of the key (an invalid key
  // gets its message; a key not in the week does nothing).
  bool OpenVirtualCard();
  bool OpenVirtualCardForKey(std::string_view raceKey);
  // Double click on a nominee: its horse data (or offspring data), or a
  // search by name after a question when it has no pedigree number yet.
  void OpenNominee(int item);
  // "コース図": the course map of the shown race.
  void OpenCourseMap();
  // The shown race's course as the course-group routines take it.
  std::string CourseRaceId() const;

  // Searches over the week (toku_searches.cpp).
  // "１頭検索(馬名入力)": asks the name, then FindHorseByName.
  void ScanOneHorse();
  // The name lists of the clipboard and of a chosen file; their message
  // when no name was kept.
  void ScanListClipboard();
  void ScanListFile();
  // The message of where the horse is nominated (shown); empty on an empty week.
  std::string FindHorseByName(std::string_view name);
  // Names kept from the lines; the result text goes to the long-message window.
  int FindHorseList(const std::vector<std::string>& lines);
  std::string HorseListText(const std::vector<std::string>& names) const;
  std::string BuildDuplicateText() const;
  // Lines "%8.8d" horse key + 18-byte name of the nominees that are check
  // horses / have a horse comment.
  std::vector<std::string> BuildCheckHorseList() const;
  std::vector<std::string> BuildCommentHorseList() const;

  // Outputs (toku_outputs.cpp). Tag: tens 1 with the heading, units 0
  // names, 1 name-sex-age-weight, 2 duplicates, 6 CSV.
  enum RaceTextKind : int { kTextNames = 0, kTextNameDetails = 1, kTextDuplicates = 2, kTextCsv = 6 };
  std::string BuildRaceText(int tag) const;
  // The clipboard items; "有効なデータがありません" for a blank text.
  bool CopyRaceText(int tag);
  // The race text into a file (the CSV items of "本R出力").
  bool WriteRaceText(int tag, std::string_view fileName);
  // Every race of the week into a file ("一括出力"); the shown race stays.
  bool WriteAllRaces(int tag, std::string_view fileName);
  // The same after the save dialog: CSV for the race's CSV items and tag
  // 16 of the week, text otherwise. False when cancelled or not written.
  bool OutputRaceFile(int tag);
  bool OutputAllRaces(int tag);

  // The 24 labels of the function-key guide (F1-F12, Shift+F1-F12).
  static std::vector<std::string> FunctionKeyLabels();

  // A settings change (the layout code) goes to the view.
  void OnRefresh(int code, intptr_t param) override;

  NodeId OwnNode() const { return ownNode_; }
  TtdsView& view() { return view_; }

 private:
  void ShowRace(int index);
  void BuildLabels();
  int OffspringSex(std::string_view block) const;

  TtdsView& view_;
  std::vector<std::string> lines_;
  std::vector<TTDTable> races_;
  int shown_ = -1;
  std::string weekYY_, weekMmdd_, weekPlaces_;
  int days_ = 0;
  TokuRaceLabels labels_;
  NodeId ownNode_ = 0;
};

}  // namespace zelq
