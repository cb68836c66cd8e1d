// The settings dialog in the program as main starts it: opened from the
// main menu with its tree, every row walked by mouse and keys, left on a
// page and reopened there; the other openers' pages without the tree; the
// keys Enter and F1; "拡大" on a screen too small; OK never writes the
// settings file.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <string>
#include <vector>

#include "../../app/ui/session_fixture.h"
#include "../../app/ui/started_program.h"
#include "app/ui/help_key.h"
#include "foundation/help_links.h"
#include "foundation/refresh.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "settings/ui/tfm_senv.h"
#include "support/fake_launcher.h"
#include "support/mouse_click.h"
#include "userdata/ui/race_mark_dialog.h"

namespace zelq {
namespace {

void ClickRow(QTreeWidget* tree, QTreeWidgetItem* item) {
  const QPoint at = tree->visualItemRect(item).center();
  test::LeftClick(tree->viewport(), at);
}

void PressIn(QWidget* target, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &up);
}

// With ZELQ_SCREENSHOT_DIR set, the dialog is saved there as <name>.png.
void SaveDialogPicture(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("ZELQ_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  QApplication::processEvents();
  w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(name) +
                 QStringLiteral(".png"));
}

QTreeWidgetItem* TreeRowOfPage(QTreeWidget* tree, int page) {
  const std::vector<SetEnvTreeNode> nodes = BuildPageTree(SettingsPageTable());
  const int node = FindPageNode(nodes, page);
  for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
    if ((*it)->data(0, Qt::UserRole).toInt() == node) return *it;
  }
  return nullptr;
}

class SettingsNotices final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t) override { codes.push_back(code); }
  std::vector<int> codes;
};

// What the dialog showed when it opened.
struct SettingsOpening {
  bool open = false;
  int page = -1;
  bool tree = false;
  QString title;
};

// Answers the next settings dialog: records its page and tree, then Cancel.
void RecordSettingsAndCancel(SettingsOpening* seen) {
  test::AnswerModal<TfmSEnv>([seen](TfmSEnv* d) {
    seen->open = true;
    seen->page = d->model().activePage();
    seen->tree = d->menuPanel()->isVisible();
    seen->title = d->windowTitle();
    d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  });
}

class TfmSEnvWindowTest : public ::testing::Test {
 protected:
  TfmSEnvWindowTest() { env_.window().show(); }
  test::StartedProgram env_;
};

