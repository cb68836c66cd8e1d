// The condition dialog's page "買い目条件": the bet kind and buying style
// with the style menu "一覧選択▼", horses A and B, groups C, D and E, the
// ticket filters and the external index.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <vector>

#include "app/menu_models.h"
#include "app/ui/shared_menus.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_sr_choices.h"
#include "screens/simulation/ui/simx_srsimx_window.h"
#include "screens/simulation/ui/simx_srsimx_window_parts.h"

namespace zelq {

using namespace srsimx;

namespace {

// Builds the widgets of the bet page and connects them to the dialog's slots. BuildBetPage lays
// out the page and calls BuildHorse for A and B, BuildGroup for C, D and E, then BuildFilters and
// IndexChoice. A changed widget reports to Changed or BetLayoutChanged. The ranges are held by no
// widget: their "入力" buttons edit session_.Controls.ranges through a range dialog, and RefreshView
// then shows the result. The builders fill horses_ and groups_ and collect in indexControls_ the
// widgets tied to the external index. Signals are connected after a widget has its first contents,
// so that filling it does not call a slot on a half-built page.
const char* const kSxGroupSuffix[3] = {"C", "D", "E"};

// "Type01".."Type12": the item navy or white, the type in black on the
// check type's own colour 8 pixels right and 2 below the corner.
class SxCheckTypeDelegate : public QStyledItemDelegate {
 public:
  // The colours are read once, here, so a delegate that already exists does not follow a later
  // change of the check types. Type n is stored at index n - 1; entries outside 1 to 12 are
  // skipped, and a type that the list does not supply keeps the default Color.
  explicit SxCheckTypeDelegate(QObject* parent) : QStyledItemDelegate(parent) {
    for (const CheckTypeItem& item : KCCheckTypeItems({})) {
      if (item.type >= 1 && item.type <= 12)
        colours_[static_cast<size_t>(item.type - 1)] = item.color;
    }
  }

  // Draws the whole item itself without calling the base class, so the style adds no selection or
  // focus drawing of its own. The text stays black in both states because it stands on the type's
  // colour and not on the navy or white behind it.
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    p->fillRect(option.rect, selected ? QColor(0, 0, 128) : QColor(Qt::white));
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFontMetrics fm(option.font);
    // The coloured box is only as wide as the text, so the navy or white of the row stays visible
    // around it and still shows whether the item is selected.
    const QRect box(option.rect.left() + 8, option.rect.top() + 2, fm.horizontalAdvance(text),
                    fm.height());
    // The row number stands for the type: row 0 is type 1, row 11 is type 12. The list's items
    // must therefore stay in type order. The clamp keeps the array access in range, so a row 12
    // would be drawn in the colour of row 11.
    const size_t type = static_cast<size_t>(std::clamp(index.row(), 0, 11));
    p->fillRect(box, ToQColor(colours_[type]));
    p->setPen(Qt::black);
    p->setFont(option.font);
    p->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
  }

 private:
  std::array<Color, 12> colours_{};
};

// Puts widgets side by side in a new child of parent. The row's layout makes them children of the
// row, whatever parent they were created with, and the stretch at the end keeps them together on
// the left. The caller still has to add the returned row to a layout.
QWidget* SxRow(QWidget* parent, std::initializer_list<QWidget*> widgets) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : widgets) layout->addWidget(w);
  layout->addStretch(1);
  return row;
}

}  // namespace

