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
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/check_lists_state.h"
#include "userdata/check_names.h"
#include "userdata/check_names_commands.h"
#include "userdata/check_names_params.h"

namespace zelq {
namespace {

constexpr int kCheckSireColumns = 3;

// Column 0 the shown type number, 1 the name on the type's colour, 2 the
// type's title ("(タイトル未指定)" in gray when it has none).
class CheckSireCellDelegate final : public QStyledItemDelegate {
 public:
  CheckSireCellDelegate(const CheckNameList& list, QObject* parent)
      : QStyledItemDelegate(parent), list_(list) {}
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    if (list_.drawSuppressed()) return;
    const int i = list_.RowToIndex(index.row() + 1);
    if (i < 0) return;
    const CheckNameEntry& e = list_.entry(i);
    Color back = static_cast<Color>(Vlm().MainWindow.BackColor);
    QColor fore = Qt::black;
    std::string text;
    if (index.column() == 0) {
      text = StrFormat("  %2.2d", e.type + 1);
    } else if (index.column() == 1) {
      back = list_.TypeColor(e.type, -1);
      text = e.name;
    } else {
      text = list_.titles[e.type];
      if (text.empty()) {
        text = SJ(u8"(タイトル未指定)");
        fore = Qt::gray;
      }
    }
    p->save();
    p->fillRect(o.rect, ToQColor(back));
    p->setPen(fore);
    p->drawText(o.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, ToQString(text));
    if (o.state & QStyle::State_HasFocus) {
      p->setPen(QColor(0x80, 0, 0));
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
    setSectionsClickable(true);
  }

