/*
 * Runs a modal dialog that lists the types of one name list, either to choose a type or to edit
 * titles and colours. The mode given to the constructor decides which button panel is built and
 * what a double click or Enter does. Edits go straight to the shared list through the core's
 * functions, and the rows are refilled when one reports a change. The outcome is kept in a member
 * that RunCheckTypePicker reads after the dialog closes. Row numbers and type numbers are the same
 * throughout, so the rows must stay in type order.
 */
#include "userdata/ui/check_type_picker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cmath>

#include "app/tvlm.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "app/enlarge_switches.h"
#include "userdata/check_lists_state.h"
#include "userdata/check_names.h"
#include "userdata/check_type_choice.h"

namespace zelq {
namespace {

constexpr int kSelColorScreenNo = 76;  // its "拡大" switch
constexpr int kSelColorFontSize = 10;
// Each row carries its colour codes under this role beside its normal text, so switching between
// the two needs only a repaint.
constexpr int kCodeTextRole = Qt::UserRole + 1;

// Any family other than 1 and 2 gets the sires' list.
CheckNameList& NamesOfFamily(int family) {
  switch (family) {
    case 1:
      return CheckOwners();
    case 2:
      return CheckBreeders();
    default:
      return CheckSires();
  }
}

// White, then the type's colour from a little past the type number to the
// right edge; the text in black (the colour codes while they are asked
// for); a maroon frame around the current row.
class SelColorRowDelegate final : public QStyledItemDelegate {
 public:
  // The check box pointer is null in the choosing modes, which have no such box.
  SelColorRowDelegate(const CheckNameList& names, const QCheckBox* codes, QObject* parent)
      : QStyledItemDelegate(parent), names_(names), codes_(codes) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QRect r = option.rect;
    p->save();
    p->fillRect(r, Qt::white);
    const QFontMetrics fm(option.font);
    // The colour starts 7.5 widths of "A" plus 2 pixels from the left: with "A" 7 pixels wide,
    // 52.5 rounds to 53 and the band begins at 55. Measuring by the font keeps the number on white
    // at either size.
    const int from =
        r.left() + static_cast<int>(std::lround(7.5 * fm.horizontalAdvance(QLatin1Char('A')))) + 2;
    p->fillRect(QRect(QPoint(from, r.top()), r.bottomRight()),
                ToQColor(names_.TypeColor(index.row(), -1)));
    p->setFont(option.font);
    p->setPen(Qt::black);
    // A hidden box counts as off, so the codes appear only while the user can see the switch for
    // them.
    const bool codes = codes_ != nullptr && codes_->isVisible() && codes_->isChecked();
    const QString text = index.data(codes ? kCodeTextRole : Qt::DisplayRole).toString();
    p->drawText(r.adjusted(0, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    if (option.state & QStyle::State_HasFocus) {
      p->setPen(QColor(0x80, 0, 0));
      p->drawRect(r.adjusted(0, 0, -1, -1));
    }
    p->restore();
  }

  // The height comes from the font alone. The list is set to uniform item sizes, so rows must not
  // differ in height.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QFontMetrics fm(option.font);
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), fm.height() + 2);
  }

 private:
  const CheckNameList& names_;
  const QCheckBox* codes_;
};

}  // namespace

