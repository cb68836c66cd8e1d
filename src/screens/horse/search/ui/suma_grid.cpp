#include "screens/horse/search/ui/suma_grid.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QItemSelectionModel>
#include <QPainter>

#include "app/ui/font_mapping.h"
#include "foundation/text_case.h"
#include "foundation/text_regex.h"
#include "app/ui/silks.h"
#include "foundation/shared_state.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_settings.h"
#include "userdata/check_lists_state.h"
#include "userdata/ui/check_badge.h"

namespace zelq {
namespace {

constexpr char kNarrowFont[] = "MS UI Gothic";

// A selected cell inside a selection of several cells.
bool InMultiCellSelection(const QStyleOptionViewItem& option, const QModelIndex& index) {
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  if (view == nullptr || view->selectionModel() == nullptr) return false;
  return view->selectionModel()->isSelected(index) && view->selectionModel()->selectedIndexes().size() > 1;
}

}  // namespace

QVariant SumaModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  const SumaCell title = SumaTitleCell(ItemAt(section), list_.SortItem);
  switch (role) {
    case Qt::DisplayRole: return ToQString(title.text);
    case Qt::BackgroundRole: return QBrush(ToQColor(title.background));
    case Qt::ForegroundRole: return QBrush(ToQColor(title.color));
    default: return {};
  }
}

QVariant SumaModel::data(const QModelIndex& index, int role) const {
  if (HorseAt(index) == nullptr) return {};
  switch (role) {
    case Qt::DisplayRole: return ToQString(CellAt(index).text);
    case Qt::BackgroundRole: return QBrush(ToQColor(CellAt(index).background));
    case Qt::ForegroundRole: return QBrush(ToQColor(CellAt(index).color));
    default: return {};
  }
}

TXuma* SumaModel::HorseAt(const QModelIndex& index) const {
  if (!index.isValid() || index.column() >= columnCount()) return nullptr;
  const int at = list_.RowToIndex(index.row() + 1);
  return at < 0 ? nullptr : &list_.Horses[static_cast<size_t>(at)];
}

int SumaModel::ItemAt(int column) const {
  return column >= 0 && column < columnCount() ? columns_[static_cast<size_t>(column)].item : -1;
}

bool SumaModel::SeparatorAt(int column) const {
  return column >= 0 && column < columnCount() && columns_[static_cast<size_t>(column)].separator;
}

SumaCell SumaModel::CellAt(const QModelIndex& index) const {
  TXuma* h = HorseAt(index);
  if (h == nullptr) return {};
  SumaCellContext x;
  x.row = index.row() + 1;
  x.rowNumbers = flags_.IsOn(suma_flag::kRowNumbers);
  x.dosuSet = dosuSet;
  x.showMaiden = flags_.IsOn(suma_flag::kShowMishouri);
  x.developer = Shared().DeveloperMode;
  x.extDisp = extDispMode && x.developer;
  // The settings' switches the other lists read too ([MAIN_WINDOW] WindowFlag).
  x.commentNarrow = Shared().MainWindow.WindowFlag.IsOn(39);
  x.checkHorseAqua = Shared().MainWindow.WindowFlag.IsOn(25);
  x.background = SumaRowBackground(flags_.IsOn(suma_flag::kStripes), x.row, index.column() < fixedColumns);
  if (search != nullptr && !search->CommText.empty()) {
    x.searchScope = search->CommScope;
    const bool matchCase = Shared().FindMatchCase;
    const bool regex = Shared().FindRegex;
    const std::string pattern = matchCase ? search->CommText : UpperCaseSjis(search->CommText);
    x.searchHit = [pattern, matchCase, regex](std::string_view text) {
      return MatchText(pattern, text, !matchCase, regex).matched;
    };
  }
  return SumaCellOf(*h, ItemAt(index.column()), x);
}

std::string SumaModel::dgSuma1GetEditText(int column, int row, const std::string& request) const {
  TXuma* h = HorseAt(index(row - 1, column));
  if (h == nullptr || row < 1) return {};
  return SumaEditText(*h, ItemAt(column), request == SumaCommentRequest(), flags_.IsOn(suma_flag::kShowMishouri));
}

void SumaGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  dgSumaDrawCell(painter, option, index);
}

void SumaGridDelegate::dgSumaDrawCell(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (busy || model_->HorseAt(index) == nullptr) return;
  SumaCell cell = model_->CellAt(index);
  const QRect whole = option.rect;
  QRect r = whole;
  p->save();
  if (model_->SeparatorAt(index.column())) {
    p->fillRect(QRect(r.left(), r.top(), 1, r.height() + 1), Qt::black);
    r.setLeft(r.left() + 1);
  }
  const bool multi = InMultiCellSelection(option, index);
  if (multi) {
    cell.color = suma_color::kWhite;
    cell.background = suma_color::kNavy;
  }
  p->fillRect(r, ToQColor(cell.background));
  if (cell.silks) {
    QImage picture;
    TXuma* h = model_->HorseAt(index);
    LoadFukuImage(h->UXOwnrCode, &picture, cell.background);
    p->drawImage(r.adjusted(5, 1, -5, -1), picture, QRect(1, 1, 49, 49));
  } else {
    QFont font = option.font;
    if (cell.narrow) {
      font = MapFont(kNarrowFont, option.font.pointSize() > 0 ? option.font.pointSize() : 9);
    }
    p->setFont(font);
    p->setPen(ToQColor(cell.color));
    p->setClipRect(r);
    p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ToQString(cell.text));
    p->setClipping(false);
  }
  DrawCheckBadge(p, r, cell.badgeType);
  if (flags_.IsOn(suma_flag::kUnderline) && index.row() + 1 == clickRow) {
    p->fillRect(QRect(whole.left(), whole.bottom() - 1, whole.width() + 1, 1), Qt::black);
  }
  if ((option.state & QStyle::State_HasFocus) != 0) {
    p->setPen(ToQColor(suma_color::kMaroon));
    p->setBrush(Qt::NoBrush);
    p->drawRect(whole.adjusted(0, 0, -1, -1));
  }
  p->restore();
}

}  // namespace zelq
