// The summary grid's data, font and column widths for the groups on show.
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/output/sum_group_captions.h"
#include "screens/racelist/output/sum_output_items.h"
#include "screens/racelist/race_search.h"
#include "screens/racelist/sum_measures.h"
#include "screens/racelist/ui/dlog_sum_view.h"

namespace zelq {
namespace {

// Digits of the largest count of the groups (the automatic width of the counts).
int CountDigits(const SumGroups& groups) {
  int64_t most = 0;
  for (const TDLDosu& g : groups) most = std::max(most, g.Runs());
  int digits = 1;
  for (; most >= 10; most /= 10) ++digits;
  return digits;
}

}  // namespace

void DlogSumView::FillGridData() {
  SumGridData& d = gridData_;
  const DlogOptions options = ParseDlogWindowFlag(flags_ != nullptr ? flags_->str() : std::string());
  d.text.dosuCols = options.dosuCols;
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
  d.horses = engine_.horseDataRead ? engine_.horses : nullptr;
}

void DlogSumView::RefreshGridLook() {
  FillGridData();
  LayoutSumCells();
  grid_->viewport()->update();
}

void DlogSumView::LayoutSumCells() {
  TVLM& v = Vlm();
  const QFont font = MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1)));
  const QFontMetrics metrics(font);
  charWidth_ = std::max(v.GridFontSize(0), metrics.horizontalAdvance(QLatin1Char('0')));
  const int rowHeight = std::max(charWidth_ * 2 + 2, metrics.height() + 4);
  grid_->setFont(font);
  grid_->horizontalHeader()->setFont(font);
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid_->horizontalHeader()->setFixedHeight(rowHeight);
  // Each column as wide as its widest text: the formatted-text width or the title.
  SumCaptionContext caption;
  caption.kind = engine_.kind;
  caption.dispUdItem = gridData_.dispUdItem;
  caption.horseGroup = gridData_.horses;
  const int gridLine = v.MainWindow.CellSize;
  for (int c = 0; c < static_cast<int>(items_.size()); ++c) {
    const int item = items_[static_cast<size_t>(c)];
    int chars = item == 1 ? SumOutputCaptionWidth(caption)
                          : SumOutputItemWidth(item, gridData_.text.dosuCols, gridData_.text.dosuDigits);
    const std::string title = item == 1 ? gridData_.kindCaption : std::string(SumItemTitle(item));
    chars = std::max(chars, static_cast<int>(title.size()));
    grid_->setColumnWidth(c, chars * charWidth_ + gridLine + 6);
  }
}

}  // namespace zelq