TEST_F(TfmSEnvWindowTest, TheMenuOpensTheTreeEveryRowIsWalkedAndThePageIsRemembered) {
  struct Row {
    QString title;
    int page, shown, context;
  };
  std::vector<Row> rows;
  bool tree = false;
  QStringList historyPage;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    tree = d->menuPanel()->isVisible();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("環境設定"));
    // Every page has its controls.
    for (int page = 0; page < kSetEnvPageCount; ++page) EXPECT_NE(d->page(page), nullptr) << page;
    for (QTreeWidgetItemIterator it(d->tree()); *it != nullptr; ++it) {
      ClickRow(d->tree(), *it);
      rows.push_back({(*it)->text(0), d->model().activePage(), d->pages()->currentIndex(),
                      HelpContextOf(d->pages()->currentWidget())});
    }
    // "履歴", the last page to be built, shows under its heading.
    d->tree()->setFocus();
    ClickRow(d->tree(), TreeRowOfPage(d->tree(), 7));
    historyPage << d->pages()->currentWidget()->findChild<QLabel*>()->text();
    // The groups never collapse.
    d->tree()->collapseItem(d->tree()->topLevelItem(2));
    EXPECT_TRUE(d->tree()->topLevelItem(2)->isExpanded());
    // Down to the group after "時系列オッズ" keeps the page, once more shows "馬印の設定".
    ClickRow(d->tree(), TreeRowOfPage(d->tree(), 21));
    PressIn(d->tree(), Qt::Key_Down);
    EXPECT_EQ(d->tree()->currentItem()->text(0), QStringLiteral("◆印・チェックの設定"));
    EXPECT_EQ(d->model().activePage(), 21);
    PressIn(d->tree(), Qt::Key_Down);
    EXPECT_EQ(d->model().activePage(), 10);
    PressIn(d->tree(), Qt::Key_Up);
    PressIn(d->tree(), Qt::Key_Up);
    EXPECT_EQ(d->model().activePage(), 21);
    SaveDialogPicture(d, "settings-dialog");
    d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  });
  env_.window().findAction(QStringLiteral("mnSetEnv"))->trigger();
  test::Settle(env_.window());
  EXPECT_TRUE(tree);
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(rows[0].title, QStringLiteral("◆フォルダ"));
  EXPECT_EQ(rows[0].page, 0);  // a group keeps the page opened first
  EXPECT_EQ(rows[1].title, QStringLiteral("基本ファイル･フォルダ"));
  EXPECT_EQ(rows[7].title, QStringLiteral("基本環境・各項目/ヘルプ"));
  EXPECT_EQ(rows[7].page, 18);
  EXPECT_EQ(rows[7].context, 32026);
  EXPECT_EQ(rows[8].page, 3);  // "基準タイム"
  EXPECT_EQ(rows[9].page, 3);  // "◆オッズ・買い目"
  EXPECT_EQ(rows[29].page, 23);
  EXPECT_EQ(rows[29].context, 32024);
  for (const Row& r : rows) EXPECT_EQ(r.shown, r.page) << r.title.toStdString();
  EXPECT_EQ(historyPage, QStringList{QStringLiteral("入力履歴の削除")});
  EXPECT_EQ(env_.vlm().SettingsPage, 21);
  EXPECT_TRUE(env_.messenger().texts().empty());

  SettingsOpening again;
  RecordSettingsAndCancel(&again);
  env_.window().findAction(QStringLiteral("mnSetEnv"))->trigger();
  test::Settle(env_.window());
  EXPECT_TRUE(again.open);
  EXPECT_EQ(again.page, 21);
  EXPECT_TRUE(again.tree);
}

TEST_F(TfmSEnvWindowTest, EnterGoesToOkF1OpensThePagesHelpAndOkNeverWritesTheSettingsFile) {
  const std::string ini = test::ReadAll(env_.dir() / "config/ZELQ.INI");
  test::FakeLauncher browser;
  // The web pages answer F1 only where the user named a help address.
  Shared().HelpHost = "http://help.example";
  SettingsNotices notices;
  env_.vlm().receivers().Add(&notices);
  bool stillOpen = false;
  QString focused, focusedFromEdit;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    d->tree()->setFocus();
    PressIn(d->tree(), Qt::Key_Return);
    stillOpen = d->isVisible();
    focused = d->focusWidget() ? d->focusWidget()->objectName() : QString();
    // An edit box of a page, as the pages make them.
    auto* edit = new QLineEdit(d->pages()->currentWidget());
    edit->setObjectName(QStringLiteral("edTyped"));
    edit->show();
    edit->setFocus();
    PressIn(edit, Qt::Key_Enter);
    stillOpen = stillOpen && d->isVisible();
    focusedFromEdit = d->focusWidget() ? d->focusWidget()->objectName() : QString();
    PressIn(d->tree(), Qt::Key_F1);
    d->findChild<QPushButton*>(QStringLiteral("btnHelp"))->click();
    d->okButton()->click();
  });
  EXPECT_EQ(env_.vlm().ShowSetEnvDialog(17, false), 17);
  env_.vlm().receivers().Remove(&notices);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(focused, QStringLiteral("btnOK"));
  EXPECT_EQ(focusedFromEdit, QStringLiteral("btnOK"));
  const std::string page17 = FaqUrl(HelpContextToFaqId(32018));
  EXPECT_EQ(browser.urls, (std::vector<std::string>{page17, page17}));
  EXPECT_TRUE(notices.codes.empty());
  EXPECT_EQ(test::ReadAll(env_.dir() / "config/ZELQ.INI"), ini);
}

