// The condition search over the horse list: what matches (any condition),
// invalid patterns, the whole-list search with its progress, marks, copies
// and moves, and the steps forward and back.
#include "screens/horse/search/suma_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "foundation/text_regex.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string SearchKey(int n) { return "211" + std::string(5 - std::to_string(n).size(), '0') + std::to_string(n); }

// A registered colt born 2021 (age 3 in 2024) with no runs.
TXuma Plain(int n, std::string_view name) {
  TXuma h;
  h.UXCode = SearchKey(n);
  h.UXName = name;
  h.UXSex = 1;
  h.Status = kSumaAtCentre;
  h.BirthDate = "20210405";
  h.FatherName = SJ(u8"チチウマ");
  h.Chok.KCName = SJ(u8"調教師");
  return h;
}

class SumaSearchTest : public test::VlmTest {
 protected:
  SumaSearchTest() { Vlm().CurYear = 2024; }
  bool Matches(TXuma h) {
    SumaMatcher m(data_, 0);
    return m.Match(h);
  }
  TSearchData data_;
  SumaList list_;
};

TEST_F(SumaSearchTest, AnyConditionMatches) {
  // A sire condition with the earned money 0..500: every horse earning up
  // to 500 matches, whatever its sire.
  data_.KettoF = SJ(u8"ﾁﾁ");  // half-width kana match the full-width name
  data_.ShutokuHigh = 500;
  TXuma poor = Plain(1, "A");
  poor.FatherName = SJ(u8"ホカノウマ");
  poor.Shutoku = 500;
  TXuma rich = Plain(2, "B");
  rich.Shutoku = 501;
  TXuma richOther = rich;
  richOther.FatherName = SJ(u8"ホカノウマ");
  EXPECT_TRUE(Matches(poor));
  EXPECT_TRUE(Matches(rich));
  EXPECT_FALSE(Matches(richOther));

  // Ages 2..99 are no condition; 2..98 take the horses of those ages.
  ResetSearchData(data_);
  EXPECT_FALSE(HasSearchConditions(data_));
  data_.AgeHigh = 98;
  EXPECT_TRUE(HasSearchConditions(data_));
  EXPECT_TRUE(Matches(Plain(3, "C")));
  data_.AgeLow = 4;
  EXPECT_FALSE(Matches(Plain(3, "C")));

  // "マル外": flag 0x10 without a foreign-bred code, or one of the codes.
  ResetSearchData(data_);
  data_.Kigou = 0x02;
  TXuma flagged = Plain(4, "D");
  EXPECT_FALSE(Matches(flagged));
  flagged.UXFlag = 0x10;
  EXPECT_TRUE(Matches(flagged));
  flagged.UXFlag = 0;
  flagged.Kigou = 41;
  EXPECT_TRUE(Matches(flagged));

  // A trainer without affiliation never matches an affiliation.
  ResetSearchData(data_);
  data_.Shozoku = 0x1E;
  TXuma trained = Plain(5, "E");
  EXPECT_FALSE(Matches(trained));
  trained.Chok.KCArea = 2;
  EXPECT_TRUE(Matches(trained));

  // Statuses, sexes, unraced, coat, trainer and birth month.
  const struct {
    const char* what;
    TSearchData data;
    bool match;
  } cases[] = {
      {"at centre", [] { TSearchData d; d.Statuses = 0x01; return d; }(), true},
      {"away", [] { TSearchData d; d.Statuses = 0x02; return d; }(), false},
      {"colt", [] { TSearchData d; d.Sexes = 0x02; return d; }(), true},
      {"filly", [] { TSearchData d; d.Sexes = 0x04; return d; }(), false},
      {"unraced", [] { TSearchData d; d.Mishusou = 1; return d; }(), true},
      {"trainer", [] { TSearchData d; d.Chokyo = SJ(u8"調教"); return d; }(), true},
      {"other trainer", [] { TSearchData d; d.Chokyo = SJ(u8"他"); return d; }(), false},
      {"month", [] { TSearchData d; d.Seigetsu = "04"; return d; }(), true},
      {"other month", [] { TSearchData d; d.Seigetsu = "05"; return d; }(), false},
      {"wins 1..99", [] { TSearchData d; d.WinLow = 1; return d; }(), false},
      {"career 0..5", [] { TSearchData d; d.CareerHigh = 5; return d; }(), true},
  };
  for (const auto& c : cases) {
    data_ = c.data;
    EXPECT_EQ(Matches(Plain(6, "F")), c.match) << c.what;
  }
}

TEST_F(SumaSearchTest, CommentScopesAndTheShownRacingColours) {
  TXuma shown = Plain(1, "A");
  shown.Silks = SJ(u8"赤、白襷");
  shown.WorkData = "note ABC";
  TXuma unshown = Plain(2, "B");  // colours never drawn: "-"
  data_.CommText = SJ(u8"白襷");
  data_.CommScope = 7;
  EXPECT_TRUE(Matches(shown));
  EXPECT_FALSE(Matches(unshown));
  data_.CommScope = 6;
  EXPECT_FALSE(Matches(shown));
  data_.CommText = "abc";  // letter case ignored unless asked for
  EXPECT_TRUE(Matches(shown));
  Vlm().FindMatchCase = true;
  EXPECT_FALSE(Matches(shown));
}

