// The newspaper PDF document of the core, read back from the canvas calls
// it wrote: pages of 18 bands with their labels, the refusal of 100
// runners, where texts stand and how a box cuts them, the band's blocks in
// order, monochrome fills; the document's information, its refusals, a
// target that cannot be written, and a file that qpdf and pdftotext accept;
// the placed horse of a stored run and " --" for a run without corrected
// time read back; a missing output folder made, and the true reason of a
// file that cannot be made.
#include "screens/analysis/pdf/pdf_den.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "card_output_fixture.h"
#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/pdf/pdf_maker.h"
#include "screens/racecard/card/card_pdf.h"
#include "screens/racecard/card/card_pdf_settings.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/faulty_file_system.h"
#include "support/pdf_tools.h"
#include "support/temp_dir.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// One text as the canvas wrote it.
struct DrawnText {
  int font = -1;  // font id
  double size = 0, x = 0, y = 0;
  std::string color;  // the fill operator's operands
  std::string text;   // the lines, joined by '\n'
};

std::string Unescaped(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) ++i;
    out += s[i];
  }
  return out;
}

std::string FromHex(const std::string& s) {
  std::string out;
  for (size_t i = 0; i + 1 < s.size(); i += 2)
    out += static_cast<char>(std::stoi(s.substr(i, 2), nullptr, 16));
  return out;
}

std::vector<std::string> Lines(const std::string& data) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    if (data[i] != '\r') continue;
    out.push_back(data.substr(start, i - start));
    start = i + 1;
  }
  return out;
}

// The content streams of the document's pages, in page order.
std::vector<const TPDFContents*> PageContents(const TPDFMaker& m) {
  std::vector<const TPDFContents*> out;
  for (int i = 0; i < m.Objects().Count(); ++i) {
    if (const auto* c = dynamic_cast<const TPDFContents*>(m.Objects().Item(i).value))
      out.push_back(c);
  }
  return out;
}

std::vector<DrawnText> TextsOf(const TPDFMaker& m, const TPDFContents& c) {
  std::vector<DrawnText> out;
  DrawnText t;
  for (const std::string& line : Lines(c.Data())) {
    if (line == "BT") {
      t = DrawnText{};
    } else if (line == "ET") {
      out.push_back(t);
    } else if (line.size() > 3 && line.compare(line.size() - 3, 3, " Tf") == 0) {
      const size_t blank = line.find(' ');
      const int k = std::stoi(line.substr(2, blank - 2));
      t.font = static_cast<const TPDFFont*>(m.Fonts().Item(k).value)->Def().FontId;
      t.size = std::stod(line.substr(blank + 1));
    } else if (line.size() > 4 && line.compare(line.size() - 4, 4, " rg ") == 0) {
      t.color = line.substr(0, line.size() - 4);
    } else if (line.size() > 3 && line.compare(line.size() - 3, 3, " Td") == 0) {
      const size_t blank = line.find(' ');
      t.x = std::stod(line.substr(0, blank));
      t.y = std::stod(line.substr(blank + 1));
    } else if (line.size() > 5 && line.compare(line.size() - 4, 4, ") Tj") == 0) {
      if (!t.text.empty()) t.text += '\n';
      t.text += Unescaped(line.substr(1, line.size() - 5));
    } else if (line.size() > 5 && line.compare(line.size() - 4, 4, "> Tj") == 0) {
      if (!t.text.empty()) t.text += '\n';
      t.text += FromHex(line.substr(1, line.size() - 5));
    }
  }
  return out;
}

std::vector<DrawnText> Find(const std::vector<DrawnText>& texts, const std::string& text) {
  std::vector<DrawnText> out;
  for (const DrawnText& t : texts) {
    if (t.text == text) out.push_back(t);
  }
  return out;
}

