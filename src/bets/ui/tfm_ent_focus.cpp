// The bet entry dialog: its panels, modes and views, the accepted inputs and
// the answers of its owner, and its keys.

#include "bets/ui/tfm_ent_focus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "bets/bets_state.h"
#include "bets/entry/entry_owner.h"
#include "bets/ticket_mark_picker.h"
#include "bets/ui/entry_grid_view.h"
#include "foundation/blank_text.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/qt_text.h"
#include "foundation/width_convert.h"
#include "intake/odds/odds_record.h"
#include "intake/odds/sale_rules.h"
#include "userdata/marks_horse.h"

namespace zelq {

namespace {

// These buttons never take the focus and are no automatic default buttons, so the cursor stays in
// the input field after a click and Enter does not press one of them by accident.
QPushButton* EntryButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

void Say(const std::string& text) { Vlm().messenger().Show(text); }

}  // namespace

// The order matters. The settings are loaded first because the panels read them while they are
// built, and the base font size is noted before any enlargement. The grid gets its default type
// before ShowTypes draws it, and the base width is measured only after the type and method buttons
// are in place.
TfmEntFocus::TfmEntFocus(QWidget* parent, EntryOwner* owner) : QDialog(parent), owner_(owner) {
  setObjectName(QStringLiteral("fmEntFocus"));
  setWindowTitle(Q(u8"買い目入力"));
  setModal(true);
  settings_ = LoadEntrySettings();
  baseFont_ = font().pointSizeF();
  auto* layout = new QVBoxLayout(this);
  // The dialog keeps to the size hint of its layout, so it shrinks and grows as ApplyLayout hides
  // and shows panels, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  BuildTicketPanels();
  BuildAmountPanel();
  BuildMarkPanel();
  layout->addWidget(plInput1_);
  layout->addWidget(plGuide1_);
  layout->addWidget(plMain_);
  layout->addWidget(plInput2_);
  layout->addWidget(plMain2_);
  layout->addWidget(plGuide2_);
  layout->addWidget(plGuide3_);
  BuildBottom();
  BuildGridMenu();
  grid_.SelectDefault(settings_.DefaultTypeMethod);
  grid_.SetBuy = settings_.DefSetBuy;
  ShowTypes();
  baseWidth_ = plMain_->sizeHint().width() + 24;
  // The filter reaches the line edits and lists that exist at this point, so this loop has to stay
  // behind the building of the panels.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w)) w->installEventFilter(this);
  }
}

TfmEntFocus::~TfmEntFocus() {
  // The default of "一括購入" is kept when the dialog goes.
  EntrySettings stored = LoadEntrySettings();
  // Only this field is put into a freshly loaded copy. Storing settings_ whole would also write
  // the changes that a cancelled entry is meant to drop.
  stored.DefSetBuy = settings_.DefSetBuy;
  StoreEntrySettings(stored);
}

