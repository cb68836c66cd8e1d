/*
 * Shows the conditions for loading horse data in a form and writes them back when loading is
 * started. The constructor builds the controls, fills them from the caller's TSelData and sizes
 * the dialog. That record is held by reference and there is no working copy: until the start
 * button runs DialogToCond, changes live in the controls and, for money ranges and check types
 * picked in further dialogs, in members whose labels are refreshed after each choice. Cancelling
 * therefore leaves the record alone, while the typed names go to the shared TVLM histories on
 * destruction either way.
 */
#include "screens/horse/search/ui/suma_srsel_window.h"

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
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "app/jockey_trainer_choosers.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/blank_text.h"
#include "foundation/horse_codes.h"
#include "foundation/input_dialogs.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/ui/name_input.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// Used for the dialog's help context and by the help button, so both lead to the same topic.
constexpr int kSRSelHelp = 25003;
// Coat codes 1 to 11 are offered. The list in Build and the range check in CondToDialog both
// depend on this number.
constexpr int kSRSelCoats = 11;
// The highest start position the spin box accepts, so positions run from 0 to 1999.
constexpr int kSRSelRawTop = 1999;

// The histories the name boxes take their lists from, by box.
SideList& SRSelHistory(int box) {
  TVLM& v = Vlm();
  switch (box) {
    case TfmSRSel::kBamei:
      return v.BameiHistory;
    case TfmSRSel::kKettoF:
    case TfmSRSel::kKettoMF:
    case TfmSRSel::kKettoFMF:
    case TfmSRSel::kKetto3F:
      return v.KettoFHistory;
    case TfmSRSel::kKettoM:
    case TfmSRSel::kKettoMM:
    case TfmSRSel::kKetto3M:
      return v.KettoMHistory;
    case TfmSRSel::kUmanushi:
      return v.UmanusHistory;
    case TfmSRSel::kSeisan:
      return v.SeisanHistory;
    default: return v.ChokNameHistory;
  }
}

// Low 0 and high 500 give "0～500 万円". The width of 1 adds no padding, and the parts are joined as
// Shift_JIS before the conversion to a QString.
QString SRSelRangeText(int low, int high) { return ToQString(StrFormat("%1d", low) + SJ(u8"～") + StrFormat("%1d", high) + SJ(u8" 万円")); }

}  // namespace

QString SRSelCaption() { return Q(u8"馬データ検索・馬データ読み込み条件の指定"); }

// Keeps a reference to cond, which must outlive the dialog. Build has to run before the other
// steps, since they use the controls it creates.
TfmSRSel::TfmSRSel(TSelData& cond, bool enlarged, QWidget* parent) : QDialog(parent), cond_(cond) {
  setObjectName("fmSRSel");
  setWindowTitle(SRSelCaption());
  SetHelpContext(this, kSRSelHelp);
  // Read before the first Rescale so that enlarging always starts from the original size. A font
  // set in pixels has no point size, and 9 is used then.
  basePointSize_ = font().pointSizeF() > 0 ? font().pointSizeF() : 9;
  Build();
  {
    // Keeps the box from running Rescale now, while the labels are still empty.
    const QSignalBlocker quiet(large_);
    large_->setChecked(enlarged);
  }
  CondToDialog();
  // Comes last because adjustSize measures the controls with the texts that CondToDialog has put
  // in.
  Rescale();
}

// Also runs after a cancel, so the histories take the names in either case. The boxes still exist,
// as child widgets are deleted later, by the base class.
TfmSRSel::~TfmSRSel() { PushHistories(); }

bool TfmSRSel::enlarged() const { return large_->isChecked(); }

void TfmSRSel::PushHistories() {
  // The new texts go first in their histories.
  for (size_t i = 0; i < names_.size(); ++i) {
    // Boxes are pushed in enum order, so where several share a history the text of a later box
    // ends ahead of an earlier one's.
    StringsMruPush(SRSelHistory(static_cast<int>(i)).items, FromQString(names_[i].box->currentText().trimmed()));
  }
}

