// The pedigree tables' HTML pages: the five-generation page of 3 to 5
// generations and the nine-generation page of 3 to 9 generations or of the
// cross list alone, against pages written out by hand, and the rules of
// rows, spans, small lines, titles, table tags and escaping as tables of
// cases.
#include "screens/pedigree/table/khyo_html.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Runs both WriteHtml functions on tables built here and checks the lines they emit. FillSlots
// names each ancestor after its slot, and PageLines and PageLinesX collect a page through the line
// callback with the year fixed at 2025. Two tests compare a whole page with a list written by
// hand. The others reduce the page with CellLines, PageText and CountOf to check counts, spans and
// single texts, so they rely on a cell being written as one line.
class KettoHtmlTest : public test::VlmTest {};

// The case tables hold UTF-8 text, while the pages are made of Shift_JIS bytes, so expected texts
// pass through here before they are compared.
std::string S(const char8_t* text) { return detail::SjisFromU8(text); }

// A template because the five- and nine-generation tables are different types with the same slots.
// It fills 1 to last inclusive, so last must stay below the table's slot count; slots after it
// keep their defaults.
template <typename Table>
void FillSlots(Table& t, int last) {
  for (int i = 1; i <= last; ++i) {
    KettoSlot& s = t.ancestors[static_cast<size_t>(i)];
    s.hanshokuNo = std::to_string(10000 + i);
    s.name = S(u8"ウマ") + std::to_string(i);
    s.birthYear = 2000;
    s.coatCode = 1;
    s.birthplace = S(u8"米");
  }
  KettoSlot& s = t.ancestors[0];
  s.name = S(u8"テスト馬");
  // Born 20 years after the ancestors, which gives the 20歳 of both parents in the subject line,
  // and 2025 - 2020 = 5 for its own age.
  s.birthYear = 2020;
  s.coatCode = 1;
  s.birthplace = S(u8"日高");
  t.sex = 1;
}

// Slots 1 to 14 named, ancestor 7 again in slot 11, slot 4 imported, slot 6
// unknown, slot 12 without year, coat or birthplace.
KettoTable ThreeGenerations() {
  KettoTable t;
  FillSlots(t, 14);
  // The whole slot is copied, number and name, so that the same horse stands in generation 3 on
  // the sire's side (1, 3, 7) and on the dam's side (2, 5, 11).
  t.ancestors[11] = t.ancestors[7];
  t.ancestors[4].importClass = 3;
  t.ancestors[6] = KettoSlot{};
  KettoSlot& s = t.ancestors[12];
  // The name stays while the details go, so the cell has a name over an empty small line. That
  // differs from slot 6, where the name is missing too.
  s.birthYear = 0;
  s.coatCode = 0;
  s.birthplace.clear();
  return t;
}

// The year is fixed so that the ages on the page don't depend on the day the test runs.
std::vector<std::string> PageLines(const KettoTable& t, const KettoOptions& o, int g) {
  std::vector<std::string> lines;
  WriteHtml(t, o, g, 2025, [&lines](const std::string& l) { lines.push_back(l); });
  return lines;
}

std::vector<std::string> PageLinesX(const KettoTableX& t, const KettoXOptions& o, int g) {
  std::vector<std::string> lines;
  WriteHtml(t, o, g, 2025, [&lines](const std::string& l) { lines.push_back(l); });
  return lines;
}

// Joins the lines so that a text can be searched for without knowing its line.
std::string PageText(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\r\n";
  return all;
}

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The cell line of a slot: the cells are written in the visit order.
std::vector<std::string> CellLines(const std::vector<std::string>& lines) {
  std::vector<std::string> cells;
  for (const std::string& l : lines) {
    // Rows of the cross list begin with their TR tag and are therefore not counted as pedigree
    // cells.
    if (l.rfind("<TD", 0) == 0) cells.push_back(l);
  }
  return cells;
}

// It begins with its own line break. Cells that span rows put one more break in front of it, while
// cells of the last generation join it directly to the name.
const std::string kSmall = S(u8"<BR><FONT SIZE=\"-2\">　2000年　栗毛 (米)</FONT>");

