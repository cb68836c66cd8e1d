// The period dialog's steps, label and checks, and the search range
// dialog's items, buttons, end-date menu and hand-back, against a fixed
// today (2024-06-01).
#include "screens/racelist/dlog_range_dialogs.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// The year in this date has to agree with kYear, since both are handed to each model. The limits
// in the cases hang on them: the period dialog's steps stop at 2026, two years past kYear, and the
// search dialog's start year stops at kYear itself.
constexpr const char* kToday = "20240601";
constexpr int kYear = 2024;

using Side = EntDateRModel::Side;

// StartDate and EndDate must be set before Show, which copies them into the two edits. The model
// comes back as it stands while the dialog is open, before Ok or Cancel.
EntDateRModel Shown(const std::string& start, const std::string& end) {
  EntDateRModel m(kToday, kYear);
  m.StartDate = start;
  m.EndDate = end;
  m.Show();
  return m;
}

// An empty start puts today in both edits, whatever the end holds; here the end is 31 February and
// is replaced as well.
TEST(EntDateRTest, AnEmptyStartShowsTodayAndCancelHandsBackAnEmptyStart) {
  EntDateRModel m = Shown("", "20240231");
  EXPECT_EQ(m.edit(EntDateRModel::kStart), kToday);
  EXPECT_EQ(m.edit(EntDateRModel::kEnd), kToday);
  EXPECT_EQ(m.StartDate, "");
  m.Cancel();
  EXPECT_EQ(m.StartDate, "");
  // Only OK fills the values again.
  EntDateRModel n = Shown("20240401", "20240407");
  // Show has already blanked the value although a valid start was handed in. A caller can
  // therefore tell a closed dialog from an accepted one by an empty StartDate.
  EXPECT_EQ(n.StartDate, "");
  EXPECT_EQ(n.Ok(), "");
  EXPECT_EQ(n.StartDate, "20240401");
  EXPECT_EQ(n.EndDate, "20240407");
}

TEST(EntDateRTest, ThePeriodLabelShowsWeekdaysAndDaysOrWhatIsWrong) {
  struct Case {
    const char *start, *end;
    const char8_t* text;
    EntDateRModel::LabelColour colour;
  };
  // The day count includes both ends: 1 to 7 April is 7 days and a single day is 1. From 31
  // December 1999 to 1 March 2000 it is 1 + 31 + 29 + 1 = 62, as 2000 is a leap year. An empty
  // edit is eight blanks: one blank side counts as a bad date, while two blank sides give an empty
  // black label.
  const Case cases[] = {
      {"20240401", "20240407", u8"2024年 4月 1日(月) ～2024年 4月 7日(日) / 7日間", EntDateRModel::LabelColour::kBlack},
      {"20240601", "20240601", u8"2024年 6月 1日(土) ～2024年 6月 1日(土) / 1日間", EntDateRModel::LabelColour::kBlack},
      // Across the turn of the century the count is a plain day count.
      {"19991231", "20000301", u8"1999年12月31日(金) ～2000年 3月 1日(水) / 62日間", EntDateRModel::LabelColour::kBlack},
      {"20240407", "20240401", u8"(期間の指定が不正です)", EntDateRModel::LabelColour::kRed},
      {"20240231", "20240407", u8"(日付の指定が不正です)", EntDateRModel::LabelColour::kBlue},
      {"        ", "20240407", u8"(日付の指定が不正です)", EntDateRModel::LabelColour::kBlue},
      {"        ", "        ", u8"", EntDateRModel::LabelColour::kBlack},
  };
  for (const Case& c : cases) {
    // Show is not called here, so the edits hold exactly the case's text and the label is computed
    // from them alone.
    EntDateRModel m(kToday, kYear);
    m.edit(EntDateRModel::kStart) = c.start;
    m.edit(EntDateRModel::kEnd) = c.end;
    const EntDateRModel::Label l = m.PeriodLabel();
    // The expected text is written in UTF-8 and converted, because the model's label is Shift-JIS
    // bytes.
    EXPECT_EQ(l.text, detail::SjisFromU8(c.text)) << c.start << "-" << c.end;
    EXPECT_EQ(l.colour, c.colour) << c.start << "-" << c.end;
  }
}

