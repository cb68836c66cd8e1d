// The formatted result text of WIN5 days: a plain day with its leg lines, a
// dead-heat day with two payouts and a second line for the dead-heat leg, a
// carry-over day without a winner, and the screen's output of every day or of
// a selection to a file.
#include "screens/win5/list/win5_result_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/win5/list/win5_screen.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "win5_fixture.h"

namespace zelq {
namespace win5_result_text_test {
namespace {

// Compares the result text of single WIN5 days with complete expected blocks, then checks how
// blocks are joined and written to a file. Most tests take a day from test::Win5Row, change the
// fields that matter and pass it to Win5ResultBlock, with U turning the Shift JIS result into
// UTF-8 to match the literals. The last test goes through Win5Screen instead: stored days are
// loaded, a fake dialog supplies the path, and the file must equal the blocks of the chosen rows.
class Win5ResultTextTest : public test::VlmTest {};

std::string Rule() { return std::string(78, '-') + "\r\n"; }

// The text as UTF-8, for readable failures.
std::string U(const std::string& sjis) { return SjisToUtf8(sjis); }

// A vote costs 100 yen, so 8,000,000 votes make the 800 million yen in brackets.
const std::string kTotals =
    "　総票数：  8,000,000票 (約   8億0000万円)\r\n"
    "　総組数：    552,960点 (約      55.3万点)\r\n\r\n";

TEST_F(Win5ResultTextTest, APlainDayWithAndWithoutItsLegs) {
  const TDLW5Data day = test::Win5Row("20240526");
  const std::string head = Rule() + "◆2024年 5月26日(日)\r\n" + Rule() + kTotals +
                           "　　　[ 3- 7- 1-12- 5]　【  1,234,560円】(的中 :    50票) \r\n";
  EXPECT_EQ(U(Win5ResultBlock(day, false)), head + "\r\n");
  const std::string blanks15(15, ' ');
  // The last column is the running product of the winners' odds: 4.5, x 12.0 = 54.0, x 1.8 = 97.2,
  // x 35.0 = 3402.0, x 7.0 = 23814.0. Only the first line carries the label.
  const std::string legs =
      "\r\n"
      " 1st 東 9R RACE1        芝1600 16頭 2人  4.5(17.6%)" +
      blanks15 + "単ｺﾛ   4.5\r\n" + " 2nd 京 9R RACE2        芝1600 16頭 5人 12.0( 6.6%)" +
      blanks15 + "      54.0\r\n" + " 3rd 東10R RACE3        芝1600 16頭 1人  1.8(43.2%)" +
      blanks15 + "      97.2\r\n" + " 4th 京10R RACE4        芝1600 16頭 9人 35.0( 2.3%)" +
      blanks15 + "    3402.0\r\n" + " 5th 東11R RACE5        芝1600 16頭 3人  7.0(11.3%)" +
      blanks15 + "   23814.0\r\n";
  EXPECT_EQ(U(Win5ResultBlock(day, true)), head + legs + "\r\n");
}

TEST_F(Win5ResultTextTest, ADeadHeatDayListsBothPayoutsAndTheLegsSecondWinner) {
  TDLW5Data day = test::Win5Row("20240519");
  day.ComboCount = 2;
  // Slot 5 is the second winner of leg index 2 (2 x 2 + 1), and DeadHeat[2] below marks the same
  // leg; the two have to agree.
  day.Winner[5] = 4;
  day.WinNinki[5] = 4;
  day.WinOdds[5] = 60;
  day.DeadHeat[2] = 1;
  // Holds one record for each of the ComboCount combinations: the five horses, the payout and the
  // hit count. The two payout lines below come from here.
  day.ComboText = "0307011205000600000000000003003070412050009000000000000020";
  const std::string blanks15(15, ' ');
  const std::string expected =
      Rule() + "◆2024年 5月19日(日)\r\n" + Rule() + kTotals +
      "　【同着あり 配当 計 2 件】\r\n"
      "　　　[ 3- 7- 1-12- 5]　【    600,000円】(的中 :    30票) \r\n"
      "　　　[ 3- 7- 4-12- 5]　【    900,000円】(的中 :    20票) \r\n"
      "\r\n"
      " 1st 東 9R RACE1        芝1600 16頭 2人  4.5(17.6%)" +
      blanks15 + "単ｺﾛ   4.5\r\n" + " 2nd 京 9R RACE2        芝1600 16頭 5人 12.0( 6.6%)" +
      blanks15 + "      54.0\r\n" +
      // 54.0 x the two odds combined: 54 / (10 / 18 + 10 / 60).
      " 3rd 東10R RACE3        芝1600 16頭 1人  1.8(43.2%)" + blanks15 + "      74.8\r\n" +
      " 3同                           同着 4人  6.0(13.2%)\r\n" +
      " 4th 京10R RACE4        芝1600 16頭 9人 35.0( 2.3%)" + blanks15 + "    2616.9\r\n" +
      " 5th 東11R RACE5        芝1600 16頭 3人  7.0(11.3%)" + blanks15 + "   18318.5\r\n" + "\r\n";
  EXPECT_EQ(U(Win5ResultBlock(day, true)), expected);
}

TEST_F(Win5ResultTextTest, ACarryOverDayWithoutAWinner) {
  TDLW5Data day = test::Win5Row("20240512");
  day.ComboCount = 0;
  day.Payout[0] = 0;
  day.HitVotes[0] = 0;
  // Of the 800 million yen staked, 70% or 560 million is paid out, so 100 million carried in adds
  // 100 / 560 = 17.86%, and the expected return becomes (560 + 100) / 800 = 0.825.
  day.CarryOverIn = 100000000;
  day.CarryOverOut = 300000000;
  const std::string expected =
      Rule() + "◆2024年 5月12日(日)\r\n" + Rule() +
      "　★前回からのキャリーオーバー ：100,000,000円 (配当+17.86%/期待値 0.825)\r\n\r\n" + kTotals +
      "　　【配当】　 (的中無し)\r\n" + "\r\n　★次回へのキャリーオーバー ：300,000,000円\r\n" +
      "\r\n";
  EXPECT_EQ(U(Win5ResultBlock(day, false)), expected);
  // Not settled yet and nothing carried over.
  day.CarryOverOut = 0;
  // Without hits, the carry-over to the next time alone separates a day nobody won from one still
  // open.
  EXPECT_NE(U(Win5ResultBlock(day, false)).find("　　【配当】　 (未確定)\r\n"), std::string::npos);
}

TEST_F(Win5ResultTextTest, ALegDecidedOutOfOrderNamesItsPlaceAndCountsTheParlay) {
  TDLW5Data day = test::Win5Row("20240526");
  // Legs 3 and 4 change places. Any departure from running order adds circled numbers to every
  // product, even to leg 1, which kept its place; each takes two bytes in Shift JIS, so the
  // padding shrinks by two.
  day.VoteOrder = {0, 1, 3, 2, 4};
  const std::string text = U(Win5ResultBlock(day, true));
  // Leg 3 decided fourth, after leg 4: 4.5 x 12 x 35 x 1.8.
  EXPECT_NE(text.find(" 3-4 東10R RACE3        芝1600 16頭 1人  1.8(43.2%)" + std::string(15, ' ') +
                      "  3402.0④\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" 4-3 京10R RACE4"), std::string::npos);
  EXPECT_NE(text.find("単ｺﾛ 4.5①\r\n"), std::string::npos) << text;
}

TEST_F(Win5ResultTextTest, TheTextOfSeveralDaysKeepsTheirOrder) {
  const TDLW5Data a = test::Win5Row("20240526"), b = test::Win5Row("20240519");
  // The older day is passed first and stays first: the days are neither sorted nor separated by
  // anything beyond their own blocks.
  EXPECT_EQ(Win5ResultTextOfDays({&b, &a}, false),
            Win5ResultBlock(b, false) + Win5ResultBlock(a, false));
}

TEST_F(Win5ResultTextTest, TheResultTextOfASelectionWritesOnlyItsRows) {
  test::StoreThreeWin5Days();
  Win5Screen s;
  // The start date has to be set before LoadRange, which fills the rows that RowAt and the output
  // read. Grid rows count from 1, newest first.
  s.FromDate = "20240501";
  ASSERT_TRUE(s.LoadRange());
  test::TempDir dir;
  const std::filesystem::path out = dir / "win5.txt";
  test::FakeCommonDialogs dialogs;
  dialogs.onFile = [&](const FileChooserRequest&) { return out.string(); };
  // Tag 52 over grid rows 2-3: the two older days, in list order.
  ASSERT_TRUE(s.WriteResultTextOutput(52, 2, 3));
  EXPECT_EQ(test::ReadAll(out),
            Win5ResultBlock(*s.RowAt(2), false) + Win5ResultBlock(*s.RowAt(3), false));
  std::filesystem::remove(out);
  // Tag 60: every day, with the leg lines.
  ASSERT_TRUE(s.WriteResultTextOutput(60, 2, 3));
  EXPECT_EQ(test::ReadAll(out), Win5ResultBlock(*s.RowAt(1), true) +
                                    Win5ResultBlock(*s.RowAt(2), true) +
                                    Win5ResultBlock(*s.RowAt(3), true));
  // A cancelled file dialog writes nothing.
  std::filesystem::remove(out);
  dialogs.onFile = nullptr;
  EXPECT_FALSE(s.WriteResultTextOutput(50, 0, 0));
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace win5_result_text_test
}  // namespace zelq
