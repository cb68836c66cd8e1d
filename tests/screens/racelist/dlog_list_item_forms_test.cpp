// The CSV and HTML forms of list items whose written form differs from what
// the grid shows: expected texts written by hand from the item rules.
#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/output/dlog_list_item_output.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks the CSV, formatted and HTML texts of single list items on hand-made rows, above all where
// the three forms differ. A test changes a few fields of a row from FormRow and passes it to the
// fixture's Csv, Text or Html, which wrap it in a ListItemOut together with an optional previous
// run and the fixture's state and source. Several rules are checked on two items, one reading the
// row itself and one reading the previous run, with the same expected text for both.
OS_UD FormRow() {
  OS_UD r;
  r.OSJyoCD = "05";
  r.OSYear = "24";
  r.OSKai = '2';
  r.OSNichi = '1';
  r.OSRaceNum = "11";
  r.OSUmaban = "03";
  r.OSMonth = "06";
  r.OSDay = "01";
  r.OSStatus = kRunLoaded;
  r.OSPrevRaceId = std::string(18, ' ');
  r.OSNextRaceId = std::string(18, ' ');
  return r;
}

class ListItemFormsTest : public ::testing::Test {
 protected:
  // The result holds pointers to the row, the previous run and the fixture's members, so it must
  // be used while they live. A null prev stands for a row without a previous run; the row index is
  // fixed at 0 because each test looks at a single row.
  ListItemOut In(int item, OS_UD& row, const OS_UD* prev = nullptr) {
    return ListItemOut{item, &row, prev, 0, &state_, &source_};
  }
  std::string Csv(int item, OS_UD& row, const OS_UD* prev = nullptr) { return ListItemCsvText(In(item, row, prev), ","); }
  std::string Text(int item, OS_UD& row, const OS_UD* prev = nullptr) {
    return ListItemFormattedText(In(item, row, prev));
  }
  // The writer appends to the row buffer it is given, so a fresh ListHtmlRow per call keeps
  // earlier cells out of the compared bytes. Those bytes are Shift_JIS, which is why expected
  // texts with Japanese go through SjisFromU8 first.
  std::string Html(int item, OS_UD& row, const OS_UD* prev = nullptr) {
    ListHtmlRow out;
    AppendListItemHtml(In(item, row, prev), out);
    return out.line.bytes();
  }
  test::TestVlm env_;
  ListItemState state_;
  ListItemSource source_;
};

// Times are stored in tenths of a second, so 345 becomes 34.5. Both 0 and 999 mean no time, while
// their neighbours 1 and 998 are still written; the formatted text pads to four characters and the
// CSV does not pad.
TEST_F(ListItemFormsTest, LastThreeFurlongsWithoutATimeAreEmpty) {
  OS_UD r = FormRow();
  const OS_UD prevEntry = FormRow();
  const struct {
    int agari;
    const char* csv;
    const char* text;
  } kCases[] = {
      {345, "34.5", "34.5"},
      {1, "0.1", " 0.1"},
      {998, "99.8", "99.8"},
      {0, "", ""},
      {999, "", ""},
  };
  for (const auto& c : kCases) {
    r.OSAgari = static_cast<uint16_t>(c.agari);
    EXPECT_EQ(Csv(23, r), c.csv) << c.agari;
    EXPECT_EQ(Text(23, r), c.text) << c.agari;
    // A fresh copy per case carries the time into item 51, which reads the previous run, while
    // item 23 reads r.
    OS_UD prev = prevEntry;
    prev.OSAgari = static_cast<uint16_t>(c.agari);
    EXPECT_EQ(Csv(51, r, &prev), c.csv) << "previous " << c.agari;
    EXPECT_EQ(Text(51, r, &prev), c.text) << "previous " << c.agari;
  }
}

