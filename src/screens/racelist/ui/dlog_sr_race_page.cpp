// The race page "レース条件" of the condition dialog: the lists and course
// conditions above, the six panels below and the page's buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <vector>

#include "app/ui/help_key.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_sr_choices.h"
#include "screens/racelist/ui/dlog_sr_binds.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"

namespace zelq {
namespace {

using namespace srbind;

// Builds the race page's controls and ties most of them to the condition record as they are made.
// The Add helpers take an object name, the choices and a getter and setter for one field, while
// edits such as course_ and jvtc_ are kept as members and only report Changed. BuildRacePage goes
// from top to bottom and calls BuildPanel once per panel, which picks the builder of the panel's
// body by its index. The object names are part of the contract: the index, mark and input code
// finds these controls by name. Buttons made here give up auto-default, so Enter is left to the
// button marked as default.
QPushButton* RacePageButton(QWidget* owner, const char* name, const char8_t* caption) {
  auto* b = new QPushButton(Q(caption), owner);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

void TfmSrDlog::BuildRacePage(QWidget* page) {
  auto* top = new QVBoxLayout(page);
  top->addWidget(new QLabel(Q(u8"◆レース検索条件設定◆"), page));
  auto* lists = new QGridLayout;
  int col = 0;
  // Adds one column: caption in row 0, list in row 1, then col moves on. The caption itself gets
  // kCount because SetList already carries both the caption and the item. A list knows its rows
  // only by text and order, and its selection travels as a 32-bit set, so inserting or reordering
  // rows changes what a stored selection means, and 32 rows are the limit.
  auto list = [&](const char* name, const char* captionName, const char8_t* caption, SrItem item,
                  std::initializer_list<const char8_t*> items, int first, std::function<uint32_t(const TSrDlog&)> get,
                  std::function<void(TSrDlog&, uint32_t)> set) {
    QLabel* cap = Caption(page, captionName, caption, SrItem::kCount);
    lists->addWidget(cap, 0, col);
    QListWidget* l = AddList(page, name, items, SetList{nullptr, cap, first, std::move(get), std::move(set), item});
    lists->addWidget(l, 1, col++);
    return l;
  };
  QListWidget* class1 = list("lbxClass1", "lbClass", u8"クラス(&C)", SrItem::kClass,
                             {u8" 新馬", u8" 未勝利", u8" 未出走", u8" 500万", u8"1000万", u8"1600万", u8"OP特別", u8" Ｇ３",
                              u8" Ｇ２", u8" Ｇ１", u8"全重賞"},
                             1, GetSet(&TSrDlog::Class1), PutSet(&TSrDlog::Class1));
  (void)class1;
  // The second class list shares the caption of the first.
  QListWidget* class2 = AddList(page, "lbxClass2", {u8"特別", u8"平場"},
                                SetList{nullptr, nullptr, 1, GetSet(&TSrDlog::Class2), PutSet(&TSrDlog::Class2), SrItem::kClass});
  class2->setMaximumHeight(44);
  // The column counter has already moved past the first class list, so col - 1 is that list's
  // column: after it col is 1, and this list goes to row 2 of column 0.
  lists->addWidget(class2, 2, col - 1);
  list("lbxPlace", "lbPlace", u8"場所(&P)", SrItem::kPlace,
       {u8"札幌", u8"函館", u8"福島", u8"新潟", u8"東京", u8"中山", u8"中京", u8"京都", u8"阪神", u8"小倉"}, 1,
       GetSet(&TSrDlog::Place), PutSet(&TSrDlog::Place));
  list("lbxMonth", "lbMonth", u8"月(&M)", SrItem::kMonth,
       {u8" 1月", u8" 2月", u8" 3月", u8" 4月", u8" 5月", u8" 6月", u8" 7月", u8" 8月", u8" 9月", u8"10月", u8"11月", u8"12月"}, 1,
       GetSet(&TSrDlog::Month), PutSet(&TSrDlog::Month));
  // This list and the next pass 0 as their first number where the other lists pass 1; the number
  // has to match the way the field is stored.
  list("lbxTrack", "lbTrack", u8"コース(&Y)", SrItem::kTrack, {u8"  芝", u8"ダート", u8" 障害"}, 0, GetSet(&TSrDlog::Track),
       PutSet(&TSrDlog::Track));
  list("lbxInOut", "lbInOut", u8"内外回り", SrItem::kInOut, {u8"外回り", u8"直線", u8"他"}, 0, GetSet(&TSrDlog::InOut),
       PutSet(&TSrDlog::InOut));
  list("lbxBaba", "lbBaba", u8"馬場(&B)", SrItem::kBaba, {u8" 良", u8"稍重", u8" 重", u8"不良"}, 1, GetSet(&TSrDlog::Baba),
       PutSet(&TSrDlog::Baba));
  list("lbxTenko", "lbTenko", u8"天候(&W)", SrItem::kTenko, {u8"晴れ", u8"曇り", u8" 雨", u8"小雨", u8" 雪", u8"小雪"}, 1,
       GetSet(&TSrDlog::Tenko), PutSet(&TSrDlog::Tenko));
  QListWidget* shubetsu = list("lbxShubetsu", "lbShubetsu", u8"世代(&X)", SrItem::kShubetsu,
                               {u8"２歳", u8"３歳", u8"３歳上", u8"４歳上"}, 1, GetSet(&TSrDlog::Shubetsu),
                               PutSet(&TSrDlog::Shubetsu));
  shubetsu->setToolTip(Q(u8"指定は全てサラブレッド限定／全て指定すると、アラブが除外されます．"));
  list("lbxGentei", "lbGentei", u8"限定(&L)", SrItem::kGentei,
       {u8"牝馬", u8"全性", u8"牡牝", u8"混合", u8"○父", u8"特指", u8"○指", u8"国際", u8"若手", u8"市抽", u8"牡セ"}, 1,
       GetSet(&TSrDlog::Gentei), PutSet(&TSrDlog::Gentei));
  list("lbxJuryo", "lbJuryo", u8"重量(&V)", SrItem::kJuryo, {u8"ハンデ", u8"別定", u8"馬齢", u8"定量"}, 1,
       GetSet(&TSrDlog::Juryo), PutSet(&TSrDlog::Juryo));
  list("lbxNichi", "lbNichi", u8"日次", SrItem::kNichi,
       {u8" 1日", u8" 2日", u8" 3日", u8" 4日", u8" 5日", u8" 6日", u8" 7日", u8" 8日", u8" 9日", u8"10日", u8"11日", u8"12日"}, 1,
       GetSet(&TSrDlog::Nichi), PutSet(&TSrDlog::Nichi));
  list("lbxRaceNo", "lbRaceNo", u8"R番", SrItem::kRaceNo,
       {u8" 1R", u8" 2R", u8" 3R", u8" 4R", u8" 5R", u8" 6R", u8" 7R", u8" 8R", u8" 9R", u8"10R", u8"11R", u8"12R"}, 1,
       GetSet(&TSrDlog::RaceNo), PutSet(&TSrDlog::RaceNo));
  // Race marks: the "全て" boxes and the mark of the second list.
  auto* marks = new QVBoxLayout;
  // The returned label is not used; it is a child of the page and is fetched by name for the
  // layout below.
  Caption(page, "lbRMark1", u8"全レース印", SrItem::kRMark1);
  AddCheck(page, "cbAllRMark1", u8"全て", {nullptr, GetBool(&TSrDlog::AllRMark1), PutBool(&TSrDlog::AllRMark1), SrItem::kCount});
  AddCombo(page, "cbxRMark2", {u8"R印1", u8"R印2", u8"R印3"},
           {nullptr, GetInt(&TSrDlog::RMark2Kind), PutInt(&TSrDlog::RMark2Kind), SrItem::kRMark2});
  AddCheck(page, "cbAllRMark2", u8"全て", {nullptr, GetBool(&TSrDlog::AllRMark2), PutBool(&TSrDlog::AllRMark2), SrItem::kCount});
  // This order is a precondition of BuildRaceMarkLists, which inserts its lists at fixed positions
  // between these four widgets. The casts give the different pointer types one common type for the
  // braced list.
  for (QWidget* w : {static_cast<QWidget*>(page->findChild<QLabel*>(QStringLiteral("lbRMark1"))),
                     static_cast<QWidget*>(page->findChild<QCheckBox*>(QStringLiteral("cbAllRMark1"))),
                     static_cast<QWidget*>(page->findChild<QComboBox*>(QStringLiteral("cbxRMark2"))),
                     static_cast<QWidget*>(page->findChild<QCheckBox*>(QStringLiteral("cbAllRMark2")))}) {
    marks->addWidget(w);
  }
  // Called only after the loop: on an empty layout the positions 1 and 4 would not exist yet. The
  // stretch follows, so that it stays below both lists.
  BuildRaceMarkLists(page, marks);
  marks->addStretch(1);
  lists->addLayout(marks, 1, col++);
  top->addLayout(lists);

  // Course, track code, course group, distance, WIN5.
  auto* course = new QHBoxLayout;
  course->addWidget(Caption(page, "lbCourse", u8"コース区分", SrItem::kCourse));
  course_ = new QLineEdit(page);
  course_->setObjectName(QStringLiteral("edCourse"));
  course_->setMaxLength(2);
  course_->setMaximumWidth(40);
  course->addWidget(course_);
  course->addWidget(Caption(page, "lbJvTC", u8"トラック(JV)", SrItem::kJvTC));
  jvtc_ = new QLineEdit(page);
  jvtc_->setObjectName(QStringLiteral("edJvTC"));
  jvtc_->setMaxLength(2);
  jvtc_->setMaximumWidth(40);
  course->addWidget(jvtc_);
  // Gets no handler here. ConnectTrackCodes looks up this button and edJvTC by name and opens the
  // track-code menu below the edit; if either name changes, it returns without connecting.
  course->addWidget(RacePageButton(page, "spbJvTC", u8"▼"));
  course->addWidget(Caption(page, "lbCourseG", u8"コースグループ", SrItem::kCourseG));
  // Created without items; this method only places the box and connects it.
  courseG_ = new QComboBox(page);
  courseG_->setObjectName(QStringLiteral("cbxCourseG"));
  course->addWidget(courseG_);
  course->addWidget(Caption(page, "lbKyori", u8"距離(&K)", SrItem::kKyori));
  // The limits 1000 and 5000 appear again in the "全" handler below, and the two places have to be
  // changed together, since a spin box clamps what it is given to its own range.
  QSpinBox* kyoriLow = AddSpin(page, "edKyoriLow", 1000, 5000, {nullptr, GetInt(&TSrDlog::KyoriLow), PutInt(&TSrDlog::KyoriLow)});
  QSpinBox* kyoriHigh = AddSpin(page, "edKyoriHigh", 1000, 5000, {nullptr, GetInt(&TSrDlog::KyoriHigh), PutInt(&TSrDlog::KyoriHigh)});
  for (QSpinBox* s : {kyoriLow, kyoriHigh}) {
    // Only the arrows move in steps of 100; a typed distance between two steps is still accepted.
    s->setSingleStep(100);
    course->addWidget(s);
  }
  QPushButton* kyoriOne = RacePageButton(page, "spbKyoriOne", u8"単一");
  QPushButton* kyoriAll = RacePageButton(page, "spbKyoriAll", u8"全");
  // Narrows the range to its lower end: 1600 to 2400 becomes 1600 to 1600.
  connect(kyoriOne, &QPushButton::clicked, this, [kyoriLow, kyoriHigh] { kyoriHigh->setValue(kyoriLow->value()); });
  connect(kyoriAll, &QPushButton::clicked, this, [kyoriLow, kyoriHigh] {
    kyoriLow->setValue(1000);
    kyoriHigh->setValue(5000);
  });
  course->addWidget(kyoriOne);
  course->addWidget(kyoriAll);
  AddCheck(page, "ckbWin5", u8"WIN5", {nullptr, GetBool(&TSrDlog::Win5Race), PutBool(&TSrDlog::Win5Race), SrItem::kWin5});
  course->addWidget(page->findChild<QCheckBox*>(QStringLiteral("ckbWin5")));
  course->addStretch(1);
  top->addLayout(course);
  // textChanged also fires when code sets the text, so a code picked from the track-code menu is
  // reported just like typing.
  for (QLineEdit* e : {course_, jvtc_}) connect(e, &QLineEdit::textChanged, this, &TfmSrDlog::Changed);
  connect(courseG_, &QComboBox::currentIndexChanged, this, &TfmSrDlog::Changed);

  // The six panels.
  auto* panels = new QHBoxLayout;
  panels->setSpacing(2);
  // BuildPanel also stores the panel, its body and its title under the same index, so the loop has
  // to run through every index for those arrays to be filled.
  for (int i = 0; i < kCondPanels; ++i) panels->addWidget(BuildPanel(i, page));
  panels->addStretch(1);
  // The stretch factor hands spare height to the panels, while the lists and the course row keep
  // theirs.
  top->addLayout(panels, 1);

  // The bottom bar, below the scrolled pages (the dialog places it).
  QHBoxLayout* bar = ButtonBar(raceBar_, "plRaceButtons");
  QPushButton* preset = RacePageButton(raceBar_, "spbG1Preset", u8"&G1プリセット");
  QPushButton* clear = RacePageButton(raceBar_, "spbClearRace", u8"レース条件クリア");
  QPushButton* recall = RacePageButton(raceBar_, "spbRecallRace", u8"今までの値");
  QPushButton* next = RacePageButton(raceBar_, "spbNextHorse", u8"次 (選択馬の条件)");
  // Enter on this page leads on to the horse page; with auto-default off, focus on another of
  // these buttons does not take that role over.
  next->setDefault(true);
  cancelRace_ = RacePageButton(raceBar_, "spbCancelRace", u8"キャンセル");
  QPushButton* help = RacePageButton(raceBar_, "spbHelpRace", u8"ヘルプ(&H)");
  large_ = new QCheckBox(Q(u8"拡大"), raceBar_);
  large_->setObjectName(QStringLiteral("ckbLarge"));
  // The element type is spelled out because the check box and the buttons have different pointer
  // types, from which no common type would be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{preset, clear, recall, next, cancelRace_, help, large_}) bar->addWidget(w);
  bar->addStretch(1);
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmG1Preset"));
  // Two columns: the older horses' races, then the classics and the young.
  std::vector<MenuColumnItem> presets;
  // Starts at the first column's number, so an opening entry in column 0 does not ask for a break.
  int column = 0;
  for (const G1PresetEntry& e : G1PresetMenu()) {
    MenuColumnItem item;
    // A null name marks a separator; the caption is then left empty, so Q() is not handed a null
    // text.
    item.separator = e.name == nullptr;
    if (!item.separator) item.caption = Q(e.name);
    item.tag = e.tag;
    // Compared before `column` is updated, so only the first entry of a new column is flagged:
    // columns 0, 0, 1, 1 give a break at the third entry alone. Separators take part in the count
    // too.
    item.newColumn = e.column != column;
    column = e.column;
    presets.push_back(item);
  }
  AddMenuColumns(menu, QStringLiteral("pmG1Preset"), presets, [this](int tag) { PresetClick(tag); });
  // Opens at the button's top right corner, beside the button and not over it.
  connect(preset, &QPushButton::clicked, this, [preset, menu] { menu->popup(preset->mapToGlobal(QPoint(preset->width(), 0))); });
  connect(clear, &QPushButton::clicked, this, &TfmSrDlog::ClearRaceClick);
  connect(recall, &QPushButton::clicked, this, &TfmSrDlog::RecallClick);
  connect(next, &QPushButton::clicked, this, &TfmSrDlog::ShowHorsePage);
  connect(cancelRace_, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSrDlogHelpContext); });
  connect(large_, &QCheckBox::toggled, this, &TfmSrDlog::LargeClick);
}

// The index is used unchecked for the member arrays, so it has to lie between 0 and kCondPanels -
// 1. It also becomes part of the object names: index 2 gives plCond2, spbPanel2 and plCondBody2.
QWidget* TfmSrDlog::BuildPanel(int index, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QStringLiteral("plCond%1").arg(index));
  panel->setFrameShape(QFrame::StyledPanel);
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(2, 2, 2, 2);
  auto* title = new QPushButton(panel);
  title->setObjectName(QStringLiteral("spbPanel%1").arg(index));
  title->setFlat(true);
  title->setAutoDefault(false);
  // Most styles leave the background of a flat button unpainted; this fills it from the palette,
  // so a colour set there becomes visible.
  title->setAutoFillBackground(true);
  v->addWidget(title);
  auto* body = new QWidget(panel);
  body->setObjectName(QStringLiteral("plCondBody%1").arg(index));
  v->addWidget(body, 1);
  panels_[static_cast<size_t>(index)] = panel;
  panelBodies_[static_cast<size_t>(index)] = body;
  titles_[static_cast<size_t>(index)] = title;
  panel->installEventFilter(this);
  connect(title, &QPushButton::clicked, this, [this, index] { OpenPanel(index); });
  switch (index) {
    case kPanelGuide: {
      auto* l = new QVBoxLayout(body);
      for (const char8_t* t : {u8"上の各リストで複数の項目を選択できます．", u8"各パネルの見出しをクリックすると開きます．",
                               u8"設定された条件の見出しは色が変わります．"}) {
        auto* text = new QLabel(Q(t), body);
        text->setWordWrap(true);
        l->addWidget(text);
      }
      l->addStretch(1);
      break;
    }
    case kPanelBasic:
      BuildBasicPanel(body);
      break;
    case kPanelTime:
      BuildTimePanel(body);
      break;
    case kPanelPayout:
      BuildPayoutPanel(body);
      break;
    case kPanelPopularity:
      BuildPopularityPanel(body);
      break;
    // An index without a case of its own gets the index panel, so a newly added panel needs its
    // case before this line. RefreshIndexView counts on that body being at index 5.
    default: BuildIndexPanel(body); break;
  }
  // Measured only after the body is built, because the size hint has to include its contents. The
  // floor is 160: a hint of 120 is stored as 160, one of 240 as it is.
  designed_[static_cast<size_t>(index)] = std::max(panel->sizeHint().width(), 160);
  // findChildren goes down through all levels but sees only what exists now; a control added to a
  // body later would need its own filter.
  for (QWidget* w : body->findChildren<QWidget*>()) w->installEventFilter(this);
  return panel;
}