TEST(EntDateRTest, OkRefusesBadDatesAndAReversedPeriod) {
  struct Case {
    const char *start, *end;
    const char8_t* message;
  };
  // Ok answers with a message, and an empty string means accepted. The bad dates are a day that
  // does not exist, a text of seven digits, and a real day of 1799 that lies below the accepted
  // years. One bad side is enough to refuse.
  const Case cases[] = {
      {"20240407", "20240401", u8"期間の指定が不正です．"},
      {"20240231", "20240301", u8"日付の指定が不正です．"},
      {"20240101", "2024010", u8"日付の指定が不正です．"},
      {"17991231", "20240101", u8"日付の指定が不正です．"},
  };
  for (const Case& c : cases) {
    EntDateRModel m(kToday, kYear);
    m.edit(EntDateRModel::kStart) = c.start;
    m.edit(EntDateRModel::kEnd) = c.end;
    EXPECT_EQ(m.Ok(), detail::SjisFromU8(c.message)) << c.start;
    // A refused Ok must leave StartDate empty, or the caller would take the refused period for an
    // accepted one.
    EXPECT_EQ(m.StartDate, "");
  }
}

TEST(EntDateRTest, StepsMoveByYearsMonthsWeeksAndDaysWithinTheirLimits) {
  struct Case {
    const char* date;
    // Lambdas without captures convert to this plain function pointer, so a step can only work on
    // the model it is given.
    void (*step)(EntDateRModel&);
    const char* want;
  };
  // A month or year step keeps the day where it can and otherwise takes the month's last day: 31
  // March back one month is 29 February in 2024 but 28 February in 2023. A step that would leave
  // the years 1900 to 2026 changes nothing, so 15 December 2026 plus a month stays put instead of
  // moving to the limit.
  const Case cases[] = {
      {"20240331", [](EntDateRModel& m) { m.StepMonth(EntDateRModel::kStart, -1); }, "20240229"},
      {"20230331", [](EntDateRModel& m) { m.StepMonth(EntDateRModel::kStart, -1); }, "20230228"},
      {"20240115", [](EntDateRModel& m) { m.StepMonth(EntDateRModel::kStart, -1); }, "20231215"},
      {"20241231", [](EntDateRModel& m) { m.StepMonth(EntDateRModel::kStart, 1); }, "20250131"},
      {"19000115", [](EntDateRModel& m) { m.StepMonth(EntDateRModel::kStart, -1); }, "19000115"},
      {"20261215", [](EntDateRModel& m) { m.StepMonth(EntDateRModel::kStart, 1); }, "20261215"},
      {"20250601", [](EntDateRModel& m) { m.StepYear(EntDateRModel::kStart, 1); }, "20260601"},
      {"20260601", [](EntDateRModel& m) { m.StepYear(EntDateRModel::kStart, 1); }, "20260601"},
      {"19000601", [](EntDateRModel& m) { m.StepYear(EntDateRModel::kStart, -1); }, "19000601"},
      {"20240229", [](EntDateRModel& m) { m.StepYear(EntDateRModel::kStart, -1); }, "20230228"},
      {"20240301", [](EntDateRModel& m) { m.StepWeek(EntDateRModel::kStart, -1); }, "20240223"},
      {"20241228", [](EntDateRModel& m) { m.StepWeek(EntDateRModel::kStart, 1); }, "20250104"},
      {"20240301", [](EntDateRModel& m) { m.StepDay(EntDateRModel::kStart, -1); }, "20240229"},
      {"20261231", [](EntDateRModel& m) { m.StepDay(EntDateRModel::kStart, 1); }, "20261231"},
      {"19000101", [](EntDateRModel& m) { m.StepDay(EntDateRModel::kStart, -1); }, "19000101"},
      {"20230704", [](EntDateRModel& m) { m.SetToday(EntDateRModel::kStart); }, kToday},
      {"20230704", [](EntDateRModel& m) { m.StartYearHead(); }, "20230101"},
  };
  for (const Case& c : cases) {
    EntDateRModel m(kToday, kYear);
    m.edit(EntDateRModel::kStart) = c.date;
    c.step(m);
    EXPECT_EQ(m.edit(EntDateRModel::kStart), c.want) << c.date << " want " << c.want;
  }
}