 protected:
  void paintSection(QPainter* p, const QRect& rect, int section) const override {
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

void CheckSireItem(QMenu* menu, const char* name, const char8_t* text, std::function<void()> act) {
  QAction* a = menu->addAction(Q(text));
  a->setObjectName(QString::fromLatin1(name));
  QObject::connect(a, &QAction::triggered, menu, std::move(act));
}

}  // namespace

CheckSirePanel::CheckSirePanel(QWidget* parent) : QWidget(parent), list_(CheckSires()) {
  setObjectName(QStringLiteral("tsCheckKetto"));
  grid_ = new QTableWidget(this);
  grid_->setObjectName(QStringLiteral("dgCheckKetto"));
  grid_->setHorizontalHeader(new CheckSireHeader(list_, grid_));
  grid_->setColumnCount(kCheckSireColumns);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setItemDelegate(new CheckSireCellDelegate(list_, grid_));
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
  empty_ = new QLabel(Q(u8"チェック種牡馬指定無し"), this);
  empty_->setObjectName(QStringLiteral("plCheckKetto"));
  empty_->setAlignment(Qt::AlignCenter);
  auto* stackHost = new QWidget(this);
  stack_ = new QStackedLayout(stackHost);
  stack_->addWidget(empty_);
  stack_->addWidget(grid_);

  menuButton_ = new QToolButton(this);
  menuButton_->setObjectName(QStringLiteral("spbCKLMenu"));
  menuButton_->setText(Q(u8"チェック種牡馬メニュー"));
  colour_ = new QCheckBox(Q(u8"各画面で色分け表示をする"), this);
  colour_->setObjectName(QStringLiteral("cbCKLFlag"));
  colour_->setChecked(list_.colourOption());
  connect(colour_, &QCheckBox::clicked, this,
          [this](bool on) { SetCheckNameColouring(list_, on); });
  sortMode_ = new QLabel(this);
  sortMode_->setObjectName(QStringLiteral("lbCKListSortMode"));
  file_ = new QLabel(this);
  file_->setObjectName(QStringLiteral("lbCheckKettoFile"));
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
  popup_->setObjectName(QStringLiteral("pmCheckKetto"));
  BuildMenus(popup_);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex cell = grid_->indexAt(at);
    if (cell.isValid()) grid_->setCurrentCell(cell.row(), cell.column());
    popup_->popup(grid_->viewport()->mapToGlobal(at));
  });
  toolMenu_ = new QMenu(this);
  toolMenu_->setObjectName(QStringLiteral("pmCKLMenu"));
  BuildMenus(toolMenu_);
  connect(menuButton_, &QToolButton::clicked, this,
          [this] { toolMenu_->popup(menuButton_->mapToGlobal(QPoint(0, menuButton_->height()))); });
  list_.set_view(this);
  LayOut();
}

CheckSirePanel::~CheckSirePanel() { list_.set_view(nullptr); }

int CheckSirePanel::CurrentIndex() const { return list_.RowToIndex(grid_->currentRow() + 1); }

void CheckSirePanel::OpenForName(int tag) {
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

void CheckSirePanel::BuildMenus(QMenu* menu) {
  CheckSireItem(menu, "pmSetCKType", u8"&Type(色)指定の変更", [this] {
    if (ChangeCheckNameType(list_, CurrentIndex())) Redraw();
  });
  CheckSireItem(menu, "pmDelCheckKetto", u8"チェック種牡馬から外す(&D)",
                [this] { RemoveCheckName(list_, CurrentIndex()); });
  CheckSireItem(menu, "pmSetCKTitle", u8"このTypeのタイトルの入力・変更(&N)",
                [this] { EditCheckNameTitle(list_, CurrentIndex()); });
  menu->addSeparator();
  CheckSireItem(menu, "pmKettoHyoCK1", u8"血統表の表示(&K)", [this] { OpenForName(1); });
  CheckSireItem(menu, "pmKettoHyoCK2", u8"繁殖牝馬として血統表を検索する(&B)",
                [this] { OpenForName(2); });
  CheckSireItem(menu, "pmSumaCK2", u8"馬データ検索で産駒を検索する(&S)",
                [this] { OpenForName(12); });
  CheckSireItem(menu, "pmSumaCK3", u8"繁殖牝馬として馬データ検索で産駒を検索",
                [this] { OpenForName(13); });
  CheckSireItem(menu, "pmSumaCK4", u8"母の父として馬データ検索で産駒を検索",
                [this] { OpenForName(14); });
  menu->addSeparator();
  CheckSireItem(menu, "pmEntTitleCheckKetto", u8"タイプ名・色設定の指定・変更", [this] {
    EditCheckNameTypes(list_);
    Redraw();
  });
  menu->addSeparator();
  CheckSireItem(menu, "pmCsvOutCheckKetto0", u8"CSV形式出力(タイトル・色+データ)",
                [this] { ExportCheckNames(list_, 0); });
  CheckSireItem(menu, "pmCsvOutCheckKetto1", u8"CSV形式出力(データ)",
                [this] { ExportCheckNames(list_, 1); });
  CheckSireItem(menu, "pmCsvOutCheckKetto2", u8"CSV形式出力(タイトル・色)",
                [this] { ExportCheckNames(list_, 2); });
  CheckSireItem(menu, "pmCsvInCheckKetto0", u8"CSV形式読み込み(タイトル・色+データ)",
                [this] { ImportCheckNames(list_, 0); });
  CheckSireItem(menu, "pmCsvInCheckKetto1", u8"CSV形式読み込み(データ)",
                [this] { ImportCheckNames(list_, 1); });
  CheckSireItem(menu, "pmCsvInCheckKetto2", u8"CSV形式読み込み(タイトル・色)",
                [this] { ImportCheckNames(list_, 2); });
  menu->addSeparator();
  CheckSireItem(menu, "pmDelAllCheckKetto", u8"全チェック種牡馬の削除",
                [this] { DeleteAllCheckNames(list_); });
  CheckSireItem(menu, "pmResetCheckKettoSet", u8"タイトルと色の初期化",
                [this] { ResetCheckNameTitles(list_); });
  CheckSireItem(menu, "pmReloadCKFile", u8"起動時(最終ファイル変更時)の状態に戻す", [this] {
    ReloadCheckNames(list_);
    LayOut();
  });
  CheckSireItem(menu, "pmChangeCKFile", u8"チェック種牡馬ファイルの変更", [this] {
    Vlm().ShowSetEnvDialog(0, false);
    LayOut();
  });
}

void CheckSirePanel::LayOut() {
  const int count = list_.count();
  grid_->setRowCount(count);
  stack_->setCurrentWidget(count == 0 ? static_cast<QWidget*>(empty_) : grid_);
  const int w = grid_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  const int cell = Vlm().MainWindow.CellSize;
  for (int c = 0; c < kCheckSireColumns; ++c)
    grid_->setColumnWidth(c, w * list_.params().widths[c] + cell + 4);
  grid_->verticalHeader()->setDefaultSectionSize(2 * w + 2);
  sortMode_->setText(ToQString(" " + list_.SortModeText()));
  file_->setToolTip(ToQString(Vlm().CheckKettoFile));
  ShowFileName();
  colour_->setChecked(list_.colourOption());
  Redraw();
}

void CheckSirePanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ShowFileName();
}

// The path shortened in its middle to the panel's width (whole in the tool
// tip), so that a long path cannot widen the side panel.
void CheckSirePanel::ShowFileName() {
  file_->setText(file_->fontMetrics().elidedText(file_->toolTip(), Qt::ElideMiddle,
                                                 file_->contentsRect().width()));
}

void CheckSirePanel::Redraw() {
  if (grid_->rowCount() != list_.count()) {
    grid_->setRowCount(list_.count());
    stack_->setCurrentWidget(list_.count() == 0 ? static_cast<QWidget*>(empty_) : grid_);
    sortMode_->setText(ToQString(" " + list_.SortModeText()));
  }
  grid_->viewport()->update();
  grid_->horizontalHeader()->viewport()->update();
}

void CheckSirePanel::SelectRow(int index) {
  if (stack_->currentWidget() != grid_ && list_.count() > 0) LayOut();
  for (int row = 1; row <= list_.count(); ++row) {
    if (list_.RowToIndex(row) != index) continue;
    grid_->setCurrentCell(row - 1, std::max(grid_->currentColumn(), 0));
    grid_->scrollTo(grid_->model()->index(row - 1, 0), QAbstractItemView::PositionAtCenter);
    break;
  }
  Redraw();
}

}  // namespace zelq
