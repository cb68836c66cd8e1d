/*
 * Builds the two-page condition dialog and keeps its controls in step with the record
 * session_.Cond. The Add helpers create a control and store it with its getter and setter;
 * CondToControls and ControlsToCond then walk those stores in opposite directions. A user's change
 * reads the controls into the record and recolours the captions, while filling_ suppresses this
 * when the program itself fills the controls. Commands such as clear and preset read the controls,
 * change the session and write the record back. The caller's condition is replaced only after the
 * dialog was accepted.
 */
#include "screens/racelist/ui/dlog_sr_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/screen_fit.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/cancel_key.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/qt_text.h"
#include "foundation/width_convert.h"
#include "screens/racelist/dlog_race_dialog_settings.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/ui/dlog_id_lists.h"
#include "screens/racelist/ui/dlog_sr_inputs.h"
#include "screens/racelist/ui/dlog_window.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

QPushButton* CondButton(QWidget* owner, const char* name, const char8_t* caption) {
  auto* b = new QPushButton(Q(caption), owner);
  b->setObjectName(QString::fromLatin1(name));
  // Otherwise QDialog would let Enter press one of these buttons.
  b->setAutoDefault(false);
  return b;
}

// The stored names are trimmed, so that they can be shown and compared without their padding.
std::string KisiName(int code) { return std::string(TrimView(Vlm().GetKisi(code).KCName.view())); }
std::string ChokName(int code) { return std::string(TrimView(Vlm().GetChok(code).KCName.view())); }
// Typed half-width characters are widened before the search, so both ways of typing lead to the
// same lookup.
int KisiCode(const std::string& name) { return Vlm().FindKisiByName(HankakuToZenkaku(name), 0, 0).KCCode; }
int ChokCode(const std::string& name) { return Vlm().GetChokByName(HankakuToZenkaku(name)).KCCode; }
std::string SireName(int number) { return std::string(TrimView(Vlm().GetHanshokuName(number, 1))); }

bool IsCondEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

