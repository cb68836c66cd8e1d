// The folder and file pages of "環境設定" in the program as main starts it:
// the boxes that follow the data folder's typing, the guard of the
// check-list boxes, the file boxes' histories, the "参照" choosers; the
// check-horse panel's "チェック馬ファイルの変更" switching its file; and the
// race-day menu's days after the data folder was changed and changed back.
// The record builder comes before Qt, whose "slots" macro it would meet.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "../../app/ui/session_fixture.h"
#include "../../app/ui/started_program.h"
#include "../../screens/raceday/dden_race_day_fixture.h"
#include "app/data_folder_setup.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "settings/ui/setenv_basic_folder_page.h"
#include "settings/ui/setenv_odds_pages.h"
#include "settings/ui/tfm_senv.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "userdata/check_lists_state.h"
#include "userdata/ui/check_horse_panel.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// Types the text key by key, as the user does.
void TypeInto(QWidget* target, const QString& text) {
  // One KeyPress per character is sent, with key code 0, so only the event's text carries the
  // character. sendEvent returns after the widget has handled the key, so whatever follows the
  // typing has run on each partial text before the next key arrives.
  for (const QChar c : text) {
    QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &down);
  }
}

// Searches all descendants of `in` and gives null when none has both this name and the type W.
// Most callers use the result at once, so a renamed widget crashes the test rather than failing an
// expectation.
template <class W>
W* Find(QWidget* in, const char* name) {
  return in->findChild<W*>(QString::fromLatin1(name));
}

// Every test gets a program of its own in env_, as gtest builds a new fixture for each. A test may
// therefore change folders, files and histories without putting them back.
class SetEnvFolderPagesTest : public ::testing::Test {
 protected:
  SetEnvFolderPagesTest() { env_.window().show(); }
  TVLM& v() { return env_.vlm(); }
  // Joins the messages from index `from` on, each followed by "|", so messages "a" and "b" give
  // "a|b|" and none gives "". Callers note texts().size() beforehand, which leaves out what was
  // said while the program started.
  std::string Said(size_t from) {
    const auto& t = env_.messenger().texts();
    std::string out;
    for (size_t i = from; i < t.size(); ++i) out += t[i] + "|";
    return out;
  }
  // The settings dialog at `page` without its tree, `work` done in it.
  void InDialog(int page, const std::function<void(TfmSEnv*)>& work) {
    // Shows that the work was really done. Without it a dialog that never opened would leave the
    // caller's expectations to run on empty values.
    bool ran = false;
    // The answer is set up before the dialog is shown, because the call that shows it returns only
    // when the dialog has closed.
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      // The focus moves only inside the active window.
      d->activateWindow();
      QApplication::processEvents();
      work(d);
      ran = true;
      // Work that clicked OK has already closed the dialog. In the other cases, also after a
      // failed ASSERT that left `work` early, Cancel ends the modal loop and drops the edits.
      if (d->isVisible()) d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    v().ShowSetEnvDialog(page, false);
    test::Settle(env_.window());
    EXPECT_TRUE(ran);
  }
  test::StartedProgram env_;
};

TEST_F(SetEnvFolderPagesTest, TypingTheDataFolderMovesTheBoxesThatHoldItsDefaults) {
  const std::string old = v().VelmorDir;
  // No slash at the end, unlike VelmorDir. The expected values below show that the following boxes
  // put one between the folder and its sub-folder.
  const QString d2 = ToQString(env_.dir().path().string()) + QStringLiteral("/D2");
  QString textIn, textOut, exData, pmem, entd;
  InDialog(0, [&](TfmSEnv* d) {
    QLineEdit* data = Find<QLineEdit>(d, "edDataFolder");
    // With the old path selected, the first key replaces it. Without the selection the keys would
    // be added to the path that is already there.
    data->selectAll();
    data->setFocus();
    TypeInto(data, d2);
    textIn = Find<QLineEdit>(d, "edTextInFolder")->text();
    textOut = Find<QLineEdit>(d, "edTextOutFolder")->text();
    exData = Find<QLineEdit>(d, "edMediaDataFolder")->text();
    pmem = Find<QLineEdit>(d, "edPmemFolder")->text();
    entd = Find<QLineEdit>(d, "edEntdFolder")->text();
  });
  EXPECT_EQ(textIn, d2 + QStringLiteral("/TXT/"));
  EXPECT_EQ(textOut, d2 + QStringLiteral("/TXT/"));
  EXPECT_EQ(exData, d2 + QStringLiteral("/EX_DATA/"));
  EXPECT_EQ(pmem, d2 + QStringLiteral("/MY_DATA/"));
  EXPECT_EQ(entd, ToQString(old + "RDATA/"));  // the entry folder does not follow
  EXPECT_EQ(v().VelmorDir, old);                // cancelled

  // With a personal data folder of its own, the bet box stays.
  v().PersonalDataFolder = "/mine/";
  // This time the path arrives in one setText, not key by key, and the text-input box has to
  // follow all the same.
  InDialog(0, [&](TfmSEnv* d) {
    Find<QLineEdit>(d, "edDataFolder")->setText(d2);
    pmem = Find<QLineEdit>(d, "edPmemFolder")->text();
    textIn = Find<QLineEdit>(d, "edTextInFolder")->text();
  });
  // The expected text is the default under the old data folder, not something under "/mine/". The
  // personal folder set above only keeps the box from following.
  EXPECT_EQ(pmem, ToQString(old + "MY_DATA/"));
  EXPECT_EQ(textIn, d2 + QStringLiteral("/TXT/"));
}

