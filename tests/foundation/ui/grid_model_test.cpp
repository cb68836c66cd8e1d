/*
 * Checks how a table model turns a grid source into answers for Qt's item views. A small source
 * with one fully marked cell feeds the model, and the tests read it back role by role through
 * indexes and header data. Unset marks must come back as invalid values, which leaves the choice
 * to the view. Further tests cover the hooks that a window can put before or beside the cell's own
 * answers, a reset around a change of the source, and the variant that lets chosen columns be
 * dragged.
 */
#include "foundation/ui/grid_model.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QMimeData>
#include <memory>

#include "foundation/grid_shape.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/grid_drag_model.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// Two rows of three columns; row 1 column 2 carries every mark a cell has.
class TwoRows : public GridSource {
 public:
  int RowCount() const override { return 2; }
  int ColumnCount() const override { return 3; }
  std::optional<GridCell> TitleCell(int column) const override {
    if (!titled) return std::nullopt;
    // Colours are written as 0xBBGGRR, so this is white text on blue, not on red.
    return ColouredCell(column == 0 ? SJ(u8"馬名") : "T", 0xFFFFFF, 0xFF0000);
  }
  GridCell Cell(int row, int column) const override {
    GridCell c;
    c.text = std::to_string(row) + ":" + std::to_string(column);
    if (row == 1 && column == 2) {
      c.font = 0x0000FF;  // red
      c.back = 0x00FFFF;  // yellow
      c.align = GridAlign::kRight;
      c.uiGothic = c.bold = c.textTop = true;
      c.badge = "B";
      c.badgeBack = 0x00FF00;
    }
    return c;
  }
  // An empty hint means none: the model then gives no tooltip value at all.
  std::string Hint(int row, int column) const override {
    return row == 0 && column == 0 ? "hint" : "";
  }
  // Only row 1, column 0 has an edit text. Without a value the edit role stays invalid, and this
  // is also the text that a drag carries.
  std::optional<std::string> EditText(int row, int column) const override {
    if (row == 1 && column == 0) return "edit";
    return std::nullopt;
  }
  // A test may switch this off while a model is in use; the next title query already sees it,
  // without a reset.
  bool titled = true;
};

TEST(GridModelTest, ShowsTheSourcesCountsCellsAndTitles) {
  TwoRows source;
  GridModel model(source, nullptr);
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.columnCount(), 3);
  // Views ask for the children of a cell too, and a count other than 0 would make the table look
  // like a tree.
  EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);  // a table: no children
  EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("0:1"));
  EXPECT_EQ(FromQString(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString()),
            SJ(u8"馬名"));
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
            QColor(0, 0, 0xFF));
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
            QColor(Qt::white));
  EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
  // Without titles the view numbers the columns.
  source.titled = false;
  // Without a title the answer is the section number counted from 1, so column 0 gives 1.
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toInt(), 1);
}

TEST(GridModelTest, UnsetColoursAndMarksAnswerNothing) {
  TwoRows source;
  GridModel model(source, nullptr);
  const QModelIndex plain = model.index(0, 1);
  // The list mixes Qt's roles with the grid's own, and the casts give the loop one common type.
  for (int role : {int(Qt::ForegroundRole), int(Qt::BackgroundRole), int(Qt::TextAlignmentRole),
                   int(Qt::ToolTipRole), int(Qt::EditRole), int(grid_role::kBadgeText),
                   int(Qt::DecorationRole)}) {
    EXPECT_FALSE(plain.data(role).isValid()) << role;
  }
  // Bold is read as a bool, so an invalid value and a plain false both pass.
  EXPECT_FALSE(plain.data(grid_role::kBold).toBool());
}