// Ranks 1 to 3 colour the cell, rank 4 leaves it plain and rank 0 greys the text. Course flag 2, a
// jump race, switches off both the colour and the grey, and a missing time wins over rank 1: the
// cell then holds just a full-width blank.
TEST_F(ListItemFormsTest, LastThreeFurlongCellsByRank) {
  const struct {
    int agari, rank, flags;
    const char* html;
  } kCases[] = {
      {345, 1, 0, "<TD ALIGN=\"right\" BGCOLOR=\"#ffff00\">34.5</TD>"},
      {351, 2, 0, "<TD ALIGN=\"right\" BGCOLOR=\"#00ffff\">35.1</TD>"},
      {352, 3, 0, "<TD ALIGN=\"right\" BGCOLOR=\"#00ff00\">35.2</TD>"},
      {360, 4, 0, "<TD ALIGN=\"right\">36.0</TD>"},
      {370, 0, 0, "<TD ALIGN=\"right\"><FONT COLOR=\"gray\">37.0</FONT></TD>"},
      {370, 1, 2, "<TD ALIGN=\"right\">37.0</TD>"},  // a jump race has no ranks
      {0, 1, 0, "<TD>\x81\x40</TD>"},
      {999, 0, 0, "<TD>\x81\x40</TD>"},
  };
  for (const auto& c : kCases) {
    OS_UD r = FormRow();
    OS_UD prev = FormRow();
    // Both runs get the same values, so one expected cell serves item 23 on the row and item 51 on
    // the previous run.
    for (OS_UD* run : {&r, &prev}) {
      run->OSAgari = static_cast<uint16_t>(c.agari);
      run->OSAgariRank = static_cast<uint8_t>(c.rank);
      run->OSCourseFlags = static_cast<uint8_t>(c.flags);
    }
    EXPECT_EQ(Html(23, r), c.html) << c.agari << " rank " << c.rank;
    EXPECT_EQ(Html(51, r, &prev), c.html) << "previous " << c.agari << " rank " << c.rank;
  }
}

// The interval counts in weeks and may be negative. -989 is still written as a number and -992
// already counts as unknown and becomes 0. A zero shows as 0 in the text and the CSV but as a
// blank in HTML, where the cell keeps its right alignment.
TEST_F(ListItemFormsTest, AnUnknownIntervalIsWrittenAsZero) {
  OS_UD r = FormRow();
  const OS_UD prev = FormRow();
  // The two layoff limits are set by hand so that the cell colours have fixed limits to go by: 5
  // and -3 stay uncoloured and -989 turns red.
  state_.layoffWeeks = 10;
  state_.longLayoffWeeks = 26;
  const struct {
    int weeks;
    const char* text;
    const char* csv;
    const char8_t* html;
  } kCases[] = {
      {5, "  5", "5", u8"<TD ALIGN=\"right\">5</TD>"},
      {-3, " -3", "-3", u8"<TD ALIGN=\"right\">-3</TD>"},
      {0, "  0", "0", u8"<TD ALIGN=\"right\">　</TD>"},
      {-989, "-989", "-989", u8"<TD ALIGN=\"right\" BGCOLOR=\"red\">-989</TD>"},
      {-992, "  0", "0", u8"<TD ALIGN=\"right\">　</TD>"},
  };
  for (const auto& c : kCases) {
    r.OSKankaku = c.weeks;
    // The value comes from r, yet a previous run is passed as well, since item 35 belongs to the
    // previous-run items.
    EXPECT_EQ(Text(35, r, &prev), c.text) << c.weeks;
    EXPECT_EQ(Csv(35, r, &prev), c.csv) << c.weeks;
    EXPECT_EQ(Html(35, r, &prev), detail::SjisFromU8(c.html)) << c.weeks;
  }
}

// Items 72 and 238 give the odds of the row and of the previous run. They colour popularity 1 to 3
// alike but spell it differently, with colour names in one and hex values in the other. Item 238
// also keeps the padding to six characters inside its cell, so 3.5 has three blanks before it; the
// CSV drops them in both.
TEST_F(ListItemFormsTest, WinOddsCellsByPopularity) {
  const struct {
    double odds;
    int ninki;
    const char* html72;
    const char* html238;
    const char* csv;
  } kCases[] = {
      {3.5, 1, "<TD NOWRAP  ALIGN=\"center\" BGCOLOR=\"yellow\">3.5</TD>",
       "<TD ALIGN=\"right\" BGCOLOR=\"#ffff00\">   3.5</TD>", "3.5"},
      {12.3, 2, "<TD NOWRAP  ALIGN=\"center\" BGCOLOR=\"aqua\">12.3</TD>",
       "<TD ALIGN=\"right\" BGCOLOR=\"#00ffff\">  12.3</TD>", "12.3"},
      {20.0, 3, "<TD NOWRAP  ALIGN=\"center\" BGCOLOR=\"lime\">20.0</TD>",
       "<TD ALIGN=\"right\" BGCOLOR=\"#00ff00\">  20.0</TD>", "20.0"},
      {145.8, 9, "<TD NOWRAP  ALIGN=\"center\">145.8</TD>", "<TD ALIGN=\"right\"> 145.8</TD>", "145.8"},
  };
  for (const auto& c : kCases) {
    OS_UD r = FormRow();
    OS_UD prev = FormRow();
    for (OS_UD* run : {&r, &prev}) {
      run->OSTanOdds = c.odds;
      run->OSNinki = static_cast<uint8_t>(c.ninki);
    }
    EXPECT_EQ(Html(72, r), c.html72) << c.odds;
    EXPECT_EQ(Html(238, r, &prev), c.html238) << c.odds;
    EXPECT_EQ(Csv(72, r), c.csv) << c.odds;
    EXPECT_EQ(Csv(238, r, &prev), c.csv) << c.odds;
  }
}

