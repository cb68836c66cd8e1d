// The comment-word kinds: the reading of the word list, the groups of the
// words and patterns over the three-day fixture store, the messages and
// the editor calls while the list is missing or empty.
#include "screens/racelist/dlog_sum_word_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_loaded.h"
#include "store/os_ud.h"
#include "userdata/comment_stores.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// The code under test works on Shift-JIS bytes, so the literals are converted before they are
// stored or compared.
std::string WU(const char8_t* t) { return detail::SjisFromU8(t); }

// Plays the user: keeps the messages shown, counts the editor calls and answers whether the word
// list was saved.
class FakeWordHost : public SumWordHost {
 public:
  void Say(std::string_view message) override { said.emplace_back(message); }
  bool EditSumWordList() override {
    ++edits;
    // Runs before saves is read, so a callback can both write the list file and decide the answer
    // of this same call.
    if (onEdit) onEdit();
    return saves;
  }
  std::vector<std::string> said;
  int edits = 0;
  bool saves = false;
  std::function<void()> onEdit;
};

// Four of the nine lines survive. Dropped are the comment, the two pattern marks with nothing
// after them, the single byte "x" and the empty line. 強 stays because one double-byte character is
// two bytes.
TEST(SumWordListTest, LinesBecomeEntries) {
  const std::vector<std::string> lines = {
      "  ;comment after blanks", ";@sd abc",  ";@SD", ";@SD   ", "x", "",
      WU(u8"強"),                ";@SD label,\"a b\"", " word ",
  };
  // Starts as true so that the check below proves the parser clears it.
  bool overflow = true;
  const std::vector<SumWordEntry> e = ParseSumWordList(lines, &overflow);
  EXPECT_FALSE(overflow);
  ASSERT_EQ(e.size(), 4u);
  // The key keeps the whole line with its mark and label, since it names the group. The pattern
  // holds just what is matched, and the mark may be written in lower case.
  EXPECT_EQ(e[0].key, ";@sd abc");
  EXPECT_TRUE(e[0].regex);
  EXPECT_EQ(e[0].pattern, "abc");
  EXPECT_EQ(e[1].key, WU(u8"強"));
  EXPECT_FALSE(e[1].regex);
  EXPECT_EQ(e[2].key, ";@SD label,\"a b\"");
  // With a label, the pattern is what follows the comma, without its quotes. The blank inside the
  // quotes belongs to it.
  EXPECT_EQ(e[2].pattern, "a b");
  EXPECT_EQ(e[3].key, "word");
}

TEST(SumWordListTest, TwentyEntriesAtMost) {
  std::vector<std::string> lines;
  for (int i = 0; i < 25; ++i) lines.push_back("w" + std::to_string(i));
  bool overflow = false;
  const std::vector<SumWordEntry> e = ParseSumWordList(lines, &overflow);
  EXPECT_EQ(e.size(), 20u);
  EXPECT_TRUE(overflow);
  EXPECT_EQ(e.back().key, "w19");
  // Exactly twenty lines are not an overflow. The flag is still true from the call before, so it
  // has to be written again.
  lines.resize(20);
  EXPECT_EQ(ParseSumWordList(lines, &overflow).size(), 20u);
  EXPECT_FALSE(overflow);
}

// Each test gets the started runs of the fixture store, no word list file, and comment and work
// texts served from maps that the test fills.
class SumWordKindsTest : public test::SumFixtureSuite {
 protected:
  void SetUp() override {
    rows_.clear();
    for (const OS_UD& r : fixture_) {
      // Runs that did not start are left out, so a row's index here is its index among the
      // starters.
      if (!RunDidNotStart(r)) rows_.push_back(r);
    }
    path_ = (env_->dir() / "words.lst").string();
    // The path stays the same from test to test, so an old list must go for a test to begin with a
    // missing file.
    std::filesystem::remove(path_);
    data_.wordListPath = path_;
    data_.host = &host_;
    data_.workLoaded = {true, true};
    // The callbacks read the maps when they are called, so a test can fill them after SetUp. A
    // missing entry is an empty text.
    data_.workText = [this](int list, int index) {
      auto it = work_[list].find(index);
      return it == work_[list].end() ? std::string() : it->second;
    };
    // Text kind 0 serves kind 147, 1 serves 148 and 2 serves 149. The entries hang on the runner,
    // so a race comment set here reaches one row and not its whole race.
    data_.commentText = [this](int textKind, const OS_UD& row) {
      auto it = comments_.find({textKind, RunRunnerKey(row)});
      return it == comments_.end() ? std::string() : it->second;
    };
  }
  void WriteList(const std::vector<std::string>& lines) { ASSERT_TRUE(SaveStringsToFile(lines, path_)); }