TEST_F(SumaSearchTest, AnInvalidPatternIsSaidClearedAndTheRestTestedWithoutIt) {
  if (!IsRegexAvailable()) GTEST_SKIP() << "no regular expressions";
  Vlm().FindRegex = true;
  data_.CommText = "(";
  data_.Sexes = 0x04;  // fillies
  list_.Horses = {Plain(1, "A"), Plain(2, "B")};
  list_.Horses[1].UXSex = 2;
  list_.Horses[0].WorkData = "(";
  const SumaSearchResult r = SearchAll(list_, data_, 0);
  EXPECT_EQ(r.found, 1);
  EXPECT_TRUE(data_.CommText.empty());
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(env_.messenger().texts()[0], SJ(u8"検索文字列が不正あるいは未対応ですのでクリアします 「(」"));
}

TEST_F(SumaSearchTest, WithoutConditionsNothingIsSearched) {
  list_.Horses = {Plain(1, "A")};
  EXPECT_EQ(SearchAll(list_, data_, 0).found, 0);
  EXPECT_EQ(SearchNext(list_, data_, 0, 0), 0);
  EXPECT_EQ(SumaNoConditionsText(), SJ(u8"検索データを入力してください"));
  data_.CommText = "   ";  // blanks are no condition
  EXPECT_FALSE(HasSearchConditions(data_));
}

TEST_F(SumaSearchTest, TwentyThousandHorsesRunTheBarToTenThousand) {
  list_.Horses.assign(20000, Plain(1, "A"));
  data_.Sexes = 0x04;
  EXPECT_EQ(SearchAll(list_, data_, 0).found, 0);
  EXPECT_EQ(env_.progress().start(), 0);
  EXPECT_EQ(env_.progress().total(), 10000);
  EXPECT_EQ(env_.progress().position(), 10000);
  EXPECT_FALSE(env_.progress().shown());
}

TEST_F(SumaSearchTest, MarkCopyAndMoveKeepWhatTheyShould) {
  auto fill = [this] {
    list_.Horses = {Plain(1, "A"), Plain(2, "B"), Plain(3, "C"), Plain(4, "D")};
    list_.Horses[1].UXSex = 2;
    list_.Horses[3].UXSex = 2;
    list_.Horses[0].Mark = 1;  // a user mark on a horse that does not match
    list_.Horses[3].Mark = 1;  // and on one that does
    list_.Horses[3].WorkData = "w";
    list_.Horses[3].OwnerName = "PO";
    data_.Sexes = 0x04;
  };
  fill();
  data_.Action = 0;
  EXPECT_EQ(SearchAll(list_, data_, 0).found, 2);
  EXPECT_EQ(list_.MarkCount, 3);  // earlier marks stay
  EXPECT_EQ(SumaFoundText(2), SJ(u8"2 頭見つかりました"));

  fill();
  data_.Action = 3;
  SumaSearchResult copy = SearchAll(list_, data_, 0);
  EXPECT_EQ(copy.copyKeys, SearchKey(2) + SearchKey(4));
  EXPECT_EQ(list_.count(), 4);
  EXPECT_EQ(list_.Horses[3].Mark, 1);
  EXPECT_EQ(list_.Horses[1].Mark, 0);

  fill();
  data_.Action = 4;
  SumaSearchResult move = SearchAll(list_, data_, 0);
  ASSERT_EQ(move.moved.size(), 2u);
  EXPECT_EQ(move.moved[0].UXCode, SearchKey(2));
  EXPECT_EQ(move.moved[1].UXCode, SearchKey(4));
  EXPECT_EQ(move.moved[1].WorkData, "w");
  EXPECT_EQ(move.moved[1].OwnerName, "PO");
  EXPECT_EQ(move.moved[1].Mark, 1);
  EXPECT_EQ(move.moved[0].Mark, 0);
  ASSERT_EQ(list_.count(), 2);
  EXPECT_EQ(list_.Horses[0].Mark, 1);
  EXPECT_EQ(list_.Horses[1].UXCode, SearchKey(3));
  EXPECT_EQ(list_.MarkCount, 1);
}

TEST_F(SumaSearchTest, StepsForwardAndBackThroughTheDisplay) {
  list_.Horses = {Plain(1, "A"), Plain(2, "B"), Plain(3, "C"), Plain(4, "D")};
  list_.Horses[0].UXSex = 2;
  list_.Horses[2].UXSex = 2;
  data_.Sexes = 0x04;
  EXPECT_EQ(SearchNext(list_, data_, 0, 0), 1);
  EXPECT_EQ(SearchNext(list_, data_, 0, 1), 3);
  EXPECT_EQ(SearchNext(list_, data_, 0, 3), 0);
  EXPECT_EQ(SearchBack(list_, data_, 0, 3), 1);
  EXPECT_EQ(SearchBack(list_, data_, 0, 1), 0);
  list_.SortAscending = false;  // rows D C B A
  EXPECT_EQ(SearchNext(list_, data_, 0, 0), 2);
  EXPECT_EQ(SearchBack(list_, data_, 0, 4), 2);
}

}  // namespace
}  // namespace zelq
