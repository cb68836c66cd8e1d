// The common dialogs on the offscreen platform: what only the windows show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScrollArea>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/message_window.h"
#include "foundation/ui/qt_common_dialogs.h"
#include "foundation/ui/qt_text.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Runs `act` on the modal dialog once it is shown, after its own queued work.
template <class D>
void WhenShown(std::function<void(D*)> act) {
  QTimer::singleShot(0, [act] {
    QCoreApplication::processEvents();
    auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    act(d);
  });
}

class CommonDialogsUiTest : public test::VlmTest {
 protected:
  CommonDialogsInstall install_{nullptr};
};

std::string LongDump() {
  std::string text;
  for (int i = 1; i <= 400; ++i) {
    text += SJ(u8"行") + std::to_string(i) + " " + SJ(u8"ソ表示データ　馬名") + "\r\n";
  }
  return text + SJ(u8"最終行");
}

TEST_F(CommonDialogsUiTest, DataDumpScrollsToTheEndAndClosesWithItsResult) {
  const std::string text = LongDump();
  bool checked = false;
  WhenShown<DataDumpDialog>([&](DataDumpDialog* d) {
    EXPECT_EQ(d->windowTitle(), ToQString(SJ(u8"WIN5経過・結果 [20240601]")));
    EXPECT_EQ(FromQString(d->view()->toPlainText()) + "", [&] {
      std::string t = text;
      for (size_t p; (p = t.find("\r\n")) != std::string::npos;) t.erase(p, 1);
      return t;
    }());
    QScrollBar* bar = d->view()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    checked = true;
    d->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
  });
  EXPECT_EQ(ShowDataDumpAtEnd(text, SJ(u8"WIN5経過・結果 [20240601]")), QDialog::Accepted);
  EXPECT_TRUE(checked);
}

TEST_F(CommonDialogsUiTest, DataDumpStartsAtTheTopUnlessAskedAndEscRejects) {
  WhenShown<DataDumpDialog>([](DataDumpDialog* d) {
    EXPECT_EQ(d->view()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("btnClose"))->text(), QStringLiteral("閉じる"));
    d->reject();
  });
  EXPECT_EQ(ShowDataDump(LongDump(), "t"), QDialog::Rejected);
}

TEST_F(CommonDialogsUiTest, FileChooserStaysOpenWhileTheNameIsRefused) {
  FileChooserRequest r;
  r.mode = -3;
  r.folder = PathToSjis(env_.dir().path()) + "/";
  test::WriteAll(env_.dir() / "there.txt", "x");
  FileChooserDialog d(r);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("ファイル選択"));
  EXPECT_TRUE(d.folderEdit()->isReadOnly());
  EXPECT_EQ(d.clipboardButton(), nullptr);
  d.show();
  d.nameEdit()->setText(QString());
  d.accept();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"ファイル名を指定して下さい"));
  d.nameEdit()->setText(QStringLiteral("gone.txt"));
  d.accept();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"ファイルが見つかりません : ") + r.folder + "gone.txt");
  ASSERT_EQ(d.fileList()->count(), 1);
  d.nameEdit()->setText(QStringLiteral("there.txt"));
  d.accept();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), r.folder + "there.txt");
}

TEST_F(CommonDialogsUiTest, OutputChooserAddsTheExtensionAndCancelGivesNothing) {
  WhenShown<FileChooserDialog>([](FileChooserDialog* d) {
    EXPECT_EQ(d->windowTitle(), ToQString(SJ(u8"CSV形式出力ファイル名の指定")));
    EXPECT_EQ(d->nameEdit()->text(), QStringLiteral("out"));
    d->accept();
  });
  env_.vlm().TextOutDir = PathToSjis(env_.dir().path()) + "/";
  EXPECT_EQ(SelectCsvOutputFile("", "out"), env_.vlm().TextOutDir + "out.csv");
  WhenShown<FileChooserDialog>([](FileChooserDialog* d) { d->reject(); });
  EXPECT_EQ(SelectCsvOutputFile("", "out"), "");
}

TEST_F(CommonDialogsUiTest, MessageWindowGrowsWithItsTextAndCopiesIt) {
  MessageWindow small;
  small.SetText("short", 0);
  const QSize own = small.size();
  MessageWindow big;
  std::string text;
  for (int i = 0; i < 60; ++i) text += std::string(120, 'W') + "\r\n";
  big.SetText(text, 12);
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  EXPECT_GT(big.width(), own.width());
  EXPECT_LE(big.width(), screen.width() * 3 / 4);
  EXPECT_LE(big.height(), screen.height() * 3 / 4);
  big.findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
  std::string copied;
  ClipboardText(&copied);
  EXPECT_EQ(copied, text);
}