// Each button takes its month from the other side and overwrites its own side completely. The end
// of May 2023 is therefore dropped for the last day of the start's February, the 29th in 2024 and
// the 28th in 2023.
TEST(EntDateRTest, MonthEndsAndHeadsFollowTheOtherSide) {
  EntDateRModel m(kToday, kYear);
  m.edit(EntDateRModel::kStart) = "20240210";
  m.edit(EntDateRModel::kEnd) = "20230505";
  m.EndStartMonthEnd();  // "左同月末"
  EXPECT_EQ(m.edit(EntDateRModel::kEnd), "20240229");
  m.edit(EntDateRModel::kStart) = "20230210";
  m.EndStartMonthEnd();
  EXPECT_EQ(m.edit(EntDateRModel::kEnd), "20230228");
  m.edit(EntDateRModel::kEnd) = "20241115";
  m.StartEndMonthHead();  // "右同月頭"
  EXPECT_EQ(m.edit(EntDateRModel::kStart), "20241101");
  m.EndYearEnd();  // "年末"
  EXPECT_EQ(m.edit(EntDateRModel::kEnd), "20241231");
}

// The start is the later day and the end the earlier one, because this search runs backwards in
// time. The fields must be set before Show, which fills the edits and chooses the item from
// RangeKind.
DlogS1Model ShownS1(int kind, bool fixed, bool item7 = true) {
  DlogS1Model m(kToday, kYear);
  m.RangeKind = kind;
  m.RangeFixed = fixed;
  m.HasItem7 = item7;
  m.StartDate = "20240315";
  m.EndDate = "20240101";
  m.MaxMonths = 12;
  m.MaxCount = 1000;
  m.Show();
  return m;
}

TEST(DlogS1Test, TheHandedInKindChoosesItsItemWhenItIsThereAndEnabled) {
  struct Case {
    int kind;
    bool fixed, item7;
    int item;
  };
  // Kind 9 stands for item 7, and the other usable kinds are their own item number. Item 1 is the
  // fallback when the item is absent, disabled by the fixed range, or unknown, as with 8 and -1.
  const Case cases[] = {
      {9, false, true, 7}, {0, true, true, 1}, {5, true, true, 1},   {6, true, true, 1},  {9, true, true, 1},
      {4, true, true, 4},  {2, false, true, 2}, {9, false, false, 1}, {8, false, true, 1}, {-1, false, true, 1},
  };
  for (const Case& c : cases) {
    const DlogS1Model m = ShownS1(c.kind, c.fixed, c.item7);
    EXPECT_EQ(m.item, c.item) << c.kind << " fixed " << c.fixed;
  }
  const DlogS1Model fixed = ShownS1(0, true);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(fixed.ItemEnabled(i), i != 0 && i != 5 && i != 6 && i != 7) << i;
  // The height grows in proportion to the argument: 216 at 100 becomes 216 * 150 / 100 = 324. With
  // item 7 present the result is 0.
  EXPECT_EQ(ShownS1(0, false, false).GroupHeight(100), 216);
  EXPECT_EQ(ShownS1(0, false, false).GroupHeight(150), 324);
  EXPECT_EQ(ShownS1(0, false, true).GroupHeight(100), 0);
}

// Show turns kind 9 into item 7, and both Cancel and Execute turn it back, so a caller never sees
// the item number. A kind handed in as 7 also leaves as 9.
TEST(DlogS1Test, KindNineTravelsAsItemSevenBothWays) {
  DlogS1Model cancelled = ShownS1(9, false);
  cancelled.Cancel();
  EXPECT_FALSE(cancelled.Accepted);
  EXPECT_EQ(cancelled.RangeKind, 9);
  DlogS1Model run = ShownS1(9, false);
  EXPECT_EQ(run.Execute(), "");
  EXPECT_TRUE(run.Accepted);
  EXPECT_EQ(run.RangeKind, 9);
  DlogS1Model seven = ShownS1(7, false);
  seven.Cancel();
  EXPECT_EQ(seven.RangeKind, 9);
}