// The session starts with the caller's condition and the panel that was open last time. curYear_
// is kept because IsCondSet needs the year at each recolouring.
TfmSrDlog::TfmSrDlog(const TSrDlog& condIO, int ownerListMode, QWidget* parent)
    : QDialog(parent),
      session_(condIO, ownerListMode, Vlm().CurYear, RaceDialogSettings().SrDlogPanel),
      ownerListMode_(ownerListMode),
      curYear_(Vlm().CurYear) {
  setObjectName(QStringLiteral("fmSrDlog"));
  setWindowTitle(Q(u8"戦歴・レース検索条件設定"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  SetHelpContext(this, kSrDlogHelpContext);
  baseFont_ = font().pointSizeF();
  auto* top = new QVBoxLayout(this);
  auto* tabs = new QHBoxLayout;
  QPushButton* raceTab = CondButton(this, "tsRace", u8"レース条件");
  QPushButton* horseTab = CondButton(this, "tsHorse", u8"選択馬条件");
  tabs->addWidget(raceTab);
  tabs->addWidget(horseTab);
  tabs->addStretch(1);
  top->addLayout(tabs);
  pages_ = new QStackedWidget(this);
  racePage_ = new QWidget;
  racePage_->setObjectName(QStringLiteral("tsRacePage"));
  horsePage_ = new QWidget;
  horsePage_->setObjectName(QStringLiteral("tsHorsePage"));
  // Without this the page would not paint its own background and the gray set below would not
  // show.
  horsePage_->setAutoFillBackground(true);
  QPalette gray = horsePage_->palette();
  gray.setColor(QPalette::Window, QColor(QRgb(CondColourRgb(CondColour::kGray))));
  horsePage_->setPalette(gray);
  pages_->addWidget(racePage_);
  pages_->addWidget(horsePage_);
  // The pages scroll where the screen is smaller than they are; the buttons
  // of each page stay in view below them.
  top->addWidget(ScrollingBody(pages_, this), 1);
  KeepWithinScreen(this);
  BuildRacePage(racePage_);
  BuildHorsePage(horsePage_);
  // Made after the pages are built, since raceBar_ and horseBar_ must exist before they can be
  // added.
  bars_ = new QStackedWidget(this);
  bars_->addWidget(raceBar_);
  bars_->addWidget(horseBar_);
  top->addWidget(bars_);
  BuildIndexChoices();
  connect(raceTab, &QPushButton::clicked, this, &TfmSrDlog::ShowRacePage);
  connect(horseTab, &QPushButton::clicked, this, &TfmSrDlog::ShowHorsePage);
  if (RaceDialogSettings().SrDlogLarge != 0) large_->setChecked(true);
  AttachSrDlogInputs(this);

  // On show: the record, the histories, both pages (the race page active).
  LoadHistories();
  // Must come after LoadHistories, which clears the name boxes and would wipe the texts filled in
  // from the record.
  CondToControls();
  LayoutCondPanels();
  ShowRacePage();
}

TfmSrDlog::~TfmSrDlog() = default;

QPushButton* TfmSrDlog::button(const char* name) const { return findChild<QPushButton*>(QString::fromLatin1(name)); }

QLabel* TfmSrDlog::caption(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

bool TfmSrDlog::horsePageShown() const { return pages_->currentWidget() == horsePage_; }

// Hands the new bar back through the reference and returns its row, to which the caller adds the
// buttons.
QHBoxLayout* TfmSrDlog::ButtonBar(QWidget*& bar, const char* name) {
  bar = new QWidget(this);
  bar->setObjectName(QString::fromLatin1(name));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  return row;
}

void TfmSrDlog::ShowRacePage() {
  // The page and its button bar are in separate stacks and have to be switched together.
  pages_->setCurrentWidget(racePage_);
  bars_->setCurrentWidget(raceBar_);
  RefreshIndexView();
}

void TfmSrDlog::ShowHorsePage() {
  pages_->setCurrentWidget(horsePage_);
  bars_->setCurrentWidget(horseBar_);
  RefreshIndexView();
}

QLabel* TfmSrDlog::Caption(QWidget* parent, const char* name, const char8_t* text, SrItem item) {
  auto* l = new QLabel(Q(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  // A label paints its palette's background only with this set, and ColourCaption relies on that.
  l->setAutoFillBackground(true);
  // kCount stands for no condition of its own. AddRange passes it because RefreshCondView colours
  // a range's caption through ranges_.
  if (item != SrItem::kCount) captions_.push_back({l, item, false});
  return l;
}

// The order of the items is part of the data: row i stands for bit i + bind.first of the set.
// Inserting an item in the middle would shift the meaning of the bits after it.
QListWidget* TfmSrDlog::AddList(QWidget* parent, const char* name, std::initializer_list<const char8_t*> items,
                                SetList bind) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  for (const char8_t* t : items) list->addItem(Q(t));
  connect(list, &QListWidget::itemSelectionChanged, this, &TfmSrDlog::Changed);
  AttachSrListMenu(list, nullptr, {});
  if (bind.caption != nullptr) AttachSrListMenu(list, bind.caption, {});
  list->installEventFilter(this);
  bind.list = list;
  lists_.push_back(std::move(bind));
  return list;
}

QWidget* TfmSrDlog::AddRange(QWidget* parent, const char* name, const char8_t* title, RangeRow bind, bool all) {
  auto* row = new QWidget(parent);
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  bind.caption = Caption(row, name, title, SrItem::kCount);
  bind.value = new QLabel(row);
  bind.value->setObjectName(QString::fromLatin1(name) + QStringLiteral("Value"));
  bind.value->setFrameShape(QFrame::StyledPanel);
  h->addWidget(bind.caption);
  h->addWidget(bind.value, 1);
  // The parts are named after the row, so a row "x" has "xValue", "xInput" and, if asked for,
  // "xAll", and can be found by these names.
  h->addWidget(CondButton(row, (std::string(name) + "Input").c_str(), u8"入力"));
  if (all && bind.all) {
    QPushButton* b = CondButton(row, (std::string(name) + "All").c_str(), u8"全");
    // A copy is needed because bind is moved into ranges_ below, while the button uses the
    // function later.
    const auto reset = bind.all;
    connect(b, &QPushButton::clicked, this, [this, reset] {
      // The other controls are read first, so that writing the record back does not undo what was
      // typed in them.
      ControlsToCond();
      reset(session_.Cond);
      CondToControls();
    });
    h->addWidget(b);
  }
  ranges_.push_back(std::move(bind));
  return row;
}

QSpinBox* TfmSrDlog::AddSpin(QWidget* parent, const char* name, int low, int high, SpinBind bind) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(name));
  // The range is set before the signal is connected, because setRange moves the value when low is
  // above 0 and would run Changed on a control not yet stored.
  s->setRange(low, high);
  connect(s, &QSpinBox::valueChanged, this, &TfmSrDlog::Changed);
  s->installEventFilter(this);
  bind.spin = s;
  spins_.push_back(std::move(bind));
  return s;
}

QCheckBox* TfmSrDlog::AddCheck(QWidget* parent, const char* name, const char8_t* text, CheckBind bind) {
  auto* c = new QCheckBox(Q(text), parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setAutoFillBackground(true);
  connect(c, &QCheckBox::toggled, this, &TfmSrDlog::Changed);
  bind.box = c;
  if (bind.item != SrItem::kCount) captions_.push_back({c, bind.item, false});
  checks_.push_back(std::move(bind));
  return c;
}

QComboBox* TfmSrDlog::AddCombo(QWidget* parent, const char* name, std::initializer_list<const char8_t*> items,
                               ComboBind bind) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  // Filled before connecting, as the first item moves the current index from -1 to 0 and so fires
  // the signal.
  for (const char8_t* t : items) c->addItem(Q(t));
  connect(c, &QComboBox::currentIndexChanged, this, &TfmSrDlog::Changed);
  bind.box = c;
  if (bind.item != SrItem::kCount) captions_.push_back({c, bind.item, true});
  combos_.push_back(std::move(bind));
  return c;
}

void TfmSrDlog::Changed() {
  // While CondToControls is halfway through, some controls still show old values; reading them
  // back now would overwrite the record with a mixture.
  if (filling_) return;
  ControlsToCond();
  RefreshCondView();
}

void TfmSrDlog::CondToControls() {
  filling_ = true;
  const TSrDlog& c = session_.Cond;
  for (const SetList& l : lists_) {
    // Row i shows bit i + first. With first 1 and a set of 8, only bit 3 is on, so the row with
    // index 2 is selected.
    const uint32_t set = l.get(c);
    for (int i = 0; i < l.list->count(); ++i) l.list->item(i)->setSelected(((set >> (i + l.first)) & 1u) != 0);
  }
  for (const SpinBind& s : spins_) s.spin->setValue(s.get(c));
  for (const CheckBind& b : checks_) b.box->setChecked(b.get(c));
  for (const ComboBind& b : combos_) b.box->setCurrentIndex(b.get(c));
  MarksToControls();
  course_->setText(ToQString(std::string(TrimView(c.Course))));
  jvtc_->setText(QString::number(c.JvTC));
  commWord_->setText(ToQString(c.RCommWord));
  raceName_->setEditText(ToQString(c.RaceName));
  timeLow_->setText(ToQString(TimeEditText(c.TimeLow)));
  timeHigh_->setText(ToQString(TimeEditText(c.TimeHigh)));
  uTimeLow_->setText(ToQString(TimeEditText(c.UTimeLow)));
  uTimeHigh_->setText(ToQString(TimeEditText(c.UTimeHigh)));
  // The views are kept as members because ControlsToCond passes them to PersonCodes together with
  // the text then in the box.
  kishuBox_ = PersonBox(c.Kishu, KisiName);
  chokyoBox_ = PersonBox(c.Chokyo, ChokName);
  for (auto [box, view, ref] : {std::tuple{kishu_, &kishuBox_, kishuRef_}, std::tuple{chokyo_, &chokyoBox_, chokyoRef_}}) {
    box->setEnabled(view->enabled);
    ref->setEnabled(view->enabled);
    box->setEditText(ToQString(view->text));
  }
  const PersonBoxView sire = SireBox(c.KettoF, SireName);
  sire_->setText(ToQString(sire.text));
  for (QPushButton* b : sireButtons_) b->setEnabled(sire.enabled);
  sire_->setEnabled(sire.enabled);
  // Course groups: none kept, nothing to choose.
  courseGroups_ = CourseGroupItems(CourseGroups().groups);
  courseG_->clear();
  courseG_->setEnabled(!courseGroups_.empty());
  if (!courseGroups_.empty()) {
    // This entry takes index 0, so the first group stands at index 1 of the box.
    courseG_->addItem(Q(u8"(指定無し)"));
    for (const CourseGroupItem& g : courseGroups_) courseG_->addItem(ToQString(g.name));
    courseG_->setCurrentIndex(CourseGroupIndex(courseGroups_, c.CourseG));
  }
  EnableIndexControls(c.UseIndex);
  // Cleared before the view is refreshed, when all controls agree with the record again.
  filling_ = false;
  RefreshIndexView();
}

// The reverse of CondToControls: every control is read, not only the one that changed. A field
// bound or written there needs its counterpart here, or its edits are lost.
void TfmSrDlog::ControlsToCond() {
  TSrDlog& c = session_.Cond;
  for (const SetList& l : lists_) {
    // Starts from zero, so bits that belong to no row of the list are passed on as 0.
    uint32_t set = 0;
    for (int i = 0; i < l.list->count(); ++i) {
      if (l.list->item(i)->isSelected()) set |= 1u << (i + l.first);
    }
    l.set(c, set);
  }
  for (const SpinBind& s : spins_) s.set(c, s.spin->value());
  for (const CheckBind& b : checks_) b.set(c, b.box->isChecked());
  // A combo box with nothing selected has index -1, which is stored as 0.
  for (const ComboBind& b : combos_) b.set(c, std::max(0, b.box->currentIndex()));
  ControlsToMarks();
  c.Course = std::string(TrimView(FromQString(course_->text())));
  // Text that is not a number gives 0, and the clamp fits the value to one byte: "300" becomes 255
  // rather than wrapping to 44.
  c.JvTC = static_cast<uint8_t>(std::clamp(jvtc_->text().toInt(), 0, 255));
  c.RCommWord = std::string(TrimView(FromQString(commWord_->text())));
  c.RaceName = FromQString(raceName_->currentText());
  c.TimeLow = static_cast<uint16_t>(TimeFromEdit(FromQString(timeLow_->text())));
  c.TimeHigh = static_cast<uint16_t>(TimeFromEdit(FromQString(timeHigh_->text())));
  c.UTimeLow = static_cast<uint16_t>(TimeFromEdit(FromQString(uTimeLow_->text())));
  c.UTimeHigh = static_cast<uint16_t>(TimeFromEdit(FromQString(uTimeHigh_->text())));
  // The old codes and the view go in along with the text, so that PersonCodes can tell what the
  // box was showing before it was edited.
  c.Kishu = PersonCodes(c.Kishu, kishuBox_, FromQString(kishu_->currentText()), KisiName, KisiCode);
  c.Chokyo = PersonCodes(c.Chokyo, chokyoBox_, FromQString(chokyo_->currentText()), ChokName, ChokCode);
  // The box is disabled when there are no course groups; the record then keeps the code it came
  // with.
  if (courseG_->isEnabled()) c.CourseG = CourseGroupCode(courseGroups_, courseG_->currentIndex());
}

void TfmSrDlog::ColourCaption(QWidget* w, CondColour colour) {
  QPalette p = w->palette();
  // Both roles are set because this is used for labels as well as for input fields, whose text
  // area is painted with Base.
  p.setColor(w->backgroundRole(), QColor(QRgb(CondColourRgb(colour))));
  p.setColor(QPalette::Base, QColor(QRgb(CondColourRgb(colour))));
  w->setPalette(p);
}

// Recolours from the record, not from the controls, so ControlsToCond has to run first. Each page
// has its own pair of label colours, chosen by whether the horse page contains the widget.
void TfmSrDlog::RefreshCondView() {
  const TSrDlog& c = session_.Cond;
  for (const CaptionBind& b : captions_) {
    const bool set = IsCondSet(c, b.item, curYear_);
    const bool horse = horsePage_->isAncestorOf(b.label);
    ColourCaption(b.label, b.field ? CondFieldColor(set) : horse ? UmaCondLabelColor(set) : CondLabelColor(set));
  }
  // A check box without a condition of its own ("全て", the horse page's
  // switches) shows its own check.
  for (const CheckBind& b : checks_) {
    if (b.item != SrItem::kCount) continue;
    const bool horse = horsePage_->isAncestorOf(b.box);
    ColourCaption(b.box, horse ? UmaCondLabelColor(b.box->isChecked()) : CondLabelColor(b.box->isChecked()));
  }
  for (const SetList& l : lists_) {
    // A list without a caption has nothing to colour.
    if (l.caption == nullptr) continue;
    const bool set = IsCondSet(c, l.item, curYear_);
    ColourCaption(l.caption, horsePage_->isAncestorOf(l.caption) ? UmaCondLabelColor(set) : CondLabelColor(set));
  }
  for (const RangeRow& r : ranges_) {
    r.value->setText(ToQString(r.text(c)));
    const bool set = IsCondSet(c, r.item, curYear_);
    ColourCaption(r.caption, horsePage_->isAncestorOf(r.caption) ? UmaCondLabelColor(set) : CondLabelColor(set));
  }
  // Starts at 1, so the title of panel 0 is not coloured here.
  for (int i = 1; i < kCondPanels; ++i) ColourCaption(titles_[static_cast<size_t>(i)], PanelTitleColor(PanelSet(c, i)));
}

void TfmSrDlog::SetPersonChoice(int kind, int code, const std::string& name) {
  // kind 0 addresses kishu_, any other value chokyo_. The view is replaced before ControlsToCond
  // runs, since the code of the chosen person reaches PersonCodes through it.
  PersonBoxView& view = kind == 0 ? kishuBox_ : chokyoBox_;
  QComboBox* box = kind == 0 ? kishu_ : chokyo_;
  view = PersonBoxView{name, true, code};
  box->setEditText(ToQString(name));
  ControlsToCond();
  RefreshCondView();
}

void TfmSrDlog::OpenPanel(int panel) {
  // The filter calls this on each mouse press and focus change, so an already open panel returns
  // at once without a new layout.
  if (panel < 0 || panel >= kCondPanels || panel == session_.OpenPanel) return;
  session_.OpenPanel = panel;
  LayoutCondPanels();
}

void TfmSrDlog::LayoutCondPanels() {
  // The qualification is needed: inside the class the plain name means this member function, not
  // the free one that works out the widths.
  const auto views = zelq::LayoutCondPanels(session_.OpenPanel, designed_);
  for (int i = 0; i < kCondPanels; ++i) {
    const CondPanelView& v = views[static_cast<size_t>(i)];
    titles_[static_cast<size_t>(i)]->setText(ToQString(v.title));
    panelBodies_[static_cast<size_t>(i)]->setVisible(!v.collapsed);
    // A strip is never narrower than its title in this font.
    QPushButton* title = titles_[static_cast<size_t>(i)];
    const auto* panel = qobject_cast<const QFrame*>(panels_[static_cast<size_t>(i)]);
    const int frame = panel != nullptr ? 2 * panel->frameWidth() : 0;
    // The text gets 8 pixels of room plus the frame on both sides. A title 60 wide in a frame of
    // width 1 needs 60 + 8 + 2 = 70, so a strip scaled to 50 is still made 70 wide.
    const int titleWidth = title->fontMetrics().horizontalAdvance(title->text()) + 8 + frame;
    panels_[static_cast<size_t>(i)]->setFixedWidth(std::max(ScaleByPercent(v.width, percent_), titleWidth));
  }
}

void TfmSrDlog::AcceptClick() {
  // Fields that do not report each change are picked up here. The session must be accepted before
  // accept() closes the dialog, because the outcome is later asked from the session.
  ControlsToCond();
  SaveHistories();
  session_.Accept();
  accept();
}

void TfmSrDlog::ClearRaceClick() {
  // Reading first saves the edits of the horse page, which CondToControls would otherwise
  // overwrite with older values. ClearHorseClick does the same for the race page.
  ControlsToCond();
  session_.ClearRace();
  CondToControls();
}

void TfmSrDlog::ClearHorseClick() {
  ControlsToCond();
  session_.ClearHorse();
  CondToControls();
}

void TfmSrDlog::RecallClick() {
  // The safe default is No, as the edits of both pages are discarded. For the same reason the
  // controls are not read before Recall.
  if (Vlm().messenger().Ask(SJ(u8"レース条件と選択馬条件の双方が元の値に戻ります．実行しますか？"), Buttons::kYesNo,
                            Answer::kNo) != Answer::kYes) {
    return;
  }
  session_.Recall();
  CondToControls();
}

void TfmSrDlog::PresetClick(int tag) {
  ControlsToCond();
  session_.Preset(tag);
  CondToControls();
}

void TfmSrDlog::LoadHistories() {
  // Filling the boxes is no change of the record.
  filling_ = true;
  TVLM& v = Vlm();
  for (auto [box, list] : {std::pair{kishu_, &v.KisiNameHistory}, std::pair{chokyo_, &v.ChokNameHistory},
                           std::pair{raceName_, &v.RaceNameHistory}}) {
    box->clear();
    for (const std::string& s : list->items) box->addItem(ToQString(s));
  }
  filling_ = false;
}

void TfmSrDlog::SaveHistories() {
  TVLM& v = Vlm();
  auto save = [](QComboBox* box, SideList& list) {
    const std::string text = FromQString(box->currentText());
    // Blank text is not put into the history. The list is then rebuilt from the box, so the order
    // in the box is the order kept, and Trim() is left to shorten it.
    if (!TrimView(text).empty()) ComboMruPush(box, text);
    list.items.clear();
    for (int i = 0; i < box->count(); ++i) list.items.push_back(FromQString(box->itemText(i)));
    list.Trim();
  };
  save(raceName_, v.RaceNameHistory);
  // In a disabled box the text was put there by the program and could not be typed, so it is kept
  // out of the history.
  if (kishu_->isEnabled()) save(kishu_, v.KisiNameHistory);
  if (chokyo_->isEnabled()) save(chokyo_, v.ChokNameHistory);
}

void TfmSrDlog::LargeClick(bool on) {
  // percent_ is updated by this call, and LayoutCondPanels below uses it to scale the fixed
  // widths, so the panels have to follow.
  if (!EnlargeWidget(this, baseFont_, on, &percent_)) return;
  // The race marks' item height follows the scale.
  for (QListWidget* list : rmarkLists_) {
    if (list != nullptr) list->doItemsLayout();
  }
  LayoutCondPanels();
}

void TfmSrDlog::done(int result) {
  // Reached by every way of closing, so the session is cancelled in one place. The open panel and
  // the enlarge setting are remembered even then.
  if (result != QDialog::Accepted) session_.Cancel();
  RaceDialogSettings().SrDlogPanel = session_.OpenPanel;
  RaceDialogSettings().SrDlogLarge = large_->isChecked() ? 1 : 0;
  QDialog::done(result);
}

// Opens collapsed panels and handles the keys of the controls that installed it. Presses and focus
// events are passed on, so the click that opens a panel still reaches its control.
bool TfmSrDlog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn) {
    // A control of a collapsed panel opens its panel.
    for (int i = 0; i < kCondPanels; ++i) {
      auto* w = qobject_cast<QWidget*>(watched);
      // The null test allows for a panel that has not been built yet.
      if (w != nullptr && panels_[static_cast<size_t>(i)] != nullptr && panels_[static_cast<size_t>(i)]->isAncestorOf(w)) {
        OpenPanel(i);
      }
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Caught before QDialog sees the key, because its own handling of Esc would close the dialog
    // at once.
    if (IsCancelKey(key)) {
      EscapeToCancel();
      return true;
    }
    // In these fields Enter moves to the next control, like Tab, so a row of conditions can be
    // typed without leaving the keyboard. Other watched controls keep their own use of the key.
    if (IsCondEnter(key) && (qobject_cast<QListWidget*>(watched) != nullptr || qobject_cast<QSpinBox*>(watched) != nullptr ||
                             qobject_cast<QLineEdit*>(watched) != nullptr)) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfmSrDlog::EscapeToCancel() {
  // Esc first moves to "キャンセル", so that conditions typed are not lost to
  // a stray key; pressed again there it cancels, as Esc closes other windows.
  QPushButton* cancel = horsePageShown() ? cancelHorse_ : cancelRace_;
  if (focusWidget() == cancel) {
    cancel->click();
  } else {
    cancel->setFocus();
  }
}

void TfmSrDlog::keyPressEvent(QKeyEvent* event) {
  // Covers keys from controls without the filter, with the same two steps for the cancel key. F12
  // closes at once instead.
  if (IsCancelKey(event)) {
    EscapeToCancel();
    return;
  }
  if (event->key() == Qt::Key_F12) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Runs the dialog on a search's condition and returns whether it was accepted. The dialog works on
// its session, so s.Cond stays untouched after a cancel.
bool EditSearchConditions(QWidget* owner, RaceSearch& s) {
  TfmSrDlog dialog(s.Cond, s.ListMode, owner);
  // Dropping onto the dialog is set up only when the owner is a race list window.
  if (auto* list = qobject_cast<TfmDlog*>(owner)) AcceptSrDlogDrops(dialog, *list);
  dialog.exec();
  if (!dialog.Accepted()) return false;
  s.Cond = dialog.CondIO();
  return true;
}

}  // namespace zelq