TEST_F(SetEnvFolderPagesTest, TheCheckListBoxesRefuseFilesOfOtherPurposes) {
  const size_t said = env_.messenger().texts().size();
  const char* boxes[] = {"cbxCheckUmaFile", "cbxCheckKettoFile", "cbxCheckOwnerFile", "cbxCheckBreederFile"};
  QString sireBox;
  QStringList refused;
  InDialog(0, [&](TfmSEnv* d) {
    QComboBox* sire = Find<QComboBox>(d, "cbxCheckKettoFile");
    sire->lineEdit()->selectAll();
    // Typed key by key, so the partial names pass through the guard as well. Only the finished
    // name may bring a message, and the box must then be back at its stored file.
    TypeInto(sire->lineEdit(), QStringLiteral("x/checkuma.lst"));
    sireBox = sire->currentText();
    for (const char* name : boxes) {
      QComboBox* box = Find<QComboBox>(d, name);
      // The guard answers within setEditText, so currentText() on the next line is already the
      // name that was put back, not the refused one.
      box->setEditText(QStringLiteral("/p/VLDIR.LST"));
      refused << box->currentText();
    }
  });
  EXPECT_EQ(sireBox, ToQString(v().CheckKettoFile));
  const std::string vldir = "/p/VLDIR.LST" + SJ(u8"\r\n\r\nこのファイルは、履歴ファイル ですので、ここでは指定できません") + "|";
  // Five messages in order: one for the typed name, then one for each of the four boxes. The exact
  // match also shows that neither the partial names nor putting the old name back causes another
  // message.
  EXPECT_EQ(Said(said), "x/checkuma.lst" +
                            SJ(u8"\r\n\r\nこのファイルは、チェック馬ファイル ですので、ここでは指定できません") + "|" +
                            vldir + vldir + vldir + vldir);
  // The same order as `boxes`; each box returns to its own file.
  EXPECT_EQ(refused, (QStringList{ToQString(v().CheckUmaFile), ToQString(v().CheckKettoFile),
                                  ToQString(v().CheckOwnerFile), ToQString(v().CheckBreederFile)}));
}

TEST_F(SetEnvFolderPagesTest, AFileBoxKeepsItsNamesInItsHistoryWithoutRegardToCase) {
  v().CkFileHistory.items = {"/old/B.LST"};
  QStringList shown;
  InDialog(0, [&](TfmSEnv* d) {
    QComboBox* box = Find<QComboBox>(d, "cbxCheckKettoFile");
    QLineEdit* data = Find<QLineEdit>(d, "edDataFolder");
    // The first round puts "a.lst" in front of "/old/B.LST". The second differs only in case, so
    // the history must stay at two entries and keep the first spelling.
    for (const QString& name : {QStringLiteral("a.lst"), QStringLiteral("A.LST")}) {
      box->setFocus();
      // The name is taken when the focus leaves the group box, so the box must really have had the
      // focus. That needs the active window which InDialog provides.
      ASSERT_EQ(QApplication::focusWidget(), box);
      box->setEditText(name);
      data->setFocus();  // leaves the group box
    }
    box->setFocus();
    for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
  });
  // InDialog ended with Cancel, yet the name is in the history: it is kept when the box is left,
  // not when the dialog is applied.
  EXPECT_EQ(v().CkFileHistory.items, (std::vector<std::string>{"a.lst", "/old/B.LST"}));
  EXPECT_EQ(shown, (QStringList{QStringLiteral("a.lst"), QStringLiteral("/old/B.LST")}));
}