TEST(DlogS1Test, ExecuteHandsBackTheEditsAndRefusesACountThatIsNoNumber) {
  DlogS1Model m = ShownS1(4, false);
  m.startEdit = "20231231";
  m.endEdit = "20230101";
  m.months = 24;
  // Item 4 is the one that needs the count, so an empty text stops Execute here. The check comes
  // before anything is handed back: StartDate keeps its old value, and the same model can be
  // corrected and run again.
  m.countEdit = "";
  EXPECT_EQ(m.Execute(), SJ(u8"検索最大件数には数字を入力して下さい．"));
  EXPECT_FALSE(m.Accepted);
  EXPECT_EQ(m.StartDate, "20240315");
  m.countEdit = "250";
  EXPECT_EQ(m.Execute(), "");
  EXPECT_TRUE(m.Accepted);
  EXPECT_EQ(m.RangeKind, 4);
  EXPECT_EQ(m.StartDate, "20231231");
  EXPECT_EQ(m.EndDate, "20230101");
  EXPECT_EQ(m.MaxMonths, 24);
  EXPECT_EQ(m.MaxCount, 250);
  // Another kind keeps the count it had when the text is no number.
  DlogS1Model other = ShownS1(2, false);
  other.countEdit = "";
  EXPECT_EQ(other.Execute(), "");
  EXPECT_EQ(other.MaxCount, 1000);
}

TEST(DlogS1Test, TheEndDateMenuReachesBackFromTheStart) {
  struct Case {
    const char* start;
    DlogS1Model::EndMenu which;
    const char* days;  // the answer to "検索日数の指定"
    const char* want;
  };
  // The period includes the start day, so the end is the start less the months, plus one day. The
  // day is cut to the month's length first: 31 March less a month is 29 February, and one more day
  // gives 1 March. A week goes back 6 days, and N days go back N - 1. Day counts from 1 to 1000
  // are taken; a bad count, no answer or an invalid start leaves the end at 20240101.
  const Case cases[] = {
      {"20240315", DlogS1Model::kOneMonth, nullptr, "20240216"},
      {"20240331", DlogS1Model::kOneMonth, nullptr, "20240301"},
      {"20240115", DlogS1Model::kOneMonth, nullptr, "20231216"},
      {"20240215", DlogS1Model::kThreeMonths, nullptr, "20231116"},
      {"20240531", DlogS1Model::kSixMonths, nullptr, "20231201"},
      {"20240229", DlogS1Model::kOneYear, nullptr, "20230301"},
      {"20240315", DlogS1Model::kThreeYears, nullptr, "20210316"},
      {"20240315", DlogS1Model::kTenYears, nullptr, "20140316"},
      {"20240305", DlogS1Model::kWeek, nullptr, "20240228"},
      {"20240305", DlogS1Model::kTwoWeeks, nullptr, "20240221"},
      {"20240315", DlogS1Model::kDays, "1", "20240315"},
      {"20240315", DlogS1Model::kDays, "7", "20240309"},
      {"20240315", DlogS1Model::kDays, "1000", "20210620"},
      {"20240315", DlogS1Model::kDays, "1001", "20240101"},
      {"20240315", DlogS1Model::kDays, "0", "20240101"},
      {"20240315", DlogS1Model::kDays, "x", "20240101"},
      {"20240315", DlogS1Model::kDays, nullptr, "20240101"},
      {"20240231", DlogS1Model::kWeek, nullptr, "20240101"},
      {"20240315", DlogS1Model::kEndToday, nullptr, "20240601"},
      {"20240315", DlogS1Model::kJanuaryFirst, nullptr, "20240101"},
      {"20240315", DlogS1Model::kJuneFirst, nullptr, "20240601"},
  };
  for (const Case& c : cases) {
    DlogS1Model m = ShownS1(0, false);
    m.startEdit = c.start;
    const std::string days = c.days != nullptr ? c.days : "";
    // A null pointer stands for a question left without an answer, which differs from an answer
    // with an empty text.
    m.EndFromMenu(c.which, c.days != nullptr ? &days : nullptr);
    EXPECT_EQ(m.endEdit, c.want) << c.start << " " << DlogS1Model::EndMenuCaption(c.which);
    // Item 2 is chosen even in the cases where the end date stays as it was.
    EXPECT_EQ(m.item, 2);
  }
}