class PdfDenTest : public test::CardOutputTest {
 protected:
  void TearDown() override {
    // The test's file system is gone by now.
    Shared().set_files(nullptr);
    if (PdfDenIsOpen()) ClosePdfDen();
    SetPdfDenContext(nullptr);
    test::CardOutputTest::TearDown();
  }
  std::string File(const std::string& name) const { return PathToSjis(dir_ / name); }
  // The card with `n` copies of its first runner, frames 1, 1, 2, 2, ...
  void Runners(int n) {
    const O_UD model = card_.runners[0];
    card_.runners.assign(static_cast<size_t>(n), model);
    for (int i = 0; i < n; ++i)
      card_.runners[static_cast<size_t>(i)].OUWakuban = static_cast<uint8_t>(1 + i / 2 % 8);
    card_.runnerCount = card_.header.runnerCount = n;
  }
  // Opens a document, writes the card and gives the texts of every page;
  // the document stays open.
  std::vector<std::vector<DrawnText>> Written() {
    EXPECT_TRUE(OpenPdfDen(File("card.pdf"), "card"));
    SetPdfDenContext(&card_);
    WritePdfDenRace();
    std::vector<std::vector<DrawnText>> pages;
    for (const TPDFContents* c : PageContents(*PdfDenMaker()))
      pages.push_back(TextsOf(*PdfDenMaker(), *c));
    return pages;
  }
  FlagString& Flags() { return Shared().MainWindow.WindowFlag; }

  test::TempDir dir_;
};

TEST_F(PdfDenTest, EighteenRunnersFillAPageAndTheNineteenthStartsTheNext) {
  Runners(18);
  std::vector<std::vector<DrawnText>> pages = Written();
  ASSERT_EQ(pages.size(), 1u);
  for (const DrawnText& t : pages[0]) EXPECT_NE(t.text.substr(0, 5), "Page ");
  ClosePdfDen();

  Runners(19);
  pages = Written();
  ASSERT_EQ(pages.size(), 2u);
  const std::string number = ZenkakuNum2(StrToIntZ(card_.header.raceNo));
  for (int p = 0; p < 2; ++p) {
    const std::string label = "Page " + std::to_string(p + 1) + "/2 (" + SJ(u8"全 19 頭)");
    const std::vector<DrawnText> found = Find(pages[static_cast<size_t>(p)], label);
    ASSERT_EQ(found.size(), 1u) << p;
    EXPECT_EQ(found[0].x, 285);
    EXPECT_EQ(found[0].y, 830);
    EXPECT_EQ(found[0].font, kPdfGothic);
    EXPECT_EQ(found[0].size, 8);
    // Each page has its header: the race number at 32 points at (33, 798).
    std::vector<DrawnText> header;
    for (const DrawnText& t : Find(pages[static_cast<size_t>(p)], number)) {
      if (t.size == 32) header.push_back(t);  // not the band's horse number
    }
    ASSERT_EQ(header.size(), 1u) << p;
    EXPECT_EQ(header[0].size, 32);
    EXPECT_EQ(header[0].x, 33);
    EXPECT_EQ(header[0].y, 798);
  }
  // The 19th runner is the first band of page 2: its horse number at
  // (24, 840 - trunc(250 * 0.4)).
  const std::vector<DrawnText> n19 = Find(pages[1], ZenkakuNum2(19));
  ASSERT_EQ(n19.size(), 1u);
  EXPECT_EQ(n19[0].y, 740);
  EXPECT_TRUE(Find(pages[1], ZenkakuNum2(18)).empty());
}

TEST_F(PdfDenTest, AHundredRunnersGiveTheHeaderAndTheRefusal) {
  Runners(100);
  const std::vector<std::vector<DrawnText>> pages = Written();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<DrawnText> refusal = Find(pages[0], SJ(u8"100頭以上の出馬表は作成できません"));
  ASSERT_EQ(refusal.size(), 1u);
  EXPECT_EQ(refusal[0].font, kPdfGothic);
  EXPECT_EQ(refusal[0].size, 24);
  EXPECT_EQ(refusal[0].x, 78);
  EXPECT_EQ(refusal[0].y, 746);
  EXPECT_FALSE(Find(pages[0], ZenkakuNum2(StrToIntZ(card_.header.raceNo))).empty());
  EXPECT_TRUE(Find(pages[0], ZenkakuNum2(1)).empty());  // no band
}

