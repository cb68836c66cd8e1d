// The condition dialog's rules: which conditions are set, range labels, the
// panels, the jockey and course-group boxes, and the session's clears,
// recall, presets and cancel.
#include "screens/racelist/dlog_sr_form.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// The reset and the IsCondSet checks must use the same year, because the neutral birth-year range
// ends at it. With different years an untouched range would count as a condition.
constexpr int kFormYear = 2024;

// Mode 4 narrows the finishing position to 1-1 on reset, so its neutral record already has one
// condition set. Tests that need a record without any condition pass another mode.
TSrDlog FormNeutral(int listMode = 4) {
  TSrDlog r;
  ResetSrDlog(listMode, r, kResetAll, kFormYear);
  return r;
}

TEST(SrDlogFormTest, NeutralValuesAreNoConditionAndTheWinnersTimeNeedsARealLimit) {
  const TSrDlog n = FormNeutral(5);
  // Walks the enum up to kCount, so an item added before kCount is covered too and must be neutral
  // after a reset.
  for (int i = 0; i < static_cast<int>(SrItem::kCount); ++i) {
    EXPECT_FALSE(IsCondSet(n, static_cast<SrItem>(i), kFormYear)) << i;
  }
  for (int p = 0; p < kCondPanels; ++p) EXPECT_FALSE(PanelSet(n, p)) << p;
  struct Case {
    const char *low, *high;
    bool set;
  };
  // 0000 to 9599 is the full range and counts as no condition; moving either end alone is enough
  // to set it.
  const Case times[] = {{"0000", "9599", false}, {"0000", "2000", true}, {"1100", "9599", true}};
  for (const Case& c : times) {
    TSrDlog r = n;
    r.TimeLow = static_cast<uint16_t>(TimeFromEdit(c.low));
    r.TimeHigh = static_cast<uint16_t>(TimeFromEdit(c.high));
    EXPECT_EQ(IsCondSet(r, SrItem::kTime, kFormYear), c.set) << c.low << "-" << c.high;
    EXPECT_EQ(PanelSet(r, 2), c.set);
    // The edit text survives the way through TimeFromEdit and back, leading zeros included.
    EXPECT_EQ(TimeEditText(r.TimeLow), c.low);
    EXPECT_EQ(TimeEditText(r.TimeHigh), c.high);
  }
  EXPECT_EQ(TimeFromEdit("12a4"), 0);
  // The ratio counts only with two different popularities; an index range
  // only with the index in use; birth years end at this year.
  TSrDlog r = n;
  r.OddsRateLow = 150;
  // The limit of 150 is already changed here, yet with popularity 1 on both sides there is no
  // ratio to test. Setting the second to 2 makes the same limit count.
  r.RateNinki1 = r.RateNinki2 = 1;
  EXPECT_FALSE(IsCondSet(r, SrItem::kOddsRate, kFormYear));
  r.RateNinki1 = 2;
  EXPECT_TRUE(IsCondSet(r, SrItem::kOddsRate, kFormYear));
  EXPECT_TRUE(PanelSet(r, 4));
  r.IndexVR1Low = 50;
  EXPECT_FALSE(IsCondSet(r, SrItem::kIndexVR1, kFormYear));
  r.UseIndex = true;
  EXPECT_TRUE(IsCondSet(r, SrItem::kIndexVR1, kFormYear));
  EXPECT_TRUE(PanelSet(r, 5));
  r.GeneHigh = 2023;
  EXPECT_TRUE(IsCondSet(r, SrItem::kGene, kFormYear));
  // The winners-only start of a race search is a finishing condition.
  EXPECT_TRUE(IsCondSet(FormNeutral(4), SrItem::kChaku, kFormYear));
}