void TfmEntFocus::BuildTicketPanels() {
  plInput1_ = new QWidget(this);
  plInput1_->setObjectName(QStringLiteral("plInput1"));
  auto* row = new QHBoxLayout(plInput1_);
  row->setContentsMargins(0, 0, 0, 0);
  lbBaken_ = new QLabel(plInput1_);
  lbBaken_->setObjectName(QStringLiteral("lbBaken"));
  cbxFocusType_ = new QComboBox(plInput1_);
  cbxFocusType_->setObjectName(QStringLiteral("cbxFocusType"));
  edFocusInput_ = new QLineEdit(plInput1_);
  edFocusInput_->setObjectName(QStringLiteral("edFocusInput"));
  cbxArea_ = new QComboBox(plInput1_);
  cbxArea_->setObjectName(QStringLiteral("cbxArea"));
  // The position in the box is the area number, 0 for A, and is what btnOKClick hands to the
  // owner; the full-width letter is for display only.
  for (int a = 0; a < Bets().AreaCount(); ++a)
    cbxArea_->addItem(ToQString(HankakuToZenkaku(std::string(1, static_cast<char>('A' + a)))));
  auto* next = EntryButton(plInput1_, "spbNextArea", Q(u8"次"));
  row->addWidget(lbBaken_);
  row->addWidget(cbxFocusType_);
  row->addWidget(edFocusInput_, 1);
  row->addWidget(new QLabel(Q(u8"エリア"), plInput1_));
  row->addWidget(cbxArea_);
  row->addWidget(next);
  connect(next, &QPushButton::clicked, this, [this] {
    // The step wraps round: with three areas, index 2 is followed by (2 + 1) % 3 = 0.
    cbxArea_->setCurrentIndex((cbxArea_->currentIndex() + 1) % cbxArea_->count());
  });
  // `activated` comes only from a choice by the user. ShowTypes refills this box and sets its
  // index, and with a signal for index changes that would call back into this handler.
  connect(cbxFocusType_, &QComboBox::activated, this, [this](int i) {
    grid_.SelectTypePosition(i);
    ShowTypes();
  });

  plGuide1_ = new QLabel(Q(u8"買い目の入力例:  3-5 (選択中の券種)  U3-5 (馬連)  BS1-2-3-4 "
                           u8"(３連複ボックス)  NRA3 (馬単流し)  CL (クリア)\n"
                           u8"Ｆ２:エリア  Ｆ３:券種  Ｆ４:買い方  Enter:決定  Esc:終了"),
                         this);
  plGuide1_->setObjectName(QStringLiteral("plGuide1"));

  plMain_ = new QWidget(this);
  plMain_->setObjectName(QStringLiteral("plMain"));
  auto* main = new QVBoxLayout(plMain_);
  main->setContentsMargins(0, 0, 0, 0);
  auto* lists = new QHBoxLayout;
  rgType_ = new QGroupBox(Q(u8"券種(&T)  F3/Shift+F3 "), plMain_);
  rgType_->setObjectName(QStringLiteral("rgType"));
  // The layout installs itself on the group box. ShowTypes fetches it again with a static cast to
  // QGridLayout, as ShowMethods does for the other box, so another kind of layout here would break
  // them.
  new QGridLayout(rgType_);
  typeButtons_ = new QButtonGroup(this);
  rgHowToBuy_ = new QGroupBox(Q(u8"買い方(&B)  F4+Shift+F4 "), plMain_);
  rgHowToBuy_->setObjectName(QStringLiteral("rgHowToBuy"));
  new QGridLayout(rgHowToBuy_);
  methodButtons_ = new QButtonGroup(this);
  lists->addWidget(rgType_);
  lists->addWidget(rgHowToBuy_, 1);
  main->addLayout(lists);
  // The id is the button's position in the list of types on offer, given out by ShowTypes, and not
  // the bet type itself.
  connect(typeButtons_, &QButtonGroup::idClicked, this, [this](int position) {
    grid_.SelectTypePosition(position);
    ShowTypes();
  });
  connect(methodButtons_, &QButtonGroup::idClicked, this, [this](int position) {
    grid_.SelectMethodPosition(position);
    ShowMethods();
  });

  auto* guide = new QHBoxLayout;
  lbFocus_ = new QLabel(plMain_);
  lbFocus_->setObjectName(QStringLiteral("lbFocus"));
  auto* menu = EntryButton(plMain_, "spbDispMenu", Q(u8"メニュー▼"));
  auto* preview = EntryButton(plMain_, "spbPreview", Q(u8"プレビュー"));
  preview->setToolTip(Q(u8"作成されるここの買い目と合成オッズを事前に確認する"));
  // The grid's font size and whether it is enlarged.
  auto* fontSize = EntryButton(plMain_, "SpeedButton14", QString());
  fontSize->setFixedWidth(12);
  connect(fontSize, &QPushButton::clicked, this, [this] {
    Say(StrFormat("[ %1d ]", dgFo_->font().pointSize()) +
        "\r\nScaled : " + (scalePercent_ != 100 ? "1" : "0"));
  });
  guide->addWidget(lbFocus_, 1);
  guide->addWidget(fontSize);
  guide->addWidget(preview);
  guide->addWidget(menu);
  main->addLayout(guide);
  dgFo_ = new EntryGridView(grid_, plMain_);
  dgFo_->UseWakuColor = settings_.UseWakuColor;
  // Edits in the grid view come back through this callback and refresh the count line and the
  // check boxes.
  dgFo_->changed = [this] { GridChanged(); };
  main->addWidget(dgFo_);
  auto* checks = new QHBoxLayout;
  lbFoCount_ = new QLabel(plMain_);
  lbFoCount_->setObjectName(QStringLiteral("lbFoCount"));
  cbxMulti_ = new QCheckBox(Q(u8"マルチ(&M)"), plMain_);
  cbxMulti_->setObjectName(QStringLiteral("cbxMulti"));
  cbx12Multi_ = new QCheckBox(Q(u8"1･2着マルチ"), plMain_);
  cbx12Multi_->setObjectName(QStringLiteral("cbx12Multi"));
  cbx23Multi_ = new QCheckBox(Q(u8"2･3着マルチ"), plMain_);
  cbx23Multi_->setObjectName(QStringLiteral("cbx23Multi"));
  cbxSetBuy_ = new QCheckBox(Q(u8"一括購入(同一金額)(&S)"), plMain_);
  cbxSetBuy_->setObjectName(QStringLiteral("cbxSetBuy"));
  checks->addWidget(lbFoCount_, 1);
  for (QCheckBox* c : {cbxMulti_, cbx12Multi_, cbx23Multi_, cbxSetBuy_}) {
    c->setFocusPolicy(Qt::NoFocus);
    checks->addWidget(c);
    // One handler serves the four boxes and copies all of them into the grid model. RefreshCount
    // writes the model back to the boxes, and it blocks their signals so that the two do not call
    // each other.
    connect(c, &QCheckBox::toggled, this, [this] {
      grid_.Multi = cbxMulti_->isChecked();
      grid_.Multi12 = cbx12Multi_->isChecked();
      grid_.Multi23 = cbx23Multi_->isChecked();
      grid_.SetBuy = cbxSetBuy_->isChecked();
      RefreshCount();
    });
  }
  main->addLayout(checks);
  connect(menu, &QPushButton::clicked, this,
          [this, menu] { pmEntFo_->popup(menu->mapToGlobal(QPoint(0, menu->height()))); });
  connect(preview, &QPushButton::clicked, this, [this] { Preview(); });
}