TEST_F(KettoHtmlTest, ThreeGenerationPageEqualsTheHandWrittenPage) {
  KettoOptions o;
  o.mode = kKettoAllCrosses;
  o.appendCrossHtml = true;
  const std::string w = " BGCOLOR=\"#ffffff\">";
  // The test sets no cross number; the page has to find the repeated horse itself and give it the
  // first palette colour, in both of its cells.
  const std::string c = " BGCOLOR=\"" + HtmlColorText(PaletteColor(0)) + "\">";
  // Dams, the even slots, are written in maroon, and so is the unknown slot 6.
  const std::string m = "<FONT COLOR=Maroon>";
  const std::string title = S(u8"３代血統表　テスト馬");
  // The cells run depth first: 1, 3 and 7 fill the first row, 8 alone the second, then 4 and 9.
  // The cross line adds the shares of both places, 12.5% each in generation 3, to 25.00%.
  const std::vector<std::string> expected = {
      HtmlHeader(title),
      "<H3>" + title + "</H3>",
      S(u8"牡  5歳　　　　(父 20歳・母 20歳時産駒)　2020年  栗毛  (日高)"),
      HtmlTableTag() + "<TR>",
      "<TD RowSpan=4" + w + S(u8"ウマ1") + "<BR>" + kSmall + "</TD>",
      "<TD RowSpan=2" + w + S(u8"ウマ3") + "<BR>" + kSmall + "</TD>",
      "<TD" + c + S(u8"ウマ7") + kSmall + "</TD></TR><TR>",
      "<TD" + w + m + S(u8"ウマ8") + "</FONT>" + kSmall + "</TD></TR><TR>",
      "<TD RowSpan=2" + w + m + S(u8"*ウマ4") + "</FONT><BR>" + kSmall + "</TD>",
      "<TD" + w + S(u8"ウマ9") + kSmall + "</TD></TR><TR>",
      "<TD" + w + m + S(u8"ウマ10") + "</FONT>" + kSmall + "</TD></TR><TR>",
      "<TD RowSpan=4" + w + m + S(u8"ウマ2") + "</FONT><BR>" + kSmall + "</TD>",
      "<TD RowSpan=2" + w + S(u8"ウマ5") + "<BR>" + kSmall + "</TD>",
      "<TD" + c + S(u8"ウマ7") + kSmall + "</TD></TR><TR>",
      "<TD" + w + m + S(u8"ウマ12") + "</FONT><BR><FONT SIZE=\"-2\"></FONT></TD></TR><TR>",
      "<TD RowSpan=2" + w + m + S(u8"(不明)") + "</FONT><BR><BR><FONT SIZE=\"-2\"></FONT></TD>",
      "<TD" + w + S(u8"ウマ13") + kSmall + "</TD></TR><TR>",
      "<TD" + w + m + S(u8"ウマ14") + "</FONT>" + kSmall + "</TD>",
      "</TR></TABLE>",
      S(u8"[ウマ7]　　") + std::string(17, ' ') + S(u8"25.00%　3 x 3<BR>"),
      "<BR>",
      HtmlFooter(),
  };
  EXPECT_EQ(PageLines(ThreeGenerations(), o, 3), expected);
}

TEST_F(KettoHtmlTest, RowsSpansAndSmallLinesByGenerations) {
  KettoTable t;
  // All generations are filled even for the short pages, so a page that ends early does so because
  // of g and not for want of data.
  FillSlots(t, kKettoSlotCount - 1);
  const KettoOptions o;
  struct Case {
    int g, rows, cells, sireSpan;
    int smallTo, placeTo;  // the last generation with the small line, with the birthplace
  };
  // A page has 2^g rows and 2^(g+1) - 2 cells, and the sire spans half the rows: for g = 4 that is
  // 16, 30 and 8. Generation 4 gets a small line on the five-generation page but not on the
  // four-generation one, and never with the birthplace.
  const Case cases[] = {{3, 8, 14, 4, 3, 3}, {4, 16, 30, 8, 3, 3}, {5, 32, 62, 16, 4, 3}};
  for (const Case& k : cases) {
    const std::vector<std::string> lines = PageLines(t, o, k.g);
    const std::string all = PageText(lines);
    const std::vector<std::string> cells = CellLines(lines);
    ASSERT_EQ(static_cast<int>(cells.size()), k.cells) << k.g;
    // One more than the separators, because the first row opens with the table tag and the last
    // one closes with the table.
    EXPECT_EQ(CountOf(all, "</TR><TR>") + 1, k.rows) << k.g;
    EXPECT_EQ(cells[0].rfind("<TD RowSpan=" + std::to_string(k.sireSpan) + " ", 0), 0u) << k.g;
    EXPECT_EQ(cells[1].rfind("<TD RowSpan=" + std::to_string(k.sireSpan / 2) + " ", 0), 0u) << k.g;
    // Every cell of the last generation ends a row, but the last one.
    int ends = 0;
    for (const std::string& cell : cells) {
      const bool end = cell.find("</TR><TR>") != std::string::npos;
      const bool lastGeneration = cell.find("RowSpan") == std::string::npos;
      // The last cell is told apart by its address, so the loop must take the cells by reference;
      // a copy would never equal it.
      EXPECT_EQ(end, lastGeneration && &cell != &cells.back()) << k.g << cell;
      ends += end;
    }
    EXPECT_EQ(ends, k.rows - 1);
    // Slots by name in the cells.
    for (int b = 1; b < KettoSlotCount(k.g); ++b) {
      // The closing bracket after the number keeps slot 1 from being found in the cell of slot 10.
      const std::string name = S(u8"ウマ") + std::to_string(b) + "<";
      const std::string* cell = nullptr;
      for (const std::string& x : cells) {
        if (x.find(">" + name) != std::string::npos) cell = &x;
      }
      ASSERT_NE(cell, nullptr) << k.g << " " << b;
      const int n = GenerationOfSlot(b);
      EXPECT_EQ(cell->find("<FONT SIZE=\"-2\">") != std::string::npos, n <= k.smallTo)
          << k.g << " " << b;
      EXPECT_EQ(cell->find(S(u8" (米)")) != std::string::npos, n <= k.placeTo) << k.g << " " << b;
      EXPECT_EQ(cell->find("<FONT SIZE=\"-1\">") != std::string::npos, b > 14) << k.g << " " << b;
    }
  }
}

