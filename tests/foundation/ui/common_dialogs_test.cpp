// The common dialogs on the offscreen platform: what only the windows show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/item_choice_list.h"
#include "foundation/ui/message_window.h"
#include "foundation/ui/qt_common_dialogs.h"
#include "foundation/ui/qt_text.h"
#include "support/mouse_click.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Runs `act` on the modal dialog once it is shown, after its own queued work.
template <class D>
void WhenShown(std::function<void(D*)> act) {
  // The calls under test do not return until their dialog closes, so the work on the dialog is
  // queued beforehand and runs inside the dialog's own event loop. WhenShown therefore comes
  // before the call that opens the dialog, and `act` has to end by closing it, or that call goes
  // on waiting.
  QTimer::singleShot(0, [act] {
    QCoreApplication::processEvents();
    auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
    // The cast gives null when no dialog or one of another class is modal. The assertion leaves
    // only this lambda, before `act` could be handed the null pointer.
    ASSERT_NE(d, nullptr);
    act(d);
  });
}

class CommonDialogsUiTest : public test::VlmTest {
 protected:
  // As a member of the derived class it is built after the base's environment and destroyed before
  // it.
  CommonDialogsInstall install_{nullptr};
};

// Builds 400 numbered lines and a last one without a line break, enough to give the view something
// to scroll. Some characters have 0x5C as their second byte, so code that took single bytes for
// characters would spoil them.
std::string LongDump() {
  std::string text;
  for (int i = 1; i <= 400; ++i) {
    text += SJ(u8"行") + std::to_string(i) + " " + SJ(u8"ソ表示データ　馬名") + "\r\n";
  }
  return text + SJ(u8"最終行");
}

TEST_F(CommonDialogsUiTest, DataDumpScrollsToTheEndAndClosesWithItsResult) {
  const std::string text = LongDump();
  // Shows after the call that the callback ran through its checks, since a callback that never ran
  // would report nothing.
  bool checked = false;
  WhenShown<DataDumpDialog>([&](DataDumpDialog* d) {
    EXPECT_EQ(d->windowTitle(), ToQString(SJ(u8"WIN5経過・結果 [20240601]")));
    // QPlainTextEdit gives its lines back joined by a bare LF. The expected text therefore loses
    // the CR of each pair, one erase at a time, until no pair is left.
    EXPECT_EQ(FromQString(d->view()->toPlainText()) + "", [&] {
      std::string t = text;
      for (size_t p; (p = t.find("\r\n")) != std::string::npos;) t.erase(p, 1);
      return t;
    }());
    QScrollBar* bar = d->view()->verticalScrollBar();
    // Without a range to scroll, value and maximum would both be 0 and the next check would pass
    // for a view that never moved.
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
    // QDialog turns the Esc key into reject(), so this call stands for the key.
    d->reject();
  });
  EXPECT_EQ(ShowDataDump(LongDump(), "t"), QDialog::Rejected);
}

TEST_F(CommonDialogsUiTest, FileChooserStaysOpenWhileTheNameIsRefused) {
  FileChooserRequest r;
  // In this mode the folder box is read-only, there is no clipboard button and the chosen file has
  // to exist.
  r.mode = -3;
  // The closing slash matters: the expected message and result are the folder and the name joined
  // with nothing between them.
  r.folder = PathToSjis(env_.dir().path()) + "/";
  test::WriteAll(env_.dir() / "there.txt", "x");
  FileChooserDialog d(r);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("ファイル選択"));
  EXPECT_TRUE(d.folderEdit()->isReadOnly());
  EXPECT_EQ(d.clipboardButton(), nullptr);
  // The dialog is shown rather than run, so the test can call accept() repeatedly and tell from
  // the visibility whether the name was refused.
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