  // A last of -2 stands for the final row; other values are handed on unchanged.
  SumGroups Build(int kind, int first = 0, int last = -2) {
    SumBuildInput in;
    in.rows = &rows_;
    in.first = first;
    in.last = last == -2 ? static_cast<int>(rows_.size()) - 1 : last;
    in.loaded = &data_;
    in.message = &message_;
    message_.clear();
    SumGroups g;
    // The build also returns true when it ends with a message and no groups, so tests of failures
    // look at message_ and the empty result.
    EXPECT_TRUE(BuildSumKindGroups(kind, in, g));
    return g;
  }
  // Sorted by key, so the order of the groups is lost; groups with no runs stay in with 0.
  std::map<std::string, int64_t> Counts(const SumGroups& g) {
    std::map<std::string, int64_t> m;
    for (const TDLDosu& d : g) m[d.key] = d.Runs();
    return m;
  }

  std::vector<OS_UD> rows_;
  std::string path_;
  SumLoadedData data_;
  FakeWordHost host_;
  std::map<int, std::string> work_[2];
  std::map<std::pair<int, std::string>, std::string> comments_;
  std::string message_;
};

TEST_F(SumWordKindsTest, ACommentCountsInEveryGroupOfItsWords) {
  // The first row falls in "fast", "slow" and the pattern ^fa. The second matches ^go+d although
  // "a" comes first, because ^ also matches after a line break.
  WriteList({"fast", "slow", ";@SD label,^go+d", ";@SD ^fa"});
  comments_[{0, RunRunnerKey(rows_[0])}] = "fast then slow";
  comments_[{0, RunRunnerKey(rows_[1])}] = "a\ngooood";
  comments_[{0, RunRunnerKey(rows_[2])}] = "Fast";  // case-sensitive
  comments_[{1, RunRunnerKey(rows_[3])}] = "fast";  // the forecast comment
  const SumGroups g = Build(147);
  ASSERT_EQ(g.size(), 4u);
  // Groups stand in the order of the list, and a pattern's group is named by its full line.
  EXPECT_EQ(g[2].key, ";@SD label,^go+d");
  EXPECT_EQ(Counts(g), (std::map<std::string, int64_t>{
                           {"fast", 1}, {"slow", 1}, {";@SD label,^go+d", 1}, {";@SD ^fa", 1}}));
  EXPECT_TRUE(message_.empty());
  EXPECT_EQ(Counts(Build(148))["fast"], 1);
}

// Words that share their first bytes, overlap, end the text or stand in
// double-byte text count as the text holds them; a repeated text counts
// again for its row.
TEST_F(SumWordKindsTest, WordsSharingTheirHeadsOverlappingOrEndingTheText) {
  WriteList({"memo1", "memo12", "mem", "o12", "12", WU(u8"良い"), WU(u8"い馬")});
  const std::vector<std::string> texts = {"memo12", "xmemo1", "memmemo", "a12", WU(u8"とても良い馬"),
                                          WU(u8"良"), "memo12"};
  for (size_t r = 0; r < texts.size(); ++r) comments_[{0, RunRunnerKey(rows_[r])}] = texts[r];
  const SumGroups g = Build(147);
  // A text counts once for a word however often it holds it: "memmemo" adds one to "mem", which
  // reaches 4 with "xmemo1" and the two "memo12". 良い and い馬 share a character in the same text,
  // and both count.
  EXPECT_EQ(Counts(g), (std::map<std::string, int64_t>{{"memo1", 3},
                                                       {"memo12", 2},
                                                       {"mem", 4},
                                                       {"o12", 2},
                                                       {"12", 3},
                                                       {WU(u8"良い"), 1},
                                                       {WU(u8"い馬"), 1}}));
}

