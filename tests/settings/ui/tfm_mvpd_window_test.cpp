// The older edition's data taken over in the started program: the wizard
// finds the older edition in a Wine prefix, runs three items, and the
// check-horse panel, the race-mark chooser and the additional times show
// what it took over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "../../screens/results/race/ui/results_window_fixture.h"
#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "foundation/cp932.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "settings/aurx_memo.h"
#include "settings/ui/tfm_mvpd.h"
#include "support/temp_dir.h"
#include "userdata/added_times.h"
#include "userdata/check_lists_state.h"
#include "userdata/race_mark_chooser.h"
#include "userdata/ui/check_horse_panel.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// Creates the missing parent folders first, so the fixtures can be placed in any order. The bytes
// are written as given, NULs included.
void PutFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  test::WriteAll(file, bytes);
}

TEST(TfmMvpdWindowTest, FindsTheOlderEditionAndTakesItsListsMarksAndTimesOver) {
  test::StartedProgram p;
  p.window().show();
  const fs::path prefix = p.dir() / "wine";
  // The variable holds for the whole process, so it must be set before the wizard opens and is
  // removed once the wizard has closed.
  setenv("WINEPREFIX", PathToSjis(prefix).c_str(), 1);
  const fs::path old = prefix / "drive_c/Program Files/ZELQ/BRISVALE";
  fs::create_directories(prefix / "dosdevices");
  fs::create_directories(prefix / "ddrive/ZELQ/DATA");
  // The link targets are relative to "dosdevices", so "../drive_c" means the prefix's own
  // "drive_c". The link may be made before its target exists; the files put below create that
  // folder.
  fs::create_directory_symlink("../drive_c", prefix / "dosdevices/c:");
  fs::create_directory_symlink("../ddrive", prefix / "dosdevices/d:");
  PutFile(old / "brisvale.exe", "MZ");
  // The settings name one path on D: and one on C:, so both drive links have to be followed:
  // "D:\ZELQ\DATA\" is "ddrive/ZELQ/DATA" here. The marks are stored without a separator, two
  // characters each, with one colour digit per mark.
  PutFile(old / "BRISVALE.INI",
          SJ(u8"[VELMOR_ENV]\r\nVelmorDir=D:\\ZELQ\\DATA\\\r\n"
             u8"CheckUmaFile=C:\\Program Files\\ZELQ\\BRISVALE\\CHECKUMA.LST\r\n"
             u8"[MARK]\r\nRaceMarks=注目穴馬\r\nRaceMarkColors=12\r\n"));
  PutFile(old / "CHECKUMA.LST", "20151043190101Aold one\r\n20162201190102B\r\n");
  // Tokyo 2024, third meeting, day 1, race 1 (the results window's race):
  // horse 1 -5, horse 3 +7.
  std::string block(1323, '\0');
  // The key is place 05, year 24, meeting 3, day 1 and race 01, and it has to agree with the file
  // name "243" plus the place letter used below.
  block.replace(0, 8, "05243101");
  block.replace(94, 2, "03");
  // The horses' entries lie 52 bytes apart, so horse 3 is at 412 + 2 * 52 = 516. In the second
  // byte 128 marks a minus: 133 is 128 + 5, read as -5, while 7 is read as +7. Horse 2's bytes
  // stay zero.
  block[412] = static_cast<char>(255);
  block[413] = static_cast<char>(133);
  block[412 + 104] = static_cast<char>(255);
  block[413 + 104] = 7;
  PutFile(prefix / "ddrive/ZELQ/DATA/SDATA" / SjisToPath("243" + PlaceLetter(5) + ".DAT"), block);

  bool ran = false;
  test::AnswerModal<TfmMvpd>([&](TfmMvpd* w) {
    // The folder is filled in without any typing, found through the prefix, and ends in a slash.
    EXPECT_EQ(FromQString(w->folderEdit()->text()), PathToSjis(old) + "/");
    w->nextButton()->click();
    EXPECT_EQ(w->state(), TfmMvpd::kSelect);
    // The three items whose results are checked after the wizard closes: the check-horse list, the
    // race marks and the additional times.
    for (int item : {0, 5, 15}) w->itemBox(item)->setChecked(true);
    w->nextButton()->click();
    // The items are run within the click itself, so the finished state can be read straight after
    // it.
    EXPECT_EQ(w->state(), TfmMvpd::kFinished);
    const std::vector<std::string>& lines = w->memo().lines();
    // Guards the index below. A failed ASSERT leaves only this handler, so "ran" stays false and
    // the check after the wizard reports it too.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], SJ(u8"全ての処理を終了しました."));
    EXPECT_FALSE(w->nextButton()->isVisible());
    ran = true;
    w->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  });
  ASSERT_TRUE(Commands().Run("mmMoveOldMData", 0, OpenContext{0, &p.window()}));
  test::Settle(p.window());
  unsetenv("WINEPREFIX");
  ASSERT_TRUE(ran);

  auto* dock = p.window().findChild<QDockWidget*>(QStringLiteral("dkUserLists"));
  ASSERT_NE(dock, nullptr);
  auto* panel = dock->findChild<CheckHorsePanel*>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(CheckHorses().count(), 2);
  // Both the list in memory and the open panel's grid must have the two horses, without a restart.
  EXPECT_EQ(panel->grid()->rowCount(), 2);
  auto* file = panel->findChild<QLabel*>(QStringLiteral("lbCheckUmaFile"));
  ASSERT_NE(file, nullptr);
  // The path shown is the copy in this program's folder, not the older edition's file that was
  // read.
  EXPECT_EQ(FromQString(file->toolTip()), p.vlm().ProgramDir + "CHECKUMA.LST");
  // "注目穴馬" is split into its two marks.
  EXPECT_EQ(RaceMarkChoices(), (std::vector<std::string>{SJ(u8"注目"), SJ(u8"穴馬")}));
  // The index counts from 0, so 1 is "穴馬" and takes the second digit of "12".
  EXPECT_EQ(RaceMarkChoiceColour(1), 2);
  // The race's results show the additional times.
  TfmDsei* results = test::OpenTodaysResults(p.session());
  ASSERT_NE(results, nullptr);
  std::map<int, int> times;
  for (const SU_SD& r : results->screen().sd().Runners) {
    // Entries with horse number 0 are left out. The exact comparison below also proves that horse
    // 2, with no time in the block, comes out as 0 and that no other horse is listed.
    if (r.Umaban != 0) times[r.Umaban] = r.FukaTime;
  }
  EXPECT_EQ(times, (std::map<int, int>{{1, -5}, {2, 0}, {3, 7}}));
  // The list is this program's again: the exit writes it there.
  EXPECT_EQ(p.vlm().CheckUmaFile, p.vlm().ProgramDir + "CHECKUMA.LST");
}

