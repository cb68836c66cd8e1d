// A whole HTML table page written from the default settings, compared byte
// for byte with a page written by hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/cp932.h"
#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::ReadAll;

// The cells are joined with nothing between them, so a whole row reaches the file through a single
// WriteLine call.
std::string Row(std::initializer_list<std::string> cells) {
  std::string out = "<TR>";
  for (const std::string& c : cells) out += c;
  return out + "</TR>";
}

TEST(HtmlPage, ThreeRowTableFromTheDefaultSettings) {
  test::TestVlm env;
  const std::filesystem::path path = env.dir() / "page.html";
  OutputTextFile out;
  ASSERT_TRUE(OpenOutputTextFile(PathToSjis(path), &out, 0));
  out.WriteLine(HtmlHeader(SJ(u8"東京11R 着順 <b>&")));
  out.WriteLine(HtmlTableTag());
  out.WriteLine(Row({HtmlCell(SJ(u8"着順"), 12), HtmlCell(SJ(u8"馬名"), 12),
                     HtmlCell(SJ(u8"タイム"), 12)}));
  // Code 103 is right alignment (3) with the hundreds digit set. The background 0x00FFFF has red
  // and blue exchanged, so the fixture must hold #ffff00 here.
  out.WriteLine(Row({HtmlCell("1", 103, "", 0x00FFFF), HtmlCell(SJ(u8"イクイノックス"), 11),
                     HtmlCell("1:55.2", 3)}));
  // Markup in the cell text has to arrive escaped, and the font colour is given by name instead of
  // by value.
  out.WriteLine(Row({HtmlCell("2", 3), HtmlCell("<b>&", 11, "red"), HtmlCell("1:55.6", 3)}));
  out.WriteLine("</TABLE>");
  out.WriteLine(HtmlFooter());
  // The page is closed before it is read back, so the comparison sees the finished file.
  ASSERT_TRUE(out.Close());

  const std::filesystem::path fixture =
      std::filesystem::path(ZELQ_FOUNDATION_FIXTURES) / "html_page.html";
  // A missing fixture stops the test here with its path, before it could show up as a difference
  // in contents.
  ASSERT_TRUE(std::filesystem::is_regular_file(fixture)) << fixture;
  EXPECT_EQ(ReadAll(path), ReadAll(fixture));
}

}  // namespace
}  // namespace zelq