TEST_F(SetEnvFolderPagesTest, TheBrowseButtonsOpenTheirChoosers) {
  // Stands in for the system choosers while it lives and records each request, so it has to
  // outlast the dialog. The requests are compared further down.
  test::FakeCommonDialogs dialogs;
  dialogs.onFolder = [](std::string* folder) {
    *folder = "/chosen";
    return true;
  };
  const std::string stxElsewhere = "/elsewhere/ST2023.DAT";
  // Only the standard-time title gets the ST file. Every other file chooser gets Sires.LST, which
  // is why the log box ends with that name too.
  dialogs.onFile = [&](const FileChooserRequest& r) {
    return r.title == SJ(u8"基準タイムファイルの選択") ? stxElsewhere : std::string("/lists/Sires.LST");
  };
  // Copied before OK is clicked, since the data box holds another folder by then.
  const std::string dataFolder = v().VelmorDir;
  QString data, sire, stx, patV60, log;
  InDialog(0, [&](TfmSEnv* d) {
    Find<QPushButton>(d, "btnCnfDataFolder")->click();
    data = Find<QLineEdit>(d, "edDataFolder")->text();
    Find<QPushButton>(d, "btnCnfCKFile")->click();
    sire = Find<QComboBox>(d, "cbxCheckKettoFile")->currentText();
    Find<QPushButton>(d, "btnCnfStimeFile")->click();
    stx = Find<QComboBox>(d, "cbxStimeFile")->currentText();
    Find<QPushButton>(d, "btnCnfPatV60")->click();
    patV60 = Find<QLineEdit>(d, "edPatV60")->text();
    Find<QPushButton>(d, "btnCnfFhraceLog")->click();
    log = Find<QLineEdit>(d, "edFhraceLog")->text();
    // These buttons are only checked for presence and caption, not clicked. The recorded requests
    // therefore come from the five clicks above: three for files, two for folders.
    for (const char* b : {"btnCnfEntd", "btnCnfPmem", "btnCnfCUFile", "btnCnfCOFile", "btnCnfCBFile", "btnCnfTextIn",
                          "btnCnfTextOut", "btnCnfMediaData", "btnCnfPatBetOut", "btnCnfPatV50", "btnCnfPatWin95",
                          "btnCnfPatWin", "btnCnfMjhOdds", "btnCnfFhwarsLog2", "btnCnfFKeibadoLog"}) {
      QPushButton* button = Find<QPushButton>(d, b);
      ASSERT_NE(button, nullptr) << b;
      EXPECT_EQ(button->text(), QStringLiteral("参照")) << b;
    }
    d->okButton()->click();
  });
  // The chooser gave "/chosen" without a slash at the end; the box adds it.
  EXPECT_EQ(data, QStringLiteral("/chosen/"));
  EXPECT_EQ(sire, QStringLiteral("/lists/Sires.LST"));
  EXPECT_EQ(stx, QStringLiteral("ST2023.DAT"));
  EXPECT_EQ(patV60, QStringLiteral("/chosen/"));
  EXPECT_EQ(log, QStringLiteral("/lists/Sires.LST"));
  ASSERT_GE(dialogs.files.size(), 3u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"チェック種牡馬ファイルの選択"));
  EXPECT_EQ(dialogs.files[0].filter, SJ(u8"リストファイル(*.LST)|*.LST|全てのファイル(*.*)|*.*"));
  EXPECT_EQ(dialogs.files[0].folder, v().ProgramDir);
  EXPECT_EQ(dialogs.files[1].filter, SJ(u8"基準ﾀｲﾑﾌｧｲﾙ(ST*.DAT)|ST*.DAT|全てのﾌｧｲﾙ(*.*)|*.*"));
  // The chooser starts in the data folder in force, although the data box already showed
  // "/chosen/" when the button was clicked.
  EXPECT_EQ(dialogs.files[1].folder, dataFolder);
  EXPECT_EQ(dialogs.files[2].title, SJ(u8"FHRACE掲示板オッズのログファイルの選択"));
  ASSERT_EQ(dialogs.captions.size(), 2u);
  EXPECT_EQ(dialogs.captions[0], SJ(u8"ZELQ のデータ"));
  EXPECT_EQ(dialogs.captions[1], SJ(u8"PAT V60がインストールされている"));
  // OK: a standard-time file of another folder is stored by its name.
  EXPECT_EQ(v().STXFile, "ST2023.DAT");
  EXPECT_EQ(v().PatV60Dir, "/chosen/");
  EXPECT_EQ(v().FhraceLogDir, "/lists/Sires.LST");
}