void TfmEntFocus::BuildBottom() {
  auto* bottom = new QHBoxLayout;
  sbBackFocus_ = EntryButton(this, "sbBackFocus", Q(u8"前の買い目"));
  sbNextFocus_ = EntryButton(this, "sbNextFocus", Q(u8"次の買い目"));
  auto* f5 = EntryButton(this, "lbF5", Q(u8"F5:オッズ"));
  auto* f6 = EntryButton(this, "lbF6", Q(u8"F6:買い目"));
  auto* f7 = EntryButton(this, "lbF7", Q(u8"F7:金額"));
  spbDispMode0_ = EntryButton(this, "spbDispMode0", Q(u8"表示"));
  spbDispMode1_ = EntryButton(this, "spbDispMode1", Q(u8"表示"));
  ckbLarge1_ = new QCheckBox(Q(u8"拡大"), this);
  ckbLarge1_->setObjectName(QStringLiteral("ckbLarge1"));
  // The stored state is set before `toggled` is connected at the end of this method, so building
  // the dialog does not start an enlargement.
  ckbLarge1_->setChecked(settings_.Large1);
  ckbLarge2_ = new QCheckBox(Q(u8"拡大"), this);
  ckbLarge2_->setObjectName(QStringLiteral("ckbLarge2"));
  ckbLarge2_->setChecked(settings_.Large2);
  btnOK_ = EntryButton(this, "btnOK", QStringLiteral("OK"));
  btnCancel_ = EntryButton(this, "btnCancel", Q(u8"キャンセル"));
  auto* help = EntryButton(this, "btnHelp", Q(u8"ヘルプ"));
  for (QWidget* w :
       std::initializer_list<QWidget*>{sbBackFocus_, sbNextFocus_, f5, f6, f7, spbDispMode0_,
                                       spbDispMode1_, ckbLarge1_, ckbLarge2_})
    bottom->addWidget(w);
  bottom->addStretch(1);
  bottom->addWidget(btnOK_);
  bottom->addWidget(btnCancel_);
  bottom->addWidget(help);
  // The cast relies on the constructor having given the dialog a QVBoxLayout before this call.
  static_cast<QVBoxLayout*>(layout())->addLayout(bottom);

  // A click on one of the F-key buttons is turned into a key press without modifiers and goes
  // through FormKeyDown, so mouse and keyboard share one path.
  auto keyOf = [this](int qtKey) {
    return [this, qtKey] {
      QKeyEvent k(QEvent::KeyPress, qtKey, Qt::NoModifier);
      FormKeyDown(&k);
    };
  };
  connect(f5, &QPushButton::clicked, this, keyOf(Qt::Key_F5));
  connect(f6, &QPushButton::clicked, this, keyOf(Qt::Key_F6));
  connect(f7, &QPushButton::clicked, this, keyOf(Qt::Key_F7));
  connect(sbBackFocus_, &QPushButton::clicked, this, [this] {
    // A result of 1 or more from the key call ends the dialog by way of reject, which stores
    // nothing but the enlargement switches; a lower one leaves it open.
    if (CallKey(kEntryKeyUp) >= 1) reject();
  });
  connect(sbNextFocus_, &QPushButton::clicked, this, [this] {
    if (CallKey(kEntryKeyDown) >= 1) reject();
  });
  connect(btnOK_, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel_, &QPushButton::clicked, this, [this] { reject(); });
  connect(help, &QPushButton::clicked, this, [this] { ShowHelpContext(EntryHelpContext(Mode)); });
  connect(spbDispMode0_, &QPushButton::clicked, this, [this] {
    CycleEntryView(settings_, kEntryTicketMode);
    ApplyLayout();
  });
  connect(spbDispMode1_, &QPushButton::clicked, this, [this] {
    CycleEntryView(settings_, Mode);
    ApplyLayout();
  });
  connect(ckbLarge1_, &QCheckBox::toggled, this, [this] { ApplyEnlargement(); });
  connect(ckbLarge2_, &QCheckBox::toggled, this, [this] { ApplyEnlargement(); });
}

