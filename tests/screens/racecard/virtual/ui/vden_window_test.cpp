// The virtual race card maker's window on the offscreen platform, opened
// from the main menu of a started program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "../../../../app/ui/session_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/racecard/virtual/ui/vden_window.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/racecard/virtual/vden_file.h"

namespace zelq {
namespace {

class TfmVdenWindowTest : public test::SessionFixture {
 protected:
  // The maker opened by the main menu's "仮想出馬表(&V)".
  static TfmVden* OpenMaker(AppSession& s) {
    QAction* item = s.window().findAction(QStringLiteral("mmVden"));
    if (item == nullptr) return nullptr;
    item->trigger();
    test::Settle(s.window());
    const std::vector<TfmVden*> makers = Windows<TfmVden>(s);
    return makers.size() == 1 ? makers[0] : nullptr;
  }
  // A drag entering the window and dropped.
  static void Drop(QWidget* w, const QMimeData& data) {
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    QApplication::processEvents();
  }
  // A horse entered in the entry panel opened with F3.
  static void EnterHorse(TfmVden* w, const char8_t* name, const char* weight) {
    Press(w->grid(), Qt::Key_F3);
    ASSERT_TRUE(w->entryPanel()->isVisible());
    w->nameBox()->setEditText(Q(name));
    w->weightBox()->setText(QString::fromLatin1(weight));
    w->okButton()->click();
    QApplication::processEvents();
  }
};

TEST_F(TfmVdenWindowTest, ThreeHorsesEnteredMakeAVirtualCardOfThreeRunners) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmVden* w = OpenMaker(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"仮想出馬表作成"));
  EXPECT_FALSE(w->grid()->isVisible());  // "出走馬未登録" until a horse is listed
  EnterHorse(w, u8"カソウイチ", "550");
  EnterHorse(w, u8"カソウニ", "540");
  EnterHorse(w, u8"カソウサン", "560");
  ASSERT_EQ(w->grid()->rowCount(), 3);
  EXPECT_TRUE(w->grid()->isVisible());
  EXPECT_EQ(w->grid()->item(1, 4)->text(), QStringLiteral(" 54.0"));
  EXPECT_EQ(w->countLabel()->text(), Q(u8" 計 3 頭 / ﾏｰｸ数 0"));
  EXPECT_EQ(w->sortLabel()->text(), Q(u8" ソート状態:無し(読み込み順)"));
  // "OK" hid the panel; F2 edits the horse at the cursor (the last one
  // added), and Escape hides the panel first.
  EXPECT_FALSE(w->entryPanel()->isVisible());
  Press(w->grid(), Qt::Key_F2);
  ASSERT_TRUE(w->entryPanel()->isVisible());
  EXPECT_EQ(w->nameBox()->currentText(), Q(u8"カソウサン"));
  EXPECT_EQ(w->weightBox()->text(), QStringLiteral("560"));
  Press(w->nameBox(), Qt::Key_Escape);
  EXPECT_FALSE(w->entryPanel()->isVisible());
  EXPECT_EQ(Windows<TfmVden>(s).size(), 1u);