// Runs once, from the constructor. Most choices are stored as list indexes or button ids, so the
// order in which items are added here is part of the meaning of TSelData.
void TfmSRSel::Build() {
  auto* top = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  top->addLayout(grid);
  const auto label = [this](const char8_t* text) { return new QLabel(Q(text), this); };
  const auto check = [this](const char* name, const char8_t* text) {
    auto* c = new QCheckBox(Q(text), this);
    c->setObjectName(name);
    return c;
  };
  const auto button = [this](const char* name, const char8_t* text) {
    auto* b = new QPushButton(Q(text), this);
    b->setObjectName(name);
    // Stops these buttons from taking Enter, which QDialog would otherwise let them do; btStart is
    // made the default further down.
    b->setAutoDefault(false);
    return b;
  };

  // Names, each with "完全一致" beside the horse's and the pedigree's.
  struct NameRow {
    const char* name;
    const char8_t* caption;
    bool exact;
  };
  // In the order of the name box enum: index i picks the row of this table, the history, the slot
  // in names_ and the grid row.
  const NameRow rows[kNameCount] = {
      {"cbBamei", u8"馬名", true},           {"cbKettoF", u8"父", true},
      {"cbKettoM", u8"母", true},            {"cbKettoMF", u8"母父", true},
      {"cbKettoMM", u8"母母", true},         {"cbKettoMMF", u8"母母父", true},
      {"cbKettoFMF", u8"父母父", true},      {"cbKetto3F", u8"３代内種牡馬", true},
      {"cbKetto3M", u8"３代内繁殖牝馬", true}, {"cbUmanushi", u8"馬主", false},
      {"cbSeisan", u8"生産者", false},       {"cbChokyo", u8"調教師", false},
  };
  int row = 0;
  for (int i = 0; i < kNameCount; ++i, ++row) {
    NameBox& n = names_[static_cast<size_t>(i)];
    grid->addWidget(label(rows[i].caption), row, 0);
    n.box = new QComboBox(this);
    n.box->setObjectName(rows[i].name);
    n.box->setEditable(true);
    // Enter in the box must not add the text to its list; PushHistories does that when the dialog
    // goes away.
    n.box->setInsertPolicy(QComboBox::NoInsert);
    n.box->setMinimumContentsLength(18);
    LimitNameInput(n.box);
    // Adding to an empty combo box puts the first item into its edit field, which CondToDialog
    // then replaces with the condition's own text.
    for (const std::string& item : SRSelHistory(i).items) n.box->addItem(ToQString(item));
    grid->addWidget(n.box, row, 1);
    // The owner, breeder and trainer rows get no such box. CondToDialog and DialogToCond must
    // therefore use their SumaNameCond helpers only for the horse and pedigree rows.
    if (rows[i].exact) {
      n.exact = new QCheckBox(Q(u8"完全一致"), this);
      n.exact->setObjectName(QString::fromLatin1(rows[i].name) + QStringLiteral("Exact"));
      grid->addWidget(n.exact, row, 2);
    }
  }
  auto* trainerRef = button("btChokyoRef", u8"参照");
  // Column 2 is free in the trainer's row, as it has no "完全一致" box.
  grid->addWidget(trainerRef, kChokyo, 2);
  connect(trainerRef, &QPushButton::clicked, this, [this] {
    KCRecord r;
    // Only the name is taken over, without its padding; DialogToCond looks the trainer up again
    // from that text.
    if (SelectCK(1, &r)) names_[kChokyo].box->setEditText(ToQString(TrimBlanks(r.KCName.view())));
  });
  // Sides of the three-generation names.
  const auto sides = [&](const char* name, int at) {
    auto* box = new QWidget(this);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    // Each set of three gets its own parent widget and its own group, so a choice for the
    // stallions does not clear the one for the mares.
    auto* group = new QButtonGroup(box);
    group->setObjectName(name);
    int id = 0;
    for (const char8_t* t : {u8"全体", u8"父方のみ", u8"母方のみ"}) {
      auto* r = new QRadioButton(Q(t), box);
      // Ids 0, 1 and 2 are the values stored in Stallion3Side and Mare3Side.
      group->addButton(r, id++);
      h->addWidget(r);
    }
    grid->addWidget(box, at, 3);
    return group;
  };
  side3F_ = sides("rgKetto3F", kKetto3F);
  side3M_ = sides("rgKetto3M", kKetto3M);

  // Check types: the four sires', the owner's and the breeder's.
  const struct {
    const char* label;
    const char* button;
    int row;
  } typeRows[kTypeCount] = {{"lbCKF", "btCKF", kKettoF},         {"lbCKMF", "btCKMF", kKettoMF},
                            {"lbCKMMF", "btCKMMF", kKettoMMF},   {"lbCKFMF", "btCKFMF", kKettoFMF},
                            {"lbCOF", "btCOF", kUmanushi},       {"lbCBF", "btCBF", kSeisan}};
  // The index i means the same type here, in types_ and in the arrays of CondToDialog,
  // DialogToCond, ChooseType and UpdateCheckTypeLabels. A new type has to be added to all of them
  // at the same place.
  for (int i = 0; i < kTypeCount; ++i) {
    TypeLabel& t = types_[static_cast<size_t>(i)];
    auto* box = new QWidget(this);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    t.label = new QLabel(box);
    t.label->setObjectName(typeRows[i].label);
    // A label does not paint its own background by default; without this the colour set by
    // UpdateCheckTypeLabels would not show.
    t.label->setAutoFillBackground(true);
    t.label->setMinimumWidth(110);
    t.label->setFrameShape(QFrame::Panel);
    // A label has no click signal, so eventFilter watches it for the double click.
    t.label->installEventFilter(this);
    auto* choose = button(typeRows[i].button, u8"指定");
    t.sameColour = new QCheckBox(Q(u8"同色も"), box);
    t.sameColour->setObjectName(QString::fromLatin1(typeRows[i].label) + QStringLiteral("Same"));
    h->addWidget(t.label);
    h->addWidget(choose);
    h->addWidget(t.sameColour);
    grid->addWidget(box, typeRows[i].row, 3);
    // i is captured by value because the loop variable is gone by the time the button is pressed.
    connect(choose, &QPushButton::clicked, this, [this, i] { ChooseType(i); });
  }

  // Birthplace, coat, money, ages, birth date, sexes.
  auto* more = new QGridLayout;
  top->addLayout(more);
  // Starts again at 0, since "more" is a separate grid with its own rows.
  row = 0;
  more->addWidget(label(u8"産地"), row, 0);
  birthPlace_ = new QLineEdit(this);
  birthPlace_->setObjectName("edSeisanchi");
  more->addWidget(birthPlace_, row, 1);
  south_ = check("ckbSouth", u8"南半球産馬");
  more->addWidget(south_, row, 2);
  more->addWidget(label(u8"毛色"), row, 3);
  coat_ = new QComboBox(this);
  coat_->setObjectName("cbKeiro");
  coat_->addItem(Q(u8"全種"));
  // Item 0 is "全種", so the index of each further item equals its coat code and can be stored as it
  // is.
  for (int c = 1; c <= kSRSelCoats; ++c) coat_->addItem(ToQString(CoatColorName(static_cast<uint8_t>(c))));
  more->addWidget(coat_, row, 4);
  ++row;
  // Takes three columns from the given one on: caption, value, button. The two calls below use
  // columns 0 and 3 of the same row, which is why the row is not advanced in here.
  const auto range = [&](const char* name, const char* buttonName, const char8_t* caption, QLabel** out,
                         int* low, int* high, const char8_t* prompt, int column) {
    more->addWidget(label(caption), row, column);
    *out = new QLabel(this);
    (*out)->setObjectName(name);
    (*out)->setFrameShape(QFrame::Panel);
    more->addWidget(*out, row, column + 1);
    auto* b = button(buttonName, u8"指定");
    more->addWidget(b, row, column + 2);
    // low and high point at members of the dialog, so ChooseRange changes those directly. The
    // prompt is kept as a bare pointer and must be a string literal or something else that lives
    // as long as the button.
    connect(b, &QPushButton::clicked, this, [this, low, high, prompt] { ChooseRange(*low, *high, prompt); });
    return b;
  };
  range("lbShutokuRange", "btShutoku", u8"収得賞金", &earnedLabel_, &earnedLow_, &earnedHigh_,
        u8"収得賞金額の範囲を指定して下さい", 0);
  range("lbHonshouRange", "btHonshou", u8"本賞金", &prizeLabel_, &prizeLow_, &prizeHigh_,
        u8"本賞金額の範囲を指定して下さい", 3);
  ++row;
  const auto spin = [this](const char* name, int low, int high) {
    auto* s = new QSpinBox(this);
    s->setObjectName(name);
    // The spin box holds every value to this range, whether typed or set by code.
    s->setRange(low, high);
    return s;
  };
  more->addWidget(label(u8"年齢"), row, 0);
  auto* ages = new QHBoxLayout;
  ageLow_ = spin("edAgeLow", 1, 99);
  ageHigh_ = spin("edAgeHigh", 1, 99);
  auto* single = button("btAgeSingle", u8"単一");
  auto* ageRef = button("btAgeRef", u8"参照");
  ages->addWidget(ageLow_);
  ages->addWidget(label(u8"～"));
  ages->addWidget(ageHigh_);
  ages->addWidget(single);
  ages->addWidget(ageRef);
  more->addLayout(ages, row, 1, 1, 2);
  connect(single, &QPushButton::clicked, this, [this] { ageHigh_->setValue(ageLow_->value()); });
  connect(ageRef, &QPushButton::clicked, this, [this] {
    // The chooser works on copies, and the boxes change only when it reports a choice.
    int low = ageLow_->value(), high = ageHigh_->value();
    if (SelectSearchAge(low, high)) {
      ageLow_->setValue(low);
      ageHigh_->setValue(high);
    }
  });
  more->addWidget(label(u8"生年月日"), row, 3);
  auto* birth = new QHBoxLayout;
  month_ = new QComboBox(this);
  month_->setObjectName("cbSeigetsu");
  // "全" at index 0 makes each month's index its number; the day list works the same way, so 0
  // means no condition in both.
  month_->addItem(Q(u8"全"));
  const char8_t* const months[] = {u8"１月", u8"２月", u8"３月", u8"４月", u8"５月", u8"６月",
                                   u8"７月", u8"８月", u8"９月", u8"10月", u8"11月", u8"12月"};
  for (const char8_t* m : months) month_->addItem(Q(m));
  day_ = new QComboBox(this);
  day_->setObjectName("cbSeiBi");
  day_->addItem(Q(u8"全"));
  for (int d = 1; d <= 31; ++d) day_->addItem(QString::number(d) + Q(u8"日"));
  birth->addWidget(month_);
  birth->addWidget(day_);
  more->addLayout(birth, row, 4, 1, 2);
  ++row;
  more->addWidget(label(u8"性別"), row, 0);
  auto* sexes = new QHBoxLayout;
  sexM_ = check("ckbSexM", u8"牡");
  sexF_ = check("ckbSexF", u8"牝");
  sexS_ = check("ckbSexS", u8"セン馬");
  sexes->addWidget(sexM_);
  sexes->addWidget(sexF_);
  sexes->addWidget(sexS_);
  more->addLayout(sexes, row, 1, 1, 2);

  // Symbols and switches.
  auto* symbols = new QGroupBox(Q(u8"検索対象(&K)"), this);
  symbols->setObjectName("rgUmakigou");
  auto* sv = new QGridLayout(symbols);
  symbol_ = new QButtonGroup(symbols);
  int id = 0;
  for (const char8_t* t : {u8"全馬", u8"(外)[外]馬のみ", u8"(地)[地]馬のみ", u8"持込馬のみ", u8"(父)馬のみ",
                           u8"(市)(抽)馬のみ"}) {
    auto* r = new QRadioButton(Q(t), symbols);
    symbol_->addButton(r, id);
    // Three to a row: id 4 goes to row 1, column 1. The id is also the value stored as Symbol.
    sv->addWidget(r, id / 3, id % 3);
    ++id;
  }
  top->addWidget(symbols);
  auto* switches = new QGridLayout;
  top->addLayout(switches);
  zai_ = check("ckbZai", u8"在厩馬のみ");
  del_ = check("ckbDel", u8"抹消馬を含める(&D)");
  unraced_ = check("ckbMishusou", u8"未出走馬を含める(&L)");
  outMaruchi_ = check("ckbOutMaruchi", u8"(地)を除く");
  outKakuchi_ = check("ckbOutKakuchi", u8"[地]を除く");
  comment_ = check("ckbUmaComm", u8"馬コメントのある馬のみ(&C)");
  // id is used again, here only to place the six switches; each is stored in a field of its own.
  id = 0;
  for (QCheckBox* c : {zai_, del_, unraced_, outMaruchi_, outKakuchi_, comment_}) {
    switches->addWidget(c, id / 3, id % 3);
    ++id;
  }

  // Raw data and dates.
  auto* raw = new QHBoxLayout;
  top->addLayout(raw);
  raw->addWidget(label(u8"位置"));
  rawPos_ = spin("edByteOffset", 0, kSRSelRawTop);
  raw->addWidget(rawPos_);
  auto* rawLabel = label(u8"生データ(&R)");
  rawData_ = new QLineEdit(this);
  rawData_->setObjectName("edRawData");
  // Lets Alt+R, from the "&R" in the label, move the focus to the raw data field.
  rawLabel->setBuddy(rawData_);
  raw->addWidget(rawLabel);
  raw->addWidget(rawData_, 1);
  auto* dates = new QHBoxLayout;
  top->addLayout(dates);
  dateKind_ = new QComboBox(this);
  dateKind_->setObjectName("cbxInDate");
  // The index is stored as DateKind, with 0 for no date condition.
  for (const char8_t* t : {u8"日付無指定", u8"ﾃﾞｰﾀ作成日", u8"馬名登録日", u8"中央抹消日"}) dateKind_->addItem(Q(t));
  fromDate_ = new QLineEdit(this);
  fromDate_->setObjectName("edFromDate");
  // Both dates are plain text of up to 8 characters and go to the condition as typed.
  fromDate_->setMaxLength(8);
  toDate_ = new QLineEdit(this);
  toDate_->setObjectName("edToDate");
  toDate_->setMaxLength(8);
  dates->addWidget(dateKind_);
  dates->addWidget(fromDate_);
  dates->addWidget(label(u8"～"));
  dates->addWidget(toDate_);

  // Market sales.
  auto* sales = new QGridLayout;
  top->addLayout(sales);
  seri_ = check("ckbSeri", u8"市場で取引された馬");
  seri2_ = check("ckbSeriC2", u8"取引２回以上");
  sales->addWidget(seri_, 0, 0);
  sales->addWidget(seri2_, 0, 1);
  priceLabel_ = new QLabel(this);
  priceLabel_->setObjectName("lbSeriRange");
  priceLabel_->setFrameShape(QFrame::Panel);
  priceButton_ = button("btSeriRange", u8"指定");
  sales->addWidget(priceLabel_, 0, 2);
  sales->addWidget(priceButton_, 0, 3);
  marketLabel_ = label(u8"取引市場名(部分一致)");
  market_ = new QLineEdit(this);
  market_->setObjectName("edSeriName");
  sales->addWidget(marketLabel_, 1, 0);
  sales->addWidget(market_, 1, 1, 1, 3);
  // Connected apart from the other ranges because this label and button stand in another grid and
  // are kept as members, so that UpdateRangeLabels can disable them.
  connect(priceButton_, &QPushButton::clicked, this,
          [this] { ChooseRange(priceLow_, priceHigh_, u8"取引価格の範囲を指定して下さい"); });
  // clicked is sent for the user's clicks but not for setChecked, so CondToDialog has to call
  // UpdateRangeLabels itself.
  connect(seri_, &QCheckBox::clicked, this, [this] { UpdateRangeLabels(); });

  // Buttons.
  auto* buttons = new QHBoxLayout;
  top->addLayout(buttons);
  large_ = check("ckbLarge", u8"拡大");
  auto* start = button("btStart", u8"読込実行");
  auto* cancel = button("btCancel", u8"ｷｬﾝｾﾙ");
  auto* help = button("btHelp", u8"ﾍﾙﾌﾟ(&H)");
  start->setDefault(true);
  buttons->addWidget(large_);
  buttons->addStretch(1);
  buttons->addWidget(start);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  connect(large_, &QCheckBox::toggled, this, [this] { Rescale(); });
  connect(start, &QPushButton::clicked, this, [this] {
    // The record must be written before accept, as the caller may read it as soon as the dialog
    // closes. Nothing here can refuse the input, so the dialog closes on every press.
    DialogToCond();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSRSelHelp); });
}

