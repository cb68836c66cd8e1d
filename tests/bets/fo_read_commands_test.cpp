// The batch bet list's commands: odds and results read through the odds
// loaders, the outputs (compared with files written by hand from the
// layouts), sorting, merging, marks and deletions by type and odds, the
// range commands and the deletion of the races' stored bet data.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "bets/fo_read.h"
#include "bets/fo_read_output.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/bets_state.h"
#include "bets/ticket_mark_picker.h"
#include "bets_test_env.h"
#include "devtools/jv_record_builder.h"
#include "fo_read_lines.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "store/race_row_fixtures.h"
#include "userdata/marks_palette.h"
#include "support/fake_common_dialogs.h"

namespace zelq {
namespace {

using test::FoLine;
using test::FoRequest;
using test::kRaceA;
using test::kRaceB;
using test::kRaceC;

class FoReadCommandsTest : public test::BetsTest {
 protected:
  static std::string Order(const FoReadList& list) {
    std::string s;
    for (const TFoRead& l : list.Lines()) s += static_cast<char>('0' + l.LineIndex);
    return s;
  }
  static std::string Marks(const FoReadList& list) {
    std::string s;
    for (const TFoRead& l : list.Lines()) s += FoReadList::Marked(l) ? '*' : '.';
    return s;
  }
};

// Four lines of three races for the outputs: a quinella with odds, a win
// hit without an amount, a refunded place and a trio box of four horses.
FoReadList OutputList() {
  FoReadList list(FoRequest(0, {
      FoLine(kRaceA, "A3030500" "0000001000" "  " "0000123"),
      FoLine(kRaceA, "B0030000" "0000000000" + SJ(u8"◎")),
      FoLine(kRaceB, "A1070000" "0000000200" "  " "0000015"),
      FoLine(kRaceC, "C9010000" "0000000100" "  " "0000000" "72" "0004" "000000" "110110000000000000"),
  }));
  list.Lines()[1].Payout = 520;
  list.Lines()[2].Ticket.Flags |= kFoRefunded;
  list.Lines()[3].Payout = 0;
  return list;
}

TEST_F(FoReadCommandsTest, OutputsEqualTheFilesWrittenFromTheLayouts) {
  const FoReadList list = OutputList();
  for (const auto& [tag, file] : {std::pair{0, "tag0.txt"}, std::pair{4, "tag4.txt"}, std::pair{5, "tag5.txt"},
                                  std::pair{3, "tag3.csv"}}) {
    EXPECT_EQ(FoReadOutputText(list, tag), Fixture(std::string("fo_read_out/") + file)) << tag;
  }

  // "買い目出力" asks the file: the CSV offers "FF" + yymmdd + ".TXT" in the
  // text output folder; cancelling writes nothing.
  test::FakeCommonDialogs dialogs;
  EXPECT_FALSE(WriteFoReadOutput(list, 3));
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"買い目CSV形式一括出力ファイル名の指定"));
  EXPECT_TRUE(dialogs.files[0].initialName.ends_with("FF240602.TXT"));
  const std::string name = PathToSjis(env_.dir().path() / "out.txt");
  dialogs.onFile = [&](const FileChooserRequest&) { return name; };
  ASSERT_TRUE(WriteFoReadOutput(list, 0));
  EXPECT_EQ(dialogs.files[1].title, SJ(u8"買い目整形テキスト形式一括出力ファイル名の指定"));
  std::string written;
  ASSERT_TRUE(LoadTextFile(name, &written));
  EXPECT_EQ(written, Fixture("fo_read_out/tag0.txt"));
}