// The sign picks the colour, yellow below zero and aqua above. Zero counts as no value, so the CSV
// is empty and the cell loses its alignment too. -5 tenths is written as -0.5.
TEST_F(ListItemFormsTest, AdditionalTimeCellsBySign) {
  const struct {
    int tenths;
    const char* csv;
    const char8_t* html;
  } kCases[] = {
      {-5, "-0.5", u8"<TD NOWRAP  ALIGN=\"center\" BGCOLOR=\"yellow\">-0.5</TD>"},
      {12, "1.2", u8"<TD NOWRAP  ALIGN=\"center\" BGCOLOR=\"aqua\">1.2</TD>"},
      {0, "", u8"<TD>　</TD>"},
  };
  for (const auto& c : kCases) {
    OS_UD r = FormRow();
    OS_UD prev = FormRow();
    r.OSFukaTime = c.tenths;
    prev.OSFukaTime = c.tenths;
    EXPECT_EQ(Csv(231, r), c.csv) << c.tenths;
    EXPECT_EQ(Html(231, r), detail::SjisFromU8(c.html)) << c.tenths;
    EXPECT_EQ(Csv(232, r, &prev), c.csv) << "previous " << c.tenths;
    EXPECT_EQ(Html(232, r, &prev), detail::SjisFromU8(c.html)) << "previous " << c.tenths;
  }
}

// The abnormality code replaces the margin by a word. Codes 7 and 6 get a cell colour with blue
// text, while code 4 gets red text and no cell colour.
TEST_F(ListItemFormsTest, MarginCellsOfAbnormalRuns) {
  const struct {
    int ijyo;
    const char8_t* csv;
    const char8_t* html;
  } kCases[] = {
      {7, u8"降着", u8"<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#00ff00\"><FONT COLOR=\"blue\">降着</FONT></TD>"},
      {6, u8"落再", u8"<TD NOWRAP  ALIGN=\"right\" BGCOLOR=\"#ff8000\"><FONT COLOR=\"blue\">落再</FONT></TD>"},
      {4, u8"中止", u8"<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"red\">中止</FONT></TD>"},
  };
  for (const auto& c : kCases) {
    OS_UD r = FormRow();
    r.OSIjyo = static_cast<uint8_t>(c.ijyo);
    EXPECT_EQ(Csv(220, r), detail::SjisFromU8(c.csv)) << c.ijyo;
    EXPECT_EQ(Html(220, r), detail::SjisFromU8(c.html)) << c.ijyo;
  }
}

// Item 63 is the index value, 64 its rank and 65 the gap field minus the value: 530 - 523 = 7 and
// 530 - (-12) = 542. The format only moves the decimal point of item 63, two places for 2 and one
// for 3, and leaves the difference in raw units. The formatted text pads to six characters, and
// -999995, with seven, is not cut.
TEST_F(ListItemFormsTest, ExternalIndexInCsvHasNoWidth) {
  OS_UD r = FormRow();
  r.OSIndexRank = 2;
  r.OSIndexGap = 530;
  const struct {
    int kind, format;
    int32_t value;
    const char* csv63;
    const char* csv64;
    const char* csv65;
    const char* text63;
  } kCases[] = {
      {0, 0, 523, "", "", "", ""},                 // no index loaded
      {1, 0, 523, "523", "2", "7", "   523"},
      {1, 0, -12, "-12", "2", "542", "   -12"},
      {1, 2, 523, "5.23", "2", "7", "  5.23"},
      {1, 3, 523, "52.3", "2", "7", "  52.3"},
      {1, 0, -999996, "", "", "", ""},            // below the lowest value
      {1, 0, -999995, "-999995", "2", "1000525", "-999995"},
  };
  for (const auto& c : kCases) {
    // Kind 0 empties the three items whatever the row holds; the rank and gap set above stay the
    // same for all cases.
    state_.extIndexKind = c.kind;
    state_.extIndexFormat4 = c.format;
    r.OSIndexValue = c.value;
    EXPECT_EQ(Csv(63, r), c.csv63) << c.value << " type " << c.format;
    EXPECT_EQ(Csv(64, r), c.csv64) << c.value;
    EXPECT_EQ(Csv(65, r), c.csv65) << c.value;
    EXPECT_EQ(Text(63, r), c.text63) << c.value << " type " << c.format;
  }
}