// Fills controls and pending members from the record. Values outside a list are brought back to
// its first entry, and the labels are refreshed at the end from the members set here.
void TfmSRSel::CondToDialog() {
  const TSelData& c = cond_;
  const auto setName = [this](int i, const SumaNameCond& n) {
    names_[static_cast<size_t>(i)].box->setEditText(ToQString(n.name));
    // Uses the exact box, so setName is for the nine horse and pedigree rows only.
    names_[static_cast<size_t>(i)].exact->setChecked(n.exact != 0);
  };
  setName(kBamei, c.Horse);
  setName(kKettoF, c.Sire);
  setName(kKettoM, c.Dam);
  setName(kKettoMF, c.DamSire);
  setName(kKettoMM, c.SecondDam);
  setName(kKettoMMF, c.SecondDamSire);
  setName(kKettoFMF, c.SireDamSire);
  setName(kKetto3F, c.Stallion3);
  setName(kKetto3M, c.Mare3);
  // A side above 2 falls back to "全体", because button() returns null for an unknown id and that
  // pointer is used at once. The symbol buttons below are guarded the same way.
  side3F_->button(c.Stallion3Side <= 2 ? c.Stallion3Side : 0)->setChecked(true);
  side3M_->button(c.Mare3Side <= 2 ? c.Mare3Side : 0)->setChecked(true);
  names_[kUmanushi].box->setEditText(ToQString(c.Owner));
  names_[kSeisan].box->setEditText(ToQString(c.Breeder));
  // A trainer by the short name; a name that named none is shown again.
  std::string trainer;
  if (c.Trainer > 0) trainer = std::string(TrimBlanks(Vlm().GetChok(c.Trainer).KCName.view()));
  // Comes after the lookup so that the typed name wins when the trainer was not recognised.
  if (c.Trainer == kSumaUnknownTrainer) trainer = c.TrainerName;
  names_[kChokyo].box->setEditText(ToQString(trainer));
  const SumaCheckCond* checks[kTypeCount] = {&c.SireType,          &c.DamSireType, &c.SecondDamSireType,
                                             &c.SireDamSireType,   &c.OwnerType,   &c.BreederType};
  for (int i = 0; i < kTypeCount; ++i) {
    // The label can only show a type, so its number is kept in types_: 0 for none, otherwise the
    // chosen index plus 1.
    types_[static_cast<size_t>(i)].type = checks[i]->type;
    types_[static_cast<size_t>(i)].sameColour->setChecked(checks[i]->sameColour != 0);
  }
  birthPlace_->setText(ToQString(c.BirthPlace));
  south_->setChecked(c.South != 0);
  // Hidden outside developer mode, yet still filled and read back, so a set value passes through
  // the dialog unchanged.
  south_->setVisible(Vlm().DeveloperMode);
  // An index outside the list would leave the combo box with no selection; "全種" is shown instead.
  coat_->setCurrentIndex(c.Coat >= 0 && c.Coat <= kSRSelCoats ? c.Coat : 0);
  // The ranges have no input fields of their own. They wait in these members, and DialogToCond
  // copies them back.
  earnedLow_ = c.EarnedLow, earnedHigh_ = c.EarnedHigh;
  prizeLow_ = c.PrizeLow, prizeHigh_ = c.PrizeHigh;
  priceLow_ = c.PriceLow, priceHigh_ = c.PriceHigh;
  // The spin box limits the value to 1 to 99: a stored 0 is shown as 1, and starting the load then
  // writes 1 back.
  ageLow_->setValue(c.AgeLow);
  ageHigh_->setValue(c.AgeHigh);
  month_->setCurrentIndex(c.BirthMonth >= 0 && c.BirthMonth <= 12 ? c.BirthMonth : 0);
  day_->setCurrentIndex(c.BirthDay >= 0 && c.BirthDay <= 31 ? c.BirthDay : 0);
  sexM_->setChecked((c.Sexes & kSumaSexColt) != 0);
  sexF_->setChecked((c.Sexes & kSumaSexFilly) != 0);
  sexS_->setChecked((c.Sexes & kSumaSexGelding) != 0);
  symbol_->button(c.Symbol >= 0 && c.Symbol <= 5 ? c.Symbol : 0)->setChecked(true);
  zai_->setChecked(c.AtCentreOnly != 0);
  del_->setChecked(c.IncludeDeleted != 0);
  unraced_->setChecked(c.IncludeUnraced != 0);
  outMaruchi_->setChecked(c.ExcludeMaruchi != 0);
  outKakuchi_->setChecked(c.ExcludeKakuchi != 0);
  comment_->setChecked(c.CommentOnly != 0);
  rawPos_->setValue(c.RawPos);
  rawData_->setText(ToQString(c.RawText));
  dateKind_->setCurrentIndex(c.DateKind <= kSumaDeleteDate ? c.DateKind : 0);
  fromDate_->setText(ToQString(c.DateFrom));
  toDate_->setText(ToQString(c.DateTo));
  // SaleCount 0 checks neither box, 1 the first one and 2 both.
  seri_->setChecked(c.SaleCount >= 1);
  seri2_->setChecked(c.SaleCount == 2);
  market_->setText(ToQString(c.Market));
  UpdateCheckTypeLabels();
  // Has to follow the sales box and the range members, since it reads them for the texts and for
  // what is enabled.
  UpdateRangeLabels();
}