// The list's sort codes: 0-8 ascending by the column's key (the same code
// twice reverses), 30-59 grouped by race, 60-89 descending.
TEST_F(FoReadCommandsTest, SortCodes) {
  // 0: A win 1000 odds 5.2; 1: B quinella no amount 12.3; 2: A place 300
  // odds 1.5; 3: C win 500 odds 30.0; 4: A wide 200, no odds.
  const auto make = [] {
    return FoReadList(FoRequest(0, {FoLine(kRaceA, "A0030000" "0000001000" "  " "0000052"),
                                    FoLine(kRaceB, "C3010500" "0000000000" "  " "0000123"),
                                    FoLine(kRaceA, "B1020000" "0000000300" "  " "0000015"),
                                    FoLine(kRaceC, "A0010000" "0000000500" "  " "0000300"),
                                    FoLine(kRaceA, "B4010200" "0000000200")}));
  };
  const struct {
    std::vector<int> codes;
    bool keep;
    const char* order;
  } cases[] = {
      {{4}, false, "42013"},        // オッズ順(小)
      {{4, 4}, false, "31024"},     // twice: descending
      {{64}, false, "31024"},       // オッズ順(大)
      {{5}, false, "03241"},        // 金額順(大)
      {{65}, false, "14230"},       // 金額順(小)
      {{3}, false, "03214"},        // 馬券種別順: win A, win C, place, quinella, wide
      {{6}, false, "03241"},        // エリア順
      {{1}, false, "02413"},        // 東京 before 京都, then race number
      {{30}, false, "02413"},       // 場所R→読み込み順
      {{4}, true, "42013"},         // grouped: each race by odds, races in place order
      {{4, 4}, true, "02413"},      // grouped and descending: races kept, lines reversed
      {{4, 0}, false, "01234"},     // 読み込み順 again
  };
  for (const auto& c : cases) {
    FoReadList list = make();
    for (const int code : c.codes) list.Sort(code, c.keep);
    EXPECT_EQ(Order(list), c.order) << c.codes.back() << (c.keep ? " grouped" : "");
  }
  FoReadList list = make();
  list.Sort(8, false);  // 払戻し額順(大): while nothing is known, the line without an amount first
  EXPECT_EQ(Order(list), "10234");
  EXPECT_EQ(list.SortColumn(), 8);
  EXPECT_FALSE(list.SortDescending());
}

TEST_F(FoReadCommandsTest, MergingAddsAmountsWithinARaceOnly) {
  const std::string spec1 = std::string("000000") + "100000000000000000" "010000000000000000" "001100000000000000";
  const std::string spec2 = std::string("000000") + "100000000000000000" "010000000000000000" "000011000000000000";
  FoReadList list(FoRequest(0, {
      FoLine(kRaceA, "A3010300" "0000000100"), FoLine(kRaceB, "A3010300" "0000000200"),
      FoLine(kRaceA, "B3010300" "0000000300"),
      FoLine(kRaceA, "A9010000" "0000000100" "  " "0000000" "81" "0002" + spec1),
      FoLine(kRaceA, "A9010000" "0000000100" "  " "0000000" "81" "0002" + spec2),
      FoLine(kRaceA, "A9010000" "0000000200" "  " "0000000" "81" "0002" + spec1),
  }));
  EXPECT_EQ(list.MergeDuplicates(), 2);
  EXPECT_EQ(Order(list), "0134");
  EXPECT_EQ(list.Lines()[0].Ticket.Amount, 4);
  EXPECT_EQ(list.Lines()[1].Ticket.Amount, 2);
  EXPECT_EQ(list.Lines()[2].Ticket.Amount, 3);
  EXPECT_EQ(list.Lines()[3].Ticket.Amount, 1);
}

