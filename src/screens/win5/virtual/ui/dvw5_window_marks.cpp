// The virtual WIN5 screen's selection areas in the window: the cells of the
// runner, selection and all-races grids, the pop-ups "一括選択▼" with the
// palette of a horse-mark set, Shift + right click on "人気" and "着順", the
// all-races list's clicks and header sort, the formation copy, and where
// the grids' double clicks lead.
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/ui/dvw5_ticket_area.h"
#include "screens/win5/virtual/ui/dvw5_window.h"
#include "screens/win5/virtual/ui/dvw5_window_cells.h"
#include "store/kc_record.h"
#include "userdata/comment_edit.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"

namespace zelq {

// An absent value is answered with an invalid QVariant, not with an empty string or false. The
// delegate depends on this for kDvw5SplitText, where a valid answer alone makes it draw two
// halves, so a split cell with an empty second text still splits.
QVariant Dvw5ExtraRole(const Dvw5Text& t, int role) {
  switch (role) {
    case kDvw5SplitText:
      return t.split ? QVariant(ToQString(t.text2)) : QVariant();
    case kDvw5SplitColour:
      return t.split ? QVariant(ToQColor(t.colour2)) : QVariant();
    case kDvw5SplitBack:
      // A negative back2 stands for no background of its own, and the painter then falls back to
      // the palette's base. The test has to come before the cast, which would turn -1 into
      // 0xFFFFFFFF.
      return t.split && t.back2 >= 0 ? QVariant(ToQColor(static_cast<uint32_t>(t.back2)))
                                     : QVariant();
    case kDvw5LineBelow:
      return t.lineBelow ? QVariant(true) : QVariant();
    case kDvw5LineLeft:
      return t.lineLeft ? QVariant(true) : QVariant();
    case kDvw5LineRight:
      return t.lineRight ? QVariant(true) : QVariant();
    default:
      return {};
  }
}

// Paints in layers, each over the one before: backgrounds, texts, focus frame, black edge lines,
// then the frame of an alwaysFramed view. Selection colours replace those of a whole cell or of
// the left half; the right half of a split cell keeps its own even when selected.
void Dvw5CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  // Drawn here rather than through the style: a screen of the combination
  // grid is hundreds of cells.
  const QRect r = option.rect;
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  // Colour roles may hold a brush or a colour. An invalid variant converts to neither and ends at
  // the fallback, which is how a cell without colours gets the base background and black text.
  const auto colourOf = [](const QVariant& v, const QColor& fallback) {
    if (v.canConvert<QBrush>()) return v.value<QBrush>().color();
    if (v.canConvert<QColor>()) return v.value<QColor>();
    return fallback;
  };
  const QColor base = option.palette.color(QPalette::Base);
  const QColor back = selected ? QColor(0, 0, 128) : colourOf(index.data(Qt::BackgroundRole), base);
  const QColor fore =
      selected ? QColor(Qt::white) : colourOf(index.data(Qt::ForegroundRole), Qt::black);
  const QVariant font = index.data(Qt::FontRole);
  // The view hands the same painter to one cell after another, so the font and pen set here must
  // be undone by the restore at the end. A return added in between would have to restore too.
  painter->save();
  painter->setFont(font.canConvert<QFont>() ? font.value<QFont>() : option.font);
  const QVariant second = index.data(kDvw5SplitText);
  const auto text = [&](const QRect& part, const QColor& colour, const QString& t, bool centred) {
    painter->setPen(colour);
    if (centred) {
      painter->drawText(part.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, t);
    } else {
      painter->drawText(part.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, t);
    }
  };
  if (!second.isValid()) {
    painter->fillRect(r, back);
    // The alignment role works as a flag: its mere presence centres the text, and the value in it
    // is not read.
    text(r, fore, index.data(Qt::DisplayRole).toString(),
         index.data(Qt::TextAlignmentRole).isValid());
  } else {
    // Each half with its own horse on its own colours.
    const QRect left(r.left(), r.top(), r.width() / 2, r.height());
    // The right half takes what the integer division leaves, so no pixel column stays unpainted. A
    // cell 41 wide starting at 0 gives a left half of 20 (0 to 19) and a right half of 21 starting
    // at 20.
    const QRect right(left.right() + 1, r.top(), r.width() - left.width(), r.height());
    painter->fillRect(left, back);
    text(left, fore, index.data(Qt::DisplayRole).toString(), true);
    painter->fillRect(right, colourOf(index.data(kDvw5SplitBack), base));
    text(right, colourOf(index.data(kDvw5SplitColour), Qt::black), second.toString(), true);
  }
  if ((option.state & QStyle::State_HasFocus) != 0) {
    painter->setPen(QColor(128, 0, 0));
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // so it is shrunk by one to keep the frame inside the cell.
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  }
  painter->setPen(Qt::black);
  if (index.data(kDvw5LineBelow).toBool()) painter->drawLine(r.bottomLeft(), r.bottomRight());
  if (index.data(kDvw5LineLeft).toBool()) painter->drawLine(r.topLeft(), r.bottomLeft());
  if (index.data(kDvw5LineRight).toBool()) painter->drawLine(r.topRight(), r.bottomRight());
  // The runner grid's current cell is framed even without the focus.
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  // The property is set on the runner grid in InstallGridCells. With the focus there too, this
  // repeats the frame above, now over the edge lines.
  if (view != nullptr && view->property("alwaysFramed").toBool() && view->currentIndex() == index) {
    painter->setPen(QColor(128, 0, 0));
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

namespace {

// Shift + right click on a button runs a command.
class ShiftRightClick : public QObject {
 public:
  // An event filter: it acts after installEventFilter on the watched button, and the parent given
  // here owns it.
  ShiftRightClick(QObject* parent, std::function<void()> run)
      : QObject(parent), run_(std::move(run)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* m = static_cast<QMouseEvent*>(event);
      // Only the Shift bit is tested, so Ctrl + Shift + right click runs the command as well.
      if (m->button() == Qt::RightButton && (m->modifiers() & Qt::ShiftModifier) != 0) {
        run_();
        // True ends the handling, so the button does not see this press. Other events go on to the
        // base class and reach the button as usual.
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> run_;
};

// "[馬印n] …" of the horse-mark commands.
QString UmaMarkCaption(int set, const char8_t* rest) {
  // The caption opens the bracket and `rest` has to close it, which is why the texts passed in
  // begin with "]".
  return Q(u8"[馬印") + ToQString(ZenkakuDigits(set)) + Q(rest);
}

}  // namespace

// Reads the view from the buttons and the combo box at each call, so there is no second copy to
// keep in step. A button that is not found counts as not pressed.
Dvw5MarkRView TfmDVW5::MarkRView() const {
  Dvw5MarkRView v;
  const auto down = [this](const char* name) {
    const auto* b = findChild<QPushButton*>(QString::fromLatin1(name));
    return b != nullptr && b->isChecked();
  };
  v.share = down("spbDispShare");
  // The first checked button in this order decides. With none checked the order is kNinki, so
  // spbNinki itself need not be asked.
  v.order = down("spbUmaban")  ? Dvw5MarkRView::kUmaban
            : down("spbOther") ? Dvw5MarkRView::kOther
            : down("spbChaku") ? Dvw5MarkRView::kChaku
                               : Dvw5MarkRView::kNinki;
  v.markSet = Dvw5Screen::ShownMarkSet(cbxSelDispMarkItem_->currentIndex());
  return v;
}

// Connects the grids with the functions that supply their cells and with their click handlers,
// then builds the pop-ups and the formation tools. The cell functions look the item up in the
// column list at each call, so a changed list takes effect without connecting anything again.
void TfmDVW5::InstallGridCells() {
  // One delegate serves all five grids. A view does not take ownership of its delegate, so the
  // window is made its parent.
  auto* delegate = new Dvw5CellDelegate(this);
  for (QTableView* g : {dgRace_, dgBamei_, dgMarkR_, dgMarkG_, dgOdds_})
    g->setItemDelegate(delegate);
  SetGridCells(
      bameiModel_, bameiCells_, {},
      [this](int c, int r) {
        // Rows count from 0 and horse numbers from 1: row 0 is horse 1. dgBameiDblClick makes the
        // same step back from row to horse.
        return Dvw5BameiCell(*screen_, Dvw5ColumnItem(screen_->BameiColumns, c), r + 1);
      },
      [this](int c) {
        Dvw5Text t{Dvw5BameiHeader(Dvw5ColumnItem(screen_->BameiColumns, c)), 0xFFFFFF, 0x800000};
        return t;
      });
  dgBamei_->setProperty("alwaysFramed", true);
  SetGridCells(
      raceModel_, raceCells_, {},
      [this](int c, int r) {
        return Dvw5RaceCell(*screen_, Dvw5ColumnItem(screen_->RaceColumns, c), r);
      },
      [this](int c) { return Dvw5RaceHeaderCell(Dvw5ColumnItem(screen_->RaceColumns, c)); });
  SetGridCells(
      oddsModel_, oddsCells_, {},
      [this](int c, int r) {
        // The ticket side marks repeated rows in manual mode.
        return tickets_->odds().OddsCell(Dvw5ColumnItem(screen_->OddsColumns, c), r);
      },
      [this](int c) { return Dvw5OddsHeader(*screen_, Dvw5ColumnItem(screen_->OddsColumns, c)); });
  SetGridCells(
      markRModel_, markRCells_, [] { return kDvw5MarkRRows - 1; },
      [this](int c, int r) { return MarkRCell(c, r); },
      [this](int c) { return Dvw5MarkRHeader(*screen_, c); });
  SetGridCells(
      markGModel_, markGCells_, [this] { return static_cast<int>(screen_->MarkGList.size()); },
      [this](int c, int r) {
        Dvw5Text t = Dvw5MarkGCell(*screen_, Dvw5ColumnItem(screen_->MarkGColumns, c), r);
        // Set after the cell is built, so the break between legs replaces whatever lineBelow the
        // cell brought along.
        t.lineBelow = Dvw5MarkGLegBreak(*screen_, r);
        return t;
      },
      [this](int c) {
        return Dvw5MarkGHeader(*screen_, Dvw5ColumnItem(screen_->MarkGColumns, c));
      });

  connect(dgRace_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { dgRaceDblClick(i.column(), i.row()); });
  connect(dgBamei_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { dgBameiDblClick(i.column(), i.row()); });
  connect(dgMarkG_, &QTableView::clicked, this,
          [this](const QModelIndex& i) { dgMarkGClick(i.column(), i.row()); });
  // A double click sends `clicked` for its first click, so dgMarkGClick has already run, with its
  // change of leg and any toggle, when dgMarkGDblClick starts.
  connect(dgMarkG_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { dgMarkGDblClick(i.column(), i.row()); });
  dgMarkG_->horizontalHeader()->setSectionsClickable(true);
  connect(dgMarkG_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { dgMarkGHeaderClick(c); });
  // The right button on the selection grid: pmMarkR with the leg commands
  // of the column's leg.
  dgMarkR_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(dgMarkR_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const int column = dgMarkR_->columnAt(at.x());
    // Two columns belong to each leg after column 0: columns 1 and 2 give leg 0, 9 and 10 give leg
    // 4. The test for column >= 1 is needed because (0 - 1) / 2 is 0 in C++ and would make column
    // 0 part of the first leg. PopupMarkR turns legs beyond the last into -1.
    PopupMarkR(dgMarkR_->viewport()->mapToGlobal(at), column >= 1 ? (column - 1) / 2 : -1);
  });
  connect(cbxSelDispMarkItem_, &QComboBox::currentIndexChanged, this, [this] {
    // Choosing a mark set also presses spbOther, which MarkRView reads as kOther unless spbUmaban
    // is checked as well.
    if (auto* other = findChild<QPushButton*>(QStringLiteral("spbOther"))) other->setChecked(true);
    dgMarkR_->viewport()->update();
  });

  // Has to come before the table below, which finds the menu commands by object name. A command
  // not found leaves its button without the Shift + right click.
  BuildMarkMenus();
  const std::pair<const char*, QAction*> shifted[] = {
      {"spbNinki", findChild<QAction*>(QStringLiteral("pmMarkNinki"))},
      {"spbChaku", findChild<QAction*>(QStringLiteral("pmMarkChaku"))}};
  for (const auto& [name, command] : shifted) {
    auto* b = findChild<QPushButton*>(QString::fromLatin1(name));
    if (b == nullptr || command == nullptr) continue;
    QAction* run = command;
    // The button owns the filter and takes it along when deleted. Triggering the action runs the
    // same code as choosing it in the menu.
    b->installEventFilter(new ShiftRightClick(b, [run] { run->trigger(); }));
  }
  // The formation text's copy beside it.
  if (plFormation_ != nullptr && plFormation_->layout() != nullptr) {
    auto* copy = new QPushButton(Q(u8"コピー"), plFormation_);
    copy->setObjectName(QStringLiteral("spbW5CopyFormation"));
    // Without a focus policy a click on the button leaves the keyboard focus, and so the focus
    // frame of a grid, where it was.
    copy->setFocusPolicy(Qt::NoFocus);
    copy->setToolTip(Q(u8"フォーメーションをクリップボードにコピーする"));
    connect(copy, &QPushButton::clicked, this, [this] { spbW5CopyFormationClick(); });
    plFormation_->layout()->addWidget(copy);
    // cbxAddCont: a horse mark beside each number of the formation text.
    auto* marks = new QComboBox(plFormation_);
    marks->setObjectName(QStringLiteral("cbxAddCont"));
    marks->addItem(Q(u8"(馬印なし)"));
    for (int n = 1; n <= 8; ++n) marks->addItem(Q(u8"馬印") + ToQString(ZenkakuDigits(n)));
    // Connected after the items are added: the first item moves the index of an empty combo box
    // from -1 to 0, which would already call SelectionChanged here. Index 0 means no mark and n
    // means set n; the max turns -1 into 0.
    connect(marks, &QComboBox::currentIndexChanged, this, [this](int index) {
      screen_->FormationMarkSet = std::max(0, index);
      SelectionChanged();
    });
    plFormation_->layout()->addWidget(marks);
  }
}

// Builds both pop-ups once. Each command changes the selection in the screen object and then calls
// SelectionChanged, some only when the screen reports a change. The commands hold a reference to
// *screen_, so that object has to outlive the menus.
void TfmDVW5::BuildMarkMenus() {
  Dvw5Screen& s = *screen_;
  const auto changed = [this](bool done) {
    if (done) SelectionChanged();
  };
  pmMarkR_ = new QMenu(this);
  pmMarkR_->setObjectName(QStringLiteral("pmMarkR"));
  AddNamedItem(pmMarkR_, "pmClearAllMark", Q(u8"全ての選択状態をクリアする"),
               [&s, changed] { changed(s.ClearAllMarks()); });
  QMenu* legs = pmMarkR_->addMenu(Q(u8"指定したレースの全馬を選択する"));
  // One object name per leg, so kW5Legs must not exceed the five names here.
  const char* const kLegItems[] = {"pmSetAllMark", "N11", "N12", "N13", "N14"};
  for (int leg = 0; leg < kW5Legs; ++leg) {
    AddNamedItem(legs, kLegItems[leg],
                 Q(u8"第") + ToQString(ZenkakuDigits(leg + 1)) + Q(u8"レース"),
                 [&s, changed, leg] { changed(s.SetAllMarksOfLeg(leg)); });
  }
  pmAllMarkThisRace_ = AddNamedItem(pmMarkR_, "pmAllMarkThisRace",
                                    Q(u8"このレースの全馬を選択する"), [this, &s, changed] {
                                      // The leg is read when the command runs, not when the menu
                                      // is built, because PopupMarkR sets it anew for each pop-up.
                                      // -1 means no leg, and the command then does nothing.
                                      if (markRMenuLeg_ >= 0)
                                        changed(s.SetAllMarksOfLeg(markRMenuLeg_));
                                    });
  pmAllClearThisRace_ =
      AddNamedItem(pmMarkR_, "pmAllClearThisRace", Q(u8"このレースの全馬の選択をクリアする"),
                   [this, &s, changed] {
                     if (markRMenuLeg_ >= 0) changed(s.ClearMarksOfLeg(markRMenuLeg_));
                   });
  pmMarkR_->addSeparator();
  // Used for both pop-ups, hence the menu parameter. The tag is copied into the command, since the
  // parameters are gone when it runs.
  const auto range = [&](QMenu* m, const char* name, const char8_t* caption, int tag) {
    AddNamedItem(m, name, Q(caption), [this, &s, tag] {
      s.MarkRange(tag);
      SelectionChanged();
    });
  };
  range(pmMarkR_, "pmMarkNinki", u8"各レースの１番人気を選択する", 11);
  range(pmMarkR_, "N7", u8"各レースの１～２番人気を選択する", 12);
  range(pmMarkR_, "N8", u8"各レースの１～３番人気を選択する", 13);
  range(pmMarkR_, "pmMarkChaku", u8"各レースの１着馬を選択する(的中組み合わせ)", 111);
  range(pmMarkR_, "N4", u8"各レースの１～２着馬を選択する", 112);
  AddNamedItem(pmMarkR_, "pmUpperShareMark", Q(u8"オッズ上位・頭数指定選択..."), [this, &s] {
    std::string input = "10";
    if (!Dialogs().InputText(SJ(u8"オッズ上位・頭数指定選択"),
                             SJ(u8"全体のオッズ順で、上位から指定した頭数分選択します(ただし、"
                                u8"最低１レース１頭以上)"),
                             &input))
      return;
    // The typed text goes to MarkUpperShare as it is; a false answer leaves the display untouched.
    // A cancelled dialog has already returned above.
    if (s.MarkUpperShare(input)) SelectionChanged();
  });
  pmMarkR_->addSeparator();
  // Created without a caption, like the submenu after it, because both name the shown mark set and
  // are given their texts each time the menu opens.
  pmMarkAllUMark_ = AddNamedItem(pmMarkR_, "pmMarkAllUMark", QString(), [this, &s] {
    s.MarkAllUmaMark(0, cbxSelDispMarkItem_->currentIndex());
    SelectionChanged();
  });
  pmMarkThisUMark_ = pmMarkR_->addMenu(QString());
  pmMarkThisUMark_->setObjectName(QStringLiteral("pmMarkThisUMark"));
  QMenu* bySet = pmMarkR_->addMenu(Q(u8"馬印の種類を指定して選択する"));
  const char* const kSetItems[] = {"N52", "N53", "N54", "N55", "N56", "N57", "N58", "N59"};
  for (int set = 1; set <= 8; ++set) {
    AddNamedItem(bySet, kSetItems[set - 1],
                 UmaMarkCaption(set, u8"] が設定されている馬を選択する( [消] 以外)"),
                 [this, &s, set] {
                   s.MarkAllUmaMark(set, cbxSelDispMarkItem_->currentIndex());
                   SelectionChanged();
                 });
  }
  // Fits the menu to the leg under the pointer and to the set chosen in the combo box just before
  // it appears. markRMenuLeg_ must therefore be set before the pop-up is opened.
  connect(pmMarkR_, &QMenu::aboutToShow, this, [this] {
    const bool inLeg = markRMenuLeg_ >= 0;
    pmAllMarkThisRace_->setVisible(inLeg);
    pmAllClearThisRace_->setVisible(inLeg);
    const int set = Dvw5Screen::ShownMarkSet(cbxSelDispMarkItem_->currentIndex());
    pmMarkAllUMark_->setText(UmaMarkCaption(set, u8"] が設定されている馬を選択する( [消] 以外)"));
    pmMarkThisUMark_->setTitle(
        UmaMarkCaption(set, u8"] に指定した馬印が設定されている馬を選択する"));
    FillMarkPaletteMenu(pmMarkThisUMark_, set);
  });

  pmMarkG_ = new QMenu(this);
  pmMarkG_->setObjectName(QStringLiteral("pmMarkG"));
  const auto rangeG = [&](const char* name, const char8_t* caption, int tag) {
    AddNamedItem(pmMarkG_, name, Q(caption), [this, &s, tag] {
      // The cursor row is passed counting from 1, with 0 for no current row: the first row goes in
      // as 1. It is read when the command runs, so it follows the cursor.
      s.MarkGRange(tag,
                   dgMarkG_->currentIndex().isValid() ? dgMarkG_->currentIndex().row() + 1 : 0);
      SelectionChanged();
    });
  };
  rangeG("pmUpperMarkG", u8"先頭からカーソル行までの馬を選択する", 10);
  rangeG("pmLowerMarkG", u8"カーソル行から最後までの馬を選択する", 11);
  rangeG("pmUpperTopMarkG",
         u8"先頭からカーソル行までの馬を選択し、選択のないレースは最上位の馬を選択する", 12);
  pmMarkG_->addSeparator();
  rangeG("N124", u8"先頭からカーソル行までの馬の選択を解除する", 0);
  rangeG("N123", u8"カーソル行から最後までの馬の選択を解除する", 1);
  pmMarkG_->addSeparator();
  range(pmMarkG_, "N118", u8"各レースの１着馬を選択する(的中組み合わせ)", 111);
  AddNamedItem(pmMarkG_, "N99", Q(u8"全ての選択状態をクリアする"),
               [&s, changed] { changed(s.ClearAllMarks()); });
}

// Replaces the entries with the palette of `set`. It runs at each opening of pmMarkR, so the old
// entries must go first or they would pile up.
void TfmDVW5::FillMarkPaletteMenu(QMenu* menu, int set) {
  for (QAction* a : menu->actions()) {
    menu->removeAction(a);
    // Removing an action does not delete it. The deletion waits for the event loop, so an action
    // still being handled is not destroyed under its caller.
    a->deleteLater();
  }
  // The palette in columns: the item of every index mod 16 = 15 starts one.
  const int count = std::min(UmaMarkCount(set), 100);
  std::vector<MenuColumnItem> items;
  // The tag packs both numbers: set 3 with palette index 2 gives 203, where tag % 100 is the set
  // and tag / 100 the index. As the break falls on index 15, 31 and so on, the first column holds
  // 15 entries and the full ones after it 16.
  for (int i = 0; i < count; ++i) items.push_back({ToQString(UmaMarkText(set, i)), set + 100 * i, i % 16 == 15});
  AddMenuColumns(menu, QStringLiteral("pmMarkThisUMark"), items, [this](int tag) {
    screen_->MarkThisUmaMark(tag, cbxSelDispMarkItem_->currentIndex());
    SelectionChanged();
  });
}

void TfmDVW5::PopupMarkR(const QPoint& global, int leg) {
  // Any leg outside the range becomes -1, which hides the two commands for a single race.
  markRMenuLeg_ = leg >= 0 && leg < kW5Legs ? leg : -1;
  // popup() returns at once and the command runs later, so the leg is kept in a member and not in
  // a local variable.
  pmMarkR_->popup(global);
}

void TfmDVW5::spbGoGlobalClick() {
  // The list is built on the first visit or when it is empty; otherwise the existing rows stay,
  // and with them the order the user sorted them into.
  if (screen_->MarkGList.empty()) screen_->BuildMarkGRows();
  spbGlobalMode_->setChecked(true);
  ResetGrid(markGModel_);
  SizeColumns(dgMarkG_, Dvw5Grid::kMarkG, screen_->MarkGColumns);
}

void TfmDVW5::spbW5CopyFormationClick() {
  const std::string text = screen_->FormationText;
  // Blank text leaves the clipboard as it is. What gets copied is the untrimmed text plus a line
  // end.
  if (TrimView(text).empty()) return;
  CopyToClipboard(text + "\r\n");
}

void TfmDVW5::dgMarkGClick(int column, int row) {
  Dvw5Screen& s = *screen_;
  if (row < 0 || static_cast<size_t>(row) >= s.MarkGList.size()) return;
  const int entry = s.MarkGList[static_cast<size_t>(row)];
  // An entry is leg * 100 + horse number, with legs from 0: 312 is horse 12 of leg 3, the fourth
  // race.
  const int leg = entry / 100;
  const int horse = entry % 100;
  // The row's leg becomes current, its horse the runner grid's row.
  if (leg != s.CurrentLeg && s.ValidHorse(leg, horse)) s.SelectLeg(leg);
  // Comes after SelectLeg, so that the row count tested below is that of the new leg, and before
  // setCurrentIndex, because a model reset drops a view's current index.
  ResetGrid(bameiModel_);
  if (horse >= 1 && horse <= dgBamei_->model()->rowCount())
    dgBamei_->setCurrentIndex(dgBamei_->model()->index(horse - 1, 0));
  const int item = Dvw5ColumnItem(s.MarkGColumns, column);
  // Items 0 and 19 are the ones whose click toggles the horse. Elsewhere, or when ToggleHorse
  // refuses, a redraw is enough, as just the current leg may have changed.
  if ((item == 0 || item == 19) && s.ToggleHorse(leg, horse)) {
    SelectionChanged();
  } else {
    RedrawGrids();
  }
}

void TfmDVW5::dgMarkGHeaderClick(int column) {
  const int item = Dvw5ColumnItem(screen_->MarkGColumns, column);
  // A column that holds no item yields a number outside this range, and there is nothing to sort
  // by.
  if (item < 0 || item >= kDvw5ColumnEnd) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  screen_->SortMarkG(item);
  QApplication::restoreOverrideCursor();
  ResetGrid(markGModel_);
  dgMarkG_->horizontalHeader()->viewport()->update();
}

void TfmDVW5::spbDispDenClick() {
  // LegRaceIndex counts races from 1, so 7 becomes index 6 and a stored 0 becomes -1, which the
  // test below rejects. The clamp keeps the array access within the five legs.
  const int index =
      screen_->LegRaceIndex[static_cast<size_t>(std::clamp(screen_->CurrentLeg, 0, 4))] - 1;
  // menuPresence_ is a weak handle that expires with the race day menu. It has to be asked before
  // screen_->Menu is used, as the other handlers here do.
  if (menuPresence_.expired() || index < 0) return;
  screen_->Menu.OpenRaceCard(index, 0);
}

// Asks the results screen for the leg's race through the open request. Answer 1 shows a message
// that there are no results, 3 reloads the race day, and the others need nothing more.
void TfmDVW5::ShowResultsOfLeg(int leg) {
  const RaceTable* row = screen_->LegRow(leg);
  if (row == nullptr || menuPresence_.expired()) return;
  DispSeisekiOfCardReq req;
  req.raceKey = row->RaceKey;
  req.mmdd = row->Month + row->Day;
  req.postTime = row->PostTime;
  // A digit becomes its value, '7' giving 7; any other character becomes 0.
  req.dataKind = row->DataKind >= '0' && row->DataKind <= '9' ? row->DataKind - '0' : 0;
  TVLM& v = Vlm();
  const int answer = v.Screens().Call(req, Context());
  if (answer == 1) {
    v.messenger().Show(SJ(u8"確定成績データがありません"));
  } else if (answer == 3) {
    screen_->Menu.ReloadRaceDay();
  }
}

void TfmDVW5::dgRaceDblClick(int column, int row) {
  const int item = Dvw5ColumnItem(screen_->RaceColumns, column);
  const RaceTable* race = screen_->LegRow(row);
  if (race == nullptr || menuPresence_.expired()) return;
  // The item decides where the double click leads: the race card, the choice of a race mark, the
  // comment, or for all remaining items the results.
  if ((item >= 0 && item <= 6) || item == 17 || item == 21) {
    screen_->Menu.OpenCardByRaceNo(race->PlaceCode, race->RaceNo);
  } else if (item >= 7 && item <= 9) {
    // Items 7, 8 and 9 are race marks 1, 2 and 3, hence item - 6 here and item - 7 for the array
    // below. An empty answer leaves the old mark in place.
    const std::string mark = ChooseRaceMark(race->RaceKey.substr(0, 8), item - 6, false, false);
    if (mark.empty()) return;
    // LegRow gives a const row, so the mark is written to the race day menu's own row, found
    // through the index that counts from 1.
    RaceTable& own =
        screen_->Menu.Day
            .RaceRows[static_cast<size_t>(screen_->LegRaceIndex[static_cast<size_t>(row)] - 1)];
    std::string* marks[] = {&own.RaceMark1, &own.RaceMark2, &own.RaceMark3};
    *marks[item - 7] = mark;
    RedrawGrids();
  } else if (item == 16) {
    if (EditComment(race->RaceKey.substr(0, 8), race->ShortName, kEditRace) != 0) RedrawGrids();
  } else {
    ShowResultsOfLeg(row);
  }
}

// Items 8 and 9 open the jockey and the trainer, every other item the horse. A row without a
// runner line ends the call early.
void TfmDVW5::dgBameiDblClick(int column, int row) {
  const Dvw5Screen& s = *screen_;
  const int item = Dvw5ColumnItem(s.BameiColumns, column);
  const int leg = s.CurrentLeg;
  const int horse = row + 1;
  const std::string line = Dvw5RunnerLine(s, leg, horse);
  if (line.empty()) return;
  TVLM& v = Vlm();
  if (item == 8 || item == 9) {
    int code =
        StrToIntZ(card_runner::SeText(line, item == 8 ? jv::Se::KisyuCode : jv::Se::ChokyosiCode));
    if (item == 8) {
      const RaceTable* race = s.LegRow(leg);
      // A change of jockey takes precedence over the code in the runner line. -1 means no change;
      // a change to 0 does replace the code, and the check below then opens nothing.
      const int changed =
          race != nullptr ? s.ChangedJockeyCode(race->RaceKey.substr(0, 8), horse) : -1;
      if (changed >= 0) code = changed;
    }
    if (code <= 0) return;
    const KCRecord person = item == 8 ? v.GetKisi(code) : v.GetChok(code);
    if (item == 8) {
      DispKisiData(person, Context());
    } else {
      DispChokData(person, Context());
    }
    return;
  }
  DispUmaData(std::string(card_runner::SeText(line, card_runner::kHorseKeyField)), Context());
}

void TfmDVW5::dgMarkGDblClick(int column, int row) {
  const Dvw5Screen& s = *screen_;
  const int item = Dvw5ColumnItem(s.MarkGColumns, column);
  if (row < 0 || static_cast<size_t>(row) >= s.MarkGList.size()) return;
  const int entry = s.MarkGList[static_cast<size_t>(row)];
  const int leg = entry / 100;
  const int horse = entry % 100;
  // Items 3 to 8 and 18 lead to the horse, 9 to the results, and 1, 2, 10 to 17 and 19 to the race
  // card. Item 0 is in no group, as its clicks toggle the selection.
  if ((item >= 3 && item <= 8) || item == 18) {
    const std::string line = Dvw5RunnerLine(s, leg, horse);
    if (!line.empty())
      DispUmaData(std::string(card_runner::SeText(line, card_runner::kHorseKeyField)), Context());
  } else if (item == 9) {
    ShowResultsOfLeg(leg);
  } else if (item == 1 || item == 2 || (item >= 10 && item <= 17) || item == 19) {
    if (const RaceTable* race = s.LegRow(leg); race != nullptr && !menuPresence_.expired())
      screen_->Menu.OpenCardByRaceNo(race->PlaceCode, race->RaceNo);
  }
}

}  // namespace zelq
