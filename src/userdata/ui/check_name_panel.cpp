/*
 * Builds a side panel that shows one list of check names as a grid and turns clicks and menu items
 * into commands on that list. A single class serves three lists, told apart by the CheckPanelKind
 * its subclasses pass in. The grid holds no cell texts: the delegate and the header read the list
 * while painting, so a change in the list shows after a repaint, provided the row count is kept in
 * step. Grid rows count from 0 and list rows from 1, and RowToIndex turns a list row into an entry
 * index. The panel is registered as the list's view from the end of its constructor until its
 * destructor.
 */
#include "userdata/ui/check_name_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/elided_text.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/check_lists_state.h"
#include "userdata/check_names.h"
#include "userdata/check_names_commands.h"
#include "userdata/check_names_params.h"

namespace zelq {
namespace {

// The list's params() must supply at least this many column titles and widths, since the header
// and LayOut index them by column.
constexpr int kCheckSireColumns = 3;

// Column 0 the shown type number, 1 the name on the type's colour, 2 the
// type's title ("(タイトル未指定)" in gray when it has none).
class CheckSireCellDelegate final : public QStyledItemDelegate {
 public:
  CheckSireCellDelegate(const CheckNameList& list, QObject* parent)
      : QStyledItemDelegate(parent), list_(list) {}
  // Runs for each visible cell and looks the entry up afresh, so nothing here needs updating when
  // the list is sorted. A suppressed list or a row without an entry leaves the cell unpainted.
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    if (list_.drawSuppressed()) return;
    const int i = list_.RowToIndex(index.row() + 1);
    if (i < 0) return;
    const CheckNameEntry& e = list_.entry(i);
    Color back = static_cast<Color>(Vlm().MainWindow.BackColor);
    QColor fore = Qt::black;
    std::string text;
    if (index.column() == 0) {
      // Types are stored from 0 and shown from 1 with two digits, so type 4 appears as "05".
      text = StrFormat("  %2.2d", e.type + 1);
    } else if (index.column() == 1) {
      back = list_.TypeColor(e.type, -1);
      text = e.name;
    } else {
      // The title belongs to the type, not to the name, so names of one type show the same title.
      text = list_.titles[e.type];
      if (text.empty()) {
        text = SJ(u8"(タイトル未指定)");
        fore = Qt::gray;
      }
    }
    // The view paints its cells with one painter, so the pen set here must not carry over into the
    // next cell.
    p->save();
    p->fillRect(o.rect, ToQColor(back));
    p->setPen(fore);
    p->drawText(o.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, ToQString(text));
    if (o.state & QStyle::State_HasFocus) {
      p->setPen(QColor(0x80, 0, 0));
      // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
      // height, hence the -1 to stay inside the cell.
      p->drawRect(o.rect.adjusted(0, 0, -1, -1));
    }
    p->restore();
  }

 private:
  const CheckNameList& list_;
};

// The sort column's title in black on aqua, the others white on blue.
class CheckSireHeader final : public QHeaderView {
 public:
  CheckSireHeader(const CheckNameList& list, QWidget* parent)
      : QHeaderView(Qt::Horizontal, parent), list_(list) {
    // A header view made by hand is not clickable by default, unlike the one a table creates for
    // itself. Without this call sectionClicked would not fire and the columns could not be sorted.
    setSectionsClickable(true);
  }

 protected:
  void paintSection(QPainter* p, const QRect& rect, int section) const override {
    // The sort mode is compared with the column number directly, so modes 0 to 2 each mark the
    // column they sort by.
    const bool sorted = section == list_.sortMode();
    p->save();
    p->fillRect(rect, sorted ? QColor(0, 0xFF, 0xFF) : QColor(0, 0, 0xFF));
    p->setPen(sorted ? Qt::black : Qt::white);
    p->drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                Q(list_.params().columns[section]));
    p->restore();
  }

 private:
  const CheckNameList& list_;
};

// The menu is the context object of the connection, so the action's callback goes away together
// with the menu.
void CheckSireItem(QMenu* menu, const QString& name, const QString& text,
                   std::function<void()> act) {
  QAction* a = menu->addAction(text);
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, menu, std::move(act));
}

// These read the global setting at each call instead of keeping a copy, so LayOut picks up a path
// changed in the settings dialog.
const std::string& SireFile() { return Vlm().CheckKettoFile; }
const std::string& OwnerFile() { return Vlm().CheckOwnerFile; }
const std::string& BreederFile() { return Vlm().CheckBreederFile; }

}  // namespace

