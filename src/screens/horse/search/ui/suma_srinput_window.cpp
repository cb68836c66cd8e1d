/*
 * Puts a set of horse search conditions into boxes and buttons and reads it back. The constructor
 * builds the controls, shows the working copy in them and then sizes the dialog; the search button
 * reads them into that copy, and the caller's record is assigned once the number boxes have
 * passed. That record is held by reference, so it must outlive the dialog. Earlier entries and the
 * text-matching switches are shared through TVLM: they are read while the controls are built, the
 * name lists are written back on destruction, and the rest with a successful read.
 */
#include "screens/horse/search/ui/suma_srinput_window.h"

#include <QScrollArea>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/jockey_trainer_choosers.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/cp932.h"
#include "foundation/blank_text.h"
#include "foundation/horse_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/text_regex.h"
#include "foundation/text_trim.h"
#include "foundation/ui/name_input.h"
#include "foundation/ui/screen_fit.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// Serves both the dialog's help context and the help button, so the two open the same topic.
constexpr int kSrInputHelp = 25201;

// Returns a reference into the shared TVLM, so a push through it changes the list itself. Two
// boxes share one list: a name typed as the sire is offered as the dam's sire the next time the
// dialog is built.
SideList& SrInputHistory(int box) {
  TVLM& v = Vlm();
  switch (box) {
    case TfmSrInput::kBamei:
      return v.BameiHistory;
    case TfmSrInput::kKettoF:
    case TfmSrInput::kKettoMF:
      return v.KettoFHistory;  // sire and dam's sire
    case TfmSrInput::kKettoM:
      return v.KettoMHistory;
    case TfmSrInput::kUmanushi:
      return v.UmanusHistory;
    case TfmSrInput::kSeisan:
      return v.SeisanHistory;
    default: return v.ChokNameHistory;
  }
}

// Indexed by position in symbols_, so the order must match the list of symbol boxes in Build; the
// third box, index 2, stands for 0x08. The last bit, 0x100, does not fit in a byte, hence the
// 16-bit type.
constexpr uint16_t kSymbolBits[] = {0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x100};

// A whole number of a box, as the platform converts it; false for other text.
bool WholeNumber(const QLineEdit* box, int32_t* value) {
  bool ok = false;
  // Surrounding blanks are dropped, so " 12 " gives 12. An empty box, "1.5" or a number too large
  // for an int leaves ok false, and *value then keeps what the caller put there.
  const int n = box->text().trimmed().toInt(&ok);
  if (ok) *value = n;
  return ok;
}

}  // namespace

QString SrInputCaption() { return Q(u8"検索条件の設定"); }

// data_ is bound to the caller's record and work_ starts as a copy of it. Build must come first,
// because the steps after it use control pointers that only Build sets.
TfmSrInput::TfmSrInput(TSearchData& data, bool enlarged, QWidget* parent)
    : QDialog(parent), data_(data), work_(data) {
  setObjectName("fmSrInput");
  setWindowTitle(SrInputCaption());
  SetHelpContext(this, kSrInputHelp);
  // A font set in pixels reports a point size of -1, and 9 stands in for it. The size is taken
  // before the first Rescale, so later toggles start from the unscaled font and do not add up.
  basePointSize_ = font().pointSizeF() > 0 ? font().pointSizeF() : 9;
  Build();
  {
    // Without the blocker, checking the box would run Rescale here, before the controls hold their
    // texts.
    const QSignalBlocker quiet(large_);
    large_->setChecked(enlarged);
  }
  SearchDataToDialog();
  // Called directly because the blocked box sent no signal, and needed for the normal size too, as
  // it gives the dialog its first size.
  Rescale();
}

// Runs after a cancel as well as after a search, so names typed into a cancelled dialog still
// reach the histories. The boxes are child widgets, deleted by the base class after this body, so
// they can still be read here.
TfmSrInput::~TfmSrInput() { PushHistories(); }

bool TfmSrInput::enlarged() const { return large_->isChecked(); }

