#pragma once
// The recurring rules of the list items and the context one cell is painted
// in. Internal to the list items.

#include <string>
#include <string_view>

#include "foundation/color.h"
#include "screens/racelist/dlog_list_items.h"
#include "store/kc_record.h"
#include "store/os_ud.h"

namespace zelq::list_items {

// The standard colour names.
inline constexpr Color kBlack = ColorFromRgb(0x000000);
inline constexpr Color kMaroon = ColorFromRgb(0x800000);
inline constexpr Color kGreen = ColorFromRgb(0x008000);
inline constexpr Color kTeal = ColorFromRgb(0x008080);
inline constexpr Color kSilver = ColorFromRgb(0xC0C0C0);
inline constexpr Color kGray = ColorFromRgb(0x808080);
inline constexpr Color kRed = ColorFromRgb(0xFF0000);
inline constexpr Color kLime = ColorFromRgb(0x00FF00);
inline constexpr Color kYellow = ColorFromRgb(0xFFFF00);
inline constexpr Color kBlue = ColorFromRgb(0x0000FF);
inline constexpr Color kAqua = ColorFromRgb(0x00FFFF);
inline constexpr Color kWhite = ColorFromRgb(0xFFFFFF);
inline constexpr Color kNavy = ColorFromRgb(0x000080);
// The named light colours of the items.
inline constexpr Color kLightRed = ColorFromRgb(0xFF6060);
inline constexpr Color kLightAqua = ColorFromRgb(0x80FFFF);
inline constexpr Color kLightYellow = ColorFromRgb(0xFFFF80);
inline constexpr Color kLightGreen = ColorFromRgb(0x80FF80);
inline constexpr Color kPink = ColorFromRgb(0xFFC0C0);
inline constexpr Color kDarkRed = ColorFromRgb(0xC00000);
inline constexpr Color kOrange = ColorFromRgb(0xFF8000);
inline constexpr Color kSalmon = ColorFromRgb(0xFF8080);

// Body weight and last 3F of 999 mean none, as 0 does.
inline constexpr int kNoValue999 = 999;

// One cell being painted: `run` is the run the item reads (the row, or the
// previous-run row for previous-run items), `row` always the current row.
struct Ctx {
  ListCell& cell;
  const OS_UD& run;
  OS_UD& row;
  const ListCellInput& in;
  const ListItemState& state;
  ListItemSource& source;
  ListCellCanvas* canvas;
};

bool IsJumpRace(const OS_UD& run);
bool IsOverseasRun(const OS_UD& run);
int PlaceNumber(const OS_UD& run);
// The finishing position the list shows (confirmed order or order past the post).
int ShownPosition(const OS_UD& run, const ListItemState& state);
// The race key (8) and with the horse number (10).
std::string RaceKey8(const OS_UD& run);
std::string RaceKey10(const OS_UD& run);
// The owner-at-race-time name: characters 7 to 76 of the row's owner text.
std::string OwnerAtRaceTime(const OS_UD& run);
// The four-digit race date "yyyymmdd".
std::string RaceDate8(const OS_UD& run);

void Top3Back(int rank, ListCell& c);
void PositionColours(int position, ListCell& c);
std::string PositionText(int position, int abnormality);
// kind 0 jockey, 1 trainer.
void PersonColours(const KCRecord& person, int kind, const ListItemState& state, ListCell& c);
void TimeColours(const OS_UD& run, ListCell& c);
void GoingColour(const OS_UD& run, ListCell& c);
void Last3FColours(const OS_UD& run, ListCell& c);
void CornerColours(const OS_UD& run, ListCell& c);
void StyleColours(const OS_UD& run, ListCell& c);
void HorseNameColours(const OS_UD& run, const ListItemState& state, ListCell& c);
void CommentColours(Ctx& x);
void RunnerGapColours(const OS_UD& run, ListCell& c);
void IndexRankColours(const OS_UD& run, ListCell& c);
void OwnerColours(std::string_view owner, ListCell& c);
void BreederColours(std::string_view breeder, ListCell& c);
void SireColours(std::string_view sire, ListCell& c);

// Running-style names of codes 0 to 5.
std::string_view LongStyleName(int code);
std::string_view FieldStyleName(int code);

// Speed text of items 127-129: "%6.2f" of the speed as shown; SpeedColor.
void SpeedText(double metresPerSecond, Ctx& x);

// The items that read a run: the current-run items 0-34, 57-129 (this file
// pair) and 130-252 (the other). False when the code is not one of theirs.
bool PaintRunItemLow(int item, Ctx& x);
bool PaintRunItemHigh(int item, Ctx& x);
// The previous-run items with a previous run at hand.
bool PaintPrevItem(int item, Ctx& x);

}  // namespace zelq::list_items
