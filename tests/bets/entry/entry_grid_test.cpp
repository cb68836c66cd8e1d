// The bet entry dialog's selection grid: the type and method lists with
// their captions and guidance, clicks, marking from horse marks and from the
// memo's tickets, the edited multi ticket, the preset and the count line.
#include "bets/entry/entry_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Reads one row back as a list of the chosen columns. Rows count from 0 and columns from 1, and
// the scan runs upwards, so expected lists have to be written in ascending order.
std::vector<int> GridRow(const EntryGrid& g, int row) {
  std::vector<int> h;
  for (int c = 1; c <= 18; ++c) {
    if (g.Chosen(row, c)) h.push_back(c);
  }
  return h;
}

// Lays out the mark string first: 36 spaces are two bytes for each of 18 horses. SetGridMark
// replaces bytes in place and needs that length; on an empty string, replace would throw for horse
// 2 and up.
EntryGrid GridField(int runners) {
  EntryGrid g;
  g.Runners = runners;
  g.HorseMarks = std::string(36, ' ');
  return g;
}

// Horse 10, for example, owns bytes 18 and 19. The mark has to be exactly two bytes, one
// double-byte character, or the marks of the horses behind it would shift.
void SetGridMark(EntryGrid& g, int horse, const std::string& mark) {
  g.HorseMarks.replace(static_cast<size_t>(horse - 1) * 2, 2, mark);
}

void AddGridTicket(TFoList& list, int type, int a, int b = 0, int c = 0) {
  TFoData& fo = AddFo(list);
  fo.BetType = static_cast<uint8_t>(type);
  fo.Horse1 = static_cast<uint8_t>(a);
  fo.Horse2 = static_cast<uint8_t>(b);
  fo.Horse3 = static_cast<uint8_t>(c);
}

TEST(EntryGridTest, WithoutQuinellaTheListHasSixTypes) {
  EntryGrid g = GridField(16);
  g.RestrictTypes(false, true);
  // Types 3 and 4, quinella and wide, leave the list together, and the selection falls to the
  // bracket quinella. Where that is not sold either, exacta comes next.
  EXPECT_EQ(g.Types(), (std::vector<int>{0, 1, 2, 5, 6, 7}));
  EXPECT_EQ(g.BetType(), kFoBracket);
  EntryGrid h = GridField(6);
  h.RestrictTypes(false, false);  // bracket quinella not sold either
  EXPECT_EQ(h.BetType(), kFoExacta);
  EntryGrid k = GridField(16);
  k.RestrictTypes(true, true);
  EXPECT_EQ(k.Types().size(), 8u);
}

// The table names methods by code, but the grid selects by position in the current type's list, so
// each code is looked up first. Failures are reported as type x 100 + method, for example 705 for
// trifecta method 5.
TEST(EntryGridTest, MethodsGiveRowsCaptionsAndGuidance) {
  struct Case {
    int type, method;
    int usedRows;
    const char8_t* guidance;
    const char8_t* labels[3];
  } const cases[] = {
      {kFoQuinella, 7, 5, u8"馬番を２ヶ所にそれぞれ１頭以上指定して下さい", {u8"", u8"", u8""}},
      {kFoTrifecta,
       5,
       6,
       u8"１・２着軸馬各１頭以上と相手馬を指定して下さい",
       {u8"軸(1着)", u8"軸(2着)", u8"相手(3着)"}},
      {kFoBracket, 0, 4, u8"枠番を２つ以上指定して下さい", {u8"", u8"", u8""}},
      {kFoTrio, 0, 4, u8"馬番を３つ以上指定して下さい", {u8"", u8"", u8""}},
      {kFoExacta,
       3,
       5,
       u8"２着軸馬１頭以上と相手馬を指定して下さい",
       {u8"相手(1着)", u8"軸馬(2着)", u8""}},
      {kFoQuinella, 1, 5, u8"軸馬１頭以上と相手馬を指定して下さい", {u8"軸馬", u8"相手", u8""}},
      {kFoTrio, 6, 4, u8"軸馬を２頭以上指定して下さい", {u8"軸馬", u8"相手", u8""}},
      {kFoWin, 0, 4, u8"馬番を指定して下さい", {u8"", u8"", u8""}},
  };
  for (const Case& c : cases) {
    EntryGrid g = GridField(16);
    g.SelectType(c.type);
    const auto& m = g.Methods();
    const auto it = std::find(m.begin(), m.end(), c.method);
    // Stops before the end iterator could be turned into a position. This check comes ahead of the
    // trace, so it carries the case number itself.
    ASSERT_NE(it, m.end()) << c.type * 100 + c.method;
    g.SelectMethodPosition(static_cast<int>(it - m.begin()));
    SCOPED_TRACE(c.type * 100 + c.method);
    // The used-row number does not follow from the captions: trio method 6 has two captions and
    // still 4, the number the one-row methods have, while quinella method 1 with two captions has
    // 5.
    EXPECT_EQ(g.UsedRows, c.usedRows);
    EXPECT_EQ(g.Guidance, detail::SjisFromU8(c.guidance));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(g.RowLabel[i], detail::SjisFromU8(c.labels[i]));
  }
}

