/*
 * Builds the modal window for the standard-time operations and ties its widgets to one
 * StxProcessing model. Clicks go to the model, and the year list is then redrawn from it, so the
 * list widget only mirrors what model_.years() holds. Ticks travel the other way, row by row,
 * through SetChecked. The constructor makes the widgets, connects them, loads the years and lastly
 * applies the stored enlargement; done() writes that setting back. A menu command opens the
 * window.
 */
#include "settings/ui/stx_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/qt_text.h"
#include "settings/stx_settings.h"

namespace zelq {
namespace {

constexpr int kDstxHelpContext = 22251;

// Turns autoDefault off because push buttons in a QDialog have it on, and Enter could then start
// an operation such as clearing the data.
QPushButton* DstxButton(QWidget* owner, const char* name, const char8_t* caption) {
  auto* b = new QPushButton(Q(caption), owner);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfmDSTX::TfmDSTX(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmDSTX"));
  setWindowTitle(Q(u8"基準タイム処理"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  SetHelpContext(this, kDstxHelpContext);
  // Taken before any enlargement, so ckbLargeClick has the normal size to work from.
  baseFont_ = font().pointSizeF();
  const bool developer = Vlm().DeveloperMode;

  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(Q(u8"データがあると思われる年"), this));
  clbDSTX_ = new QListWidget(this);
  clbDSTX_->setObjectName(QStringLiteral("clbDSTX"));
  left->addWidget(clbDSTX_, 1);
  ckbNoData_ = new QCheckBox(Q(u8"データの無い年も表示"), this);
  ckbNoData_->setObjectName(QStringLiteral("ckbDispNoData"));
  ckbNoData_->setVisible(developer);
  left->addWidget(ckbNoData_);
  auto* selection = new QHBoxLayout;
  QPushButton* selAll = DstxButton(this, "spbSelAll", u8"全選択");
  QPushButton* resetAll = DstxButton(this, "spbResetAll", u8"全非選択");
  selection->addWidget(selAll);
  selection->addWidget(resetAll);
  left->addLayout(selection);

  auto* right = new QVBoxLayout;
  QPushButton* entryCsv = DstxButton(this, "spbEntryCSV", u8"CSV形式入力");
  spbOutCsv_ = DstxButton(this, "spbOutCsv", u8"CSV形式出力");
  QPushButton* clear = DstxButton(this, "spbClearData", u8"データクリア");
  QPushButton* entryOld = DstxButton(this, "spbEntryByOldFile", u8"旧形式データの読込");
  QPushButton* makeOld = DstxButton(this, "spbMakeOld", u8"旧仕様作成");
  makeOld->setVisible(developer);
  for (QPushButton* b : {entryCsv, spbOutCsv_, clear, entryOld, makeOld}) right->addWidget(b);
  cbEntryAllYear_ = new QCheckBox(Q(u8"全ての年を読み込む"), this);
  cbEntryAllYear_->setObjectName(QStringLiteral("cbEntryAllYear"));
  // Ticked before its handler is connected below, so the model hears nothing of it; the model's
  // own starting value has to agree with this tick.
  cbEntryAllYear_->setChecked(true);
  right->addWidget(cbEntryAllYear_);
  right->addStretch(1);
  right->addWidget(new QLabel(Q(u8"　現在の基準タイムファイル"), this));
  lbSTXFName_ = new QLabel(ToQString(StxProcessing::StxFileLabel()), this);
  lbSTXFName_->setObjectName(QStringLiteral("lbSTXFName"));
  right->addWidget(lbSTXFName_);

  pmOutCsv_ = new QMenu(this);
  pmOutCsv_->setObjectName(QStringLiteral("pmCsvOut"));
  struct Item {
    const char* name;
    const char8_t* caption;
    int tag;
  };
  // The tag is the model's only clue to the chosen format. By the captions, the units digit picks
  // the new (0) or old (1) layout and a ten adds the meeting name: 11 is the old layout with
  // names.
  for (const Item& item : {Item{"pmOutCsv", u8"タイムのみ(レースID・新仕様)", 0},
                           Item{"ID1", u8"タイムのみ(レースID・旧仕様)", 1},
                           Item{"ID2", u8"タイム+開催名(レースID・新仕様)", 10},
                           Item{"ID3", u8"タイム+開催名(レースID・旧仕様/旧バージョン互換)", 11}}) {
    QAction* a = pmOutCsv_->addAction(Q(item.caption));
    a->setObjectName(QString::fromLatin1(item.name));
    // A copy, because item refers to a temporary list that is gone after the loop, while the
    // lambda lives as long as the action.
    const int tag = item.tag;
    connect(a, &QAction::triggered, this, [this, tag] { Run([this, tag] { model_.pmOutCsvClick(tag); }); });
  }

  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right);
  auto* bottom = new QHBoxLayout;
  ckbLarge_ = new QCheckBox(Q(u8"拡大"), this);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));
  bottom->addWidget(ckbLarge_);
  bottom->addStretch(1);
  QPushButton* close = DstxButton(this, "btnClose", u8"閉じる(&C)");
  QPushButton* help = DstxButton(this, "btnHelp", u8"ﾍﾙﾌﾟ(&H)");
  bottom->addWidget(close);
  bottom->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(bottom);

