// The summary view's small rules: previous and next kind, the horse-mark
// captions of the kind menus, the sub-condition menu, the displayed speed,
// the group-name commands, the mark slots and the cells of the measures.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sum_filters.h"
#include "screens/racelist/dlog_sum_item_text.h"
#include "screens/racelist/dlog_sum_kind_menus.h"
#include "screens/racelist/dlog_sum_mark_slots.h"
#include "screens/racelist/dlog_sum_measures.h"
#include "screens/racelist/dlog_sum_title_commands.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Kind 0 is the answer when there is no step to take: past either end of the menu, and for a kind
// the menu does not hold. 147 and 154 both step to 36 because they count as the same submenu item.
TEST(SumViewRules, PreviousAndNextKindWalkTheFullMenu) {
  const struct {
    int kind;
    bool forward;
    int shown;
  } cases[] = {
      {137, true, 5},    // the first item of the next column
      {154, true, 36},   // a comment kind counts as its submenu's item
      {148, false, 141}, {147, true, 36}, {1, true, 2},  {2, false, 1}, {45, true, 58},
      {1, false, 0},     // the first item
      {97, true, 0},     // the last item
      {83, true, 0},     {82, false, 0},  // not in the full menu
      {0, true, 0},      {156, true, 0},
  };
  // The failure text runs the kind and the direction together: "1371" is kind 137 going forward,
  // "1480" is 148 going back.
  for (const auto& c : cases) EXPECT_EQ(NextSumKind(c.kind, c.forward), c.shown) << c.kind << c.forward;
}

TEST(SumViewRules, HorseMarkItemsShowTheMarksSymbols) {
  test::TestVlm env;
  // A title of blanks counts as no symbol, so the caption falls back to "M" and the mark's number.
  // Here the index equals the mark number: entry 2 belongs to 馬印2.
  Shared().MainWindow.UMarkTitle[2] = "  ";
  Shared().MainWindow.UMarkTitle[3] = "AB";
  EXPECT_EQ(KindMenuCaption(SJ(u8"馬印2")), SJ(u8"馬印2 :M2"));
  EXPECT_EQ(KindMenuCaption(SJ(u8"馬印3")), SJ(u8"馬印3 :AB"));
  EXPECT_EQ(KindMenuCaption(SJ(u8"馬印1")), SJ(u8"馬印1 :印"));
  // Rebuilt at every popup from its parts: a changed symbol shows.
  Shared().MainWindow.UMarkTitle[3] = "CD";
  // The input already carries the symbol of an earlier popup. The old part after the colon has to
  // be dropped first, otherwise the caption would grow to "馬印3 :AB :CD".
  EXPECT_EQ(KindMenuCaption(SJ(u8"馬印3 :AB")), SJ(u8"馬印3 :CD"));
  // The next three captions must come back unchanged: one merely contains 馬印1 further in, one has
  // a number without a mark title, and one is shorter than the prefix being looked for.
  EXPECT_EQ(KindMenuCaption(SJ(u8"前走馬印1")), SJ(u8"前走馬印1"));
  EXPECT_EQ(KindMenuCaption(SJ(u8"馬印9")), SJ(u8"馬印9"));
  EXPECT_EQ(KindMenuCaption(SJ(u8"馬")), SJ(u8"馬"));
}

TEST(SumViewRules, SubConditionMenuAndCaption) {
  EXPECT_EQ(SubCondCaption(64), SJ(u8"５～８枠 のみ"));
  EXPECT_EQ(SubCondCaption(1), SJ(u8"１番人気 のみ"));
  EXPECT_EQ(SubCondCaption(93), SJ(u8"稍重・重・不良 のみ"));
  // A code without a sub-condition gives an empty caption, not a bare "のみ".
  EXPECT_EQ(SubCondCaption(17), "");
  // Four columns; every code of the filters once, "(無条件)" three times.
  std::map<int, int> codes;
  // Starts at 1 because a kColumn entry stands between two columns: three of them make four
  // columns.
  int columns = 1;
  for (const SubCondMenuEntry& e : SubCondMenu()) {
    if (e.what == SubCondMenuEntry::kColumn) ++columns;
    if (e.what == SubCondMenuEntry::kItem) ++codes[e.code];
  }
  EXPECT_EQ(columns, 4);
  EXPECT_EQ(codes[0], 3);
  // The map answers 0 for a code the menu lacks and 2 for one listed twice, so both mistakes fail
  // here. Code 0 is left out because it stands in the menu three times.
  for (int code : SubConditionCodes()) {
    if (code != 0) {
      EXPECT_EQ(codes[code], 1) << code;
    }
  }
  EXPECT_EQ(SubCondMenu()[2].caption, SJ(u8"１番人気"));
  for (const SubCondMenuEntry& e : SubCondMenu()) {
    if (e.code == 18) {
      EXPECT_EQ(e.hint, SJ(u8"本年を含めて３年分"));
    }
  }
}