TEST(EntryGridTest, MethodListsByTypeKeepTheMethod) {
  EntryGrid g = GridField(16);
  g.SelectType(kFoExacta);
  // The codes have a gap, so position and code differ: formation is code 7 at position 5.
  // MethodName and SelectMethodPosition take the position, Method returns the code.
  EXPECT_EQ(g.Methods(), (std::vector<int>{0, 1, 2, 3, 4, 7}));
  EXPECT_EQ(g.MethodName(0), SJ(u8"ボックス(表裏)"));
  EXPECT_EQ(g.MethodName(5), SJ(u8"フォーメーション/１点"));
  g.SelectMethodPosition(5);  // formation
  g.SelectType(kFoQuinella);  // offers formation: kept
  // What survives a change of type is the method code, and only if the new type offers it;
  // otherwise the method goes back to 0.
  EXPECT_EQ(g.Method(), 7);
  g.SelectType(kFoBracket);  // does not: box
  EXPECT_EQ(g.Method(), 0);
  EXPECT_EQ(g.MethodName(0), SJ(u8"ボックス/１点"));
  g.SelectType(kFoTrifecta);
  EXPECT_EQ(g.MethodName(3), SJ(u8"1･2着軸限定流し"));
  EXPECT_TRUE(g.SetBuyVisible);
}

TEST(EntryGridTest, BracketModeShowsBracketsAndZoro) {
  EntryGrid g = GridField(10);
  g.SelectType(kFoBracket);
  ASSERT_TRUE(g.BracketMode());
  EXPECT_EQ(g.NumberText(8), SJ(u8"８"));
  EXPECT_EQ(g.NumberText(9), SJ(u8"ｿﾞﾛ"));
  EXPECT_EQ(g.NumberText(10), "");
  // 10 runners: bracket 3 holds horses 3 and 4... bracket 8 holds 9 and 10.
  SetGridMark(g, 9, SJ(u8"◎"));
  SetGridMark(g, 10, SJ(u8"○"));
  SetGridMark(g, 1, SJ(u8"消"));
  g.Click(0, kGridMarkColumn);
  // Horses 9 and 10 share bracket 8, so their two marks give one bracket column, 8, and the
  // doubles column 9. The struck-out horse 1 does not bring in bracket 1.
  EXPECT_EQ(GridRow(g, 0), (std::vector<int>{8, 9}));
  g.SelectMethodPosition(1);
  // The doubles column belongs to the box; at method position 1 its caption is gone.
  EXPECT_EQ(g.NumberText(9), "");
}