  Press(w->grid(), Qt::Key_F10);
  test::Settle(s.window());
  const std::vector<TMden*> cards = Windows<TMden>(s);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->card().kind, kCardVirtual);
  EXPECT_EQ(cards[0]->card().runnerCount, 3);
  EXPECT_EQ(cards[0]->card().runners[1].OUFutan, 540);
  EXPECT_EQ(cards[0]->card().parentNode, w->node());
  // F6: the card analysis of the three, under the maker's node; and the
  // virtual card's own "出馬表分析".
  for (const bool fromCard : {false, true}) {
    if (fromCard) {
      cards[0]->findChild<QAction*>(QStringLiteral("mmAden"))->trigger();
    } else {
      // The maker on top again (the card took the front).
      s.window().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
      test::Settle(s.window());
      Press(w->grid(), Qt::Key_F6);
    }
    test::Settle(s.window());
    std::vector<TfmAden*> analyses;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* a = qobject_cast<TfmAden*>(sub)) analyses.push_back(a);
    }
    ASSERT_EQ(analyses.size(), 1u)
        << fromCard << " " << (messenger_.texts().empty() ? "" : messenger_.texts().back());
    const CardAnalysis& a = analyses[0]->core();
    EXPECT_EQ(a.CardSource, kAdenVirtualCard);
    ASSERT_EQ(a.RunnerCount(), 3);
    EXPECT_EQ(a.Runners[1].Futan, 540);
    EXPECT_EQ(a.Runners[2].Umaban, 3);
    EXPECT_EQ(s.vlm().History.Find(analyses[0]->node())->parent,
              fromCard ? cards[0]->card().ownNode : w->node());
    analyses[0]->close();
    test::Settle(s.window());
  }

  // Escape in the grid's pop-up closes the pop-up only.
  w->gridMenu()->popup(w->grid()->mapToGlobal(QPoint(5, 5)));
  QApplication::processEvents();
  const size_t said = messenger_.texts().size();
  Press(w->gridMenu(), Qt::Key_Escape);
  EXPECT_FALSE(w->gridMenu()->isVisible());
  EXPECT_EQ(messenger_.texts().size(), said);
  // Closing a maker with horses asks first; No keeps it.
  messenger_.Script(Answer::kNo);
  w->CloseWindow();
  QApplication::processEvents();
  EXPECT_EQ(Windows<TfmVden>(s).size(), 1u);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8" 仮想出馬表作成を終了しますか？  "));
}

TEST_F(TfmVdenWindowTest, HorseListsAndDroppedFilesFillTheMaker) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  // The horse lists' opener: names and keys.
  DispVdenMakerReq req;
  req.names = {SJ(u8"本命 カソウイチ"), SJ(u8"カソウニ")};
  ASSERT_TRUE(s.vlm().Screens().Call(req, {0, &s.window()}));
  test::Settle(s.window());
  std::vector<TfmVden*> makers = Windows<TfmVden>(s);
  ASSERT_EQ(makers.size(), 1u);
  TfmVden* w = makers[0];
  EXPECT_EQ(w->grid()->rowCount(), 2);

  // A file dropped on the window is read as a virtual-card text.
  VdenMaker saved;
  saved.inputs.place = 9;
  for (const char8_t* n : {u8"カソウイチ", u8"カソウニ", u8"カソウサン"})
    saved.AddHorseByName(detail::SjisFromU8(n));
  const std::filesystem::path file = dir_ / "vden.txt";
  std::ofstream(file, std::ios::binary) << VdenFileText(saved);
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
  Drop(w, mime);
  EXPECT_EQ(w->grid()->rowCount(), 3);
  EXPECT_EQ(w->maker().inputs.place, 9);
  EXPECT_TRUE(w->fileLabel()->text().startsWith(Q(u8"読込ﾌｧｲﾙ名 : ")));

  // A dropped horse name is added; Ctrl+M marks the horse at the cursor.
  QMimeData name;
  name.setText(Q(u8"カソウヨン"));
  Drop(w, name);
  ASSERT_EQ(w->grid()->rowCount(), 4);
  w->grid()->setCurrentCell(3, 1);
  w->gridMenu()->findChild<QAction*>(QStringLiteral("pmMark"))->trigger();
  EXPECT_TRUE(w->maker().entries[3].marked());
  EXPECT_EQ(w->countLabel()->text(), Q(u8" 計 4 頭 / ﾏｰｸ数 1"));

  // A click on a column title sorts by it; a second one reverses the rows.
  emit w->grid()->horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(w->sortLabel()->text(), Q(u8" ソート状態:馬名順(昇順)"));
  const QString first = w->grid()->item(0, 1)->text();
  emit w->grid()->horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(w->sortLabel()->text(), Q(u8" ソート状態:馬名順(降順)"));
  EXPECT_EQ(w->grid()->item(3, 1)->text(), first);
}

}  // namespace
}  // namespace zelq
