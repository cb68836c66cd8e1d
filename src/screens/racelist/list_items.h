#pragma once
// The list items of the race list grids: codes 0 to 252, one per column kind.
// ListItemCaption gives a column's title; PaintListItem what a data cell of the
// column shows for one row: the text (kListSkip when the item drew itself),
// centring, font and background. No widgets here: the grid hands in the row,
// the previous-run row, the window's state and its drawing hooks, and paints
// what comes back. The three-line display and the list outputs use the same
// answers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/color.h"
#include "screens/racelist/horse_group.h"
#include "store/os_ud.h"

namespace zelq {

inline constexpr int kListItemCount = 253;
// The cell text that asks the grid to draw nothing.
inline constexpr std::string_view kListSkip = "*SKIP*";

// "MS UI Gothic" cells take the configured Japanese font of the screens.
enum class ListFont { kGrid, kUiGothic };

struct ListCell {
  std::string text;
  bool centred = false;
  Color font = 0;        // text colour; starts as the base colour
  ListFont fontName = ListFont::kGrid;
  bool bold = false;
  Color back = 0;        // starts as the base background
};

// The window's parts that the items read beyond the rows. Every member has a
// neutral answer (no group, no comments, no work data, no search text), so
// the items work before those parts are built.
class ListItemSource {
 public:
  virtual ~ListItemSource() = default;
  // The group entry of the horse and its index in the group; nullptr when the
  // horse is not in the group.
  virtual const TUList* FindGroupHorse(std::string_view horseKey, int* index);
  // The owner name of group entry `index` for the row's repeat number.
  virtual std::string GroupRowSubText(int index, int repeat);
  // The comment texts of items 74-83, 143-147, 233 and 234 for the row.
  virtual std::string CommentItemText(int item, size_t row);
  // The window's mark/search text matches `text`.
  virtual bool MatchesSearchText(std::string_view text);
  // Work data 0-3 for the row's race.
  virtual std::string LookupWorkDataText(int list, size_t row);
};

// A source whose group answers come from the window's horse group.
class GroupItemSource : public ListItemSource {
 public:
  // REQUIRES: `group` outlives the source.
  explicit GroupItemSource(const HorseGroup& group) : group_(group) {}
  const TUList* FindGroupHorse(std::string_view horseKey, int* index) override;
  std::string GroupRowSubText(int index, int repeat) override;

 private:
  const HorseGroup& group_;
};

// The grid's drawing class for the items that draw themselves.
class ListCellCanvas {
 public:
  virtual ~ListCellCanvas() = default;
  // Draws the labels of the course-group codes (4 characters each) into the
  // cell.
  virtual void DrawCourseGroupLabels(std::string_view codes) = 0;
};

// The window's switches and the settings that the items read.
struct ListItemState {
  int listMode = 4;
  bool dispKakutei = true;     // "確定着順で表示(戦歴)"
  int zenLoaded = 0;           // 0 none, 1 previous runs, 2 next runs
  bool groupLoaded = false;
  int extIndexKind = 0;
  int extIndexFormat4 = 0;
  bool useJisoku = false;      // "速度を時速で表示する"
  bool trackIO = false;        // the loop letter in the distance items
  // Settings of the main window.
  bool developerMode = false;
  int layoffWeeks = 10, longLayoffWeeks = 26;
  int timeTextStyle = 0;
  int hoseiScheme = 0;
  bool hoseiUseAddTime = false;
  bool commentGothic = false;
  bool checkHorseNameBg = false;
};

// The settings part of the state as the settings hold them now.
void ReadListItemSettings(ListItemState& state);

// One data cell. `prev` is the previous-run row of the same index, nullptr
// when the previous runs have no entry there. Items 165 and 251 complete the
// row's horse entry. `canvas` may be nullptr (text outputs).
struct ListCellInput {
  int item = 0;
  OS_UD* row = nullptr;
  const OS_UD* prev = nullptr;
  size_t rowIndex = 0;
  int gridRow = 0;
  Color baseFont = 0;
  Color baseBack = 0xFFFFFF;
};
ListCell PaintListItem(const ListCellInput& in, const ListItemState& state, ListItemSource& source,
                       ListCellCanvas* canvas = nullptr);

// The caption of an item (the grid header and the formatted-text header);
// empty outside 0..252.
std::string ListItemCaption(int item);
// The title as the grids show it: the horse-mark items give their slot's
// symbol, the time-series odds items "[n] " and their condition's timing
// text when it has one.
std::string ListItemShownTitle(int item);

// Horse-mark slot (1-8) of a horse-mark item (12, 130, 131, 176-180) and of
// a previous-run one (55, 132, 133, 181-185); 0 for others.
int UmaMarkSlotOfListItem(int item);
int ZenMarkSlotOfItem(int item);

// The 83 items that read the previous-run row, ascending.
inline constexpr int kPrevRunItemCount = 83;
const std::array<int, kPrevRunItemCount>& PrevRunItems();
bool IsPrevRunItem(int item);

// The speed as shown: metres per second, or km/h with "速度を時速で表示する".
double SpeedForDisplay(double metresPerSecond, const ListItemState& state);

}  // namespace zelq
