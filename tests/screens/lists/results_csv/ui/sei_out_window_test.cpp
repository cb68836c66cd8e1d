// The results CSV export "開催成績CSV出力" on the offscreen platform, opened
// through the main menu of a started program: the meeting chosen through
// "開催選択", content 1 written into one file, and the checks before a run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <fstream>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../../../results/race/results_fixture.h"
#include "app/command_registry.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/meeting_pick/ui/sel_sei_window.h"
#include "screens/lists/results_csv/sei_out_run.h"
#include "screens/lists/results_csv/ui/sei_out_window.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/ui/results_window.h"
#include "../../ui/sel_sei_clicks.h"
#include "support/calendar_fixture.h"

namespace zelq {
namespace {

std::string SeiOutReadFile(const std::string& sjisPath) {
  std::ifstream in(SjisToPath(sjisPath), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Meeting 1 of 東京 2024 with two races of its first day.
void StoreSeiOutMeeting() {
  test::StoreCalendarDays({"2024060105010101"});
  test::StoreResultRace("2024060105010101", '7', 3);
  test::StoreResultRace("2024060105010102", '7', 4);
}

TEST(TfmSeiOutWindowTest, ChosenMeetingIsWrittenAsFullSetIntoOneFile) {
  test::StartedProgram p;
  StoreSeiOutMeeting();
  p.vlm().SelSeiYear = 2024;
  const std::string out = p.vlm().TextOutDir + "meeting.csv";
  std::filesystem::create_directories(SjisToPath(p.vlm().TextOutDir));

  // The same meeting written by the core, to compare the dialog's file with.
  const std::string core = p.vlm().TextOutDir + "core.csv";
  {
    OutputTextFile file;
    ASSERT_TRUE(OpenOutputTextFile(core, &file, kOutputReplaceSilently));
    SeiOutWriter w(kSeiOutFull, {});
    ASSERT_TRUE(w.WriteMeeting(file, "052411"));
    ASSERT_TRUE(file.Close());
  }

  bool seen = false;
  test::AnswerModal<TfmSeiOut>([&](TfmSeiOut* d) {
    seen = true;
    EXPECT_EQ(d->windowTitle(), Q(u8"開催成績CSV出力"));
    EXPECT_EQ(d->countLabel()->text(), Q(u8"選択開催数 0"));
    EXPECT_EQ(d->messagePanel()->text(), Q(u8"開催とファイル名を指定して下さい"));
    // Nothing chosen, no file: each says so and nothing runs.
    d->button(QStringLiteral("btnOK"))->click();
    d->fileName()->setCurrentText(ToQString(out));
    d->button(QStringLiteral("btnOK"))->click();
    test::AnswerModal<TfmSelSei>([](TfmSelSei* s) {
      test::ChooseMeetingCell(s->yearGrid(0), 4, 1);  // 東京 1回
      EXPECT_EQ(s->form().SelList, std::vector<std::string>{"24051"});
      s->button(QStringLiteral("btnDone"))->click();
    });
    d->button(QStringLiteral("btnSelKaisai"))->click();
    EXPECT_EQ(d->SeiOutList(), std::vector<std::string>{"24051"});
    EXPECT_EQ(d->countLabel()->text(), Q(u8"選択開催数 1"));
    d->contents()->button(kSeiOutFull)->click();
    d->button(QStringLiteral("btnOK"))->click();
    EXPECT_EQ(d->messagePanel()->text(), Q(u8"出力が完了しました"));
    EXPECT_TRUE(d->isEnabled());
    d->button(QStringLiteral("spbClearKaisai"))->click();
    EXPECT_EQ(d->countLabel()->text(), Q(u8"選択開催数 0"));
    d->button(QStringLiteral("btnCancel"))->click();
  });
  ASSERT_TRUE(Commands().Run("MseiOClick", 0, OpenContext{0, &p.window()}));
  EXPECT_TRUE(seen);
  const std::vector<std::string> shown = p.messenger().texts();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], SJ(u8"出力ファイル名を指定してください"));
  EXPECT_EQ(shown[1], SJ(u8"出力する開催を選択してください"));
  const std::string text = SeiOutReadFile(out);
  EXPECT_EQ(text, SeiOutReadFile(core));
  EXPECT_NE(text.find("05241101"), std::string::npos);
  // The file is the newest of the output-file history.
  ASSERT_FALSE(p.vlm().OutputFileHistory.items.empty());
  EXPECT_EQ(p.vlm().OutputFileHistory.items.back(), out);
}

TEST(TfmSeiOutWindowTest, AutomaticNamesWriteOneFilePerMeeting) {
  test::StartedProgram p;
  StoreSeiOutMeeting();
  p.vlm().SelSeiYear = 2024;
  std::filesystem::create_directories(SjisToPath(p.vlm().TextOutDir));
  test::AnswerModal<TfmSeiOut>([&](TfmSeiOut* d) {
    test::AnswerModal<TfmSelSei>([](TfmSelSei* s) {
      test::ChooseMeetingCell(s->yearGrid(0), 4, 1);
      s->button(QStringLiteral("btnDone"))->click();
    });
    d->button(QStringLiteral("btnSelKaisai"))->click();
    d->autoName()->setChecked(true);
    d->contents()->button(kSeiOutPayB)->click();
    d->button(QStringLiteral("btnOK"))->click();
    d->reject();
  });
  ASSERT_TRUE(Commands().Run("MseiOClick", 1, OpenContext{0, &p.window()}));
  const std::string text = SeiOutReadFile(SeiOutAutoFileName(p.vlm().TextOutDir, "24051"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);  // one line per race
}

// Content 8: each stored race of the meeting loaded into a results window
// and written as its race data, with the item set of the export (the race
// key and the race id) and without the item names; the races of the other
// slots write nothing, and the results window's own item set and names
// setting come back afterwards.
TEST(TfmSeiOutWindowTest, ResultsRaceDataGoesThroughAResultsWindow) {
  test::StartedProgram p;
  StoreSeiOutMeeting();
  TVLM& v = p.vlm();
  v.SelSeiYear = 2024;
  v.Seiseki.RaceFieldFlag = "103";
  v.Seiseki.RaceFieldFlag2 = "100101";
  ResultsSettings().WindowFlag.SetOn(20, true);
  const std::string out = v.TextOutDir + "races.csv";
  std::filesystem::create_directories(SjisToPath(v.TextOutDir));
  test::AnswerModal<TfmSeiOut>([&](TfmSeiOut* d) {
    test::AnswerModal<TfmSelSei>([](TfmSelSei* s) {
      test::ChooseMeetingCell(s->yearGrid(0), 4, 1);
      s->button(QStringLiteral("btnDone"))->click();
    });
    d->button(QStringLiteral("btnSelKaisai"))->click();
    d->fileName()->setCurrentText(ToQString(out));
    d->contents()->button(kSeiOutResultsRace)->click();
    d->button(QStringLiteral("btnOK"))->click();
    EXPECT_EQ(d->messagePanel()->text(), Q(u8"出力が完了しました"));
    d->reject();
  });
  ASSERT_TRUE(Commands().Run("MseiOClick", 0, OpenContext{0, &p.window()}));
  EXPECT_EQ(SeiOutReadFile(out),
            "05241101,2024060105010101\r\n"
            "05241102,2024060105010102\r\n");
  EXPECT_EQ(v.Seiseki.RaceFieldFlag, "103");
  EXPECT_TRUE(ResultsSettings().WindowFlag.IsOn(20));
  // The results window it wrote through is gone.
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    EXPECT_EQ(qobject_cast<TfmDsei*>(sub), nullptr);
  }
}

}  // namespace
}  // namespace zelq