TEST_F(KettoHtmlTest, NamesTitlesAndCrossLines) {
  struct Case {
    const char* what;
    std::u8string subject, sire, crossed;
    bool virtualMating;
    std::u8string title, cell, crossLine;
  };
  const Case cases[] = {
      {"markup in names is escaped", u8"A<B&C", u8"<父&>", u8"ウマ7", false,
       u8"<H3>５代血統表　A&lt;B&amp;C</H3>", u8">&lt;父&amp;&gt;<BR>", u8"[ウマ7]　　"},
      {"a name of 24 bytes leaves no closing bracket", u8"テスト馬", u8"ウマ1",
       u8"ウマウマウマウマウマウマ", false, u8"<H3>５代血統表　テスト馬</H3>", u8">ウマ1<BR>",
       u8"[ウマウマウマウマウマウマ 25.00%　3 x 3<BR>"},
      {"a virtual mating names both parents", u8"", u8"ウマ1", u8"ウマ7", true,
       u8"<H3>仮想配合・５代血統表　[ ウマ1 x ウマ2 ]</H3>", u8">ウマ1<BR>", u8"[ウマ7]　　"},
  };
  for (const Case& k : cases) {
    KettoTable t;
    FillSlots(t, kKettoSlotCount - 1);
    t.ancestors[0].name = S(k.subject.c_str());
    t.ancestors[1].name = S(k.sire.c_str());
    t.ancestors[7].name = S(k.crossed.c_str());
    // Must follow the renaming of slot 7, since the copy is what makes the case's name a cross.
    t.ancestors[11] = t.ancestors[7];
    t.virtualMating = k.virtualMating;
    KettoOptions o;
    o.appendCrossHtml = true;
    const std::vector<std::string> lines = PageLines(t, o, 5);
    EXPECT_EQ(lines[1], S(k.title.c_str())) << k.what;
    // The subject line only for a horse of its own.
    EXPECT_EQ(lines[2].rfind("<TABLE", 0) == 0, k.virtualMating) << k.what;
    const std::string all = PageText(lines);
    EXPECT_NE(all.find(S(k.cell.c_str())), std::string::npos) << k.what;
    EXPECT_NE(all.find(S(k.crossLine.c_str())), std::string::npos) << k.what;
  }
}

TEST_F(KettoHtmlTest, CrossListOnlyWhenChecked) {
  KettoTable t = ThreeGenerations();
  KettoOptions o;
  o.appendCrossHtml = false;
  // The same table does print this line in the hand-written page above, where the switch is on.
  EXPECT_EQ(PageText(PageLines(t, o, 3)).find(S(u8"[ウマ7]")), std::string::npos);
}

KettoTableX NineGenerations() {
  KettoTableX t;
  FillSlots(t, kKettoXSlotCount - 1);
  // The nine-generation page takes its crosses from this list instead of searching the slots. A
  // blood value of 250000 prints as 25.00%, and the angle brackets in the name are there to test
  // the escaping.
  TCrossList r;
  r.name = S(u8"ウマ<7>");
  r.blood = 250000;
  r.crossText = S(u8"3 x 3");
  t.crossList.push_back(r);
  return t;
}

