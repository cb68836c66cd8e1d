// The batch outputs of the race list over the three-day fixture store: the
// JV-Data records of the listed races, the results window's outputs race
// by race (through a results screen without widgets), the odds CSV and the
// bet tickets, with the walk's skipping of repeated races, its stop and
// the settings it puts back.
#include "screens/racelist/output/dlog_batch_out.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "bets/bet_outputs.h"
#include "bets/fo_data.h"
#include "bets/judgement.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "devtools/jv_record_builder.h"
#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "screens/horse/data/uma_image.h"
#include "screens/results/race/results_grid_image_writer.h"
#include "screens/results/race/results_output_dispatch.h"
#include "screens/results/race/results_output_options.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_tabs.h"
#include "store/os_ud.h"
#include "dlog_sum_fixture.h"

namespace zelq {
namespace {

// A results window without widgets: no grid image.
class BatchResultsHost final : public ResultsOutputHost {
 public:
  ResultsScreen& screen() override { return screen_; }
  std::vector<int> ResortAgari() override { return SortRunnersByItem(screen_.sd(), 0); }
  int ShowVoteCounts() override { return 0; }
  GridImageSource* GridImage() override { return grid_; }
  ResultsScreen screen_{nullptr};
  GridImageSource* grid_ = nullptr;
};

// A grid that answers only the race data: "N" the names, "V" the values.
class RaceDataOnlyGrid final : public GridImageSource {
 public:
  int TabCount() override { return 21; }
  void SelectTab(int) override {}
  int CurrentTab() override { return 0; }
  int RowCount() override { return 1; }
  int ColCount() override { return 1; }
  int ItemOfColumn(int) override { return 0; }
  int RunnerOfRow(int) override { return 0; }
  int RunnerOfFinishRow(int) override { return 0; }
  std::string RaceCsv(int mode, char) override { return mode == 0 ? "N" : "V"; }
  std::string HeaderTitle(int) override { return {}; }
  std::string HeaderAttributes(int) override { return {}; }
  std::string HtmlCellOf(int, int) override { return {}; }
  std::string CsvFieldsOf(int, int, char) override { return {}; }
};

constexpr std::string_view kCrLf = "\r\n";

class BatchOutTest : public test::SumFixtureSuite {
 protected:
  // The first row of each race of the fixture, by race number in the
  // fixture's order (newest first): 東京 0601 R2, R1, the local race, 中山
  // 0301 R2, R1, 東京 0224 R1.
  std::vector<OS_UD> FirstRows() {
    std::vector<OS_UD> out;
    for (const OS_UD& r : fixture_) {
      if (out.empty() || RunRaceKey(out.back()) != RunRaceKey(r)) out.push_back(r);
    }
    return out;
  }
  std::vector<OS_UD> RowsOfRace(size_t race, size_t count) {
    std::vector<OS_UD> out;
    const std::string key = RunRaceKey(FirstRows()[race]);
    for (const OS_UD& r : fixture_) {
      if (RunRaceKey(r) == key && out.size() < count) out.push_back(r);
    }
    return out;
  }
  static JikeiListRows All(std::vector<OS_UD>& rows) {
    return {&rows, true, 0, static_cast<int>(rows.size()) - 1, false};
  }
  // Runs `write` into a new file and gives what it wrote.
  template <class Write>
  std::string Written(Write&& write) {
    const std::string path = (env_->dir().path() / ("out" + std::to_string(++files_) + ".txt")).string();
    OutputTextFile file;
    EXPECT_TRUE(OpenOutputTextFile(path, &file, 1));
    write(file);
    EXPECT_TRUE(file.Close());
    std::string text;
    EXPECT_TRUE(LoadTextFile(path, &text));
    return text;
  }
  // The page-less results output of code 400 of a race, as the results
  // screen itself writes it.
  static std::string OwnOutput(const OS_UD& row, int code) {
    BatchResultsHost own;
    EXPECT_TRUE(own.screen_.OpenRace(BatchRaceKey(row)));
    return ResultsOutputText(own, code);
  }
  static std::string Foot() {
    const std::string f = HtmlFooter();
    return f.empty() ? f : f + std::string(kCrLf);
  }
  static inline int files_ = 0;
};

TEST_F(BatchOutTest, JvDataLinesAreTheTrimmedStoredRecordsOnePerRaceOrRun) {
  std::vector<OS_UD> rows = fixture_;
  const std::string text = Written([&](OutputTextFile& f) { WriteJvDataBatch(All(rows), f, kBatchJvRace, {}); });
  std::string expected;
  for (const OS_UD& r : FirstRows()) {
    expected += std::string(TrimView(Vlm().GetJraRaceData(BatchRaceKey(r), 0))) + std::string(kCrLf);
  }
  EXPECT_EQ(text, expected);
  EXPECT_EQ(text.substr(0, 2), "RA");

  // Ten runs of three races standing together.
  std::vector<OS_UD> ten = RowsOfRace(0, 4);
  for (size_t race : {1, 3}) {
    for (const OS_UD& r : RowsOfRace(race, 3)) ten.push_back(r);
  }
  ASSERT_EQ(ten.size(), 10u);
  struct Case {
    int tag;
    int lines;
  };
  for (const Case& c : {Case{kBatchJvRunner, 10}, Case{kBatchJvRace, 3}, Case{kBatchJvRace | kBatchJvRunner, 10}}) {
    int count = 0;
    const std::string out = Written([&](OutputTextFile& f) { count = WriteJvDataBatch(All(ten), f, c.tag, {}); });
    EXPECT_EQ(count, c.lines) << c.tag;
    int lines = 0;
    for (size_t at = out.find(kCrLf); at != std::string::npos; at = out.find(kCrLf, at + 2)) ++lines;
    EXPECT_EQ(lines, c.lines) << c.tag;
  }
  // Runner lines: each run's own stored runner record.
  EXPECT_EQ(JvDataBatchLine(ten[1], kBatchJvRunner),
            TrimView(Vlm().GetJraRaceData(BatchRaceKey(ten[1]), std::stoi(ten[1].OSUmaban.str()))));
  EXPECT_EQ(JvDataBatchLine(ten[0], kBatchJvRace | kBatchJvPayout),
            std::string(TrimView(Vlm().GetJraRaceData(BatchRaceKey(ten[0]), 0))) +
                std::string(TrimView(Vlm().GetJraRaceData(BatchRaceKey(ten[0]), 99))));
}

TEST_F(BatchOutTest, JvDataOfARaceWithOnlyItsRaceRecordIsThatRecordAlone) {
  devtools::JvRecordBuilder ra = test::ResultRa("2024060105030103", '7', 8);
  ASSERT_EQ(Vlm().EntJvRA(test::Body(ra)), 1);
  OS_UD row = FirstRows()[1];
  row.OSRaceNum = "03";
  const std::string stored = Vlm().GetJraRaceData(BatchRaceKey(row), 0);
  ASSERT_TRUE(stored.starts_with("RA"));
  EXPECT_TRUE(Vlm().GetJraRaceData(BatchRaceKey(row), 99).empty());
  EXPECT_EQ(JvDataBatchLine(row, kBatchJvRace | kBatchJvPayout), TrimView(stored));
}

TEST_F(BatchOutTest, ResultsBatchIsThePageHeadEachRacesOwnOutputAndTheFoot) {
  std::vector<OS_UD> rows = FirstRows();
  std::vector<OS_UD> central = {rows[3], rows[4], rows[5]};
  BatchResultsHost host;
  const std::string text = Written([&](OutputTextFile& f) {
    EXPECT_EQ(WriteResultsBatch(All(central), host, f, 400, "T", {}), 3);
  });
  EXPECT_EQ(text, HtmlHeader("T") + std::string(kCrLf) + OwnOutput(rows[3], 400) + OwnOutput(rows[4], 400) +
                      OwnOutput(rows[5], 400) + Foot());
  EXPECT_NE(text.find("<HR>"), std::string::npos);

  // The whole list ends at the local race, which the results screen does not load.
  std::vector<OS_UD> all = fixture_;
  BatchResultsHost again;
  const std::string cut = Written([&](OutputTextFile& f) {
    EXPECT_EQ(WriteResultsBatch(All(all), again, f, 400, "T", {}), 2);
  });
  EXPECT_EQ(cut, HtmlHeader("T") + std::string(kCrLf) + OwnOutput(rows[0], 400) + OwnOutput(rows[1], 400) + Foot());
}

TEST_F(BatchOutTest, RepeatedRacesAreWrittenOnlyWhenTheyStandApart) {
  const std::vector<OS_UD> a = RowsOfRace(3, 2), b = RowsOfRace(4, 1);
  struct Case {
    std::vector<OS_UD> rows;
    int races;
  };
  for (Case c : {Case{{a[0], a[1], b[0]}, 2}, Case{{a[0], b[0], a[1]}, 3}, Case{{a[0], a[1]}, 1}}) {
    BatchResultsHost host;
    int written = 0;
    Written([&](OutputTextFile& f) { written = WriteResultsBatch(All(c.rows), host, f, 400, "T", {}); });
    EXPECT_EQ(written, c.races);
  }
}

TEST_F(BatchOutTest, StopFinishesTheRaceAndStillWritesTheFoot) {
  std::vector<OS_UD> rows = FirstRows();
  std::vector<OS_UD> central = {rows[3], rows[4], rows[5]};
  int polls = 0;
  std::vector<std::string> texts;
  BatchResultsHost host;
  const std::string text = Written([&](OutputTextFile& f) {
    WriteResultsBatch(All(central), host, f, 400, "T", [&](const std::string& t) {
      texts.push_back(t);
      return ++polls >= 2;  // pressed while the second race was on
    });
  });
  EXPECT_EQ(text, HtmlHeader("T") + std::string(kCrLf) + OwnOutput(rows[3], 400) + OwnOutput(rows[4], 400) + Foot());
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1], SJ(u8"成績一括出力中 処理  2/ 3件  出力 1Ｒ"));
}

