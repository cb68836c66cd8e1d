/*
 * Builds the labels, buttons and side panels of the horse window's header once, and afterwards
 * copies the screen's header model into them. The constructor registers labels and buttons in two
 * hashes, and ShowHeader and Apply reach them by name, so a name in a table must match the one
 * used at construction. ShowHeader covers the header, the mode buttons and the notice;
 * ShowCardLines fills the card panel and is a separate call. The notice, card and command panels
 * are children of the parent widget, so hiding the header does not hide them.
 */
#include "screens/horse/data/ui/uma_header_panel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "app/ui/silks.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/data/uma_data_screen.h"

namespace zelq {
namespace {

// A label's colours: the platform's own where the model leaves them.
void PaintHeaderLabel(QLabel* w, const HeaderLabel& l) {
  // The palette starts from what the label holds now, so a colour from an earlier pass would
  // linger. The text colour is therefore set in both cases, taken from the parent when the model
  // gives none.
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, l.color == kHeaderPlainColor ? w->parentWidget()->palette().color(QPalette::WindowText)
                                                               : ToQColor(l.color));
  // Without a model colour the fill is switched off, which is enough to hide a Window colour left
  // by an earlier horse.
  w->setAutoFillBackground(l.back != kHeaderPlainColor);
  if (l.back != kHeaderPlainColor) p.setColor(QPalette::Window, ToQColor(l.back));
  w->setPalette(p);
}

}  // namespace