// Both tables are cleared first, so without odds no horse counts as scratched and none has a
// popularity, even if an earlier call had filled them.
void TfmEntFocus::CopyHorseStates() {
  grid_.Runners = Runners;
  grid_.Popularity = {};
  grid_.Scratched = {};
  if (Odds == nullptr) return;
  // Horse numbers start at 1 and slot 0 stays unused. The upper bound keeps the index within 18:
  // 12 runners fill slots 1 to 12, 20 would fill 1 to 18.
  for (int h = 1; h <= std::min(Runners, 18); ++h) {
    grid_.Popularity[static_cast<size_t>(h)] = Odds->TanNinki[static_cast<size_t>(h)];
    grid_.Scratched[static_cast<size_t>(h)] = Odds->Excluded[static_cast<size_t>(h)] != 0;
  }
}

// Rebuilds the type buttons and the combo box from the grid model, which holds the actual choice.
// Call it after each change of the type or of the types on offer; it goes on to ShowMethods, since
// the methods belong to the chosen type.
void TfmEntFocus::ShowTypes() {
  const std::vector<int>& types = grid_.Types();
  for (QAbstractButton* b : typeButtons_->buttons()) {
    typeButtons_->removeButton(b);
    delete b;
  }
  cbxFocusType_->clear();
  auto* g = static_cast<QGridLayout*>(rgType_->layout());
  for (size_t i = 0; i < types.size(); ++i) {
    auto* b = new QRadioButton(ToQString(EntryGrid::TypeName(types[i])), rgType_);
    b->setFocusPolicy(Qt::NoFocus);
    // The id equals the index into Types(), which SelectTypePosition takes back on a click. Three
    // buttons make a row: index 7 lands in row 7 / 3 = 2, column 7 % 3 = 1.
    typeButtons_->addButton(b, static_cast<int>(i));
    g->addWidget(b, static_cast<int>(i) / 3, static_cast<int>(i) % 3);
    cbxFocusType_->addItem(b->text());
  }
  if (QAbstractButton* b = typeButtons_->button(grid_.TypePosition())) b->setChecked(true);
  cbxFocusType_->setCurrentIndex(grid_.TypePosition());
  lbBaken_->setText(ToQString(EntryGrid::TypeName(grid_.BetType())));
  // The first two types in the list have the group of buying methods hidden.
  rgHowToBuy_->setVisible(grid_.TypePosition() > 1);
  ShowMethods();
}

