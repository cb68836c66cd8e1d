// Work data from a file's lines and from counts over the list: which key
// fields each variant takes, how lines reach the rows, the messages, the
// store's handling of a key given on several lines, and the counts.
#include "screens/racelist/dlog_work_data_load.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "dlog_row_marker_fixture.h"
#include "screens/racelist/dlog_work_data.h"
#include "store/os_ud.h"
#include "support/calendar_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string LoadText(const char8_t* t) { return detail::SjisFromU8(t); }

// 東京 on 2024-05-25 is day 12 ("C") of its second meeting.
class WorkDataLoadTest : public test::VlmTest {
 protected:
  WorkDataLoadTest() {
    test::StoreCalendarDays({"20240525050212"});
    for (int h = 1; h <= 3; ++h) rows_.push_back(RowRun("05242C11", h, "0525"));
    for (int h = 1; h <= 2; ++h) rows_.push_back(RowRun("05242C12", h, "0525"));
    w_.lists = &lists_;
    w_.rows = &rows_;
  }
  std::vector<std::string> Texts(int n) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < rows_.size(); ++i) out.push_back(w_.Text(n, i));
    return out;
  }
  std::vector<OS_UD> rows_;
  WorkDataLists lists_;
  WorkDataRows w_;
};

TEST_F(WorkDataLoadTest, EachVariantTakesItsKindsOfKeyField) {
  struct Case {
    const char* line;
    const char* runner;  // key of the runner variants
    const char* race;    // key of the race variants
  } cases[] = {
      {"RX20240525051103,t", "05242C1103", ""},  // dated key completed from the calendar
      {"20240525051103,t", "05242C1103", ""},
      {"RX20240526051103,t", "", ""},  // no meeting that day
      {"RX05242C11,t", "", "05242C11"},
      {"05242C11,t", "", ""},  // a bare race key could be a date
      {"05242C1103,t", "05242C1103", ""},
      {"rx05242c1103,t", "05242C1103", ""},  // upper-cased
      {"202405250502121103,t", "05242C1103", ""},
      {"2024052505021211,t", "", "05242C11"},
      {"202405250511,t", "", "05242C11"},
      {"name,05242C1103,t", "05242C1103", ""},  // the key in the second field
      {"05242C1103\tt", "05242C1103", ""},
      {";05242C1103,t", "", ""},  // a comment
      {"  ;05242C1103,t", "", ""},
      {"05242C1103,", "", ""},  // no text
      {"05242C1103", "", ""},
      {"05242C9903,t", "", ""},  // race number 99
  };
  for (const Case& c : cases) {
    std::string text;
    EXPECT_EQ(WorkFileLineKey(c.line, false, &text), c.runner) << c.line;
    if (*c.runner != '\0') {
      EXPECT_EQ(text, "t") << c.line;
    }
    EXPECT_EQ(WorkFileLineKey(c.line, true, &text), c.race) << c.line;
  }
}

TEST_F(WorkDataLoadTest, RaceKeyLinesGiveEveryRunnerOfTheRace) {
  const WorkFileCounts c = ReadWorkDataLines(w_, 1, true, {"RX05242C11,a", "RX05242C12,b", "RX05242C10,c"});
  EXPECT_EQ(c.lines, 3);
  EXPECT_EQ(c.read, 3);
  EXPECT_EQ(c.entries, 5u);
  EXPECT_FALSE(c.stopped);
  EXPECT_EQ(Texts(1), (std::vector<std::string>{"a", "a", "a", "b", "b"}));
  EXPECT_EQ(*lists_.Entries(1).begin(), "05242C1101a");
  EXPECT_EQ(WorkFileMessage(c, 1), LoadText(u8"読み込み 3 件中 5 件の該当するワークデータを登録しました."));
}

TEST_F(WorkDataLoadTest, RunnerLinesReachTheirRowsAndTheListIsReplaced) {
  w_.SetText(0, 4, "old");
  const WorkFileCounts c =
      ReadWorkDataLines(w_, 0, false, {"; comment", "RX20240525051103,x", "05242C1201,y", "05242C1109,z"});
  EXPECT_EQ(c.read, 3);
  EXPECT_EQ(c.entries, 2u);
  EXPECT_EQ(Texts(0), (std::vector<std::string>{"", "", "x", "y", ""}));
}

// A key on two lines gives two entries; the lookup finds the first, and a
// store replaces both, so an edit is never hidden behind an old entry.
TEST_F(WorkDataLoadTest, AKeyOnSeveralLinesIsReplacedWhole) {
  const WorkFileCounts c = ReadWorkDataLines(w_, 0, false, {"05242C1101,b", "05242C1101,a"});
  EXPECT_EQ(c.entries, 2u);
  EXPECT_EQ(w_.Text(0, 0), "a");
  w_.SetText(0, 0, "z");
  EXPECT_EQ(lists_.Count(0), 1u);
  EXPECT_EQ(w_.Text(0, 0), "z");
  ReadWorkDataLines(w_, 0, false, {"05242C1101,b", "05242C1101,a"});
  w_.SetText(0, 0, "");
  EXPECT_EQ(lists_.Count(0), 0u);
  EXPECT_EQ(w_.Text(0, 0), "");
}