// Writes straight into the caller's record, so it is run only when the user starts the load.
// Choices made in the range and type dialogs come from members, everything else from the controls.
void TfmSRSel::DialogToCond() {
  TSelData& c = cond_;
  const auto text = [this](int i) { return FromQString(names_[static_cast<size_t>(i)].box->currentText().trimmed()); };
  const auto name = [&](int i) {
    // Reads the exact box, which the owner, breeder and trainer rows lack; those are read with
    // text() instead.
    return SumaNameCond{text(i), static_cast<uint8_t>(names_[static_cast<size_t>(i)].exact->isChecked() ? 1 : 0)};
  };
  c.Horse = name(kBamei);
  c.Sire = name(kKettoF);
  c.Dam = name(kKettoM);
  c.DamSire = name(kKettoMF);
  c.SecondDam = name(kKettoMM);
  c.SecondDamSire = name(kKettoMMF);
  c.SireDamSire = name(kKettoFMF);
  c.Stallion3 = name(kKetto3F);
  c.Mare3 = name(kKetto3M);
  // checkedId gives -1 when nothing is checked, and the cast would turn that into 255.
  c.Stallion3Side = static_cast<uint8_t>(std::max(0, side3F_->checkedId()));
  c.Mare3Side = static_cast<uint8_t>(std::max(0, side3M_->checkedId()));
  c.Owner = text(kUmanushi);
  c.Breeder = text(kSeisan);
  const std::string trainer = text(kChokyo);
  // An empty box means no trainer condition; otherwise the text is turned into a trainer code.
  c.Trainer = trainer.empty() ? kSumaNoTrainer : SumaTrainerByName(trainer);
  // The typed text is kept just for a name that was not found, so CondToDialog can show it again;
  // in the other cases an older text is cleared.
  c.TrainerName = c.Trainer == kSumaUnknownTrainer ? trainer : std::string();
  SumaCheckCond* checks[kTypeCount] = {&c.SireType,        &c.DamSireType, &c.SecondDamSireType,
                                       &c.SireDamSireType, &c.OwnerType,   &c.BreederType};
  for (int i = 0; i < kTypeCount; ++i) {
    checks[i]->type = types_[static_cast<size_t>(i)].type;
    checks[i]->sameColour = types_[static_cast<size_t>(i)].sameColour->isChecked() ? 1 : 0;
  }
  c.BirthPlace = FromQString(birthPlace_->text().trimmed());
  c.South = south_->isChecked() ? 1 : 0;
  c.Coat = coat_->currentIndex();
  c.EarnedLow = earnedLow_, c.EarnedHigh = earnedHigh_;
  c.PrizeLow = prizeLow_, c.PrizeHigh = prizeHigh_;
  c.PriceLow = priceLow_, c.PriceHigh = priceHigh_;
  c.AgeLow = ageLow_->value();
  c.AgeHigh = ageHigh_->value();
  c.BirthMonth = month_->currentIndex();
  c.BirthDay = day_->currentIndex();
  // Each checked sex adds its bit, and with none checked the value is 0.
  c.Sexes = static_cast<uint8_t>((sexM_->isChecked() ? kSumaSexColt : 0) | (sexF_->isChecked() ? kSumaSexFilly : 0) |
                                 (sexS_->isChecked() ? kSumaSexGelding : 0));
  c.Symbol = std::max(0, symbol_->checkedId());
  c.AtCentreOnly = zai_->isChecked() ? 1 : 0;
  c.IncludeDeleted = del_->isChecked() ? 1 : 0;
  c.IncludeUnraced = unraced_->isChecked() ? 1 : 0;
  c.ExcludeMaruchi = outMaruchi_->isChecked() ? 1 : 0;
  c.ExcludeKakuchi = outKakuchi_->isChecked() ? 1 : 0;
  c.CommentOnly = comment_->isChecked() ? 1 : 0;
  c.RawPos = rawPos_->value();
  c.RawText = FromQString(rawData_->text());
  c.DateKind = static_cast<uint8_t>(std::max(0, dateKind_->currentIndex()));
  c.DateFrom = FromQString(fromDate_->text());
  c.DateTo = FromQString(toDate_->text());
  // Both boxes give 2 and the first alone gives 1. With the first unchecked the result is 0 even
  // if the second, then disabled, is still ticked.
  c.SaleCount = static_cast<uint8_t>(seri_->isChecked() ? (seri2_->isChecked() ? 2 : 1) : 0);
  c.Market = FromQString(market_->text().trimmed());
}