// Only creates and connects; the lambdas below run later, on a click. That is why they may use
// large_, which this method does not create but which must exist by the time a button can be
// pressed.
void TfmSRSIMX::BuildBetPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  // The bet kind, the five style lists in one place, the menu and the multis.
  foType_ = Combo(
      page, "cbxFoType",
      {u8"連勝(馬連)", u8"ワイド", u8"単勝", u8"複勝", u8"枠連", u8"馬単", u8"３連複", u8"３連単"});
  // A combo box emits currentIndexChanged when its first item goes in, so the connection follows
  // the filling. The kind and the style go to BetLayoutChanged, the simpler controls below to
  // Changed.
  connect(foType_, &QComboBox::currentIndexChanged, this, &TfmSRSIMX::BetLayoutChanged);
  auto* kind = new QHBoxLayout;
  kind->addWidget(new QLabel(Q(u8"◆馬券"), page));
  kind->addWidget(foType_);
  kind->addWidget(new QLabel(Q(u8"◆買い方"), page));
  // One combo box for each style list, named cbxStyle0, cbxStyle1 and so on. The number in the
  // name is the list index that SimxStyleListItems takes, and also the index into styleBoxes_.
  for (int l = 0; l < kSimxStyleLists; ++l) {
    const std::string name = "cbxStyle" + std::to_string(l);
    styleBoxes_[static_cast<size_t>(l)] = Combo(page, name.c_str(), SimxStyleListItems(l));
    connect(styleBoxes_[static_cast<size_t>(l)], &QComboBox::currentIndexChanged, this,
            &TfmSRSIMX::BetLayoutChanged);
    kind->addWidget(styleBoxes_[static_cast<size_t>(l)]);
  }
  QPushButton* menuButton = Button(page, "spbStyleMenu", Q(u8"一覧選択▼"));
  styleMenu_ = new QMenu(this);
  styleMenu_->setObjectName(QStringLiteral("pmStyle"));
  // The bet types in their columns (the quinella and the trio start one).
  int columns = 1;
  // The columns are counted first because AddActionColumns creates all of them at once. Each break
  // starts one more column, so two breaks give 1 + 2 = 3.
  for (const SimxStyleMenuItem& item : SimxStyleMenu()) columns += item.breakColumn ? 1 : 0;
  const std::vector<QMenu*> columnMenus = AddActionColumns(styleMenu_, QStringLiteral("pmStyleColumn"), columns);
  size_t c = 0;
  for (const SimxStyleMenuItem& item : SimxStyleMenu()) {
    // Moves to the next column before the item is added, so an item marked with a break becomes
    // the first of its new column. The size test keeps c on the last column if there should be
    // fewer menus than breaks.
    if (item.breakColumn && c + 1 < columnMenus.size()) ++c;
    QMenu* column = columnMenus[c];
    // A negative tag marks a separator. It gets no action, and so neither a name nor a connection.
    if (item.tag < 0) {
      column->addSeparator();
      continue;
    }
    QAction* a = column->addAction(ToQString(item.caption));
    a->setObjectName(QStringLiteral("pmStyle%1").arg(item.tag));
    a->setData(item.tag);
    a->setCheckable(true);
    // The tag is copied so that the lambda holds a plain number and no reference to the menu item,
    // which need not live longer than the loop.
    const int tag = item.tag;
    connect(a, &QAction::triggered, this, [this, tag] { ChooseStyle(tag); });
  }
  connect(menuButton, &QPushButton::clicked, this, [this, menuButton] {
    // StyleMenu() is called at each click and not once at building, so that the ticks match the
    // controls at that moment. The point (0, height) is the button's lower left corner, which
    // makes the menu open directly beneath it.
    StyleMenu()->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
  });
  kind->addWidget(menuButton);
  multi_ = Check(page, "ckbMulti", Q(u8"マルチ"));
  multi3_ =
      Combo(page, "cbxMulti3", {u8"マルチ無し", u8"マルチ", u8"1-2着マルチ", u8"2-3着マルチ"});
  // Set before the connection below, so that choosing "2-3着マルチ" as the first state does not run
  // Changed while the page is still being built.
  multi3_->setCurrentIndex(3);
  connect(multi_, &QCheckBox::toggled, this, &TfmSRSIMX::Changed);
  connect(multi3_, &QComboBox::currentIndexChanged, this, &TfmSRSIMX::Changed);
  kind->addWidget(multi_);
  kind->addWidget(multi3_);
  kind->addStretch(1);
  layout->addLayout(kind);

  // The filters beside the horses rather than under the groups, so that the
  // page is no taller than a screen of 1000 lines leaves room for.
  auto* horses = new QHBoxLayout;
  horses->addWidget(BuildHorse(page, 0));
  horses->addWidget(BuildHorse(page, 1));
  // The top alignment lets the filter box keep its own height; without it the box would be
  // stretched to the height of the two horse boxes.
  horses->addWidget(BuildFilters(page), 0, Qt::AlignTop);
  horses->addStretch(1);
  layout->addLayout(horses);
  includeAB_ = Check(page, "ckbIncludeAB", Q(u8"Ａ－Ｂを含める"));
  abDouwaku_ = Check(page, "ckbABDouwaku", Q(u8"Ａ・Ｂ同枠のみ"));
  for (QCheckBox* b : {includeAB_, abDouwaku_})
    connect(b, &QCheckBox::toggled, this, &TfmSRSIMX::Changed);
  layout->addWidget(SxRow(page, {includeAB_, abDouwaku_}));

  auto* groups = new QHBoxLayout;
  // C and D get a common parent, so hiding or disabling groupCD_ reaches both at once, while E
  // remains a separate panel. Each group's own box is still reachable through groups_.
  groupCD_ = new QWidget(page);
  groupCD_->setObjectName(QStringLiteral("pnGroupCD"));
  auto* cd = new QHBoxLayout(groupCD_);
  cd->setContentsMargins(0, 0, 0, 0);
  cd->addWidget(BuildGroup(groupCD_, 0));
  cd->addWidget(BuildGroup(groupCD_, 1));
  groupE_ = BuildGroup(page, 2);
  groups->addWidget(groupCD_);
  groups->addWidget(groupE_);
  groups->addStretch(1);
  layout->addLayout(groups);
  cde_ = new QWidget(page);
  cde_->setObjectName(QStringLiteral("pnCDCombi"));
  auto* cdeRow = new QHBoxLayout(cde_);
  cdeRow->setContentsMargins(0, 0, 0, 0);
  // The order of these items gives each combination its index, so a new one cannot be put in
  // between without shifting the meaning of those after it.
  cdCombi_ = Combo(cde_, "cbxCDCombi",
                   {u8"C馬またはD馬またはE馬", u8"C馬かつD馬かつE馬", u8"C馬のみ", u8"D馬のみ",
                    u8"E馬のみ", u8"C馬かつ(D馬またはE馬)", u8"C馬または(D馬かつE馬)"});
  connect(cdCombi_, &QComboBox::currentIndexChanged, this, &TfmSRSIMX::Changed);
  cdeRow->addWidget(new QLabel(Q(u8"CDE馬群複合条件 / C(DE)選択時"), cde_));
  cdeRow->addWidget(cdCombi_);
  cdeRow->addStretch(1);
  layout->addWidget(cde_);
  // Index 1 is the bet page's copy of the external-index choice; index 0 belongs to the race page.
  layout->addWidget(IndexChoice(page, 1));
  layout->addStretch(1);
}