TEST_F(TfmSEnvWindowTest, EnlargingOnAScreenTooSmallIsRefused) {
  env_.vlm().MainWindow.WindowFlag.SetSlice(kLargeRateFlag, "200");
  bool ticked = true;
  int height = 0, heightAfter = 0;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    height = d->height();
    d->largeBox()->click();
    ticked = d->largeBox()->isChecked();
    heightAfter = d->height();
    d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  });
  env_.vlm().ShowSetEnvDialog(9, false);
  EXPECT_FALSE(ticked);
  EXPECT_EQ(heightAfter, height);
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(
      env_.messenger().texts()[0],
      SJ(u8"[環境設定]"
         u8"\r\n\r\n画面を拡大すると縦方向が表示しきれませんので、拡大の指定を解除します．\r\n"
         u8"拡大する場合には、環境設定の「画面表示」で拡大時の比率を調整して下さい．"));
  EXPECT_FALSE(env_.vlm().MainWindow.WindowFlag2.IsOn(20));

  // At 80% it fits: the dialog and its text shrink, and come back unticked;
  // the box's state is kept for the next opening.
  env_.vlm().MainWindow.WindowFlag.SetSlice(kLargeRateFlag, "080");
  int smaller = 0, back = 0;
  qreal font = 0, smallerFont = 0;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    height = d->height();
    font = d->font().pointSizeF();
    d->largeBox()->click();
    ticked = d->largeBox()->isChecked();
    smaller = d->height();
    smallerFont = d->font().pointSizeF();
    d->largeBox()->click();
    back = d->height();
    d->largeBox()->click();
    d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  });
  env_.vlm().ShowSetEnvDialog(9, false);
  EXPECT_TRUE(ticked);
  EXPECT_EQ(smaller, (height * 80 + 50) / 100);
  EXPECT_DOUBLE_EQ(smallerFont, font * 0.8);
  EXPECT_EQ(back, height);
  EXPECT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_TRUE(env_.vlm().MainWindow.WindowFlag2.IsOn(20));
}

// The pages wider than the dialog's own size ("画面表示", "新聞形式PDF出力設定")
// show whole: the dialog grows within the screen and their rows of group
// boxes wrap where it has no more room; none scrolls sideways.
TEST_F(TfmSEnvWindowTest, WidePagesShowWholeWithinTheScreen) {
  for (const int page : {9, 23}) {
    int scrollable = -1;
    bool within = false;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      test::Settle(*d);
      auto* scroll = qobject_cast<QScrollArea*>(
          d->findChild<QStackedWidget*>(QStringLiteral("pcSetEnv"))->widget(page));
      scrollable = scroll != nullptr ? scroll->horizontalScrollBar()->maximum() : -1;
      within = d->screen()->availableGeometry().contains(d->frameGeometry());
      d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    env_.vlm().ShowSetEnvDialog(page, true);
    EXPECT_EQ(scrollable, 0) << page;
    EXPECT_TRUE(within) << page;
  }
}

TEST_F(TfmSEnvWindowTest, TheRaceMarkChoosersListSettingsOpenPage12) {
  SettingsOpening seen;
  test::AnswerModal<QDialog>([&](QDialog* chooser) {
    RecordSettingsAndCancel(&seen);
    chooser->findChild<QPushButton*>(QStringLiteral("btnCustomize"))->click();
    chooser->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  });
  RunRaceMarkChooser(&env_.window(), false, false, nullptr);
  EXPECT_TRUE(seen.open);
  EXPECT_EQ(seen.page, 12);
  EXPECT_FALSE(seen.tree);
}

TEST_F(TfmSEnvWindowTest, TheCheckHorsePanelOpensPages11And0) {
  for (const auto& [item, page] :
       {std::pair{"pmCUTypeCustomize", 11}, std::pair{"pmChangeCUFile", 0}}) {
    QAction* a = env_.window().findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(a, nullptr) << item;
    SettingsOpening seen;
    RecordSettingsAndCancel(&seen);
    a->trigger();
    test::Settle(env_.window());
    EXPECT_TRUE(seen.open) << item;
    EXPECT_EQ(seen.page, page) << item;
    EXPECT_FALSE(seen.tree) << item;
  }
}

}  // namespace
}  // namespace zelq