// Rebuilds the method buttons for the current type and takes over from the model which check boxes
// apply and what the guidance says. It ends in RefreshCount, because another method changes the
// number of combinations.
void TfmEntFocus::ShowMethods() {
  for (QAbstractButton* b : methodButtons_->buttons()) {
    methodButtons_->removeButton(b);
    delete b;
  }
  auto* g = static_cast<QGridLayout*>(rgHowToBuy_->layout());
  for (int i = 0; i < static_cast<int>(grid_.Methods().size()); ++i) {
    auto* b = new QRadioButton(ToQString(grid_.MethodName(i)), rgHowToBuy_);
    b->setFocusPolicy(Qt::NoFocus);
    methodButtons_->addButton(b, i);
    g->addWidget(b, i / 3, i % 3);
  }
  if (QAbstractButton* b = methodButtons_->button(grid_.MethodPosition())) b->setChecked(true);
  cbxMulti_->setVisible(grid_.MultiVisible);
  cbx12Multi_->setVisible(grid_.Multi12Visible);
  cbx23Multi_->setVisible(grid_.Multi12Visible);
  cbxSetBuy_->setVisible(grid_.SetBuyVisible);
  lbFocus_->setText(ToQString(grid_.Guidance));
  RefreshCount();
}

// Brings the check boxes, the count line and the grid in step with the model; data flows only from
// the model to the widgets here.
void TfmEntFocus::RefreshCount() {
  // Without the blockers the first setChecked could run the toggled handler, which copies all four
  // boxes to the model. If the model had Multi and Multi12 on and both boxes were still clear,
  // setting the first box would write Multi12 back as false before its own line is reached.
  const QSignalBlocker b1(cbxMulti_), b2(cbx12Multi_), b3(cbx23Multi_), b4(cbxSetBuy_);
  cbxMulti_->setChecked(grid_.Multi);
  cbx12Multi_->setChecked(grid_.Multi12);
  cbx23Multi_->setChecked(grid_.Multi23);
  cbxSetBuy_->setChecked(grid_.SetBuy);
  std::string label, hint;
  grid_.CountLine(Odds, &label, &hint);
  lbFoCount_->setText(ToQString(label));
  lbFoCount_->setToolTip(ToQString(hint));
  for (QCheckBox* c : {cbxMulti_, cbx12Multi_, cbx23Multi_, cbxSetBuy_})
    c->setStyleSheet(c->isChecked() ? QStringLiteral("background-color: lime;") : QString());
  dgFo_->update();
}

void TfmEntFocus::GridChanged() { RefreshCount(); }

void TfmEntFocus::ReadHorseMarks() {
  const std::string record = RaceKey.empty() || HorseMarkSet < 1
                                 ? std::string()
                                 : ReadUmaMarkRecord(RaceKey, HorseMarkSet);
  // The marks are the 36 bytes from offset 6, so a usable record has at least 6 + 36 = 42 bytes. A
  // shorter one, no race key or a mark set below 1 gives 36 blanks, and the grid can count on that
  // length.
  grid_.HorseMarks = record.size() >= 42 ? record.substr(6, 36) : std::string(36, ' ');
}

void TfmEntFocus::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first show event runs FormShow; later changes of mode call it directly from
  // AfterResult. It comes before the check below because it moves the window.
  if (firstShow_) FormShow();
  // FormActivate: a dialog left of or past the screen is brought back.
  if (QScreen* s = screen(); s != nullptr && !isMaximized()) {
    const QRect area = s->availableGeometry();
    QPoint at = pos();
    // Each axis is judged by itself. On a screen whose right edge is 1919, a window at x = 1890
    // lies beyond 1879 and is centred across, while its height on the screen stays as it was.
    if (x() + width() / 2 < area.left() || x() > area.right() - 40)
      at.setX(area.left() + (area.width() - width()) / 2);
    if (y() < area.top() - 10 || y() > area.bottom() - 60)
      at.setY(area.top() + (area.height() - height()) / 2);
    if (at != pos()) move(at);
  }
}