TEST_F(KettoHtmlTest, NineGenerationPageOfThreeEqualsTheHandWrittenPage) {
  KettoTableX t;
  FillSlots(t, 14);
  t.ancestors[4].importClass = 3;
  t.ancestors[6] = KettoSlot{};
  TCrossList r;
  r.name = S(u8"ウマ7");
  r.blood = 250000;
  r.crossText = S(u8"3 x 3");
  t.crossList.push_back(r);
  KettoXOptions o;
  // With colours off the cells stay white, so the expected page needs a single background.
  o.mode = kKettoNoColor;
  o.appendCrossHtml = true;
  o.htmlTable = true;
  o.noWrap = true;
  // With htmlTable on, the pedigree and the cross list both use this tag instead of the configured
  // one.
  const std::string tag =
      "<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"2\" BORDERCOLOR=\"gray\">";
  const std::string w = " NOWRAP  BGCOLOR=\"#ffffff\">";
  const std::string m = "<FONT COLOR=Maroon>";
  const std::string title = S(u8"３代血統表　テスト馬");
  const HtmlCellTags& tags = HtmlTags();
  // Unlike the five-generation page, a silver row of titles comes first, with one title for each
  // generation. Slot 11 keeps its own name here, yet the cross line for slot 7 appears, as it is
  // read from crossList.
  const std::vector<std::string> expected = {
      HtmlHeader(title),
      "<H3>" + title + "</H3>",
      S(u8"牡  5歳　　　　(父 20歳・母 20歳時産駒)　2020年  栗毛  (日高)"),
      tag,
      S(u8"<TR BGCOLOR=\"silver\"><TH><FONT SIZE=\"-1\">父/母</FONT></TH>"
        u8"<TH><FONT SIZE=\"-1\">２代</FONT></TH><TH><FONT SIZE=\"-1\">３代</FONT></TH></TR>"),
      "<TR>",
      "<TD RowSpan=4" + w + S(u8"ウマ1") + "<BR>" + kSmall + "</TD>",
      "<TD RowSpan=2" + w + S(u8"ウマ3") + "<BR>" + kSmall + "</TD>",
      "<TD" + w + S(u8"ウマ7") + kSmall + "</TD></TR><TR>",
      "<TD" + w + m + S(u8"ウマ8") + "</FONT>" + kSmall + "</TD></TR><TR>",
      "<TD RowSpan=2" + w + m + S(u8"*ウマ4") + "</FONT><BR>" + kSmall + "</TD>",
      "<TD" + w + S(u8"ウマ9") + kSmall + "</TD></TR><TR>",
      "<TD" + w + m + S(u8"ウマ10") + "</FONT>" + kSmall + "</TD></TR><TR>",
      "<TD RowSpan=4" + w + m + S(u8"ウマ2") + "</FONT><BR>" + kSmall + "</TD>",
      "<TD RowSpan=2" + w + S(u8"ウマ5") + "<BR>" + kSmall + "</TD>",
      "<TD" + w + S(u8"ウマ11") + kSmall + "</TD></TR><TR>",
      "<TD" + w + m + S(u8"ウマ12") + "</FONT>" + kSmall + "</TD></TR><TR>",
      "<TD RowSpan=2" + w + m + S(u8"(不明)") + "</FONT><BR><BR><FONT SIZE=\"-2\"></FONT></TD>",
      "<TD" + w + S(u8"ウマ13") + kSmall + "</TD></TR><TR>",
      "<TD" + w + m + S(u8"ウマ14") + "</FONT>" + kSmall + "</TD>",
      "</TR></TABLE>",
      S(u8"<BR>９代内クロスリスト") + tag,
      S(u8"<TR BGCOLOR=\"silver\"><TH>馬名</TH><TH>血量</TH><TH>クロス状況</TH></TR>"),
      "<TR>" + tags.HtmlTdNowrap + S(u8"ウマ7</TD>") + tags.HtmlTdNowrapRight + " 25.00%</TD>" +
          tags.HtmlTdNowrap + "3 x 3</TD></TR>",
      "</TABLE>",
      "<BR>",
      HtmlFooter(),
  };
  EXPECT_EQ(PageLinesX(t, o, 3), expected);
}

