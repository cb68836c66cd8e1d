/*
 * Shows single ticket combinations in a modal table with their number or hit mark, their odds, and
 * a footer for the count and the combined odds. The two free functions at the end drive it: they
 * create the dialog, let a list function fill its ComboList, call ShowList to turn that list into
 * widgets, and then run it. ShowList reads the list only once, so the filling has to come first.
 * Missing odds are replaced by an empty odds record before the list is made.
 */
#include "bets/ui/tfm_dfol.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "bets/bet_texts.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "intake/odds/odds_record.h"

namespace zelq {

TfmDFOL::TfmDFOL(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmDFOL"));
  setWindowTitle(Q(u8"買い目リスト"));
  auto* layout = new QVBoxLayout(this);
  lbNone_ = new QLabel(Q(u8"データ無し"), this);
  lbNone_->setAlignment(Qt::AlignCenter);
  layout->addWidget(lbNone_);
  dgDfol_ = new QTableWidget(0, 3, this);
  dgDfol_->setObjectName(QStringLiteral("dgDfol"));
  dgDfol_->setHorizontalHeaderLabels({QString(), Q(u8"買目"), Q(u8"   オッズ")});
  dgDfol_->verticalHeader()->hide();
  dgDfol_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgDfol_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: green; color: white; }"));
  const int ch = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  dgDfol_->setColumnWidth(0, 4 * ch + 8);
  dgDfol_->setColumnWidth(1, 10 * ch + 8);
  dgDfol_->setColumnWidth(2, 9 * ch + 8);
  // The sum covers the three columns: 4 + 10 + 9 digits make 23 and three margins of 8 make 24.
  // The scroll bar's width is added so that a long list does not need sideways scrolling.
  dgDfol_->setMinimumWidth(23 * ch + 24 + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  dgDfol_->setMinimumHeight(300);
  layout->addWidget(dgDfol_, 1);
  auto* foot = new QHBoxLayout;
  lbTensu_ = new QLabel(Q(u8"点数"), this);
  lbTensu_->setObjectName(QStringLiteral("lbTensu"));
  lbKitai_ = new QLabel(Q(u8"合成オッズ"), this);
  lbKitai_->setObjectName(QStringLiteral("lbKitai"));
  foot->addWidget(lbTensu_);
  foot->addStretch(1);
  foot->addWidget(lbKitai_);
  layout->addLayout(foot);
  auto* ok = new QPushButton(Q(u8"閉じる"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

TfmDFOL::~TfmDFOL() = default;

// An empty list shows just the "no data" label and returns before any row is touched.
void TfmDFOL::ShowList() {
  const bool any = !list_.tickets.empty();
  lbNone_->setVisible(!any);
  dgDfol_->setVisible(any);
  lbTensu_->setVisible(any);
  lbKitai_->setVisible(any);
  if (!any) return;
  lbTensu_->setText(ToQString(list_.countText));
  lbKitai_->setText(ToQString(list_.oddsText));
  dgDfol_->setRowCount(static_cast<int>(list_.tickets.size()));
  for (size_t i = 0; i < list_.tickets.size(); ++i) {
    const TFoData& fo = *list_.tickets[i];
    const int row = static_cast<int>(i);
    auto* number =
        new QTableWidgetItem(list_.hits[i] ? Q(u8"的中") : ToQString(StrFormat("%3d", row + 1)));
    number->setBackground(list_.hits[i] ? QColor(Qt::yellow) : QColor(0xC0, 0xC0, 0xC0));
    auto* ticket = new QTableWidgetItem(
        ToQString(ShortTicketText(fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3)));
    if ((fo.Flags & kFoDuplicate) != 0) ticket->setForeground(Qt::red);
    // Odds are kept in tenths: 123 is shown as 12.3, padded to nine characters so that the decimal
    // points line up in a fixed-width font.
    auto* odds = new QTableWidgetItem(ToQString(StrFormat("%9.1f", fo.Odds10 / 10.0)));
    odds->setForeground(QColor(0, 0x80, 0));
    dgDfol_->setItem(row, 0, number);
    dgDfol_->setItem(row, 1, ticket);
    dgDfol_->setItem(row, 2, odds);
  }
}

void TfmDFOL::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F12 || event->key() == Qt::Key_Slash) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

namespace {

// The empty record is static, so the reference returned for a null pointer stays valid after the
// call.
const TOddsData& OddsOrNone(const TOddsData* odds) {
  static const TOddsData none;
  return odds != nullptr ? *odds : none;
}

}  // namespace

void ShowTicketCombinations(QWidget* parent, const TFoData& fo, const TOddsData* odds) {
  TfmDFOL dialog(parent);
  ListTicketCombinations(fo, OddsOrNone(odds), &dialog.list());
  dialog.ShowList();
  dialog.exec();
}

void ShowCombinationLines(QWidget* parent, const std::vector<std::string>& lines,
                          const TOddsData* odds) {
  TfmDFOL dialog(parent);
  ListLineCombinations(lines, OddsOrNone(odds), &dialog.list());
  dialog.ShowList();
  dialog.exec();
}

}  // namespace zelq