// Sets the dialog up for the current Mode. It runs when the dialog is first shown and again after
// each step to another mode, so whatever may happen only once is guarded by typesRestricted_ and
// firstShow_.
void TfmEntFocus::FormShow() {
  setWindowTitle(ToQString(EntryCaption(Mode)));
  SetHelpContext(this, EntryHelpContext(Mode));
  if (Mode == kEntryTicketMode) {
    ReadHorseMarks();
    // The types are restricted once. Coming back to the ticket mode later skips this block and
    // keeps the type and method the user had chosen.
    if (!typesRestricted_) {
      typesRestricted_ = true;
      CopyHorseStates();
      grid_.RestrictTypes(IsUmarenSold(RaceKey, Runners), IsWakurenSold(RaceKey, Runners));
      // The area, ticket and preset handed in by the caller count only if the dialog opens in the
      // ticket mode. A negative area or type means none was given, and an area past the end of the
      // box is ignored.
      if (firstShow_) {
        if (TicketArea >= 0 && TicketArea < cbxArea_->count())
          cbxArea_->setCurrentIndex(TicketArea);
        if (TicketType >= 0) grid_.LoadTicket(TicketType, TicketMultiSpec);
        // The preset goes in after the ticket and is then emptied, so it is applied once. Both
        // need the restricted type list from above, and ShowTypes then draws the result.
        grid_.ApplyPreset(Preset);
        Preset.clear();
      }
      ShowTypes();
    }
  }
  lbInput2_->setText(ToQString(EntryModeWord(Mode)));
  ApplyLayout();
  ApplyEnlargement();
  if (Mode == kEntryAmountMode) LoadAmount();
  if (Mode == kEntryMarkMode) FillMarks();
  // The stored place of the mode, centred when it lies off the screen.
  if (QScreen* s = screen()) {
    const QRect area = s->availableGeometry();
    const BetsState& b = Bets();
    // The mode is the index into the stored places, held to 0-3 as in StoreSettings so that both
    // use the same slot.
    const int m = std::clamp(Mode, 0, 3);
    // Places are stored in desktop coordinates but tested relative to the screen: with a left edge
    // of 1920, a stored 2000 becomes 80 and the edge is added again afterwards. A negative stored
    // value is passed on as -1.
    move(area.left() + EntryPlacement(b.FinLeft[m] < 0 ? -1 : b.FinLeft[m] - area.left(),
                                      area.width(), width()),
         area.top() + EntryPlacement(b.FinTop[m] < 0 ? -1 : b.FinTop[m] - area.top(), area.height(),
                                     height()));
  }
  // Cleared last, since the block for the caller's ticket above still tests it.
  firstShow_ = false;
}

// Derives what is visible from the mode and its chosen view, then sets the width and the focus.
// Nothing is remembered between calls, so it can be called after any change of mode, view or
// scale.
void TfmEntFocus::ApplyLayout() {
  const int view = EntryView(settings_, Mode);
  const bool ticket = Mode == kEntryTicketMode;
  plInput1_->setVisible(ticket);
  plMain_->setVisible(ticket && view == 0);
  plGuide1_->setVisible(ticket && view == 1);
  lbBaken_->setVisible(ticket && view == 0);
  cbxFocusType_->setVisible(ticket && view != 0);
  spbDispMode0_->setVisible(ticket);
  ckbLarge1_->setVisible(ticket);
  const bool amount = Mode == kEntryAmountMode, mark = Mode == kEntryMarkMode;
  // The plain text field serves the odds and mark modes and the amount mode except in view 0,
  // where the keypad panel takes its place.
  plInput2_->setVisible(!ticket && !(amount && view == 0));
  plMain2_->setVisible(amount && view == 0);
  plGuide2_->setVisible(amount && view == 1);
  plGuide3_->setVisible(mark && view == 0);
  spbDispMode1_->setVisible(amount || mark);
  ckbLarge2_->setVisible(amount);
  // A pure mark picker has no list of tickets to step through, so the buttons for the previous and
  // next ticket are disabled.
  const bool navigation = !MarkPickerOnly;
  sbBackFocus_->setEnabled(navigation);
  sbNextFocus_->setEnabled(navigation);
  int width = baseWidth_;
  // With a base width of 600 the narrow views get 300 and the mark mode 600 / 1.5 = 400, the added
  // 0.5 rounding to the nearest pixel. The scale comes last: 400 at 150 percent makes 600.
  if (Mode == kEntryOddsMode || (amount && view == 2)) width = baseWidth_ / 2;
  if (mark) width = static_cast<int>(baseWidth_ / 1.5 + 0.5);
  setMinimumWidth(width * scalePercent_ / 100);
  adjustSize();
  // The focus is set after the panels are shown, because a hidden field cannot take it. An empty
  // mark list is passed over in favour of the text field.
  if (ticket) {
    edFocusInput_->setFocus();
  } else if (amount && view == 0) {
    edBuy_->setFocus();
  } else if (mark && view == 0 && lbxFoMark_->count() > 0) {
    lbxFoMark_->setFocus();
  } else {
    edInput2_->setFocus();
  }
}

