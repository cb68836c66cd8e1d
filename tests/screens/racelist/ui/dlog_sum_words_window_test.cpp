// The comment-word kinds of the race list's tally on the offscreen platform
// in a started program over a generated season: race comments written
// through the comment editor, the word list written through "[設定]
// 集計文字列リストの指定", then "その他▼" > "コメント内文字列" >
// "レースコメント"; a second save of the list rebuilds the kind on show.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/text_edit_dialog.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"
#include "store/os_ud.h"
#include "userdata/comment_edit.h"
#include "userdata/ui/comment_edit_dialog.h"

namespace zelq {
namespace {

class DlogSumWordsWindowTest : public test::SessionFixture {
 protected:
  template <class Dialog>
  static void WhenShown(std::function<void(Dialog*)> act) {
    QTimer::singleShot(0, [act] {
      auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      act(d);
    });
  }
  static QMenu* ButtonMenu(DlogSumView* view, const char8_t* button) {
    for (QToolButton* b : view->findChildren<QToolButton*>()) {
      if (b->text() == Q(button) && b->menu() != nullptr) return b->menu();
    }
    return nullptr;
  }
  // The word list through the settings command of the submenu.
  static void SaveWords(QMenu* words, const std::string& text) {
    WhenShown<TextEditDialog>([text](TextEditDialog* d) {
      d->editor()->setPlainText(QString::fromLatin1(text.c_str()));
      d->accept();
    });
    test::MenuItem(words, u8"[設定] 集計文字列リストの指定")->trigger();
  }
};

TEST_F(DlogSumWordsWindowTest, RaceCommentsCountedByTheWordsOfTheList) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreRaceSeason(s.vlm());

  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_FALSE(rows.empty());

  // Two races with a comment each, written in the comment editor.
  std::vector<std::string> races;
  for (const OS_UD& r : rows) {
    const std::string k = RunRaceKey(r);
    if (races.empty() || races.back() != k) races.push_back(k);
  }
  ASSERT_GE(races.size(), 2u);
  const char* comments[] = {"good pace", "slow pace"};
  for (int i = 0; i < 2; ++i) {
    const QString text = QString::fromLatin1(comments[i]);
    WhenShown<CommentEditDialog>([text](CommentEditDialog* d) {
      d->memo()->setPlainText(text);
      d->accept();
    });
    ASSERT_EQ(EditComment(races[static_cast<size_t>(i)], "", kEditRace), 1);
  }
  std::map<std::string, int64_t> runners;
  for (const OS_UD& r : rows) {
    if (RunDidNotStart(r)) continue;
    const std::string k = RunRaceKey(r);
    if (k == races[0]) ++runners["good"];
    if (k == races[1]) ++runners["slow"];
  }

  DlogSumView* view = w->sumView();
  const SumEngine& e = view->engine();
  QMenu* other = ButtonMenu(view, u8"その他▼");
  ASSERT_NE(other, nullptr);
  QAction* sub = test::MenuItem(other, u8"コメント内文字列");
  ASSERT_NE(sub, nullptr);
  ASSERT_NE(sub->menu(), nullptr);
  QMenu* words = sub->menu();
  SaveWords(words, "good\nslow\n");
  test::Settle(s.window());

  test::MenuItem(words, u8"レースコメント")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 149);
  std::map<std::string, int64_t> got;
  for (const TDLDosu& g : e.groups) got[g.key] = g.Runs();
  EXPECT_EQ(got, (std::map<std::string, int64_t>{{"good", runners["good"]}, {"slow", runners["slow"]}}));
  EXPECT_EQ(view->grid()->rowCount(), 2);

  // A save of the list rebuilds the kind on show.
  SaveWords(words, "pace\n");
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 149);
  ASSERT_EQ(e.groups.size(), 1u);
  EXPECT_EQ(e.groups[0].key, "pace");
  EXPECT_EQ(e.groups[0].Runs(), runners["good"] + runners["slow"]);

  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
}

}  // namespace
}  // namespace zelq