TEST_F(WorkDataLoadTest, PreviousRunListsUseThePreviousRunsBesideRows) {
  std::vector<OS_UD> prev = {RowRun("05242C12", 2, "0525"), RowRun("05242C11", 3, "0525")};
  w_.prev = &prev;
  const WorkFileCounts c = ReadWorkDataLines(w_, 3, false, {"05242C1202,p", "05242C1103,q", "05242C1101,r"});
  EXPECT_EQ(c.read, 3);
  EXPECT_EQ(c.entries, 2u);
  EXPECT_EQ(Texts(3), (std::vector<std::string>{"p", "q", "", "", ""}));
  EXPECT_EQ(Texts(0), (std::vector<std::string>(5, "")));
}

TEST_F(WorkDataLoadTest, TheMessagesOfStopAndNothingFound) {
  const WorkFileCounts stopped = ReadWorkDataLines(w_, 0, true, {"RX05242C11,a", "RX05242C12,b", "x"},
                                                   [](int line, int) { return line == 1; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(WorkFileMessage(stopped, 0),
            LoadText(u8"ファイルの読み込みを中断しました.\r\n\r\nファイル内の 3 件中の 1 件を読み込み、3 件のワークデータを登録しました."));
  const WorkFileCounts none = ReadWorkDataLines(w_, 2, false, {"05242C1101,a"});
  EXPECT_EQ(WorkFileMessage(none, 2), LoadText(u8"登録可能な前走ワークデータが見つかりませんでした.(1)"));
  EXPECT_EQ(WorkFileClearQuestion(3),
            LoadText(u8"新たにデータを読み込むためには、現在読み込まれている前走ワーク2のデータをクリアする必要があります.\r\n\r\nクリアしますか？"));
  EXPECT_EQ(WorkFileTitle(2), LoadText(u8"前走ワークデータを指定したファイルから読み込みます"));
}

// Rows newest first: race A (horses X, Y, Z) on 6/02, race B (X, W) and a
// lone run of Y in race C, both on 6/01; rows 1 and 3 marked.
TEST_F(WorkDataLoadTest, CountsOverTheList) {
  rows_ = {RowRun("05242C11", 1, "0602"), RowRun("05242C11", 2, "0602"), RowRun("05242C11", 3, "0602"),
           RowRun("05242B11", 4, "0601"), RowRun("05242B11", 5, "0601"), RowRun("05242B12", 6, "0601")};
  const char* horses[] = {"20200001", "20200002", "20200003", "20200001", "20200004", "20200002"};
  for (size_t i = 0; i < rows_.size(); ++i) rows_[i].OSUma.UXCode = horses[i];
  rows_[1].OSRowFlag = kRowFlagMarked;
  rows_[3].OSRowFlag = kRowFlagMarked;
  struct Case {
    int count;
    bool ascending;
    std::vector<std::string> texts;
  } cases[] = {
      {kWorkCountRaceDup, false, {"03", "03", "03", "02", "02", "01"}},
      {kWorkCountSameDate, false, {"001", "002", "003", "001", "002", "003"}},
      {kWorkCountSameDate, true, {"003", "002", "001", "003", "002", "001"}},
      {kWorkCountUmaDup, false, {"02", "02", "01", "02", "01", "02"}},
      {kWorkCountUmaOldNew, false, {"02", "02", "01", "01", "01", "01"}},
      {kWorkCountUmaNewOld, false, {"01", "01", "01", "02", "01", "02"}},
      {kWorkCountRaceMarks, false, {"01", "01", "01", "01", "01", "00"}},
  };
  for (const Case& c : cases) {
    w_.SetText(0, 0, "old");
    CountListToWork(w_, c.count, c.ascending);
    EXPECT_EQ(Texts(0), c.texts) << c.count << " " << c.ascending;
    EXPECT_EQ(lists_.Count(0), rows_.size());
  }
}

// A race listed 40 times in a row counts 37; the marks of rows beyond the
// 37th are not counted.
TEST_F(WorkDataLoadTest, RaceCountsLookAtThirtySevenRows) {
  rows_.assign(40, RowRun("05242C11", 1, "0525"));
  for (size_t i = 0; i < rows_.size(); ++i) rows_[i].OSUmaban = (i % 18 < 9 ? "0" : "") + std::to_string(i % 18 + 1);
  rows_[38].OSRowFlag = kRowFlagMarked;
  rows_[2].OSRowFlag = kRowFlagMarked;
  CountListToWork(w_, kWorkCountRaceDup, false);
  EXPECT_EQ(w_.Text(0, 39), "37");
  CountListToWork(w_, kWorkCountRaceMarks, false);
  EXPECT_EQ(w_.Text(0, 0), "01");
}

TEST_F(WorkDataLoadTest, AnEmptyListCountsNothing) {
  rows_.clear();
  lists_.Store(0, "05242C1101", "kept");
  CountListToWork(w_, kWorkCountUmaDup, false);
  EXPECT_EQ(lists_.Count(0), 1u);
}

}  // namespace
}  // namespace zelq