// Marks by type, odds and the first lines of each race; deletions by type
// and odds after their questions.
TEST_F(FoReadCommandsTest, MarksAndDeletionsByTypeAndOdds) {
  const auto make = [] {
    FoReadList list(FoRequest(0, {FoLine(kRaceA, "A0030000" "0000001000" "  " "0000052"),
                                  FoLine(kRaceA, "A6010203" "0000000100" "  " "0000123"),
                                  FoLine(kRaceB, "A9010000" "0000000100" "  " "0000000" "72" "0004" "000000"
                                                 "110110000000000000"),
                                  FoLine(kRaceA, "A0050000" "0000000100" "  " "0000300"),
                                  FoLine(kRaceB, "A1020000" "0000000100")}));
    list.InvertMark(4);
    return list;
  };
  test::FakeCommonDialogs dialogs;
  std::string answer;
  dialogs.onText = [&](std::string* text) {
    *text = answer;
    return true;
  };
  FoReadList list = make();
  list.MarkByType(6);  // the trio and the trio box
  EXPECT_EQ(Marks(list), ".**.*");

  for (const auto& [tag, typed, marks] : std::vector<std::tuple<int, const char*, const char*>>{
           {0, "12.3", ".*.*."}, {1, "12.3", "**..."}, {0, "5", "**.*."}, {0, "0.5", "....*"}, {0, "x", "....*"}}) {
    list = make();
    answer = typed;
    list.MarkByOdds(tag);
    EXPECT_EQ(Marks(list), std::string(marks)) << tag << " " << typed;
  }
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"オッズの入力"));

  list = make();
  answer = "1";
  ASSERT_TRUE(list.MarkFirstOfRaces());
  EXPECT_EQ(Marks(list), "*.*.*");  // the first of each race; the last kept its mark
  answer = "9";
  EXPECT_FALSE(list.MarkFirstOfRaces());

  list = make();
  env_.messenger().Script(Answer::kNo);
  EXPECT_EQ(list.DeleteByType(0), 0);
  EXPECT_EQ(Messages().back(), SJ(u8"単勝の全買い目を一括して削除します.\r\n\n　　　　　　よろしいですか？"));
  EXPECT_EQ(list.DeleteByType(0), 2);
  EXPECT_EQ(Order(list), "124");
  answer = "5.2";
  EXPECT_EQ(list.DeleteByOdds(0), 1);  // the trio at 12.3; lines without odds stay
  EXPECT_EQ(Messages().back(), SJ(u8"5.2 倍以上の買い目を削除します.\r\n\n　　　　　　よろしいですか？"));
  EXPECT_EQ(Order(list), "24");
}

// Range commands on the grid's selected rows (tags below 100) or on the
// marked lines (from 100).
TEST_F(FoReadCommandsTest, RangeCommands) {
  const auto make = [] {
    FoReadList list(FoRequest(0, {FoLine(kRaceA, "A0030000" "0000001000"), FoLine(kRaceA, "A0040000" "0000001000"),
                                  FoLine(kRaceB, "A0050000" "0000001000"), FoLine(kRaceB, "A0060000" "0000001000")}));
    list.InvertMark(0);
    list.InvertMark(3);
    return list;
  };
  test::FakeCommonDialogs dialogs;
  dialogs.onText = [](std::string* text) {
    *text = "300";
    return true;
  };
  FoReadList list = make();
  EXPECT_TRUE(list.RangeCommand(0, 2, 1));
  EXPECT_EQ(Marks(list), "****");
  EXPECT_TRUE(list.RangeCommand(101, 0, 0));
  EXPECT_EQ(Marks(list), "....");
  list = make();
  EXPECT_TRUE(list.RangeCommand(102, 0, 0));
  EXPECT_EQ(Order(list), "12");
  list = make();
  EXPECT_TRUE(list.RangeCommand(2, 1, 2));
  EXPECT_EQ(Order(list), "03");
  EXPECT_FALSE(list.RangeCommand(2, 1, 5));  // outside the lines: nothing
  list = make();
  EXPECT_TRUE(list.RangeCommand(103, 0, 0));
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"一括設定金額の入力"));
  EXPECT_EQ(list.Lines()[0].Ticket.Amount, 3);
  EXPECT_EQ(list.Lines()[1].Ticket.Amount, 10);
  EXPECT_TRUE(list.RangeCommand(20 + 3, 1, 1));
  EXPECT_TRUE(list.RangeCommand(120 + 23, 0, 0));
  EXPECT_EQ(list.CellText(1, 6), " D");
  EXPECT_EQ(list.CellText(3, 6), " X");
  list.SetAreaOfAll(2);
  EXPECT_EQ(list.CellText(0, 6), " C");
  list.SetTicketMarks(1, 0, 1, SJ(u8"◎注意"));
  EXPECT_EQ(list.Lines()[0].Ticket.Mark, SJ(u8"◎"));
  list.SetTicketMarks(1, 0, 0, "!|");
  EXPECT_EQ(list.Lines()[0].Ticket.Mark, "");
  EXPECT_EQ(list.Lines()[1].Ticket.Mark, SJ(u8"◎"));
}