// The written code is the stored one with its bits 0 and 1 set, so 16 gives 19, 33 gives 35 and 19
// stays as it is.
TEST_F(ListItemFormsTest, ClassCodeHasItsTwoLowBitsSet) {
  OS_UD r = FormRow();
  OS_UD prev = FormRow();
  const struct {
    int code;
    const char* csv;
    const char* html;
  } kCases[] = {
      {0, "3", "<TD ALIGN=\"right\">3</TD>"},
      {16, "19", "<TD ALIGN=\"right\">19</TD>"},
      {19, "19", "<TD ALIGN=\"right\">19</TD>"},
      {33, "35", "<TD ALIGN=\"right\">35</TD>"},
      {254, "255", "<TD ALIGN=\"right\">255</TD>"},
  };
  for (const auto& c : kCases) {
    r.OSClass = static_cast<uint8_t>(c.code);
    prev.OSClass = static_cast<uint8_t>(c.code);
    EXPECT_EQ(Csv(103, r), c.csv) << c.code;
    EXPECT_EQ(Html(103, r), c.html) << c.code;
    // Clearing the row's own class proves that item 109 reads the previous run: taken from the row
    // it would be 3 in each case.
    r.OSClass = 0;
    EXPECT_EQ(Csv(109, r, &prev), c.csv) << "previous " << c.code;
    EXPECT_EQ(Html(109, r, &prev), c.html) << "previous " << c.code;
  }
  EXPECT_EQ(Csv(109, r, nullptr), "");
  EXPECT_EQ(Html(109, r, nullptr), SJ(u8"<TD>　</TD>"));
}

// The colours are stored with blue in the high byte, so 0x0080ff has to come out as #ff8000 in
// HTML. Jockey and trainer types draw on the same colour table: type 3 is orange in items 206 and
// 207. Type 0 means unset and leaves the cell uncoloured.
TEST_F(ListItemFormsTest, CheckTypeCellsTakeThePersonsColourAndNoFont) {
  OS_UD r = FormRow();
  r.OSKisi.KCCode = 1234;
  r.OSChok.KCCode = 5678;
  OS_UD prev = FormRow();
  prev.OSKisi.KCCode = 4321;
  Shared().MainWindow.KCCheckColor[3] = 0x0080ff;  // orange, stored BGR
  Shared().MainWindow.KCCheckColor[12] = 0x80ffff;  // light yellow, stored BGR
  const struct {
    int item;
    int flag;
    const char8_t* csv;
    const char8_t* html;
  } kCases[] = {
      {206, 0, u8"(未設定)", u8"<TD NOWRAP  ALIGN=\"center\">(未設定)</TD>"},
      {206, 3, u8"[騎Type03]", u8"<TD NOWRAP  ALIGN=\"center\" BGCOLOR=\"#ff8000\">[騎Type03]</TD>"},
      {206, 12, u8"[騎Type12]", u8"<TD NOWRAP  ALIGN=\"center\" BGCOLOR=\"#ffff80\">[騎Type12]</TD>"},
      {207, 0, u8"(未設定)", u8"<TD NOWRAP  ALIGN=\"center\">(未設定)</TD>"},
      {207, 3, u8"[調Type03]", u8"<TD NOWRAP  ALIGN=\"center\" BGCOLOR=\"#ff8000\">[調Type03]</TD>"},
      {208, 0, u8"(未設定)", u8"<TD NOWRAP  ALIGN=\"center\">(未設定)</TD>"},
      {208, 12, u8"[騎Type12]", u8"<TD NOWRAP  ALIGN=\"center\" BGCOLOR=\"#ffff80\">[騎Type12]</TD>"},
  };
  for (const auto& c : kCases) {
    // The flag belongs to the person, not to the row, so it is set under the code the item will
    // look up: 5678 for the trainer, 4321 for the previous run's jockey and 1234 for the row's
    // own.
    if (c.item == 207) Vlm().SetChokCheckFlag(5678, c.flag);
    else Vlm().SetKisiCheckFlag(c.item == 208 ? 4321 : 1234, c.flag);
    const OS_UD* p = c.item == 208 ? &prev : nullptr;
    EXPECT_EQ(Csv(c.item, r, p), detail::SjisFromU8(c.csv)) << c.item << " flag " << c.flag;
    EXPECT_EQ(Html(c.item, r, p), detail::SjisFromU8(c.html)) << c.item << " flag " << c.flag;
  }
  // A previous-run item without a previous run is the empty cell.
  EXPECT_EQ(Csv(208, r, nullptr), "");
  EXPECT_EQ(Html(208, r, nullptr), SJ(u8"<TD>　</TD>"));
}

