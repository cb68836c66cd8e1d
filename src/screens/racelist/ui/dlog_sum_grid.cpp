// The summary grid's data, font and column widths for the groups on show.
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/frozen_columns.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_list_window_layout.h"
#include "screens/racelist/output/dlog_sum_group_captions.h"
#include "screens/racelist/output/dlog_sum_output_items.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/dlog_sum_measures.h"
#include "screens/racelist/ui/dlog_sum_view.h"

namespace zelq {
namespace {

// Digits of the largest count of the groups (the automatic width of the counts).
int CountDigits(const SumGroups& groups) {
  // Starts at one digit, so an empty list or counts all below 10 give 1. A largest count of 1234
  // is cut to 123, 12 and 1 in three steps, which makes 4.
  int64_t most = 0;
  for (const TDLDosu& g : groups) most = std::max(most, g.Runs());
  int digits = 1;
  for (; most >= 10; most /= 10) ++digits;
  return digits;
}

}  // namespace

// Gathers the window flags, the engine's state and the chosen horse item into gridData_, from
// which the cells are drawn and the columns sized. Without window flags the options come from
// parsing an empty string and the stripes stay off.
void DlogSumView::FillGridData() {
  SumGridData& d = gridData_;
  const DlogOptions options = ParseDlogWindowFlag(flags_ != nullptr ? flags_->str() : std::string());
  d.text.dosuCols = options.dosuCols;
  // A setting of 5 fixes the count columns at five digits. Any other setting sizes them from the
  // groups now in the engine, so the groups must be in place before this runs.
  d.text.dosuDigits = options.dosuDigits == 5 ? 5 : CountDigits(engine_.groups);
  d.text.kmh = engine_.speedKmh;
  d.text.timeStyle = Shared().MainWindow.WindowFlag.Number(97, 2);
  d.kindCaption = engine_.ItemCaption(1, engine_.kind);
  d.stripes = flags_ != nullptr && flags_->IsOn(dlog_flag::kStripes);
  d.base = GridBgColor(false);
  d.alternate = GridBgColor(true);
  d.developerMode = Shared().DeveloperMode;
  d.checkHorseNameBg = Shared().MainWindow.WindowFlag.IsOn(25);
  d.dispUdItem = dispUdItem();
  // The horses are handed over only once their data is read. Until then the pointer is null, and
  // LayoutSumCells passes that null on to the captions.
  d.horses = engine_.horseDataRead ? engine_.horses : nullptr;
}

// The data has to be filled before the layout, because LayoutSumCells takes the digits, the horse
// item and the horses from gridData_. The viewport is then repainted by hand, since no model item
// has changed that would trigger it.
void DlogSumView::RefreshGridLook() {
  FillGridData();
  LayoutSumCells();
  grid_->viewport()->update();
}

void DlogSumView::LayoutSumCells() {
  TVLM& v = Vlm();
  const QFont font = MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1)));
  const QFontMetrics metrics(font);
  // The unit is the larger of the configured size and the real width of "0", so a wide substitute
  // font does not overrun its columns. With a unit of 8 and a font height of 16 the row becomes
  // max(18, 20) = 20 pixels.
  charWidth_ = std::max(v.GridFontSize(0), metrics.horizontalAdvance(QLatin1Char('0')));
  const int rowHeight = std::max(charWidth_ * 2 + 2, metrics.height() + 4);
  grid_->setFont(font);
  grid_->horizontalHeader()->setFont(font);
  // Lowered to 1 so that a small font's row height is not under the header's own minimum section
  // size.
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid_->horizontalHeader()->setFixedHeight(rowHeight);
  // The header and five groups stay in sight however short the window, the
  // panels above and below giving up their room first.
  grid_->setMinimumHeight(rowHeight * 6 + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                          2 * grid_->frameWidth());
  SumCaptionContext caption;
  caption.kind = engine_.kind;
  caption.dispUdItem = gridData_.dispUdItem;
  caption.horseGroup = gridData_.horses;
  const int gridLine = v.MainWindow.CellSize;
  const SumGridLayout layout =
      zelq::LayoutSumGrid(items_, caption, gridData_.text.dosuCols, gridData_.text.dosuDigits, charWidth_, gridLine);
  for (size_t c = 0; c < layout.widths.size(); ++c) grid_->setColumnWidth(static_cast<int>(c), layout.widths[c]);
  sortLabel_->setVisible(engine_.kind > 0 && layout.sortLabel);
  frozen_->SetCount(layout.fixedColumns);
  FitSumScrollBar();
}

// Reads the widths back from the grid, so it must follow any change of column width. The
// horizontal bar is forced on or off from that calculation instead of being left to Qt. The frozen
// columns are placed last, because showing or hiding a bar changes the size of the viewport they
// lie over.
void DlogSumView::FitSumScrollBar() {
  std::vector<int> widths;
  for (int c = 0; c < grid_->columnCount(); ++c) widths.push_back(grid_->columnWidth(c));
  const bool needed = SumGridNeedsHScroll(widths, Vlm().MainWindow.CellSize, grid_->width());
  grid_->setHorizontalScrollBarPolicy(needed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  frozen_->Place();
}

}  // namespace zelq
