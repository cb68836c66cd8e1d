#include "foundation/csv_fields.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvFields, SplitCsvLine) {
  const std::string so = SJ(u8"ソ");  // trail byte 0x5C
  const std::string horse = SJ(u8"ドウデュース");
  const std::string zenBlank = "\x81\x40";
  struct Case {
    std::string line;
    bool tab;
    Fields fields;
  } cases[] = {
      // Lines without blanks (the comma-text path) ...
      {"a,\"b,c\",d", false, {"a", "b,c", "d"}},
      {"a,,b", false, {"a", "", "b"}},
      {"a,", false, {"a", ""}},
      {",a", false, {"", "a"}},
      {"\"x\"\"y\",z", false, {"x\"y", "z"}},
      {"\"\"\"\"", false, {"\""}},
      {"\"x\"\"\"\"y\"", false, {"x\"\"y"}},  // each doubled quote once
      {"\"\",a", false, {"", "a"}},
      {"\"open,end", false, {"open,end"}},  // no closing quote: all after the quote
      {"", false, {}},
      {so + "," + horse + ",\"" + so + "\\\"", false, {so, horse, so + "\\"}},
      // ... and with blanks (the scanner path).
      {"a, \"b\",c", false, {"a", "b", "c"}},
      {" a , b c ,", false, {"a", "b c", ""}},
      {"a, \"b \"\" c\" ,d", false, {"a", "b \" c", "d"}},
      {"x, \"open, end", false, {"x", "open, end"}},
      {"a, ", false, {"a", ""}},
      {zenBlank + horse + zenBlank + ", " + so, false, {horse, so}},
      {so + " " + so + "," + horse, false, {so + " " + so, horse}},
      // Tab-separated lines keep commas.
      {"a,b\tc", true, {"a,b", "c"}},
      {"", true, {""}},
      {"a\t\tb", true, {"a", "", "b"}},
      {"a\t\"q\tq\"\t", true, {"a", "q\tq", ""}},
      {" x \t" + horse, true, {"x", horse}},
  };
  for (const auto& c : cases) {
    Fields fields = {"stale"};
    const int n = SplitCsvLine(c.line, fields, c.tab);
    EXPECT_EQ(fields, c.fields) << c.line << (c.tab ? " (tab)" : "");
    EXPECT_EQ(n, static_cast<int>(c.fields.size())) << c.line;
  }
}