void TfmSrDlog::BuildBasicPanel(QWidget* body) {
  auto* l = new QVBoxLayout(body);
  l->addWidget(Caption(body, "lbRaceName", u8"レース名(&N)", SrItem::kRaceName));
  raceName_ = new QComboBox(body);
  raceName_->setObjectName(QStringLiteral("cbxRaceName"));
  raceName_->setEditable(true);
  // On an editable box this signal covers both typing and picking a name from the list.
  connect(raceName_, &QComboBox::editTextChanged, this, &TfmSrDlog::Changed);
  l->addWidget(raceName_);
  auto* kai = new QHBoxLayout;
  // The number stands inside a phrase, with one caption before the spin box and one after it. Both
  // carry kNKai, so they belong to the same condition.
  kai->addWidget(Caption(body, "lbNKai", u8"重賞回　第", SrItem::kNKai));
  kai->addWidget(AddSpin(body, "edNKai", 0, 9999, {nullptr, GetInt(&TSrDlog::NKai), PutInt(&TSrDlog::NKai)}));
  kai->addWidget(Caption(body, "lbNKai2", u8"回", SrItem::kNKai));
  l->addLayout(kai);
  auto* tousu = new QHBoxLayout;
  tousu->addWidget(AddCombo(body, "cbxTousu", {u8"頭数", u8"出走頭数"},
                            {nullptr, GetInt(&TSrDlog::TousuKind), PutInt(&TSrDlog::TousuKind), SrItem::kTousu}));
  QSpinBox* low = AddSpin(body, "edTousuLow", 1, 28, {nullptr, GetInt(&TSrDlog::TousuLow), PutInt(&TSrDlog::TousuLow)});
  QSpinBox* high = AddSpin(body, "edTousuHigh", 1, 28, {nullptr, GetInt(&TSrDlog::TousuHigh), PutInt(&TSrDlog::TousuHigh)});
  tousu->addWidget(low);
  tousu->addWidget(high);
  QPushButton* one = RacePageButton(body, "spbTousuOne", u8"単一");
  QPushButton* all = RacePageButton(body, "spbTousuAll", u8"全");
  // "単一" copies the lower number upwards, so 8 to 16 becomes 8 to 8; "全" restores the spin boxes'
  // own limits, 1 and 28.
  connect(one, &QPushButton::clicked, this, [low, high] { high->setValue(low->value()); });
  connect(all, &QPushButton::clicked, this, [low, high] {
    low->setValue(1);
    high->setValue(28);
  });
  tousu->addWidget(one);
  tousu->addWidget(all);
  l->addLayout(tousu);
  // The name is a stem: for the ranges in its table, SrDlogInputs adds "Input", "All" and "Value"
  // to find the row's buttons and label. The label text is computed from the record each time, and
  // Neutral names the pair that means no restriction, here 0 to 1000000. For a range in that table
  // the "全" button is rewired to SetSrRangeAll, so the table's pair is the one set on a click.
  l->addWidget(AddRange(body, "lbShoukin", u8"１着賞金額",
                        {nullptr, nullptr, SrItem::kShoukin,
                         [](const TSrDlog& c) { return RangeLabel(RangeFormat::kManYen, c.ShoukinLow, c.ShoukinHigh); },
                         Neutral(&TSrDlog::ShoukinLow, &TSrDlog::ShoukinHigh, 0, 1000000)}));
  l->addWidget(AddCheck(body, "ckbKaime", u8"買い目のあるレース",
                        {nullptr, GetBool(&TSrDlog::Kaime), PutBool(&TSrDlog::Kaime), SrItem::kKaime}));
  l->addWidget(AddCheck(body, "ckbRaceComm", u8"何等かのレースコメントのあるレース",
                        {nullptr, GetBool(&TSrDlog::RaceComm), PutBool(&TSrDlog::RaceComm), SrItem::kRaceComm}));
  auto* word = new QHBoxLayout;
  commWord_ = new QLineEdit(body);
  commWord_->setObjectName(QStringLiteral("edRCommWord"));
  // The words are not typed here: the button, or a double click on the field, asks for them and
  // then sets the text.
  commWord_->setReadOnly(true);
  commWord_->setAutoFillBackground(true);
  // There is no separate caption for this condition, so the edit itself is registered as the one
  // for kRCommWord.
  captions_.push_back({commWord_, SrItem::kRCommWord, true});
  word->addWidget(commWord_);
  word->addWidget(RacePageButton(body, "spbRCommWord", u8"入力"));
  l->addLayout(word);
  l->addStretch(1);
}

