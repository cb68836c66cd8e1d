// The simulation's condition dialog on the offscreen platform, opened with
// F6 from the simulation window of a started program over a generated
// season: the refusal of the defaults, the style menu, horses A and B by
// popularity through the range dialog, group C by popularity, the run over
// a month checked against the stored popularities, the page and choices
// kept for the next opening, and the range dialog cancelled after a change.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <map>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/ui/dlog_date_edit8.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/simulation/ui/simx_window.h"
#include "screens/simulation/ui/simx_srsimx_window.h"
#include "simx_window_helpers.h"

namespace zelq {
namespace {

QColor Background(const QWidget* w) { return w->palette().color(w->backgroundRole()); }

TEST(TfmSrsimxWindowTest, TheDialogSetsTheRuleThatTheRunBuysWith) {
  test::StartedProgram program;
  program.window().resize(1400, 900);
  program.window().show();
  const std::string last = program.RegisterSmallSeason();
  ASSERT_EQ(last.size(), 6u);
  TVLM& v = program.vlm();
  TfmSIMX* w = test::OpenSimulation(program);
  ASSERT_NE(w, nullptr);

  // The defaults hold no bet: the message, the bet page, still open; the
  // race page's controls along the way.
  bool refused = false;
  test::AnswerModal<TfmSRSIMX>([&](TfmSRSIMX* d) {
    EXPECT_EQ(d->windowTitle(), Q(u8"馬券シミュレーション・検索条件の設定"));
    EXPECT_EQ(d->page(), 0);
    // As large as its content, as far as the screen has room (with a frame).
    const QRect screen = d->screen()->availableGeometry();
    EXPECT_GE(d->width(), std::min(d->sizeHint().width(), screen.width() - 40));
    EXPECT_GE(d->height(), std::min(d->sizeHint().height(), screen.height() - 80));
    // It asks for the whole of both pages, which fits a screen of 1600x1000
    // (with a frame); on such a screen neither page scrolls.
    const QSize whole = d->sizeHint();
    EXPECT_LE(whole.width(), 1600 - 20);
    EXPECT_LE(whole.height(), 1000 - 60);
    auto* pages = d->findChild<QTabWidget*>("pcSimx");
    ASSERT_NE(pages, nullptr);
    for (int page : {1, 0}) {
      d->setPage(page);
      test::Settle(*d);
      auto* scroll = qobject_cast<QScrollArea*>(pages->currentWidget());
      ASSERT_NE(scroll, nullptr);
      const QSize content = scroll->widget()->sizeHint();
      EXPECT_GT(whole.width(), content.width()) << page;
      EXPECT_GT(whole.height(), content.height()) << page;
      if (screen.width() >= 1600 && screen.height() >= 1000) {
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << page;
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << page;
      }
    }
    QLabel* kyori = d->label("lbKyori");
    const QColor normal = Background(kyori);
    d->spin("speKyoriLow")->setValue(1200);
    d->spin("speKyoriHigh")->setValue(1600);
    EXPECT_EQ(Background(kyori), QColor(0, 255, 255));
    d->button("spbKyoriAll")->click();
    EXPECT_EQ(Background(kyori), normal);
    // Each favourite position's reset changes its own row only.
    bool first = false, second = false;
    test::AnswerRange(QStringLiteral("1.5"), QStringLiteral("3.0"), &first);
    d->button("spbONinOdds1Input")->click();
    test::AnswerRange(QStringLiteral("2.0"), QStringLiteral("8.0"), &second);
    d->button("spbONinOdds2Input")->click();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(d->label("lbONinOddsValue2")->text(), Q(u8"2.0～8.0"));
    d->button("spbONinOdds2All")->click();
    EXPECT_EQ(d->label("lbONinOddsValue1")->text(), Q(u8"1.5～3.0"));
    EXPECT_EQ(d->label("lbONinOddsValue2")->text(), Q(u8"0.0～9999.9"));
    EXPECT_EQ(Background(d->label("lbONinOdds2")), normal);
    EXPECT_EQ(Background(d->label("lbONinOdds1")), QColor(0, 255, 255));
    d->button("spbONinOdds1All")->click();
    // Both index choices move together.
    d->combo("cbxExtIndex2")->setCurrentIndex(1);
    EXPECT_EQ(d->combo("cbxExtIndex")->currentText(), Q(u8" T : 対戦型マイニング"));
    d->combo("cbxExtIndex")->setCurrentIndex(0);
    const size_t said = program.messenger().texts().size();
    d->button("btnOK")->click();
    ASSERT_EQ(program.messenger().texts().size(), said + 1);
    EXPECT_EQ(program.messenger().texts().back(), SJ(kSimxNoBetText));
    EXPECT_EQ(d->page(), 1);
    EXPECT_TRUE(d->isVisible());
    refused = true;
    d->button("btnCancel")->click();
  });
  w->DoFunctionKey(6);
  test::Settle(program.window());
  ASSERT_TRUE(refused);
  EXPECT_EQ(w->screen().RowCount(), 0);

  // "３連単　A→B→C(DE)流し/マルチ", A the favourite, B the second, C the
  // third to sixth favourites, over one month.
  bool ran = false;
  test::AnswerModal<TfmSRSIMX>([&](TfmSRSIMX* d) {
    // The page left last.
    EXPECT_EQ(d->page(), 1);
    QMenu* menu = d->StyleMenu();
    QAction* style = menu->findChild<QAction*>(QStringLiteral("pmStyle784"));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->text(), Q(u8"３連単　A→B→C(DE)流し/マルチ"));
    // Three columns: the quinella and the trio start the second and third.
    EXPECT_EQ(style->parent()->objectName(), QStringLiteral("pmStyleColumn2"));
    auto* second = menu->findChild<QMenu*>(QStringLiteral("pmStyleColumn1"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->actions().first()->objectName(), QStringLiteral("pmStyle0"));
    auto* third = menu->findChild<QMenu*>(QStringLiteral("pmStyleColumn2"));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->actions().first()->objectName(), QStringLiteral("pmStyle660"));
    style->trigger();
    EXPECT_EQ(d->combo("cbxFoType")->currentIndex(), kSimxTrifecta);
    EXPECT_EQ(d->combo("cbxStyle4")->currentIndex(), 4);
    EXPECT_TRUE(d->combo("cbxMulti3")->isVisibleTo(d));
    EXPECT_EQ(d->combo("cbxMulti3")->currentIndex(), 0);
    EXPECT_FALSE(d->check("ckbMulti")->isVisibleTo(d));
    EXPECT_TRUE(d->StyleMenu()->findChild<QAction*>(QStringLiteral("pmStyle784"))->isChecked());
    bool a = false, b = false;
    d->check("ckbNinkiA")->setChecked(true);
    EXPECT_TRUE(d->button("spbNinkiAInput")->isEnabled());
    test::AnswerRange(QStringLiteral("1"), QStringLiteral("1"), &a);
    d->button("spbNinkiAInput")->click();
    d->check("ckbNinkiB")->setChecked(true);
    test::AnswerRange(QStringLiteral("2"), QStringLiteral("2"), &b);
    d->button("spbNinkiBInput")->click();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(d->label("lbNinkiAValue")->text(), Q(u8"1人気～1人気"));
    EXPECT_EQ(d->combo("cbxHimoStyleC")->currentIndex(), 0);
    QListWidget* c = d->list("lbxNinkiC");
    for (int i = 2; i <= 5; ++i) c->item(i)->setSelected(true);
    test::AnswerModal<TfmDlogS1>([&](TfmDlogS1* r) {
      r->item(3)->click();
      r->startEdit()->setDate("20" + last);
      r->monthsEdit()->setValue(1);
      r->button("spbExecute")->click();
      ran = true;
    });
    d->button("btnOK")->click();
  });
  w->DoFunctionKey(6);
  test::Settle(program.window());
  ASSERT_TRUE(ran);
  const SimxScreen& s = w->screen();
  EXPECT_EQ(s.run().Bet.FoType, kSimxTrifecta);
  EXPECT_EQ(s.run().Bet.FoStyle, 84);
  EXPECT_EQ(s.run().Bet.C.Ninki, 0x78u);
  ASSERT_GT(s.RowCount(), 0) << (program.messenger().texts().empty()
                                     ? std::string()
                                     : program.messenger().texts().back());
  int bought = 0;
  for (const TSimxData& row : s.run().Rows) {
    SCOPED_TRACE(row.RaceKey());
    std::map<int, int> ninki;
    for (int h = 1; h <= row.Tosu; ++h) {
      const std::string se = v.GetJraRaceData(row.RaceKey(), h);
      if (se.empty()) continue;
      const jv::SeView runner(se);
      ninki[runner.Int(jv::Se::Umaban)] = runner.Int(jv::Se::Ninki);
    }
    EXPECT_LE(row.Tickets.size(), 4u);
    EXPECT_EQ(row.TicketCount, row.Tickets.size());
    for (const TSimxTicket& t : row.Tickets) {
      EXPECT_EQ(t.Kind, 7);
      EXPECT_EQ(ninki[t.Uma1], 1);
      EXPECT_EQ(ninki[t.Uma2], 2);
      EXPECT_GE(ninki[t.Uma3], 3);
      EXPECT_LE(ninki[t.Uma3], 6);
    }
    bought += static_cast<int>(row.Tickets.size());
  }
  EXPECT_GT(bought, 0);