// An import line is split at the separator that ends its first field
// only: the tab of a comma-separated comment is text, and so is the comma
// of a tab-separated one; the fields after the first few are not read.
TEST(CsvFields, SplitImportLineTakesTheSeparatorOfTheFirstField) {
  const std::string so = SJ(u8"ソ");  // trail byte 0x5C
  struct Case {
    std::string line;
    Fields fields;
  } cases[] = {
      {"RX05231101,a\tb", {"RX05231101", "a\tb"}},
      {"RX05231101,\"a\tb\"", {"RX05231101", "a\tb"}},
      {"RX05231101\ta,b", {"RX05231101", "a,b"}},
      {"\"x,y\"\tz", {"x,y", "z"}},  // a comma inside the quoted first field
      {" a , b c ,", {"a", "b c", ""}},
      {"a,\t b\t ,c", {"a", "b", "c"}},  // tabs around a comma-separated field are blanks
      {"a, \"b \"\" c\" ,d", {"a", "b \" c", "d"}},
      {"\"open,end", {"open,end"}},
      {so + "," + so + "\t" + so, {so, so + "\t" + so}},
      {"a,", {"a", ""}},
      {"a\t\tb", {"a", "", "b"}},
      {"", {""}},
      {"1,2,3,4,5,6,7,8", {"1", "2", "3", "4", "5", "6"}},
      {std::string(1000, ','), {"", "", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    Fields fields = {"stale"};
    const int n = SplitImportLine(c.line, fields);
    EXPECT_EQ(fields, c.fields) << c.line;
    EXPECT_EQ(n, static_cast<int>(c.fields.size())) << c.line;
  }
  Fields two;
  EXPECT_EQ(SplitImportLine("a,b,c", two, 2), 2);
  EXPECT_EQ(two, (Fields{"a", "b"}));
}

TEST(CsvFields, TabSplittingLeavesCommaScanningAlone) {
  Fields fields;
  SplitCsvLine("1,2\t3", fields, true);
  EXPECT_EQ(fields, (Fields{"1,2", "3"}));
  EXPECT_EQ(NthField("1,2 ,3", 2), "2");
}

TEST(CsvFields, ScanCsvFieldLeavesPositionPastTheField) {
  struct Case {
    std::string line;
    size_t from;
    std::string field;
    size_t pos;
  } cases[] = {
      {"  \"ab\",c", 1, "ab", 7},  // blanks before the quote are counted
      {"ab ,c", 1, "ab", 4},       // on the separator
      {"\"a\rb\"", 1, "a", 4},     // a CR ends a quoted field
      {"\"abc", 1, "abc", 5},     {"x,   ", 3, "", 3},
  };
  for (const auto& c : cases) {
    size_t pos = c.from;
    std::string field = "stale";
    ScanCsvField(c.line, pos, field);
    EXPECT_EQ(field, c.field) << c.line;
    EXPECT_EQ(pos, c.pos) << c.line;
  }
}

TEST(CsvFields, QuoteHelpers) {
  EXPECT_EQ(QuoteStr("ab"), "\"ab\"");
  EXPECT_EQ(QuoteStr(""), "");
  struct Unquote {
    const char* in;
    const char* out;
  } unquotes[] = {{"\"ab\"", "ab"}, {"\"\"", ""}, {"\"", "\""}, {"\"ab", "\"ab"}, {"ab", "ab"}};
  for (const auto& c : unquotes) EXPECT_EQ(UnquoteStr(c.in), c.out) << c.in;

  struct Unescape {
    std::string in, out;
  } unescapes[] = {
      {"a\"\"b", "a\"b"},
      {"\"\"\"\"", "\"\""},
      {"\"", "\""},
      {"%%1\"2%%", "%%1\"2%%"},  // text that looks like a private marker stays
      {SJ(u8"ソ") + "\"\"", SJ(u8"ソ") + "\""},
  };
  for (auto c : unescapes) {
    UnescapeCsvQuotes(c.in);
    EXPECT_EQ(c.in, c.out);
  }
}

class CsvQuoteTest : public test::VlmTest {};

TEST_F(CsvQuoteTest, QuoteCsvFieldFollowsTheBlankSetting) {
  const std::string horse = SJ(u8"ソングライン");
  struct Case {
    std::string text;
    std::string blankOff;  // character 16 of EnvFlag "0"
    std::string blankOn;   // "1" (and QuoteCsvFieldBlank)
  } cases[] = {
      {"plain", "plain", "plain"},
      {"a,b", "\"a,b\"", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\"", "\"say \"\"hi\"\"\""},
      {"a b", "a b", "\"a b\""},
      {"", "", ""},
      {horse, horse, horse},
      {horse + " 2", horse + " 2", "\"" + horse + " 2\""},
  };
  auto& flag = env_.vlm().TextOut.EnvFlag;
  for (const auto& c : cases) {
    flag.Set(16, '0');
    EXPECT_EQ(QuoteCsvField(c.text), c.blankOff) << c.text;
    flag.Set(16, '1');
    EXPECT_EQ(QuoteCsvField(c.text), c.blankOn) << c.text;
    EXPECT_EQ(QuoteCsvFieldBlank(c.text), c.blankOn) << c.text;
  }
}

// What QuoteCsvFieldBlank writes, SplitCsvLine reads back.
TEST(CsvFields, QuotedFieldsReadBack) {
  const Fields texts = {"a \"b\", c", SJ(u8"ソ表 ,\""), "", "x"};
  std::string line;
  for (const auto& t : texts) {
    if (&t != &texts.front()) line += ',';
    line += QuoteCsvFieldBlank(t);
  }
  Fields back;
  SplitCsvLine(line, back);
  EXPECT_EQ(back, texts);
}

}  // namespace
}  // namespace zelq