// Random texts over a small alphabet against twenty words of two to six
// bytes that share their heads: every group counts the rows whose text
// holds its word, as a search of each text for each word counts them.
TEST_F(SumWordKindsTest, WordCountsAgreeWithASearchOfEachTextForEachWord) {
  // A fixed seed gives the same texts on each run, so a failure can be repeated.
  uint32_t seed = 7;
  const auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after a few steps, so the higher ones are used.
    return (seed >> 8) % n;
  };
  const auto randomText = [&next](size_t length) {
    std::string t;
    for (size_t i = 0; i < length; ++i) t += "abcm"[next(4)];
    return t;
  };
  std::vector<std::string> words;
  while (words.size() < 20) {
    const std::string w = randomText(2 + next(5));
    // The words must differ: a repeated one would be counted twice into the same entry of the
    // expected map.
    if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
  }
  WriteList(words);
  std::map<std::string, int64_t> want;
  // Words found in no text are expected as groups with 0 runs, so they must be in the map from the
  // start.
  for (const std::string& w : words) want[w] = 0;
  for (size_t r = 0; r < rows_.size(); ++r) {
    const std::string text = randomText(next(14));
    comments_[{0, RunRunnerKey(rows_[r])}] = text;
    for (const std::string& w : words) want[w] += text.find(w) != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(Counts(Build(147)), want);
}

TEST_F(SumWordKindsTest, TheRaceCommentOfTheStoreCountsForEveryRunnerOfTheRace) {
  // Without a callback the build reads the comments from the stores themselves.
  data_.commentText = nullptr;
  WriteList({"heavy", "rain"});
  ASSERT_TRUE(SetRaceComment(RunRaceKey(rows_[0]), "heavy ground", false));
  int runners = 0;
  // Counted from the rows, because the race comment belongs to the race and so reaches each of its
  // runners.
  for (const OS_UD& r : rows_) runners += RunRaceKey(r) == RunRaceKey(rows_[0]);
  EXPECT_EQ(Counts(Build(149)), (std::map<std::string, int64_t>{{"heavy", runners}, {"rain", 0}}));
  // A horse that is not a check horse has no check-horse comment.
  EXPECT_EQ(Counts(Build(152)), (std::map<std::string, int64_t>{{"heavy", 0}, {"rain", 0}}));
}

TEST_F(SumWordKindsTest, WorkKindsWithoutWorkDataDoNotReadTheList) {
  // Kind 153 reads the first work list and 154 the second, so the flags block one and leave the
  // other open.
  data_.workLoaded = {false, true};
  EXPECT_TRUE(Build(153).empty());
  EXPECT_EQ(message_, WU(u8"「ワーク1」にデータを読み込んで下さい(編集メニュー内等)"));
  // The word list is missing here too, yet the editor is not called: the work data is checked
  // first.
  EXPECT_EQ(host_.edits, 0);
  EXPECT_TRUE(host_.said.empty());
  work_[1] = {{0, "abcd"}, {1, "xbcz"}};
  WriteList({"bc"});
  EXPECT_EQ(Counts(Build(154))["bc"], 2);
}

TEST_F(SumWordKindsTest, AMissingListAsksForItAndBuildsAfterTheSave) {
  comments_[{2, RunRunnerKey(rows_[0])}] = "xyz";
  // The user closes the editor without saving. The notice goes through the host before the editor
  // opens, and the build then ends with a message of its own and no groups.
  host_.saves = false;
  EXPECT_TRUE(Build(149).empty());
  EXPECT_EQ(host_.said,
            (std::vector<std::string>{WU(u8"集計用の文字列が指定されていませんので、事前に指定の上、再度実行して下さい.")}));
  EXPECT_EQ(message_, WU(u8"有効な集計用の文字列が指定されていません.指定内容を確認して、再度実行して下さい."));
  host_.said.clear();
  host_.saves = true;
  // The file first appears during the editor call, so the build has to read the list again after a
  // save.
  host_.onEdit = [this] { WriteList({"xy"}); };
  EXPECT_EQ(Counts(Build(149)), (std::map<std::string, int64_t>{{"xy", 1}}));
  EXPECT_TRUE(message_.empty());
}

