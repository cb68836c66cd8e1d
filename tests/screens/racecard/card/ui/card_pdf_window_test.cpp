// The newspaper-style PDF card of a started program: a 16-runner race of the
// stored card day written from the card's file menu into "ZERF.pdf" of the
// text output folder and opened, a valid PDF (qpdf's check) whose text
// (read back with pdftotext) holds the race name and every horse name.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <filesystem>
#include <string>

#include "../../../../app/ui/session_fixture.h"
#include "../../../raceday/dden_race_day_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "card_window_fixture.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "register_screens.h"
#include "screens/racecard/card/card_pdf.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "support/fake_launcher.h"
#include "support/pdf_tools.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

using CardPdfWindowTest = test::SessionFixture;

// The text of a PDF file as pdftotext reads it (UTF-8); empty when it cannot.
std::string PdfText(const std::filesystem::path& pdf) {
  QProcess p;
  p.start("pdftotext", {"-enc", "UTF-8", QString::fromStdString(pdf.string()), "-"});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput().toStdString();
}

// The page count pdfinfo reports; -1 when it cannot.
int CountPages(const std::filesystem::path& pdf) {
  QProcess p;
  p.start("pdfinfo", {QString::fromStdString(pdf.string())});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return -1;
  for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  }
  return -1;
}

// The text with every blank taken out (pdftotext may split a line).
std::string NoBlanks(std::string text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '\n' && c != '\r' && c != '\f') out += c;
  }
  return out;
}

// Starts the program with a stored 16-runner card day and opens the first
// race's card; the text output folder is `out`.
TMden* OpenSixteenRunnerCard(AppSession& s, const std::filesystem::path& out) {
  EXPECT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601", 16);
  test::ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(s);
  if (menus.size() != 1u || !menus[0]->core().OpenRaceCard(0, 0)) return nullptr;
  QApplication::processEvents();
  const std::vector<TMden*> cards = test::ChildWindows<TMden>(s);
  if (cards.size() != 1u) return nullptr;
  std::filesystem::create_directories(out);
  Shared().TextOutDir = PathToSjis(out) + "/";
  return cards[0];
}

TEST_F(CardPdfWindowTest, TheCardOfSixteenRunnersBecomesANewspaperPdf) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  const std::filesystem::path out = dir_.path() / "text_out";
  TMden* w = OpenSixteenRunnerCard(s, out);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  ASSERT_EQ(card.runnerCount, 16);

  test::FakeLauncher launcher;
  QAction* show = w->findChild<QAction*>("mmRFOut");
  ASSERT_NE(show, nullptr);
  show->trigger();
  const std::filesystem::path pdf = out / "ZERF.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  ASSERT_EQ(launcher.files.size(), 1u);
  EXPECT_EQ(launcher.files[0], PathToSjis(pdf));
  EXPECT_EQ(test::ReadAll(pdf).substr(0, 11), "%PDF-1.2 \r\n");
  std::string report;
  EXPECT_TRUE(test::QpdfCheckPasses(pdf, &report)) << report;

  const std::string text = NoBlanks(PdfText(pdf));
  ASSERT_FALSE(text.empty()) << "pdftotext (poppler-utils) could not read the file";
  const std::string race = SjisToUtf8(StripSpaces(card.header.raceName, 60));
  ASSERT_FALSE(race.empty());
  EXPECT_NE(text.find(race), std::string::npos) << race;
  for (const O_UD& r : card.runners) {
    const std::string name = SjisToUtf8(StripSpaces(r.OUIndex.UXName.view(), 36));
    ASSERT_FALSE(name.empty());
    EXPECT_NE(text.find(name), std::string::npos) << name;
  }

  // A second writing replaces the file without asking; while a document is
  // open another is refused.
  show->trigger();
  EXPECT_EQ(launcher.files.size(), 2u);
  NewspaperPdfSink& doc = NewspaperPdf();
  ASSERT_TRUE(doc.Open(PathToSjis(out / "two.pdf"), "two"));
  EXPECT_FALSE(doc.Open(PathToSjis(out / "three.pdf"), "three"));
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"PDFファイルは既に開かれています"));
  doc.WriteRace(card);
  doc.NewPage();
  doc.WriteRace(card);
  EXPECT_TRUE(doc.Close());
  EXPECT_EQ(CountPages(out / "two.pdf"), 2);
  EXPECT_TRUE(test::QpdfCheckPasses(out / "two.pdf", &report)) << report;
}

// The hidden sample: the race on six pages of different layouts, opened
// like the card; the user's PDF settings stay as they were.
TEST_F(CardPdfWindowTest, TheSampleWritesSixLayoutsAndKeepsTheSettings) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  const std::filesystem::path out = dir_.path() / "text_out";
  TMden* w = OpenSixteenRunnerCard(s, out);
  ASSERT_NE(w, nullptr);
  const FlagString before = Shared().MainWindow.WindowFlag;

  test::FakeLauncher launcher;
  QAction* sample = w->findChild<QAction*>("mmMakeSampleRF");
  ASSERT_NE(sample, nullptr);
  EXPECT_FALSE(sample->isVisible());
  sample->trigger();
  const std::filesystem::path pdf = out / "ZERF.pdf";
  ASSERT_EQ(launcher.files.size(), 1u);
  EXPECT_EQ(launcher.files[0], PathToSjis(pdf));
  EXPECT_EQ(CountPages(pdf), 6);
  std::string report;
  EXPECT_TRUE(test::QpdfCheckPasses(pdf, &report)) << report;
  const std::string text = NoBlanks(PdfText(pdf));
  const std::string name = SjisToUtf8(StripSpaces(w->card().runners[15].OUIndex.UXName.view(), 36));
  size_t seen = 0;
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) ++seen;
  EXPECT_EQ(seen, 6u) << "the last horse on every page";
  EXPECT_EQ(Shared().MainWindow.WindowFlag, before);
}

}  // namespace
}  // namespace zelq