// The position in names_ is also the box number SrInputHistory expects. Each text is trimmed and
// handed over even when empty.
void TfmSrInput::PushHistories() {
  for (size_t i = 0; i < names_.size(); ++i) {
    StringsMruPush(SrInputHistory(static_cast<int>(i)).items, FromQString(names_[i]->currentText().trimmed()));
  }
}

// Creates the controls and their connections, and must run exactly once. Several lists below are
// tied to the Names enum or to bit positions by their order alone, so an entry added or moved here
// has to be matched in SearchDataToDialog and DialogToSearchData.
void TfmSrInput::Build() {
  // The conditions scroll where the screen is smaller than they are; the
  // buttons stay below them.
  auto* outer = new QVBoxLayout(this);
  auto* body = new QWidget(this);
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(0, 0, 0, 0);
  // Stretch 1 gives spare height to the scrolling part; the button row joins outer at the end of
  // Build with no stretch.
  outer->addWidget(ScrollingBody(body, this), 1);
  KeepWithinScreen(this);
  top->addWidget(new QLabel(Q(u8" (  OR条件  ) どれかひとつでもマッチすると検索されます"), this));
  auto* grid = new QGridLayout;
  top->addLayout(grid);
  const auto check = [this](const char* name, const char8_t* text) {
    auto* c = new QCheckBox(Q(text), this);
    c->setObjectName(name);
    return c;
  };
  const auto button = [this](const char* name, const char8_t* text) {
    auto* b = new QPushButton(Q(text), this);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so one of them could take the Enter key. Turning
    // this off leaves Enter to btSearch, the default button.
    b->setAutoDefault(false);
    return b;
  };
  // Only the length is limited while typing. Letters are accepted here and are caught by
  // WholeNumber when the search is started.
  const auto number = [this](const char* name, int length) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(length);
    e->setMaximumWidth(80);
    return e;
  };

  // Both lists follow the Names enum, because the loop index picks the object name, the caption,
  // the history, the slot in names_ and the grid row.
  const char* const boxNames[kNameCount] = {"cbBamei", "cbKettoF", "cbKettoM", "cbKettoMF",
                                            "cbUmanushi", "cbSeisan", "cbChokyo"};
  const char8_t* const captions[kNameCount] = {u8"馬名(&N)", u8"父名(&F)", u8"母名(&M)", u8"母父名(&B)",
                                               u8"馬主(&O)", u8"生産者(&S)", u8"調教師(&T)"};
  int row = 0;
  for (int i = 0; i < kNameCount; ++i, ++row) {
    grid->addWidget(new QLabel(Q(captions[i]), this), row, 0);
    QComboBox* box = new QComboBox(this);
    box->setObjectName(boxNames[i]);
    box->setEditable(true);
    // Keeps Enter from adding the typed text to the list; the histories grow through PushHistories
    // instead.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(18);
    LimitNameInput(box);
    // The first item added to an empty combo box also becomes its text. SearchDataToDialog
    // replaces that text afterwards, so a history entry does not turn into a condition by itself.
    for (const std::string& item : SrInputHistory(i).items) box->addItem(ToQString(item));
    names_[static_cast<size_t>(i)] = box;
    grid->addWidget(box, row, 1, 1, 3);
  }
  names_[kChokyo]->lineEdit()->setMaxLength(8);
  // Watched at the combo box and at its edit field, so eventFilter sees the Down key whichever of
  // the two receives it.
  names_[kChokyo]->installEventFilter(this);
  names_[kChokyo]->lineEdit()->installEventFilter(this);
  auto* trainerRef = button("btChokyoRef", u8"参照");
  // The name boxes fill rows 0 to 6 in enum order, so kChokyo is also the row of the trainer box.
  grid->addWidget(trainerRef, kChokyo, 4);
  connect(trainerRef, &QPushButton::clicked, this, [this] {
    KCRecord r;
    // When SelectCK returns false the box keeps its text. Otherwise the name is taken without its
    // blank padding.
    if (SelectCK(1, &r)) names_[kChokyo]->setEditText(ToQString(TrimBlanks(r.KCName.view())));
  });

  grid->addWidget(new QLabel(Q(u8"毛色(&C)"), this), row, 0);
  coat_ = new QComboBox(this);
  coat_->setObjectName("cbKeiro");
  // The empty first item means no coat condition. The others are stored and looked up by their
  // text, not by index, so changing a caption breaks the match with values already stored.
  coat_->addItem(QString());
  for (const char8_t* c : {u8"栗毛", u8"栃栗", u8"鹿毛", u8"黒鹿", u8"青鹿", u8"青毛", u8"芦毛", u8"栗粕", u8"鹿粕",
                           u8"青粕", u8"白毛"}) {
    coat_->addItem(Q(c));
  }
  grid->addWidget(coat_, row, 1);
  grid->addWidget(new QLabel(Q(u8"生月(&Z)"), this), row, 2);
  month_ = new QComboBox(this);
  month_->setObjectName("cbSeigetsu");
  month_->addItem(QString());
  // Two digits, as the month is looked up by its text: "03" is found, "3" would not be and would
  // show as blank.
  for (int m = 1; m <= 12; ++m) month_->addItem(QString::asprintf("%02d", m));
  grid->addWidget(month_, row++, 3);

  // A range row: label, low, "～", high, then its buttons.
  const auto range = [&](const char8_t* caption, QLineEdit* low, QLineEdit* high) {
    grid->addWidget(new QLabel(Q(caption), this), row, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(low);
    line->addWidget(new QLabel(Q(u8"～"), this));
    line->addWidget(high);
    grid->addLayout(line, row, 1, 1, 2);
    // Returns the row just used and moves on. After seven names and the coat row the first range
    // takes row 8 and the fifth row 12; the callers keep these numbers to place the buttons.
    return row++;
  };
  // The lengths must hold the top values that allRanges writes, since QLineEdit cuts a longer
  // text: 9999999 needs seven places and 999 three.
  earnedLow_ = number("edRangeLow", 7);
  earnedHigh_ = number("edRangeHigh", 7);
  prizeLow_ = number("edRangeLow2", 7);
  prizeHigh_ = number("edRangeHigh2", 7);
  ageLow_ = number("edAgeLow", 2);
  ageHigh_ = number("edAgeHigh", 2);
  winLow_ = number("edWinCL", 2);
  winHigh_ = number("edWinCH", 2);
  careerLow_ = number("edCareerL", 2);
  careerHigh_ = number("edCareerH", 3);
  const int earnedRow = range(u8"収得賞金(&X)", earnedLow_, earnedHigh_);
  const int prizeRow = range(u8"本賞金(&Y)", prizeLow_, prizeHigh_);
  const int ageRow = range(u8"年齢(&A)", ageLow_, ageHigh_);
  const int winRow = range(u8"勝数", winLow_, winHigh_);
  const int careerRow = range(u8"キャリア", careerLow_, careerHigh_);
  const auto place = [&](QPushButton* b, int at, int column) { grid->addWidget(b, at, column); };
  auto* earnedAll = button("btRangeAll", u8"全");
  auto* prizeAll = button("btRangeAll2", u8"全");
  auto* ageOne = button("btAgeOne", u8"単一");
  auto* winOne = button("btWinOne", u8"単一");
  auto* winAll = button("btWinAll", u8"全");
  auto* careerOne = button("btCareerOne", u8"単一");
  auto* careerAll = button("btCareerAll", u8"全");
  place(earnedAll, earnedRow, 3);
  place(prizeAll, prizeRow, 3);
  place(ageOne, ageRow, 3);
  place(winOne, winRow, 3);
  place(winAll, winRow, 4);
  place(careerOne, careerRow, 3);
  place(careerAll, careerRow, 4);
  const auto setPair = [](QLineEdit* low, QLineEdit* high, int l, int h) {
    low->setText(QString::number(l));
    high->setText(QString::number(h));
  };
  // "全" puts every range of money, wins and career back to its whole span.
  const auto allRanges = [this, setPair] {
    setPair(winLow_, winHigh_, 0, 99);
    setPair(careerLow_, careerHigh_, 0, 999);
    setPair(earnedLow_, earnedHigh_, 0, 9999999);
    setPair(prizeLow_, prizeHigh_, 0, 9999999);
  };
  // The four buttons do the same thing, whichever row they stand in. The ages are not touched by
  // them.
  for (QPushButton* b : {earnedAll, prizeAll, winAll, careerAll}) connect(b, &QPushButton::clicked, this, allRanges);
  // "単一" copies the low text unread, so a wrong entry is copied too and is reported at the search.
  connect(ageOne, &QPushButton::clicked, this, [this] { ageHigh_->setText(ageLow_->text()); });
  connect(winOne, &QPushButton::clicked, this, [this] { winHigh_->setText(winLow_->text()); });
  connect(careerOne, &QPushButton::clicked, this, [this] { careerHigh_->setText(careerLow_->text()); });

  // Writes the boxes to out in list order, so the array must be at least as long as the list. The
  // position decides the bit a box stands for, and a box inserted in the middle would shift the
  // meaning of stored values.
  const auto boxes = [&](const char8_t* title, std::initializer_list<std::pair<const char*, const char8_t*>> items,
                         QCheckBox** out) {
    auto* group = new QGroupBox(Q(title), this);
    auto* line = new QHBoxLayout(group);
    size_t i = 0;
    for (const auto& [name, text] : items) {
      out[i] = check(name, text);
      line->addWidget(out[i++]);
    }
    top->addWidget(group);
  };
  boxes(u8"性別", {{"ckbSexM", u8"牡"}, {"ckbSexF", u8"牝"}, {"ckbSexS", u8"セン馬"}}, sexes_.data());
  boxes(u8"所属", {{"ckbMiho", u8"美浦"}, {"ckbRitto", u8"栗東"}, {"ckbLocal", u8"地方"}, {"ckbAbroad", u8"海外"}},
        areas_.data());
  boxes(u8"記号",
        {{"ckbMaruGai", u8"マル外"}, {"ckbKakuGai", u8"カク外"}, {"ckbMaruChi", u8"マル地"}, {"ckbKakuChi", u8"カク地"},
         {"ckbMochikomi", u8"持ち込み"}, {"ckbMaruShi", u8"マル市"}, {"ckbChusen", u8"抽選馬　"}, {"ckbMaruChichi", u8"マル父"}},
        symbols_.data());
  {
    auto* group = new QGroupBox(Q(u8"状態"), this);
    auto* line = new QHBoxLayout(group);
    // Set up without the helper because the group also holds the unraced box, which is kept in a
    // field of its own and not as a status bit.
    statuses_ = {check("ckbZai", u8"在厩"), check("ckbFuzai", u8"不在"), check("ckbDel", u8"抹消馬")};
    for (QCheckBox* c : statuses_) line->addWidget(c);
    unraced_ = check("ckbMishusou", u8"未出走馬");
    line->addWidget(unraced_);
    top->addWidget(group);
  }

  auto* comm = new QGroupBox(Q(u8"コメント等の検索対象の選択"), this);
  comm->setObjectName("rgComm");
  auto* commGrid = new QGridLayout(comm);
  scope_ = new QButtonGroup(this);
  const char8_t* const scopes[] = {u8"全て", u8"全コメント", u8"馬コメント", u8"チェック馬コメント", u8"調教師コメント",
                                   u8"馬名の意味由来", u8"ワークデータ", u8"勝負服色", u8"欧字馬名", u8"取引市場名"};
  for (int i = 0; i < 10; ++i) {
    auto* r = new QRadioButton(Q(scopes[i]), comm);
    // The id is the value stored as CommScope. The ten buttons stand in two rows of five: id 7
    // goes to row 1, column 2.
    scope_->addButton(r, i);
    commGrid->addWidget(r, i / 5, i % 5);
  }
  comm_ = new QComboBox(comm);
  comm_->setObjectName("cbxComm");
  comm_->setEditable(true);
  comm_->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& item : Vlm().FindTextHistory.items) comm_->addItem(ToQString(item));
  commGrid->addWidget(comm_, 2, 0, 1, 3);
  useCase_ = check("cbUseCase", u8"英大小文字を区別する");
  useRe_ = check("cbUseRe", u8"正規表現を使う");
  commGrid->addWidget(useCase_, 2, 3);
  commGrid->addWidget(useRe_, 2, 4);
  top->addWidget(comm);
  TVLM& v = Vlm();
  if (!IsRegexAvailable()) {
    // Clears the shared switch too, not just this box, so no other user of FindRegex finds it on
    // while expressions are unavailable.
    v.FindRegex = false;
    useRe_->setEnabled(false);
  }
  // These two switches come from TVLM and are not part of TSearchData, so "全クリア" and "今までの値" leave
  // them as they are.
  useCase_->setChecked(v.FindMatchCase);
  useRe_->setChecked(v.FindRegex);

  auto* after = new QGroupBox(Q(u8"検索後の処理(&G)"), this);
  after->setObjectName("rgSrcnd");
  auto* afterLine = new QVBoxLayout(after);
  action_ = new QButtonGroup(this);
  const char8_t* const actions[] = {u8"全該当馬をマークする", u8"↑前の該当馬へカーソルを移動する",
                                    u8"↓次の該当馬へカーソルを移動する", u8"全該当馬を別のデータへコピーする",
                                    u8"全該当馬を別のデータへ移動する"};
  for (int i = 0; i < 5; ++i) {
    auto* r = new QRadioButton(Q(actions[i]), after);
    // The id is the value stored as Action, so the order of the captions is fixed.
    action_->addButton(r, i);
    afterLine->addWidget(r);
  }
  top->addWidget(after);

  auto* buttons = new QHBoxLayout;
  large_ = check("ckbLarge", u8"拡大");
  auto* search = button("btSearch", u8"検索実行");
  search->setDefault(true);
  auto* cancel = button("btCancel", u8"ｷｬﾝｾﾙ");
  auto* help = button("btHelp", u8"ﾍﾙﾌﾟ(&H)");
  auto* clear = button("btAllClear", u8"全クリア");
  auto* before = button("btBefore", u8"今までの値");
  buttons->addWidget(large_);
  buttons->addWidget(clear);
  buttons->addWidget(before);
  buttons->addStretch();
  buttons->addWidget(search);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  outer->addLayout(buttons);
  connect(large_, &QCheckBox::toggled, this, [this] { Rescale(); });
  connect(search, &QPushButton::clicked, this, [this] { btSearchClick(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSrInputHelp); });
  connect(clear, &QPushButton::clicked, this, [this] {
    // Resets the working copy alone. The caller's record still holds the earlier values, which is
    // what lets "今までの値" bring them back.
    ResetSearchData(work_);
    SearchDataToDialog();
  });
  connect(before, &QPushButton::clicked, this, [this] {
    work_ = data_;
    SearchDataToDialog();
  });
}

