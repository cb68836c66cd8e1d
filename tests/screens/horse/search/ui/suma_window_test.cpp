// The horse search window in a started program, opened from the screens that
// send it horses: a generated card's runners in order, the race-day menu's
// runners with the rest of their lines as work data, the check horses with
// the unregistered ones, keys of no stored horse, and the question before a
// long list closes.
#include "screens/horse/search/ui/suma_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QBrush>
#include <QImage>

#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../racecard/card/ui/card_window_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "devtools/jv_record_builder.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/run_texts.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

class SumaWindowTest : public test::SessionFixture {
 protected:
  // The horse search windows of the workspace (each is its own MDI child).
  static std::vector<TfmSuma*> Suma(AppSession& s) {
    std::vector<TfmSuma*> out;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmSuma*>(sub)) out.push_back(w);
    }
    return out;
  }
  // The newest horse search window, after `act` opened one.
  TfmSuma* Opened(AppSession& s, const std::function<void()>& act) {
    const size_t before = Suma(s).size();
    act();
    test::Settle(s.window());
    const std::vector<TfmSuma*> all = Suma(s);
    return all.size() == before + 1 ? all.back() : nullptr;
  }
  static QAction* Item(QWidget* w, const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); }
  static std::string Keys(TfmSuma* w) {
    std::string keys;
    for (const TXuma& h : w->list().Horses) keys += h.UXCode.view();
    return keys;
  }
};

TEST_F(SumaWindowTest, OpenedFromTheCardTheRaceDayMenuAndTheCheckHorses) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* day = nullptr;
  TMden* card = test::OpenGeneratedCard(s, &day);
  ASSERT_NE(card, nullptr);
  ASSERT_GE(card->card().runnerCount, 2);

  // "出走馬を馬データ検索で一覧(&U)": the runners in horse-number order.
  TfmSuma* w = Opened(s, [&] { Item(card, "mmSuma")->trigger(); });
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  EXPECT_EQ(w->windowTitle(), Q(u8"馬データ検索 [登録馬 対象]"));
  std::string runners;
  for (int i = 0; i < card->card().runnerCount; ++i) runners += card->card().runners[static_cast<size_t>(i)].OUIndex.UXCode.view();
  EXPECT_EQ(Keys(w), runners);
  const int n = card->card().runnerCount;
  EXPECT_EQ(w->statusPanel(1)->text(), Q(u8"合計 ") + QString::number(n) + Q(u8" 頭 / マーク数 0 "));
  EXPECT_EQ(w->statusPanel(2)->text(), Q(u8"ソート状態：無し(読み込み順)"));
  EXPECT_EQ(w->statusPanel(0)->text(), Q(u8"カーソル位置 1 頭目"));
  EXPECT_TRUE(w->grid()->isVisibleTo(w));
  EXPECT_TRUE(w->editMenu()->menuAction()->isEnabled());
  EXPECT_EQ(w->messagePanel()->text(), QString::number(n) + Q(u8" 頭 読み込みました"));
  // Tab 0 shows the name in its second column.
  ASSERT_EQ(w->tabs()->currentIndex(), 0);
  const QString name = w->grid()->model()->index(0, 1).data().toString();
  EXPECT_TRUE(name.contains(ToQString(std::string(card->card().runners[0].OUIndex.UXName.view()).substr(0, 4))))
      << name.toStdString();
  // Row 1 of tab 0 against the stored horse: name, trainer, earned prize,
  // sire, dam and owner.
  {
    std::string um;
    ASSERT_TRUE(Vlm().GetUmaRecordByCode(card->card().runners[0].OUIndex.UXCode.view(), 0, um));
    const jv::UmView v(um);
    auto cell = [&](int column) { return w->grid()->model()->index(0, column).data().toString().trimmed(); };
    auto field = [](std::string_view text) { return ToQString(std::string(text)).trimmed(); };
    // The mark character, then the name.
    EXPECT_TRUE(cell(1).mid(1).startsWith(field(v[jv::Um::Bamei]).left(4))) << cell(1).toStdString();
    EXPECT_TRUE(cell(5).endsWith(field(v[jv::Um::ChokyosiRyakusyo]))) << cell(5).toStdString();
    const int earned = v.Int(jv::Um::RuikeiSyutokuHeichi) / 100;
    if (earned > 0) {
      EXPECT_EQ(cell(7), QString::number(earned));
    } else {
      EXPECT_TRUE(cell(7) == Q(u8"未出走") || cell(7) == "0") << cell(7).toStdString();
    }
    EXPECT_EQ(cell(8), field(v.Text(jv::Um::Ketto3Bamei, 0)));
    EXPECT_EQ(cell(9), field(v.Text(jv::Um::Ketto3Bamei, 1)));
    auto unblanked = [](QString t) { return t.remove(QChar(0x3000)).remove(QChar(' ')); };
    EXPECT_EQ(unblanked(cell(10)), unblanked(field(v[jv::Um::BanusiName])));
  }
  // F4 marks the cursor's horse.
  w->FunctionKey(4);
  EXPECT_EQ(w->statusPanel(1)->text(), Q(u8"合計 ") + QString::number(n) + Q(u8" 頭 / マーク数 1 "));
  EXPECT_TRUE(w->close());  // a short list closes without asking

  // "今回の全レースの全馬を馬データ検索で一覧": each horse with the rest of its line.
  const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
  ASSERT_EQ(menus.size(), 1u);
  TfmSuma* all = Opened(s, [&] { Item(menus[0], "mmSuma")->trigger(); });
  ASSERT_NE(all, nullptr);
  ASSERT_GT(all->list().count(), n);
  const std::string firstRace = day->Day.RaceRows[0].RaceId();
  EXPECT_EQ(all->list().Horses[0].WorkData.substr(0, 1 + firstRace.size() + 4), "[" + firstRace + "01] ");
  EXPECT_EQ(all->list().Horses[0].UXCode, card->card().runners[0].OUIndex.UXCode);
  EXPECT_TRUE(all->close());

  // The check-horse panel's "馬データ検索で一覧": unregistered horses too.
  ASSERT_TRUE(CheckHorses().AddCheckHorse(card->card().runners[1].OUIndex.UXCode.view(), 0));
  TfmSuma* checks = Opened(s, [&] { Item(&s.window(), "pmCULSuma98")->trigger(); });
  ASSERT_NE(checks, nullptr);
  EXPECT_EQ(checks->windowTitle(), Q(u8"馬データ検索 [登録馬+未登録馬 対象]"));
  EXPECT_EQ(Keys(checks), std::string(card->card().runners[1].OUIndex.UXCode.view()));
}