// The kind is a temporary that the base class copies. Its pointers lead to functions and string
// literals, so they stay valid after the temporary is gone.
CheckSirePanel::CheckSirePanel(QWidget* parent)
    : CheckNamePanel({&CheckSires, "Ketto", "CK", u8"種牡馬", &SireFile, true}, parent) {}

CheckOwnerPanel::CheckOwnerPanel(QWidget* parent)
    : CheckNamePanel({&CheckOwners, "Owner", "CO", u8"馬主", &OwnerFile, false}, parent) {}

CheckBreederPanel::CheckBreederPanel(QWidget* parent)
    : CheckNamePanel({&CheckBreeders, "Breeder", "CB", u8"生産者", &BreederFile, false}, parent) {}

CheckNamePanel::CheckNamePanel(const CheckPanelKind& kind, QWidget* parent)
    : QWidget(parent), kind_(kind), list_(kind.list()) {
  const QString word = QString::fromLatin1(kind_.word);
  const QString abbrev = QString::fromLatin1(kind_.abbrev);
  const QString check = Q(u8"チェック") + Q(kind_.kind);
  setObjectName(QStringLiteral("tsCheck") + word);
  grid_ = new QTableWidget(this);
  grid_->setObjectName(QStringLiteral("dgCheck") + word);
  // The custom header has to be in place before the sectionClicked connection below, which asks
  // the grid for its current header.
  grid_->setHorizontalHeader(new CheckSireHeader(list_, grid_));
  grid_->setColumnCount(kCheckSireColumns);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setItemDelegate(new CheckSireCellDelegate(list_, grid_));
  // A sort leaves the row count unchanged, and Redraw rewrites the sort label only when the count
  // differs. LayOut is therefore needed to show the new sort mode.
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    list_.Sort(column);
    LayOut();
  });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
    if (column == 2) {
      EditCheckNameTitle(list_, CurrentIndex());
    } else {
      ChangeCheckNameType(list_, CurrentIndex());
    }
    Redraw();
  });
  empty_ = new QLabel(check + Q(u8"指定無し"), this);
  empty_->setObjectName(QStringLiteral("plCheck") + word);
  empty_->setAlignment(Qt::AlignCenter);
  auto* stackHost = new QWidget(this);
  stack_ = new QStackedLayout(stackHost);
  stack_->addWidget(empty_);
  stack_->addWidget(grid_);

  menuButton_ = new QToolButton(this);
  menuButton_->setObjectName(QStringLiteral("spb") + abbrev + QStringLiteral("LMenu"));
  menuButton_->setText(check + Q(u8"メニュー"));
  colour_ = new QCheckBox(Q(u8"各画面で色分け表示をする"), this);
  colour_->setObjectName(QStringLiteral("cb") + abbrev + QStringLiteral("LFlag"));
  colour_->setChecked(list_.colourOption());
  // Uses clicked, not toggled: LayOut sets the box from the list, and that must not run the
  // command again.
  connect(colour_, &QCheckBox::clicked, this,
          [this](bool on) { SetCheckNameColouring(list_, on); });
  sortMode_ = new QLabel(this);
  sortMode_->setObjectName(QStringLiteral("lb") + abbrev + QStringLiteral("ListSortMode"));
  file_ = new QLabel(this);
  file_->setObjectName(QStringLiteral("lbCheck") + word + QStringLiteral("File"));
  // An ignored width keeps the path's length out of the layout's size calculation. ShowFileName
  // then fits the text to whatever width the label gets.
  file_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* top = new QHBoxLayout;
  top->addWidget(menuButton_);
  top->addWidget(sortMode_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(colour_);
  layout->addWidget(stackHost, 1);
  layout->addWidget(file_);

  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("pmCheck") + word);
  BuildMenus(popup_);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu's commands work on the current cell, so the cell under the pointer becomes current
  // first. A click on empty space keeps the previous one.
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex cell = grid_->indexAt(at);
    if (cell.isValid()) grid_->setCurrentCell(cell.row(), cell.column());
    popup_->popup(grid_->viewport()->mapToGlobal(at));
  });
  toolMenu_ = new QMenu(this);
  toolMenu_->setObjectName(QStringLiteral("pm") + abbrev + QStringLiteral("LMenu"));
  BuildMenus(toolMenu_);
  connect(menuButton_, &QToolButton::clicked, this,
          [this] { toolMenu_->popup(menuButton_->mapToGlobal(QPoint(0, menuButton_->height()))); });
  // Comes after the widgets and menus are built, because the list may call LayOut, Redraw or
  // SelectRow as soon as it has a view.
  list_.set_view(this);
  LayOut();
}