void TfmSrDlog::BuildTimePanel(QWidget* body) {
  auto* l = new QVBoxLayout(body);
  auto* time = new QHBoxLayout;
  time->addWidget(Caption(body, "lbTime", u8"１着タイム", SrItem::kTime));
  timeLow_ = new QLineEdit(body);
  timeLow_->setObjectName(QStringLiteral("meTimeLow"));
  timeHigh_ = new QLineEdit(body);
  timeHigh_->setObjectName(QStringLiteral("meTimeHigh"));
  // These two edits have no getter or setter; the members are what the rest of the dialog reads
  // and fills. Four characters is also the length of the texts that "全" writes.
  for (QLineEdit* e : {timeLow_, timeHigh_}) {
    e->setMaxLength(4);
    e->setMaximumWidth(56);
    connect(e, &QLineEdit::textChanged, this, &TfmSrDlog::Changed);
    time->addWidget(e);
  }
  QPushButton* all = RacePageButton(body, "spbTimeAll", u8"全");
  connect(all, &QPushButton::clicked, this, [this] {
    timeLow_->setText(QStringLiteral("0000"));
    timeHigh_->setText(QStringLiteral("9599"));
  });
  time->addWidget(all);
  l->addLayout(time);
  // Describes one lap row through pointers to members, so a single loop can build three rows that
  // differ only in their fields, names and titles.
  struct Lap {
    const char* name;
    const char8_t* title;
    uint8_t TSrDlog::*furlongs;
    uint16_t TSrDlog::*low;
    uint16_t TSrDlog::*high;
    SrItem item;
  };
  const Lap laps[] = {
      {"lbTen", u8"レース前半1", &TSrDlog::LapF, &TSrDlog::TenLow, &TSrDlog::TenHigh, SrItem::kTen},
      {"lbTen2", u8"レース前半2", &TSrDlog::LapF2, &TSrDlog::Ten2Low, &TSrDlog::Ten2High, SrItem::kTen2},
      {"lbAgari", u8"レース上り", &TSrDlog::Lap, &TSrDlog::AgariLow, &TSrDlog::AgariHigh, SrItem::kAgari},
  };
  for (const Lap& lap : laps) {
    auto* row = new QHBoxLayout;
    // The row's name plus "F" names its furlong spin box, for example lbTenF. The joined string is
    // a temporary that lives only until the call ends.
    QSpinBox* f = AddSpin(body, (std::string(lap.name) + "F").c_str(), 1, 24, {nullptr, GetInt(lap.furlongs), PutInt(lap.furlongs)});
    row->addWidget(f);
    // Copied out of the row because the label function keeps them: `laps` is local and gone when
    // the label is next drawn, so capturing `lap` by reference would dangle.
    const auto low = lap.low, high = lap.high;
    row->addWidget(AddRange(body, lap.name, lap.title,
                            {nullptr, nullptr, lap.item,
                             [low, high](const TSrDlog& c) { return RangeLabel(RangeFormat::kSeconds, c.*low, c.*high); },
                             Neutral<uint16_t>(low, high, 0, 999)}),
                   1);
    l->addLayout(row);
  }
  l->addWidget(AddRange(body, "lbSa12", u8"１・２着入線馬タイム差",
                        {nullptr, nullptr, SrItem::kSa12,
                         [](const TSrDlog& c) { return RangeLabel(RangeFormat::kSeconds, c.Sa12Low, c.Sa12High); },
                         Neutral<uint16_t>(&TSrDlog::Sa12Low, &TSrDlog::Sa12High, 0, 999)}));
  // The field is a number, not a flag: only the value 1 shows as ticked, and the box writes back 1
  // or 0.
  l->addWidget(AddCheck(body, "ckbOonige", u8"大逃げの馬がいたレース(２頭まで)",
                        {nullptr, [](const TSrDlog& c) { return c.Oonige == 1; },
                         [](TSrDlog& c, bool on) { c.Oonige = on ? 1 : 0; }, SrItem::kOonige}));
  l->addStretch(1);
}

