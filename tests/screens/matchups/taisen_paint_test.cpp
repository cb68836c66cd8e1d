// The colours and fonts of the head-to-head table's cells.

#include "screens/matchups/taisen_paint.h"

#include <gtest/gtest.h>

#include "foundation/code_colors.h"
#include "foundation/cp932.h"
#include "foundation/mark_colors.h"
#include "screens/matchups/taisen_fixture.h"
#include "userdata/check_horses.h"

namespace zelq::test {
namespace {

// Two different colours, so that a cell's background tells whether its row was taken as striped.
constexpr Color kBack = 0xFFFFFF, kAlternate = 0xE0E0E0;

// Sets what the cell functions take from the table's settings. Stripes, odds and the mark set keep
// their defaults, and tests that need them change the returned copy.
TaisenLook Look(int mode = 0) {
  TaisenLook look;
  look.gridBack = kBack;
  look.gridAlternate = kAlternate;
  look.mode = mode;
  look.charWidth = 6;
  return look;
}

// The name and jockey backgrounds are arbitrary and differ from each other, so a cell that shows
// one of them must have taken it from the facts. A check type is left unset.
TaisenRunnerFacts Facts(int position) {
  TaisenRunnerFacts f;
  f.position = position;
  f.yy = "24";
  f.nameBack = 0x123456;
  f.jockeyBack = 0x654321;
  return f;
}

using TaisenPaintTest = TaisenTest;

// A runner without a bracket number shows 仮 on a colour of its own; with one, the bracket's
// colours apply and the blinker puts a B before the digit. The number column has two characters,
// so from 100 on the tens become a letter: 100 is 10 tens and 0, "A0", and 123 is 12 tens and 3,
// "C3".
TEST_F(TaisenPaintTest, BracketNumberAndMarkColumns) {
  O_UD r = MakeRunner("アイウ", {});
  const TaisenLook look = Look();
  CellPaint c = TaisenRunnerGridCell(look, r, Facts(1), 0);
  EXPECT_EQ(SjisToUtf8(c.text), "仮");
  EXPECT_EQ(c.style.back, 0xFFC0C0u);
  r.OUWakuban = 3;
  r.OUBlinker = 1;
  c = TaisenRunnerGridCell(look, r, Facts(1), 0);
  EXPECT_EQ(c.text, "B3");
  EXPECT_EQ(c.style.back, WakuColor(3));
  EXPECT_EQ(c.style.text, WakuFontColor(3));
  EXPECT_EQ(TaisenRunnerGridCell(look, r, Facts(100), 1).text, "A0");
  EXPECT_EQ(TaisenRunnerGridCell(look, r, Facts(123), 1).text, "C3");
  EXPECT_EQ(TaisenRunnerGridCell(look, r, Facts(7), 1).text, " 7");
  // Mark sets count from 1 and the array from 0, so set 3 reads element 2, while the colour is
  // asked for with the set's own number.
  TaisenLook set3 = look;
  set3.markSet = 3;
  r.OUUmaMark[2] = Utf8ToSjis("◎");
  c = TaisenRunnerGridCell(set3, r, Facts(1), 2);
  EXPECT_EQ(SjisToUtf8(c.text), "◎");
  EXPECT_EQ(c.style.text, TextColorOfKind(3));
}

// The cell's text is the one-byte marker followed by the full name. The narrower font is due
// either to the odds column, which shortens the name column, or to a text too long for the full
// width.
TEST_F(TaisenPaintTest, NameColoursAndFont) {
  struct Case {
    const char* name;
    char marker;
    bool scratched, odds;
    Color text;
    bool uiFont;
  } cases[] = {
      {"アイウ", ' ', false, false, vga::kMaroon, false},
      {"2024ノアイ", ' ', false, false, vga::kRed, false},
      {"アイウ", ' ', true, false, vga::kSilver, false},
      {"アイウ", '$', false, true, vga::kMaroon, true},
      // 1 + 19 bytes: the narrower font even without odds.
      {"アイウエオカキクケコサ", ' ', false, false, vga::kMaroon, true},
  };
  for (const Case& k : cases) {
    O_UD r = MakeRunner(k.name, {});
    // A name beyond 18 bytes goes on in the additional name.
    const std::string full = Utf8ToSjis(k.name);
    // Eleven two-byte characters are 22 bytes: 18 go into UXName and 4 into OUBamei2, and the cell
    // has to join them again. The cut at 18 is even, so it does not split a character.
    r.OUIndex.UXName = full.substr(0, 18);
    if (full.size() > 18) r.OUBamei2 = full.substr(18);
    r.OUMark = k.marker;
    r.OUTorikeshi = k.scratched ? 1 : 0;
    TaisenLook look = Look();
    look.odds = k.odds;
    const CellPaint c = TaisenRunnerGridCell(look, r, Facts(1), 3);
    EXPECT_EQ(c.text, std::string(1, k.marker) + Utf8ToSjis(k.name)) << k.name;
    EXPECT_EQ(c.style.text, k.text) << k.name;
    EXPECT_EQ(c.style.font == CellFont::kUiGothic, k.uiFont) << k.name;
    EXPECT_EQ(c.style.back, 0x123456u) << "the check-horse background of the facts";
  }
}

// The star compares the booked jockey's code with that of OURuns[0], the latest run: 1001 against
// 1001 gives a space, against 1002 a star. The text colour follows the jockey's area and the
// background comes from the facts.
TEST_F(TaisenPaintTest, JockeyStarWhenTheLatestRunHadAnother) {
  O_UD r = MakeRunner("アイウ", {RunSpec{}});
  r.OUKisi.KCCode = 1001;
  r.OUKisi.KCName = Utf8ToSjis("騎手甲");
  r.OUKisi.KCArea = 2;
  r.OURuns[0].OSKisi.KCCode = 1001;
  CellPaint c = TaisenRunnerGridCell(Look(), r, Facts(1), 6);
  EXPECT_EQ(SjisToUtf8(c.text).substr(0, 1), " ");
  EXPECT_EQ(c.style.text, ShozokuColor(2));
  EXPECT_EQ(c.style.back, 0x654321u);
  r.OURuns[0].OSKisi.KCCode = 1002;
  EXPECT_EQ(SjisToUtf8(TaisenRunnerGridCell(Look(), r, Facts(1), 6).text).substr(0, 1), "*");
  // Not for a horse whose record was not found, nor without a usable run.
  r.OUDecoded = 0;
  EXPECT_EQ(TaisenRunnerGridCell(Look(), r, Facts(1), 6).text[0], ' ');
  r.OUDecoded = 1;
  r.OURuns[0].OSStatus = kRunEnd;
  EXPECT_EQ(TaisenRunnerGridCell(Look(), r, Facts(1), 6).text[0], ' ');
  // An empty jockey record leaves the cell without even the leading space.
  r.OUKisi = KCRecord{};
  EXPECT_EQ(TaisenRunnerGridCell(Look(), r, Facts(1), 6).text, "");
}

// The first and third favourites have black text on yellow and lime. The fourth at 6.5 and the
// fifth at 12.0 keep the grid colour, with blue and maroon text, and a scratched runner is red.
TEST_F(TaisenPaintTest, OddsColours) {
  struct Case {
    double odds;
    int popularity;
    bool scratched;
    Color text, back;
  } cases[] = {
      {2.5, 1, false, vga::kBlack, vga::kYellow}, {8.0, 3, false, vga::kBlack, vga::kLime},
      {12.0, 5, false, vga::kMaroon, kBack},      {6.5, 4, false, vga::kBlue, kBack},
      {0.0, 0, true, vga::kRed, kBack},
  };
  for (const Case& k : cases) {
    O_UD r = MakeRunner("アイウ", {});
    r.OUTanOdds = k.odds;
    r.OUNinki = static_cast<uint16_t>(k.popularity);
    r.OUTorikeshi = k.scratched ? 1 : 0;
    // Runner 2 is row 5, odd: the plain grid colour even with stripes.
    TaisenLook look = Look();
    look.stripes = true;
    const CellPaint c = TaisenRunnerGridCell(look, r, Facts(2), 8);
    EXPECT_EQ(c.style.text, k.text) << k.odds;
    EXPECT_EQ(c.style.back, k.back) << k.odds;
  }
  // The odds take five places and are followed by a space and the popularity as a circled number.
  // Scratching replaces the whole text although the odds are still stored.
  O_UD r = MakeRunner("アイウ", {});
  r.OUTanOdds = 2.5;
  r.OUNinki = 1;
  EXPECT_EQ(SjisToUtf8(TaisenRunnerGridCell(Look(), r, Facts(1), 8).text), "  2.5 ①");
  r.OUTorikeshi = 1;
  EXPECT_EQ(SjisToUtf8(TaisenRunnerGridCell(Look(), r, Facts(1), 8).text), "取消し");
}

// Type 0 is a real check type with its own name and colours, so "no check" must be told by another
// value; the untouched facts give no pieces. The badge consists of a rounded box and, as a second
// piece, the name.
TEST_F(TaisenPaintTest, CheckBadgeAndStripes) {
  O_UD r = MakeRunner("アイウ", {});
  TaisenRunnerFacts f = Facts(2);
  EXPECT_TRUE(TaisenRunnerGridCell(Look(), r, f, 4).pieces.empty());
  f.checkType = 0;
  const CellPaint c = TaisenRunnerGridCell(Look(), r, f, 4);
  ASSERT_EQ(c.pieces.size(), 2u);
  EXPECT_TRUE(c.pieces[0].rounded);
  EXPECT_EQ(c.pieces[0].back, CheckHorseList::CheckHorseTypeColor(0));
  EXPECT_EQ(c.pieces[1].text, CheckHorseList::CheckHorseTypeName(0));
  EXPECT_EQ(c.pieces[1].textColor, CheckHorseList::CheckHorseTypeFontColor(0));
  // Runner 1 is grid row 4 (even), runner 2 row 5.
  TaisenLook look = Look();
  look.stripes = true;
  // With stripes the even row 4 takes the alternate colour and the odd row 5 the plain one.
  // TaisenRowColor takes the grid row, the runner's cell his position, and both must agree or the
  // stripes of the two grids would not line up.
  EXPECT_EQ(TaisenRunnerGridCell(look, r, Facts(1), 7).style.back, kAlternate);
  EXPECT_EQ(TaisenRunnerGridCell(look, r, Facts(2), 7).style.back, kBack);
  EXPECT_EQ(TaisenRunnerGridCell(Look(), r, Facts(2), 7).style.back, kBack);
  EXPECT_EQ(TaisenRowColor(look, 4), kAlternate);
  EXPECT_EQ(TaisenRowColor(look, 5), kBack);
}

// Column 0 stays blank in the title row whatever text is handed in. In the comment row it has the
// button colour, while column 2 is already yellow and column 3 carries the label.
TEST_F(TaisenPaintTest, TitleAndCommentRowsOfTheRunnerGrid) {
  EXPECT_EQ(TaisenRunnerTitleCell(0, "x").text, "");
  EXPECT_EQ(TaisenRunnerTitleCell(3, "x").text, "x");
  EXPECT_EQ(TaisenRunnerTitleCell(3, "x").style.back, vga::kBtnFace);
  EXPECT_EQ(TaisenRunnerCommentCell(0).style.back, vga::kBtnFace);
  EXPECT_EQ(TaisenRunnerCommentCell(2).style.back, 0x80FFFFu);
  EXPECT_EQ(SjisToUtf8(TaisenRunnerCommentCell(3).text), "レースコメント");
}

TEST_F(TaisenPaintTest, HeaderRowsOnLightGreenWithTheRaceMark) {
  OS_UD run = MakeRun(RunSpec{"05", "240526", "11", 1});
  run.OSRaceName = Utf8ToSjis("東京優駿");
  run.OSKyori = 2400;
  run.OSBaba = 1;
  run.OSTime = 1440;
  // Colour code "3" and the text "ＧＩ".
  const std::string mark = "A3" + Utf8ToSjis("ＧＩ");
  TaisenLook look = Look();
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(TaisenHeaderCell(look, row, run, mark, 0).style.back, 0xC0FFC0u) << row;
  }
  // While raceMarkColour is off, the mark does not touch the name in row 1, which stays blue.
  // Turning it on gives the name both colours of code 3, background and text.
  EXPECT_EQ(TaisenHeaderCell(look, 1, run, mark, 0).style.text, vga::kBlue);
  EXPECT_EQ(TaisenHeaderCell(look, 2, run, mark, 0).style.text, vga::kMaroon);
  look.raceMarkColour = true;
  const CellPaint named = TaisenHeaderCell(look, 1, run, mark, 0);
  EXPECT_EQ(named.style.back, CellColorOfCode(3));
  EXPECT_EQ(named.style.text, CellTextColorOfCode(3));
  // Without a mark the name stays blue.
  EXPECT_EQ(TaisenHeaderCell(look, 1, run, std::string(6, ' '), 0).style.text, vga::kBlue);
  // Row 3: the winner's time, then 2 pixels on the mark in its colours.
  const CellPaint row3 = TaisenHeaderCell(look, 3, run, mark, 0);
  ASSERT_EQ(row3.pieces.size(), 2u);
  EXPECT_EQ(row3.pieces[0].text, TaisenHeaderText(3, 0, run, 0));
  EXPECT_EQ(row3.pieces[1].left, row3.pieces[0].right + 2);
  EXPECT_EQ(SjisToUtf8(row3.pieces[1].text), "ＧＩ");
  EXPECT_EQ(row3.pieces[1].back, CellColorOfCode(3));
  EXPECT_EQ(TaisenHeaderCell(look, 3, run, std::string(6, ' '), 0).pieces.size(), 1u);
  // A race that could not be read: the plain grid colour, nothing written.
  run.OSStatus = kRunNotLoaded;
  const CellPaint missing = TaisenHeaderCell(look, 0, run, mark, 0);
  EXPECT_EQ(missing.style.back, kBack);
  EXPECT_EQ(missing.text, "");
}

// OSPci3 is held in hundredths: 5250 is written "52.50" and coloured as 52.5. The value 50, that
// is 0.50, gives no piece at all.
TEST_F(TaisenPaintTest, HeaderRowThreeOfModeFourOnThePciColour) {
  OS_UD run = MakeRun(RunSpec{});
  run.OSPci3 = 5250;
  const CellPaint c = TaisenHeaderCell(Look(4), 3, run, std::string(6, ' '), 0);
  ASSERT_EQ(c.pieces.size(), 1u);
  EXPECT_EQ(c.pieces[0].text, "52.50");
  EXPECT_EQ(c.pieces[0].back, PciColor(0, 52.5f));
  run.OSPci3 = 50;
  EXPECT_TRUE(TaisenHeaderCell(Look(4), 3, run, std::string(6, ' '), 0).pieces.empty());
}

// The four modes chosen here begin with the position text, so the same checks on the first piece
// fit them all. First, second and third place have yellow, aqua and lime, seventh is silver. The
// local run arrived fourth but has final position 1, so it must come out yellow.
TEST_F(TaisenPaintTest, PositionTextBackgroundsByPlacing) {
  const struct {
    RunSpec spec;
    Color back;
  } cases[] = {
      {{"05", "240526", "11", 1}, vga::kYellow},
      {{"05", "240526", "11", 2}, vga::kAqua},
      {{"05", "240526", "11", 3}, vga::kLime},
      {{"05", "240526", "11", 7}, vga::kSilver},
      // A local race is placed by its final position.
      {{"44", "240526", "11", 4, 1}, vga::kYellow},
  };
  for (const auto& k : cases) {
    const OS_UD run = MakeRun(k.spec);
    for (int mode : {0, 10, 12, 15}) {
      const CellPaint c = TaisenMeetingCell(Look(mode), 5, &run, {});
      ASSERT_FALSE(c.pieces.empty()) << mode;
      EXPECT_EQ(c.pieces[0].text, TaisenPositionText(run)) << mode;
      EXPECT_TRUE(c.pieces[0].fill);
      EXPECT_EQ(c.pieces[0].back, k.back) << k.spec.arrival << " mode " << mode;
    }
  }
}

// The pieces are position, time and mark. The mark's colour goes by the mark set, 2 here.
TEST_F(TaisenPaintTest, ModeZeroTimeAndMark) {
  OS_UD run = MakeRun(RunSpec{});
  run.OSTime = 1440;
  TaisenLook look = Look(0);
  look.markSet = 2;
  const CellPaint plain = TaisenMeetingCell(look, 5, &run, TaisenCellExtras{.mark = "◎"});
  ASSERT_EQ(plain.pieces.size(), 3u);
  EXPECT_EQ(plain.pieces[1].textColor, vga::kBlack) << "no standard time";
  EXPECT_EQ(plain.pieces[2].textColor, TextColorOfKind(2));
  EXPECT_EQ(plain.pieces[1].left, plain.pieces[0].right) << "pieces follow one another";
  // A time equal to the standard is already red: 1440 against 1440 is red, against 1439 it is one
  // unit slower and black. An unset standard time must not count as beaten, so the first check
  // expects black.
  run.OSStx = 1440;
  EXPECT_EQ(TaisenMeetingCell(look, 5, &run, {}).pieces[1].textColor, vga::kRed);
  run.OSStx = 1439;
  EXPECT_EQ(TaisenMeetingCell(look, 5, &run, {}).pieces[1].textColor, vga::kBlack);
}

// The corrected times lie on both sides of each colour change: 100 is fuchsia, 99 and 95 yellow,
// 94 and 90 aqua, 89 silver.
TEST_F(TaisenPaintTest, ModeOneCorrectedTimeWeightAndWeeks) {
  const struct {
    int hosei;
    Color back;
  } backs[] = {{100, vga::kFuchsia}, {99, vga::kYellow}, {95, vga::kYellow},
               {94, vga::kAqua},     {90, vga::kAqua},   {89, vga::kSilver}};
  OS_UD run = MakeRun(RunSpec{});
  // A standard time is needed for the corrected time to be shown; the local run at the end has
  // none and gets 地 instead.
  run.OSStx = 1450;
  run.OSFutan = 570;
  for (const auto& k : backs) {
    run.OSHoseiTime = k.hosei;
    const CellPaint c = TaisenMeetingCell(Look(1), 5, &run, {});
    ASSERT_FALSE(c.pieces.empty());
    EXPECT_EQ(c.pieces[0].back, k.back) << k.hosei;
  }
  // Zero means there is no corrected time: dashes of the same width are written and the background
  // is not filled.
  run.OSHoseiTime = 0;
  EXPECT_EQ(TaisenMeetingCell(Look(1), 5, &run, {}).pieces[0].text, " --");
  EXPECT_FALSE(TaisenMeetingCell(Look(1), 5, &run, {}).pieces[0].fill);
  const struct {
    int weeks;
    Color text;
  } weeks[] = {{26, vga::kRed}, {25, vga::kGreen}, {10, vga::kGreen}, {9, vga::kBlack}};
  // The weeks since the run before are the last piece. They change from black to green between 9
  // and 10 and from green to red between 25 and 26.
  for (const auto& k : weeks) {
    run.OSKankaku = k.weeks;
    EXPECT_EQ(TaisenMeetingCell(Look(1), 5, &run, {}).pieces.back().textColor, k.text) << k.weeks;
  }
  EXPECT_EQ(TaisenMeetingCell(Look(1), 5, &run, {}).pieces[1].textColor, vga::kBlack);
  run.OSJoken = 0x10;  // a handicap race
  EXPECT_EQ(TaisenMeetingCell(Look(1), 5, &run, {}).pieces[1].textColor, vga::kBlue);
  OS_UD local = MakeRun(RunSpec{"44", "240301", "10", 2});
  EXPECT_EQ(SjisToUtf8(TaisenMeetingCell(Look(1), 5, &local, {}).pieces[0].text), " 地");
}

// One winning run carries the fields of modes 2 to 5, and each mode picks its own pieces from it.
TEST_F(TaisenPaintTest, ModesTwoToFiveColours) {
  OS_UD run = MakeRun(RunSpec{"05", "240526", "11", 1});
  run.OSCorner2 = 3;
  run.OSCorner3 = 2;
  run.OSCorner4 = 1;
  run.OSAgari = 345;
  run.OSAgariRank = 2;
  run.OSTimeSa = 3;
  run.OSKyakusitu = 1;
  run.OSPci = 525;
  run.OSUmaban = "07";
  run.OSWakuban = 4;
  run.OSNinki = 2;
  CellPaint c = TaisenMeetingCell(Look(2), 5, &run, {});
  ASSERT_FALSE(c.pieces.empty());
  EXPECT_EQ(c.pieces[0].textColor, vga::kMaroon);
  EXPECT_EQ(c.pieces.back().back, vga::kYellow) << "the position text last";
  c = TaisenMeetingCell(Look(3), 5, &run, {});
  ASSERT_EQ(c.pieces.size(), 3u);
  // The rank of the last stretch is a piece of its own in mode 3, so rank 2 can be aqua while the
  // margin beside it is yellow.
  EXPECT_EQ(c.pieces[1].text, "( 2)");
  EXPECT_EQ(c.pieces[1].back, vga::kAqua);
  EXPECT_EQ(c.pieces[2].back, vga::kYellow) << "the winner's margin";
  c = TaisenMeetingCell(Look(4), 5, &run, {});
  ASSERT_GE(c.pieces.size(), 3u);
  // Running style 1 is blue, 0 red, and 9 falls to silver. The gaps in mode 4 are 4 pixels before
  // the second piece and 8 before the third. OSPci is in tenths, 525 being "52.5", unlike OSPci3,
  // which is in hundredths.
  EXPECT_EQ(SjisToUtf8(c.pieces[0].text), "先行");
  EXPECT_EQ(c.pieces[0].textColor, vga::kBlue);
  EXPECT_EQ(c.pieces[1].left, c.pieces[0].right + 4);
  EXPECT_EQ(c.pieces[2].left, c.pieces[1].right + 8);
  EXPECT_EQ(c.pieces[2].text, "52.5");
  run.OSKyakusitu = 0;
  EXPECT_EQ(TaisenMeetingCell(Look(4), 5, &run, {}).pieces[0].textColor, vga::kRed);
  run.OSKyakusitu = 9;
  EXPECT_EQ(TaisenMeetingCell(Look(4), 5, &run, {}).pieces[0].textColor, vga::kSilver);
  c = TaisenMeetingCell(Look(5), 5, &run, {});
  ASSERT_GE(c.pieces.size(), 3u);
  // The horse number loses its leading zero, "07" becoming " 7", and stands on the colours of
  // bracket 4.
  EXPECT_EQ(c.pieces[0].text, " 7");
  EXPECT_EQ(c.pieces[0].back, WakuColor(4));
  EXPECT_EQ(c.pieces[0].textColor, WakuFontColor(4));
  EXPECT_EQ(c.pieces[2].back, vga::kYellow);
}

// In a comment mode the text belongs to the cell itself and not to a piece. The other font needs
// both the setting and a comment; with empty extras the grid font stays.
TEST_F(TaisenPaintTest, CommentModesAndRankedValues) {
  OS_UD run = MakeRun(RunSpec{});
  TaisenLook look = Look(7);
  TaisenCellExtras x;
  x.comment = Utf8ToSjis("よい脚");
  CellPaint c = TaisenMeetingCell(look, 5, &run, x);
  EXPECT_EQ(c.style.back, 0x80FF80u);
  EXPECT_EQ(c.text, x.comment);
  EXPECT_EQ(c.style.font, CellFont::kGrid);
  look.commentFont = true;
  EXPECT_EQ(TaisenMeetingCell(look, 5, &run, x).style.font, CellFont::kUiGothic);
  EXPECT_EQ(TaisenMeetingCell(look, 5, &run, {}).style.font, CellFont::kGrid);
  // The last number, 6, is where the value is split: "  12.3" has six bytes and "( 2)" is the
  // rest. That lets rank 2 colour the bracket alone, with the value left unfilled. Piece 0 is the
  // position text, and rank 5 gets no fill.
  TaisenCellExtras index{"", "", "  12.3( 2)", 2, 6};
  c = TaisenMeetingCell(Look(12), 5, &run, index);
  ASSERT_EQ(c.pieces.size(), 3u);
  EXPECT_EQ(c.pieces[1].text, "  12.3");
  EXPECT_FALSE(c.pieces[1].fill);
  EXPECT_EQ(c.pieces[2].text, "( 2)");
  EXPECT_EQ(c.pieces[2].back, vga::kAqua);
  index.rank = 5;
  EXPECT_FALSE(TaisenMeetingCell(Look(12), 5, &run, index).pieces[2].fill);
}

// Row 6 is even, so with stripes the expected background is the alternate colour. This also covers
// the comment modes, whose green must not appear without a run that has been read, although the
// extras are filled.
TEST_F(TaisenPaintTest, AbsentOrUnreadRunKeepsThePlainFillInEveryMode) {
  OS_UD unread = MakeRun(RunSpec{});
  unread.OSStatus = kRunNotLoaded;
  TaisenLook look = Look();
  look.stripes = true;
  for (int mode = 0; mode < 16; ++mode) {
    look.mode = mode;
    for (const OS_UD* run :
         {static_cast<const OS_UD*>(nullptr), static_cast<const OS_UD*>(&unread)}) {
      const CellPaint c = TaisenMeetingCell(look, 6, run, TaisenCellExtras{"◎", "x", "1"});
      EXPECT_EQ(c.text, "") << mode;
      EXPECT_TRUE(c.pieces.empty()) << mode;
      EXPECT_EQ(c.style.back, kAlternate) << mode;
    }
  }
}

// The yellow background is there with or without a comment; the font changes once there is text to
// show.
TEST_F(TaisenPaintTest, CommentRowOfTheMeetingGrid) {
  EXPECT_EQ(TaisenCommentRowCell("").style.back, 0x80FFFFu);
  EXPECT_EQ(TaisenCommentRowCell("").style.font, CellFont::kGrid);
  EXPECT_EQ(TaisenCommentRowCell("abc").style.font, CellFont::kUiGothic);
  EXPECT_EQ(TaisenCommentRowCell("abc").text, "abc");
}

}  // namespace
}  // namespace zelq::test
