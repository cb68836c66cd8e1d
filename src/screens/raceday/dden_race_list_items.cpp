/*
 * Turns a race's codes and the facts gathered about it into the texts and colours of a list row,
 * and settles which columns, rows and widths the list has. BuildListColumns gives the item codes
 * in display order, ListRowIndex maps a grid row to a race, and ListHeaderCell or RaceListCell
 * then gives the look of one cell. The result of RaceInterval reaches RaceListCell through
 * ListRaceFacts. The item code ties these together: it indexes the item table and the hidden
 * flags, and selects the cell's case. Column widths are the one thing stored from here.
 */
#include "screens/raceday/dden_race_list_items.h"

#include "foundation/code_chars.h"
#include "foundation/column_widths.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/meeting_area.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/raceday/dden_race_result_state.h"

namespace zelq {
namespace {

// Colours of the list ($BBGGRR).
constexpr Color kListBlack = 0x000000;
constexpr Color kListWhite = 0xFFFFFF;
constexpr Color kListRed = 0x0000FF;
constexpr Color kListBlue = 0xFF0000;
constexpr Color kListGreen = 0x008000;
constexpr Color kListMaroon = 0x000080;
constexpr Color kListGrey = 0x808080;
constexpr Color kListSilver = 0xC0C0C0;
constexpr Color kListYellow = 0x00FFFF;
constexpr Color kListPaleGrey = 0xE0E0E0;       // #E0E0E0
constexpr Color kListPaleYellow = 0x80FFFF;     // #FFFF80
constexpr Color kListPaleGreen = 0x80FF80;      // #80FF80
constexpr Color kListPaleRed = 0x8080FF;        // #FF8080
constexpr Color kListPaleAqua = 0xFFFF80;       // #80FFFF
constexpr Color kListLightAqua = 0xFFFFC0;      // #C0FFFF
constexpr Color kListWin5 = 0xFFC0FF;           // #FFC0FF
constexpr Color kListWin5Passed = 0xFF80FF;     // #FF80FF
constexpr Color kListPassed = 0xD8D8D8;         // #D8D8D8
constexpr Color kListHeader = 0x408000;         // #008040
constexpr Color kListSortHeader = 0x00FF00;     // #00FF00

// Indexed by item code, so the entries must keep the order of RaceListItemCode; the order on
// screen comes from kListOrder. Items 20 to 27 have an empty header because ListItemHeader builds
// theirs from the mark symbol.
const ListItemInfo kListItems[kRaceListItemCount] = {
    {u8"場所(固定)", u8"場所", 4},
    {u8"レース番号(固定)", u8"Ｒ", 2},
    {u8"レース名", u8"レース", 12},
    {u8"距離", u8"コース", 6},
    {u8"頭数", u8"頭", 2},
    {u8"買い目", u8"買", 2},
    {u8"発走時刻", u8"発走", 5},
    {u8"レース印１", u8"R印1", 4},
    {u8"映像", u8"映", 2},
    {u8"チェック馬頭数", u8"Ｃ馬", 4},
    {u8"レースコメント", u8"レースコメント", 24},
    {u8"レース間隔", u8" 間", 3},
    {u8"レース印２", u8"R印2", 4},
    {u8"レース印３", u8"R印3", 4},
    {u8"馬場状態", u8"状", 2},
    {u8"天候", u8"天候", 4},
    {u8"馬体重/成績取得状態", u8"成", 2},
    {u8"コースグループマーク", u8"ｺｰｽﾏｰｸ", 7},
    {u8"コースグループマークS", u8"ｺｰｽﾏｰｸS", 4},
    {u8"出馬投票時の除外頭数", u8"除", 2},
    {u8"馬印１数", u8"", 2},
    {u8"馬印２数", u8"", 2},
    {u8"馬印３数", u8"", 2},
    {u8"馬印４数", u8"", 2},
    {u8"馬印５数", u8"", 2},
    {u8"馬印６数", u8"", 2},
    {u8"馬印７数", u8"", 2},
    {u8"馬印８数", u8"", 2},
    {u8"パドック映像", u8"パ", 2},
};

// The list's default order of the items.
constexpr int kListOrder[kRaceListItemCount] = {0,  1,  2,  3,  18, 14, 15, 4,  19, 5,
                                                6,  11, 7,  12, 13, 9,  20, 21, 22, 23,
                                                24, 25, 26, 27, 16, 28, 8,  17, 10};

// RaceInterval uses this to leave such races out of the intervals, and RaceListCell to blank their
// video cells.
bool ListVoid(const RaceTable& race) { return IsCancelledKind(race.DataKind); }

// The mark is read by position: byte 0 blank means nothing to show, byte 1 is the colour code,
// bytes 2 to 5 are the text. A string under 6 bytes is left alone too, so the cell keeps the look
// it came with.
void ListMarkCell(const std::string& mark, ListCellLook& look) {
  if (mark.size() < 6 || mark[0] == ' ') return;
  const int code = CodeCharToInt(mark[1]);
  look.brush = CellColorOfCode(code);
  look.textColor = CellTextColorOfCode(code);
  look.text = mark.substr(2, 4);
}

// The first source that has something to say wins: a data kind of '9', then the result state, then
// the body weights, then the remaining data kinds. If none applies the cell stays empty on its
// background.
void ListResultCell(const RaceTable& race, const ListRaceFacts& facts, ListCellLook& look) {
  if (race.DataKind == '9') {
    look.text = SJ(u8"止");
    look.brush = kListYellow;
    return;
  }
  const char s = race.ResultState;
  switch (s) {
    case '0':
      look.text = SJ(u8"削");
      look.textColor = kListWhite;
      look.brush = kListRed;
      return;
    case '1':
      look.text = SJ(u8"仮");
      look.textColor = kListGrey;
      return;
    case '2':
      look.text = SJ(u8"出");
      look.textColor = kListSilver;
      return;
    case '3':
    case '4':
      look.text = SJ(u8"速");
      look.brush = kListPaleYellow;
      return;
    case '5':
      look.text = SJ(u8"全");
      look.brush = kListPaleGreen;
      return;
    case '6':
      look.text = SJ(u8"確");
      look.brush = kListLightAqua;
      return;
    case '7':
      look.text = SJ(u8"確");
      return;
    case '9':
      look.text = SJ(u8"止");
      look.brush = kListYellow;
      return;
    // A blank or NUL state tells nothing, so these two alone leave the switch and go on to the
    // weaker signs below.
    case ' ':
    case '\0':
      break;
    default:
      // A state without a case of its own shows its raw character, for example "?A" for 'A',
      // instead of passing for an empty one.
      look.text = std::string("?") + s;
      look.brush = kListYellow;
      return;
  }
  // Reached only without a result state, so the weights sign disappears as soon as a state is set.
  if (facts.today && facts.bodyWeights) {
    look.text = SJ(u8"体");
    look.textColor = kListGrey;
    return;
  }
  if (race.DataKind == '0') {
    look.text = SJ(u8"削");
    look.textColor = kListWhite;
    look.brush = kListRed;
  } else if (race.DataKind == '1') {
    look.text = SJ(u8"仮");
    look.textColor = kListGrey;
  }
}

// The last decimal digit picks the text, so 2 and 12 both show the circle. A negative state is
// handled first because its remainder could not index the table.
void ListVideoCell(int state, ListCellLook& look) {
  if (state < 0) {
    look.text = SJ(u8"×");
    look.brush = kListYellow;
    return;
  }
  static const char8_t* const kCells[] = {u8"　", u8"－", u8"○", u8"CK"};
  const int n = state % 10;
  // Digits 4 to 9 have no entry and leave the text empty; RaceListCell relies on this when it
  // passes 14.
  if (n < 4) look.text = detail::SjisFromU8(kCells[n]);
  if (state == 1 || state == 11) look.textColor = kListGrey;
}

// Indexed by the codes of ParallelItemCode, which differ from the list's: 8 is the third race mark
// here but the video in kListItems. An index must not be carried from one table to the other.
const char8_t* const kParallelItemCaptions[kParallelItemCount] = {
    u8"レース番号", u8"レース名", u8"コース", u8"頭数", u8"買い目", u8"発走時刻", u8"レース印１",
    u8"レース印２", u8"レース印３", u8"レース映像", u8"チェック馬頭数", u8"レースコメント",
    u8"馬場状態", u8"天候", u8"馬体重/成績取得状態", u8"ｺｰｽグループマーク", u8"コースグループマークS",
    u8"出馬投票時の除外頭数", u8"馬印１数", u8"馬印２数", u8"馬印３数", u8"馬印４数", u8"馬印５数",
    u8"馬印６数", u8"馬印７数", u8"馬印８数", u8"パドック映像"};

}  // namespace

const char8_t* ParallelItemCaption(int item) {
  return item >= 0 && item < kParallelItemCount ? kParallelItemCaptions[item] : u8"";
}

bool SetItemShown(std::string& hidden, int item, bool shown, bool parallel) {
  // The items below `first` are the fixed ones: 0 and 1 in the list, 0 to 2 in the parallel grids.
  const int first = parallel ? 3 : 2;
  const int count = parallel ? kParallelItemCount : kRaceListItemCount;
  if (item < first || item >= count) return false;
  const std::string_view full = parallel ? kDefaultParallelHidden : kDefaultListHidden;
  // A short flag string gets the missing tail of the defaults, which makes the indexing below
  // valid. With 11 stored list flags, for example, the last 18 of the 29 defaults are added and
  // the stored ones stay.
  if (hidden.size() < full.size()) hidden += full.substr(hidden.size());
  const char flag = shown ? '0' : '1';
  if (hidden[static_cast<size_t>(item)] == flag) return false;
  hidden[static_cast<size_t>(item)] = flag;
  return true;
}

bool ListWidthKept(int item) { return item == 7 || item == 12 || item == 13 || item == 17 || item == 18; }

namespace {
constexpr std::string_view kListWidthPrefix = "008000";
// The item is padded to six digits, so item 7 gives "008000000007". The shared prefix lets
// SaveListColumnWidths clear all widths of the list at once.
std::string ListWidthKey(int item) { return std::string(kListWidthPrefix) + StrFormat("%6.6d", item); }
}  // namespace

int StoredListColumnWidth(int item, int limit) {
  return ListWidthKept(item) ? GetColWidth(ListWidthKey(item), limit) : 0;
}

// A width equal to its default is not written, so a column set back to its default loses its
// stored entry and follows the layout again. A kept item missing from `columns` loses its entry as
// well.
void SaveListColumnWidths(const std::vector<ListColumnWidth>& columns) {
  std::vector<std::string> lines;
  for (const ListColumnWidth& c : columns) {
    if (ListWidthKept(c.item) && c.width != c.defaultWidth) lines.push_back(ColWidthLine(ListWidthKey(c.item), c.width));
  }
  // Clearing must come before writing, because the new lines carry the same prefix and would be
  // removed with the old ones.
  ClearColWidths(kListWidthPrefix);
  for (const std::string& line : lines) SetColWidth(line);
}

int StretchedCommentWidth(int gridWidth, int otherColumns, int scrollBar, int columnCount, int defaultWidth) {
  // For example, 1000 - 800 - 17 - 20 - 7 leaves 156, which is used; with 880 for the other
  // columns only 76 is left and the default is taken.
  const int rest = gridWidth - otherColumns - scrollBar - columnCount - 7;
  return rest < 80 ? defaultWidth : rest;
}

const ListItemInfo& ListItem(int item) {
  return kListItems[item >= 0 && item < kRaceListItemCount ? item : 0];
}

std::string ListItemHeader(int item) {
  // Items 20 to 27 become mark sets 1 to 8, the same numbering RaceListCell uses for their
  // colours.
  if (item >= 20 && item <= 27) return MarkSymbolText(item - 19);
  return detail::SjisFromU8(ListItem(item).header);
}

std::vector<int> BuildListColumns(std::string_view hidden, bool videoShown) {
  std::vector<int> out;
  for (const int item : kListOrder) {
    // An item beyond the end of a short flag string counts as shown. This differs from
    // SetItemShown, which fills the tail from the defaults.
    const bool isHidden = static_cast<size_t>(item) < hidden.size() && hidden[static_cast<size_t>(item)] == '1';
    if (item > 1 && isHidden) continue;
    if ((item == 8 || item == 28) && !videoShown) continue;
    out.push_back(item);
  }
  return out;
}

int ListRowIndex(int row, int count, bool ascending) {
  if (row < 1 || row > count) return -1;
  // With 12 races, row 1 gives index 0 ascending and 11 descending; row 12 gives 11 and 0.
  return ascending ? row - 1 : count - row;
}

// Compares the race with all the others, so `visible` may be in any order. For races at 10:05,
// 10:10 and 10:35, the last has distances 30 and 25 and gets 25.
int RaceInterval(const std::vector<const RaceTable*>& visible, int visibleIndex, bool* sameTime) {
  // Cleared before the early returns, so the caller never keeps a value from the race before.
  if (sameTime != nullptr) *sameTime = false;
  if (visibleIndex < 0 || visibleIndex >= static_cast<int>(visible.size())) return -1;
  const RaceTable& race = *visible[static_cast<size_t>(visibleIndex)];
  if (ListVoid(race)) return -1;
  const int t = PostTimeMinutes(race.PostTime);
  // Rejects an unreadable time (-1) and also 0, since nothing on the day can be earlier than
  // midnight.
  if (t <= 0) return -1;
  int best = -1;
  for (size_t i = 0; i < visible.size(); ++i) {
    if (static_cast<int>(i) == visibleIndex || ListVoid(*visible[i])) continue;
    const int other = PostTimeMinutes(visible[i]->PostTime);
    if (other < 0) continue;
    const int d = t - other;
    if (d == 0 && sameTime != nullptr) *sameTime = true;
    // Only a positive distance counts: later races give a negative one, and a race at the same
    // minute sets `sameTime` without becoming the interval. The result is therefore at least 1 or
    // stays -1.
    if (d > 0 && (best < 0 || d < best)) best = d;
  }
  return best;
}

ListCellLook ListHeaderCell(int item, int sortKey) {
  ListCellLook look;
  look.text = ListItemHeader(item);
  look.brush = item == sortKey ? kListSortHeader : kListHeader;
  look.textColor = item == sortKey ? kListBlack : kListWhite;
  return look;
}

// Starts from the grid's background and default look, and each case changes just what it needs. An
// item code without a case returns an empty cell on that background.
ListCellLook RaceListCell(const RaceTable& race, int item, const ListRaceFacts& facts,
                          const ListCellStyle& style) {
  ListCellLook look;
  look.brush = style.background;
  switch (item) {
    case kRaceListPlace:
    case kRaceListRaceNo:
      look.brush = !style.placeColours ? kListPaleGrey
                                       : RaceKeyAreaColor(race.RaceKey, style.meetingKeys, look.brush);
      // Comes after the area colour so that silver replaces it for this data kind.
      if (race.DataKind == '9') look.brush = kListSilver;
      look.text = item == 0 ? PlaceName(race.PlaceCode) : StrFormat("%2d", race.RaceNo);
      break;
    case kRaceListRaceName:
      // Pads to 12 bytes, the item's width in characters; a longer name is not cut.
      look.text = StrFormat("%-12s", race.ShortName.c_str());
      if (race.CheckHorseCountOfRace > 0) look.textColor = kListRed;
      break;
    case kRaceListCourse: {
      look.text = std::string(SurfaceLetter(race.CourseFlags)) + StrFormat("%4d", race.Distance);
      const bool jump = (race.CourseFlags & 2) != 0;
      const bool dirt = (race.CourseFlags & 1) != 0;
      // The jump bit is tested first, so flags 3 (jump and dirt) give green, 1 gives black and 0
      // gives blue.
      look.textColor = jump ? kListGreen : dirt ? kListBlack : kListBlue;
      look.bold = race.CourseChanged;
      break;
    }
    case kRaceListRunners:
      look.text = StrFormat("%2d", race.EntryCount);
      look.textColor = kListMaroon;
      break;
    case kRaceListTickets:
      switch (race.BetState) {
        case kRaceHasBets:
          look.text = SJ(u8"買");
          look.brush = kListPaleGreen;
          break;
        case kRaceBetsNotVoted:
          look.text = SJ(u8"未");
          look.brush = kListPaleRed;
          break;
        case kRaceBetsVoted:
          look.text = SJ(u8"済");
          look.brush = kListPaleAqua;
          break;
        // The WIN5 sign appears only when none of the three bet states applies, so it never covers
        // a bet.
        default:
          if (facts.win5) {
            look.text = "W5";
            look.textColor = kListGrey;
          }
          break;
      }
      break;
    case kRaceListStartTime:
      look.centred = true;
      // These races show a word in place of the time and leave the case here, so neither the WIN5
      // nor the passed colour can replace the yellow.
      if (race.DataKind == '9' || race.DataKind == '0') {
        look.text = race.DataKind == '9' ? SJ(u8"中止") : SJ(u8"無効");
        look.brush = kListYellow;
        break;
      }
      look.text = race.PostTime;
      if (race.PostTimeChanged) {
        look.textColor = kListRed;
        look.bold = true;
      }
      if (facts.win5) look.brush = kListWin5;
      if (facts.today && facts.postPassed) {
        // Overrides the brush set just above. For a WIN5 race the text also returns to black, so a
        // changed post time then shows by its bold type alone.
        look.brush = facts.win5 ? kListWin5Passed : kListPassed;
        if (facts.win5) look.textColor = kListBlack;
      }
      break;
    case kRaceListRaceMark1:
      ListMarkCell(race.RaceMark1, look);
      break;
    case kRaceListRaceMark2:
      ListMarkCell(race.RaceMark2, look);
      break;
    case kRaceListRaceMark3:
      ListMarkCell(race.RaceMark3, look);
      break;
    case kRaceListVideo:
    case kRaceListPaddockVideo:
      // 14 stands in for the state of a void race: its last digit has no text in ListVideoCell, so
      // the cell stays blank whatever video state is stored.
      ListVideoCell(ListVoid(race) ? 14 : item == 8 ? race.RaceVideoState : race.PaddockVideoState, look);
      break;
    case kRaceListCheckHorses:
      if (race.CheckHorseCountOfRace > 0) {
        look.text = StrFormat("%2d", race.CheckHorseCountOfRace) + SJ(u8"頭");
        look.textColor = kListMaroon;
      }
      break;
    case kRaceListRaceComment:
      look.text = facts.comment;
      break;
    case kRaceListRaceInterval:
      if (facts.interval >= 0) {
        look.text = StrFormat("%3d", facts.interval);
        // 5 minutes is still red, 6 to 10 are blue, and 11 or more are black.
        look.textColor = facts.interval <= 5 ? kListRed : facts.interval <= 10 ? kListBlue : kListBlack;
      }
      if (facts.sameTime) look.brush = kListYellow;
      break;
    case kRaceListGoing:
    case kRaceListWeather: {
      const int code = item == 14 ? race.Going : race.Weather;
      if (code == 0) break;
      // Takes off the 16 that EventGoingOrWeather may have added. Code 19, for example, shows as
      // value 3, and the test for more than 16 below gives it the pale grey brush.
      const int n = code % 16;
      look.text = std::string(item == 14 ? BabaLetter(static_cast<std::uint8_t>(n))
                                         : WeatherName(static_cast<std::uint8_t>(n)));
      if ((item == 14 && (n == 3 || n == 4)) || (item == 15 && n >= 3 && n <= 6)) look.textColor = kListBlue;
      if (code > 16) look.brush = kListPaleGrey;
      break;
    }
    case kRaceListResultState:
      ListResultCell(race, facts, look);
      break;
    case kRaceListCourseMark:
    case kRaceListCourseMarkS:
      // No text is set here; the flag tells the window to draw labels, and without course groups
      // the cell stays empty.
      look.labels = !facts.courseGroups.empty();
      break;
    case kRaceListExcluded:
      if (facts.excluded >= 1) {
        look.text = StrFormat("%2d", facts.excluded);
        look.brush = kListPaleYellow;
      }
      break;
    default:
      if (item >= 20 && item <= 27) {
        const int n = item - 19;
        // Item 20 reads element 0 and item 27 element 7. A count of 0 and the -1 of a set that is
        // off both leave the cell empty.
        const int count = facts.markCounts[static_cast<size_t>(n - 1)];
        if (count >= 1) {
          look.text = StrFormat("%2d", count);
          look.textColor = TextColorOfKind(n);
        }
      }
      break;
  }
  return look;
}

}  // namespace zelq