void TfmEntFocus::ApplyEnlargement() {
  // Without a race key the size is left alone; PickTicketMark, for one, sets no key.
  if (RaceKey.empty()) return;
  bool on = false;
  // Each switch belongs to one mode. In the odds and mark modes `on` stays false, so the dialog
  // goes back to its normal size there.
  if (Mode == kEntryTicketMode) on = ckbLarge1_->isChecked();
  if (Mode == kEntryAmountMode) on = ckbLarge2_->isChecked();
  // The grid scale and the layout are redone only when EnlargeWidget returns true. The layout has
  // to follow, as its minimum width is calculated from scalePercent_.
  if (!EnlargeWidget(this, baseFont_, on, &scalePercent_)) return;
  dgFo_->SetScale(scalePercent_);
  ApplyLayout();
}

// Collects the state of the widgets into settings_, stores it, and notes the window's place under
// the current mode. It must run before Mode changes, or the place would be filed under the next
// mode.
void TfmEntFocus::StoreSettings() {
  settings_.Large1 = ckbLarge1_->isChecked();
  settings_.Large2 = ckbLarge2_->isChecked();
  settings_.MarkType = cbxMarkType_->currentIndex();
  settings_.UseWakuColor = dgFo_->UseWakuColor;
  StoreEntrySettings(settings_);
  BetsState& b = Bets();
  const int m = std::clamp(Mode, 0, 3);
  b.FinLeft[m] = x();
  b.FinTop[m] = y();
}

void TfmEntFocus::reject() {
  // Cancel keeps only the two enlargement switches.
  EntrySettings stored = LoadEntrySettings();
  stored.Large1 = ckbLarge1_->isChecked();
  stored.Large2 = ckbLarge2_->isChecked();
  StoreEntrySettings(stored);
  QDialog::reject();
}

// Joins the generated lines with CR LF between them and none at the end; no lines give an empty
// text.
std::string TfmEntFocus::GridLinesText() {
  const EntryLines lines = grid_.Generate();
  std::string text;
  for (const std::string& l : lines.lines) text += (text.empty() ? "" : "\r\n") + l;
  return text;
}