  // F6 again: the bet page with the same choices. Then C without the sixth
  // favourite, confirmed, and the range dialog cancelled: the new rule and
  // the old rows.
  const int rows = s.RowCount();
  const std::vector<TSimxTicket> firstTickets = s.run().Rows[0].Tickets;
  bool again = false;
  test::AnswerModal<TfmSRSIMX>([&](TfmSRSIMX* d) {
    EXPECT_EQ(d->page(), 1);
    EXPECT_EQ(d->combo("cbxFoType")->currentIndex(), kSimxTrifecta);
    EXPECT_EQ(d->combo("cbxStyle4")->currentIndex(), 4);
    EXPECT_TRUE(d->check("ckbNinkiA")->isChecked());
    EXPECT_TRUE(d->check("ckbNinkiB")->isChecked());
    EXPECT_EQ(d->label("lbNinkiBValue")->text(), Q(u8"2人気～2人気"));
    QListWidget* c = d->list("lbxNinkiC");
    for (int i = 0; i < c->count(); ++i) EXPECT_EQ(c->item(i)->isSelected(), i >= 2 && i <= 5) << i;
    c->item(5)->setSelected(false);
    test::AnswerModal<TfmDlogS1>([&](TfmDlogS1* r) {
      again = true;
      r->reject();
    });
    d->button("btnOK")->click();
  });
  w->DoFunctionKey(6);
  test::Settle(program.window());
  ASSERT_TRUE(again);
  EXPECT_EQ(s.run().Bet.C.Ninki, 0x38u);
  EXPECT_EQ(s.RowCount(), rows);
  EXPECT_EQ(s.run().Rows[0].Tickets, firstTickets);

  // Cancel returns nothing.
  test::AnswerModal<TfmSRSIMX>([](TfmSRSIMX* d) {
    d->list("lbxNinkiC")->item(0)->setSelected(true);
    d->button("btnCancel")->click();
  });
  w->DoFunctionKey(6);
  test::Settle(program.window());
  EXPECT_EQ(s.run().Bet.C.Ninki, 0x38u);

  // With ZELQ_SCREENSHOT_DIR set, its document's picture.
  if (const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR"); !shots.isEmpty()) {
    test::AnswerModal<TfmSRSIMX>([shots](TfmSRSIMX* d) {
      d->resize(1100, 820);
      test::Settle(*d);
      d->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/simulation-conditions.png"));
      d->button("btnCancel")->click();
    });
    w->DoFunctionKey(6);
    test::Settle(program.window());
  }
  w->screen().ClearRows();
  w->close();
  test::Settle(program.window());
}

}  // namespace
}  // namespace zelq
