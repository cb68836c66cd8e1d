// The shared pop-up menus and the same-name question on the offscreen platform.
#include "app/ui/shared_menus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/qt_messenger.h"
#include "foundation/output_name_templates.h"
#include "foundation/process_launcher.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Flattens a menu to its captions in order, with "-" for a separator, so one comparison checks
// order, text and separators together.
QStringList Captions(const QMenu& menu) {
  QStringList out;
  for (const QAction* a : menu.actions())
    out << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return out;
}

// Uses one string as both text and object name, so a marker can be looked up by object name and
// still shows in Captions().
QAction* Named(QMenu& menu, const char* name) {
  QAction* a = menu.addAction(QString::fromLatin1(name));
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

TEST(SharedMenus, ClearAndEnterItemsOnlyBelowItems) {
  QMenu empty;
  // With nothing above them the two items are not added, and neither is a separator.
  AppendClearEnterItems(&empty, [](int) {});
  EXPECT_TRUE(empty.actions().isEmpty());

  QMenu menu;
  menu.addAction(QStringLiteral("A"))->setData(3);
  std::vector<int> clicked;
  AppendClearEnterItems(&menu, [&](int tag) { clicked.push_back(tag); });
  EXPECT_EQ(Captions(menu), (QStringList{"A", "-", "クリア(&C)", "入力(&E)"}));
  // Index 1 is the separator, so the appended items sit at 2 and 3. Their negative tags keep them
  // apart from an ordinary item's tag such as the 3 above.
  EXPECT_EQ(ActionTag(menu.actions()[2]), -2);
  EXPECT_EQ(ActionTag(menu.actions()[3]), -1);
  menu.actions()[2]->trigger();
  menu.actions()[3]->trigger();
  EXPECT_EQ(clicked, (std::vector<int>{-2, -1}));
}

class LinkMenusTest : public test::VlmTest {
 protected:
  // Takes the launcher's place and records the URLs it is asked to open, reporting success. The
  // other overrides return false and start nothing.
  struct Opened : ProcessLauncher {
    bool StartProgram(const std::string&, const std::vector<std::string>&,
                      std::function<void(int)>) override {
      return false;
    }
    bool StartProgramIn(const std::string&, const std::string&) override { return false; }
    bool OpenUrl(const std::string& u) override {
      urls.push_back(u);
      return true;
    }
    bool OpenLocalFile(const std::string&) override { return false; }
    std::vector<std::string> urls;
  } opened_;
  // SetLauncher returns the launcher it replaces. TearDown puts that one back, since otherwise the
  // program-wide pointer would outlive opened_, which dies with the fixture.
  void SetUp() override { before_ = SetLauncher(&opened_); }
  void TearDown() override { SetLauncher(before_); }
  ProcessLauncher* before_ = nullptr;
};

TEST_F(LinkMenusTest, HorseLinksBetweenTheMarkers) {
  // Each usable line is "caption,link". The middle one has no comma and must yield no item.
  env_.vlm().UmaLinkList.items = {"Search,@uhttp://s/?q=%DT", "bad line", "Other,http://o/"};
  QMenu menu;
  menu.addAction(QStringLiteral("first"));
  Named(menu, "ILinkUmaDummyS");
  menu.addAction(QStringLiteral("old link"));
  Named(menu, "ILinkUmaDummyE");
  menu.addAction(QStringLiteral("last"));
  // The build replaces what lies between the two markers: "old link" goes, while the markers and
  // the items outside them stay.
  BuildUmaLinkMenu(&menu, SJ(u8"ア"));
  EXPECT_EQ(Captions(menu), (QStringList{"first", "ILinkUmaDummyS", Q(u8"ア を Search で検索する"),
                                         Q(u8"ア を Other で検索する"), "ILinkUmaDummyE", "last"}));
  menu.actions()[2]->trigger();
  // The "@u" before the link is not part of the URL opened, and %DT becomes the name as
  // percent-encoded UTF-8: ア is the bytes E3 82 A2.
  EXPECT_EQ(opened_.urls, std::vector<std::string>{"http://s/?q=%E3%82%A2"});
  // An empty name removes the earlier links and adds none, leaving the markers side by side for
  // the next build.
  BuildUmaLinkMenu(&menu, "");
  EXPECT_EQ(Captions(menu), (QStringList{"first", "ILinkUmaDummyS", "ILinkUmaDummyE", "last"}));
}

TEST_F(LinkMenusTest, RaceLinksAtAPositionWithTheirCount) {
  env_.vlm().RaceLinkList.items = {"R,http://r/%R1", "D,http://r/%M1%D1", "K,http://r/%KY"};
  QMenu menu;
  menu.addAction(QStringLiteral("a"));
  menu.addAction(QStringLiteral("b"));
  // The result is the number of links inserted, and a link whose placeholders the key is too short
  // to fill is left out. Four characters fill none of the three templates, eight fill only R, and
  // twelve fill R and D.
  EXPECT_EQ(BuildRaceLinkMenu(&menu, 1, "0524"), 0);
  EXPECT_EQ(BuildRaceLinkMenu(&menu, 1, "05241A11"), 1);
  EXPECT_EQ(Captions(menu), (QStringList{"a", "R", "b"}));
  // Building again at the same position must not double the "R" of the call before; the new items
  // replace the old ones and "b" stays behind them.
  EXPECT_EQ(BuildRaceLinkMenu(&menu, 1, "05241A110602"), 2);
  EXPECT_EQ(Captions(menu), (QStringList{"a", "R", "D", "b"}));
  menu.actions()[2]->trigger();
  // Index 2 is D. Its %M1%D1 takes the last four characters of "05241A110602", giving 0602.
  EXPECT_EQ(opened_.urls, std::vector<std::string>{"http://r/0602"});
}

TEST_F(LinkMenusTest, VariableHorseLinksSkipBadLinesAndTakeTag2000) {
  // Only the middle line is usable: the first has no comma and the last has an empty caption.
  env_.vlm().UmaVarLinkList.items = {"x", "Name,http://v/%UN1", ",http://nocaption/"};
  QMenu menu;
  menu.addAction(QStringLiteral("keep"));
  menu.addAction(QStringLiteral("drop"));
  UmaTemplateData horse;
  horse.UXName = "AB";
  // The items begin at index 1, so "keep" before it survives and the old item at that index is
  // removed.
  BuildUmaVarLinkMenu(&menu, 1, horse);
  EXPECT_EQ(Captions(menu), (QStringList{"keep", ToQString(SJ(u8"Name で検索する"))}));
  EXPECT_EQ(ActionTag(menu.actions()[1]), 2001);
  EXPECT_EQ(menu.actions()[1]->toolTip(), QStringLiteral("http://v/AB"));
}

// Every item opens its own expanded template, not only the one of line 0.
TEST_F(LinkMenusTest, EveryVariableHorseLinkOpensItsOwnLink) {
  env_.vlm().UmaVarLinkList.items = {"A,http://a/%UN1", "bad", "B,http://b/?n=%UN1",
                                     "C,https://c/%UN1/x"};
  QMenu menu;
  UmaTemplateData horse;
  horse.UXName = "AB";
  BuildUmaVarLinkMenu(&menu, 0, horse);
  ASSERT_EQ(menu.actions().size(), 3);
  for (QAction* a : menu.actions()) a->trigger();
  EXPECT_EQ(opened_.urls,
            (std::vector<std::string>{"http://a/AB", "http://b/?n=AB", "https://c/AB/x"}));
  std::vector<int> tags;
  for (QAction* a : menu.actions()) tags.push_back(ActionTag(a));
  EXPECT_EQ(tags, (std::vector<int>{2000, 2002, 2003}));
}

TEST(SharedMenus, ExternalIndexRange) {
  QMenu menu;
  menu.addAction(QStringLiteral("a"));
  Named(menu, "ExtIndexDummyS");
  menu.addAction(QStringLiteral("old"));
  Named(menu, "ExtIndexDummyE");
  // The result is the index of the end marker once "old" is gone, which is where new items can be
  // inserted: "a" is 0, the start marker 1, the end marker 2.
  EXPECT_EQ(ClearExtIndexMenu(&menu, true), 2);
  EXPECT_EQ(Captions(menu), (QStringList{"a", "ExtIndexDummyS", "ExtIndexDummyE"}));
  EXPECT_EQ(ClearExtIndexMenu(&menu, false), -1);
  QMenu noMarker;
  Named(noMarker, "ExtIndexDummyS");
  // A start marker without its end marker gives no range, so the answer is -1.
  EXPECT_EQ(ClearExtIndexMenu(&noMarker, true), -1);
}

TEST(SharedMenus, ListSelectionInvertsAndCallsTheHandler) {
  QListWidget list;
  // Inverting one selected row of three leaves two selected, which a single-selection list could
  // not hold.
  list.setSelectionMode(QAbstractItemView::MultiSelection);
  list.addItems({"a", "b", "c"});
  list.item(1)->setSelected(true);
  int calls = 0;
  QMenu* menu = MakeListSelectMenu(&list, [&] { ++calls; });
  ASSERT_EQ(menu->actions().size(), 3);
  EXPECT_EQ(menu->actions()[2]->text(), QStringLiteral("全ての選択状態を反転させる(&R)"));
  menu->actions()[2]->trigger();
  EXPECT_TRUE(list.item(0)->isSelected());
  EXPECT_FALSE(list.item(1)->isSelected());
  EXPECT_TRUE(list.item(2)->isSelected());
  // The handler runs once for the whole inversion, not once for each of the three rows that
  // changed.
  EXPECT_EQ(calls, 1);
  menu->actions()[1]->trigger();
  EXPECT_TRUE(list.selectedItems().isEmpty());
}

TEST(SharedMenus, CheckTypeMenus) {
  test::TestVlm env;
  QWidget parent;
  QMenu* kc = MakeKCCheckTypeMenu(&parent, 0, SJ(u8"武豊"), 1);
  ASSERT_EQ(kc->actions().size(), 13);
  EXPECT_EQ(kc->actions()[0]->text(), ToQString(SJ(u8" チェック無し 武豊")));
  std::vector<int> types;
  QMenu* cu = MakeCheckHorseTypeMenu(&parent, [&](int t) { types.push_back(t); });
  ASSERT_EQ(cu->actions().size(), 36);
  cu->actions()[35]->trigger();
  // The last of the 36 items sits at index 35 and reports type 35, so a missing or extra entry
  // before it would show here.
  EXPECT_EQ(types, std::vector<int>{35});
}

// A message and a question show a name holding tags as it is.
TEST(QtMessengerTest, MessagesAreShownAsPlainText) {
  QtMessenger messenger(nullptr);
  const std::string hostile = "<img width=400 height=400 src=x>";
  for (const bool ask : {false, true}) {
    // Starts as a value the check rejects, so the test cannot pass unless the callback really saw
    // the box.
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    // Ask and Show block in the box's own event loop. The callback has to be queued before the
    // call, then runs inside that loop and closes the box.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      format = box->textFormat();
      text = box->text();
      box->buttons().front()->click();
    });
    if (ask) {
      messenger.Ask(hostile, Buttons::kYesNo, Answer::kYes);
    } else {
      messenger.Show(hostile, MessageKind::kInformation);
    }
    EXPECT_EQ(format, Qt::PlainText) << ask;
    EXPECT_EQ(text, QString::fromStdString(hostile));
  }
}