// The name is copied into a string because the rows are rebuilt with it after each edit, when the
// caller's view is no longer relied on.
TfmSelColor::TfmSelColor(int family, int mode, std::string_view name, int initial, QWidget* parent)
    : QDialog(parent), names_(NamesOfFamily(family)), family_(family), mode_(mode), sample_(name) {
  setObjectName("fmSelColor");
  setWindowTitle(
      ToQString(mode == 2 ? CheckTypeSettingsCaption(family) : CheckTypeChoiceCaption(family)));
  auto* top = new QVBoxLayout(this);
  lbxSelColor_ = new QListWidget(this);
  lbxSelColor_->setObjectName("lbxSelColor");
  lbxSelColor_->setUniformItemSizes(true);
  // Mouse presses in an item view arrive at its viewport, so the filter has to sit there and not
  // on the list.
  lbxSelColor_->viewport()->installEventFilter(this);
  top->addWidget(lbxSelColor_, 1);
  ckbLarge_ = new QCheckBox(Q(u8"拡大"), this);
  ckbLarge_->setObjectName("ckbLarge");
  // Set before the toggled signal is connected, since scaling needs the finished panel and list.
  // The direct call to ckbLargeClick further down applies the initial state.
  ckbLarge_->setChecked(EnlargeSwitchOn(Vlm(), kSelColorScreenNo));
  // Both panels put ckbLarge_ into their button row, so it has to exist by now.
  top->addWidget(mode == 2 ? BuildSettingsPanel() : BuildChoosingPanel());
  // Must follow the panel, because the delegate keeps the value cbDispColorCode_ has at this
  // moment, and BuildSettingsPanel is what creates that box.
  lbxSelColor_->setItemDelegate(new SelColorRowDelegate(names_, cbDispColorCode_, lbxSelColor_));
  BuildMenu();
  connect(lbxSelColor_, &QListWidget::itemDoubleClicked, this, [this] { lbxSelColorDblClick(); });
  connect(ckbLarge_, &QCheckBox::toggled, this, [this] { ckbLargeClick(); });
  resize(mode == 2 ? 520 : 420, 480);
  ckbLargeClick();  // also sets the list's font and row height when not enlarged
  FillTypeList();
  // The first fill has no earlier selection to restore, so the row is chosen here. A value outside
  // the types falls back to row 0.
  lbxSelColor_->setCurrentRow(initial >= 0 && initial < CheckNameList::kTypes ? initial : 0);
  lbxSelColor_->setFocus();
}

// Saving here covers every way of closing the dialog, cancelling included.
TfmSelColor::~TfmSelColor() {
  SetEnlargeSwitch(Vlm(), kSelColorScreenNo, ckbLarge_->isChecked());
}

