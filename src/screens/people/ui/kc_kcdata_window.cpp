// The data screen's widgets: the person's labels, the two pages and the
// buttons, filled from KCData.
#include "screens/people/ui/kc_kcdata_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// The first display uses the width as a minimum and passes the height through ClampChildHeight.
constexpr int kDesignedWidth = 640;
constexpr int kDesignedHeight = 560;
// The bytes read blue, green, red, so 0xFFFF00 is full blue and green without red.
constexpr Color kAqua = 0xFFFF00;
// The range in which the splitter can size the course pane: it can be dragged nearly shut or up to
// 160 pixels, not further.
constexpr int kCourseMinHeight = 6;
constexpr int kCourseMaxHeight = 160;

// Label text without the CR of CR LF (Qt breaks lines at LF).
QString KCLabelText(std::string_view sjis) { return ToQString(sjis).remove(QLatin1Char('\r')); }

// The fixed-pitch font makes the columns inside a multi-line text line up, and the top-left
// alignment keeps line n of neighbouring labels at the same height.
QLabel* FixedLabel(QWidget* parent, const char* name) {
  QLabel* l = NamedLabel(parent, name);
  l->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), 10));
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

QPushButton* KCButton(QWidget* parent, const char* name, const char8_t* caption) {
  auto* b = new QPushButton(ToQString(detail::SjisFromU8(caption)), parent);
  b->setObjectName(QString::fromLatin1(name));
  // A click must not take the focus from the body, whose event filter handles the function keys.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

void Fill(QWidget* w, Color c) {
  // Without the automatic fill Qt would not paint the Window colour for a plain child widget.
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ToQColor(c));
  w->setPalette(p);
}

}  // namespace

