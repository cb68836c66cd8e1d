// The silks panel of a card window in the started program, on the offscreen
// platform.
#include "foundation/ui/qt_color.h"
#include "screens/racecard/card/ui/card_silks_panel_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QTableView>

#include "foundation/code_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_race_card.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "card_window_fixture.h"
#include "register_screens.h"

namespace zelq {
namespace {


class SilksPanelViewTest : public test::SessionFixture {};

TEST_F(SilksPanelViewTest, ColumnsSizesAndFrameColours) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);  // 京都 10R, 3 runners
  ASSERT_NE(w, nullptr);
  const RaceCard& card = w->card();
  ASSERT_EQ(card.runnerCount, 3);
  const int firstFrame = card.runners[0].OUWakuban;
  const int lastFrame = card.runners[2].OUWakuban;
  ASSERT_NE(WakuColor(firstFrame), WakuColor(lastFrame));
  if (w->bottomArea()->isHidden()) w->ToggleBottomArea();
  SilksPanelView& view = *w->silksPanel();
  view.smallBox()->setChecked(false);
  QApplication::processEvents();
  EXPECT_EQ(view.grid()->model()->columnCount(), 3);
  EXPECT_EQ(view.grid()->rowHeight(1), 53);
  EXPECT_EQ(view.grid()->columnWidth(0), 53);
  view.smallBox()->setChecked(true);
  EXPECT_EQ(view.grid()->rowHeight(1), 34);
  EXPECT_EQ(view.grid()->rowHeight(0), 14);
  EXPECT_EQ(view.grid()->columnWidth(2), 43);

  // Row 0 on the frame colours; with "逆" the first column shows runner 3.
  QApplication::processEvents();
  QImage image = view.grid()->viewport()->grab().toImage();
  QRect r = view.grid()->visualRect(view.grid()->model()->index(0, 0));
  EXPECT_EQ(image.pixelColor(r.left() + 3, r.top() + 3), ToQColor(WakuColor(firstFrame)));
  view.reverseBox()->setChecked(true);
  QApplication::processEvents();
  image = view.grid()->viewport()->grab().toImage();
  EXPECT_EQ(image.pixelColor(r.left() + 3, r.top() + 3), ToQColor(WakuColor(lastFrame)));

  // Double click on the silks opens the owner of that column's runner: the
  // fixture stores no owners, so the owner window names the code it missed.
  const size_t before = messenger_.texts().size();
  emit view.grid()->doubleClicked(view.grid()->model()->index(1, 0));
  ASSERT_EQ(messenger_.texts().size(), before + 1);
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"コード [") + StrFormat("%6.6d", card.runners[2].OUOwnrCode) + SJ(u8"] の馬主データがありません"));
}

}  // namespace
}  // namespace zelq