QWidget* TfmSelColor::BuildChoosingPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("plMode0");
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  auto* ok = new QPushButton(QStringLiteral("OK"), panel);
  ok->setObjectName("Button1");
  ok->setDefault(true);
  auto* cancel = new QPushButton(Q(u8"ｷｬﾝｾﾙ(&C)"), panel);
  cancel->setObjectName("btnCancel");
  btnDelete_ = new QPushButton(Q(u8"Type指定無し"), panel);
  btnDelete_->setObjectName("btnDelete");
  // In mode 1 the button exists but stays hidden; in settings mode it is not created and its
  // pointer remains null.
  btnDelete_->setVisible(mode_ == 0);
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(btnDelete_);
  row->addStretch(1);
  row->addWidget(ckbLarge_);
  connect(ok, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(btnDelete_, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
  return panel;
}

QWidget* TfmSelColor::BuildSettingsPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("plMode2");
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* hint = new QLabel(Q(u8"↑ダブルクリックで、Typeごとにタイトルを設定できます"), panel);
  hint->setObjectName("Label1");
  rows->addWidget(hint);
  auto* row = new QHBoxLayout;
  auto* cursor = new QLabel(Q(u8"カーソル位置の"), panel);
  cursor->setObjectName("Label2");
  spbChangeColor_ = new QPushButton(Q(u8"色の変更"), panel);
  spbChangeColor_->setObjectName("spbChangeColor");
  spbChangeColor_->setToolTip(Q(u8"右クリックで16進コード入力"));
  // A push button emits clicked for the left button only, so the right press has to be caught in
  // eventFilter.
  spbChangeColor_->installEventFilter(this);
  auto* title = new QPushButton(Q(u8"タイトル変更"), panel);
  title->setObjectName("spbChangeTitle");
  auto* close = new QPushButton(Q(u8"閉じる"), panel);
  close->setObjectName("btnOK");
  cbDispColorCode_ = new QCheckBox(Q(u8"色"), panel);
  cbDispColorCode_->setObjectName("cbDispColorCode");
  cbDispColorCode_->setVisible(Vlm().DeveloperMode);
  row->addWidget(cursor);
  row->addWidget(spbChangeColor_);
  row->addWidget(title);
  row->addStretch(1);
  row->addWidget(cbDispColorCode_);
  row->addWidget(ckbLarge_);
  row->addWidget(close);
  rows->addLayout(row);
  connect(spbChangeColor_, &QPushButton::clicked, this, [this] { spbChangeColorClick(); });
  connect(title, &QPushButton::clicked, this, [this] { lbxSelColorDblClick(); });
  // Closing shares the OK handler, so in settings mode the result code is the selected row and
  // does not tell whether anything was edited.
  connect(close, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(cbDispColorCode_, &QCheckBox::toggled, this,
          [this] { lbxSelColor_->viewport()->update(); });
  return panel;
}

// The menu is built in every mode, so popupMenu() is valid after construction, but only settings
// mode connects it to the list. Its items use the same handlers as the buttons.
void TfmSelColor::BuildMenu() {
  pmSelColor_ = new QMenu(this);
  pmSelColor_->setObjectName("pmSelColor");
  const auto item = [this](const char* name, const char8_t* text, void (TfmSelColor::*handler)()) {
    QAction* a = pmSelColor_->addAction(Q(text));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  };
  item("N1", u8"タイトルの変更", &TfmSelColor::lbxSelColorDblClick);
  pmSelColor_->addSeparator();
  item("N3", u8"背景色の変更", &TfmSelColor::spbChangeColorClick);
  item("pmEntHexColor", u8"16進コード入力による背景色の変更", &TfmSelColor::pmEntHexColorClick);
  item("pmCopyColor", u8"他のタイプの色をコピーする", &TfmSelColor::pmCopyColorClick);
  item("pmResetColor", u8"初期色に戻す", &TfmSelColor::pmResetColorClick);
  if (mode_ != 2) return;  // the choosing modes have no pop-up menu
  lbxSelColor_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(lbxSelColor_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    pmSelColor_->popup(lbxSelColor_->viewport()->mapToGlobal(at));
  });
}

// Clearing the list loses the selection and the scroll position, so both are saved and put back.
// The user then stays at the same row after an edit.
void TfmSelColor::FillTypeList() {
  const int selected = lbxSelColor_->currentRow();
  const int topRow = lbxSelColor_->verticalScrollBar()->value();
  lbxSelColor_->clear();
  for (int type = 0; type < CheckNameList::kTypes; ++type) {
    // Constructing the item with the list as parent appends it, which makes the row number equal
    // to the type.
    auto* row =
        new QListWidgetItem(ToQString(CheckTypeRowText(names_, type, sample_)), lbxSelColor_);
    row->setData(kCodeTextRole, ToQString(CheckTypeColourCodeText(names_, type)));
  }
  lbxSelColor_->setCurrentRow(selected);
  // Comes after the selection, because changing the current row can scroll the view by itself.
  lbxSelColor_->verticalScrollBar()->setValue(topRow);
  lbxSelColor_->viewport()->update();
}

// The editing handlers pass this on unchecked, so the core's functions must accept -1. It also
// occurs in settings mode after a click below the last row.
int TfmSelColor::SettingsRow() const { return mode_ == 2 ? lbxSelColor_->currentRow() : -1; }

// With no row selected this stores -1, the same code as a cancelled dialog. Cancelling itself
// needs no assignment, since the member starts at -1.
void TfmSelColor::btnOKClick() {
  result_ = lbxSelColor_->currentRow();
  accept();
}

void TfmSelColor::btnDeleteClick() {
  result_ = -2;
  accept();
}