// Builds the box of one horse, h being 0 for A and 1 for B. The seven conditions are numbered by
// their place in stems, and cond and enabledByCond use the same numbers. Widget names are made
// from stem and letter: condition 5 of horse A gives ckbIndexRankA, lbIndexRankAValue and
// spbIndexRankAInput.
QWidget* TfmSRSIMX::BuildHorse(QWidget* page, int h) {
  HorseWidgets& w = horses_[static_cast<size_t>(h)];
  const std::string x = h == 0 ? "A" : "B";
  auto* box = new QGroupBox(h == 0 ? Q(u8"　◆ A馬　条件(AND)") : Q(u8"　◆ B馬　条件(AND)"), page);
  box->setObjectName(QString::fromStdString("pnHorse" + x));
  w.panel = box;
  auto* grid = new QGridLayout(box);
  const char* stems[7] = {"Ninki", "Odds", "Kisi", "Chok", "UMark", "IndexRank", "Index"};
  const char8_t* captions[7] = {u8"単勝人気範囲", u8"単勝オッズ範囲", u8"騎手の指定",
                                u8"調教師の指定", u8"馬印",           u8"指数順位範囲",
                                u8"指数範囲"};
  // All seven check boxes are made before any row is laid out, because the rows are not filled in
  // the order of the condition numbers.
  for (size_t b = 0; b < 7; ++b) {
    w.cond[b] = Check(box, ("ckb" + std::string(stems[b]) + x).c_str(), Q(captions[b]));
    connect(w.cond[b], &QCheckBox::toggled, this, &TfmSRSIMX::Changed);
  }
  // The lambdas below keep this reference after the method has returned. That works because it
  // refers to a member of the dialog, not to a local; assigning new contents to session_ leaves
  // the references valid.
  SimxBetRanges& r = session_.Controls.ranges;
  const size_t hh = static_cast<size_t>(h);
  // The four ranges: check, label, "入力".
  const struct {
    // cond is the number among the seven conditions, value the place among the four range labels.
    // They differ from the third range on: the index rank is condition 5 but label 2.
    size_t cond, value;
    std::function<bool(int)> ask;
  } ranges[] = {
      {0, 0,
       [&r, hh](int o) {
         return AskInts(r.ninkiLow[hh], r.ninkiHigh[hh], 1, 18, u8"人気", nullptr, o);
       }},
      {1, 1, [&r, hh](int o) { return InputRange(r.oddsLow[hh], r.oddsHigh[hh], o); }},
      {5, 2,
       [&r, hh](int o) {
         return AskInts(r.indexRankLow[hh], r.indexRankHigh[hh], 1, 18, u8"位", nullptr, o);
       }},
      {6, 3,
       [&r, hh](int o) {
         return AskInts(r.indexLow[hh], r.indexHigh[hh], 0, 999999, nullptr,
                        u8"指数の範囲を指定して下さい", o);
       }},
  };
  int row = 0;
  // The rows come out as popularity 0, odds 1, jockey 2, trainer 3, mark set 4, mark list 5, index
  // rank 6 and index 7, which leaves row 8 for the priority choice after the loop.
  for (const auto& range : ranges) {
    const std::string stem = stems[range.cond] + x;
    w.value[range.value] = Label(box, ("lb" + stem + "Value").c_str(), {});
    QPushButton* input = Button(box, ("spb" + stem + "Input").c_str(), Q(u8"入力"));
    // ask is copied into the lambda, since the table of ranges ends with this method.
    // WidgetsToControls runs first so that the controls are up to date when RefreshView shows them
    // again. If the dialog is cancelled, nothing is refreshed.
    connect(input, &QPushButton::clicked, this, [this, ask = range.ask] {
      WidgetsToControls();
      if (ask(large_->isChecked() ? 1 : 0)) RefreshView();
    });
    // Records which widgets belong to the condition, so that they can be enabled together with its
    // check box.
    w.enabledByCond[range.cond] = {w.value[range.value], input};
    grid->addWidget(w.cond[range.cond], row, 0);
    grid->addWidget(w.value[range.value], row, 1);
    grid->addWidget(input, row++, 2);
    // The people and the marks come after the odds.
    if (range.cond != 1) continue;
    for (int kind = 0; kind < 2; ++kind) {
      auto* name = new QComboBox(box);
      name->setObjectName(QString::fromStdString((kind == 0 ? "cbxKisi" : "cbxChok") + x));
      // The name can be typed as well as picked. For that reason the connection below uses
      // currentTextChanged, which also fires while typing; currentIndexChanged would miss a name
      // that is not in the list.
      name->setEditable(true);
      QPushButton* ref =
          Button(box, ((kind == 0 ? "spbKisiRef" : "spbChokRef") + x).c_str(), Q(u8"参照"));
      connect(ref, &QPushButton::clicked, this, [this, h, kind] { PeopleRef(h, kind); });
      connect(name, &QComboBox::currentTextChanged, this, &TfmSRSIMX::Changed);
      (kind == 0 ? w.kisi : w.chok) = name;
      w.enabledByCond[static_cast<size_t>(2 + kind)] = {name, ref};
      grid->addWidget(w.cond[static_cast<size_t>(2 + kind)], row, 0);
      grid->addWidget(name, row, 1);
      grid->addWidget(ref, row++, 2);
    }
    // windowFlag_ must have its value before the page is built, because it is used here to load
    // the mark lists. Entries 0 and 1 belong to horses A and B, entries 2 to 4 to the groups C, D
    // and E.
    const SimxMarkLists marks = LoadMarkLists(windowFlag_);
    w.markSet = Combo(box, ("cbxUMarkSet" + x).c_str(), marks.setItems);
    // Mark sets are numbered from 1 and combo items from 0, so set 3 is item 2; the lambda below
    // adds the 1 again. The item is set before that connection, so MarkSetChanged does not run
    // during building.
    w.markSet->setCurrentIndex(marks.sets[hh] - 1);
    w.marks = List(box, ("lbxUMark" + x).c_str(), marks.marks[hh]);
    w.marks->setMaximumHeight(90);
    MakeListSelectMenu(w.marks, [this] { Changed(); });
    connect(w.marks, &QListWidget::itemSelectionChanged, this, &TfmSRSIMX::Changed);
    connect(w.markSet, &QComboBox::currentIndexChanged, this,
            [this, h](int i) { MarkSetChanged(h, i + 1); });
    // Only the mark list is tied to the condition; the combo box that chooses the set is not part
    // of it.
    w.enabledByCond[4] = {w.marks};
    grid->addWidget(w.cond[4], row, 0);
    grid->addWidget(w.markSet, row, 1);
    // The list takes a row of its own across all three columns, hence the increment before it and
    // another after it.
    grid->addWidget(w.marks, ++row, 0, 1, 3);
    ++row;
  }
  w.selCond =
      Combo(box, ("cbxSelCond" + x).c_str(),
            {u8"最高人気馬", u8"最低人気馬", u8"内枠馬", u8"外枠馬", u8"高指数順位馬→高人気",
             u8"高指数順位馬→低人気", u8"低指数順位馬→高人気", u8"低指数順位馬→低人気"});
  w.selCond->setToolTip(Q(u8"複数の馬が該当したときに優先する条件"));
  connect(w.selCond, &QComboBox::currentIndexChanged, this, &TfmSRSIMX::Changed);
  grid->addWidget(new QLabel(Q(u8"該当馬優先条件"), box), row, 0);
  grid->addWidget(w.selCond, row, 1, 1, 2);
  // For the horses it is the two check boxes that join the index controls. Their labels and
  // buttons are already tied to those boxes through enabledByCond.
  indexControls_.insert(indexControls_.end(), {w.cond[5], w.cond[6]});
  return box;
}

