// The nine-generation table's card mode: the shared card-mode panel
// (khyo_card_panel.h) under the tool bar, which opens each runner's table
// in this window.
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "screens/pedigree/table/ui/khyo_card_panel.h"
#include "screens/pedigree/table/ui/khyo_window_x.h"

namespace zelq {

QWidget* TfmKHyoX::BuildCardPanel(QWidget* parent) {
  KettoCardPanel::Host host;
  host.busy = [this] { return table_.busy; };
  host.openRunner = [this](const std::string& key) {
    table_.history.clear();
    OpenRunner(key, parent_);
  };
  host.left = [this] { Rename(Caption()); };
  card_ = new KettoCardPanel(parent, std::move(host));
  return card_;
}

void TfmKHyoX::StartCardMode(std::string keys, int n, RaceCard* card,
                             std::weak_ptr<const char> alive) {
  card_->Start(std::move(keys), n, card, std::move(alive));
  // Shown before the first load lays the panels out in the height left.
  card_->setVisible(card_->runners().Active());
}

std::string TfmKHyoX::Caption() {
  KettoRunners& runners = card_->runners();
  if (!table_.virtualMating && runners.ShowsRunner(table_.slot(0)))
    return RunnerCaption(runners.n(), table_.slot(0).name, SJ(u8"９代血統表 "));
  return KettoXCaption(table_);
}

}  // namespace zelq
