// The five-generation table's card mode: the shared card-mode panel
// (khyo_card_panel.h) under the tool bar, which opens each runner's table
// in this window.
#include "screens/pedigree/table/ui/khyo_card_panel.h"
#include "screens/pedigree/table/ui/khyo_window.h"

namespace zelq {

// Ties the shared card panel to the five-generation window. The panel gets three callbacks, to
// read the busy flag, open a runner and rename the window, and what follows forwards to card_.
// BuildDenMode has to run first, since the forwards, cardPanel() apart, dereference card_ without
// a null test.
QWidget* TfmKHyo::BuildDenMode(QWidget* body) {
  KettoCardPanel::Host host;
  host.busy = [this] { return table_.busy; };
  // The history is emptied before the runner opens, so steps made in the previous runner's table
  // are gone. The new table keeps the window's parent_.
  host.openRunner = [this](const std::string& key) {
    table_.history.clear();
    OpenRunner(key, parent_);
  };
  host.left = [this] { Rename(KettoCaption(table_)); };
  card_ = new KettoCardPanel(body, std::move(host));
  return card_;
}

void TfmKHyo::StartCardMode(std::string keys, int n, RaceCard* card,
                            std::weak_ptr<const char> alive) {
  card_->Start(std::move(keys), n, card, std::move(alive));
}

void TfmKHyo::pmBackUmaClick() { card_->Back(); }
void TfmKHyo::pmNextUmaClick() { card_->Next(); }
void TfmKHyo::pmChangeOtherUmaClick(int tag) { card_->Choose(tag); }
QMenu* TfmKHyo::BuildRunnerMenu() { return card_->BuildRunnerMenu(); }
QMenu* TfmKHyo::BuildMarkMenu(int set) { return card_->BuildMarkMenu(set); }
void TfmKHyo::pmUMarkSClick(int set, int tag) { card_->ChooseMark(set, tag); }
KettoRunners& TfmKHyo::runners() { return card_->runners(); }
QWidget* TfmKHyo::cardPanel() const { return card_; }
QLabel* TfmKHyo::runnerLine() const { return card_->runnerLine(); }
QLabel* TfmKHyo::oddsLine() const { return card_->oddsLine(); }
QToolButton* TfmKHyo::markButton(int set) const { return card_->markButton(set); }

}  // namespace zelq