// Builds the box of one group, g being 0 for C, 1 for D and 2 for E. The style box, the stacked
// pages, stems, captions and w.lists all use the same order, so one index means the same kind of
// condition in each of them. A new kind has to be entered at the same place everywhere.
QWidget* TfmSRSIMX::BuildGroup(QWidget* page, int g) {
  GroupWidgets& w = groups_[static_cast<size_t>(g)];
  const std::string x = kSxGroupSuffix[g];
  const char8_t* titles[3] = {u8"　◆ C馬群　条件", u8"　◆ Ｄ馬群　条件", u8"　◆ Ｅ馬群　条件"};
  auto* box = new QGroupBox(Q(titles[g]), page);
  box->setObjectName(QString::fromStdString("pnGroup" + x));
  w.panel = box;
  auto* layout = new QVBoxLayout(box);
  w.style = Combo(box, ("cbxHimoStyle" + x).c_str(),
                  {u8"単勝人気", u8"馬印", u8"馬番", u8"チェック騎手", u8"チェック調教師",
                   u8"指数順位", u8"性齢"});
  connect(w.style, &QComboBox::currentIndexChanged, this, &TfmSRSIMX::Changed);
  layout->addWidget(w.style);
  w.sub = new QStackedWidget(box);
  layout->addWidget(w.sub);
  const char* stems[kSxgCount] = {"Ninki", "UMark", "Umaban", "CKisi", "CChok", "IndexRank", "Sex"};
  const char8_t* captions[kSxgCount] = {u8"単勝人気指定", u8"馬印",           u8"馬番指定",
                                        u8"チェック騎手", u8"チェック調教師", u8"指数順位指定",
                                        u8"性齢指定"};
  const SimxMarkLists marks = LoadMarkLists(windowFlag_);
  for (int l = 0; l < kSxgCount; ++l) {
    auto* sub = new QWidget(w.sub);
    sub->setObjectName(QString::fromStdString("pn" + std::string(stems[l]) + x));
    auto* v = new QVBoxLayout(sub);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(Q(captions[l]), sub));
    // The marks come from the loaded mark lists, where the groups follow the two horses: C reads
    // entry 2, D entry 3 and E entry 4. The other lists have fixed items that are the same for
    // each group.
    const std::vector<std::string> items =
        l == kSxgUMark ? marks.marks[static_cast<size_t>(g + 2)] : SimxGroupListItems(l);
    const int columns = l == kSxgUMark                                       ? 4
                        : (l == kSxgCKisi || l == kSxgCChok || l == kSxgSex) ? 2
                                                                             : 1;
    QListWidget* list = List(sub, ("lbx" + std::string(stems[l]) + x).c_str(), items, columns);
    list->setMaximumHeight(170);
    // A view does not own its delegate, so the list is passed as parent and deletes it.
    if (l == kSxgCKisi || l == kSxgCChok) list->setItemDelegate(new SxCheckTypeDelegate(list));
    MakeListSelectMenu(list, [this] { Changed(); });
    connect(list, &QListWidget::itemSelectionChanged, this, &TfmSRSIMX::Changed);
    w.lists[static_cast<size_t>(l)] = list;
    if (l == kSxgUMark) {
      w.markSet = Combo(sub, ("cbxUMarkSet" + x).c_str(), marks.setItems);
      w.markSet->setCurrentIndex(marks.sets[static_cast<size_t>(g + 2)] - 1);
      // The set is reported under the group's number plus 2, the same numbering that BuildHorse
      // uses with 0 and 1.
      connect(w.markSet, &QComboBox::currentIndexChanged, this,
              [this, g](int i) { MarkSetChanged(g + 2, i + 1); });
      v->addWidget(w.markSet);
    }
    v->addWidget(list);
    if (l == kSxgUmaban) {
      w.wakuF = Check(sub, ("ckbWakuF" + x).c_str(), Q(u8"枠番で指定(8番まで)"));
      connect(w.wakuF, &QCheckBox::toggled, this, &TfmSRSIMX::Changed);
      v->addWidget(w.wakuF);
    }
    if (l == kSxgNinki || l == kSxgUMark || l == kSxgIndexRank) {
      QPushButton* all =
          Button(sub, ("spb" + std::string(stems[l]) + x + "All").c_str(), Q(u8"全選択"));
      QPushButton* none =
          Button(sub, ("spb" + std::string(stems[l]) + x + "None").c_str(), Q(u8"全解除"));
      // Changed is not called here, because a change of selection already makes the list emit
      // itemSelectionChanged, which is connected above.
      connect(all, &QPushButton::clicked, this, [list] { list->selectAll(); });
      connect(none, &QPushButton::clicked, this, [list] { list->clearSelection(); });
      v->addWidget(SxRow(sub, {all, none}));
    }
    // The whole page of the index rank joins the index controls, so its list and both of its
    // buttons follow together.
    if (l == kSxgIndexRank) indexControls_.push_back(sub);
    w.sub->addWidget(sub);
  }
  // The odds range stands below the stacked pages and not inside one, so it stays in view
  // whichever style is chosen.
  w.useOdds = Check(box, ("ckbUseOdds" + x).c_str(), Q(u8"単勝オッズ範囲"));
  w.odds = Label(box, ("lbOdds" + x + "Value").c_str(), {});
  w.oddsInput = Button(box, ("spbOdds" + x + "Input").c_str(), Q(u8"入力"));
  connect(w.useOdds, &QCheckBox::toggled, this, &TfmSRSIMX::Changed);
  const size_t gg = static_cast<size_t>(g);
  connect(w.oddsInput, &QPushButton::clicked, this, [this, gg] {
    // Same order as for the horses: read the widgets, ask, and refresh only if the dialog was
    // confirmed. The range is changed directly in the controls, so no widget signal would do the
    // refresh.
    WidgetsToControls();
    SimxBetRanges& r = session_.Controls.ranges;
    if (InputRange(r.groupOddsLow[gg], r.groupOddsHigh[gg], large_->isChecked() ? 1 : 0))
      RefreshView();
  });
  layout->addWidget(SxRow(box, {w.useOdds, w.odds, w.oddsInput}));
  return box;
}