void TfmSrDlog::BuildPayoutPanel(QWidget* body) {
  auto* l = new QVBoxLayout(body);
  l->addWidget(AddRange(body, "lbTan", u8"　単　勝　配　当　",
                        {nullptr, nullptr, SrItem::kTan,
                         [](const TSrDlog& c) { return RangeLabel(RangeFormat::kYen, c.TanLow, c.TanHigh); },
                         Neutral(&TSrDlog::TanLow, &TSrDlog::TanHigh, 100, 1000000)}));
  // The bet type and the payout range below share kRen, as together they form one condition. Row
  // numbers do not carry over to cbxBaken: 馬連 is row 2 here and row 1 there, where row 0 means no
  // choice.
  l->addWidget(AddCombo(body, "cbxBaken2",
                        {u8"複勝", u8"連勝", u8"馬連", u8"枠連", u8"ワイド", u8"馬単", u8"３連複", u8"３連単"},
                        {nullptr, GetInt(&TSrDlog::Baken2), PutInt(&TSrDlog::Baken2), SrItem::kRen}));
  l->addWidget(AddRange(body, "lbRen", u8"配当",
                        {nullptr, nullptr, SrItem::kRen,
                         [](const TSrDlog& c) { return RangeLabel(RangeFormat::kYen, c.RenLow, c.RenHigh); },
                         Neutral(&TSrDlog::RenLow, &TSrDlog::RenHigh, 100, 100000000)}));
  l->addWidget(AddCombo(body, "cbxBaken",
                        {u8"未指定", u8"馬連", u8"枠連", u8"ワイド", u8"連勝", u8"馬単", u8"３連複", u8"３連単"},
                        {nullptr, GetInt(&TSrDlog::Baken), PutInt(&TSrDlog::Baken), SrItem::kHaiNin}));
  // The reset action is empty, and the trailing false goes with it; the odds limit and the odds
  // ratio on the popularity panel are built the same way. To give such a row a neutral pair, look
  // at both arguments.
  l->addWidget(AddRange(body, "lbHaiNin", u8"配当人気",
                        {nullptr, nullptr, SrItem::kHaiNin,
                         [](const TSrDlog& c) { return RangeLabel(RangeFormat::kPopularity, c.HaiNinLow, c.HaiNinHigh); },
                         {}},
                        false));
  auto* note = new QLabel(Q(u8"複勝・ワイド・同着の配当はいずれかが範囲内なら該当します．"), body);
  note->setWordWrap(true);
  l->addWidget(note);
  l->addStretch(1);
}