TEST(EntryGridTest, ClicksAndRowButtons) {
  EntryGrid g = GridField(8);
  // Scratched is indexed by the horse number itself, not by number minus one.
  g.Scratched[4] = 1;
  SetGridMark(g, 2, SJ(u8"消"));
  SetGridMark(g, 6, SJ(u8"▲"));
  g.Click(0, 4);  // scratched: cannot be chosen
  g.Click(0, 3);
  EXPECT_EQ(GridRow(g, 0), (std::vector<int>{3}));
  // A second click on the same cell takes the choice back.
  g.Click(0, 3);
  EXPECT_EQ(GridRow(g, 0), (std::vector<int>{}));
  g.Click(1, kGridAllColumn);  // not the scratched horse, not "消"
  EXPECT_EQ(GridRow(g, 1), (std::vector<int>{1, 3, 5, 6, 7, 8}));
  g.Click(2, kGridMarkColumn);
  // The strike-out on horse 2 does not count as a mark here, so only horse 6 is taken.
  EXPECT_EQ(GridRow(g, 2), (std::vector<int>{6}));
  g.Click(1, kGridClearColumn);
  EXPECT_EQ(GridRow(g, 1), (std::vector<int>{}));
}

TEST(EntryGridTest, RowExchangesAndCopies) {
  EntryGrid g = GridField(8);
  g.SetCell(0, 1, true);
  g.SetCell(1, 2, true);
  // After the exchange row 1 holds horse 2 and row 2 holds horse 1, which the copy below starts
  // from.
  g.ExchangeRows(1);
  EXPECT_EQ(GridRow(g, 0), (std::vector<int>{2}));
  EXPECT_EQ(GridRow(g, 1), (std::vector<int>{1}));
  // The code's first digit is the source row and the second the target, counted from 1, with 4 for
  // both other rows. The target is replaced, not added to: horse 1 disappears from the second row.
  g.CopyRow(14);  // row 1 into rows 2 and 3
  EXPECT_EQ(GridRow(g, 1), (std::vector<int>{2}));
  EXPECT_EQ(GridRow(g, 2), (std::vector<int>{2}));
  g.SetCell(2, 5, true);
  // Row 3 into row 1, which takes over the 5 just set.
  g.CopyRow(31);
  EXPECT_EQ(GridRow(g, 0), (std::vector<int>{2, 5}));
}

TEST(EntryGridTest, AutomaticMarkingFromTickets) {
  {
    EntryGrid g = GridField(16);
    TFoList t;
    AddGridTicket(t, kFoQuinella, 3, 5);
    // On empty rows a quinella puts both horses into both rows. The later ticket 3-7 finds horse 3
    // already in row 1 and adds only 7, to row 2.
    g.AutoMark(t, 0);
    EXPECT_EQ(GridRow(g, 0), (std::vector<int>{3, 5}));
    EXPECT_EQ(GridRow(g, 1), (std::vector<int>{3, 5}));
    TFoList more;
    AddGridTicket(more, kFoQuinella, 3, 7);
    g.AutoMark(more, 0);
    EXPECT_EQ(GridRow(g, 0), (std::vector<int>{3, 5}));
    EXPECT_EQ(GridRow(g, 1), (std::vector<int>{3, 5, 7}));
  }
  {
    EntryGrid g = GridField(16);
    g.SetCell(2, 1, true);
    TFoList t;
    AddGridTicket(t, kFoTrio, 1, 2, 3);
    // With horse 1 already in row 3, the trio leaves row 1 empty, puts 2 and 3 into row 2 and
    // completes row 3.
    g.AutoMark(t, 0);
    EXPECT_EQ(GridRow(g, 0), (std::vector<int>{}));
    EXPECT_EQ(GridRow(g, 1), (std::vector<int>{2, 3}));
    EXPECT_EQ(GridRow(g, 2), (std::vector<int>{1, 2, 3}));
  }
  {
    EntryGrid g = GridField(16);
    g.SetCell(1, 4, true);
    TFoList t;
    AddGridTicket(t, kFoPlace, 4);
    AddGridTicket(t, kFoPlace, 6);
    AddGridTicket(t, kFoExacta, 1, 2);
    AddGridTicket(t, kFoBracket, 7, 8);  // not used
    // The exacta fills rows 1 and 2 by finishing place. Of the place tickets, 6 goes to row 3,
    // while 4 stays only where it was already chosen, in row 2.
    g.AutoMark(t, 0);
    EXPECT_EQ(GridRow(g, 0), (std::vector<int>{1}));
    EXPECT_EQ(GridRow(g, 1), (std::vector<int>{2, 4}));
    EXPECT_EQ(GridRow(g, 2), (std::vector<int>{6}));
  }
  {
    EntryGrid g = GridField(16);
    TFoList t;
    AddGridTicket(t, kFoWin, 9);
    AddGridTicket(t, kFoTrifecta, 1, 2, 3);
    // The win on 9 would show in row 1 if the filter let it through.
    g.AutoMark(t, 8);  // trifecta only
    EXPECT_EQ(GridRow(g, 0), (std::vector<int>{1}));
    EXPECT_EQ(GridRow(g, 2), (std::vector<int>{3}));
  }
}

