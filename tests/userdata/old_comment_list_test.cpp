// The old comment list over old files written byte for byte: which files
// and records each tab reads, sorting, the status texts, the text and CSV
// outputs, the exports of every old comment of a kind and the window's
// deletions. Fixtures are written by hand from the column widths and
// headers of the window.
#include "userdata/old_comment_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/wait_session.h"
#include "comment_test_env.h"
#include "foundation/output_files.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "support/fake_common_dialogs.h"

namespace zelq {
namespace {

// Presses stop at the first text that starts with stopAt, which lets a test break off a long job
// at a chosen year. An empty stopAt never stops. The session pointer is used without a check, so
// it has to be set before a job runs; the fixture does so in its constructor.
class StopAtWait final : public WaitView {
 public:
  void ShowText(std::string_view text) override {
    if (!stopAt.empty() && text.starts_with(stopAt)) session->PressStop();
  }
  void DisableStopButton() override {}
  void CloseWait() override {}
  void PumpMessages() override { session->Tick(); }
  WaitSession* session = nullptr;
  std::string stopAt;
};

// Fills with blanks up to n bytes and leaves a longer text uncut. The count is in bytes, so a
// double-byte character takes two of the n places, just as in the column widths of the list.
std::string Pad(const std::string& s, size_t n) {
  std::string r = s;
  if (r.size() < n) r.resize(n, ' ');
  return r;
}

// The test settings quote a CSV field that holds a blank.
class OldCommentListTest : public test::CommentTest {
 protected:
  OldCommentListTest() {
    Vlm().CurYear = 2024;
    Vlm().KolDataFolder = Vlm().PersonalDataFolder + "KCOM_DATA/";
    SetCommonDialogs(&dialogs_);
    // The session is built on the wait view, so the pointer back can be set only here, when both
    // members exist.
    wait_.session = &session_;
  }
  // The registered pointer leads to a member, so it is taken back before that member is destroyed.
  ~OldCommentListTest() override { SetCommonDialogs(nullptr); }

  void WriteKol(int year, const std::string& kind, const std::string& lines) {
    const std::string y = std::to_string(year);
    // Year 2012 and kind KC give KCOM_DATA/2012/KC201201.DAT.
    Write("KCOM_DATA/" + y + "/" + kind + y + "01.DAT", lines);
  }
  // Runs an output into out.txt and gives what was written.
  template <typename F>
  std::string Output(F run) {
    const std::string name = Name("out.txt");
    std::filesystem::remove(Path("out.txt"));
    OutputTextFile file;
    EXPECT_TRUE(OpenOutputTextFile(name, &file, kOutputReplaceSilently));
    run(file);
    // The file is closed before it is read back, so that everything written has reached it.
    EXPECT_TRUE(file.Close());
    return Read("out.txt");
  }
  std::vector<std::string> Comments(OldCommentList& list) {
    std::vector<std::string> out;
    // The comment is the last column on each tab, so this works for brief and detailed tabs alike.
    // Columns count from 0 but rows from 1.
    const int column = list.ColumnCount() - 1;
    for (int row = 1; row <= list.Count(); ++row) out.push_back(list.CellText(column, row));
    return out;
  }