  // Qt stacks override cursors, so the model has to pair each busy(true) with one busy(false), or
  // the hourglass stays.
  model_.busy = [](bool on) {
    if (on) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  };
  // The row serves as the index into the model's years. That holds because ShowYearList adds one
  // row per year, in the model's order.
  connect(clbDSTX_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!filling_) model_.SetChecked(static_cast<size_t>(clbDSTX_->row(item)), item->checkState() == Qt::Checked);
  });
  connect(ckbNoData_, &QCheckBox::toggled, this, [this](bool on) {
    model_.showEmptyYears = on;
    LoadYearList();
  });
  connect(cbEntryAllYear_, &QCheckBox::toggled, this, [this](bool on) { model_.entryAllYear = on; });
  // CheckAll changes only the model; the redraw brings the new ticks into the widget.
  connect(selAll, &QPushButton::clicked, this, [this] {
    model_.CheckAll(true);
    ShowYearList();
  });
  connect(resetAll, &QPushButton::clicked, this, [this] {
    model_.CheckAll(false);
    ShowYearList();
  });
  connect(entryCsv, &QPushButton::clicked, this, [this] { Run([this] { model_.spbEntryCSVClick(); }); });
  connect(spbOutCsv_, &QPushButton::clicked, this, &TfmDSTX::spbOutCsvClick);
  connect(clear, &QPushButton::clicked, this, [this] { Run([this] { model_.spbClearDataClick(); }); });
  connect(entryOld, &QPushButton::clicked, this, [this] { Run([this] { model_.spbEntryByOldFileClick(); }); });
  connect(makeOld, &QPushButton::clicked, this, [this] { Run([this] { model_.spbMakeOldClick(); }); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, &TfmDSTX::btnHelpClick);
  connect(ckbLarge_, &QCheckBox::toggled, this, &TfmDSTX::ckbLargeClick);

  LoadYearList();
  // Comes after the connections and after baseFont_ is set, because the tick itself triggers
  // ckbLargeClick, which does the enlarging.
  if (StxDialogSettings().DSTXLarge != 0) ckbLarge_->setChecked(true);
}

TfmDSTX::~TfmDSTX() = default;

// Finds a button by the object name given to DstxButton, at any depth; null if there is none.
QPushButton* TfmDSTX::button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

// Has the model gather the years anew, which the change of the empty-years box needs. ShowYearList
// alone only redraws what the model already has.
void TfmDSTX::LoadYearList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  model_.LoadYearList();
  QApplication::restoreOverrideCursor();
  ShowYearList();
}

void TfmDSTX::ShowYearList() {
  // Setting flags or the check state of an item already in the list raises itemChanged. The flag
  // keeps these signals from being written to the model as if the user had ticked the years.
  filling_ = true;
  clbDSTX_->clear();
  for (const StxYearItem& y : model_.years()) {
    auto* item = new QListWidgetItem(ToQString(y.text), clbDSTX_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(y.checked ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
}

// An operation may change the years or their ticks, so the list is redrawn after each one. The
// template can stay in this source file because its callers are here too.
template <typename Op>
void TfmDSTX::Run(Op op) {
  op();
  ShowYearList();
}

void TfmDSTX::spbOutCsvClick() {
  // The point is the button's lower left corner in screen coordinates, so the menu drops down
  // beneath it. popup() returns at once; the export runs later from the chosen action.
  pmOutCsv_->popup(spbOutCsv_->mapToGlobal(QPoint(0, spbOutCsv_->height())));
}

void TfmDSTX::ckbLargeClick(bool on) {
  if (!EnlargeWidget(this, baseFont_, on, &percent_)) return;
}

void TfmDSTX::btnHelpClick() { ShowHelpContext(kDstxHelpContext); }

// QDialog sends accept, reject and the window's close box of a visible dialog through done(), so
// the setting is stored whichever way the user leaves.
void TfmDSTX::done(int result) {
  StxDialogSettings().DSTXLarge = ckbLarge_->isChecked() ? 1 : 0;
  QDialog::done(result);
}

void ShowStxDialog(QWidget* owner) {
  TfmDSTX dialog(owner);
  dialog.exec();
}

void RegisterStxCommand() {
  MenuCommand command;
  command.name = "mmOpenDSTX";
  command.menu = SJ(u8"データ登録(&D)");
  command.caption = SJ(u8"基準タイム処理");
  // The cast is unchecked: whoever fills the context must supply a QWidget as owner, or null.
  command.run = [](const OpenContext& ctx) { ShowStxDialog(static_cast<QWidget*>(ctx.owner)); };
  Commands().Add(std::move(command));
}

}  // namespace zelq
