/*
 * Checks the readers that turn HTML into plain text or CSV and fetch the value of an input field.
 * Tags are written in mixed case throughout, because none of the readers may depend on it.
 */
#include "foundation/html_text.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class HtmlTextTest : public test::VlmTest {};

TEST_F(HtmlTextTest, TextOfATable) {
  const std::string html =
      "<html><!-- <TR>hidden</TR> --><table><tr><td> a </td><td>b\x01" "c</td></TR>"
      "<TR><td>" + SJ(u8"馬名") + "</td></tr></table>tail";
  // The comment vanishes together with the row inside it, the byte 0x01 is dropped, and the text
  // after the last tag gets a comma.
  EXPECT_EQ(HtmlToText(html), "a bc \r\n" + SJ(u8"馬名") + " \r\ntail,");
  EXPECT_EQ(HtmlToText("   "), "");
  EXPECT_EQ(HtmlToText("<!-- never closed"), "");
}

TEST_F(HtmlTextTest, CsvOfATwoRowTable) {
  const std::string html =
      "<TABLE><TR><TD>a</TD><TD>b,c</TD></TR>\r\n<tr><TD>1</TD></tr></TABLE>";
  // The table start gives %TB and each row end %CR, while the line break between the rows adds no
  // cell.
  EXPECT_EQ(HtmlTableToCsv(html), "%TB,a,\"b,c\",%CR,1,%CR,");
}

TEST_F(HtmlTextTest, TheLastCellIsQuotedLikeTheOthers) {
  EXPECT_EQ(HtmlTableToCsv("<td>x,y</td>z \"q\""), "\"x,y\",\"z \"\"q\"\"\",");
  EXPECT_EQ(HtmlTableToCsv("plain"), "plain,");
}

TEST_F(HtmlTextTest, InputValueOfTheFieldNamedExactly) {
  const std::string html =
      "<form><INPUT type=hidden NAME=\"uid2\" VALUE=\"wrong\">"
      "<input name=\"UID\" value=\"\">"
      "<input name=uid value=Abc123 >"
      "<input name=\"uid\" value=\"later\"></form>";
  // Names match as a whole and in either case, so uid2 is passed over. The UID field with an empty
  // value is skipped too, and the first value found wins over "later".
  EXPECT_EQ(HtmlInputValue(html, "uid"), "Abc123");
  EXPECT_EQ(HtmlInputValue(html, "UID2"), "wrong");
  EXPECT_EQ(HtmlInputValue(html, "ui"), "");
  EXPECT_EQ(HtmlInputValue(html, ""), "");
  EXPECT_EQ(HtmlInputValue("", "uid"), "");
  EXPECT_EQ(HtmlInputValue("<input name=\"k\" value=\"a b\">", "k"), "a");
}

}  // namespace
}  // namespace zelq