// The mark picker's list and the mark an accepted entry or typed line gives.
TEST_F(FoReadCommandsTest, TicketMarkPicker) {
  const std::vector<std::string> fixed = TicketMarkChoices(0);
  ASSERT_EQ(fixed.size(), 23u);
  EXPECT_EQ(fixed[0], SJ(u8"(無し)"));
  EXPECT_EQ(fixed[1], SJ(u8"消"));
  EXPECT_EQ(fixed[22], SJ(u8"？"));
  EXPECT_EQ(TicketMarkChoices(1)[1], GetUmaMarkChars(1).substr(0, 2));
  const struct {
    int entry;
    const char8_t* typed;
    std::string mark;
  } cases[] = {
      {0, u8"", "!|"},                     // "(無し)"
      {2, u8"xx", SJ(u8"◎")},              // a listed mark wins over the line
      {-1, u8"  ◎注意 ", SJ(u8"◎")},      // the typed line, first 2 bytes
      {-1, u8"A", "A"},
      {-1, u8"A◎", "A"},                  // a cut inside a character drops it
      {40, u8"B", "B"},                    // no such entry: the line
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PickedTicketMark(c.entry, 0, detail::SjisFromU8(c.typed)), c.mark) << c.entry;
  }
  ASSERT_TRUE(LoadSettings("[PMEM]\r\nWindowFlag=1111000000010100101083001002100100000\r\n"));
  EXPECT_EQ(TicketMarkSource(), 2);
  EXPECT_EQ(TicketMarkView(), 0);
  SetTicketMarkSource(3);
  SetTicketMarkView(1);
  EXPECT_EQ(Bets().WindowFlag.str(), "1111000001010100101083001003100100000");
}

TEST_F(FoReadCommandsTest, DeletingTheStoredBetsOfTheListsRaces) {
  FoReadList list(FoRequest(0, {FoLine(kRaceA, "A0030000" "0000001000"), FoLine(kRaceB, "A0040000" "0000001000"),
                                FoLine(kRaceA, "A0050000" "0000001000")}));
  EXPECT_EQ(list.DeleteStoredBets(), 0);
  EXPECT_EQ(Messages().back(), SJ(u8"読み込んだ買い目に該当するレース内に買い目データのあるレースがありません"));
  env_.messenger().Script(Answer::kYes);
  ASSERT_TRUE(list.Ok());
  ASSERT_TRUE(HasBetTickets("2024060205030111"));
  env_.messenger().Script(Answer::kNo);
  EXPECT_EQ(list.DeleteStoredBets(), 0);
  EXPECT_EQ(Messages().back(), SJ(u8"読み込んだ買い目に該当するレースの内、2レースに既に買い目データが存在しています.\r\n"
                                  u8"これらの買い目データを全て削除しますか？"));
  EXPECT_EQ(list.DeleteStoredBets(), 2);
  EXPECT_FALSE(HasBetTickets("2024060205030111"));
  EXPECT_FALSE(HasBetTickets("2024060205030112"));
  EXPECT_EQ(list.Lines().size(), 3u);
}

