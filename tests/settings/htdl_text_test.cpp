// The clean-ups of the developer's HTML download tool and its download of
// the listed addresses (a recording downloader, no network).
#include "settings/htdl_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "support/recording_downloader.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using Lines = std::vector<std::string>;

// The clean-ups edit the list in place, except where a later test uses a returned value. Among
// equal lines the first one stays and the order is kept, so a, b, a, c, b becomes a, b, c.
TEST(HtdlText, RemovesDuplicatesBracketsAndSplitsNames) {
  Lines dup = {"a", "b", "a", "c", "b"};
  HtdlRemoveDuplicates(dup);
  EXPECT_EQ(dup, (Lines{"a", "b", "c"}));

  // A bracket goes only when the line, its trailing blanks aside, ends with ")". The cut starts at
  // the last "(", so "a (b) (c)" becomes "a (b) " and keeps the blank before the cut. In "x (a) y"
  // text follows the bracket, so the line stays whole.
  const std::pair<std::string, std::string> brackets[] = {
      {SJ(u8"名前 (父)"), SJ(u8"名前 ")},
      {"x (a) y", "x (a) y"},
      {"  name(a)  ", "name"},
      {"(all)", ""},
      {"a (b) (c)", "a (b) "},
      {"no bracket)", "no bracket)"},
      {SJ(u8"名前（父）"), SJ(u8"名前（父）")},  // full-width brackets do not count
  };
  for (const auto& [in, out] : brackets) {
    Lines l = {in};
    HtdlRemoveBrackets(l);
    EXPECT_EQ(l.at(0), out) << in;
  }

  // Outer blanks go, the Japanese comma becomes a plain one and the first marker becomes two tabs.
  // A second marker in the same line stays as text.
  Lines names = {SJ(u8"  a、b出演:c  "), SJ(u8"x出演:y出演:z")};
  HtdlSplitNames(names);
  EXPECT_EQ(names, (Lines{"a,b\t\tc", SJ(u8"x\t\ty出演:z")}));
}

TEST(HtdlText, CutsLeadingBytesOnlyForAPositiveNumber) {
  struct Case {
    const char* answer;
    bool cut;
    Lines after;
  };
  // The answer is trimmed and must be a number as a whole: " 2 " cuts two bytes, "6a" cuts none.
  // Lines no longer than the cut, such as "abcde" with 6, become empty but keep their place in the
  // list.
  const Case cases[] = {
      {"6", true, {"ghij", "", ""}},
      {" 2 ", true, {"cdefghij", "cde", "cdef"}},
      {"x", false, {"abcdefghij", "abcde", "abcdef"}},
      {"0", false, {"abcdefghij", "abcde", "abcdef"}},
      {"-3", false, {"abcdefghij", "abcde", "abcdef"}},
      {"", false, {"abcdefghij", "abcde", "abcdef"}},
      {"6a", false, {"abcdefghij", "abcde", "abcdef"}},
  };
  for (const Case& c : cases) {
    Lines l = {"abcdefghij", "abcde", "abcdef"};
    EXPECT_EQ(HtdlCut(l, c.answer), c.cut) << c.answer;
    EXPECT_EQ(l, c.after) << c.answer;
  }
}

TEST(HtdlText, NormalisesSortsAndRemovesTags) {
  test::TestVlm env;
  // Full-width letters, digits and blanks become half-width, runs of blanks shrink to one, and
  // lines left blank are dropped.
  EXPECT_EQ(HtdlNormalize({"", SJ(u8"ＡＢＣ　１２"), "   ", "a    b  c", "\t"}),
            (Lines{"ABC 12", "a b c"}));
  // Case is ignored in the order; a plain byte comparison would put "A1" and "B2" before "a".
  Lines sorted = {"b", "B2", "a", "A1"};
  HtdlSort(sorted);
  EXPECT_EQ(sorted, (Lines{"a", "A1", "b", "B2"}));
  EXPECT_EQ(HtdlRemoveTags("<html><!-- x --><b> one </b><i>two</i></html>"), "one two ");
}

TEST(HtdlText, FetchesOnlyHttpLinesAndSkipsFailures) {
  test::TestVlm env;
  // The download's target file lies in this folder, as the check on TEST.TMP below shows, so the
  // folder has to exist first.
  std::filesystem::create_directories(SjisToPath(Shared().VelmorDir));
  test::RecordingDownloader downloads;
  downloads.bodies["a"] = "page a";
  downloads.bodies["b"] = "page b";
  downloads.body = "";  // any other address: an empty page
  std::vector<std::string> got;
  HtdlDownload({"http://h/a", "", "ftp://h/x", "http://h/missing", "http://h/empty", "HTTPS://h/b"},
               [&](const std::string& text) { got.push_back(text); });
  // Both pages arrive with a line end that their bodies lack. The empty pages were requested, as
  // the address list below shows, but never reach the callback. The ftp line is not even
  // requested, while "HTTPS" in capitals is.
  EXPECT_EQ(got, (Lines{"page a\r\n", "page b\r\n"}));
  EXPECT_EQ(downloads.files.at(0), Shared().VelmorDir + "TEST.TMP");
  EXPECT_EQ(downloads.addresses,
            (Lines{"http://h/a", "http://h/missing", "http://h/empty", "HTTPS://h/b"}));
}

}  // namespace
}  // namespace zelq
