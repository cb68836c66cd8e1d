// The pedigree tables' card-mode panel.
#include "screens/pedigree/table/ui/khyo_card_panel.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ui/shared_menus.h"
#include "foundation/blank_text.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/table/ui/khyo_widgets.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/o_ud.h"
#include "userdata/marks_palette.h"
#include "userdata/ui/mark_palette_menu.h"

namespace zelq {

// Builds the widgets once and leaves the panel hidden until FirstLoad. The two pop-up menus are
// not kept ready: each click builds its menu anew, so it shows the card and the marks as they are
// then.
KettoCardPanel::KettoCardPanel(QWidget* parent, Host host)
    : QWidget(parent), host_(std::move(host)) {
  setObjectName(QStringLiteral("plDenMode"));
  // The row goes on below where the panel is narrow (the nine-generation
  // table's left column).
  auto* row = new FlowLayout(this, 4);
  row->setContentsMargins(0, 0, 0, 0);
  auto* title = NamedLabel(this, "Label8");
  title->setText(Q(u8"出馬表モード"));
  title->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  row->addWidget(title);
  spbBackUma_ = KettoTool(this, "spbBackUma", u8"前の馬", u8"前の馬の血統表を表示する");
  connect(spbBackUma_, &QToolButton::clicked, this, [this] { Back(); });
  row->addWidget(spbBackUma_);
  spbNextUma_ = KettoTool(this, "spbNextUma", u8"次の馬", u8"次の馬の血統表を表示する");
  connect(spbNextUma_, &QToolButton::clicked, this, [this] { Next(); });
  row->addWidget(spbNextUma_);
  QToolButton* other = KettoTool(this, "spbOtherUma", u8"他馬");
  connect(other, &QToolButton::clicked, this, [this, other] {
    // Lives() has to pass before the menu is built, since BuildRunnerMenu reads the card.
    if (host_.busy() || !Lives()) return;
    BuildRunnerMenu()->popup(other->mapToGlobal(QPoint(0, 0)));
  });
  row->addWidget(other);
  auto* texts = new QWidget(this);
  auto* lines = new QVBoxLayout(texts);
  lines->setContentsMargins(0, 0, 0, 0);
  lbDenBamei_ = NamedLabel(texts, "lbDenBamei");
  lbDenOdds_ = NamedLabel(texts, "lbDenOdds");
  lines->addWidget(lbDenBamei_);
  lines->addWidget(lbDenOdds_);
  row->addWidget(texts);
  static const char8_t* const kDigits[] = {u8"１", u8"２", u8"３", u8"４",
                                           u8"５", u8"６", u8"７", u8"８"};
  for (int set = 1; set <= 8; ++set) {
    const std::string name = "spbDenUMark" + std::to_string(set);
    const std::u8string hint = u8"馬印" + std::u8string(kDigits[set - 1]);
    QToolButton* b = KettoTool(this, name.c_str(), u8"", hint.c_str());
    b->setProperty("tag", set);
    connect(b, &QToolButton::clicked, this, [this, b, set] {
      if (host_.busy() || !Lives()) return;
      BuildMarkMenu(set)->popup(b->mapToGlobal(QPoint(0, 0)));
    });
    // Sets count from 1 and the array from 0, so set 1 is marks_[0].
    marks_[set - 1] = b;
    row->addWidget(b);
  }
  hide();
}

// Only hands the card and its life token to runners_; nothing on the panel changes until
// FirstLoad.
void KettoCardPanel::Start(std::string keys, int n, RaceCard* card,
                           std::weak_ptr<const char> alive) {
  runners_.Start(std::move(keys), n, card, std::move(alive));
}

// Not a plain query: when the card has gone it also hides the panel and tells the host. The
// isHidden() test makes that happen once per showing, so later calls just return false, and a
// panel that was never shown does not report leaving. isHidden() looks at the panel's own state,
// so a hidden parent window does not count.
bool KettoCardPanel::Lives() {
  if (runners_.Active()) return true;
  if (!isHidden()) {
    hide();
    if (host_.left) host_.left();
  }
  return false;
}

void KettoCardPanel::FirstLoad() {
  setVisible(runners_.Active());
  UpdateRunnerButtons();
  // The menu is built here only for its side effect, which is to show or hide the mark buttons;
  // the menu itself is thrown away.
  BuildRunnerMenu()->deleteLater();
}

void KettoCardPanel::UpdateRunnerButtons() {
  spbBackUma_->setEnabled(runners_.CanGoBack());
  spbNextUma_->setEnabled(runners_.CanGoNext());
}

// The step buttons are refreshed before the host opens the runner, since runners_ has already
// moved. An empty key refreshes them but opens nothing.
void KettoCardPanel::Step(const std::string& key) {
  UpdateRunnerButtons();
  if (!key.empty()) host_.openRunner(key);
}

// busy() is asked first, so that Lives() cannot report leaving card mode while the host is busy.
// An empty key means there was no step to make, and the buttons stay as they are.
void KettoCardPanel::Back() {
  if (host_.busy() || !Lives()) return;
  const std::string key = runners_.Back();
  if (!key.empty()) Step(key);
}

void KettoCardPanel::Next() {
  if (host_.busy() || !Lives()) return;
  const std::string key = runners_.Next();
  if (!key.empty()) Step(key);
}

void KettoCardPanel::Choose(int tag) {
  if (host_.busy() || !Lives()) return;
  Step(runners_.Choose(tag));
}

// Keeps at most one runner menu: the earlier one is found by its object name and deleted, so a
// pointer from a former call must not be used after this one.
QMenu* KettoCardPanel::BuildRunnerMenu() {
  delete findChild<QMenu*>(QStringLiteral("pmOtherUma"), Qt::FindDirectChildrenOnly);
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmOtherUma"));
  RaceCard* card = runners_.Card();
  // Runs before the null test below, so the mark buttons are set even without a card. A button
  // shows only if the runners take marks and its set is in use.
  for (int set = 1; set <= 8; ++set) {
    marks_[set - 1]->setVisible(runners_.TakesMarks() && UmaMarkSetInUse(set));
  }
  if (card == nullptr) return menu;
  // A column break shows as a separator: the menu scrolls past a screenful.
  for (const KettoRunnerItem& item : RunnerMenuItems(*card)) {
    if (item.breakBefore) menu->addSeparator()->setObjectName(QStringLiteral("column"));
    QString text = ToQString(item.caption);
    // QMenu puts the text after a tab into its shortcut column, which lines up the second part of
    // the captions.
    text.replace(QLatin1Char('\b'), QLatin1Char('\t'));
    QAction* a = menu->addAction(text);
    a->setData(item.tag);
    // Copied by value for the lambda, because the loop's item is gone by the time the action is
    // triggered.
    const int tag = item.tag;
    connect(a, &QAction::triggered, this, [this, tag] { Choose(tag); });
  }
  return menu;
}

QMenu* KettoCardPanel::BuildMarkMenu(int set) {
  delete findChild<QMenu*>(QStringLiteral("pmUMark"), Qt::FindDirectChildrenOnly);
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmUMark"));
  menu->setProperty("tag", set);
  AddUmaMarkPalette(menu, set, [this, set](int tag) { ChooseMark(set, tag); });
  return menu;
}

// popup() returns at once, so the card may go while the menu is open; hence Lives() is asked again
// here. An empty mark text is not stored, but the buttons are redrawn all the same.
void KettoCardPanel::ChooseMark(int set, int tag) {
  if (!Lives()) return;
  const std::string mark = FitBytes(UmaMarkText(set, tag), 2);
  if (!mark.empty()) runners_.StoreMark(set, mark);
  UpdateMarkButtons();
}

// UpdateMarkButtons goes first and, through Lives(), hides the panel if the card has gone. Without
// a runner the two lines keep their former text.
void KettoCardPanel::ShowRunnerInfo() {
  UpdateMarkButtons();
  const O_UD* r = runners_.Runner();
  if (r == nullptr) return;
  lbDenBamei_->setText(ToQString(RunnerNameLine(*r)));
  lbDenOdds_->setText(
      ToQString(RunnerOddsLine(*r)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void KettoCardPanel::UpdateMarkButtons() {
  if (!Lives()) return;
  const O_UD* r = runners_.Runner();
  for (int set = 1; set <= 8; ++set) {
    QToolButton* b = marks_[set - 1];
    b->setVisible(runners_.TakesMarks() && UmaMarkSetInUse(set));
    // isHidden() and not !isVisible(): the latter would also skip the buttons while only the panel
    // or its window is not showing, and they would appear later with old marks.
    if (b->isHidden() || r == nullptr) continue;
    const std::string mark = r->OUUmaMark[static_cast<size_t>(set - 1)].str();
    QFont f = b->font();
    QPalette pal = b->palette();
    // A stored mark shows large and bold in its set's colour; a blank one shows the set's own
    // symbol, smaller and gray, as a placeholder. Both branches set size, weight and colour, so
    // nothing is left over from the former runner.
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