// The same-name question of output files: append 0, overwrite 1, cancel 2.
TEST(SaveModeQuestion, DefaultButtonFollowsTheFlagAndEscCancels) {
  QtMessenger messenger(nullptr);
  // A case holds the answer whose button should be the default, the button to press and the answer
  // expected. In the last one Esc must give kCancel although the default is kOverwrite.
  const struct {
    Answer focus;
    const char* press;  // nullptr: Esc
    Answer answer;
  } cases[] = {{Answer::kOverwrite, "上書き", Answer::kOverwrite},
               {Answer::kAppend, "追加", Answer::kAppend},
               {Answer::kOverwrite, nullptr, Answer::kCancel}};
  for (const auto& c : cases) {
    QString focused;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      // Read before the box is closed, because box cannot be used once Ask has returned.
      focused = box->defaultButton()->text();
      if (c.press == nullptr) {
        box->reject();
        return;
      }
      for (QAbstractButton* b : box->buttons()) {
        if (b->text() == QString::fromUtf8(c.press)) b->click();
      }
    });
    EXPECT_EQ(messenger.Ask("f.txt", Buttons::kAppendOverwriteCancel, c.focus), c.answer);
    EXPECT_EQ(focused,
              c.focus == Answer::kOverwrite ? QStringLiteral("上書き") : QStringLiteral("追加"));
  }
}

