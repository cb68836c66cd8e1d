// The five-generation table's card mode: the panel under the tool bar with
// the runner steps, the runner menu, the runner lines and the eight mark
// buttons. The card is read only while its life token lasts.
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/ui/ketto_widgets.h"
#include "screens/pedigree/ui/tfm_khyo.h"
#include "screens/racecard/race_card.h"
#include "screens/racecard/ui/card_grid_input.h"
#include "store/o_ud.h"
#include "userdata/marks_palette.h"

namespace zelq {

// Builds the whole panel once and leaves it hidden; OpenRunner shows it when a card is active. It
// must run before the other card methods, which use its buttons and labels without testing the
// pointers. The click handlers ask CardLives first, because the card can go away while this window
// stays open.
QWidget* TfmKHyo::BuildDenMode(QWidget* body) {
  plDenMode_ = new QWidget(body);
  plDenMode_->setObjectName(QStringLiteral("plDenMode"));
  auto* row = new QHBoxLayout(plDenMode_);
  row->setContentsMargins(0, 0, 0, 0);
  auto* title = NamedLabel(plDenMode_, "Label8");
  title->setText(Q(u8"出馬表モード"));
  title->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  row->addWidget(title);
  spbBackUma_ = KettoTool(plDenMode_, "spbBackUma", u8"前の馬", u8"前の馬の血統表を表示する");
  connect(spbBackUma_, &QToolButton::clicked, this, [this] { pmBackUmaClick(); });
  row->addWidget(spbBackUma_);
  spbNextUma_ = KettoTool(plDenMode_, "spbNextUma", u8"次の馬", u8"次の馬の血統表を表示する");
  connect(spbNextUma_, &QToolButton::clicked, this, [this] { pmNextUmaClick(); });
  row->addWidget(spbNextUma_);
  QToolButton* other = KettoTool(plDenMode_, "spbOtherUma", u8"他馬");
  connect(other, &QToolButton::clicked, this, [this, other] {
    if (table_.busy || !CardLives()) return;
    BuildRunnerMenu()->popup(other->mapToGlobal(QPoint(0, 0)));
  });
  row->addWidget(other);
  auto* lines = new QVBoxLayout;
  lbDenBamei_ = NamedLabel(plDenMode_, "lbDenBamei");
  lbDenOdds_ = NamedLabel(plDenMode_, "lbDenOdds");
  lines->addWidget(lbDenBamei_);
  lines->addWidget(lbDenOdds_);
  row->addLayout(lines);
  // Mark sets count from 1 but marks_ from 0: set 3 is "spbDenUMark3", has the hint "馬印３" and is
  // kept in marks_[2].
  for (int set = 1; set <= 8; ++set) {
    const std::string name = "spbDenUMark" + std::to_string(set);
    const std::u8string hint = u8"馬印" + std::u8string(set == 1   ? u8"１"
                                                        : set == 2 ? u8"２"
                                                        : set == 3 ? u8"３"
                                                        : set == 4 ? u8"４"
                                                        : set == 5 ? u8"５"
                                                        : set == 6 ? u8"６"
                                                        : set == 7 ? u8"７"
                                                                   : u8"８");
    QToolButton* b = KettoTool(plDenMode_, name.c_str(), u8"", hint.c_str());
    b->setProperty("tag", set);
    connect(b, &QToolButton::clicked, this, [this, b, set] {
      if (table_.busy || !CardLives()) return;
      BuildMarkMenu(set)->popup(b->mapToGlobal(QPoint(0, 0)));
    });
    marks_[set - 1] = b;
    row->addWidget(b);
  }
  row->addStretch(1);
  plDenMode_->hide();
  return plDenMode_;
}

// Only hands the runners over and draws nothing. It must come before the first OpenRunner, which
// decides then whether the panel is shown. The card is a plain pointer, so the weak token is what
// tells whether it may still be read.
void TfmKHyo::StartCardMode(std::string keys, int n, RaceCard* card,
                            std::weak_ptr<const char> alive) {
  runners_.Start(std::move(keys), n, card, std::move(alive));
}

// Is more than a test: when the card is gone and the panel still shows, it hides the panel and
// gives the window its ordinary pedigree caption. With the panel hidden, later calls just return
// false.
bool TfmKHyo::CardLives() {
  if (runners_.Active()) return true;
  if (plDenMode_->isVisible()) {
    plDenMode_->hide();
    Rename(KettoCaption(table_));
  }
  return false;
}

void TfmKHyo::OpenRunner(std::string_view key, WindowHistory::NodeId parent) {
  // Kept before the load, since afterwards the flag could no longer tell a first opening from a
  // step to another runner.
  const bool first = table_.firstLoad;
  Load(parent, [&] { table_.OpenUma(key); });
  if (first) {
    plDenMode_->setVisible(runners_.Active());
    UpdateRunnerButtons();
    // The menu is built only for its side effect, which shows or hides the eight mark buttons, and
    // is then thrown away.
    BuildRunnerMenu()->deleteLater();
  }
  if (runners_.Active()) ShowRunnerInfo();
}

void TfmKHyo::UpdateRunnerButtons() {
  spbBackUma_->setEnabled(runners_.CanGoBack());
  spbNextUma_->setEnabled(runners_.CanGoNext());
}

// Back moves the position among the runners and returns the new key, or an empty one when there is
// nothing to open. The buttons are therefore updated after the move. The table's history is
// cleared so that the back step does not lead into the previous runner's ancestors. The new table
// keeps the same parent node.
void TfmKHyo::pmBackUmaClick() {
  if (table_.busy || !CardLives()) return;
  const std::string key = runners_.Back();
  if (key.empty()) return;
  UpdateRunnerButtons();
  table_.history.clear();
  OpenRunner(key, parent_);
}

void TfmKHyo::pmNextUmaClick() {
  if (table_.busy || !CardLives()) return;
  const std::string key = runners_.Next();
  if (key.empty()) return;
  UpdateRunnerButtons();
  table_.history.clear();
  OpenRunner(key, parent_);
}

// Unlike the two steps, this updates the buttons and clears the history even when Choose returns
// no key; only the load is skipped then.
void TfmKHyo::pmChangeOtherUmaClick(int tag) {
  if (table_.busy || !CardLives()) return;
  const std::string key = runners_.Choose(tag);
  UpdateRunnerButtons();
  table_.history.clear();
  if (!key.empty()) OpenRunner(key, parent_);
}

// At most one runner menu exists: the former one is deleted here and not when it closes. A pointer
// from an earlier call is thus invalid after the next. The mark buttons are set before the card is
// tested, so they are right without a card too, and the result is then an empty menu, not null.
QMenu* TfmKHyo::BuildRunnerMenu() {
  delete findChild<QMenu*>(QStringLiteral("pmOtherUma"), Qt::FindDirectChildrenOnly);
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmOtherUma"));
  RaceCard* card = runners_.Card();
  for (int set = 1; set <= 8; ++set) {
    marks_[set - 1]->setVisible(runners_.TakesMarks() && UmaMarkSetInUse(set));
  }
  if (card == nullptr) return menu;
  // A column break shows as a separator: the menu scrolls past a screenful.
  for (const KettoRunnerItem& item : RunnerMenuItems(*card)) {
    if (item.breakBefore) menu->addSeparator()->setObjectName(QStringLiteral("column"));
    QString text = ToQString(item.caption);
    // The caption parts its columns with a backspace character; Qt's menus align what follows a
    // tab, so it is exchanged.
    text.replace(QLatin1Char('\b'), QLatin1Char('\t'));
    QAction* a = menu->addAction(text);
    a->setData(item.tag);
    const int tag = item.tag;
    connect(a, &QAction::triggered, this, [this, tag] { pmChangeOtherUmaClick(tag); });
  }
  return menu;
}

// Replaces the former mark menu in the same way, so only the last one built is valid. The set
// number is bound into the handler, and the chosen item supplies just its tag.
QMenu* TfmKHyo::BuildMarkMenu(int set) {
  delete findChild<QMenu*>(QStringLiteral("pmUMark"), Qt::FindDirectChildrenOnly);
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmUMark"));
  menu->setProperty("tag", set);
  AddUmaMarkItems(menu, set, [this, set](int tag) { pmUMarkSClick(set, tag); });
  return menu;
}

void TfmKHyo::pmUMarkSClick(int set, int tag) {
  if (!CardLives()) return;
  // The mark is fitted to two bytes, the width of one full-width Shift_JIS character. An empty
  // result is not stored, but the buttons are refreshed either way.
  const std::string mark = FitBytes(UmaMarkText(set, tag), 2);
  if (!mark.empty()) runners_.StoreMark(set, mark);
  UpdateMarkButtons();
}

// The buttons come first because they cope with a missing runner themselves. Without a runner the
// two lines keep their former text.
void TfmKHyo::ShowRunnerInfo() {
  UpdateMarkButtons();
  const O_UD* r = runners_.Runner();
  if (r == nullptr) return;
  lbDenBamei_->setText(ToQString(RunnerNameLine(*r)));
  lbDenOdds_->setText(
      ToQString(RunnerOddsLine(*r)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Brings the eight buttons in line with the current runner. Each branch sets text, size, weight
// and colour, because the same buttons serve one runner after another and would otherwise keep the
// look of the last one.
void TfmKHyo::UpdateMarkButtons() {
  if (!CardLives()) return;
  const O_UD* r = runners_.Runner();
  for (int set = 1; set <= 8; ++set) {
    QToolButton* b = marks_[set - 1];
    b->setVisible(runners_.TakesMarks() && UmaMarkSetInUse(set));
    // isHidden tells only whether this button itself was hidden. isVisible would also be false
    // while the window is not yet shown, and the first runner's marks, loaded before that, would
    // be skipped.
    if (b->isHidden() || r == nullptr) continue;
    const std::string mark = r->OUUmaMark[static_cast<size_t>(set - 1)].str();
    QFont f = b->font();
    QPalette pal = b->palette();
    // A given mark is shown in bold 12 point in the colour of its set. With a blank mark the set's
    // own symbol stands in grey 10 point, so that the button still tells which set it belongs to.
    if (!TrimBlanks(mark).empty()) {
      b->setText(ToQString(mark));
      f.setPointSize(12);
      f.setBold(true);
      pal.setColor(QPalette::ButtonText, ToQColor(TextColorOfKind(set)));
    } else {
      b->setText(ToQString(FitBytes(MarkSymbolText(set), 2)));
      f.setPointSize(10);
      f.setBold(false);
      pal.setColor(QPalette::ButtonText, Qt::gray);
    }
    b->setFont(f);
    b->setPalette(pal);
  }
}

}  // namespace zelq