void TfmEntFocus::btnOKClick() {
  // Refused is the starting value, so a missing owner or an empty input ends in the branch of
  // AfterResult that keeps the dialog open.
  int result = kEntryRefused;
  switch (Mode) {
    case kEntryTicketMode: {
      // The view must not outlive the text it trims.
      const std::string typedText = FromQString(edFocusInput_->text());
      const std::string_view typed = TrimBlanks(typedText);
      const int area = cbxArea_->currentIndex();
      // Typed text goes before the grid. The last argument tells the owner which of the two it
      // gets: false for typed text, true for lines made from the grid.
      if (!typed.empty()) {
        const std::string sent = NormalizeEntryTicket(typed, grid_.BetType());
        if (!sent.empty() && owner_ != nullptr) result = owner_->EntryTicketText(sent, area, false);
        // If the typed text cannot be normalized or the owner refuses it, the grid's own
        // combinations are sent instead, provided there are any, and the user is told so first.
        if (result == kEntryRefused && grid_.Generate().count > 0 && owner_ != nullptr) {
          Say(SJ(u8"入力された文字列が正しく認識できませんでしたので、マークで目を作成します."));
          result = owner_->EntryTicketText(GridLinesText(), area, true);
        }
      } else if (grid_.Generate().count > 0 && owner_ != nullptr) {
        result = owner_->EntryTicketText(GridLinesText(), area, true);
      } else {
        Say(SJ(u8"買い目が指定されていないか、または有効な買い目がありません"));
      }
      RefreshCount();
      break;
    }
    case kEntryOddsMode:
      if (owner_ != nullptr)
        result = owner_->EntryOddsText(TrimBlanks(FromQString(edInput2_->text())));
      break;
    case kEntryAmountMode: {
      // In view 0 the line is put together from the keypad's choice, area and amount; in the other
      // views it is the typed text. It is held in a named string because the trimmed view passed
      // to the owner points into it.
      const std::string text =
          EntryView(settings_, Mode) == 0
              ? AllocationLine(rgBuy_->checkedId(), cbBuyArea_->currentIndex(), keypad_.Amount)
              : std::string(TrimBlanks(FromQString(edInput2_->text())));
      if (owner_ != nullptr) result = owner_->EntryAmountText(TrimBlanks(text));
      break;
    }
    default: {
      // A mark is fitted to two bytes. The picker trims it once more, so a blank input gives an
      // empty mark.
      const std::string mark = FitBytes(TrimBlanks(FromQString(edInput2_->text())), 2);
      // The picker has no owner to ask: it keeps the mark for ResultMark, stores the settings and
      // accepts at once, without going through AfterResult.
      if (MarkPickerOnly) {
        resultMark_ = std::string(TrimBlanks(mark));
        settings_.MarkType = cbxMarkType_->currentIndex();
        StoreSettings();
        accept();
        return;
      }
      if (owner_ != nullptr) result = owner_->EntryMarkText(mark);
      break;
    }
  }
  AfterResult(result);
}

// Turns the owner's answer into the next step: go on to another mode, stay for another entry, let
// the user correct the input, or close the dialog as accepted for any other value.
void TfmEntFocus::AfterResult(int result) {
  switch (result) {
    case kEntryNext:
      // Stored first, while Mode and the window's place still belong to the step that is ending.
      StoreSettings();
      edFocusInput_->clear();
      edInput2_->clear();
      // Only these two modes can be enlarged. The size is reset before the mode changes, and
      // FormShow then applies the switch of the new mode starting from the normal scale.
      if (Mode == kEntryTicketMode || Mode == kEntryAmountMode)
        EnlargeWidget(this, baseFont_, false, &scalePercent_), dgFo_->SetScale(100);
      Mode = NextEntryMode(Mode, settings_.Steps);
      FormShow();
      return;
    case kEntryStay:
      StoreSettings();
      edFocusInput_->clear();
      edInput2_->clear();
      LoadAmount();
      if (Mode == kEntryTicketMode) edFocusInput_->setFocus();
      return;
    case kEntryRefused:
      // A refused ticket text stays in its field to be corrected; in the other modes the text
      // field is emptied.
      if (Mode == kEntryTicketMode) {
        edFocusInput_->setFocus();
      } else {
        edInput2_->clear();
      }
      return;
    default:
      accept();
      return;
  }
}

// Runs the entry dialog as a mark picker without an owner. The mode and the picker flag must be
// set before exec, since the first show event builds the view from them. On cancel `mark` keeps
// its old value, and an accepted mark may be empty.
bool PickTicketMark(QWidget* parent, std::string* mark, int horseMarkSet) {
  TfmEntFocus dialog(parent, nullptr);
  dialog.Mode = kEntryMarkMode;
  dialog.MarkPickerOnly = true;
  dialog.HorseMarkSet = horseMarkSet;
  if (dialog.exec() != QDialog::Accepted) return false;
  *mark = dialog.ResultMark();
  return true;
}

}  // namespace zelq