TEST_F(PdfDenTest, ACardWithoutFramesShowsKariAndNumbersOnlyWhenAsked) {
  Runners(3);
  for (O_UD& r : card_.runners) r.OUWakuban = 0;
  for (const bool numbers : {false, true}) {
    Flags().SetOn(kPdfVirtualNumberFlag, numbers);
    const std::vector<DrawnText> texts = Written()[0];
    ClosePdfDen();
    std::vector<double> kari;
    for (const DrawnText& t : Find(texts, SJ(u8"仮"))) kari.push_back(t.y);
    EXPECT_EQ(kari, (std::vector<double>{840 - 100, 840 - 140, 840 - 180})) << numbers;  // v t + 55
    for (int n = 1; n <= 3; ++n) {
      size_t at24 = 0;
      for (const DrawnText& t : Find(texts, ZenkakuNum2(n))) at24 += t.x == 24 ? 1 : 0;
      EXPECT_EQ(at24, numbers ? 1u : 0u) << n;
    }
  }
}

TEST_F(PdfDenTest, AFrameOfTwoHasItsLabelOnTheLineBetweenThem) {
  Runners(20);  // frames 1, 1, 2, 2, ..., 8, 8, 1, 1, 2, 2; 19 and 20 on page 2
  const std::vector<std::vector<DrawnText>> pages = Written();
  ASSERT_EQ(pages.size(), 2u);
  // Frame 1's label at u 37 on v 296 (the line under the first band) and
  // "枠" 20 below; on page 2 frame 2's group of two starts again at v 296.
  for (const auto& [page, frame] : {std::pair{0, 1}, std::pair{1, 2}}) {
    std::vector<double> at;
    for (const DrawnText& t : Find(pages[static_cast<size_t>(page)], CircledNum(frame))) {
      if (t.x == 14) at.push_back(t.y);
    }
    ASSERT_FALSE(at.empty()) << page;
    EXPECT_EQ(at[0], 840 - 118) << page;
  }
  size_t words = 0;
  for (const DrawnText& t : Find(pages[1], SJ(u8"枠")))
    words += t.x == 14 && t.y == 840 - 126 ? 1 : 0;
  EXPECT_EQ(words, 1u);
}

TEST_F(PdfDenTest, AJockeyOfTwoCharactersIsSpreadDownItsCell) {
  Runners(2);
  card_.runners[0].OUKisi.KCCode = 123;
  card_.runners[0].OUKisi.KCName = SJ(u8"武豊");
  const std::vector<DrawnText> texts = Written()[0];
  // Step 200 / 4 - 1 = 49: v f + 12 and f + 61 of the first band (f 214),
  // at u 151.
  const std::vector<DrawnText> first = Find(texts, SJ(u8"武")), second = Find(texts, SJ(u8"豊"));
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(first[0].x, 60);
  EXPECT_EQ(first[0].y, 840 - 90);  // trunc(226 * 0.4)
  EXPECT_EQ(second[0].x, 60);
  EXPECT_EQ(second[0].y, 840 - 110);
  EXPECT_EQ(first[0].font, kPdfGothic);
}

TEST_F(PdfDenTest, AnOwnerTooWideIsCutAtACharacterFromTheBoxsLeft) {
  Runners(1);
  card_.runners[0].OUMName = "";  // the owner's box starts at u 210
  card_.runners[0].OUOwnrName = SJ(u8"株式会社ゼルクホールディングス競走馬部門");
  const std::vector<DrawnText> texts = Written()[0];
  // Box x 84 .. 165 (81 points); "ｱ" is 2.874 points at Mincho 6, 3 whole:
  // 27 bytes fit, cut back to 26 (13 characters) at the character before.
  const std::vector<DrawnText> owner = Find(texts, SJ(u8"株式会社ゼルクホールディン"));
  ASSERT_EQ(owner.size(), 1u);
  EXPECT_EQ(owner[0].x, 84);
  EXPECT_EQ(owner[0].y, 840 - 109);  // trunc(274 * 0.4)
  EXPECT_EQ(owner[0].font, kPdfMincho);
  EXPECT_EQ(owner[0].size, 6);

  // A short one stands right-aligned, 1 point short of the box's right.
  ClosePdfDen();
  card_.runners[0].OUOwnrName = "ZELQ";
  const std::vector<DrawnText> again = Written()[0];
  const std::vector<DrawnText> shortOwner = Find(again, "ZELQ");
  ASSERT_EQ(shortOwner.size(), 1u);
  EXPECT_EQ(shortOwner[0].x, 152.5);  // 165 - 4 x 2.874 - 1, to two decimals
}