TEST_F(SumaWindowTest, KeysOfNoStoredHorseLeaveAnEmptyList) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmSuma* w = Opened(s, [&] { s.vlm().Screens().Call(SendToSumaReq{"2199999921999998", false}); });
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->list().count(), 0);
  EXPECT_FALSE(w->grid()->isVisibleTo(w));
  EXPECT_TRUE(w->emptyText()->isVisibleTo(w));
  EXPECT_EQ(w->emptyText()->text(), Q(u8"データがありません"));
  for (QMenu* m : {w->editMenu(), w->searchMenu(), w->toolMenu()}) {
    EXPECT_FALSE(m->menuAction()->isEnabled()) << m->title().toStdString();
  }
  EXPECT_EQ(w->statusPanel(1)->text(), Q(u8"合計 0 頭 / マーク数 0 "));
  EXPECT_EQ(w->messagePanel()->text(), Q(u8"見つかりませんでした"));
  // The list-file reader answers the number it listed.
  EXPECT_EQ(s.vlm().Screens().Call(SendListToSumaReq{"21999999 x\r\n", false}), 0);
}

TEST_F(SumaWindowTest, ALongListAsksBeforeItCloses) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmSuma* w = Opened(s, [&] { s.vlm().Screens().Call(SendToSumaReq{"", false}); });
  ASSERT_NE(w, nullptr);
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240501").Set("KettoNum", "2021100001");
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(w->list().AddHorseRecord(b.record()));
  w->list().NoCloseConfirm = false;
  const size_t said = messenger_.texts().size();
  messenger_.Script(Answer::kNo);
  EXPECT_FALSE(w->close());
  ASSERT_EQ(messenger_.texts().size(), said + 1);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"馬データ検索を終了しますか？"));
  messenger_.Script(Answer::kYes);
  EXPECT_TRUE(w->close());
}

// The grid's delegate paints the stripes on rows 2, 4, 6 in both display
// directions; the edit text answers the comment request only for comment
// items.
TEST_F(SumaWindowTest, StripesInBothDirectionsAndTheCommentRequest) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmSuma* w = Opened(s, [&] { s.vlm().Screens().Call(SendToSumaReq{"", false}); });
  ASSERT_NE(w, nullptr);
  // Six horses: in descending display row r shows entry 7 - r, of the other parity.
  for (int i = 1; i <= 6; ++i) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240501").Set("KettoNum", "202110000" + std::to_string(i)).Set("Bamei", SJ(u8"シマウマ"));
    ASSERT_TRUE(w->list().AddHorseRecord(b.record()));
  }
  w->ApplyLayout();
  w->UpdateRowCount();
  w->UpdateControls();
  w->resize(900, 500);
  test::Settle(s.window());
  ASSERT_TRUE(w->grid()->isVisible());
  QAction* stripes = Item(w, "mmUseStripe");
  ASSERT_NE(stripes, nullptr);
  if (!stripes->isChecked()) stripes->trigger();
  int badge = -1, name = -1;
  for (int c = 0; c < w->model()->columnCount(); ++c) {
    if (w->model()->ItemAt(c) == 2) badge = c;
    if (w->model()->ItemAt(c) == 1) name = c;
  }
  ASSERT_GE(badge, 0);
  ASSERT_GE(name, 0);
  for (bool ascending : {true, false}) {
    w->list().SortAscending = ascending;
    w->model()->Reset();
    test::Settle(s.window());
    // Row 1 shows the first entry, or the last when descending.
    EXPECT_EQ(w->model()->HorseAt(w->model()->index(0, name))->UXCode.view(), ascending ? "21100001" : "21100006");
    const QImage shown = w->grid()->viewport()->grab().toImage();
    for (int row = 1; row <= 6; ++row) {
      const QColor want = ToQColor(GridBgColor(row % 2 == 0));
      const QModelIndex at = w->model()->index(row - 1, badge);
      EXPECT_EQ(at.data(Qt::BackgroundRole).value<QBrush>().color(), want) << row;
      // The badge column has no text: its middle is the background.
      const QRect cell = w->grid()->visualRect(at);
      EXPECT_EQ(shown.pixelColor(cell.center()), want) << "row " << row << (ascending ? " ascending" : " descending");
    }
  }
  // The edit text: the name without its blanks, nothing for the comment request.
  EXPECT_EQ(w->model()->dgSuma1GetEditText(name, 1, ""), SJ(u8"シマウマ"));
  EXPECT_EQ(w->model()->dgSuma1GetEditText(name, 1, SumaCommentRequest()), "");
  EXPECT_EQ(w->model()->dgSuma1GetEditText(name, 7, ""), "");  // beyond the list
  w->list().NoCloseConfirm = true;
}

}  // namespace
}  // namespace zelq
