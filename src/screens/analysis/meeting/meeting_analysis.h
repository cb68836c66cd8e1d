#pragma once
// MeetingAnalysis: the meeting analysis "開催分析" (form `TfmDRNK`) without
// widgets. It holds the tallies (meeting_analysis_tallies.h), the screen's
// state and options, and gives the window what its person grid shows: the
// layout values of the view (SetView, Relayout), the column items of the tab,
// the display list after the filters, the sort, every cell with its colours,
// and the status texts. The race-class and runner-class views read the
// tallies directly.
//
// Settings: [DRNK] WindowFlag (14 characters) and DispFieldFlag1-4 (the ★
// layouts) are read from the main form's copies when the screen is made and
// written back when it goes (LoadSettings, SaveSettings).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/enlarge_switches.h"
#include "foundation/color.h"
#include "screens/analysis/meeting/meeting_analysis_items.h"
#include "screens/analysis/meeting/meeting_analysis_tallies.h"

namespace zelq {

inline constexpr int kDrnkScreenNo = 70;  // the meeting analysis in the screen list

// [DRNK] WindowFlag characters (1-based).
namespace drnk_flag {
inline constexpr int kDigits = 1;        // "0" automatic, "5" fixed
inline constexpr int kPlaceColumns = 2;  // "4" or "6"
inline constexpr int kStripes = 3;
inline constexpr int kOutputUnits = 4;  // "　[設定] 単位等を付ける(HTML,CSV)"
inline constexpr int kCsvNames = 5;     // "　[設定] 項目名を付加する(CSV)"
inline constexpr int kTab = 6;          // two digits
inline constexpr int kFlash = 8;        // "速報成績も集計対象にする"
inline constexpr int kHighSpeed = 9;    // set by the settings dialog
inline constexpr int kAddedPrize = 11;  // "賞金に付加賞金も追加する"
inline constexpr int kUnderline = 12;
// "この画面の表以外の文字等をを拡大する": the analysis's switch in the screen list.
inline constexpr int kLarge = EnlargeSwitchCharacter(kDrnkScreenNo);
}  // namespace drnk_flag

// Source modes.
namespace drnk_source {
inline constexpr int kMeetings = 0;
inline constexpr int kRaceList = 1;
inline constexpr int kDays = 2;
}  // namespace drnk_source

// One person of the race the user came from: "%5.5d0" jockeys, "%5.5d1"
// trainers, "%8.8d4" sires, "%6.6d5" owners, with its horse number.
struct DrnkParticipant {
  std::string key;
  int horseNumber = 0;
};
// The participants of a race from its runner records (SE, 555 bytes apart,
// `count` of them): jockey, trainer, sire (when the horse data knows it) and
// owner of each runner.
std::vector<DrnkParticipant> ParticipantsOfRace(std::string_view runners, int count);

// One drawn cell. A `plain` background takes the row's colour (stripes);
// `uiFont` draws in the UI font rather than the grid's.
struct DrnkCell {
  std::string text;
  Color font = 0;
  Color back = 0;
  bool plain = true;
  bool uiFont = false;
};

// What the window lays out for a view.
struct DrnkLayout {
  int fontUnit = 0;
  int rowHeight = 0;               // all three grids
  int totalsHeight = 0;            // the class view's totals grid
  bool highlightVisible = false;   // "参戦者のハイライト表示"
  bool memberOnlyVisible = false;  // "参戦者のみ"
  bool personPanel = false;
  bool classPanel = false;         // the race-class and runner-class views
  bool areaFilterVisible = false;  // "所属限定", jockeys and trainers
  bool starButtonVisible = false;  // "★項目設定" on a ★ tab
  std::vector<int> columnWidths;   // pixels, one per item code
  int fixedCols = 0;
  int rowCount = 0;
  int fixedRows = 0;
  bool emptyPanel = false;
  std::string emptyText;
};

class MeetingAnalysis {
 public:
  // The creation state: source mode 0, the jockey view, sorted by 着別度数;
  // the settings read and the ★ layouts prepared.
  MeetingAnalysis();