TEST(SumViewRules, SpeedForDisplay) {
  // Metres per second times 3.6 gives km/h: 16.0 * 3.6 = 57.6. With false the value passes through
  // as it is.
  EXPECT_DOUBLE_EQ(SpeedForDisplay(16.0, true), 57.6);
  EXPECT_DOUBLE_EQ(SpeedForDisplay(16.0, false), 16.0);
}

// Builds groups in the order of the keys given, without any runs. The spans of the commands below
// index into this order from 0.
SumGroups Groups(std::initializer_list<const char*> keys) {
  SumGroups g;
  int n = 0;
  for (const char* k : keys) {
    TDLDosu d;
    d.key = k;
    // Gives the first group 1007 and the second 2007, so the horse list's digits show which group
    // they came from and cannot be mistaken for the text key.
    d.keyNum = ++n * 1000 + 7;
    g.push_back(d);
  }
  return g;
}

TEST(SumViewRules, GroupNameCommands) {
  const SumGroups jockeys = Groups({"01001", "01002", "01003"});
  // Stands in for the name lookup. The names hold a full-width blank, a half-width blank and a
  // trailing blank, and the copied text must lose each of them. Codes other than the first two
  // fall through to the third name.
  const auto names = [](int kind, std::string_view code) {
    EXPECT_EQ(kind, 1);
    return code == "01001" ? SJ(u8"武　豊") : code == "01002" ? std::string("M. Dem") : SJ(u8"横山典 ");
  };
  // The arguments are the command, the cursor's group, the number of groups and whether a group
  // row was clicked. Command 0 takes the whole list and needs no click.
  const SumGroupSpan all = TitleCommandSpan(0, 1, 3, false);
  EXPECT_EQ(ClipAllTitlesText(1, jockeys, all, names), SJ(u8"武豊") + "\r\nM.Dem\r\n" + SJ(u8"横山典") + "\r\n");
  // Up to and from the cursor only after a group row was clicked.
  EXPECT_EQ(ClipAllTitlesText(1, jockeys, TitleCommandSpan(1, 1, 3, true), names), SJ(u8"武豊") + "\r\nM.Dem\r\n");
  // Command 2 runs from the cursor's group to the last, so cursor 1 of 3 gives groups 1 and 2.
  EXPECT_EQ(ClipAllTitlesText(1, jockeys, TitleCommandSpan(2, 1, 3, true), names), "M.Dem\r\n" + SJ(u8"横山典") + "\r\n");
  EXPECT_EQ(ClipAllTitlesText(1, jockeys, TitleCommandSpan(2, 1, 3, false), names), "");
  EXPECT_EQ(ClipAllTitlesText(1, jockeys, TitleCommandSpan(1, -1, 3, true), names), "");
  // Kind 3: the name without the foreign-bred sign; other kinds the key.
  EXPECT_EQ(ClipAllTitlesText(3, Groups({"$Deep Impact", " Kitasan"}), all, {}), "DeepImpact\r\nKitasan\r\n");
  // A blank key still takes its line when another group has text. When the whole result would be
  // blank, as in the next check, the text is empty and there is no lone line break.
  EXPECT_EQ(ClipAllTitlesText(7, Groups({" 1200m", "  "}), all, {}), "1200m\r\n\r\n");
  EXPECT_EQ(ClipAllTitlesText(7, Groups({"  "}), all, {}), "");

  // The lists: codes one a line, horse keys one after another, nothing for other kinds.
  const SumTitleList j = ListUpperTitles(1, jockeys, TitleCommandSpan(2, 2, 3, true));
  EXPECT_EQ(j.what, SumTitleList::kJockeys);
  EXPECT_EQ(j.text, "01003\r\n");
  EXPECT_EQ(ListUpperTitles(2, jockeys, all).what, SumTitleList::kTrainers);
  const SumTitleList h = ListUpperTitles(3, Groups({" A", " B"}), all);
  EXPECT_EQ(h.what, SumTitleList::kHorses);
  // Eight digits for each horse, taken from keyNum and not from the key: 1007 becomes 00001007 and
  // 2007 becomes 00002007, with no separator between them.
  EXPECT_EQ(h.text, "0000100700002007");
  EXPECT_EQ(ListUpperTitles(7, jockeys, all).what, SumTitleList::kNone);
  // An empty list gives kNone even for kind 1, which otherwise lists jockeys.
  EXPECT_EQ(ListUpperTitles(1, {}, TitleCommandSpan(0, 0, 0, false)).what, SumTitleList::kNone);
}