// The prefix folder is never created and the older edition lies outside it, so the search finds
// nothing and the folder must be typed in. The pages are then walked forward and back without
// running an item.
TEST(TfmMvpdWindowTest, TheStartAndSelectionPagesSayWhatIsMissing) {
  test::StartedProgram p;
  const fs::path prefix = p.dir() / "wine";
  setenv("WINEPREFIX", PathToSjis(prefix).c_str(), 1);
  const fs::path old = p.dir() / "old/brisvale";
  PutFile(old / "brisvale.exe", "MZ");
  // An empty settings file is enough for the folder to be accepted.
  PutFile(old / "brisvale.ini", "");
  bool ran = false;
  test::AnswerModal<TfmMvpd>([&](TfmMvpd* w) {
    ran = true;
    // Nothing found: the box shows the note, and "次へ" asks for a folder.
    EXPECT_EQ(FromQString(w->folderEdit()->text()),
              SJ(u8"(以前のZELQ用のフォルダが見つかりません)"));
    w->nextButton()->click();
    // The note in the box is not taken for a folder name, so the wizard stays on its first page.
    EXPECT_EQ(w->state(), TfmMvpd::kStart);
    EXPECT_NE(p.messenger().texts().back().find(SJ(u8"フォルダが指定されていません")),
              std::string::npos);
    // The parent typed in: it is no older edition's own folder.
    w->folderEdit()->setText(ToQString(PathToSjis(old.parent_path())));
    w->nextButton()->click();
    EXPECT_EQ(w->state(), TfmMvpd::kStart);
    EXPECT_NE(p.messenger().texts().back().find(SJ(u8"フォルダではありません")), std::string::npos);
    // Accepted without a closing slash and with the file names in lower case.
    w->folderEdit()->setText(ToQString(PathToSjis(old)));
    w->nextButton()->click();
    EXPECT_EQ(w->state(), TfmMvpd::kSelect);
    EXPECT_EQ(w->nextButton()->text(), Q(u8"開始"));
    // No item ticked: said, and the page stays.
    w->nextButton()->click();
    EXPECT_EQ(p.messenger().texts().back(), SJ(u8"移行するデータをひとつ以上指定して下さい"));
    EXPECT_EQ(w->state(), TfmMvpd::kSelect);
    w->spbCheckAllClick();
    for (int i = 0; i < kMvpdItemCount; ++i) EXPECT_TRUE(w->itemBox(i)->isChecked()) << i;
    w->btnBackClick();
    EXPECT_EQ(w->state(), TfmMvpd::kStart);
    // Going back also restores the button's text, which read "開始" on the selection page.
    EXPECT_EQ(w->nextButton()->text(), Q(u8"次へ"));
    w->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  });
  ASSERT_TRUE(Commands().Run("mmMoveOldMData", 0, OpenContext{0, &p.window()}));
  test::Settle(p.window());
  unsetenv("WINEPREFIX");
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace zelq