  void LoadSettings();
  void SaveSettings() const;

  // The tallies' reading options from the screen's, before a reading.
  void PrepareReading();
  // Empties the tallies and the display list.
  void ClearTallies();

  // The settings menu: the order basis (0 "確定着順", 1 "入線順位") says that
  // it counts from the next reading; the place columns (4 or 6) and digits
  // (0 automatic, 5 fixed) re-lay the grid.
  void SetOrderBasis(int basis);
  void SetPlaceColumns(int columns);
  void SetDigits(int fixedDigits);

  // Switches the view (drnk_view); false for the sire view in high-speed
  // mode or a view out of range.
  bool SetView(int view);
  void Relayout();
  // The person list of the view, or nullptr for the class views.
  const DrnkPersonList* PersonList() const;

  // Filters of the person views; each rebuilds the display list and sorts
  // it again.
  void SetSection(int tag);
  void SetAreaFilter(int area);
  void SetMinRuns(int runs);
  void SetMemberOnly(bool on);
  void SetTab(int tab);
  void ApplyFilters();

  // A header click on the column of `item` (順位 sorts as 名前); nothing
  // when it is the sort item already. −1 restores the reading order.
  void SortRows(int item);
  // The current sort applied again.
  void Resort();

  int DigitWidth() const;  // of the 着別度数 numbers
  int DosuWidth() const;   // of the 着別度数 text
  bool MemberOnlyVisible() const;
  // The participant key of a person of the view.
  std::string ParticipantKey(const KAKC_RD& p) const;

  int RowCount() const { return static_cast<int>(rows.size()); }
  // The person of display row `row` (0-based).
  KAKC_RD& RowPerson(int row);
  // The header cell of column `col` and the cell of display row `row`.
  DrnkCell HeaderCell(int col) const;
  DrnkCell Cell(int col, int row);
  // The grid's edit text of a cell (what a copy of the cell takes): the
  // comment in the comment column when `request` is "コメント", the short
  // name (blanks removed as the output option says, at most 36 bytes) in the
  // name column; empty elsewhere.
  std::string EditText(int col, int row, std::string_view request);
  // The text the rows are sorted by in column `item`.
  std::string SortKey(KAKC_RD& p, int item);
  // The sire's name, read on first need.
  const std::string& SireName(KAKC_RD& sire) const;

  // The left and right panels of the status bar.
  std::string StatusLeft() const;
  std::string StatusRight() const;

  MeetingAnalysisTallies tallies;
  int sourceMode = drnk_source::kMeetings;
  int view = drnk_view::kJockeys;
  int sectionTag = 0;
  int areaFilter = 0;  // 0 "無し", 1 "関東", 2 "関西", 3 "地方", 4 "海外"
  int minRuns = 1;
  bool memberOnly = false;
  bool highlight = true;  // "参戦者のハイライト表示"
  int sortItem = person_item::kDosu;
  int classSortKey = 0;
  int orderBasis = 0;  // 0 "確定着順", 1 "入線順位"
  int placeColumns = 4;
  int digits = 0;  // 0 automatic, 5 fixed
  bool highSpeed = false;
  bool keepFlash = false;
  int meetingLimit = 99999;
  int tab = 0;
  bool stripes = false, outputUnits = false, csvNames = false, flash = false, addedPrize = false;
  bool underline = false, large = false;
  std::array<std::string, 4> userLayouts;
  std::vector<DrnkParticipant> participants;
  std::vector<int> itemCodes;  // the column items of the tab
  std::vector<int> rows;       // display list: positions in the view's person list
  DrnkLayout layout;

 private:
  void SetRowCount();
  int HorseNumberOf(const std::string& key, bool* more) const;
};

}  // namespace zelq