TEST(GridModelTest, AMarkedCellAnswersEveryRole) {
  TwoRows source;
  GridModel model(source, nullptr);
  const QModelIndex c = model.index(1, 2);
  EXPECT_EQ(c.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
  EXPECT_EQ(c.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
  // Right alignment comes with vertical centring. The cell's top-text mark does not alter this
  // role; it is answered separately under kTextTop.
  EXPECT_EQ(c.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
  EXPECT_TRUE(c.data(grid_role::kUiGothic).toBool());
  EXPECT_TRUE(c.data(grid_role::kBold).toBool());
  EXPECT_TRUE(c.data(grid_role::kTextTop).toBool());
  // The source leaves this mark unset on the same cell, which shows that the marks are answered
  // one by one.
  EXPECT_FALSE(c.data(grid_role::kSmaller).toBool());
  EXPECT_EQ(c.data(grid_role::kBadgeText).toString(), QStringLiteral("B"));
  EXPECT_EQ(c.data(grid_role::kBadgeBack).value<QBrush>().color(), QColor(Qt::green));
  EXPECT_EQ(model.index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("hint"));
  EXPECT_EQ(model.index(1, 0).data(Qt::EditRole).toString(), QStringLiteral("edit"));
}

// A window's hooks: its own roles first, the font of a marked cell.
TEST(GridModelTest, AWindowsHooksAnswerTheirRolesFirst) {
  TwoRows source;
  GridModel model(source, nullptr);
  // A bold mark alone yields no font; the font role has an answer only once cellFont is set.
  EXPECT_FALSE(model.index(1, 2).data(Qt::FontRole).isValid());
  model.cellFont = [](const GridCell& c) {
    QFont f;
    f.setBold(c.bold);
    return QVariant(f);
  };
  EXPECT_TRUE(model.index(1, 2).data(Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(model.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
  constexpr int kOwnRole = Qt::UserRole + 100;
  // An invalid QVariant means that the hook has no answer and the cell's own is used. The hook's
  // own role gives 1 * 10 + 2 = 12 for row 1, column 2, and the display text is replaced in row 0
  // only.
  model.moreData = [](int row, int column, int role) {
    if (role == kOwnRole) return QVariant(row * 10 + column);
    if (role == Qt::DisplayRole && row == 0) return QVariant(QStringLiteral("own"));
    return QVariant();
  };
  EXPECT_EQ(model.index(1, 2).data(kOwnRole).toInt(), 12);
  EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("own"));
  EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("1:1"));  // left to the cell
}

// A change made inside Reset is seen by the views after it.
TEST(GridModelTest, ResetWithAChangeShowsTheNewCounts) {
  GridShape shape;
  GridModel model(shape, nullptr);
  int resets = 0;
  QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
  // The counts change inside the callback so that the views hear of one reset and read the new
  // size after it. Row 2, column 3 is the last cell of the new 3 by 4 shape and has an empty text.
  model.Reset([&] {
    shape.rows = 3;
    shape.columns = 4;
  });
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.columnCount(), 4);
  EXPECT_EQ(model.index(2, 3).data().toString(), QString());
}

// Only the columns given drag, and they drag the cell's edit text.
TEST(GridModelTest, ADragModelDragsItsColumnsEditTexts) {
  TwoRows source;
  // The predicate picks column 0 as the one that drags; the invalid index below must not be
  // draggable either.
  GridDragModel model(source, [](int column) { return column == 0; }, nullptr);
  EXPECT_TRUE(model.flags(model.index(1, 0)).testFlag(Qt::ItemIsDragEnabled));
  EXPECT_FALSE(model.flags(model.index(1, 1)).testFlag(Qt::ItemIsDragEnabled));
  EXPECT_FALSE(model.flags(QModelIndex()).testFlag(Qt::ItemIsDragEnabled));
  EXPECT_EQ(model.mimeTypes(), QStringList{QStringLiteral("text/plain")});
  // mimeData hands its object over to the caller, so the test has to delete it. An empty index
  // list gives null instead of an empty object.
  const std::unique_ptr<QMimeData> dragged(model.mimeData({model.index(1, 0)}));
  ASSERT_NE(dragged, nullptr);
  EXPECT_EQ(dragged->text(), QStringLiteral("edit"));
  EXPECT_EQ(model.mimeData({}), nullptr);
  // The plain model drags nothing.
  GridModel plain(source, nullptr);
  EXPECT_FALSE(plain.flags(plain.index(1, 0)).testFlag(Qt::ItemIsDragEnabled));
}

}  // namespace
}  // namespace zelq