TEST_F(BatchOutTest, CsvItemNamesOnlyBeforeTheFirstRaceAndPutBack) {
  std::vector<OS_UD> rows = FirstRows();
  std::vector<OS_UD> central = {rows[3], rows[4], rows[5]};
  FlagString& flags = ResultsSettings().WindowFlag;
  const std::string saved = flags.str();
  flags.SetOn(results_out_flag::kCsvNames + 1, true);
  flags.SetOn(results_out_flag::kRaceFirst + 1, true);
  flags.SetOn(results_out_flag::kOneRecord + 1, false);
  RaceDataOnlyGrid grid;
  struct Case {
    int tag;
    size_t nameLines;
  };
  // Tag 800 drops the names after the first race; an image whose every race
  // starts with its race data keeps them.
  for (const Case c : {Case{800, 1}, Case{860, 3}}) {
    BatchResultsHost host;
    host.grid_ = &grid;
    const std::string text =
        Written([&](OutputTextFile& f) { WriteResultsBatch(All(central), host, f, c.tag, "T", {}); });
    size_t names = 0;
    for (size_t at = text.find("N\r\n"); at != std::string::npos; at = text.find("N\r\n", at + 1)) ++names;
    EXPECT_EQ(names, c.nameLines) << c.tag << "\n" << text;
    EXPECT_TRUE(flags.IsOn(results_out_flag::kCsvNames + 1)) << c.tag;
  }
  flags.text() = saved;
}