TEST(SrDlogFormTest, RangeLabelsShowTheirUnits) {
  struct Case {
    RangeFormat f;
    int low, high;
    const char8_t* want;
  };
  // The stored values are integers, and the format decides the scale: 450 reads 45.0 in tenths of
  // a kilogram, while 99999 reads 999.99 as a ratio. Some units stand at both ends, others such as
  // 番手 and 秒 only after the upper one.
  const Case cases[] = {
      {RangeFormat::kKgTenths, 450, 700, u8"45.0kg～70.0kg"},
      {RangeFormat::kManYen, 0, 1000000, u8"0万円～1000000万円"},
      {RangeFormat::kRatio, 0, 99999, u8"0.00～999.99"},
      {RangeFormat::kCorner, 1, 28, u8"1～28 番手"},
      {RangeFormat::kSeconds, 345, 999, u8"34.5～99.9秒"},
      {RangeFormat::kPopularity, 1, 3, u8"1人気～3人気"},
      {RangeFormat::kTenths, 10, 99999, u8"1.0～9999.9"},
      {RangeFormat::kKg, -80, 80, u8"-80kg～80kg"},
      {RangeFormat::kBirthYear, 1960, 2024, u8"1960～2024年産"},
      {RangeFormat::kRunsAfter, 1, 99, u8"1戦目～99戦目"},
      {RangeFormat::kYen, 100, 1000000, u8"100円～1000000円"},
  };
  // The table holds UTF-8 and the labels are Shift_JIS, so the expected text is converted before
  // comparing.
  for (const Case& c : cases) EXPECT_EQ(RangeLabel(c.f, c.low, c.high), detail::SjisFromU8(c.want));
  EXPECT_EQ(OddsLimitLabel(155), "15.5");
}

TEST(SrDlogFormTest, TheOpenPanelKeepsItsWidthAndTheOthersCollapseToStrips) {
  // The six widths all differ, so the 320 expected below can only be the open panel's own. The 0
  // in strips at index 2 is a placeholder that the loop doesn't read.
  const std::array<int, kCondPanels> designed = {300, 310, 320, 330, 340, 350};
  const auto panels = LayoutCondPanels(2, designed);
  const int strips[] = {72, 68, 0, 68, 94, 90};
  const char8_t* titles[] = {u8"←使い方→", u8"←基本→", u8"　◆タイム", u8"←配当→", u8"←人気・オッズ→", u8"←外部指数→"};
  for (int i = 0; i < kCondPanels; ++i) {
    EXPECT_EQ(panels[i].width, i == 2 ? 320 : strips[i]) << i;
    EXPECT_EQ(panels[i].collapsed, i != 2);
    EXPECT_EQ(panels[i].title, detail::SjisFromU8(titles[i]));
  }
}

TEST(SrDlogFormTest, OneJockeyShowsItsNameSeveralAreKeptInADisabledBox) {
  auto name = [](int code) { return code == 1201 ? std::string("TAKE") : std::string(); };
  auto code = [](const std::string& n) { return n == "OKA" ? 555 : n == "TAKE" ? 1201 : 0; };
  // Codes are five digits each without a separator, so this text holds 01201 and 00555.
  const PersonBoxView two = PersonBox("0120100555", name);
  EXPECT_EQ(two.text, SJ(u8"(複数)"));
  EXPECT_FALSE(two.enabled);
  // The text "(複数)" can't be turned back into codes, so an unchanged box must return the original
  // list.
  EXPECT_EQ(PersonCodes("0120100555", two, two.text, name, code), "0120100555");
  const PersonBoxView one = PersonBox("01201", name);
  EXPECT_EQ(one.text, "TAKE");
  EXPECT_TRUE(one.enabled);
  EXPECT_EQ(one.tag, 1201);
  EXPECT_EQ(PersonCodes("01201", one, "TAKE", name, code), "01201");
  // A new name is looked up and its code padded to five digits, 555 becoming 00555. A name that
  // gives 0, or an emptied box, clears the condition.
  EXPECT_EQ(PersonCodes("01201", one, "OKA", name, code), "00555");
  EXPECT_EQ(PersonCodes("01201", one, "NOBODY", name, code), "");
  EXPECT_EQ(PersonCodes("01201", one, "", name, code), "");
  EXPECT_EQ(PersonBox("", name).text, "");
  // Sire codes are eight digits wide, so these sixteen digits are two sires.
  EXPECT_EQ(SireBox("0123456701234568", name).text, SJ(u8"(複数)"));
}

TEST(SrDlogFormTest, CourseGroupsGiveTheirNamesAndCodes) {
  // Fields may be parted by commas or tabs, and a quoted field keeps its comma. The line without a
  // group code is dropped, so G012 becomes the second item.
  const std::vector<std::string> entries = {"G001,Tokyo mile,A", "bad line", "G012\t\"Short, turf\"\tB"};
  const std::vector<CourseGroupItem> items = CourseGroupItems(entries);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].name, "Short, turf");
  EXPECT_EQ(items[1].number, 12);
  // Positions count from 1 because 0 stands for no group; an unknown or empty code gives 0, and 0
  // gives an empty code back.
  EXPECT_EQ(CourseGroupIndex(items, "G012"), 2);
  EXPECT_EQ(CourseGroupIndex(items, "G099"), 0);
  EXPECT_EQ(CourseGroupIndex(items, ""), 0);
  EXPECT_EQ(CourseGroupCode(items, 2), "G012");
  EXPECT_EQ(CourseGroupCode(items, 0), "");
  EXPECT_TRUE(CourseGroupItems({}).empty());
}