TEST_F(PdfDenTest, TheBlocksOfABandComeInOrder) {
  Runners(1);
  Flags().Set(kPdfRunModeFlag, '0');
  const std::vector<DrawnText> texts = Written()[0];
  // By where they stand: index column, jockey, pedigree, trainer, past runs.
  auto block = [](double x) {
    if (x < 33) return 'F';    // the frame's numbers, drawn after the band
    if (x < 59.6) return 'I';  // u 83
    if (x < 78) return 'J';    // u 149
    if (x < 166) return 'P';   // u 195
    if (x < 209) return 'T';   // u 415
    return 'R';
  };
  std::string order;
  for (const DrawnText& t : texts) {
    if (t.y > 762 || t.y < 722) continue;  // outside the first band
    const char b = block(t.x);
    if (b == 'F') break;
    if (order.empty() || order.back() != b) order += b;
  }
  EXPECT_EQ(order, "JPITR");
}

TEST_F(PdfDenTest, TheRotationShowsSixWeeksUpToSevenAndTheRestAfter) {
  Runners(1);
  for (const int weeks : {7, 8}) {
    card_.runners[0].OUKankaku = static_cast<uint8_t>(weeks);
    const std::vector<DrawnText> texts = Written()[0];
    ClosePdfDen();
    std::vector<DrawnText> rotation;
    for (const DrawnText& t : texts) {
      if (t.x == 167 && t.y == 840 - 116) rotation.push_back(t);  // (419, 291)
    }
    ASSERT_EQ(rotation.size(), 1u) << weeks;
    if (weeks == 8) {
      EXPECT_EQ(rotation[0].text, SJ(u8" 休養 8週間"));
    } else {
      EXPECT_EQ(rotation[0].text.size(), 12u) << "six double-byte weeks";
    }
  }
}

TEST_F(PdfDenTest, MonochromeFillsOnlyTheWhiteMarkBoxes) {
  std::filesystem::create_directories(env_.dir().path() / "DATA");
  card_.raceKey = card_.header.raceKey;
  ASSERT_TRUE(SetRaceMark(card_.raceKey, std::string("01") + SJ(u8"勝負"), 1, false));
  Flags().SetOn(kPdfColorFlag, false);
  Flags().SetOn(kPdfRaceMarkFlag, true);
  Written();
  const std::vector<std::string> lines = Lines(PageContents(*PdfDenMaker())[0]->Data());
  std::string fill;
  int filled = 0;
  for (const std::string& line : lines) {
    if (line.size() > 4 && line.compare(line.size() - 4, 4, " rg ") == 0) fill = line;
    if (line == "f" || line == "B") {
      ++filled;
      EXPECT_EQ(fill, "1 1 1 rg ");
    }
  }
  EXPECT_GE(filled, 1);
  ClosePdfDen();
  // With colour the same card fills its frame column and run backgrounds.
  Flags().SetOn(kPdfColorFlag, true);
  Written();
  int coloured = 0;
  for (const std::string& line : Lines(PageContents(*PdfDenMaker())[0]->Data())) {
    if (line.size() > 4 && line.compare(line.size() - 4, 4, " rg ") == 0 && line != "1 1 1 rg " &&
        line != "0 0 0 rg ") {
      ++coloured;
    }
  }
  EXPECT_GT(coloured, 0);
}

