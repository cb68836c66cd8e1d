// The silks panel on the offscreen platform.
#include "screens/racecard/ui/silks_panel_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QTableView>

#include "foundation/code_colors.h"
#include "screens/racecard/race_card.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Builds a three-runner card, shows the silks panel over it and reads back sizes, painted pixels
// and the owner callback. Rgb unpacks a Color whose lowest byte is red, so that WakuColor values
// can be compared with pixels of a grabbed image. The steps share one view, so the closing double
// click depends on the reversed order set before it.
QColor Rgb(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

TEST(SilksPanelViewTest, ColumnsSizesAndFrameColours) {
  test::TestVlm env;
  RaceCard card;
  for (int n = 1; n <= 3; ++n) {
    O_UD r;
    r.OUUmaban = static_cast<uint8_t>(n);
    // Frames 3, 4 and 5 and owners 101 to 103 differ per runner, so a colour or a code tells which
    // runner a column shows.
    r.OUWakuban = static_cast<uint8_t>(n + 2);
    r.OUOwnrCode = 100 + n;
    for (auto& m : r.OUUmaMark) m = "  ";
    card.runners.push_back(r);
  }
  card.runnerCount = 3;
  SilksPanelView view(card);
  view.smallBox()->setChecked(false);
  view.resize(400, 200);
  view.show();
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
  EXPECT_EQ(image.pixelColor(r.left() + 3, r.top() + 3), Rgb(WakuColor(3)));
  view.reverseBox()->setChecked(true);
  QApplication::processEvents();
  image = view.grid()->viewport()->grab().toImage();
  EXPECT_EQ(image.pixelColor(r.left() + 3, r.top() + 3), Rgb(WakuColor(5)));

  // Double click on the silks opens the owner of that column's runner.
  int owner = 0;
  view.openOwner = [&](int code) { owner = code; };
  // The order is still reversed: column 0 is runner 3, whose owner is 100 + 3 = 103.
  emit view.grid()->doubleClicked(view.grid()->model()->index(1, 0));
  EXPECT_EQ(owner, 103);
}

}  // namespace
}  // namespace zelq