// Clears the pointer the list holds, which would otherwise dangle. The list must therefore still
// exist when the panel is destroyed.
CheckNamePanel::~CheckNamePanel() { list_.set_view(nullptr); }

// Adds 1 to get from the grid's row to the list's. With no current cell the grid reports -1, so
// the list is asked for row 0.
int CheckNamePanel::CurrentIndex() const { return list_.RowToIndex(grid_->currentRow() + 1); }

// One number selects both the screen and its mode. Tags below 10 go to the pedigree request
// unchanged; from 10 up, 10 is subtracted for the horse search, so 12 becomes mode 2 and 14
// becomes mode 4.
void CheckNamePanel::OpenForName(int tag) {
  const int i = CurrentIndex();
  if (i < 0) return;
  TVLM& v = Vlm();
  const OpenContext ctx{v.GeneralRoot, nullptr};
  const std::string name = list_.entry(i).name;
  if (tag < 10) {
    v.Screens().Call(DispKettoHyoByNameReq{name, tag}, ctx);
  } else {
    v.Screens().Call(DispSumaModeReq{tag - 10, name}, ctx);
  }
}

// Runs once for the pop-up menu and once for the tool button's menu, so each action's object name
// exists twice in the panel. A lookup by name has to start from the menu that is meant.
void CheckNamePanel::BuildMenus(QMenu* menu) {
  const QString word = QStringLiteral("Check") + QString::fromLatin1(kind_.word);
  const QString abbrev = QString::fromLatin1(kind_.abbrev);
  const QString check = Q(u8"チェック") + Q(kind_.kind);
  const auto item = [menu](const QString& name, const QString& text, std::function<void()> act) {
    CheckSireItem(menu, name, text, std::move(act));
  };
  item(QStringLiteral("pmSet") + abbrev + QStringLiteral("Type"), Q(u8"&Type(色)指定の変更"),
       [this] {
         if (ChangeCheckNameType(list_, CurrentIndex())) Redraw();
       });
  item(QStringLiteral("pmDel") + word, check + Q(u8"から外す(&D)"),
       [this] { RemoveCheckName(list_, CurrentIndex()); });
  item(QStringLiteral("pmSet") + abbrev + QStringLiteral("Title"),
       Q(u8"このTypeのタイトルの入力・変更(&N)"),
       [this] { EditCheckNameTitle(list_, CurrentIndex()); });
  menu->addSeparator();
  if (kind_.sires) {
    item(QStringLiteral("pmKettoHyoCK1"), Q(u8"血統表の表示(&K)"), [this] { OpenForName(1); });
    item(QStringLiteral("pmKettoHyoCK2"), Q(u8"繁殖牝馬として血統表を検索する(&B)"),
         [this] { OpenForName(2); });
    item(QStringLiteral("pmSumaCK2"), Q(u8"馬データ検索で産駒を検索する(&S)"),
         [this] { OpenForName(12); });
    item(QStringLiteral("pmSumaCK3"), Q(u8"繁殖牝馬として馬データ検索で産駒を検索"),
         [this] { OpenForName(13); });
    item(QStringLiteral("pmSumaCK4"), Q(u8"母の父として馬データ検索で産駒を検索"),
         [this] { OpenForName(14); });
    menu->addSeparator();
  }
  // One type's title and colour can appear in many rows, so the whole grid is repainted when the
  // dialog returns.
  item(QStringLiteral("pmEntTitle") + word, Q(u8"タイプ名・色設定の指定・変更"), [this] {
    EditCheckNameTypes(list_);
    Redraw();
  });
  menu->addSeparator();
  // The position in these two arrays is the tag handed to the export and import commands, so
  // reordering the captions would attach them to the wrong operation.
  static constexpr const char8_t* kOut[3] = {
      u8"CSV形式出力(タイトル・色+データ)", u8"CSV形式出力(データ)", u8"CSV形式出力(タイトル・色)"};
  static constexpr const char8_t* kIn[3] = {u8"CSV形式読み込み(タイトル・色+データ)",
                                            u8"CSV形式読み込み(データ)",
                                            u8"CSV形式読み込み(タイトル・色)"};
  for (int tag = 0; tag < 3; ++tag) {
    // The tag ends the object name, as in "pmCsvOutCheckKetto0".
    item(QStringLiteral("pmCsvOut") + word + QString::number(tag), Q(kOut[tag]),
         [this, tag] { ExportCheckNames(list_, tag); });
  }
  for (int tag = 0; tag < 3; ++tag) {
    item(QStringLiteral("pmCsvIn") + word + QString::number(tag), Q(kIn[tag]),
         [this, tag] { ImportCheckNames(list_, tag); });
  }
  menu->addSeparator();
  item(QStringLiteral("pmDelAll") + word, Q(u8"全") + check + Q(u8"の削除"),
       [this] { DeleteAllCheckNames(list_); });
  item(QStringLiteral("pmReset") + word + QStringLiteral("Set"), Q(u8"タイトルと色の初期化"),
       [this] { ResetCheckNameTitles(list_); });
  if (kind_.sires) {
    item(QStringLiteral("pmReloadCKFile"), Q(u8"起動時(最終ファイル変更時)の状態に戻す"), [this] {
      ReloadCheckNames(list_);
      LayOut();
    });
  }
  item(QStringLiteral("pmChange") + abbrev + QStringLiteral("File"), check + Q(u8"ファイルの変更"),
       [this] {
         // The dialog may change the list's file. LayOut reads the path again, which Redraw does
         // not do.
         Vlm().ShowSetEnvDialog(0, false);
         LayOut();
       });
}