// The buttons have to be made before the connects further down, since button() returns nullptr for
// a name that is not registered yet.
UmaHeaderPanel::UmaHeaderPanel(UmaDataScreen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
  setObjectName(QStringLiteral("plUD"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);

  // Row 0: name, sex and age, status, symbol, copy field, "同馬最新".
  QLabel* name = AddLabel("lbBamei");
  name->setStyleSheet(QStringLiteral("padding: 1px 4px;"));
  QFont big = name->font();
  big.setBold(true);
  // A 9 point default becomes 12 here. ShowHeader reads this size back when it changes the
  // typeface, so it is the only place that enlarges the name.
  big.setPointSize(big.pointSize() + 3);
  name->setFont(big);
  name->setAutoFillBackground(true);
  auto* top = new QHBoxLayout;
  top->addWidget(AddLabel("lbUmakigou"));
  top->addWidget(name);
  top->addWidget(AddLabel("lbUDSexAge"));
  top->addWidget(AddLabel("plDel"));
  edBameiA_ = new QLineEdit(this);
  edBameiA_->setObjectName(QStringLiteral("edBameiA"));
  edBameiA_->setReadOnly(true);
  edBameiA_->setMinimumWidth(220);
  top->addWidget(edBameiA_);
  top->addWidget(AddButton("spbLatest", u8"同馬最新"));
  top->addStretch(1);
  // The top row spans columns 0 to 11, the six pairs of caption and value that the rows below are
  // laid out in.
  grid->addLayout(top, 0, 0, 1, 12);

  // Rows 1-3: pairs of caption and value.
  struct Cell {
    int row, col;
    const char8_t* caption;
    const char* name;
  };
  // A caption goes to col and its value to col + 1, so {5, 10} fills columns 10 and 11. Row 3
  // leaves columns 2 and 3 free for the silks and 10 for the price button; row 6 leaves the
  // columns from 2 on to the card runner.
  static constexpr Cell kCells[] = {
      {1, 0, u8"生年月日", "lbSeinen"},  {1, 2, u8"毛色", "lbKeiro"},      {1, 4, u8"産地", "lbSanchi"},
      {1, 6, u8"登録", "lbEntryDate"},   {1, 8, u8"抹消", "lbDeleteDate"}, {1, 10, u8"更新", "lbMakeDate"},
      {2, 0, u8"父", "plKettoF"},        {2, 2, u8"母", "plKettoM"},       {2, 4, u8"母父", "plKettoMF"},
      {2, 6, u8"母母", "plKettoMM"},     {2, 8, u8"地　区", "lbChiku"},   {3, 0, u8"馬主", "plUmanushi"},
      {3, 4, u8"生産者", "plSeisan"},    {3, 6, u8"調教師", "plChokyo"},  {3, 8, u8"市場", "lbPrice"},
      {4, 0, u8"本賞金", "plHonsho"},    {4, 2, u8"収得賞金", "plShutoku"}, {4, 4, u8"1走当", "plHonshoP1"},
      {4, 6, u8"障害収得", "plShutokuS"}, {5, 0, u8"全成績", "plDOAll"},  {5, 2, u8"中央平地", "plDOZen"},
      {5, 4, u8"芝", "plDOT"},           {5, 6, u8"ダ", "plDOD"},          {5, 8, u8"芝重不", "plDOTOmo"},
      {5, 10, u8"ダ重不", "plDODOmo"},   {6, 0, u8"障害", "plDOS"},
  };
  for (const Cell& c : kCells) {
    // The "cap_" prefix ties a caption to its value: Apply builds the same name to hide both
    // together, and ShowHeader rewrites some captions through it. The local string may end with
    // the loop body because the object name is a copy.
    const std::string captionName = std::string("cap_") + c.name;
    grid->addWidget(AddCaption(c.caption, captionName.c_str()), c.row, c.col);
    grid->addWidget(AddLabel(c.name), c.row, c.col + 1);
  }
  // The silks of the owner and their download, the price details.
  imFuku_ = new QLabel(this);
  imFuku_->setObjectName(QStringLiteral("imFuku"));
  // The fixed size keeps the row steady whether a picture is set or not.
  imFuku_->setFixedSize(48, 48);
  auto* silks = new QHBoxLayout;
  silks->addWidget(imFuku_);
  silks->addWidget(AddButton("spbGetFuku", u8"取得"));
  grid->addLayout(silks, 3, 2, 1, 2);
  grid->addWidget(AddButton("spbPrice", u8"詳細"), 3, 10);

  // Row 6: the card runner.
  auto* card = new QHBoxLayout;
  for (const char* n : {"lbUNo", "lbKisi", "lbKinryo", "lbRotation"}) card->addWidget(AddLabel(n));
  // Made as a caption but registered without the "cap_" prefix, so ShowHeader switches it by
  // itself rather than along with a value.
  card->addWidget(AddCaption(u8"週間", "lbWeeks"));
  card->addWidget(AddLabel("plRace"));
  card->addStretch(1);
  // The commands of the mode.
  struct Command {
    const char* name;
    const char8_t* caption;
  };
  static constexpr Command kCommands[] = {{"spbKijo", u8"騎乗馬"},
                                          {"spbDokyu", u8"同厩馬"},
                                          {"spbOther", u8"他馬"},
                                          {"spbComment", u8"馬コメント編集"},
                                          {"spbThisWeek", u8"今週レース"}};
  // They stand in the window's tool bar, where the mark panels follow "他馬".
  plCommands_ = new QWidget(parent);
  plCommands_->setObjectName(QStringLiteral("plModeButtons"));
  auto* commands = new QHBoxLayout(plCommands_);
  commands->setContentsMargins(0, 0, 0, 0);
  commands->setSpacing(2);
  // AddButton registers the button and makes it a child of this panel. The new parent only moves
  // the widget, so button() still finds it and ShowHeader still switches it.
  for (const Command& c : kCommands) {
    QToolButton* b = AddButton(c.name, c.caption);
    b->setParent(plCommands_);
    commands->addWidget(b);
  }
  grid->addLayout(card, 6, 2, 1, 10);
  // The last column takes the spare width, so the pairs to its left do not drift apart in a wide
  // window.
  grid->setColumnStretch(11, 1);

  // With the panel as context object these connections end when it is destroyed. The lambdas reach
  // the screen through the panel's reference, so the screen has to outlive it.
  connect(button("spbLatest"), &QToolButton::clicked, this, [this] { screen_.OpenLatestUma(); });
  connect(button("spbGetFuku"), &QToolButton::clicked, this, [this] { screen_.FunctionKeyPressed(23); });
  connect(button("spbPrice"), &QToolButton::clicked, this, [this] { screen_.spbGetPriceClick(); });
  connect(button("spbKijo"), &QToolButton::clicked, this, [this] { screen_.FunctionKeyPressed(4); });
  connect(button("spbDokyu"), &QToolButton::clicked, this, [this] { screen_.FunctionKeyPressed(6); });
  // "他馬" opens its pop-up through the window's link controls.
  connect(button("spbComment"), &QToolButton::clicked, this, [this] { screen_.FunctionKeyPressed(2); });
  button("spbThisWeek")->setToolTip(Q(u8"今週のレースに出走登録しているかどうかを検索します"));
  connect(button("spbThisWeek"), &QToolButton::clicked, this, [this] { screen_.spbThisWeekClick(); });

  // The notice panel under the tabs: two lines in the owner panel's font.
  plUD1_ = new QFrame(parent);
  plUD1_->setObjectName(QStringLiteral("plUD1"));
  plUD1_->setAutoFillBackground(true);
  auto* notice = new QVBoxLayout(plUD1_);
  notice->setContentsMargins(4, 2, 4, 2);
  lbNotice1_ = new QLabel(plUD1_);
  lbNotice1_->setObjectName(QStringLiteral("lbNotice1"));
  lbNotice1_->setWordWrap(true);
  lbNotice2_ = new QLabel(plUD1_);
  lbNotice2_->setObjectName(QStringLiteral("lbNotice2"));
  lbNotice2_->setWordWrap(true);
  notice->addWidget(lbNotice1_);
  notice->addWidget(lbNotice2_);
  // Stays hidden until ShowHeader meets a model whose notice is visible.
  plUD1_->hide();

  plCard_ = new QFrame(parent);
  plCard_->setObjectName(QStringLiteral("plCardStatus"));
  plCard_->setAutoFillBackground(true);
  QPalette yellow = plCard_->palette();
  // Background and text are both fixed, so the lines stay readable under a dark platform theme.
  yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
  yellow.setColor(QPalette::WindowText, Qt::black);
  plCard_->setPalette(yellow);
  auto* lines = new QVBoxLayout(plCard_);
  lines->setContentsMargins(4, 1, 4, 1);
  lines->setSpacing(0);
  lbUDData_ = new QLabel(plCard_);
  lbUDData_->setObjectName(QStringLiteral("lbUDData"));
  lbUDComment_ = new QLabel(plCard_);
  lbUDComment_->setObjectName(QStringLiteral("lbUDComment"));
  // AddLabel would make these two children of the header panel, so they are made by hand;
  // inserting them into labels_ keeps them within reach of label().
  for (QLabel* l : {lbUDData_, lbUDComment_}) {
    l->setTextFormat(Qt::PlainText);
    // A narrow window (beside the side panels of a small screen) shows the
    // line in two rather than cut.
    l->setWordWrap(true);
    lines->addWidget(l);
    labels_.insert(l->objectName(), l);
  }
  plCard_->hide();
}

// ShowHeader does not touch the card panel, so refreshing the header alone leaves these lines as
// they were. The texts are set even when the panel is being hidden.
void UmaHeaderPanel::ShowCardLines() {
  plCard_->setVisible(screen_.CardMode());
  lbUDData_->setText(ToQString(screen_.CardStatusLine()));
  lbUDData_->setToolTip(lbUDData_->text());
  lbUDComment_->setText(ToQString(screen_.CardNotes()));
  lbUDComment_->setToolTip(lbUDComment_->text());
}

// Plain text format shows a "<" in a name as written instead of reading it as markup. Names must
// be unique, because a second insert under the same name replaces the first label in the hash.
QLabel* UmaHeaderPanel::AddLabel(const char* name) {
  auto* l = new QLabel(this);
  l->setObjectName(QString::fromLatin1(name));
  l->setTextFormat(Qt::PlainText);
  labels_.insert(l->objectName(), l);
  return l;
}

// With a null name the caption is not registered, and label() cannot reach it later to hide or
// rename it.
QLabel* UmaHeaderPanel::AddCaption(const char8_t* text, const char* name) {
  auto* l = new QLabel(Q(text), this);
  if (name != nullptr) {
    l->setObjectName(QString::fromLatin1(name));
    labels_.insert(l->objectName(), l);
  }
  l->setStyleSheet(QStringLiteral("color: #404040;"));
  return l;
}

// NoFocus leaves the keyboard focus where it was, so a click here does not take the keys away from
// the control in use.
QToolButton* UmaHeaderPanel::AddButton(const char* name, const char8_t* caption) {
  auto* b = new QToolButton(this);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(caption));
  b->setFocusPolicy(Qt::NoFocus);
  buttons_.insert(b->objectName(), b);
  return b;
}