TEST_F(KettoHtmlTest, NineGenerationPagesByGenerations) {
  const KettoTableX t = NineGenerations();
  KettoXOptions o;
  o.mode = kKettoNoColor;
  struct Case {
    int g, cells, rows, titles;
  };
  // Up to generation 7 the tree is complete: 254 cells in 128 rows. Later generations add no rows:
  // the eighth adds one cell to each row (254 + 128 = 382) and the ninth two (382 + 256 = 638),
  // which is why the ninth takes two titles and the count becomes 10.
  const Case cases[] = {
      {3, 14, 8, 3}, {5, 62, 32, 5}, {7, 254, 128, 7}, {8, 382, 128, 8}, {9, 638, 128, 10}};
  for (const Case& k : cases) {
    const std::vector<std::string> lines = PageLinesX(t, o, k.g);
    const std::string all = PageText(lines);
    EXPECT_EQ(static_cast<int>(CellLines(lines).size()), k.cells) << k.g;
    EXPECT_EQ(CountOf(all, "</TR><TR>") + 1, k.rows) << k.g;
    EXPECT_EQ(CountOf(all, "<TH><FONT"), k.titles) << k.g;
    // The table does hold a cross, but appending the list is left at its default, which is off.
    EXPECT_EQ(CountOf(all, S(u8"９代内クロスリスト")), 0) << k.g;
  }
  // The first row of nine generations runs down the sire line to the two
  // generation-9 sires; the next row starts with the dam of generation 7.
  const std::vector<std::string> cells = CellLines(PageLinesX(t, o, 9));
  // Row 1 ends with 255, the sire of 127, and then 511 and 513, the sires of 255 and of the dam
  // 256, who has no cell of her own. Row 2 repeats this for 128 with 257, 515 and 517.
  const int first[] = {1, 3, 7, 15, 31, 63, 127, 255, 511, 513, 128, 257, 515, 517};
  for (size_t i = 0; i < std::size(first); ++i) {
    const std::string name = S(u8"ウマ") + std::to_string(first[i]);
    EXPECT_NE(cells[i].find(">" + name + "<"), std::string::npos) << i << cells[i];
  }
  // The sire spans half of the 128 rows.
  EXPECT_NE(cells[0].find("RowSpan=64"), std::string::npos);
  EXPECT_NE(cells[6].find("<TD BGCOLOR"), std::string::npos);  // generation 7: no span
  EXPECT_NE(cells[9].find("</TR><TR>"), std::string::npos);
  // The type shrinks with depth: size -1 in generation 6, -2 in generation 7 and -3 in generation
  // 9.
  EXPECT_NE(cells[9].find("<FONT SIZE=\"-3\">"), std::string::npos);
  EXPECT_NE(cells[5].find("<FONT SIZE=\"-1\">"), std::string::npos);  // slot 63
  EXPECT_NE(cells[6].find("<FONT SIZE=\"-2\">"), std::string::npos);  // slot 127
}

TEST_F(KettoHtmlTest, CrossListPageAndTableTags) {
  KettoTableX t = NineGenerations();
  KettoXOptions o;
  o.htmlTable = false;
  // Generation count 0 asks for the cross list alone. The page title names the list, so the
  // heading that stands above an appended list is left out, and the table tag occurs once.
  std::string all = PageText(PageLinesX(t, o, 0));
  EXPECT_NE(all.find(S(u8"<H3>９代内クロス馬リスト　テスト馬</H3>")), std::string::npos);
  EXPECT_EQ(all.find("<TD RowSpan"), std::string::npos);
  EXPECT_EQ(all.find(S(u8"９代内クロスリスト")), std::string::npos);
  EXPECT_NE(all.find(S(u8"ウマ&lt;7&gt;</TD>")), std::string::npos);
  EXPECT_EQ(CountOf(all, HtmlTableTag()), 1);
  // Without the table's own tag both tables take the configured one.
  o.appendCrossHtml = true;
  all = PageText(PageLinesX(t, o, 4));
  EXPECT_EQ(CountOf(all, HtmlTableTag()), 2);
  EXPECT_EQ(CountOf(all, "BORDERCOLOR=\"gray\""), 0);
  o.htmlTable = true;
  all = PageText(PageLinesX(t, o, 4));
  EXPECT_EQ(CountOf(all, "BORDERCOLOR=\"gray\""), 2);
  // A virtual mating: no subject line, the parents in the title.
  t.virtualMating = true;
  const std::vector<std::string> lines = PageLinesX(t, o, 9);
  EXPECT_EQ(lines[1], S(u8"<H3>仮想配合・９代血統表　[ ウマ1 x ウマ2 ]</H3>"));
  // appendCrossHtml is still on, but the pedigree comes first, so its table tag directly follows
  // the heading.
  EXPECT_EQ(lines[2].rfind("<TABLE", 0), 0u);
}

}  // namespace
}  // namespace zelq