// Text, CSV and HTML pad the same value differently: a weight change of 4 is "  +4" in the text,
// "+4" in the CSV and " +4" in the cell. A race number has its R in the text and the cell but not
// in the CSV.
TEST_F(ListItemFormsTest, GridDashesForNoValueAreWrittenEmpty) {
  const struct {
    int item;
    int value;     // set on the run the item reads
    int ijyo;      // abnormality code (items 14 and 44)
    const char* text;
    const char* csv;
    const char8_t* html;
  } kCases[] = {
      {25, 480, 0, " 480", "480", u8"<TD ALIGN=\"right\">480</TD>"},
      {25, 0, 0, "", "", u8"<TD>　</TD>"},
      {25, 999, 0, "", "", u8"<TD>　</TD>"},
      {53, 462, 0, " 462", "462", u8"<TD ALIGN=\"right\">462</TD>"},
      {53, 999, 0, "", "", u8"<TD>　</TD>"},
      {26, 4, 0, "  +4", "+4", u8"<TD NOWRAP  ALIGN=\"right\"> +4</TD>"},
      {26, -12, 0, " -12", "-12", u8"<TD NOWRAP  ALIGN=\"right\">-12</TD>"},
      {26, 999, 0, "", "", u8"<TD>　</TD>"},
      {120, -6, 0, "  -6", "-6", u8"<TD NOWRAP  ALIGN=\"right\"> -6</TD>"},
      {120, 999, 0, "", "", u8"<TD>　</TD>"},
      {38, 11, 0, "11R", "11", u8"<TD NOWRAP  ALIGN=\"right\">11R</TD>"},
      {38, 0, 0, "", "", u8"<TD>　</TD>"},
      {43, 3, 0, " 3", "3", u8"<TD ALIGN=\"right\">3</TD>"},
      {43, 0, 0, "", "", u8"<TD>　</TD>"},
      {14, 5, 0, " 5", "5", u8"<TD ALIGN=\"right\">5</TD>"},
      {14, 5, 3, " 5", "5", u8"<TD>　</TD>"},  // the HTML blanks abnormal runs
      {14, 0, 1, "", "", u8"<TD>　</TD>"},
      {44, 7, 0, " 7", "7", u8"<TD ALIGN=\"right\">7</TD>"},
      {44, 7, 2, " 7", "7", u8"<TD>　</TD>"},
      {44, 0, 0, "", "", u8"<TD>　</TD>"},
  };
  for (const auto& c : kCases) {
    OS_UD r = FormRow();
    OS_UD prev = FormRow();
    // These five items read the previous run, so the value goes there and the row itself keeps the
    // defaults of FormRow.
    const bool previous = c.item == 53 || c.item == 120 || c.item == 38 || c.item == 43 || c.item == 44;
    OS_UD& run = previous ? prev : r;
    switch (c.item) {
      case 25: case 53: run.OSBataiju = static_cast<uint16_t>(c.value); break;
      case 26: case 120: run.OSZogen = c.value; break;
      // Numbers held as strings use "00" for none, so a case value of 0 has to be turned into that
      // text.
      case 38: run.OSRaceNum = c.value == 0 ? "00" : std::to_string(c.value); break;
      case 43: run.OSUmaban = c.value == 0 ? "00" : StrFormat("%2.2d", c.value); break;
      // Items 14 and 44 are left for this branch: popularity together with the abnormality code,
      // which blanks the HTML cell but not the text or the CSV.
      default:
        run.OSNinki = static_cast<uint8_t>(c.value);
        run.OSIjyo = static_cast<uint8_t>(c.ijyo);
        break;
    }
    EXPECT_EQ(Text(c.item, r, &prev), c.text) << c.item << " value " << c.value;
    EXPECT_EQ(Csv(c.item, r, &prev), c.csv) << c.item << " value " << c.value;
    EXPECT_EQ(Html(c.item, r, &prev), detail::SjisFromU8(c.html)) << c.item << " value " << c.value;
  }
}

}  // namespace
}  // namespace zelq