TEST(SumViewRules, MarkSlots) {
  const struct {
    // The five columns are the expected answers of the five functions below, with 0 for a code
    // that has no slot there. A row has at most one slot, so a code that leaks into a neighbouring
    // function's range fails.
    int code, umaItem, prevItem, raceItem, umaKind, raceKind;
  } cases[] = {
      {12, 1, 0, 0, 0, 0},    {130, 2, 0, 0, 0, 0},   {131, 3, 0, 0, 0, 0},  {176, 4, 0, 0, 0, 0},
      {180, 8, 0, 0, 0, 0},   {55, 0, 1, 0, 0, 0},    {132, 0, 2, 0, 0, 0},  {181, 0, 4, 0, 0, 0},
      {185, 0, 8, 0, 0, 0},   {13, 0, 0, 1, 0, 0},    {56, 0, 0, 1, 0, 0},   {186, 0, 0, 2, 0, 0},
      {188, 0, 0, 2, 0, 0},   {189, 0, 0, 3, 0, 0},   {28, 0, 0, 0, 1, 0},   {40, 0, 0, 0, 1, 0},
      {74, 0, 0, 0, 2, 0},    {75, 0, 0, 0, 3, 0},    {101, 0, 0, 0, 4, 0},  {105, 0, 0, 0, 8, 0},
      {106, 0, 0, 0, 4, 0},   {110, 0, 0, 0, 8, 0},   {61, 0, 0, 0, 0, 1},   {79, 0, 0, 0, 0, 1},
      {111, 0, 0, 0, 0, 2},   {113, 0, 0, 0, 0, 2},   {112, 0, 0, 0, 0, 3},  {114, 0, 0, 0, 0, 3},
      {0, 0, 0, 0, 0, 0},     {175, 0, 0, 0, 0, 0},   {190, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dlog::UmaMarkSlotOfItem(c.code), c.umaItem) << c.code;
    EXPECT_EQ(dlog::PrevUmaMarkSlotOfItem(c.code), c.prevItem) << c.code;
    EXPECT_EQ(dlog::MarkSlot2OfItem(c.code), c.raceItem) << c.code;
    EXPECT_EQ(dlog::UmaMarkSlotOfKind(c.code), c.umaKind) << c.code;
    EXPECT_EQ(dlog::RaceMarkSlotOfKind(c.code), c.raceKind) << c.code;
  }
}

TEST(SumViewRules, MeasuresInTheirFormats) {
  TDLDosu g;
  // Ten runs in all: three firsts, two seconds, one third and four unplaced. These ten are the
  // divisor of the rates and averages below.
  g.place = {3, 2, 1, 0, 0, 4};
  g.payTan = 1500;
  g.prize = 1234;
  g.posSum = 55;
  g.timeSum = 9630;
  g.timedRuns = 10;
  g.timedDist = 16000;
  SumTotals t;
  t.runs = 40;
  SumItemTextOptions o;
  o.dosuDigits = 2;
  // Captures the options by reference, so setting kmh further down changes what the later calls
  // return.
  const auto text = [&](int item) { return SumItemText(item, g, t, o).text; };
  // The last figure before the slash joins the fourth place, the fifth place and the unplaced: 0 +
  // 0 + 4.
  EXPECT_EQ(text(2), " 3- 2- 1- 4/10");
  EXPECT_EQ(text(3), " 30.0%");
  EXPECT_EQ(text(6), "   150");
  EXPECT_EQ(text(8), "   1234" + SJ(u8"万"));
  // The group's share of the total runs: 10 of 40.
  EXPECT_EQ(text(11), " 25.0%");
  EXPECT_EQ(text(15), " 5.5" + SJ(u8"着"));
  EXPECT_EQ(text(22), "   3");
  // The time sum is in tenths of a second: 9630 over 10 runs is 963 tenths, shown as 96.30.
  EXPECT_EQ(text(50), "  96.30");
  // Distance over time: 16000 m in 963.0 s is 16.61 m/s, and times 3.6 it is 59.81 km/h.
  EXPECT_EQ(text(52), " 16.61");
  o.kmh = true;
  EXPECT_EQ(text(52), " 59.81");
  // A divisor below 1 leaves the cell blank.
  EXPECT_EQ(text(9), "");
  EXPECT_EQ(text(17), "");
  // Colours are in blue-green-red order: 0x000080 is dark red and 0xFF0000 is blue.
  EXPECT_EQ(SumItemText(3, g, t, o).color, 0x000080u);
  EXPECT_EQ(SumItemText(4, g, t, o).color, 0xFF0000u);
  EXPECT_EQ(SumItemText(5, g, t, o).color, 0u);
}

}  // namespace
}  // namespace zelq
