/*
 * Pins the exact wording and spacing of ticket texts through tables of inputs and expected
 * strings. Single tickets go through four builders side by side, multi tickets through one builder
 * with a mode, and sets of bet types through one with a style.
 */
#include "bets/bet_texts.h"

#include <gtest/gtest.h>

#include "bets/fo_data.h"
#include "foundation/sjis_literal.h"
#include "multi_spec.h"

namespace zelq {
namespace {

using test::Spec;

TEST(BetTextsTest, SingleTicketBuilders) {
  // The fixed text fills 15 bytes in code page 932: 単勝 takes 4, then come 4 spaces, the one-digit
  // horse number and 6 spaces. Bracket numbers stay one digit, as in 1-8 against 03-12.
  const struct {
    int type, h1, h2, h3;
    std::string shortText, fixedText, wideText, combination;
  } cases[] = {
      {0, 3, 0, 0, SJ(u8"単勝  3"), SJ(u8"単勝    3      "), SJ(u8"単勝　　 3"), " 3"},
      {2, 1, 8, 0, SJ(u8"枠連  1-8"), SJ(u8"枠連    1-8    "), SJ(u8"枠連　　1-8"), "1-8"},
      {3, 3, 12, 0, SJ(u8"馬連 03-12"), SJ(u8"馬連   03-12   "), SJ(u8"馬連　　03-12"), "03-12"},
      {4, 1, 3, 0, SJ(u8"ﾜｲﾄﾞ 01w03"), SJ(u8"ワイド 01-03   "), SJ(u8"ワイド　01-03"), "01-03"},
      {7, 18, 1, 2, SJ(u8"単18-01-02"), SJ(u8"３連単 18-01-02"), SJ(u8"３連単　18-01-02"),
       "18-01-02"},
      {86, 1, 0, 0, SJ(u8"３単12着軸"), SJ(u8"３連単1・2着軸 "), SJ(u8"３連単・１・２着軸"),
       SJ(u8"1・2着軸")},
      {0, 0, 0, 0, "", "", "", ""},   // an empty row
      {74, 1, 0, 0, "", "", "", ""},  // not a bet type
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(ShortTicketText(c.type, c.h1, c.h2, c.h3), c.shortText);
    EXPECT_EQ(FixedTicketText(c.type, c.h1, c.h2, c.h3), c.fixedText);
    EXPECT_EQ(WideTicketText(c.type, c.h1, c.h2, c.h3), c.wideText);
    EXPECT_EQ(TicketCombinationText(c.type, c.h1, c.h2, c.h3), c.combination);
  }
}

TEST(BetTextsTest, MultiTicketText) {
  // Axis 5 with three partners gives 3 partner pairs, each in 6 finishing orders, hence the 18
  // points below.
  const std::string axis = Spec(5, 0, true, {1, 2, 3});
  // Modes 0 and 1 give name, points and combination, 0 with a line break before the combination.
  // Mode 2 gives the name alone, 3 the points, 4 the combination, 5 name and combination.
  const struct {
    int mode, code;
    std::string spec;
    int points;
    std::string text;
  } cases[] = {
      {1, 83, axis, 18, SJ(u8"３連単・１着軸・マルチ [全18点x100円=計1800円] １着軸：5-(1,2,3)")},
      {0, 83, axis, 18,
       SJ(u8"３連単・１着軸・マルチ [全18点x100円=計1800円] \r\n１着軸：5-(1,2,3)")},
      {5, 72, Spec(0, 0, true, {1, 2, 3}), 1,
       SJ(u8"３連複・BOX(1,2,3)")},  // no multi mark on a box
      {4, 71, Spec(0, 0, false, {1, 2, 3}), 1, SJ(u8"エラー")},
      {4, 81, Spec(0, 0, false, {1, 2}, {3}, {4, 5}), 4, "(1,2)-(3)-(4,5)"},
      {4, 76, Spec(7, 2, false, {1, 9}), 2, SJ(u8"２頭軸[7,2]-(1,9)")},
      {4, 86, Spec(7, 2, false, {1, 9}), 2, SJ(u8"1着[7]-2着[2]軸-(1,9)")},
      {4, 73, "0500", 1, SJ(u8"エラー")},
      {3, 72, "", 10, SJ(u8" [全10点x100円=計1000円] ")},
      {2, 73, "", 0, SJ(u8"３連複・１頭軸")},
      {4, 7,
       "010200"
       "11",
       0, "01 02 00 11   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(MultiTicketText(c.mode, c.code, c.spec, c.points, 1), c.text);
  }
}

TEST(BetTextsTest, BetTypeSets) {
  EXPECT_EQ(BetTypeSetText(0, 3), "");
  // Bit n stands for bet type n: 1 is type 0 (win), 8 type 3 (quinella), 128 type 7 (trifecta).
  EXPECT_EQ(BetTypeSetText(1 | 8 | 128, 3), SJ(u8"[単][馬連][３単]"));
  EXPECT_EQ(BetTypeSetText(0xFF, 3), SJ(u8"[単][複][枠][馬連][ワイ][馬単][３複][３単]"));
  // Win and trio in every style; style 4 names nothing.
  const unsigned winTrio = 1 | 64;
  EXPECT_EQ(BetTypeSetText(winTrio, 0), SJ(u8"単 ３複"));
  EXPECT_EQ(BetTypeSetText(winTrio, 1), SJ(u8"単 ３複"));
  EXPECT_EQ(BetTypeSetText(winTrio, 2), SJ(u8"[単][３複]"));
  EXPECT_EQ(BetTypeSetText(winTrio, 3), SJ(u8"[単][３複]"));
  // Win and trio read the same in styles 0 and 1; quinella and wide tell them apart.
  EXPECT_EQ(BetTypeSetText(8 | 16, 0), SJ(u8"馬 ワ"));
  EXPECT_EQ(BetTypeSetText(8 | 16, 1), SJ(u8"馬連 ワイ"));
  EXPECT_EQ(BetTypeSetText(8, 2), SJ(u8"[馬]"));
  EXPECT_EQ(BetTypeSetText(winTrio, 4), "");
  EXPECT_EQ(BetTypeSetText(0, 0), "");
}

}  // namespace
}  // namespace zelq