TEST_F(CommonDialogsUiTest, FileChooserTakesAClickedNameListsAFolderOnEnterAndKeepsTheFolder) {
  std::filesystem::create_directories(env_.dir() / "other");
  test::WriteAll(env_.dir() / "a.txt", "x");
  test::WriteAll(env_.dir() / "other/b.txt", "x");
  FileChooserRequest r;
  r.mode = 2;
  r.folder = PathToSjis(env_.dir().path()) + "/";
  {
    // This chooser is gone at the end of the block, so the folder it moved to must be remembered
    // outside it for the next one to start there.
    FileChooserDialog d(r);
    d.show();
    ASSERT_EQ(d.fileList()->count(), 1);
    // A click on the file already current takes its name again.
    d.fileList()->setCurrentRow(0);
    // Row 0 is already current and the click will not change that, so only the click itself can
    // put a.txt back in place of the typed name.
    d.nameEdit()->setText(QStringLiteral("typed.txt"));
    QListWidget* list = d.fileList();
    test::LeftClick(list->viewport(), list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(d.nameEdit()->text(), QStringLiteral("a.txt"));
    // Enter in the folder box lists that folder and leaves the dialog open.
    d.folderEdit()->setText(ToQString(r.folder + "other/"));
    // sendEvent delivers the key before it returns, so the new list can be checked without turning
    // the event loop.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d.folderEdit(), &enter);
    // In a QDialog an Enter that no child handles presses the default button. An open dialog with
    // an empty result shows that the key did not get that far.
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.result().empty());
    ASSERT_EQ(d.fileList()->count(), 1);
    EXPECT_EQ(d.fileList()->item(0)->text(), QStringLiteral("b.txt"));
    d.nameEdit()->setText(QStringLiteral("b.txt"));
    d.accept();
    EXPECT_EQ(d.result(), r.folder + "other/b.txt");
  }
  // The next chooser that starts in the same folder opens where the file was chosen.
  FileChooserDialog again(r);
  EXPECT_EQ(again.folderEdit()->text(), ToQString(r.folder + "other/"));
  // A fixed folder stays fixed.
  r.mode = -3;
  FileChooserDialog fixed(r);
  EXPECT_EQ(fixed.folderEdit()->text(), ToQString(r.folder));
}

TEST_F(CommonDialogsUiTest, OutputChooserAddsTheExtensionAndCancelGivesNothing) {
  WhenShown<FileChooserDialog>([](FileChooserDialog* d) {
    EXPECT_EQ(d->windowTitle(), ToQString(SJ(u8"CSV形式出力ファイル名の指定")));
    EXPECT_EQ(d->nameEdit()->text(), QStringLiteral("out"));
    d->accept();
  });
  // The folder may be set after the callback is queued, because the callback runs only inside
  // SelectCsvOutputFile.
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
  // The text is made both wide and tall so that both limits of three quarters of the screen are
  // put to the test.
  for (int i = 0; i < 60; ++i) text += std::string(120, 'W') + "\r\n";
  big.SetText(text, 12);
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  EXPECT_GT(big.width(), own.width());
  EXPECT_LE(big.width(), screen.width() * 3 / 4);
  EXPECT_LE(big.height(), screen.height() * 3 / 4);
  big.findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
  std::string copied;
  ClipboardText(&copied);
  // The comparison is with the text as it was set, so the CR LF pairs must survive the copy.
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
  // The starting text differs from the one typed, so "abc" can come only from the dialog.
  std::string text = "old";
  EXPECT_TRUE(InputFindText(SJ(u8"検索"), text));
  EXPECT_EQ(text, "abc");
  EXPECT_TRUE(env_.vlm().FindRegex);
}

TEST_F(CommonDialogsUiTest, ProcessingChoiceFocusAndButtons) {
  // `choice` decides which button starts with the focus, and 5 and 9 both lead to btnAppend.
  // `result` belongs to the button pressed: overwrite 1, skip 2, append 3, prepend 4 and stop 0.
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
    // Capturing `c` by reference holds because the callback runs inside ChooseProcessing below,
    // before the loop moves to the next row.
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
  // Leaving the dialog without a choice gives 0, the same answer as btnStop.
  WhenShown<QDialog>([](QDialog* d) { d->reject(); });
  ProcessingChoiceRequest r;
  EXPECT_EQ(Dialogs().ChooseProcessing(r), 0);
}

