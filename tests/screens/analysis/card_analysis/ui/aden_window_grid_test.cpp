// The card analysis's grids in the started program over a generated day:
// the columns take the settings' extra column width, and a cell asked for
// all its roles at once answers as it does role by role.
#include <gtest/gtest.h>

#include <QModelRoleData>
#include <QTableView>
#include <array>

#include "aden_window_fixture.h"
#include "app/tvlm.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"

namespace zelq {
namespace {

TEST(TfmAdenGridWindowTest, ColumnsTakeTheExtraWidthAndACellAnswersEveryRoleAtOnce) {
  test::StartedProgram p;
  p.window().show();
  p.vlm().MainWindow.CellSize = 9;
  TfmAden* w = test::OpenDayCardAnalysis(p);
  ASSERT_NE(w, nullptr);
  w->tabs()->setCurrentIndex(0);
  test::Settle(p.window());
  for (QTableView* g : {w->fixedGrid(), w->grid()}) {
    const auto* m = static_cast<const AdenRowsModel*>(g->model());
    const int unit = g->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    ASSERT_GT(m->columnCount(), 2);
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(g->columnWidth(c), AdenItemWidth(m->ItemOf(c)) * unit + 9 + 4) << c;
    }
  }
  // Every role of a request filled from the one cell, the others left to data().
  QAbstractItemModel* m = w->grid()->model();
  ASSERT_GT(m->rowCount(), 0);
  for (int c = 0; c < m->columnCount(); ++c) {
    const QModelIndex index = m->index(0, c);
    std::array<QModelRoleData, 4> roles = {
        QModelRoleData(Qt::ForegroundRole), QModelRoleData(Qt::DisplayRole),
        QModelRoleData(Qt::FontRole), QModelRoleData(Qt::BackgroundRole)};
    m->multiData(index, roles);
    for (const QModelRoleData& r : roles) {
      EXPECT_EQ(r.data(), m->data(index, r.role())) << c << " " << r.role();
    }
    EXPECT_EQ(roles[1].data().toString(), m->data(index, Qt::DisplayRole).toString());
  }
  w->close();
  test::Settle(p.window());
}

}  // namespace
}  // namespace zelq