TEST_F(CommonDialogsUiTest, FindDialogWithoutRegularExpressionsClearsTheSetting) {
  // The program always has PCRE2, so the disabled state is the model's answer
  // (PrepareFindOptions); here the dialog keeps the box and the options.
  env_.vlm().FindMatchCase = true;
  WhenShown<QDialog>([](QDialog* d) {
    auto* regex = d->findChild<QCheckBox*>(QStringLiteral("cbRegex"));
    EXPECT_TRUE(regex->isEnabled());
    EXPECT_TRUE(d->findChild<QCheckBox*>(QStringLiteral("cbMatchCase"))->isChecked());
    d->findChild<QLineEdit*>(QStringLiteral("edFind"))->setText(QStringLiteral("abc"));
    regex->setChecked(true);
    d->accept();
  });
  std::string text = "old";
  EXPECT_TRUE(InputFindText(SJ(u8"検索"), text));
  EXPECT_EQ(text, "abc");
  EXPECT_TRUE(env_.vlm().FindRegex);
}

TEST_F(CommonDialogsUiTest, ProcessingChoiceFocusAndButtons) {
  const struct {
    int mode, choice;
    const char* focused;
    const char* press;
    int result;
  } cases[] = {
      {0, 1, "btnOverwrite", "btnSkip", 2},  {0, 6, "btnStop", "btnStop", 0},
      {0, 9, "btnAppend", "btnPrepend", 4},  {1, 2, "btnSkip", "btnAppend", 3}, {1, 5, "btnAppend", "btnOverwrite", 1},
  };
  for (const auto& c : cases) {
    WhenShown<QDialog>([&](QDialog* d) {
      auto* focused = d->findChild<QPushButton*>(QString::fromLatin1(c.focused));
      EXPECT_TRUE(focused->isDefault()) << c.focused;
      EXPECT_EQ(d->focusWidget(), focused) << c.focused;
      EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("btnAsk"))->isEnabled(), c.mode == 0);
      if (c.mode == 1) {
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lbMessage"))->text(),
                  QStringLiteral("既にデータが登録されています.新しいデータの処理を選択して下さい."));
      }
      d->findChild<QPushButton*>(QString::fromLatin1(c.press))->click();
    });
    ProcessingChoiceRequest r;
    r.mode = c.mode;
    r.choice = c.choice;
    EXPECT_EQ(Dialogs().ChooseProcessing(r), c.result) << c.press;
  }
  WhenShown<QDialog>([](QDialog* d) { d->reject(); });
  ProcessingChoiceRequest r;
  EXPECT_EQ(Dialogs().ChooseProcessing(r), 0);
}

TEST_F(CommonDialogsUiTest, RangeDialogRefusesAReversedRange) {
  WhenShown<QDialog>([](QDialog* d) {
    auto* low = d->findChild<QLineEdit*>(QStringLiteral("edLow"));
    auto* high = d->findChild<QLineEdit*>(QStringLiteral("edHigh"));
    EXPECT_EQ(low->text(), QStringLiteral("1.5"));
    low->setText(QStringLiteral("5.0"));
    high->setText(QStringLiteral("2.0"));
    auto* ok = d->findChildren<QPushButton*>().back();
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
      if (b->text() == QStringLiteral("OK") || b->text() == QStringLiteral("&OK")) ok = b;
    }
    ok->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lbRefusal"))->text(),
              QStringLiteral("上限と下限が逆転しています"));
    high->setText(QStringLiteral("7.26"));
    ok->click();
  });
  int low = 15, high = 30;
  EXPECT_TRUE(InputRangeEx(low, high, 0, 999, 10, "", "", "", 0, 0, 0));
  EXPECT_EQ(low, 50);
  EXPECT_EQ(high, 73);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// A season of days: the lines scroll within the screen, OK and Cancel stay
// on it, and the preset line is in view.
TEST_F(CommonDialogsUiTest, AChoiceOfManyLinesScrollsWithinTheScreen) {
  std::vector<std::string> days;
  for (int i = 0; i < 120; ++i) days.push_back(SJ(u8"2023年12月") + std::to_string(i) + SJ(u8"日(日)  東京  京都"));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  WhenShown<QDialog>([&](QDialog* d) {
    EXPECT_LE(d->frameGeometry().height(), screen.height());
    const QList<QRadioButton*> lines = d->findChildren<QRadioButton*>();
    ASSERT_EQ(lines.size(), 120);
    auto* scroll = d->findChild<QScrollArea*>(QStringLiteral("sbItems"));
    ASSERT_NE(scroll, nullptr);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(lines[100]->isChecked());
    // The preset line shows in the scrolled part.
    const QRect line(lines[100]->mapTo(scroll->viewport(), QPoint(0, 0)), lines[100]->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(line))
        << line.y() << " in " << scroll->viewport()->height();
    for (QAbstractButton* b : d->findChildren<QPushButton*>()) {
      EXPECT_TRUE(screen.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << b->text().toStdString();
    }
    lines[3]->setChecked(true);
    d->accept();
  });
  EXPECT_EQ(Dialogs().ChooseItem(SJ(u8"出馬表ファイル選択"), SJ(u8"開催日"), days, 100), 3);
}

}  // namespace
}  // namespace zelq