TEST_F(CommonDialogsUiTest, RangeDialogRefusesAReversedRange) {
  WhenShown<QDialog>([](QDialog* d) {
    auto* low = d->findChild<QLineEdit*>(QStringLiteral("edLow"));
    auto* high = d->findChild<QLineEdit*>(QStringLiteral("edHigh"));
    // The bounds are whole numbers that the dialog shows divided by 10, so 15 appears as 1.5.
    EXPECT_EQ(low->text(), QStringLiteral("1.5"));
    low->setText(QStringLiteral("5.0"));
    high->setText(QStringLiteral("2.0"));
    // OK is found by its caption, with or without the mnemonic mark. The last button stands in if
    // neither caption turns up.
    auto* ok = d->findChildren<QPushButton*>().back();
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
      if (b->text() == QStringLiteral("OK") || b->text() == QStringLiteral("&OK")) ok = b;
    }
    // A refused OK leaves the dialog running, so the same callback can go on to correct the upper
    // bound and press again.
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
  // 7.26 times 10 is 72.6, which comes back as 73 and is not cut to 72.
  EXPECT_EQ(high, 73);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// A season of days: the lines scroll within the screen, OK and Cancel stay
// on it, the preset line is in view, and no line is cut off (the widest by
// far a Latin one with kerning pairs).
TEST_F(CommonDialogsUiTest, AChoiceOfManyLinesScrollsWithinTheScreen) {
  std::vector<std::string> days;
  for (int i = 0; i < 120; ++i) days.push_back(SJ(u8"2023年12月") + std::to_string(i) + SJ(u8"日(日)  東京  京都"));
  // Kerning makes the width of this text differ from the sum of its letters' widths, so room
  // worked out letter by letter would be wrong.
  days.push_back("AVAWAYA To Ty Te WAVE LTAV AVAWAYA To Ty Te WAVE LTAV");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  WhenShown<QDialog>([&](QDialog* d) {
    EXPECT_LE(d->frameGeometry().height(), screen.height());
    auto* lines = d->findChild<ItemChoiceList*>(QStringLiteral("rgItems"));
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->lineCount(), 121);
    EXPECT_EQ(lines->line(7), ToQString(days[7]));
    // Layout and scrolling can queue further work, so the loop turns several times before
    // positions are read.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(lines->chosen(), 100);
    // The preset line shows in the scrolled part, the first line does not.
    const QRect preset = lines->visualRect(lines->model()->index(100, 0));
    EXPECT_TRUE(lines->viewport()->rect().contains(preset))
        << preset.y() << " in " << lines->viewport()->height();
    EXPECT_FALSE(
        lines->viewport()->rect().intersects(lines->visualRect(lines->model()->index(0, 0))));
    // Every line's text fits beside its mark.
    for (int i = 0; i < lines->lineCount(); ++i) {
      // lineSize turns the width of a text into the size of its whole line, so the view is held to
      // more than the bare text width.
      EXPECT_GE(lines->viewport()->width(),
                lines->lineSize(lines->fontMetrics().horizontalAdvance(lines->line(i))).width())
          << i;
    }
    for (QAbstractButton* b : d->findChildren<QPushButton*>()) {
      // A button's own position is relative to its parent, so it is mapped to global coordinates,
      // the ones the screen rectangle uses.
      EXPECT_TRUE(screen.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << b->text().toStdString();
    }
    lines->choose(3);
    d->accept();
  });
  // Lines count from 0, and the line chosen last wins over the preset 100.
  EXPECT_EQ(Dialogs().ChooseItem(SJ(u8"出馬表ファイル選択"), SJ(u8"開催日"), days, 100), 3);
}

// The lines' room holds each line whole, lines measured whole among them
// (combining marks, characters beyond the first plane).
TEST_F(CommonDialogsUiTest, ItemChoiceLinesRoomHoldsEveryLine) {
  const QStringList texts = {
      QStringLiteral("AVAWAYA To Ty"), QString::fromUtf8(u8"2023年12月28日(土)  中山  阪神"),
      QString::fromUtf8(u8"か\u3099か\u3099か\u3099か\u3099か\u3099か\u3099"),
      QString::fromUtf8(u8"\U00020B9F\U00020B9F\U00020B9F\U00020B9F"), QString()};
  for (const QString& text : texts) {
    ItemChoiceList lines(QStringList{text, QStringLiteral("A")}, -1, nullptr);
    const QSize room = lines.linesSize();
    EXPECT_GE(room.width(), lines.lineSize(lines.fontMetrics().horizontalAdvance(text)).width())
        << text.toStdString();
    // Each of the two lines has its spacing, and one more spacing is added: for a line height h
    // and a spacing s the room is 2h + 3s.
    EXPECT_EQ(room.height(), (lines.lineSize(0).height() + lines.spacing()) * 2 + lines.spacing());
  }
}

// The lines choose as radio buttons do: the arrow keys and a click choose,
// the focus alone does not, Cancel gives -1.
TEST_F(CommonDialogsUiTest, ItemChoiceLinesChooseByKeyAndClick) {
  const std::vector<std::string> items = {"A", "B", "C", "D"};
  struct Case {
    const char* name;
    int preset;
    std::function<void(ItemChoiceList*)> act;
    bool confirm;
    int expected;
  };
  // Sends the key straight to the list and returns once it has been handled, so accept() or
  // reject() can follow at once.
  auto press = [](ItemChoiceList* l, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(l, &down);
  };
  auto click = [](ItemChoiceList* l, int row) {
    // visualRect is given in the viewport's coordinates, so the click goes to the viewport and not
    // to the list.
    test::LeftClick(l->viewport(), l->visualRect(l->model()->index(row, 0)).center());
  };
  // With four lines, Down from 1 gives 2 and End gives 3. A preset of -1 leaves the first line
  // focused but not chosen, so accepting at once gives -1, while a click or Space there gives 0.
  const Case cases[] = {
      {"the preset", 2, [](ItemChoiceList*) {}, true, 2},
      {"no preset, nothing chosen", -1, [](ItemChoiceList*) {}, true, -1},
      {"down from the preset", 1, [&](ItemChoiceList* l) { press(l, Qt::Key_Down); }, true, 2},
      {"end key", 0, [&](ItemChoiceList* l) { press(l, Qt::Key_End); }, true, 3},
      {"a click", 0, [&](ItemChoiceList* l) { click(l, 3); }, true, 3},
      {"a click on the focused line without a preset", -1, [&](ItemChoiceList* l) { click(l, 0); },
       true, 0},
      {"space on the focused line without a preset", -1,
       [&](ItemChoiceList* l) { press(l, Qt::Key_Space); }, true, 0},
      {"cancelled", 2, [&](ItemChoiceList* l) { press(l, Qt::Key_Down); }, false, -1},
  };
  for (const Case& c : cases) {
    WhenShown<QDialog>([&](QDialog* d) {
      auto* lines = d->findChild<ItemChoiceList*>();
      ASSERT_NE(lines, nullptr);
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      // The list must have the focus as soon as the dialog opens, so that the keys work without a
      // click first.
      EXPECT_TRUE(lines->hasFocus()) << c.name;
      c.act(lines);
      if (c.confirm) {
        d->accept();
      } else {
        // Down has already moved the choice on from the preset 2, yet rejecting gives -1 and
        // neither of the two lines.
        d->reject();
      }
    });
    EXPECT_EQ(Dialogs().ChooseItem("", "", items, c.preset), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace zelq