void TfmSrDlog::BuildPopularityPanel(QWidget* body) {
  auto* l = new QVBoxLayout(body);
  struct Pop {
    const char* name;
    const char8_t* title;
    uint8_t TSrDlog::*low;
    uint8_t TSrDlog::*high;
    SrItem item;
  };
  const Pop pops[] = {
      {"lbCNinki1", u8"１着馬の人気", &TSrDlog::CNinki1Low, &TSrDlog::CNinki1High, SrItem::kCNinki1},
      {"lbCNinki2", u8"２着馬の人気", &TSrDlog::CNinki2Low, &TSrDlog::CNinki2High, SrItem::kCNinki2},
      {"lbCNinki3", u8"３着馬の人気", &TSrDlog::CNinki3Low, &TSrDlog::CNinki3High, SrItem::kCNinki3},
  };
  for (const Pop& p : pops) {
    // Taken by value for the same reason as in the lap rows: the label function outlives `pops`.
    const auto low = p.low, high = p.high;
    l->addWidget(AddRange(body, p.name, p.title,
                          {nullptr, nullptr, p.item,
                           [low, high](const TSrDlog& c) { return RangeLabel(RangeFormat::kPopularity, c.*low, c.*high); },
                           Neutral<uint8_t>(low, high, 1, 28)}));
  }
  auto* nth = new QHBoxLayout;
  // Spin box and range read as one phrase: with 3 in the box, the range is the finishing place of
  // the third favourite. The item belongs to the range, and the spin box only supplies the number.
  nth->addWidget(AddSpin(body, "edNNinki", 1, 28, {nullptr, GetInt(&TSrDlog::NNinki), PutInt(&TSrDlog::NNinki)}));
  nth->addWidget(AddRange(body, "lbNNinkiChaku", u8"番人気の着順",
                          {nullptr, nullptr, SrItem::kNNinkiChaku,
                           [](const TSrDlog& c) { return RangeLabel(RangeFormat::kPlace, c.NNinkiChakuLow, c.NNinkiChakuHigh); },
                           Neutral<uint8_t>(&TSrDlog::NNinkiChakuLow, &TSrDlog::NNinkiChakuHigh, 1, 28)}),
                  1);
  l->addLayout(nth);
  l->addWidget(new QLabel(Q(u8"－－以下の条件での着順の種別－－"), body));
  l->addWidget(AddCombo(body, "cbxChakuType2", {u8"確定着順", u8"入線順位"},
                        {nullptr, GetInt(&TSrDlog::ChakuType2), PutInt(&TSrDlog::ChakuType2), SrItem::kCount}));
  auto* odds = new QHBoxLayout;
  odds->addWidget(AddSpin(body, "edONinki", 1, 28, {nullptr, GetInt(&TSrDlog::ONinki), PutInt(&TSrDlog::ONinki)}));
  odds->addWidget(AddRange(body, "lbONinOdds", u8"番人気のオッズ範囲",
                           {nullptr, nullptr, SrItem::kONinOdds,
                            [](const TSrDlog& c) { return RangeLabel(RangeFormat::kTenths, c.ONinOddsLow, c.ONinOddsHigh); },
                            Neutral(&TSrDlog::ONinOddsLow, &TSrDlog::ONinOddsHigh, 0, 99999)}),
                  1);
  l->addLayout(odds);
  auto* limit = new QHBoxLayout;
  // The label shows a single limit instead of a pair, so it comes from OddsLimitLabel. Its input
  // button is connected in ConnectOddsLimit, apart from the table of ranges.
  limit->addWidget(AddSpin(body, "edMNinki", 1, 28, {nullptr, GetInt(&TSrDlog::MNinki), PutInt(&TSrDlog::MNinki)}));
  limit->addWidget(AddRange(body, "lbMNinOdds", u8"番人気  このオッズ以上の最上位人気",
                            {nullptr, nullptr, SrItem::kMNinOdds, [](const TSrDlog& c) { return OddsLimitLabel(c.MNinOdds); }, {}},
                            false),
                   1);
  l->addLayout(limit);
  auto* ratio = new QHBoxLayout;
  // The order on screen is the order of the division: the odds of the first popularity number
  // divided by those of the second. The two spin boxes write separate fields, so swapping them
  // would turn the ratio over.
  ratio->addWidget(AddSpin(body, "edRateNinki1", 1, 28, {nullptr, GetInt(&TSrDlog::RateNinki1), PutInt(&TSrDlog::RateNinki1)}));
  ratio->addWidget(new QLabel(Q(u8"人気オッズ÷"), body));
  ratio->addWidget(AddSpin(body, "edRateNinki2", 1, 28, {nullptr, GetInt(&TSrDlog::RateNinki2), PutInt(&TSrDlog::RateNinki2)}));
  ratio->addWidget(AddRange(body, "lbOddsRate", u8"人オッズ",
                            {nullptr, nullptr, SrItem::kOddsRate,
                             [](const TSrDlog& c) { return RangeLabel(RangeFormat::kRatio, c.OddsRateLow, c.OddsRateHigh); }, {}},
                            false),
                   1);
  l->addLayout(ratio);
  l->addStretch(1);
}