void TfmSelColor::lbxSelColorDblClick() {
  if (mode_ != 2) {
    btnOKClick();
    return;
  }
  if (EditCheckTypeTitle(names_, SettingsRow())) FillTypeList();
}

// This and the three handlers after it share one pattern: the core function asks for and applies
// the change, and the rows are rebuilt only when it returns true.
void TfmSelColor::spbChangeColorClick() {
  if (ChangeCheckTypeColour(names_, SettingsRow())) FillTypeList();
}

void TfmSelColor::pmEntHexColorClick() {
  if (EnterCheckTypeHexColour(names_, SettingsRow())) FillTypeList();
}

void TfmSelColor::pmCopyColorClick() {
  if (CopyCheckTypeColour(names_, SettingsRow())) FillTypeList();
}

void TfmSelColor::pmResetColorClick() {
  if (ResetCheckTypeColour(names_, SettingsRow())) FillTypeList();
}

// Scales relative to the percentage in force, so a size the user has dragged the window to is kept
// in proportion. If the large scale is 150, a width of 520 becomes 780, and switching back gives
// 780 * 100 / 150 = 520. On the first call no percentage is stored yet and 100 is assumed.
void TfmSelColor::ckbLargeClick() {
  const int old = scalePercent_ > 0 ? scalePercent_ : 100;
  const int now = ckbLarge_->isChecked() ? GetLargeScalePercent() : 100;
  if (now != old) {
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * now / old);
    setFont(f);
    resize(size() * now / old);
  }
  scalePercent_ = now;
  int percent = now;
  QFont listFont = lbxSelColor_->font();
  // Computed from the fixed base size and not from the list's present font, so repeated switching
  // cannot add up rounding errors.
  listFont.setPointSize(ScaleByPercent(kSelColorFontSize, percent));
  lbxSelColor_->setFont(listFont);
  // Has the rows measured again, as their height depends on the new font.
  lbxSelColor_->doItemsLayout();
}

bool TfmSelColor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    if (watched == lbxSelColor_->viewport()) {
      // Any button chooses the row under the pointer, so the pop-up menu
      // acts on the row right-clicked; below the last row none is chosen.
      QListWidgetItem* hit = lbxSelColor_->itemAt(press->position().toPoint());
      lbxSelColor_->setCurrentItem(hit);
      if (hit != nullptr) lbxSelColor_->setFocus();
    } else if (watched == spbChangeColor_ && press->button() == Qt::RightButton) {
      // Returning true afterwards consumes the right press, so the button does not handle it as
      // well.
      pmEntHexColorClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfmSelColor::keyPressEvent(QKeyEvent* event) {
  // F12 and the slash on the numeric keypad cancel; the slash on the main keyboard lacks the
  // keypad modifier and does not.
  if (event->key() == Qt::Key_F12 ||
      (event->key() == Qt::Key_Slash && (event->modifiers() & Qt::KeypadModifier))) {
    reject();
    return;
  }
  // Shift is allowed so that capitals count as letters; with Ctrl, Alt or the keypad modifier the
  // key is not looked up as a type.
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ShiftModifier) {
    const QString text = event->text();
    const int type = text.size() == 1 ? CheckTypeOfLetter(text.at(0).unicode()) : -1;
    if (type >= 0) {
      lbxSelColor_->setCurrentRow(type);
      btnOKClick();
      return;
    }
  }
  // Enter acts like a double click, choosing the type or editing its title depending on the mode.
  // Left to QDialog it would press the default button instead.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    lbxSelColorDblClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The result is read while the dialog still exists; its destructor then stores the enlarge switch
// before control returns to the caller.
int RunCheckTypePicker(QWidget* parent, int family, int mode, std::string_view name, int current) {
  TfmSelColor dialog(family, mode, name, current, parent);
  dialog.exec();
  return dialog.ResultCode();
}

}  // namespace zelq