// F5 through the odds loaders: the stored result of 東京11R (horse 4
// scratched; win 3, place 3 1 5, trifecta 3-1-5 paid) and its real-time
// win and place odds; 東京12R has no data and keeps its lines.
TEST_F(FoReadCommandsTest, OddsAndResultsFromTheStoredRace) {
  test::RaceSpec race;
  race.raceId = "2024060205030111";
  race.runners = {
      {1, 1, 2, 2, "1347", 345, {2, 2, 2, 2}, 1001, 2001, 56, 2, 100},
      {2, 2, 4, 4, "1350", 352, {1, 1, 1, 1}, 1002, 2002, 123, 4, 50},
      {3, 3, 1, 1, "1345", 340, {3, 3, 3, 3}, 1003, 2003, 21, 1, 500},
      {4, 4, 0, 0, "0000", 999, {0, 0, 0, 0}, 1004, 2004, 0, 0, 0, 1},
      {5, 5, 3, 3, "1347", 348, {4, 4, 4, 4}, 1005, 2005, 88, 3, 100},
  };
  ASSERT_TRUE(test::StoreRace(race));
  devtools::JvRecordBuilder hr("HR");
  hr.Header('2', "20240602").SetRaceId(race.raceId).Set("TorokuTosu", 5).Set("SyussoTosu", 4);
  hr.SetAt("PayTansyoKumi", 0, 3).SetAt("PayTansyoPay", 0, 210).SetAt("PayTansyoNinki", 0, 1);
  const int fuku[][2] = {{3, 110}, {1, 150}, {5, 190}};
  for (int k = 0; k < 3; ++k) hr.SetAt("PayFukusyoKumi", k, fuku[k][0]).SetAt("PayFukusyoPay", k, fuku[k][1]);
  hr.SetAt("PaySanrentanKumi", 0, 30105).SetAt("PaySanrentanPay", 0, 2750);
  ASSERT_TRUE(hr.ok()) << hr.error();
  ASSERT_TRUE(Vlm().EntJvHR(hr.Take(), false));
  devtools::JvRecordBuilder o1("O1");
  o1.Header('1', "20240602").SetRaceId(race.raceId).Set("HappyoTime", "06021230");
  o1.Set("TorokuTosu", 5).Set("SyussoTosu", 4).Set("TansyoFlag", 7).Set("FukusyoFlag", 7).Set("FukuChakuBaraiKey", 3);
  for (int h = 1; h <= 5; ++h) {
    o1.SetAt("OddsTansyoUmaban", h - 1, h).SetAt("OddsTansyoOdds", h - 1, 20 + h);
    o1.SetAt("OddsFukusyoUmaban", h - 1, h).SetAt("OddsFukusyoOddsLow", h - 1, 10 + h);
    o1.SetAt("OddsFukusyoOddsHigh", h - 1, 30 + h);
  }
  ASSERT_TRUE(o1.ok()) << o1.error();
  std::string record = o1.record();
  ASSERT_TRUE(SaveStringsToFile({record.substr(0, record.size() - 2)}, RtOddsFilePath(race.raceId, 1)));

  FoReadRequest request = FoRequest(0, {
      FoLine(kRaceA, "A0030000" "0000000100"), FoLine(kRaceA, "A0010000" "0000000100"),
      FoLine(kRaceA, "A1010000" "0000000200"), FoLine(kRaceA, "A0040000" "0000000100"),
      FoLine(kRaceA, "A7030105" "0000000100"), FoLine(kRaceB, "A0010000" "0000000100" "  " "0000077")});
  for (FoReadRace& r : request.races) r.RunnerCount = 5;
  FoReadList list(request);
  list.ReadOdds();
  const struct {
    int32_t odds, payout;
    bool refunded;
  } expected[] = {{23, 210, false}, {21, 0, false}, {11, 150, false}, {0, 0, true}, {0, 2750, false}, {77, -1, false}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    const TFoRead& l = list.Lines()[i];
    EXPECT_EQ(l.Ticket.Odds10, expected[i].odds) << i;
    if (!expected[i].refunded) EXPECT_EQ(l.Payout, expected[i].payout) << i;
    EXPECT_EQ((l.Ticket.Flags & kFoRefunded) != 0, expected[i].refunded) << i;
  }
  EXPECT_EQ(list.CellText(3, 8), SJ(u8"無効・返還"));
  EXPECT_EQ(list.Sum2Text(), SJ(u8"購入合計     600円  払戻し    3260円　収支     2660円(回収率 543.3%)\r\n"
                                u8"確定合計     500円  払戻し    3260円　収支     2760円(回収率 652.0%)"));
}

}  // namespace
}  // namespace zelq