TEST_F(PdfDenTest, TheDocumentCarriesItsTitleOptionsAndDate) {
  FlagString& f = Flags();
  f.SetOn(kPdfColorFlag, true);
  f.Set(kPdfRunModeFlag, '4');
  f.Set(kPdfRunColoringFlag, '1');
  f.SetOn(kPdfScreenTimeColorFlag, true);
  f.SetOn(kPdfRaceMarkFlag, true);
  f.SetOn(kPdfCheckHorseFlag, false);
  f.SetOn(kPdfZiFlag, true);
  f.SetOn(kPdfMiningFlag, false);
  f.SetOn(kPdfMatchMiningFlag, false);
  f.SetOn(kPdfCheckSireFlag, false);
  for (int e : kPdfExtIndexFlags) f.SetOn(e, false);
  f.Set(kPdfRunItemFlag, '1');
  ASSERT_TRUE(OpenPdfDen(File("doc.pdf"), SJ(u8"  日本ダービー　 ")));
  EXPECT_EQ(PdfDenMaker()->Subject,
            SJ(u8"形式[COLOR][LINE:VLX:BGCOLOR(着):HTCOLOR:NEW][R印][ZI][R印・PCI]"));
  EXPECT_EQ(PdfDenMaker()->Title, SJ(u8"競馬新聞形式・出馬表 [日本ダービー]"));
  EXPECT_EQ(PdfDenMaker()->Author, "ZELQ  Ver5.80  Rev008");
  EXPECT_EQ(PdfDenMaker()->Creator, "");
  EXPECT_NE(PdfDenMaker()->Objects().Item(1).value->BodyText().find("/MediaBox [ 0 0 608 842 ]"),
            std::string::npos);
  ASSERT_TRUE(ClosePdfDen());
  const std::string bytes = test::ReadAll(dir_ / "doc.pdf");
  EXPECT_NE(bytes.find("/CreationDate (D:20240601100000)\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("/Subject <" +
                       PdfInfoText(SJ(
                           u8"形式[COLOR][LINE:VLX:BGCOLOR(着):HTCOLOR:NEW][R印][ZI][R印・PCI]")) +
                       ">\r\n"),
            std::string::npos);
}

// A reader shows the title as written: no language escape before it.
TEST_F(PdfDenTest, AReaderShowsTheTitleAsWritten) {
  ASSERT_TRUE(OpenPdfDen(File("title.pdf"), SJ(u8"葉月カップ")));
  SetPdfDenContext(&card_);
  WritePdfDenRace();
  ASSERT_TRUE(ClosePdfDen());
  const std::string info = test::PdfInfo(dir_ / "title.pdf");
  ASSERT_FALSE(info.empty());
  EXPECT_NE(info.find("Title:           競馬新聞形式・出馬表 [葉月カップ]\n"), std::string::npos)
      << info;
  EXPECT_NE(info.find("Author:          ZELQ  Ver5.80  Rev008\n"), std::string::npos) << info;
  EXPECT_EQ(info.find("橡"), std::string::npos) << info;
}

TEST_F(PdfDenTest, RefusalsSayWhyAndLeaveNoDocumentOpen) {
  const size_t said = env_.messenger().texts().size();
  WritePdfDenRace();
  ASSERT_EQ(env_.messenger().texts().size(), said + 1);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"PDFファイルが開かれていません"));
  NewPdfDenPage();  // nothing open: nothing happens
  EXPECT_FALSE(ClosePdfDen());

  ASSERT_TRUE(OpenPdfDen(File("a.pdf"), "a"));
  EXPECT_FALSE(OpenPdfDen(File("b.pdf"), "b"));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"PDFファイルは既に開かれています"));
  EXPECT_TRUE(ClosePdfDen());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "b.pdf"));
}

TEST_F(PdfDenTest, ATargetThatCannotBeWrittenKeepsItsBytes) {
  test::WriteAll(dir_ / "old.pdf", "old bytes");
  test::FaultyFileSystem fs;
  Shared().set_files(&fs);
  fs.failWritesTo = "old.pdf";
  EXPECT_FALSE(OpenPdfDen(File("old.pdf"), "x"));
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"出力ファイル [old.pdf] "
               u8"は現在開かれています."
               u8"\r\n\r\n出力する場合には、ファイルを閉じてから再度行なって下さい."));
  EXPECT_FALSE(PdfDenIsOpen());
  EXPECT_EQ(test::ReadAll(dir_ / "old.pdf"), "old bytes");

  // Opened, written, then the disk fills at the close: the old file stays.
  fs.failWritesTo.clear();
  ASSERT_TRUE(OpenPdfDen(File("old.pdf"), "x"));
  EXPECT_EQ(test::ReadAll(dir_ / "old.pdf"), "old bytes");  // not emptied at the open
  SetPdfDenContext(&card_);
  WritePdfDenRace();
  fs.writeBudget = 100;
  EXPECT_FALSE(ClosePdfDen());
  EXPECT_FALSE(PdfDenIsOpen());
  EXPECT_EQ(test::ReadAll(dir_ / "old.pdf"), "old bytes");
  fs.writeBudget = -1;

  // A document never closed leaves the target as it was too.
  ASSERT_TRUE(OpenPdfDen(File("old.pdf"), "x"));
  WritePdfDenRace();
  EXPECT_EQ(test::ReadAll(dir_ / "old.pdf"), "old bytes");
}