QWidget* TfmSRSIMX::BuildFilters(QWidget* page) {
  auto* box = new QGroupBox(
      Q(u8" ◆オッズ・人気等フィルターを利用する(検索速度が低下します/特に合成オッズ)"), page);
  box->setObjectName(QStringLiteral("pnFilters"));
  auto* grid = new QGridLayout(box);
  // As the label beside it says, 0 does not mean no tickets but the full maximum of 816.
  rrTensu_ = Spin(box, "speRRTensu", 0, 816);
  connect(rrTensu_, &QSpinBox::valueChanged, this, &TfmSRSIMX::Changed);
  grid->addWidget(new QLabel(Q(u8"最大点数 順上位"), box), 0, 0);
  grid->addWidget(rrTensu_, 0, 1);
  grid->addWidget(new QLabel(Q(u8"点まで ( 0で最大816点 )"), box), 0, 2);
  const char* stems[4] = {"RROdds", "RRNinki", "RRIndexS", "GSOdds"};
  const char8_t* captions[4] = {u8"買い目のオッズ範囲", u8"買い目の人気範囲",
                                u8"買い目の外部指数和順位", u8"買い目全体の合成オッズの範囲"};
  SimxBetRanges& r = session_.Controls.ranges;
  // Held as a reference and not as a copy, so that the upper bound of the two dialogs below is the
  // ticket limit at the time of the click and not the one at building.
  const int& limit = session_.Controls.ticketLimit;
  const std::function<bool(int)> asks[4] = {
      [&r](int o) { return InputRange(r.rrOddsLow, r.rrOddsHigh, o); },
      [&r, &limit](int o) {
        return AskInts(r.rrNinkiLow, r.rrNinkiHigh, 1, limit, u8"人気", nullptr, o);
      },
      [&r, &limit](int o) {
        return AskInts(r.rrIndexSLow, r.rrIndexSHigh, 1, limit, u8"位", nullptr, o);
      },
      [&r](int o) { return InputRange(r.gsOddsLow, r.gsOddsHigh, o); },
  };
  for (size_t b = 0; b < 4; ++b) {
    rrFlags_[b] = Check(box, ("ckb" + std::string(stems[b])).c_str(), Q(captions[b]));
    rrValues_[b] = Label(box, ("lb" + std::string(stems[b]) + "Value").c_str(), {});
    QPushButton* input =
        Button(box, ("spb" + std::string(stems[b]) + "Input").c_str(), Q(u8"入力"));
    connect(rrFlags_[b], &QCheckBox::toggled, this, &TfmSRSIMX::Changed);
    connect(input, &QPushButton::clicked, this, [this, ask = asks[b]] {
      WidgetsToControls();
      if (ask(large_->isChecked() ? 1 : 0)) RefreshView();
    });
    // Row 0 holds the ticket count, so filter b goes to row b + 1: the odds to row 1, the combined
    // odds to row 4.
    const int row = 1 + static_cast<int>(b);
    grid->addWidget(rrFlags_[b], row, 0, 1, 2);
    grid->addWidget(rrValues_[b], row, 2);
    grid->addWidget(input, row, 3);
    // For the sum of index ranks the label and the button join the index controls, not the check
    // box.
    if (b == 2) indexControls_.insert(indexControls_.end(), {rrValues_[b], input});
  }
  grid->setColumnStretch(4, 1);
  return box;
}

}  // namespace zelq