// Shows work_, not the caller's record, so whoever changes the copy must call this for the
// controls to follow. Whatever was typed and not yet read is overwritten.
void TfmSrInput::SearchDataToDialog() {
  const TSearchData& d = work_;
  const std::string* texts[kNameCount] = {&d.Bamei, &d.KettoF, &d.KettoM, &d.KettoMF, &d.Umanushi, &d.Seisan, &d.Chokyo};
  for (int i = 0; i < kNameCount; ++i) names_[static_cast<size_t>(i)]->setEditText(ToQString(*texts[i]));
  // findText gives -1 for a text that is not in the list; the blank first item is chosen then, and
  // the next search stores no coat.
  coat_->setCurrentIndex(std::max(0, coat_->findText(ToQString(d.Keiro))));
  month_->setCurrentIndex(std::max(0, month_->findText(ToQString(d.Seigetsu))));
  earnedLow_->setText(QString::number(d.ShutokuLow));
  earnedHigh_->setText(QString::number(d.ShutokuHigh));
  prizeLow_->setText(QString::number(d.HonshoLow));
  prizeHigh_->setText(QString::number(d.HonshoHigh));
  ageLow_->setText(QString::number(d.AgeLow));
  ageHigh_->setText(QString::number(d.AgeHigh));
  winLow_->setText(QString::number(d.WinLow));
  winHigh_->setText(QString::number(d.WinHigh));
  careerLow_->setText(QString::number(d.CareerLow));
  careerHigh_->setText(QString::number(d.CareerHigh));
  // Box i stands for bit i + 1, so Sexes 0x06 checks the first two boxes. The areas follow the
  // same rule, while the statuses start at bit 0: there 0x05 checks the first and the third.
  for (size_t i = 0; i < sexes_.size(); ++i) sexes_[i]->setChecked((d.Sexes & (1u << (i + 1))) != 0);
  for (size_t i = 0; i < areas_.size(); ++i) areas_[i]->setChecked((d.Shozoku & (1u << (i + 1))) != 0);
  for (size_t i = 0; i < symbols_.size(); ++i) symbols_[i]->setChecked((d.Kigou & kSymbolBits[i]) != 0);
  for (size_t i = 0; i < statuses_.size(); ++i) statuses_[i]->setChecked((d.Statuses & (1u << i)) != 0);
  unraced_->setChecked(d.Mishusou == 1);
  // A value above 9 selects the last button, since button() returns null for an id it does not
  // know. The action below is bounded at 4 in the same way.
  if (QAbstractButton* b = scope_->button(std::min<int>(d.CommScope, 9))) b->setChecked(true);
  comm_->setEditText(ToQString(std::string(TrimView(d.CommText))));
  if (QAbstractButton* b = action_->button(std::min<int>(d.Action, 4))) b->setChecked(true);
}

