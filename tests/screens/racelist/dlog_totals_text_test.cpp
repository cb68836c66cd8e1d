// The totals panel as formatted text. The expected texts are written by hand
// from the line formats of the totals text.
#include "screens/racelist/output/dlog_totals_text.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

constexpr const char8_t* kRule = u8"--------------------------------------------------------------------------------------";

// The panel's lines in its own order: all, turf, dirt, special,
// favourites, fillies and mares, foreign-bred.
TotalsTextView FullView() {
  TotalsTextView v;
  v.startDate = "240106";
  v.endDate = "241228";
  v.lines = {"ALL", "TURF", "DIRT", "SPECIAL", "FAV1", "FILLY", "FOREIGN"};
  v.prizeSum = detail::SjisFromU8(u8"    1234万円");
  v.prizePerRow = detail::SjisFromU8(u8"      56万円");
  v.prizePerDay = detail::SjisFromU8(u8"     411万円");
  v.trust = " 66.7%";
  v.in3Ninki = " 50.0%";
  v.in3 = " 33.3%";
  return v;
}

struct TotalsCase {
  const char* name;
  TotalsTextView view;
  std::u8string expected;
};

std::u8string Lines(std::initializer_list<std::u8string> lines) {
  std::u8string all;
  for (const std::u8string& l : lines) all += l + u8"\r\n";
  return all;
}

TEST(ListOutputTotalsText, WritesTheLinesInTheirOrder) {
  const std::u8string rule(kRule);
  ASSERT_EQ(rule.size(), 86u);
  TotalsTextView blank;  // a list without totals: empty labels, empty edits
  const TotalsCase cases[] = {
      {"full", FullView(),
       Lines({u8"集計期間：240106 ～ 241228",
              u8"       １着- ２着- ３着- ４着- ５着- 着外/ 合計　勝率 /連対率/複勝率   単回値 / 複回値", rule,
              u8"全成績ALL", u8"  芝  TURF", u8"ダートDIRT", u8"特  別SPECIAL", u8"牝  馬FILLY", u8"１人気FAV1",
              u8"マル外FOREIGN", rule, u8"賞金合計     1234万円    １件当賞金       56万円    １日当賞金      411万円",
              u8"人気信頼度    66.7%", u8"３人気内率    50.0%", u8"３着以内率    33.3%", u8""})},
      {"blank", blank,
       Lines({u8"集計期間： ～ ",
              u8"       １着- ２着- ３着- ４着- ５着- 着外/ 合計　勝率 /連対率/複勝率   単回値 / 複回値", rule,
              u8"全成績", u8"  芝  ", u8"ダート", u8"特  別", u8"牝  馬", u8"１人気", u8"マル外", rule,
              u8"賞金合計     １件当賞金     １日当賞金 ", u8"人気信頼度   ", u8"３人気内率   ", u8"３着以内率   ",
              u8""})},
  };
  for (const TotalsCase& c : cases) {
    SCOPED_TRACE(c.name);
    StringListSink sink;
    EXPECT_TRUE(WriteTotalsText(c.view, sink));
    EXPECT_EQ(sink.bytes, detail::SjisFromU8(c.expected.c_str()));
  }
}

// A sink that refuses after some lines.
class TotalsFailingSink : public ListOutputSink {
 public:
  explicit TotalsFailingSink(int okLines) : left_(okLines) {}
  bool WriteLine(std::string_view) override {
    ++calls;
    return left_-- > 0;
  }
  int calls = 0;

 private:
  int left_;
};

TEST(ListOutputTotalsText, StopsAtTheFirstFailedWrite) {
  for (int ok : {0, 3, 11, 15}) {
    SCOPED_TRACE(ok);
    TotalsFailingSink sink(ok);
    EXPECT_FALSE(WriteTotalsText(FullView(), sink));
    EXPECT_EQ(sink.calls, ok + 1);
  }
}

}  // namespace
}  // namespace zelq