// Brings everything in the panel up to date with the list, including widths, labels and the check
// box. It sets the row count itself, so the closing Redraw only has to repaint.
void CheckNamePanel::LayOut() {
  const int count = list_.count();
  grid_->setRowCount(count);
  stack_->setCurrentWidget(count == 0 ? static_cast<QWidget*>(empty_) : grid_);
  const int w = grid_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  const int cell = Vlm().MainWindow.CellSize;
  // Widths are given in digits: with a digit 7 pixels wide, a column width of 10 and a CellSize of
  // 4, the column gets 7 * 10 + 4 + 4 = 78 pixels.
  for (int c = 0; c < kCheckSireColumns; ++c)
    grid_->setColumnWidth(c, w * list_.params().widths[c] + cell + 4);
  // The row height also follows the digit width: 7 pixels give rows of 16.
  grid_->verticalHeader()->setDefaultSectionSize(2 * w + 2);
  sortMode_->setText(ToQString(" " + list_.SortModeText()));
  // The tool tip doubles as the store of the full path that ShowFileName reads, so it must be set
  // first.
  file_->setToolTip(ToQString(kind_.file()));
  ShowFileName();
  colour_->setChecked(list_.colourOption());
  Redraw();
}

void CheckNamePanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ShowFileName();
}

// The path shortened in its middle to the panel's width (whole in the tool
// tip), so that a long path cannot widen the side panel.
void CheckNamePanel::ShowFileName() {
  // Starts from the tool tip and not from the label's own text, which may already be shortened and
  // could not grow back when the panel widens.
  file_->setText(ElidedToWidth(file_->fontMetrics(), file_->toolTip(), Qt::ElideMiddle,
                               file_->contentsRect().width()));
}

// The lighter refresh: it adjusts the row count, the empty notice and the sort label only when the
// count has changed, and leaves column widths, file name and check box alone.
void CheckNamePanel::Redraw() {
  if (grid_->rowCount() != list_.count()) {
    grid_->setRowCount(list_.count());
    stack_->setCurrentWidget(list_.count() == 0 ? static_cast<QWidget*>(empty_) : grid_);
    sortMode_->setText(ToQString(" " + list_.SortModeText()));
  }
  grid_->viewport()->update();
  // The header paints on a viewport of its own, which the grid's update does not cover.
  grid_->horizontalHeader()->viewport()->update();
}

// Takes an entry index, not a row, and finds the row by trying each one through RowToIndex. An
// index that no row shows leaves the current cell as it was.
void CheckNamePanel::SelectRow(int index) {
  // The notice for an empty list may still be on top although the list has gained entries. The
  // grid needs its rows before one can be made current.
  if (stack_->currentWidget() != grid_ && list_.count() > 0) LayOut();
  for (int row = 1; row <= list_.count(); ++row) {
    if (list_.RowToIndex(row) != index) continue;
    // Keeps the current column; with none the grid reports -1, and column 0 is taken.
    grid_->setCurrentCell(row - 1, std::max(grid_->currentColumn(), 0));
    grid_->scrollTo(grid_->model()->index(row - 1, 0), QAbstractItemView::PositionAtCenter);
    break;
  }
  Redraw();
}

}  // namespace zelq