TEST(DlogS1Test, MonthsAndYearButtonsKeepTheirRanges) {
  struct Case {
    int months;
    bool plus;
    int want;
  };
  // Plus twelve from 1 gives 12, not 13, so that the next steps land on whole years; 5 simply
  // becomes 17. Results are held within 1 to 1000: 995 + 12 stops at 1000, and 12 - 12 stops at 1.
  const Case cases[] = {{1, true, 12}, {5, true, 17}, {995, true, 1000}, {13, false, 1}, {12, false, 1}, {30, false, 18}};
  for (const Case& c : cases) {
    DlogS1Model m = ShownS1(0, false);
    m.months = c.months;
    c.plus ? m.PlusTwelve() : m.MinusTwelve();
    EXPECT_EQ(m.months, c.want) << c.months;
    EXPECT_EQ(m.item, 3);
  }
  DlogS1Model m = ShownS1(0, false);
  m.startEdit = "20240601";
  m.StepStartYear(1);  // beyond this year: refused
  EXPECT_EQ(m.startEdit, "20240601");
  m.StepStartYear(-1);
  EXPECT_EQ(m.startEdit, "20230601");
  m.StartYearEnd();
  EXPECT_EQ(m.startEdit, "20231231");
  // The end's year has 1900 as its lower limit, and a step below it leaves the date untouched.
  m.endEdit = "19000301";
  m.StepEndYear(-1);
  EXPECT_EQ(m.endEdit, "19000301");
  EXPECT_EQ(m.item, 2);
}

// The period dialog wants the earlier day first, so the two sides swap on the way out and again on
// the way back. Dropping either swap would hand over a reversed period.
TEST(DlogS1Test, ThePeriodDialogTakesTheEndAsItsStartAndGivesItBackReversed) {
  DlogS1Model m = ShownS1(0, false);
  EXPECT_EQ(m.PeriodStart(), "20240101");
  EXPECT_EQ(m.PeriodEnd(), "20240315");
  m.endEdit = "2024013";
  // An end of seven digits is passed on as an empty start, which the period dialog shows as today.
  EXPECT_EQ(m.PeriodStart(), "");
  // An empty pair is what a cancelled period dialog hands back. It is refused, and the chosen item
  // stays as it was.
  EXPECT_FALSE(m.TakePeriod("", ""));
  EXPECT_EQ(m.item, 0);
  EXPECT_TRUE(m.TakePeriod("20240101", "20240331"));
  EXPECT_EQ(m.endEdit, "20240101");
  EXPECT_EQ(m.startEdit, "20240331");
  EXPECT_EQ(m.item, 2);
}

TEST(DlogS1Test, EnterMovesFromTheChosenItemToItsEdit) {
  using T = DlogS1Model::EnterTarget;
  // The index is the item number. Items 0 and 1 have nothing to type, so Enter runs the search at
  // once; items 2 to 4 lead to their own edit, and for 5 to 7 Enter has no target.
  const T want[] = {T::kExecute, T::kExecute, T::kEndDate, T::kMonths, T::kCount, T::kNone, T::kNone, T::kNone};
  DlogS1Model m = ShownS1(0, false);
  for (int i = 0; i < 8; ++i) {
    m.item = i;
    EXPECT_EQ(m.EnterOnItem(), want[i]) << i;
  }
}

}  // namespace
}  // namespace zelq