TEST_F(BatchOutTest, OddsBatchCountsRacesExamined) {
  std::vector<OS_UD> rows = fixture_;
  int examined = 0;
  const std::string text = Written([&](OutputTextFile& f) { examined = WriteOddsBatch(All(rows), f, {}); });
  EXPECT_EQ(examined, 6);
  EXPECT_EQ(text, "");  // no race of the fixture has odds
}

TEST_F(BatchOutTest, BetTicketsOfTheRacesThatHaveThemInListOrder) {
  const std::vector<OS_UD> rows = FirstRows();
  // A win ticket on horse 1 of 東京 0601 R1.
  TPmemData memo;
  memo.RaceKey = BatchRaceKey(rows[1]);
  memo.Month = "06";
  memo.Day = "01";
  memo.RunnerCount = 12;
  TFoList tickets;
  TFoData& fo = AddFo(tickets);
  fo.BetType = kFoWin;
  fo.Horse1 = 1;
  fo.Amount = 3;
  ASSERT_TRUE(WritePdCsvLine(BuildPmemCsv(memo, tickets)));
  ClearFoList(tickets);

  // What the bet writers give for the race from its stored line.
  auto own = [&](int tag) {
    TPmemData m;
    TFoList l;
    EXPECT_EQ(ParsePmemCsv(ReadPdCsvLine("2024060105030101"), m, l), kPmemParsed);
    TallyFoList(m, l);
    std::string out;
    if (tag == 0) WritePatBetText(m, l, 0, &out);
    if (tag == 1) WriteFoListText(m, l, 0, &out, "--:--", 3);
    if (tag == 2) WriteFoCsv(m, l, 0, &out);
    ClearFoList(l);
    return out;
  };
  std::vector<OS_UD> all = fixture_;
  for (int tag : {0, 1, 2}) {
    int written = 0;
    const std::string text = Written([&](OutputTextFile& f) { written = WritePmemBatch(All(all), f, tag, 3, "C"); });
    EXPECT_EQ(written, 1) << tag;
    EXPECT_EQ(text, own(tag)) << tag;
    EXPECT_FALSE(text.empty()) << tag;
  }
  // HTML: the page head and foot around the race's table.
  const std::string html = Written([&](OutputTextFile& f) { WritePmemBatch(All(all), f, 3, 0, "C"); });
  EXPECT_TRUE(html.starts_with(HtmlHeader(SJ(u8"C・買い目一括出力")) + std::string(kCrLf)));
  EXPECT_TRUE(html.ends_with(Foot()));
  // Without a range nothing but the page head and foot.
  JikeiListRows none{&all, false, -1, -1, false};
  EXPECT_EQ(Written([&](OutputTextFile& f) { EXPECT_EQ(WritePmemBatch(none, f, 3, 0, "C"), 0); }),
            HtmlHeader(SJ(u8"C・買い目一括出力")) + std::string(kCrLf) + Foot());
  ASSERT_TRUE(DeletePdCsvLine("2024060105030101"));
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(BatchOutTest, HorseDataBatchEndsAtAHorseThatDoesNotOpenAndPutsTheItemNamesBack) {
  // The fixture stores races only: no horse data screen opens.
  std::vector<OS_UD> rows = RowsOfRace(3, 2);
  SetUmaImageFlag(uma_image_flag::kCsvTitle, true);
  int written = -1;
  const std::string text = Written([&](OutputTextFile& f) {
    written = WriteUmaImageBatch(All(rows), f, 810, Vlm().RaceCardRoot, {});
  });
  EXPECT_EQ(written, 0);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(UmaImageFlag(uma_image_flag::kCsvTitle));
}

}  // namespace
}  // namespace zelq