void TfmSRSel::ChooseType(int which) {
  const char8_t* const titles[kTypeCount] = {u8"チェック種牡馬指定", u8"チェック母父馬指定", u8"チェック母母父馬指定",
                                             u8"チェック父母父馬指定", u8"チェック馬主指定",   u8"チェック生産者指定"};
  const std::string title = detail::SjisFromU8(titles[which]);
  const int t = which == kCOF   ? SelectCheckOwnerColor(title, 0)
                : which == kCBF ? SelectCheckBreederColor(title, 0)
                                : SelectCheckKettoColor(title, 0);
  // -1 leaves the type as it was, while -2 sets it to none.
  if (t == -1) return;
  // Stored one higher than the chosen index to keep 0 free for none: index 3 is kept as 4, and
  // UpdateCheckTypeLabels takes the 1 off again.
  types_[static_cast<size_t>(which)].type = t == -2 ? 0 : static_cast<uint8_t>(t + 1);
  UpdateCheckTypeLabels();
}

// Redraws all six labels from types_, so it must be called after any change of a type. A label
// without a type shows its plain caption on white.
void TfmSRSel::UpdateCheckTypeLabels() {
  const char8_t* const plain[kTypeCount] = {u8"種牡馬タイプ", u8"母父馬タイプ", u8"母母父馬タイプ",
                                            u8"父母父馬タイプ", u8"馬主タイプ",   u8"生産者タイプ"};
  for (int i = 0; i < kTypeCount; ++i) {
    TypeLabel& l = types_[static_cast<size_t>(i)];
    Color colour = 0xFFFFFF;
    std::string text = detail::SjisFromU8(plain[i]);
    if (l.type > 0) {
      // Back to the index the name and colour functions work with: type 1 is index 0. Owner and
      // breeder have functions of their own, the four pedigree types share one pair.
      const int t = l.type - 1;
      const std::string prefix = SJ(u8"タイプ ");
      if (i == kCOF) {
        colour = CheckTypeColor2(t, -1);
        text = CheckTypeName2(t, prefix);
      } else if (i == kCBF) {
        colour = CheckTypeColor3(t, -1);
        text = CheckTypeName3(t, prefix);
      } else {
        colour = CheckTypeColor(t, -1);
        text = CheckTypeName(t, prefix);
      }
    }
    QPalette p = l.label->palette();
    // Only the background role is changed, on a copy of the label's palette, so the text colour
    // stays as it was.
    p.setColor(QPalette::Window, ToQColor(colour));
    l.label->setPalette(p);
    l.label->setText(ToQString(text));
  }
}

