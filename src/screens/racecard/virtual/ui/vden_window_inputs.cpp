// The maker's input fields and its entry panel plUmaEdit.
#include "screens/racecard/virtual/ui/vden_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>

#include "app/command_registry.h"
#include "app/jockey_trainer_choosers.h"
#include "app/open_screens.h"
#include "app/shell_geometry.h"
#include "app/shell_lookups.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/number_parse.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/virtual/vden_file.h"
#include "screens/racecard/virtual/vden_grid.h"

namespace zelq {
namespace {

// Builds the race condition fields and the entry panel, and moves values between them and maker_.
// ReadInputs and ShowInputs are mirror images; the combo boxes travel as list indexes, so the
// order of their items is part of the data. The panel is filled by ShowEntryPanel, its OK button
// hands the texts to the maker through EnterHorse, and HideEntryPanel stores the name lists in the
// histories it was filled from. BuildInputs and BuildEntryPanel create the widgets and so must run
// before the rest.
QComboBox* VdenCombo(const std::vector<std::string>& items, int current) {
  auto* c = new QComboBox;
  for (const std::string& s : items) c->addItem(ToQString(s));
  c->setCurrentIndex(current);
  return c;
}

// Lists 1 to n in full-width digits, with a tens digit only from 10 on: 7 gives "７", 12 gives
// kDigits[1] and kDigits[2], "１２". n must stay below 100, since i / 10 indexes a table of ten. The
// list starts at 1, so index 0 stands for 1.
std::vector<std::string> VdenNumbers(int n) {
  std::vector<std::string> out;
  static const char8_t* const kDigits[] = {u8"０", u8"１", u8"２", u8"３", u8"４",
                                           u8"５", u8"６", u8"７", u8"８", u8"９"};
  for (int i = 1; i <= n; ++i) {
    std::string s = i >= 10 ? detail::SjisFromU8(kDigits[i / 10]) : std::string();
    out.push_back(s + detail::SjisFromU8(kDigits[i % 10]));
  }
  return out;
}


}  // namespace

void TfmVden::BuildInputs(QWidget* box) {
  // Three rows that go on in a further line where the window is narrow, a
  // caption kept with its field.
  auto* g = new QVBoxLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  g->setSpacing(2);
  FlowLayout* rows[3];
  for (FlowLayout*& r : rows) {
    auto* line = new QWidget(box);
    r = new FlowLayout(line, 4);
    r->setContentsMargins(0, 0, 0, 0);
    g->addWidget(line);
  }
  meDate_ = new QLineEdit;
  meDate_->setObjectName(QStringLiteral("meDate"));
  // The mask demands six digits. Until all are there the input isn't acceptable and Qt doesn't
  // emit editingFinished, so a half-typed date doesn't start the repaint connected below.
  meDate_->setInputMask(QStringLiteral("999999"));
  meDate_->setMinimumWidth(70);
  meNKai_ = new QLineEdit;
  meNKai_->setObjectName(QStringLiteral("meNKai"));
  meNKai_->setValidator(new QIntValidator(0, 999, meNKai_));
  meNKai_->setMaximumWidth(40);
  edRaceName_ = new QLineEdit;
  edRaceName_->setObjectName(QStringLiteral("edRaceName"));
  edRaceName_->setMinimumWidth(240);
  // The second argument is an index and not the number shown: 4 preselects "５" here, and 8 in
  // cbxRaceNo_ preselects "９".
  cbxKai_ = VdenCombo(VdenNumbers(9), 4);
  cbxPlace_ = VdenCombo(VdenPlaceNames(), 5);
  cbxNichi_ = VdenCombo(VdenNumbers(12), 7);
  cbxRaceNo_ = VdenCombo(VdenNumbers(12), 8);
  cbxAgeGentei_ = VdenCombo(VdenAgeNames(), 2);
  cbxClass_ = VdenCombo(VdenClassNames(), 11);
  cbxGentei_ = VdenCombo(VdenRestrictionNames(), 1);
  cbxJuryo_ = VdenCombo(VdenWeightTypeNames(), 1);
  cbxTrack_ = VdenCombo(VdenTrackNames(), 0);
  udKyori_ = new QSpinBox;
  udKyori_->setRange(0, 5000);
  udKyori_->setSingleStep(100);
  // Qt shows this text at the minimum, so a distance of 0 looks blank. It has to be a space,
  // because an empty string switches the special text off.
  udKyori_->setSpecialValueText(QStringLiteral(" "));
  ckbHinba_ = new QCheckBox(Q(u8"牝馬限定"));
  ckbLarge_ = new QCheckBox(Q(u8"拡大"));
  auto put = [&](int row, const char8_t* label, QWidget* w) {
    if (label == nullptr) {
      rows[row]->addWidget(w);
      return;
    }
    // Caption and field share one widget, so the flow layout can only break the line between
    // pairs.
    auto* pair = new QWidget;
    auto* h = new QHBoxLayout(pair);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    h->addWidget(new QLabel(Q(label)));
    h->addWidget(w);
    rows[row]->addWidget(pair);
  };
  // Several captions read as the ending of the field before them: "回" is paired with cbxPlace_ but
  // belongs to the number in cbxKai_. Changing the order of these calls changes what the row says.
  put(0, u8"日付", meDate_);
  put(0, nullptr, cbxKai_);
  put(0, u8"回", cbxPlace_);
  put(0, nullptr, cbxNichi_);
  put(0, u8"日目", cbxRaceNo_);
  put(0, u8"R  第", meNKai_);
  put(0, u8"回", edRaceName_);
  put(1, u8"年齢", cbxAgeGentei_);
  put(1, u8"クラス", cbxClass_);
  put(1, u8"限定", cbxGentei_);
  put(1, u8"重量", cbxJuryo_);
  put(1, nullptr, cbxTrack_);
  put(1, u8"距離", udKyori_);
  put(1, nullptr, ckbHinba_);
  auto button = [&](const char8_t* caption, const char* name, std::function<void()> run) {
    auto* b = new QPushButton(Q(caption));
    b->setObjectName(QString::fromLatin1(name));
    // A click leaves the focus in the current field, so it doesn't end the editing there. Commands
    // that need the conditions therefore call ReadInputs themselves.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, std::move(run));
    rows[2]->addWidget(b);
  };
  button(u8"保存", "spbSave", [this] { SaveFile(); });
  button(u8"読込", "spbLoad", [this] { ReadFile(); });
  button(u8"馬追加", "spbAddUmaData", [this] { ShowEntryPanel(false); });
  button(u8"仮想出馬表", "spbVdenOpen", [this] { OpenCard(); });
  button(u8"重賞選択", "spbSelJusho", [this] { SelectGradedRace(); });
  rows[2]->addWidget(ckbLarge_);
  button(u8"閉じる", "spbClose", [this] { CloseWindow(); });
  connect(ckbLarge_, &QCheckBox::toggled, this, [this] { ArrangeWindow(); });
  // Leaving the date field repaints the ages.
  connect(meDate_, &QLineEdit::editingFinished, this, [this] {
    // The maker needs the new date first, as the grid is drawn from what the maker holds.
    ReadInputs();
    RefreshList();
  });
}

void TfmVden::BuildEntryPanel() {
  plUmaEdit_ = new QWidget(this);
  plUmaEdit_->setObjectName(QStringLiteral("plUmaEdit"));
  auto* h = new QHBoxLayout(plUmaEdit_);
  h->setContentsMargins(0, 0, 0, 0);
  lbUmaNo_ = new QLabel(plUmaEdit_);
  cbUmaName_ = new QComboBox(plUmaEdit_);
  cbUmaName_->setEditable(true);
  cbUmaName_->setMinimumWidth(140);
  cbKisi_ = new QComboBox(plUmaEdit_);
  cbKisi_->setEditable(true);
  auto* pick = new QPushButton(Q(u8"参照"), plUmaEdit_);
  edKinryo_ = new QLineEdit(plUmaEdit_);
  edKinryo_->setObjectName(QStringLiteral("edKinryo"));
  edKinryo_->setMaximumWidth(50);
  udKinryo_ = new QSpinBox(plUmaEdit_);
  udKinryo_->setRange(470, 995);
  udKinryo_->setSingleStep(5);
  btnOk_ = new QPushButton(QStringLiteral("OK"), plUmaEdit_);
  auto* cancel = new QPushButton(Q(u8"キャンセル"), plUmaEdit_);
  h->addWidget(lbUmaNo_);
  h->addWidget(new QLabel(Q(u8"馬名")));
  h->addWidget(cbUmaName_);
  h->addWidget(new QLabel(Q(u8"騎手")));
  h->addWidget(cbKisi_);
  h->addWidget(pick);
  h->addWidget(new QLabel(Q(u8"斤量")));
  h->addWidget(edKinryo_);
  h->addWidget(udKinryo_);
  h->addWidget(btnOk_);
  h->addWidget(cancel);
  h->addStretch(1);
  plUmaEdit_->hide();
  // The link goes one way: stepping the spin box rewrites the text, but typing in edKinryo_
  // doesn't move the spin box. EnterHorse reads the text, which may also hold values outside 470
  // to 995.
  connect(udKinryo_, &QSpinBox::valueChanged, this,
          [this](int v) { edKinryo_->setText(ToQString(StrFormat("%3d", v))); });
  // A jockey typed by hand holds no code of a jockey picked before.
  connect(cbKisi_, &QComboBox::editTextChanged, this, [this] {
    // The focus test tells typing from text set by code, such as ShowEntryPanel filling the box,
    // which must not wipe the code that belongs to it.
    if (cbKisi_->hasFocus()) jockeyCode_ = 0;
  });
  connect(pick, &QPushButton::clicked, this, [this] {
    KCRecord r;
    if (!SelectCK(0, &r)) return;
    const std::string name(TrimBlanks(r.KCName.view()));
    ComboMruPush(cbKisi_, name);
    // Stored after the name has gone into the box; the other way round, a text change while the
    // box has the focus would set the code back to 0.
    jockeyCode_ = r.KCCode;
  });
  connect(btnOk_, &QPushButton::clicked, this, [this] { EnterHorse(); });
  connect(cancel, &QPushButton::clicked, this, [this] { HideEntryPanel(); });
}

// Copies every condition field into the maker; ckbLarge_ concerns only the window and is left out.
// Indexes are stored as they are, so race 9 is kept as raceNo 8.
void TfmVden::ReadInputs() {
  VdenInputs& in = maker_.inputs;
  in.date = FromQString(meDate_->text().trimmed());
  in.meeting = cbxKai_->currentIndex();
  in.place = cbxPlace_->currentIndex();
  in.day = cbxNichi_->currentIndex();
  in.raceNo = cbxRaceNo_->currentIndex();
  in.edition = StrToIntZ(FromQString(meNKai_->text().trimmed()));
  const std::string title = FromQString(edRaceName_->text());
  // The limit counts Shift-JIS bytes and not characters; SjisBoundary picks the cut so that a
  // two-byte character isn't split.
  in.title = title.substr(0, SjisBoundary(title, kVdenRaceNameBytes));
  in.age = cbxAgeGentei_->currentIndex();
  in.cls = cbxClass_->currentIndex();
  in.restriction = cbxGentei_->currentIndex();
  in.weightType = cbxJuryo_->currentIndex();
  in.track = cbxTrack_->currentIndex();
  in.distance = udKyori_->value();
  in.fillies = ckbHinba_->isChecked();
}

// Setting the date by code doesn't emit editingFinished, so ReadInputs can't run in the middle and
// take back a half-updated set of fields.
void TfmVden::ShowInputs() {
  const VdenInputs& in = maker_.inputs;
  meDate_->setText(ToQString(in.date));
  cbxKai_->setCurrentIndex(in.meeting);
  cbxPlace_->setCurrentIndex(in.place);
  cbxNichi_->setCurrentIndex(in.day);
  cbxRaceNo_->setCurrentIndex(in.raceNo);
  // An edition of 0 means none and shows as an empty field.
  meNKai_->setText(in.edition > 0 ? QString::number(in.edition) : QString());
  edRaceName_->setText(ToQString(in.title));
  cbxAgeGentei_->setCurrentIndex(in.age);
  cbxClass_->setCurrentIndex(in.cls);
  cbxGentei_->setCurrentIndex(in.restriction);
  cbxJuryo_->setCurrentIndex(in.weightType);
  cbxTrack_->setCurrentIndex(in.track);
  // The spin box clamps to its range: a distance of 6000 would show as 5000, and the next
  // ReadInputs would store 5000.
  udKyori_->setValue(in.distance);
  ckbHinba_->setChecked(in.fillies);
}

void TfmVden::ShowEntryPanel(bool edit) {
  const int entry = CursorEntry();
  if (edit && entry < 0) return;
  editMode_ = edit;
  // The entry is remembered now, so moving the grid cursor while the panel is open doesn't change
  // which horse OK writes to.
  editEntry_ = edit ? entry : -1;
  TVLM& v = Vlm();
  cbUmaName_->clear();
  for (const std::string& s : v.BameiHistory.items) cbUmaName_->addItem(ToQString(s));
  cbKisi_->clear();
  for (const std::string& s : v.KisiNameHistory.items) cbKisi_->addItem(ToQString(s));
  QWidget* focus = cbUmaName_;
  if (!edit) {
    // Qt selects the first item added to an empty combo box and shows it as the text, so the texts
    // are set after the lists are filled.
    cbUmaName_->setEditText({});
    cbKisi_->setEditText({});
    jockeyCode_ = 0;
    edKinryo_->setText(QStringLiteral("  0"));
    lbUmaNo_->setText(Q(u8"追加"));
  } else {
    const VirtualCardEntry& e = maker_.entries[static_cast<size_t>(entry)];
    cbUmaName_->setEditText(ToQString(TrimBlanks(e.horse.UXName.view())));
    cbKisi_->setEditText(ToQString(TrimBlanks(e.jockey.KCName.view())));
    // 0 means that no jockey code is known; negative codes are brought to that value.
    jockeyCode_ = std::max(e.jockey.KCCode, 0);
    edKinryo_->setText(ToQString(StrFormat("%3d", e.weight)));
    // Without the block, valueChanged would overwrite the text just set. A weight of 0 is clamped
    // to 470 by the spin box, and edKinryo_ would then show 470 instead of 0.
    udKinryo_->blockSignals(true);
    udKinryo_->setValue(e.weight);
    udKinryo_->blockSignals(false);
    // Shows the grid row counted from 1, so row 0 gives " 1番"; the entry index isn't used for it.
    lbUmaNo_->setText(ToQString(StrFormat("%2d", dgVden_->currentRow() + 1) + SJ(u8"番")));
    const int column = dgVden_->currentColumn();
    // Editing starts in the field that matches the cursor's column: 3 leads to the jockey, 4 to
    // the weight, any other to the name.
    if (column == 3) focus = cbKisi_;
    if (column == 4) focus = edKinryo_;
  }
  plUmaEdit_->show();
  // Comes after show, since a hidden widget can't take the keyboard focus.
  focus->setFocus();
}

// Closes the panel after OK and after cancel alike. Each history is replaced by its box's items,
// without the text in the edit line, and Trim is applied to the result.
void TfmVden::HideEntryPanel() {
  TVLM& v = Vlm();
  auto keep = [](QComboBox* c, SideList& list) {
    list.items.clear();
    for (int i = 0; i < c->count(); ++i) list.items.push_back(FromQString(c->itemText(i)));
    list.Trim();
  };
  keep(cbUmaName_, v.BameiHistory);
  keep(cbKisi_, v.KisiNameHistory);
  plUmaEdit_->hide();
  // With no horses the focus isn't sent to the grid.
  if (!maker_.entries.empty()) dgVden_->setFocus();
}

void TfmVden::EnterHorse() {
  const int index = maker_.EnterHorse(editMode_ ? editEntry_ : -1, FromQString(cbUmaName_->currentText()),
                                      FromQString(cbKisi_->currentText()), jockeyCode_,
                                      FromQString(edKinryo_->text()));
  // When the maker takes no horse, the panel stays open with its texts and the name can be
  // corrected.
  if (index < 0) {
    cbUmaName_->setFocus();
    return;
  }
  if (!editMode_) {
    // Pushes the name as the entry now holds it, which may differ from what was typed. It must
    // happen before HideEntryPanel, which saves the box's items as the history.
    ComboMruPush(cbUmaName_, TrimBlanks(maker_.entries[static_cast<size_t>(index)].horse.UXName.view()));
  }
  RefreshList();
  // The cursor can go to the new last row only after RefreshList has created it; with 8 entries
  // that is row 7.
  if (!editMode_) dgVden_->setCurrentCell(static_cast<int>(maker_.entries.size()) - 1, 1);
  // The grid takes the focus, and the panel goes with it.
  HideEntryPanel();
}

}  // namespace zelq