  test::FakeCommonDialogs dialogs_;
  // The wait view is declared before the session because the session's initializer refers to it.
  StopAtWait wait_;
  WaitSession session_{wait_, false};
  OldCommentList list_;
};

TEST_F(OldCommentListTest, WhichFilesAndRecordsEachTabReads) {
  // With 2024 as the current year the horse tab reads birth years 2023 back to 1994, newest first.
  // The files for 1993 and 2024 lie just outside both ends, and a record whose first eight
  // characters are not digits is dropped.
  Write("MU23.DAT", test::OldRecord("23000001   last year") + test::OldRecord("ABCDEFGH   no key"));
  Write("MU94.DAT", test::OldRecord("94000001   thirty years back"));
  Write("MU93.DAT", test::OldRecord("93000001   thirty-one years back"));
  Write("MU24.DAT", test::OldRecord("24000001   this year"));
  // One file feeds two tabs: horse number 00 makes a race comment, and 05 a runner's comment. The
  // record with course A4 and the one with a cut-off key appear on neither.
  Write(SJ(u8"MS12A東.DAT"), test::OldRecord("0512A312001race note") +
                                 test::OldRecord("0512A312051result note") +
                                 test::OldRecord("A412A312051foreign") + test::OldRecord("0512"));
  // This file holds only a runner's comment, so the race tab for 2013 stays empty.
  Write(SJ(u8"MS13A東.DAT"), test::OldRecord("0513A312071next year"));
  Write(SJ(u8"MD12A東.DAT"),
        test::OldRecord("0512A312030forecast") + test::OldRecord("A412A312030foreign forecast"));

  struct Case {
    int tab, year;
    std::vector<std::string> comments;
  };
  const Case cases[] = {
      {dcom_tab::kUma, 2012, {"last year", "thirty years back"}},
      {dcom_tab::kUma, 1990, {"last year", "thirty years back"}},  // the year plays no part
      {dcom_tab::kYosBrief, 2012, {"forecast"}},                   // no foreign course
      {dcom_tab::kYosDetail, 2012, {"forecast"}},
      {dcom_tab::kKekBrief, 2012, {"result note"}},  // the race comment is not a runner's
      {dcom_tab::kKekBrief, 2013, {"next year"}},
      {dcom_tab::kKekDetail, 2012, {"result note"}},
      {dcom_tab::kRaceBrief, 2012, {"race note"}},
      {dcom_tab::kRaceDetail, 2012, {"race note"}},
      {dcom_tab::kRaceBrief, 2013, {}},
  };
  for (const Case& c : cases) {
    // The same list object is loaded again for each case, so a load has to replace the rows of the
    // one before.
    list_.LoadCommentList(c.tab, c.year);
    EXPECT_EQ(list_.LoadedKind(), c.tab);
    EXPECT_EQ(Comments(list_), c.comments) << "tab " << c.tab << " year " << c.year;
  }
}

TEST_F(OldCommentListTest, CellColoursAndFonts) {
  Write("MU23.DAT", test::OldRecord("23123456   fine mover"));
  Write(SJ(u8"MS12A東.DAT"), test::OldRecord("0512A312001race note"));
  Write(SJ(u8"MD12A東.DAT"), test::OldRecord("0512A312030forecast"));
  const Color back = GridBgColor(false);
  struct Case {
    int tab, year, column;
    Color text, back;
    bool gothic;
  };
  // Runs not in the store: only the meeting keeps its colour.
  const Case cases[] = {
      {dcom_tab::kUma, 2024, 0, vga::kMaroon, back, true},
      {dcom_tab::kUma, 2024, 4, vga::kBlack, back, false},
      {dcom_tab::kRaceBrief, 2012, 1, vga::kMaroon, back, false},
      {dcom_tab::kRaceBrief, 2012, 2, vga::kBlack, back, false},
      {dcom_tab::kRaceDetail, 2012, 1, vga::kMaroon, back, false},
      {dcom_tab::kRaceDetail, 2012, 2, vga::kBlack, back, false},
      {dcom_tab::kYosDetail, 2012, dcom_col::kMeeting, vga::kMaroon, back, false},
      {dcom_tab::kYosDetail, 2012, dcom_col::kChaku, vga::kBlack, back, false},
  };
  for (const Case& c : cases) {
    list_.LoadCommentList(c.tab, c.year);
    // Each file holds a single record, so row 1 is certain to be the one whose style is checked.
    ASSERT_EQ(list_.Count(), 1) << c.tab;
    const OldCommentCellStyle s = list_.CellStyle(c.column, 1);
    EXPECT_EQ(s.text, c.text) << c.tab << "/" << c.column;
    EXPECT_EQ(s.back, c.back) << c.tab << "/" << c.column;
    EXPECT_EQ(s.gothic, c.gothic) << c.tab << "/" << c.column;
    EXPECT_FALSE(s.circle);
  }
}

TEST_F(OldCommentListTest, KolTabsReadTheLinesOfTheYear) {
  // The id reads as date 2012-06-02, course 05, meeting 01, day 02, race 01 and horse 05, which
  // the cells below show. The second line has no such id and is skipped.
  WriteKol(2012, "KC", "201206020501020105stakeholder\r\nbad line\r\n");
  WriteKol(2012, "KM", "201206020501020107memo text\r\n");
  list_.LoadCommentList(dcom_tab::kKolBrief, 2012);
  EXPECT_EQ(Comments(list_), (std::vector<std::string>{"stakeholder"}));
  EXPECT_EQ(list_.CellText(0, 1), "2012. 6. 2");  // the date comes from the id
  EXPECT_EQ(list_.CellText(1, 1), SJ(u8"1東2  1R  5"));
  list_.LoadCommentList(dcom_tab::kMemoDetail, 2012);
  EXPECT_EQ(Comments(list_), (std::vector<std::string>{"memo text"}));
}

TEST_F(OldCommentListTest, SortingAndStatus) {
  // Horses 5, 3 and 7 carry cc, aa and bb, so load order, comment order and horse order all differ
  // and each sort can be told from the others.
  Write(SJ(u8"MS12A東.DAT"), test::OldRecord("0512A312051cc") + test::OldRecord("0512A312031aa") +
                                 test::OldRecord("0512A312071bb"));
  list_.LoadCommentList(dcom_tab::kKekBrief, 2012);
  EXPECT_EQ(list_.CountStatus(), SJ(u8"ｺﾒﾝﾄ数    3 件"));
  EXPECT_EQ(list_.SortStatus(), SJ(u8"ソート状態:無し(読み込み順)"));
  list_.SortByColumn(2);
  EXPECT_EQ(Comments(list_), (std::vector<std::string>{"aa", "bb", "cc"}));
  EXPECT_EQ(list_.SortStatus(), SJ(u8"ソート状態:コメント順(昇順)"));
  list_.SortByColumn(2);  // the same column again: only the direction
  EXPECT_EQ(Comments(list_), (std::vector<std::string>{"cc", "bb", "aa"}));
  EXPECT_EQ(list_.SortStatus(), SJ(u8"ソート状態:コメント順(降順)"));
  // A newly chosen column starts ascending again, although the last sort was descending. The
  // horses come out as 3, 5, 7.
  list_.SortByColumn(1);  // 開催 Ｒ  番: by the horse number
  EXPECT_EQ(Comments(list_), (std::vector<std::string>{"aa", "cc", "bb"}));
  EXPECT_EQ(list_.SortStatus(), SJ(u8"ソート状態:開催Ｒ番順(昇順)"));

  // 着 sorts by the finishing position alone: with no race stored every
  // position is equal and the load order stays, where 日付 sorts by the key.
  list_.LoadCommentList(dcom_tab::kKekDetail, 2012);
  list_.SortByColumn(9);
  EXPECT_EQ(Comments(list_), (std::vector<std::string>{"cc", "aa", "bb"}));
  EXPECT_EQ(list_.SortStatus(), SJ(u8"ソート状態:着順順(昇順)"));
  // The three rows share one race, so the order by key comes down to the horse numbers 03, 05, 07.
  list_.SortByColumn(0);
  EXPECT_EQ(Comments(list_), (std::vector<std::string>{"aa", "cc", "bb"}));

  Write("MU23.DAT", test::OldRecord("23000001   x"));
  list_.LoadCommentList(dcom_tab::kUma, 2024);
  list_.SortByColumn(-1);  // a negative column counts as the first
  EXPECT_EQ(list_.SortStatus(), SJ(u8"ソート状態:馬名順(昇順)"));
}

TEST_F(OldCommentListTest, TextAndCsvOfTheTabs) {
  Write("MU23.DAT", test::OldRecord("23123456   fine mover"));
  Write(SJ(u8"MS12A東.DAT"),
        test::OldRecord("0512A312001race note") + test::OldRecord("0512A312051fast, late"));
  Write(SJ(u8"MD12A東.DAT"), test::OldRecord("0512A312030forecast"));

  list_.LoadCommentList(dcom_tab::kUma, 2024);
  // The horse is not in the store, so name, mark and trainer stay blank. The age comes from the
  // key alone: born in 2023, seen in 2024, it is 1. Each header cell is one byte wider than its
  // column because a blank follows it.
  EXPECT_EQ(Output([&](OutputTextFile& f) { list_.WriteListText(f, false); }),
            Pad(SJ(u8" 馬名"), 16) + Pad(SJ(u8"Ｃ"), 3) + Pad(SJ(u8"年齢"), 5) +
                Pad(SJ(u8"    調教師"), 13) + Pad(SJ(u8"馬コメント"), 61) + "\r\n" + Pad(" ", 15) +
                " " + "   " + SJ(u8" 1歳") + " " + Pad("", 12) + " " + Pad("fine mover", 60) +
                " \r\n");
  // The CSV has no header line and ends each row with the record's key. Quotes are put on before
  // the filling, so they count towards the 60 bytes.
  EXPECT_EQ(Output([&](OutputTextFile& f) { list_.WriteListText(f, true); }),
            Pad(" ", 15) + "," + "  ," + SJ(u8" 1歳") + "," + Pad("", 12) + "," +
                Pad("\"fine mover\"", 60) + ",23123456\r\n");

  // Tab 5: three headers, then three padded cells each followed by a blank;
  // without a calendar date the date cell is empty.
  list_.LoadCommentList(dcom_tab::kRaceBrief, 2012);
  EXPECT_EQ(Output([&](OutputTextFile& f) { list_.WriteListText(f, false); }),
            Pad(SJ(u8"日付"), 11) + Pad(SJ(u8"開催 Ｒ"), 9) + Pad(SJ(u8"コメント"), 61) + "\r\n" +
                Pad("", 10) + " " + SJ(u8"A東3 12R") + " " + Pad("race note", 60) + " \r\n");
  EXPECT_EQ(
      Output([&](OutputTextFile& f) { list_.WriteListText(f, true); }),
      Pad("", 10) + "," + SJ(u8"A東3 12R") + "," + Pad("\"race note\"", 60) + ",0512A312\r\n");

  // A comment with a comma is quoted and still padded.
  list_.LoadCommentList(dcom_tab::kKekBrief, 2012);
  // A runner's row ends with the ten-character runner key, where the race comment above had the
  // eight-character race key.
  EXPECT_EQ(Output([&](OutputTextFile& f) { list_.WriteListText(f, true); }),
            Pad("", 10) + "," + SJ(u8"A東3 12R  5") + "," + Pad("\"fast, late\"", 60) +
                ",0512A31205\r\n");

  // Tab 2 with the race not stored: only the meeting and the comment.
  list_.LoadCommentList(dcom_tab::kYosDetail, 2012);
  std::string header;
  const std::pair<const char8_t*, size_t> detail[] = {
      {u8"日付", 10},  {u8"開催", 4},        {u8"レース名", 12}, {u8"印", 2}, {u8"馬名", 15},
      {u8"Ｃ", 2},     {u8"性齢", 4},        {u8"騎手", 8},      {u8"人", 2}, {u8"着", 2},
      {u8"コース", 6}, {u8"    調教師", 12}, {u8"コメント", 60}};
  // The local array does not hide the namespace here, because a name in front of :: is looked up
  // among namespaces and types only. Each width grows by one for the blank after the cell.
  for (const auto& [h, w] : detail) header += Pad(detail::SjisFromU8(h), w + 1);
  // The row leaves out the cells it cannot fill instead of padding them, so the comment does not
  // stand below its header.
  EXPECT_EQ(Output([&](OutputTextFile& f) { list_.WriteListText(f, false); }),
            header + "\r\n" + SJ(u8"A東3") + " " + Pad("forecast", 60) + " \r\n");
  // The text holds neither a blank nor a comma, so it is not quoted.
  EXPECT_EQ(Output([&](OutputTextFile& f) { list_.WriteListText(f, true); }),
            SJ(u8"A東3") + "," + Pad("forecast", 60) + ",0512A31203\r\n");
}

TEST_F(OldCommentListTest, ExportsCoverEveryOldFileOfTheKind) {
  // Forty years is beyond the thirty the horse tab goes back, so this record shows that the export
  // reaches further than the tab.
  Write("MU84.DAT", test::OldRecord("84123456   forty years old"));
  Write("MU23.DAT", test::OldRecord("23123456   a, comma"));
  Write(SJ(u8"MD12A東.DAT"), test::OldRecord("0512A312030forecast"));
  Write(SJ(u8"MD85A東.DAT"), test::OldRecord("0585A312030first year"));
  // The record with course A4 is in a file whose name has no course character. The export includes
  // it, while the forecast tab leaves out such courses.
  Write(SJ(u8"MD12A.DAT"), test::OldRecord("A412A312030overseas"));
  Write(SJ(u8"MS12A東.DAT"),
        test::OldRecord("0512A312001race") + test::OldRecord("0512A312051result"));
  // Far longer than the 60-byte comment column, to show that the export writes the whole text.
  const std::string longText(1200, 'k');
  WriteKol(1985, "KC", "198506010501010105first  \r\n");
  WriteKol(2012, "KC", "201206020501020105" + longText + "\r\n");
  WriteKol(2012, "KM", "201206020501020107memo\r\n");

  list_.LoadCommentList(dcom_tab::kKekBrief, 2012);
  // Years run from newest to oldest, the opposite of the race exports. The two-digit years are
  // written out in full, 23 as 2023 and 84 as 1984, after an empty first field.
  EXPECT_EQ(Output([&](OutputTextFile& f) { list_.ExportOldUmaComments(f); }),
            ",2023123456,\"a, comma\"\r\n,1984123456,\"forty years old\"\r\n");
  // The number picks the kind: 30 forecasts, 40 results, 20 race comments, and for the KOL export
  // 50 for KC and 60 for KM files.
  EXPECT_EQ(Output([&](OutputTextFile& f) { list_.ExportOldRaceComments(f, 30); }),
            "0585A31203,\"first year\"\r\nA412A31203,overseas\r\n0512A31203,forecast\r\n");
  EXPECT_EQ(Output([&](OutputTextFile& f) { list_.ExportOldRaceComments(f, 40); }),
            "0512A31205,result\r\n");
  EXPECT_EQ(Output([&](OutputTextFile& f) { list_.ExportOldRaceComments(f, 20); }),
            "0512A312,race\r\n");
  // The blanks at the end of the 1985 line are cut off, so its text needs no quotes.
  EXPECT_EQ(
      Output([&](OutputTextFile& f) { EXPECT_TRUE(list_.ExportOldKolComments(f, 50, session_)); }),
      "198506010501010105,first\r\n201206020501020105," + longText + "\r\n");
  EXPECT_EQ(
      Output([&](OutputTextFile& f) { EXPECT_TRUE(list_.ExportOldKolComments(f, 60, session_)); }),
      "201206020501020107,memo\r\n");
  EXPECT_EQ(list_.LoadedKind(), dcom_tab::kKekBrief);  // back where it was
  EXPECT_EQ(list_.year(), 2012);
}

TEST_F(OldCommentListTest, AStoppedKolExportKeepsTheYearsWritten) {
  WriteKol(1985, "KC", "198506010501010105first\r\n");
  WriteKol(1986, "KC", "198606010501010105second\r\n");
  WriteKol(1987, "KC", "198706010501010105third\r\n");
  list_.LoadCommentList(dcom_tab::kKekBrief, 2012);
  // The stop comes with the first text of 1987, before that year's line is written, so the two
  // years before it remain and the export returns false.
  wait_.stopAt = SJ(u8"[1987年]");
  session_.StartWait();
  EXPECT_EQ(
      Output([&](OutputTextFile& f) { EXPECT_FALSE(list_.ExportOldKolComments(f, 50, session_)); }),
      "198506010501010105,first\r\n198606010501010105,second\r\n");
  // A stopped export also has to put the list back on the tab and year it showed before.
  EXPECT_EQ(list_.LoadedKind(), dcom_tab::kKekBrief);
  EXPECT_EQ(list_.year(), 2012);
}

TEST_F(OldCommentListTest, TheRowsHandedOn) {
  // Horse 05 has b and horse 03 has a, so the keys handed on can be told from the file order. The
  // race comment must not appear among the runners.
  Write(SJ(u8"MS12A東.DAT"), test::OldRecord("0512A312051b") + test::OldRecord("0512A312031a") +
                                 test::OldRecord("0512A312001race"));
  // Course 30 adds the third row now that local comments are allowed, yet its key is missing from
  // the keys handed on.
  Write(SJ(u8"MS12A.DAT"), test::OldRecord("3012A312011local"));
  AllowLocalComments(true);
  std::vector<DispRaceListDlogExReq> lists;
  // Stands in for the race list window: it keeps the request and reports success, so ListRaces
  // returns true.
  Vlm().Screens().Set<DispRaceListDlogExReq>(
      [&](const DispRaceListDlogExReq& r, const OpenContext&) {
        lists.push_back(r);
        return true;
      });
  list_.LoadCommentList(dcom_tab::kKekBrief, 2012);
  ASSERT_EQ(list_.Count(), 3);
  list_.SortByColumn(2);
  list_.SortByColumn(2);  // descending on the screen; handed on ascending
  EXPECT_TRUE(list_.ListRaces({}));
  list_.LoadCommentList(dcom_tab::kRaceDetail, 2012);
  EXPECT_TRUE(list_.ListRaces({}));
  ASSERT_EQ(lists.size(), 2u);
  // Runners of central racecourses only, with every runner; race comments
  // by their race keys with the winners.
  EXPECT_EQ(lists[0].keys, "0512A31203\r\n0512A31205\r\n");
  EXPECT_EQ(lists[0].preset, 28);
  EXPECT_EQ(lists[1].keys, "0512A312\r\n");
  // The preset tells the race list which runners to show: 28 came with the runner keys, and 1
  // comes with the race key.
  EXPECT_EQ(lists[1].preset, 1);
  list_.LoadCommentList(dcom_tab::kUma, 2012);
  EXPECT_FALSE(list_.ListRaces({}));  // not on the horse comments
}

TEST_F(OldCommentListTest, AnEmptyTabWritesNothingAndAsksNoFile) {
  bool asked = false;
  dialogs_.onFile = [&asked](const FileChooserRequest&) {
    asked = true;
    return std::string();
  };
  list_.LoadCommentList(dcom_tab::kKekBrief, 2012);
  // Both output modes must give the message and stop before the file chooser opens, so the
  // callback never runs.
  OutputList(list_, 0, nullptr);
  OutputList(list_, 1, nullptr);
  EXPECT_FALSE(asked);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{SJ(u8"データがありません"), SJ(u8"データがありません")}));
}