TEST_F(PdfDenTest, SeveralRacesMakeAFileThatReadersAccept) {
  Runners(19);
  ASSERT_TRUE(OpenPdfDen(File("day.pdf"), "day"));
  SetPdfDenContext(&card_);
  WritePdfDenRace();
  NewPdfDenPage();
  Flags().Set(kPdfRunModeFlag, '4');
  WritePdfDenRace();
  EXPECT_EQ(PdfDenMaker()->PageCount(), 4);
  ASSERT_TRUE(ClosePdfDen());
  std::string report;
  EXPECT_TRUE(test::QpdfCheckPasses(dir_ / "day.pdf", &report)) << report;
  const std::string text = test::WithoutBlanks(test::PdfToText(dir_ / "day.pdf"));
  ASSERT_FALSE(text.empty());
  const std::string horse = SjisToUtf8(StripSpaces(card_.runners[0].OUIndex.UXName.view(), 36));
  EXPECT_NE(text.find(horse), std::string::npos) << horse;
  EXPECT_NE(text.find(SjisToUtf8(SJ(u8"発走"))), std::string::npos);
}

// The run of 12 May 2024 (Tokyo, 2nd meeting, 8th day, race 11) stored: the
// runner won it, and the store's runner record names the second.
void StoreTheLatestRun(O_UD& runner) {
  constexpr std::string_view kRaceId = "2024051205020811";
  devtools::JvRecordBuilder won = test::CardSe(kRaceId, '7', 1);
  won.SetAt("ChakuUmaKettoNum", 0, "2020100002").SetAt("ChakuUmaBamei", 0, SJ(u8"ゼルクアロー２"));
  ASSERT_TRUE(test::RegisterRecords(
      {test::CardRa(kRaceId, '7', 2).Take(), won.Take(), test::CardSe(kRaceId, '7', 2).Take()}));
  OS_UD& run = runner.OURuns[0];
  run.OSJyoCD = "05";
  run.OSYear = "24";
  run.OSKai = '2';
  run.OSNichi = '8';
  run.OSRaceNum = "11";
  run.OSMonth = "05";
  run.OSDay = "12";
  run.OSUmaban = "01";
  run.OSKakutei = 1;
  run.OSTimeSa = -3;  // won by 0.3 seconds
}

// Every past-run box and line offers "1(2)着馬": the winner's run names the
// second horse with the margin before it; the one-line layout the name alone.
TEST_F(PdfDenTest, APlacedHorseOfAStoredRunIsReadBackFromTheFile) {
  std::filesystem::create_directories(env_.dir().path() / "DATA");
  StoreTheLatestRun(card_.runners[0]);
  Flags().Set(kPdfRunItemFlag, '0');
  const struct {
    char mode;
    std::string expected;
  } cases[] = {{'0', SJ(u8"0.3ｾﾞﾙｸｱﾛｰ2")}, {'2', SJ(u8"ｾﾞﾙｸｱﾛｰ2")}};
  for (const auto& c : cases) {
    Flags().Set(kPdfRunModeFlag, c.mode);
    ASSERT_TRUE(WriteNewspaperPdfFile(card_, File("placed.pdf"))) << c.mode;
    const std::string text = test::WithoutBlanks(test::PdfToText(dir_ / "placed.pdf"));
    ASSERT_FALSE(text.empty()) << c.mode;
    EXPECT_NE(text.find(SjisToUtf8(c.expected)), std::string::npos) << c.mode << "\n" << text;
  }
}