void TfmSrDlog::BuildIndexPanel(QWidget* body) {
  auto* l = new QVBoxLayout(body);
  // The race page's half of the pair that UseIndexClicked keeps in step. It is bound to the same
  // UseIndex field that the handler writes, and RefreshIndexView sets its tick again from the
  // record.
  l->addWidget(AddCheck(body, "ckbUseIndex2", u8"外部指数を使う",
                        {nullptr, GetBool(&TSrDlog::UseIndex), PutBool(&TSrDlog::UseIndex), SrItem::kRaceIndex}));
  auto* choose = new QHBoxLayout;
  // These two items are only the starting content; BuildIndexChoices clears the box and fills it
  // with the full list, external indexes included.
  choose->addWidget(AddCombo(body, "cbxExtIndex2", {u8"マイニング", u8"対戦型マイニング"},
                             {nullptr, GetInt(&TSrDlog::ExtIndex), PutInt(&TSrDlog::ExtIndex), SrItem::kCount}));
  // ConnectIndexNumber finds this button by name and gives it its action, which sets the row of
  // cbxExtIndex2.
  choose->addWidget(RacePageButton(body, "spbExtIndexNo2", u8"番号で選択"));
  l->addLayout(choose);
  // The labels follow the chosen index's value type; "全" gives a row its
  // neutral pair.
  struct Row {
    // One index row: the field of the rank spin box with its upper limit, the member of
    // IndexRangeTexts that holds the row's label, and the action that sets the neutral pair. The
    // pair's type differs between rows, so the action is stored as a function and not as two
    // member pointers.
    const char* name;
    const char8_t* title;
    uint8_t TSrDlog::*rank;
    int maxRank;
    SrItem item;
    std::string IndexRangeTexts::*text;
    std::function<void(TSrDlog&)> all;
  };
  const Row rows[] = {
      {"lbIndexVR1", u8"位の指数範囲", &TSrDlog::IndexRank1, 18, SrItem::kIndexVR1, &IndexRangeTexts::vr1,
       Neutral<int32_t>(&TSrDlog::IndexVR1Low, &TSrDlog::IndexVR1High, 0, 999999)},
      {"lbIndexVR2", u8"位の指数範囲", &TSrDlog::IndexRank2, 18, SrItem::kIndexVR2, &IndexRangeTexts::vr2,
       Neutral<int32_t>(&TSrDlog::IndexVR2Low, &TSrDlog::IndexVR2High, 0, 999999)},
      {"lbIndexNR1", u8"位の人気範囲", &TSrDlog::IndexRankN1, 18, SrItem::kIndexNR1, &IndexRangeTexts::nr1,
       Neutral<uint8_t>(&TSrDlog::IndexNR1Low, &TSrDlog::IndexNR1High, 1, 18)},
      {"lbIndexNR2", u8"位の人気範囲", &TSrDlog::IndexRankN2, 18, SrItem::kIndexNR2, &IndexRangeTexts::nr2,
       Neutral<uint8_t>(&TSrDlog::IndexNR2Low, &TSrDlog::IndexNR2High, 1, 18)},
      {"lbIndexOR1", u8"位のオッズ範囲", &TSrDlog::IndexRankO1, 18, SrItem::kIndexOR1, &IndexRangeTexts::or1,
       Neutral<int32_t>(&TSrDlog::IndexOR1Low, &TSrDlog::IndexOR1High, 0, 99999)},
      {"lbIndexNN1", u8"番人気の指数順位の範囲", &TSrDlog::IndexRankNN1, 28, SrItem::kIndexNN1, &IndexRangeTexts::nn1,
       Neutral<uint8_t>(&TSrDlog::IndexNN1Low, &TSrDlog::IndexNN1High, 1, 18)},
  };
  for (const Row& r : rows) {
    auto* row = new QHBoxLayout;
    // maxRank also decides the leading label: rows limited to 18 start from an index rank and say
    // so, while the last row, with 28, starts from a popularity number that its own title names.
    // Changing a limit would therefore add or remove the label as well.
    if (r.maxRank == 18) row->addWidget(new QLabel(Q(u8"指数順位"), body));
    row->addWidget(AddSpin(body, (std::string(r.name) + "Rank").c_str(), 1, r.maxRank, {nullptr, GetInt(r.rank), PutInt(r.rank)}));
    // The label function keeps this copy and `this`, not the row, which is local. indexValueType_
    // is read each time the label is drawn, so choosing an index of another value type changes the
    // texts at the next refresh without rebuilding the rows.
    const auto text = r.text;
    row->addWidget(AddRange(body, r.name, r.title,
                            {nullptr, nullptr, r.item,
                             [this, text](const TSrDlog& c) { return IndexRangeLabels(c, indexValueType_).*text; }, r.all}),
                   1);
    l->addLayout(row);
  }
  l->addStretch(1);
}

}  // namespace zelq