// The order matters: the menus and buttons come first, then the pages, and only then the calls
// that set their state. The window holds no person yet; the opener sets kind and person through
// data() and then calls ShowKCData.
TfmKCData::TfmKCData(QWidget* parent) : ScreenWindow("fmKCData", parent) {
  body_ = new QWidget(this);
  body_->setFocusPolicy(Qt::StrongFocus);
  auto* layout = new QVBoxLayout(body_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto* bar = new QMenuBar(body_);
  // Creates the page items and mmLarge_, which ShowPage and setChecked below use without a null
  // check.
  BuildMenus(bar);
  layout->setMenuBar(bar);
  layout->addWidget(BuildTop());
  pages_ = new QStackedWidget(body_);
  // The order of the two addWidget calls gives the page numbers: 0 for the placings, 1 for the
  // graded wins.
  pages_->addWidget(BuildDosu());
  pages_->addWidget(BuildWinData());
  layout->addWidget(pages_, 1);
  // The sheet keeps its lines whole: it scrolls where the workspace is
  // smaller than it.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("sbKCData"));
  scroll->setFrameShape(QFrame::NoFrame);
  // Lets the body grow with the window; otherwise the scroll area would leave it at its own size.
  scroll->setWidgetResizable(true);
  scroll->setWidget(body_);
  setWidget(scroll);
  // Both objects are watched because a key the body does not take goes on to the scroll area. The
  // filter recognises the latter through widget(), so setWidget has to come before.
  body_->installEventFilter(this);
  scroll->installEventFilter(this);
  setWindowTitle(ToQString(SJ(u8"騎手/調教師データ")));
  // ApplyScale reads this check mark; ShowKCData calls it after the texts are filled in.
  mmLarge_->setChecked(KCData::LargeSetting());
  mmDump_->setVisible(Shared().DeveloperMode);
  // The rate mode is used as an index, so it has to be 0, 1 or 2.
  rateButtons_[static_cast<size_t>(data_.rateMode)]->setChecked(true);
  ApplyColours();
  ShowPage(0);
  // Comes last, so that a refresh finds every widget in place.
  Vlm().receivers().Add(this);
}

// Leaving the receivers first means no refresh can reach a window that is being taken down. The
// check mark can still be read here, since Qt deletes the child objects only after this body has
// run.
TfmKCData::~TfmKCData() {
  Vlm().receivers().Remove(this);
  data_.StoreSettings(mmLarge_->isChecked());
}

// A grid of five columns: name, dates and check panel in rows 0 to 2, the comment in row 3, the
// buttons in row 4. The labels stay empty here and ShowData finds them by object name, so a
// renamed label must be renamed there as well.
QWidget* TfmKCData::BuildTop() {
  auto* top = new QWidget(body_);
  top->setObjectName(QStringLiteral("plMain"));
  auto* grid = new QGridLayout(top);
  grid->setContentsMargins(6, 4, 6, 2);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(2);
  QLabel* sei = NamedLabel(top, "lbSei");
  QFont big = sei->font();
  // The name stays half as large again as the other text under enlargement too, since ApplyScale
  // multiplies each widget's own size.
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  sei->setFont(big);
  sei->setAutoFillBackground(true);
  sei->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(sei, 0, 0, 1, 2);
  grid->addWidget(NamedLabel(top, "lbKanaS"), 0, 2, 1, 2);
  grid->addWidget(NamedLabel(top, "lbSeinen"), 1, 0);
  grid->addWidget(NamedLabel(top, "lbShozoku"), 1, 1);
  grid->addWidget(NamedLabel(top, "lbDel"), 1, 2);
  auto* licence = new QLabel(ToQString(SJ(u8"免許取得:")), top);
  grid->addWidget(licence, 2, 0);
  grid->addWidget(NamedLabel(top, "lbHatsumen"), 2, 1);
  auto* made = new QLabel(ToQString(SJ(u8"データ作成:")), top);
  grid->addWidget(made, 2, 2);
  grid->addWidget(NamedLabel(top, "lbMakeDate"), 2, 3);

  plCheck_ = new QFrame(top);
  plCheck_->setObjectName(QStringLiteral("plCheck"));
  auto* checkLayout = new QHBoxLayout(plCheck_);
  checkLayout->setContentsMargins(3, 3, 3, 3);
  btCheck_ = KCButton(plCheck_, "btCheck", u8"ﾁｪｯｸ変更");
  connect(btCheck_, &QPushButton::clicked, this, [this] { ChangeCheckType(); });
  checkLayout->addWidget(btCheck_);
  grid->addWidget(plCheck_, 0, 4, 2, 1);

  plGuide_ = new QWidget(top);
  plGuide_->setObjectName(QStringLiteral("plGuide"));
  auto* guide = new QHBoxLayout(plGuide_);
  guide->setContentsMargins(4, 2, 4, 2);
  QPushButton* edit = KCButton(plGuide_, "btEdit", u8"編集");
  connect(edit, &QPushButton::clicked, this, [this] { EditComment(); });
  guide->addWidget(edit);
  QLabel* comment = NamedLabel(plGuide_, "lbComment");
  comment->setWordWrap(true);
  // Lets eventFilter open the comment editor on a double click, which a QLabel has no signal for.
  comment->installEventFilter(this);
  guide->addWidget(comment, 1);
  grid->addWidget(plGuide_, 3, 0, 1, 5);

  // The buttons go on in a further row when the window is narrow.
  auto* buttonRow = new QWidget(top);
  auto* buttons = new FlowLayout(buttonRow, 2);
  btDosu_ = KCButton(top, "btDosu", u8"成績");
  btWinData_ = KCButton(top, "btWinData", u8"重賞等");
  // A checkable button flips itself on a click. ShowPage then sets both buttons again, so a click
  // on the page already shown does not leave its button up.
  btDosu_->setCheckable(true);
  btWinData_->setCheckable(true);
  connect(btDosu_, &QPushButton::clicked, this, [this] { ShowPage(0); });
  connect(btWinData_, &QPushButton::clicked, this, [this] { ShowPage(1); });
  QPushButton* history = KCButton(top, "btHistory", u8"戦歴");
  connect(history, &QPushButton::clicked, this, [this] { data_.RaceHistory(Ctx()); });
  auto* historyMenu = new QToolButton(top);
  historyMenu->setObjectName(QStringLiteral("btHistoryMenu"));
  historyMenu->setText(ToQString(SJ(u8"▼")));
  historyMenu->setFocusPolicy(Qt::NoFocus);
  // The menu is made on each click and deletes itself on closing. It hangs from the lower left
  // corner of the ▼ button.
  connect(historyMenu, &QToolButton::clicked, this, [this, historyMenu] {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pmHistory"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddNamedItem(menu, "pmHistoryCond", ToQString(SJ(u8"条件・期間を指定して検索")), [this] { data_.RaceHistory(Ctx()); });
    menu->addSeparator();
    AddNamedItem(menu, "pmHistoryThisYear", ToQString(SJ(u8"本年全成績")), [this] { data_.PeriodHistory(0, Ctx()); });
    AddNamedItem(menu, "pmHistoryTwoYears", ToQString(SJ(u8"本年+昨年全成績")), [this] { data_.PeriodHistory(1, Ctx()); });
    AddNamedItem(menu, "pmHistoryGraded", ToQString(SJ(u8"重賞成績(2000年～/高速)")),
                 [this] { data_.GradedHistory(0, Ctx()); });
    AddNamedItem(menu, "pmHistoryG1", ToQString(SJ(u8"Ｇ１ 成績(2000年～/高速)")),
                 [this] { data_.GradedHistory(1, Ctx()); });
    menu->popup(historyMenu->mapToGlobal(QPoint(0, historyMenu->height())));
  });
  QPushButton* horses = KCButton(top, "btHorses", u8"管理馬");
  connect(horses, &QPushButton::clicked, this, [this] { data_.ManagedHorses(0, false, Ctx()); });
  auto* horsesMenu = new QToolButton(top);
  horsesMenu->setObjectName(QStringLiteral("btHorsesMenu"));
  horsesMenu->setText(ToQString(SJ(u8"▼")));
  horsesMenu->setFocusPolicy(Qt::NoFocus);
  connect(horsesMenu, &QToolButton::clicked, this, [this, horsesMenu] {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pmChok"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The same actions as in the menu bar are shown, so both places stay alike. The bar's own
    // entry is skipped because it carries a submenu. addAction does not take ownership, so the
    // actions outlive this pop-up.
    for (QAction* a : trainerItems_) {
      if (a->menu() == nullptr) menu->addAction(a);
    }
    menu->popup(horsesMenu->mapToGlobal(QPoint(0, horsesMenu->height())));
  });
  QPushButton* hanro = KCButton(top, "btHanro", u8"坂路調教");
  connect(hanro, &QPushButton::clicked, this, [this] { data_.HillTraining(Ctx()); });
  QPushButton* stable = KCButton(top, "btStable", u8"所属騎手");
  connect(stable, &QPushButton::clicked, this, [this] { ShowStableJockeys(); });
  btOther_ = KCButton(top, "btOther", u8"別人");
  connect(btOther_, &QPushButton::clicked, this, [this] { ChooseOther(); });
  btExternal_ = KCButton(top, "btExternal", u8"外部ﾌｧｲﾙ");
  connect(btExternal_, &QPushButton::clicked, this, [this] { ExternalFile(0); });
  // ShowData shows or hides these four together according to the kind. A new button that makes
  // sense only for trainers belongs in this list.
  trainerOnly_ = {horses, horsesMenu, hanro, stable};
  // The order in this list is the order on the screen.
  for (QWidget* b : {static_cast<QWidget*>(btDosu_), static_cast<QWidget*>(btWinData_),
                     static_cast<QWidget*>(history), static_cast<QWidget*>(historyMenu), static_cast<QWidget*>(horses),
                     static_cast<QWidget*>(horsesMenu), static_cast<QWidget*>(hanro), static_cast<QWidget*>(stable),
                     static_cast<QWidget*>(btOther_), static_cast<QWidget*>(btExternal_)}) {
    buttons->addWidget(b);
  }
  // A button group is exclusive by default, so one of the three rates is down at a time. The loop
  // index serves as group id, as index in rateButtons_ and as the mode given to SetRateMode.
  auto* rates = new QButtonGroup(top);
  const char8_t* rateCaptions[3] = {u8"勝率", u8"連対率", u8"複勝率"};
  const char* rateNames[3] = {"btRate0", "btRate1", "btRate2"};
  for (int i = 0; i < 3; ++i) {
    QPushButton* b = KCButton(buttonRow, rateNames[i], rateCaptions[i]);
    b->setCheckable(true);
    rates->addButton(b, i);
    rateButtons_[static_cast<size_t>(i)] = b;
    connect(b, &QPushButton::clicked, this, [this, i] { SetRateMode(i); });
    // Only the first rate button is pushed to the right; the other two follow it in the flow.
    if (i == 0) {
      buttons->AddPushedRight(b);
    } else {
      buttons->addWidget(b);
    }
  }
  grid->addWidget(buttonRow, 4, 0, 1, 5);
  // Spare width goes to column 3, which keeps the check panel at the right edge.
  grid->setColumnStretch(3, 1);
  return top;
}

// A vertical splitter with the year tallies above and the course pane below, which ShowData hides
// for trainers.
QWidget* TfmKCData::BuildDosu() {
  plDosu_ = new QWidget(body_);
  plDosu_->setObjectName(QStringLiteral("plDosu"));
  auto* split = new QSplitter(Qt::Vertical, plDosu_);
  split->setObjectName(QStringLiteral("spCourse"));
  auto* outer = new QVBoxLayout(plDosu_);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(split);

  auto* years = new QWidget(split);
  auto* grid = new QGridLayout(years);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(0);
  // Builds one year: title and rank in grid row 0, and in row 1 the flat, jump and place labels
  // under each other without spacing. The lines meet the row titles in column 0 only because both
  // use the same font and no gap.
  const auto column = [&](int col, const char* title, const char* rank, const char* flat, const char* jump,
                          const char* places) {
    auto* head = new QHBoxLayout;
    head->addWidget(NamedLabel(years, title));
    head->addWidget(NamedLabel(years, rank));
    head->addStretch(1);
    grid->addLayout(head, 0, col);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->addWidget(FixedLabel(years, flat));
    lines->addWidget(FixedLabel(years, jump));
    lines->addWidget(FixedLabel(years, places));
    lines->addStretch(1);
    grid->addLayout(lines, 1, col);
  };
  QLabel* titles = FixedLabel(years, "lbRowTitles");
  // One label holds all the row titles as a text of several lines, so the number and order of its
  // lines must fit those of the year columns.
  titles->setText(KCLabelText(KCData::PlaceRowTitles()));
  grid->addWidget(titles, 1, 0);
  column(1, "lbThisYear", "lbRankThis", "lbHAllThis", "lbSAllThis", "lbP01This");
  column(2, "lbLastYear", "lbRankLast", "lbHAllLast", "lbSAllLast", "lbP01Last");
  // The place lines start one empty line below the jump line, as the titles do.
  label("lbP01This")->setContentsMargins(0, label("lbP01This")->fontMetrics().lineSpacing(), 0, 0);
  label("lbP01Last")->setContentsMargins(0, label("lbP01Last")->fontMetrics().lineSpacing(), 0, 0);
  // The career below the years, flat and jump on a line each.
  grid->addWidget(new QLabel(ToQString(SJ(u8"通算成績")), years), 2, 0, 1, 3);
  QLabel* careerTitles = FixedLabel(years, "lbCareerTitles");
  // The two lines stand beside lbHAll and lbSAll, in that order.
  careerTitles->setText(ToQString(SJ(u8"平地\n障害")));
  grid->addWidget(careerTitles, 3, 0);
  auto* careerLines = new QVBoxLayout;
  careerLines->setSpacing(0);
  careerLines->addWidget(FixedLabel(years, "lbHAll"));
  careerLines->addWidget(FixedLabel(years, "lbSAll"));
  grid->addLayout(careerLines, 3, 1, 1, 2);
  // The empty column 3 and row 4 take the spare space and hold the tables together at the top
  // left.
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(4, 1);

  plCourse_ = new QWidget(split);
  plCourse_->setObjectName(QStringLiteral("plCourse"));
  plCourse_->setMinimumHeight(kCourseMinHeight);
  plCourse_->setMaximumHeight(kCourseMaxHeight);
  auto* course = new QHBoxLayout(plCourse_);
  course->setContentsMargins(6, 2, 6, 2);
  course->setSpacing(16);
  QLabel* bands = FixedLabel(plCourse_, "lbBandTitles");
  bands->setText(KCLabelText(KCData::BandRowTitles()));
  course->addWidget(bands);
  course->addWidget(FixedLabel(plCourse_, "lbC1This"));
  course->addWidget(FixedLabel(plCourse_, "lbC1Last"));
  course->addStretch(1);
  // Pane 1 is the course pane. The splitter may shrink it to its minimum height but not fold it
  // away.
  split->setCollapsible(1, false);
  return plDosu_;
}

QWidget* TfmKCData::BuildWinData() {
  plWinData_ = new QWidget(body_);
  plWinData_->setObjectName(QStringLiteral("plWinData"));
  auto* layout = new QVBoxLayout(plWinData_);
  layout->setContentsMargins(6, 4, 6, 4);
  // The two rows have a widget of their own so that ShowData can hide them in one step for a
  // trainer.
  firstLines_ = new QWidget(plWinData_);
  auto* first = new QGridLayout(firstLines_);
  first->setContentsMargins(0, 0, 0, 0);
  first->addWidget(new QLabel(ToQString(SJ(u8"初騎乗")), firstLines_), 0, 0);
  first->addWidget(FixedLabel(firstLines_, "lbHatsu"), 0, 1);
  first->addWidget(new QLabel(ToQString(SJ(u8"初勝利")), firstLines_), 1, 0);
  first->addWidget(FixedLabel(firstLines_, "lbHatsuWin"), 1, 1);
  first->setColumnStretch(1, 1);
  layout->addWidget(firstLines_);
  layout->addSpacing(12);
  layout->addWidget(new QLabel(ToQString(SJ(u8"最近の重賞勝利")), plWinData_));
  layout->addWidget(FixedLabel(plWinData_, "lbGradeWin"));
  layout->addStretch(1);
  return plWinData_;
}

// Searches the whole child tree by object name and gives null for an unknown one. The callers use
// the result without a check, so each name they pass must belong to a label built in BuildTop,
// BuildDosu or BuildWinData.
QLabel* TfmKCData::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

// Serves the first display as well as a change of person in the same window. When the record
// cannot be read it returns before the size, title or keys are touched.
bool TfmKCData::ShowKCData(WindowHistory::NodeId parent) {
  if (!ShowData()) return false;
  const KCDataTexts& t = data_.texts();
  if (firstDisplay_) {
    // The body's wish counts when it is wider than the design: a hint of 700 gives 708, while a
    // hint of 600 gives 608 and so stays at 640.
    resize(std::max(kDesignedWidth, body_->sizeHint().width() + 8), Vlm().ClampChildHeight(kDesignedHeight));
    move(ChildLeftDefault(), ChildTopDefault());
    // Registration happens once per window; a later person only changes the caption.
    Register(parent, data_.IsJockey() ? 2 : 7, t.caption);
  } else {
    Rename(t.caption);
  }
  // Needs the texts and the starting size, because it ends by fitting the window to its contents
  // whenever the scale changes.
  ApplyScale();
  // The labels come from data_, so they are set after the person is loaded.
  SetFunctionKeys();
  firstDisplay_ = false;
  ShowWindow();
  body_->setFocus();
  return true;
}

// The data is loaded before any widget is touched, so on false the window keeps what it showed.
// Opening, a change of person and a change of rate all come through here.
bool TfmKCData::ShowData() {
  if (!data_.ShowData()) return false;
  const bool jockey = data_.IsJockey();
  const KCDataTexts& t = data_.texts();
  // Visibility is set both ways on each call, so it follows the kind whatever was shown before.
  plCourse_->setVisible(jockey);
  for (QWidget* w : trainerOnly_) w->setVisible(!jockey);
  for (QAction* a : trainerItems_) a->setVisible(!jockey);
  firstLines_->setVisible(jockey);
  btOther_->setToolTip(ToQString(t.otherButton));
  QLabel* sei = label("lbSei");
  sei->setText(ToQString(t.sei));
  sei->setToolTip(ToQString(t.seiHint));
  // The coloured background should end just after the name, so the label is fixed to its text plus
  // 8 by 4 pixels. This must be done again after each change of text or font, as ApplyScale does.
  sei->setFixedSize(sei->sizeHint() + QSize(8, 4));
  label("lbKanaS")->setText(ToQString(t.kana));
  label("lbKanaS")->setToolTip(ToQString(t.kanaHint));
  label("lbSeinen")->setText(ToQString(t.seinen));
  QLabel* shozoku = label("lbShozoku");
  shozoku->setText(ToQString(t.shozoku));
  shozoku->setFont(t.shozokuUiFont ? MapFont("MS UI Gothic", QApplication::font().pointSize()) : QApplication::font());
  label("lbMakeDate")->setText(ToQString(t.makeDate));
  label("lbHatsumen")->setText(ToQString(t.hatsumen));
  label("lbDel")->setText(ToQString(t.del));
  const std::pair<const char*, const std::string*> texts[] = {
      {"lbThisYear", &t.thisYear}, {"lbLastYear", &t.lastYear}, {"lbRankThis", &t.rankThis},
      {"lbRankLast", &t.rankLast}, {"lbHAll", &t.hAll},         {"lbSAll", &t.sAll},
      {"lbHAllThis", &t.hAllThis}, {"lbSAllThis", &t.sAllThis}, {"lbHAllLast", &t.hAllLast},
      {"lbSAllLast", &t.sAllLast}, {"lbP01This", &t.p01This},   {"lbP01Last", &t.p01Last},
      {"lbC1This", &t.c1This},     {"lbC1Last", &t.c1Last},     {"lbHatsu", &t.hatsu},
      {"lbHatsuWin", &t.hatsuWin}, {"lbGradeWin", &t.gradeWin}};
  // These texts can have several lines, so they go through KCLabelText, which removes the CR.
  for (const auto& [name, text] : texts) label(name)->setText(KCLabelText(*text));
  UpdateMemoState();
  ShowCheckState();
  ShowComment();
  // Comes after all texts are set, since it measures them.
  FitToContents();
  return true;
}

void TfmKCData::FitToContents() {
  // Wide enough for every label and button (a longer name, an enlargement),
  // within the client area.
  const QSize want = body_->minimumSizeHint() + QSize(width() - body_->width(), height() - body_->height());
  // The window grows to the wanted size up to the client limit and is not made smaller. At width
  // 640, want 900 and limit 800 the result is 800; a window already 850 wide stays at 850, because
  // its own width then replaces the limit.
  const int w = std::min(std::max(width(), want.width()), std::max(width(), Vlm().ClientWidthLimit()));
  const int h = std::min(std::max(height(), want.height()), std::max(height(), Vlm().ClientHeightLimit()));
  if (w != width() || h != height()) resize(w, h);
}

// Any number other than 1 means page 0. Buttons and menu items are set together, so that they
// agree whichever of them was used.
void TfmKCData::ShowPage(int page) {
  pages_->setCurrentIndex(page == 1 ? 1 : 0);
  btDosu_->setChecked(page != 1);
  btWinData_->setChecked(page == 1);
  mmDosu_->setChecked(page != 1);
  mmWinData_->setChecked(page == 1);
}

int TfmKCData::page() const { return pages_->currentIndex(); }

// The mode must be 0, 1 or 2, as it indexes the buttons. The texts depend on the rate, so the
// whole person is filled in again.
void TfmKCData::SetRateMode(int mode) {
  data_.rateMode = mode;
  rateButtons_[static_cast<size_t>(mode)]->setChecked(true);
  ShowData();
}

void TfmKCData::ShowCheckState() {
  // Brings checkType and checkColor up to date, which the lines below read.
  data_.ShowCheckState();
  // Type 0 means no check type: the button then looks normal and the panel has no frame. With a
  // type the panel is raised and the button lies flat on its colour.
  const bool set = data_.checkType > 0;
  btCheck_->setFlat(set);
  plCheck_->setFrameStyle(set ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
  Fill(plCheck_, data_.checkColor);
  Fill(label("lbSei"), data_.checkColor);
}

// The text goes into the label and its tooltip alike. An aqua panel marks a person with a comment;
// without one the panel gets the application's button colour back.
void TfmKCData::ShowComment() {
  data_.ShowComment();
  QLabel* comment = label("lbComment");
  comment->setText(KCLabelText(data_.comment));
  comment->setToolTip(KCLabelText(data_.comment));
  plGuide_->setAutoFillBackground(true);
  QPalette p = plGuide_->palette();
  p.setColor(QPalette::Window, data_.hasComment ? ToQColor(kAqua) : QApplication::palette().color(QPalette::Button));
  plGuide_->setPalette(p);
}

void TfmKCData::UpdateMemoState() {
  data_.UpdateMemoState();
  // Button and menu item share one flag. The memo item stays usable either way and only changes
  // its caption.
  btExternal_->setEnabled(data_.hasExternalFile);
  mmExternal_->setEnabled(data_.hasExternalFile);
  mmMemo_->setText(ToQString(data_.memoCaption));
}

// Runs at construction and again on kRefreshLayout, so an open window takes over a changed
// background colour.
void TfmKCData::ApplyColours() {
  const Color back = static_cast<Color>(Vlm().MainWindow.BackColor);
  Fill(plDosu_, back);
  Fill(plWinData_, back);
  for (QWidget* w : {plDosu_, plWinData_}) w->update();
}

void TfmKCData::ApplyScale() {
  const int wanted = mmLarge_->isChecked() ? GetLargeScalePercent() : 100;
  // ShowKCData calls this for each person; returning here keeps the fonts as they are when the
  // scale has not changed.
  if (wanted == scale_) return;
  // Every widget from the size it had at 100%, all read before any is set:
  // a parent's new font would reach the children that inherit it.
  const QList<QWidget*> widgets = body_->findChildren<QWidget*>();
  std::vector<QFont> fonts;
  for (QWidget* w : widgets) {
    QFont f = w->font();
    // The factor is relative to the scale in force: 10 points going from 100 to 150 become 15, and
    // 15 * 100 / 150 gives 10 again. Qt reports -1 for a font sized in pixels, which is left
    // alone.
    if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * wanted / scale_);
    fonts.push_back(f);
  }
  for (qsizetype i = 0; i < widgets.size(); ++i) widgets[i]->setFont(fonts[static_cast<size_t>(i)]);
  // Set only after the loop, which divides by the old value.
  scale_ = wanted;
  QLabel* sei = label("lbSei");
  sei->setFixedSize(sei->sizeHint() + QSize(8, 4));
  FitToContents();
}

// For the check and comment codes the parameter carries the kind, so a trainer window ignores a
// change made to a jockey.
void TfmKCData::OnRefresh(int code, intptr_t param) {
  switch (code) {
    case kRefreshLayout: ApplyColours(); break;
    case kRefreshKCCheck:
      if (param == data_.kind) ShowCheckState();
      break;
    case kRefreshKCComment:
      if (param == data_.kind) ShowComment();
      break;
    default: break;
  }
}

}  // namespace zelq