// Reads texts first, then the numbers, then the check boxes and the shared switches. A number that
// fails ends it early, leaving the names, coat and month new in work_ but the ranges, flags and
// TVLM as they were.
bool TfmSrInput::DialogToSearchData() {
  TSearchData& d = work_;
  std::string* texts[kNameCount] = {&d.Bamei, &d.KettoF, &d.KettoM, &d.KettoMF, &d.Umanushi, &d.Seisan, &d.Chokyo};
  for (int i = 0; i < kNameCount; ++i) *texts[i] = FromQString(names_[static_cast<size_t>(i)]->currentText().trimmed());
  d.Chokyo = SjisCut(d.Chokyo, 8);
  // The listed coat names are two kanji each, four bytes in Shift_JIS, so they pass whole.
  d.Keiro = SjisCut(FromQString(coat_->currentText()), 4);
  d.Seigetsu = SjisCut(FromQString(month_->currentText()), 2);
  struct Box {
    QLineEdit* box;
    int32_t value;
  };
  // The order of the boxes is the index order used below. All ten are converted before any is
  // stored, and the first bad one in this order is reported.
  Box boxes[] = {{earnedLow_, 0}, {earnedHigh_, 0}, {prizeLow_, 0}, {prizeHigh_, 0}, {ageLow_, 0},
                 {ageHigh_, 0},   {winLow_, 0},     {winHigh_, 0},   {careerLow_, 0}, {careerHigh_, 0}};
  for (Box& b : boxes) {
    if (!WholeNumber(b.box, &b.value)) {
      Vlm().messenger().Show("'" + FromQString(b.box->text()) + SJ(u8"' は整数ではありません"));
      // Focus and selection let the user type the right number straight over the wrong one.
      b.box->setFocus();
      b.box->selectAll();
      return false;
    }
  }
  // Limits to a byte instead of wrapping: "-5" fits a two-character box and becomes 0, where a
  // plain cast would give 251.
  const auto byte = [](int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
  d.ShutokuLow = boxes[0].value;
  d.ShutokuHigh = boxes[1].value;
  d.HonshoLow = boxes[2].value;
  d.HonshoHigh = boxes[3].value;
  d.AgeLow = byte(boxes[4].value);
  d.AgeHigh = byte(boxes[5].value);
  d.WinLow = byte(boxes[6].value);
  d.WinHigh = byte(boxes[7].value);
  d.CareerLow = boxes[8].value;
  d.CareerHigh = boxes[9].value;
  // The loops below only add bits, so bits of unchecked boxes must be cleared first. With the
  // first and third sex checked, Sexes becomes 0x02 | 0x08 = 0x0A.
  d.Sexes = d.Shozoku = d.Statuses = 0;
  d.Kigou = 0;
  for (size_t i = 0; i < sexes_.size(); ++i) d.Sexes |= sexes_[i]->isChecked() ? (1u << (i + 1)) : 0u;
  for (size_t i = 0; i < areas_.size(); ++i) d.Shozoku |= areas_[i]->isChecked() ? (1u << (i + 1)) : 0u;
  for (size_t i = 0; i < symbols_.size(); ++i) d.Kigou |= symbols_[i]->isChecked() ? kSymbolBits[i] : 0u;
  for (size_t i = 0; i < statuses_.size(); ++i) d.Statuses |= statuses_[i]->isChecked() ? (1u << i) : 0u;
  d.Mishusou = unraced_->isChecked() ? 1 : 0;
  // checkedId is -1 when no button is checked; without the limit the cast would store 255.
  d.CommScope = static_cast<uint8_t>(std::max(0, scope_->checkedId()));
  d.Action = static_cast<uint8_t>(std::max(0, action_->checkedId()));
  // Taken untrimmed, unlike the names; blanks around it are dropped only when SearchDataToDialog
  // shows it.
  d.CommText = FromQString(comm_->currentText());
  TVLM& v = Vlm();
  v.FindMatchCase = useCase_->isChecked();
  v.FindRegex = useRe_->isEnabled() && useRe_->isChecked();
  // The text goes into the combo box's own list first, and the shared history is then rebuilt from
  // that list, so the order of these steps matters.
  ComboMruPush(comm_, d.CommText);
  v.FindTextHistory.items.clear();
  for (int i = 0; i < comm_->count(); ++i) v.FindTextHistory.items.push_back(FromQString(comm_->itemText(i)));
  return true;
}

void TfmSrInput::btSearchClick() {
  if (!DialogToSearchData()) return;
  // Assigned before accept, so the caller finds the new conditions in its record as soon as the
  // dialog reports success.
  data_ = work_;
  accept();
}

// Sets the font on the dialog, from which the controls inherit it. The size is worked out from
// basePointSize_: a base of 9 at 150 percent gives 13.5, and switching back gives 9 again.
void TfmSrInput::Rescale() {
  const int percent = large_->isChecked() ? GetLargeScalePercent() : 100;
  QFont f = font();
  f.setPointSizeF(basePointSize_ * percent / 100.0);
  setFont(f);
  // Its whole size, within the screen when it shows.
  resize(sizeHint());
  // Skipped during construction, when the dialog is not visible yet; a toggle later can make a
  // shown dialog outgrow the screen.
  if (isVisible()) KeepWithinScreenNow(this);
}

bool TfmSrInput::eventFilter(QObject* watched, QEvent* event) {
  QComboBox* trainer = names_[kChokyo];
  // Only a plain Down is taken. Alt+Down, or Down on the keypad, which carries KeypadModifier,
  // goes on to the usual handling.
  if (trainer != nullptr && (watched == trainer || watched == trainer->lineEdit()) &&
      event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
      static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
    trainer->showPopup();
    // Swallows the key, otherwise the combo box would also step to its next item.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfmSrInput::keyPressEvent(QKeyEvent* event) {
  // The keypad's "/" cancels as Esc does; F1 is the help key.
  if (event->key() == Qt::Key_Slash && (event->modifiers() & Qt::KeypadModifier) != 0) {
    // Keys arrive here after the focused control has passed them on, so a "/" that a text field
    // accepts stays in the text.
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zelq