TEST_F(SumWordKindsTest, AListWithoutEntriesAsksAgainUntilCancelled) {
  WriteList({";only a comment", "x"});
  int calls = 0;
  host_.saves = true;
  host_.onEdit = [&] {
    // The first save leaves the list as useless as it was, so the notice and the editor come
    // again. The second call answers false and ends the loop: two rounds, two notices.
    if (++calls == 2) host_.saves = false;
  };
  EXPECT_TRUE(Build(149).empty());
  EXPECT_EQ(host_.edits, 2);
  EXPECT_EQ(host_.said.size(), 2u);
  EXPECT_EQ(host_.said[0], WU(u8"有効な集計用の文字列が指定されていません．内容を確認の上、再度実行して下さい．"));
}

TEST_F(SumWordKindsTest, TooManyWordsShowTheOverflowOnce) {
  std::vector<std::string> lines;
  for (int i = 0; i < 25; ++i) lines.push_back("w" + std::to_string(i));
  WriteList(lines);
  EXPECT_EQ(Build(147).size(), 20u);
  EXPECT_EQ(host_.said, (std::vector<std::string>{
                            WU(u8"[文字列数オーバー] 集計用文字列は最大で20個まで指定可能で、それ以降は無視されます.")}));
}

// A pattern that does not compile, or that runs out of its step limit,
// ends the build with its message and no group; the next build runs.
TEST_F(SumWordKindsTest, AFailingPatternIsAMessage) {
  // Forty a's before a "!" make (a+)+$ try a huge number of splits before it can fail, which uses
  // up the step limit. The other pattern has an open bracket and does not compile.
  comments_[{0, RunRunnerKey(rows_[0])}] = std::string(40, 'a') + "!";
  for (const std::string& pattern : {std::string("(ab"), std::string("(a+)+$")}) {
    // The plain word "aa" does occur in the text, so an empty result shows that its group is
    // discarded along with the pattern's.
    WriteList({"aa", ";@SD " + pattern});
    EXPECT_TRUE(Build(147).empty()) << pattern;
    // The message quotes the pattern without the ;@SD mark.
    EXPECT_EQ(message_, WU(u8"エラー[") + pattern + "]") << pattern;
  }
  WriteList({"aa"});
  EXPECT_EQ(Counts(Build(147))["aa"], 1);
}

TEST_F(SumWordKindsTest, RowGroupsAnswerAsTheBuild) {
  WriteList({"fast", ";@SD s.ow"});
  for (size_t i = 0; i < rows_.size(); ++i) {
    // Rows take turns at matching both entries, one entry and none. The work texts below alternate
    // between a match and no text.
    comments_[{0, RunRunnerKey(rows_[i])}] = i % 3 == 0 ? "fast slow" : (i % 3 == 1 ? "fast" : "");
    work_[0][static_cast<int>(i)] = i % 2 ? "slow" : "";
  }
  for (int kind : {147, 153}) {
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
      SumBuildInput in;
      in.rows = &rows_;
      in.loaded = &data_;
      // The row goes in as an argument, so the range in the input stays unset.
      const SumRowGroups g = WordGroupsOfRow(kind, in, i);
      std::set<std::string> built, asked(g.keys.begin(), g.keys.end());
      for (const TDLDosu& d : Build(kind, i, i)) {
        // The build also returns groups without runs, while the row query names just the groups
        // the row is in, so the zeros are dropped before comparing.
        if (d.Runs() > 0) built.insert(d.key);
      }
      EXPECT_EQ(asked, built) << kind << " row " << i;
    }
  }
}

}  // namespace
}  // namespace zelq