TEST_F(SetEnvFolderPagesTest, ANewCheckHorseFileKeepsThePanelsRowsAndHoldsThemAfterTheExit) {
  // The horse must be in the store first, because it is then added to the check list by its name.
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240101").Set("KettoNum", "2021100001").Set("Bamei", SJ(u8"テストホース")).Set("SexCD", 1);
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(v().StoreUmaRecord(b.Take()));
  ASSERT_TRUE(CheckHorses().TryAddCheckHorseByName(SJ(u8"テストホース"), 2));
  CheckHorses().ShowCheckHorseList();
  auto* panel = env_.window().findChild<CheckHorsePanel*>();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->grid()->rowCount(), 1);
  // Both are taken before the switch: CheckUmaFile names the new file afterwards, and the old one
  // is still read below.
  const std::string oldFile = v().CheckUmaFile;
  const std::string newFile = (env_.dir() / "config/Horses2.LST").string();
  bool tree = true;
  int page = -1;
  // InDialog does not fit here, as the panel's own action has to open the dialog and choose its
  // page. The answer is still set up before that action is triggered.
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    tree = d->menuPanel()->isVisible();
    page = d->model().activePage();
    Find<QComboBox>(d, "cbxCheckUmaFile")->setEditText(ToQString(newFile));
    d->okButton()->click();
  });
  const size_t said = env_.messenger().texts().size();
  env_.window().findChild<QAction*>(QStringLiteral("pmChangeCUFile"))->trigger();
  test::Settle(env_.window());
  EXPECT_FALSE(tree);
  EXPECT_EQ(page, 0);
  EXPECT_EQ(Said(said), SJ(u8"指定したチェック馬ファイルは存在しませんので、新規に作成します\r\n\r\n"
                           u8"現在設定されている内容はコピーされます|"));
  EXPECT_EQ(v().CheckUmaFile, newFile);
  EXPECT_EQ(panel->grid()->rowCount(), 1);
  // The row starts with the horse's number without its first two digits: 2021100001 becomes
  // 21100001.
  EXPECT_TRUE(test::ReadAll(oldFile).starts_with("21100001"));
  // Says yes to whatever the closing window asks, so that close() can succeed. The new file is
  // read only after that.
  env_.messenger().set_fallback(Answer::kYes);
  EXPECT_TRUE(env_.window().close());
  EXPECT_TRUE(test::ReadAll(newFile).starts_with("21100001"));
}

TEST_F(SetEnvFolderPagesTest, TheRaceDayMenuShowsTheDaysOfTheDataFolderChosen) {
  const std::string first = v().VelmorDir;
  test::StoreCardDay("20240601");
  v().CloseStoreFiles();
  const fs::path second = env_.dir() / "D2";
  // The second folder has its sub-folders but no race day yet, so a day listed after the switch
  // cannot have been there before.
  for (std::string_view sub : DataSubFolders()) fs::create_directories(second / std::string(sub));
  // Opens the race-day chooser from the menu, reads its lines and rejects it, so no day is opened.
  // If no chooser appears the list stays empty, which the size checks catch.
  auto dayLines = [&] {
    QStringList lines;
    test::AnswerModal<QDialog>([&](QDialog* d) {
      lines = test::ChooserLines(d);
      d->reject();
    });
    env_.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(env_.window());
    return lines;
  };
  // OK closes the dialog inside the work, so InDialog does not cancel it.
  auto chooseDataFolder = [&](const std::string& folder) {
    InDialog(0, [&](TfmSEnv* d) {
      Find<QLineEdit>(d, "edDataFolder")->setText(ToQString(folder));
      d->okButton()->click();
    });
  };
  const QStringList firstDays = dayLines();
  ASSERT_EQ(firstDays.size(), 1);
  EXPECT_TRUE(firstDays[0].startsWith(QStringLiteral("2024年 6月 1日"))) << firstDays[0].toStdString();

  chooseDataFolder(second.string());
  EXPECT_EQ(v().VelmorDir, second.string() + "/");
  // Stored after the switch, so it goes to the second folder. Exactly one line below means that
  // the first folder's day is no longer listed.
  test::StoreCardDay("20240608");
  v().CloseStoreFiles();
  const QStringList secondDays = dayLines();
  ASSERT_EQ(secondDays.size(), 1);
  EXPECT_TRUE(secondDays[0].startsWith(QStringLiteral("2024年 6月 8日"))) << secondDays[0].toStdString();

  chooseDataFolder(first);
  EXPECT_EQ(v().VelmorDir, first);
  // The whole line is compared, so 1 June must be back and 8 June gone.
  EXPECT_EQ(dayLines(), firstDays);
  EXPECT_TRUE(fs::exists(second / "DE_DATA"));
}

}  // namespace
}  // namespace zelq