// A run without a corrected time shows " --" where the time would stand
// (column 3 of runner 1: right-aligned in x 417..434, 2 points in, at
// y 840 - trunc(272 * 0.4)); a jump card shows none.
TEST_F(PdfDenTest, ARunWithoutACorrectedTimeShowsDashes) {
  Runners(1);
  Flags().Set(kPdfRunModeFlag, '0');
  auto dashes = [&] {
    std::vector<DrawnText> out;
    for (const DrawnText& t : Find(Written()[0], " --")) {
      if (t.y == 732 && t.x > 417 && t.x < 434 && t.font == kPdfGothic) out.push_back(t);
    }
    ClosePdfDen();
    return out;
  };
  ASSERT_EQ(card_.runners[0].OURuns[2].OSHoseiTime, 0);
  const std::vector<DrawnText> flat = dashes();
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_EQ(flat[0].size, 8);
  EXPECT_EQ(flat[0].color, "0 0 0");  // uncoloured
  card_.header.courseFlags = kCourseJump;
  card_.jumpRace = true;
  EXPECT_TRUE(dashes().empty());
}

// The single race's file goes into the text output folder, which a data
// folder made by a setup registration lacks: made after asking.
TEST_F(PdfDenTest, AMissingFolderIsMadeAfterAsking) {
  const std::string folder = File("text") + "/";
  const std::string file = folder + "ZERF.pdf";
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(OpenPdfDen(file, "x"));
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"フォルダ [ ") + folder + SJ(u8" ] が存在しません．  作成しますか？"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "text"));
  EXPECT_FALSE(PdfDenIsOpen());

  env_.messenger().Script(Answer::kYes);
  ASSERT_TRUE(OpenPdfDen(file, "x"));
  SetPdfDenContext(&card_);
  WritePdfDenRace();
  ASSERT_TRUE(ClosePdfDen());
  EXPECT_TRUE(test::QpdfCheckPasses(dir_ / "text" / "ZERF.pdf"));
}

// Only a file held open is said to be open; other failures say what failed.
TEST_F(PdfDenTest, AFileThatCannotBeMadeSaysTheRealCause) {
  test::FaultyFileSystem fs;
  Shared().set_files(&fs);
  const std::string open = SJ(u8"は現在開かれています.");
  fs.refuseCreateFolders = true;
  const std::string folder = File("text") + "/";
  EXPECT_FALSE(OpenPdfDen(folder + "ZERF.pdf", "x"));
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"フォルダ [ ") + folder + SJ(u8" ] が作成できませんでした"));
  fs.refuseCreateFolders = false;

  // A new file in a folder that refuses it.
  fs.refuseOpenForWrite = true;
  EXPECT_FALSE(OpenPdfDen(File("new.pdf"), "x"));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"ファイル[") + File("new.pdf") +
                                                 SJ(u8"]の保存ができませんでした") +
                                                 "\r\nPermission denied");
  fs.refuseOpenForWrite = false;

  // A read-only file is not open anywhere.
  test::WriteAll(dir_ / "ro.pdf", "old bytes");
  ASSERT_TRUE(fs.SetReadOnly(dir_ / "ro.pdf", true).ok());
  EXPECT_FALSE(OpenPdfDen(File("ro.pdf"), "x"));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"ファイル[") + File("ro.pdf") +
                                                 SJ(u8"]の保存ができませんでした") +
                                                 "\r\nPermission denied");
  EXPECT_FALSE(PdfDenIsOpen());
  ASSERT_TRUE(fs.SetReadOnly(dir_ / "ro.pdf", false).ok());
  EXPECT_EQ(test::ReadAll(dir_ / "ro.pdf"), "old bytes");
  for (const std::string& t : env_.messenger().texts()) EXPECT_EQ(t.find(open), std::string::npos);
}

// Without a window the card's own PDF command writes the core's document.
TEST_F(PdfDenTest, TheCardsPdfIsWrittenWithoutAWindow) {
  const std::string file = File("card.pdf");
  ASSERT_TRUE(WriteNewspaperPdfFile(card_, file));
  const std::string bytes = test::ReadAll(dir_ / "card.pdf");
  EXPECT_EQ(bytes.substr(0, 11), "%PDF-1.2 \r\n");
  EXPECT_TRUE(test::QpdfCheckPasses(dir_ / "card.pdf"));
}

}  // namespace
}  // namespace zelq