// Shows the three money ranges and enables the sales controls according to the "市場で取引された馬" box.
void TfmSRSel::UpdateRangeLabels() {
  earnedLabel_->setText(SRSelRangeText(earnedLow_, earnedHigh_));
  prizeLabel_->setText(SRSelRangeText(prizeLow_, prizeHigh_));
  priceLabel_->setText(SRSelRangeText(priceLow_, priceHigh_));
  const bool sold = seri_->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(seri2_), static_cast<QWidget*>(priceLabel_),
                     static_cast<QWidget*>(priceButton_), static_cast<QWidget*>(market_),
                     static_cast<QWidget*>(marketLabel_)}) {
    // Disabling keeps the contents, so the price range and market name are there again when the
    // box is ticked once more.
    w->setEnabled(sold);
  }
}

// low and high refer to the dialog's members, not to the record, so a range picked here is still
// dropped by a cancel.
void TfmSRSel::ChooseRange(int& low, int& high, const char8_t* prompt) {
  // The input dialog gets copies, and the members are set only after it returns true; a cancelled
  // input changes nothing.
  int l = low, h = high;
  if (!InputRangeEx(l, h, 0, kSumaMoneyTop, 0, "%1d", detail::SjisFromU8(prompt), SJ(u8"万円"), 1,
                    large_->isChecked() ? 1 : 0, 0)) {
    return;
  }
  low = l;
  high = h;
  UpdateRangeLabels();
}

// Sets the font that the controls inherit, then fits the dialog to them. A base of 9 at 150
// percent becomes 13.5, and unchecking the box returns it to 9.
void TfmSRSel::Rescale() {
  const int percent = large_->isChecked() ? GetLargeScalePercent() : 100;
  QFont f = font();
  f.setPointSizeF(basePointSize_ * percent / 100.0);
  setFont(f);
  adjustSize();
}

bool TfmSRSel::eventFilter(QObject* watched, QEvent* event) {
  // A double click on a type label does the same as the "指定" button beside it; other events go on
  // to QDialog.
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (int i = 0; i < kTypeCount; ++i) {
      if (watched == types_[static_cast<size_t>(i)].label) {
        ChooseType(i);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfmSRSel::keyPressEvent(QKeyEvent* event) {
  // The keypad's "/" cancels as Esc does.
  if (event->key() == Qt::Key_Slash && (event->modifiers() & Qt::KeypadModifier) != 0) {
    // Leaves the caller's record as it was, since only the start button calls DialogToCond.
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zelq