// Answering a question (here "いいえ") gives the focus back to the control
// that had it, in the dialog the user works in, not to the main window.
TEST(SaveModeQuestion, TheFocusGoesBackToTheControlThatHadIt) {
  QWidget main;
  main.show();
  QtMessenger messenger(&main);
  QDialog dialog(&main);
  auto* edit = new QLineEdit(&dialog);
  // A second field lets the last check tell the very control that had the focus from just any
  // control in the right dialog.
  auto* other = new QLineEdit(&dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(other);
  layout->addWidget(edit);
  dialog.show();
  dialog.activateWindow();
  edit->setFocus();
  // Showing, activating and focusing take effect through events; without this the focus might not
  // yet be on edit and the test would start from a wrong state.
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), edit);
  QWidget* boxParent = nullptr;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    boxParent = box->parentWidget();
    for (QAbstractButton* b : box->buttons()) {
      // Compares only the start, so the caption may carry more after the word, such as a shortcut
      // key.
      if (b->text().startsWith(QStringLiteral("いいえ"))) b->click();
    }
  });
  EXPECT_EQ(messenger.Ask("?", Buttons::kYesNo, Answer::kYes), Answer::kNo);
  QApplication::processEvents();
  // The messenger was built with the main window, yet the box must belong to the dialog in use.
  EXPECT_EQ(boxParent, &dialog);
  EXPECT_EQ(QApplication::focusWidget(), edit);
}

}  // namespace
}  // namespace zelq