TEST_F(OldCommentListTest, TheWindowsDeletions) {
  Write(SJ(u8"MD12A東.DAT"), test::OldRecord("0512A312030forecast"));
  Write(SJ(u8"MS12A東.DAT"), test::OldRecord("0512A312051result"));
  // The contents are no valid KOL lines; the deletion below still removes the file.
  WriteKol(2012, "KC", std::string(512, 'x'));

  // One answer is scripted for each call, because each deletion asks once before it touches a
  // file.
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(DeleteOldCommentsOfTag(0));  // refused: nothing goes
  EXPECT_TRUE(Exists(SJ(u8"MD12A東.DAT")));

  env_.messenger().Script(Answer::kYes);
  // Tag 0 removes the forecast files, tag 3 the KC files, and -1 is for the horse comments.
  EXPECT_TRUE(DeleteOldCommentsOfTag(0));
  EXPECT_FALSE(Exists(SJ(u8"MD12A東.DAT")));
  EXPECT_TRUE(Exists(SJ(u8"MS12A東.DAT")));  // results and race comments stay
  EXPECT_TRUE(Exists("KCOM_DATA/2012/KC201201.DAT"));

  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(DeleteOldCommentsOfTag(3));
  EXPECT_FALSE(Exists("KCOM_DATA/2012/KC201201.DAT"));

  // No MU file: nothing to delete, and the reload gives an empty tab.
  env_.messenger().Script(Answer::kYes);
  // Having no file to remove still counts as success once the question is answered with yes.
  EXPECT_TRUE(DeleteOldCommentsOfTag(-1));
  list_.LoadCommentList(dcom_tab::kUma, 2024);
  EXPECT_EQ(list_.Count(), 0);
  ASSERT_EQ(Messages().size(), 4u);  // the four questions, no other message
  // The refused deletion counts too, as its question was asked before the answer.
  for (const std::string& q : Messages()) {
    EXPECT_NE(q.find(SJ(u8"現在のZELQでは")), std::string::npos) << q;
  }
}

}  // namespace
}  // namespace zelq