TEST(SrDlogFormTest, ClearsRecallAndPresetsWorkOnTheCopyOnly) {
  TSrDlog in = FormNeutral();
  in.Place = 1 << 6;
  in.RaceName = "X";
  in.NKai = 3;
  in.Kishu = "01201";
  in.NinkiLow = 2;
  // The start panel 9 is past the last one and ends up as 5. The clears and the preset below work
  // on Cond, while CondIO keeps the caller's values through Cancel.
  SrDlogSession s(in, 4, kFormYear, 9);
  EXPECT_EQ(s.OpenPanel, 5);
  s.ClearRace();
  s.ClearHorse();
  s.Preset(14);
  s.Cancel();
  EXPECT_EQ(s.CondIO, in);
  EXPECT_FALSE(s.Accepted);

  // "ダービー" after horse conditions keeps them.
  SrDlogSession derby(in, 4, kFormYear, 0);
  // Both values are race conditions the preset must not leave behind: the distance is replaced by
  // 2400 and Win5Race returns to neutral, as do the race name and NKai from the input.
  derby.Cond.KyoriLow = 1200;
  derby.Cond.Win5Race = true;
  derby.Preset(14);
  TSrDlog want = FormNeutral();
  want.Kishu = "01201";
  want.NinkiLow = 2;
  // The preset replaces the course bits instead of adding to them, so bit 6 from the input is
  // gone.
  want.Place = 1 << 5;                    // 東京
  want.Month = (1 << 5) | (1 << 6);
  want.Gentei = 1 << 3;                   // 牡牝
  want.Shubetsu = 1 << 2;                 // ３歳
  want.Track = 1;                         // 芝
  want.KyoriLow = want.KyoriHigh = 2400;
  want.Class1 = 1 << 10;                  // Ｇ１
  EXPECT_EQ(derby.Cond, want);

  // "選択馬条件クリア" keeps every race condition; winners only in mode 4.
  SrDlogSession horse(in, 4, kFormYear, 0);
  horse.ClearHorse();
  EXPECT_EQ(horse.Cond.RaceName, "X");
  EXPECT_EQ(horse.Cond.NKai, 3);
  EXPECT_EQ(horse.Cond.Place, 1 << 6);
  EXPECT_EQ(horse.Cond.Kishu, "");
  EXPECT_EQ(horse.Cond.ChakuLow, 1);
  EXPECT_EQ(horse.Cond.ChakuHigh, 1);
  // The input was reset in mode 4 and carries an upper finishing position of 1. Getting 28 here
  // shows that the clear takes its range from the session's mode, not from the record.
  SrDlogSession other(in, 2, kFormYear, 0);
  other.ClearHorse();
  EXPECT_EQ(other.Cond.ChakuHigh, 28);
  // Recall brings back the conditions the session was opened with, undoing the clear, so the
  // Accept that follows hands back a record equal to the input.
  horse.Recall();
  EXPECT_EQ(horse.Cond, in);
  horse.Accept();
  EXPECT_TRUE(horse.Accepted);
  EXPECT_EQ(horse.CondIO, in);
}

TEST(SrDlogFormTest, ThePresetMenuHoldsEveryTagOnceInTwoColumns) {
  std::vector<int> tags;
  // Entries without a name carry no preset and are skipped.
  for (const G1PresetEntry& e : G1PresetMenu()) {
    if (e.name != nullptr) tags.push_back(e.tag);
  }
  std::sort(tags.begin(), tags.end());
  std::vector<int> all(26);
  for (int i = 0; i < 26; ++i) all[static_cast<size_t>(i)] = i;
  // Sorting takes the menu order out of the comparison with 0 to 25; a missing, repeated or extra
  // tag would still make the lists differ.
  EXPECT_EQ(tags, all);
  EXPECT_EQ(detail::SjisFromU8(G1PresetMenu()[17].name), SJ(u8"皐月賞"));
  // Columns count from 0, so this entry stands in the second one.
  EXPECT_EQ(G1PresetMenu()[17].column, 1);
}

}  // namespace
}  // namespace zelq