TEST(EntryGridTest, EditedMultiTicketLoadsIntoTheRows) {
  EntryGrid g = GridField(16);
  // The text is two axes of two digits, the two-digit multi flag and 18 partner digits, one per
  // horse: 04, 09, 01, then horses 1 to 3. They land in rows 1, 2 and 3.
  g.LoadTicket(kFoTrifectaAxis12, "040901" + std::string("111000000000000000"));
  EXPECT_EQ(g.BetType(), kFoTrifecta);
  EXPECT_EQ(g.Method(), 5);
  EXPECT_TRUE(g.Multi);
  EXPECT_TRUE(g.SetBuy);
  EXPECT_EQ(GridRow(g, 0), (std::vector<int>{4}));
  EXPECT_EQ(GridRow(g, 1), (std::vector<int>{9}));
  EXPECT_EQ(GridRow(g, 2), (std::vector<int>{1, 2, 3}));
  EntryGrid box = GridField(16);
  // A box has no axes, so its 18 digits go into row 1: positions 1, 2 and 4.
  box.LoadTicket(kFoTrioBox, "000000" + std::string("110100000000000000"));
  EXPECT_EQ(box.BetType(), kFoTrio);
  EXPECT_EQ(box.Method(), 0);
  EXPECT_EQ(GridRow(box, 0), (std::vector<int>{1, 2, 4}));
  EntryGrid single = GridField(16);
  single.LoadTicket(kFoTrifecta, "");
  EXPECT_EQ(single.Method(), 7);
}

TEST(EntryGridTest, PresetSetsTypeMethodAndRows) {
  const std::string row1 = "111100000000000000", none(18, '0');
  EntryGrid g = GridField(16);
  // A preset is "@AT", two selector digits and three rows of 18 digits, 59 characters in all.
  ASSERT_TRUE(g.ApplyPreset("@AT10" + row1 + none + none));
  EXPECT_EQ(g.BetType(), kFoTrio);
  EXPECT_EQ(g.Method(), 0);
  EXPECT_EQ(GridRow(g, 0), (std::vector<int>{1, 2, 3, 4}));
  EntryGrid f = GridField(16);
  ASSERT_TRUE(f.ApplyPreset("@AT26" + row1 + row1 + row1));
  EXPECT_EQ(f.Method(), 7);  // the last position: formation
  EXPECT_TRUE(f.Multi23);
  EntryGrid shortOne = GridField(16);
  // One digit short, 58 characters: the preset is refused and row 1 stays empty.
  EXPECT_FALSE(shortOne.ApplyPreset("@AT10" + row1 + none + none.substr(1)));
  EXPECT_EQ(GridRow(shortOne, 0), (std::vector<int>{}));
}

TEST(EntryGridTest, CountLineNamesTypeAndCount) {
  EntryGrid g = GridField(16);
  g.SelectType(kFoQuinella);
  g.SetCell(0, 3, true);
  g.SetCell(0, 5, true);
  g.SetCell(0, 7, true);
  std::string label, hint;
  // No method was picked, so the box applies: three horses give the pairs 3-5, 3-7 and 5-7, hence
  // 3 points.
  g.CountLine(nullptr, &label, &hint);
  EXPECT_EQ(label, SJ(u8"作成目数 【馬 連】 ３ 点"));
  EXPECT_EQ(hint, label);
}

}  // namespace
}  // namespace zelq