// Copies one label of the model, from text to visibility, onto the widget registered under the
// name. An unknown name is ignored.
void UmaHeaderPanel::Apply(const char* name, const HeaderLabel& l) {
  QLabel* w = label(name);
  if (w == nullptr) return;
  // The owner and breeder come with "&" doubled for a mnemonic rule that
  // plain-text labels do not have: shown single, as the hint holds them.
  QString text = ToQString(l.text);
  const QString n = QString::fromLatin1(name);
  // "A&&B" becomes "A&B" for these two names only; in the other labels a doubled "&" stays as it
  // is.
  if (n == QStringLiteral("plUmanushi") || n == QStringLiteral("plSeisan")) text.replace(QStringLiteral("&&"), QStringLiteral("&"));
  w->setText(text);
  w->setToolTip(ToQString(l.hint));
  PaintHeaderLabel(w, l);
  // A check-list colour stands out as a raised panel.
  w->setFrameStyle(l.raised ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
  w->setVisible(l.visible);
  // Labels made without a caption, such as lbBamei, find nothing under "cap_" and need no special
  // case.
  if (QLabel* caption = label((std::string("cap_") + name).c_str())) caption->setVisible(l.visible);
}


// A failed model hides the header and the notice and returns before anything is copied, so the
// labels and mode buttons keep their last contents. Otherwise Apply runs first and the exceptions
// follow it.
void UmaHeaderPanel::ShowHeader() {
  const UmaHeader& u = screen_.Header();
  setVisible(u.visible);
  if (!u.visible) {
    plUD1_->hide();
    return;
  }
  Apply("lbBamei", u.bamei);
  QLabel* name = label("lbBamei");
  // The size is read back from the widget, so only the typeface changes with nameFont. Bold has to
  // be set again because the label's font is replaced as a whole.
  QFont font = MapFont(u.nameFont == HeaderNameFont::kFixed ? SJ(u8"ＭＳ ゴシック") : SJ(u8"MS UI Gothic"),
                       name->font().pointSize());
  font.setBold(true);
  name->setFont(font);
  // White on blue, white on green in offspring mode (the check-horse colours
  // come with the check horse).
  name->setStyleSheet(screen_.SourceKind() == kUmaSourceSanku
                          ? QStringLiteral("color: white; background-color: #008000; padding: 1px 4px;")
                          : QStringLiteral("color: white; background-color: #0000FF; padding: 1px 4px;"));
  edBameiA_->setText(ToQString(u.bameiA));
  struct Pair {
    const char* name;
    const HeaderLabel* label;
  };
  const Pair pairs[] = {
      {"lbUDSexAge", &u.sexAge},     {"lbSeinen", &u.seinen},         {"lbMakeDate", &u.makeDate},
      {"lbEntryDate", &u.entryDate}, {"lbDeleteDate", &u.deleteDate}, {"plUmanushi", &u.owner},
      {"plKettoF", &u.ketto[0]},     {"plKettoM", &u.ketto[1]},       {"plKettoMF", &u.ketto[2]},
      {"plKettoMM", &u.ketto[3]},    {"plSeisan", &u.breeder},        {"lbSanchi", &u.sanchi},
      {"lbKeiro", &u.keiro},         {"plDOAll", &u.counts[0]},       {"plDOZen", &u.counts[1]},
      {"plDOT", &u.counts[2]},       {"plDOD", &u.counts[3]},         {"plDOTOmo", &u.counts[4]},
      {"plDODOmo", &u.counts[5]},    {"plDOS", &u.jumpCounts},        {"plShutokuS", &u.jumpEarnings},
      {"lbUmakigou", &u.kigou},      {"plDel", &u.status},            {"lbChiku", &u.chiku},
      {"plChokyo", &u.trainer},      {"lbPrice", &u.price},           {"plHonsho", &u.honsho},
      {"plShutoku", &u.shutoku},     {"plHonshoP1", &u.honshoPerRun}, {"lbUNo", &u.umaNo},
      {"lbKisi", &u.kisi},           {"lbKinryo", &u.kinryo},         {"lbRotation", &u.rotation},
      {"plRace", &u.race},
  };
  // What follows has to stay after this loop. Apply has just set the visibility of lbKisi and of
  // cap_lbChiku from their model labels, and the lines below replace it with the card mode and the
  // caption flag.
  for (const Pair& p : pairs) Apply(p.name, *p.label);
  label("lbWeeks")->setVisible(u.cardMode && u.weeksLabel);
  // The caption is written in both cases, so one that read "タイプ" for the last horse gets its usual
  // word back.
  label("cap_plKettoM")->setText(u.kettoTypeNames ? Q(u8"タイプ") : Q(u8"母"));
  label("cap_plKettoMM")->setText(u.kettoTypeNames ? Q(u8"タイプ") : Q(u8"母母"));
  label("cap_lbChiku")->setVisible(u.chikuCaption);
  label("lbKisi")->setVisible(u.cardMode);
  // Silks: the owner's picture on the panel colour.
  imFuku_->setVisible(u.commands.silks);
  if (u.commands.silks) {
    QImage picture;
    const QColor back = palette().color(QPalette::Window);
    // Color holds red in the lowest byte and blue in the third, the reverse of the usual #RRGGBB
    // order: a panel colour of #112233 is passed as 0x332211.
    LoadFukuImage(u.silksOwner, &picture, static_cast<Color>(back.red() | back.green() << 8 | back.blue() << 16));
    imFuku_->setPixmap(QPixmap::fromImage(picture));
  }
  const HeaderCommands& c = u.commands;
  const std::pair<const char*, bool> shown[] = {
      {"spbLatest", c.latest},     {"spbGetFuku", c.silks},      {"spbPrice", c.priceDetail},
      {"spbKijo", c.kijoButton},   {"spbDokyu", c.dokyuButton}, {"spbOther", c.otherButton},
      {"spbComment", c.commentButton}, {"spbThisWeek", c.weekRace}};
  // There is no null check, so each name in the table must have its button made in the
  // constructor. A new entry needs that button first.
  for (const auto& [n, on] : shown) button(n)->setVisible(on);

  const HeaderNotice& n = u.notice;
  plUD1_->setVisible(n.visible);
  // A hidden notice keeps its old colour and texts; they are replaced before it is next shown with
  // contents.
  if (n.visible) {
    QPalette p = plUD1_->palette();
    p.setColor(QPalette::Window, ToQColor(n.back));
    p.setColor(QPalette::WindowText, Qt::black);
    plUD1_->setPalette(p);
    const QFont owner = label("plUmanushi")->font();
    lbNotice1_->setFont(owner);
    lbNotice2_->setFont(owner);
    lbNotice1_->setText(ToQString(n.line1));
    lbNotice1_->setToolTip(lbNotice1_->text());
    lbNotice2_->setText(ToQString(n.line2));
    lbNotice2_->setToolTip(lbNotice2_->text());
    lbNotice2_->setVisible(n.line2Visible);
  }
}

}  // namespace zelq
