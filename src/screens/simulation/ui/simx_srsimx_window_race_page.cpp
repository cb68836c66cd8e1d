// The condition dialog's page "レース条件": the set lists, the race marks,
// the course group, distance and runner count, the favourites' odds, the
// deviation of win shares and the external-index race selection.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>

#include "app/ui/shared_menus.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_sr_choices.h"
#include "screens/racelist/ui/dlog_race_mark_delegate.h"
#include "screens/simulation/ui/simx_srsimx_window.h"
#include "screens/simulation/ui/simx_srsimx_window_parts.h"
#include "userdata/marks_state.h"

namespace zelq {

using namespace srsimx;

namespace {

// Builds the widgets of the race page and connects them to the dialog. BuildRacePage lays the
// selection lists out in columns and puts two blocks below them: BuildRaceRanges fills a grid with
// numeric conditions, and BuildIndexPanel makes the rows about the external index, using
// IndexChoice, which also serves the bet page. Most widgets simply report to Changed. Odds and
// index ranges are kept in session_.Race and only displayed in labels, so their buttons write
// there and then call RefreshView or Changed. The captions go into captions_, indexed by
// SxCaption, where they can be found for highlighting.
constexpr int kSxListHeight = 190;

// Runs parallel to SimxRaceLists(), one entry for each list in the same order. A null entry is a
// list without a caption of its own, standing under the list before it.
const char8_t* const kSxRaceListCaptions[kSxRaceListCount] = {
    u8"クラス(&C)", nullptr,  u8"場所(&P)",   u8"月(&M)",   u8"馬場(&B)", u8"重量(&V)",
    u8"世代(&X)",   u8"&R番", u8"コース(&Y)", u8"限定(&G)", u8"天候(&W)"};
// Also in the order of the lists. The second entry repeats kClass only to keep the places aligned;
// its caption is null, so the entry is not used to store one.
constexpr SxCaption kSxRaceListHighlights[kSxRaceListCount] = {
    SxCaption::kClass, SxCaption::kClass,  SxCaption::kPlace,    SxCaption::kMonth,
    SxCaption::kBaba,  SxCaption::kJuryo,  SxCaption::kShubetsu, SxCaption::kRaceNo,
    SxCaption::kTrack, SxCaption::kGentei, SxCaption::kTenko};

// List takes std::string items and converts them with ToQString, so the UTF-8 literals have to be
// brought into Shift-JIS first.
std::vector<std::string> SxItemsOf(const std::vector<const char8_t*>& items) {
  std::vector<std::string> out;
  for (const char8_t* s : items) out.push_back(detail::SjisFromU8(s));
  return out;
}

}  // namespace

// Every list is created and given its items before its selection signal is connected, so building
// the page does not report changes.
void TfmSRSIMX::BuildRacePage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto* lists = new QHBoxLayout;
  layout->addLayout(lists);
  const auto& specs = SimxRaceLists();
  // Keeps the column of the previous list, so that a list which starts no column of its own can be
  // added to it. The first list always has to start one, or this would still be null.
  QVBoxLayout* column = nullptr;
  for (size_t i = 0; i < specs.size(); ++i) {
    // The second class list and the weight rule sit under the list before.
    if (i != kSxSpecial && i != kSxJuryo) {
      column = new QVBoxLayout;
      lists->addLayout(column);
    }
    if (kSxRaceListCaptions[i] != nullptr) {
      // Skips the first three characters of the list's name and puts "lb" in front: a list called
      // lbxRMark1 would get a caption called lbRMark1. Each name in the specs must therefore have
      // a prefix of exactly three characters.
      const std::string name = std::string("lb") + (specs[i].name + 3);
      QLabel* caption = Label(page, name.c_str(), Q(kSxRaceListCaptions[i]));
      column->addWidget(caption);
      captions_[static_cast<size_t>(kSxRaceListHighlights[i])] = caption;
    }
    QListWidget* list = List(page, specs[i].name, SxItemsOf(specs[i].items));
    // The second class list shares its column with the list above it and is kept low for that
    // reason.
    list->setMaximumHeight(i == kSxSpecial ? 48 : kSxListHeight);
    list->setMaximumWidth(80);
    // Sends the list's events through the dialog's eventFilter before the list itself handles
    // them.
    list->installEventFilter(this);
    MakeListSelectMenu(list, [this] { Changed(); });
    connect(list, &QListWidget::itemSelectionChanged, this, &TfmSRSIMX::Changed);
    raceLists_[i] = list;
    column->addWidget(list);
  }

  // The race marks: any kind, then the kind chosen.
  const std::vector<RaceMarkListItem> marks = RaceMarkListItems();
  for (size_t k = 0; k < 2; ++k) {
    column = new QVBoxLayout;
    lists->addLayout(column);
    // Held as a plain QWidget because the head is a label for the first column and a combo box for
    // the second, and captions_ stores both alike.
    QWidget* head = nullptr;
    if (k == 0) {
      head = Label(page, "lbRMark1", Q(u8"全レース印"));
      captions_[static_cast<size_t>(SxCaption::kRMark1)] = head;
    } else {
      head = Combo(page, "cbxRMark2Kind", {u8"R印1", u8"R印2", u8"R印3"});
      // Combo does not switch this on as Label and Check do. Here the combo box also serves as a
      // caption, so it needs a background that can be coloured.
      head->setAutoFillBackground(true);
      connect(static_cast<QComboBox*>(head), &QComboBox::currentIndexChanged, this,
              &TfmSRSIMX::Changed);
      captions_[static_cast<size_t>(SxCaption::kRMark2Kind)] = head;
    }
    column->addWidget(head);
    QListWidget* list = List(page, k == 0 ? "lbxRMark1" : "lbxRMark2", {});
    // The delegate gets the address of percent_ and not its value, so a later change of the member
    // is visible to it without a new delegate.
    list->setItemDelegate(new RaceMarkItemDelegate(list, &percent_));
    for (const RaceMarkListItem& m : marks) {
      // An item created with the list as parent is appended to it by the constructor, so no
      // addItem follows. The colour travels with the item under its own role.
      auto* it = new QListWidgetItem(ToQString(m.text), list);
      it->setData(kRaceMarkColourRole, m.colour);
    }
    list->setMaximumHeight(kSxListHeight);
    list->setMaximumWidth(96);
    list->installEventFilter(this);
    MakeListSelectMenu(list, [this] { Changed(); });
    connect(list, &QListWidget::itemSelectionChanged, this, &TfmSRSIMX::Changed);
    rmarkLists_[k] = list;
    column->addWidget(list);
    QCheckBox* all = Check(page, k == 0 ? "ckbAllRMark1" : "ckbAllRMark2", Q(u8"全て"));
    connect(all, &QCheckBox::toggled, this, &TfmSRSIMX::Changed);
    // The "全て" box is entered among the captions too, under a key of its own beside that of the
    // column's head.
    captions_[static_cast<size_t>(k == 0 ? SxCaption::kAllRMark1 : SxCaption::kAllRMark2)] = all;
    column->addWidget(all);
  }
  lists->addStretch(1);

  // The index panel beside the ranges, so that the page is no taller than a
  // screen of 1000 lines leaves room for.
  auto* lower = new QHBoxLayout;
  auto* grid = new QGridLayout;
  lower->addLayout(grid);
  auto* side = new QVBoxLayout;
  lower->addLayout(side);
  lower->addStretch(1);
  layout->addLayout(lower);
  // Both builders only add to the layouts given to them, so grid and side must already be part of
  // the page's layout tree here.
  BuildRaceRanges(page, grid);
  BuildIndexPanel(page, side);
  side->addStretch(1);
  layout->addStretch(1);
}

// Fills the grid from the top, with row as the running row number: course group, distance, runner
// count, two rows of favourites' odds and the deviation. The last widget placed in a row moves row
// on.
void TfmSRSIMX::BuildRaceRanges(QWidget* page, QGridLayout* grid) {
  int row = 0;
  // The course group: "(指定無し)" and the groups by name.
  QLabel* cgCaption = Label(page, "lbCourseGroup", Q(u8"コースグループ"));
  captions_[static_cast<size_t>(SxCaption::kCourseGroup)] = cgCaption;
  QComboBox* cg = Combo(page, "cbxCourseGroup", {u8"(指定無し)"});
  // The groups follow "(指定無し)", so group n of the vector is item n + 1. They are copied in at
  // building, which means session_.Controls must already hold them by then.
  for (const CourseGroupItem& g : session_.Controls.courseGroups) cg->addItem(ToQString(g.name));
  connect(cg, &QComboBox::currentIndexChanged, this, &TfmSRSIMX::Changed);
  grid->addWidget(cgCaption, row, 0);
  grid->addWidget(cg, row++, 1, 1, 3);

  // Distance and runner count with "単一" and "全".
  struct Pair {
    const char* low;
    const char* high;
    int lo, hiMin, hiMax, step, allLow, allHigh;
  };
  QLabel* kyori = Label(page, "lbKyori", Q(u8"距離(&K)"));
  captions_[static_cast<size_t>(SxCaption::kKyori)] = kyori;
  QComboBox* tousu = Combo(page, "cbxTousuKind", {u8"頭数", u8"出走頭数"});
  tousu->setAutoFillBackground(true);
  captions_[static_cast<size_t>(SxCaption::kTousuKind)] = tousu;
  connect(tousu, &QComboBox::currentIndexChanged, this, &TfmSRSIMX::Changed);
  // Pairs each row's data with its head widget, a label for the distance and a combo box for the
  // runner count.
  const std::pair<QWidget*, Pair> pairs[] = {
      {kyori, {"speKyoriLow", "speKyoriHigh", 1000, 1000, 5000, 100, 1000, 5000}},
      {tousu, {"speTousuLow", "speTousuHigh", 1, 1, 18, 1, 1, 18}}};
  const char8_t* units[2][2] = {{u8"ｍ～", u8"ｍ"}, {u8"頭立～", u8"頭立"}};
  for (size_t k = 0; k < 2; ++k) {
    const Pair& p = pairs[k].second;
    QSpinBox* low = Spin(page, p.low, p.lo, k == 0 ? 5000 : 28, p.step);
    QSpinBox* high = Spin(page, p.high, p.hiMin, p.hiMax, p.step);
    const std::string stem = k == 0 ? "Kyori" : "Tousu";
    QPushButton* single = Button(page, ("spb" + stem + "Single").c_str(), Q(u8"単一"));
    QPushButton* all = Button(page, ("spb" + stem + "All").c_str(), Q(u8"全"));
    // Makes the range a single value by copying the lower box to the upper: with 1600 on the left,
    // 1600 to 1600. The change of the upper box reports itself, so Changed is not called here.
    connect(single, &QPushButton::clicked, this, [low, high] { high->setValue(low->value()); });
    // p is copied, since the table ends with this method. Changed runs after each of the two
    // steps; because the lower box goes first, a range of 1600 to 1800 passes through 1000 to 1800
    // before it becomes 1000 to 5000 and is never reversed on the way.
    connect(all, &QPushButton::clicked, this, [low, high, p] {
      low->setValue(p.allLow);
      high->setValue(p.allHigh);
    });
    for (QSpinBox* s : {low, high}) connect(s, &QSpinBox::valueChanged, this, &TfmSRSIMX::Changed);
    grid->addWidget(pairs[k].first, row, 0);
    grid->addWidget(low, row, 1);
    grid->addWidget(new QLabel(Q(units[k][0]), page), row, 2);
    grid->addWidget(high, row, 3);
    grid->addWidget(new QLabel(Q(units[k][1]), page), row, 4);
    grid->addWidget(single, row, 5);
    grid->addWidget(all, row++, 6);
  }

  // The two favourite positions' odds.
  for (size_t i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    QSpinBox* position = Spin(page, ("speONinki" + n).c_str(), 1, 28);
    connect(position, &QSpinBox::valueChanged, this, &TfmSRSIMX::Changed);
    QLabel* caption = Label(page, ("lbONinOdds" + n).c_str(), Q(u8"番人気のオッズ範囲"));
    captions_[static_cast<size_t>(i == 0 ? SxCaption::kONinOdds1 : SxCaption::kONinOdds2)] =
        caption;
    oNinOdds_[i] = Label(page, ("lbONinOddsValue" + n).c_str(), {});
    QPushButton* input = Button(page, ("spbONinOdds" + n + "Input").c_str(), Q(u8"入力"));
    QPushButton* all = Button(page, ("spbONinOdds" + n + "All").c_str(), Q(u8"全"));
    // The other widgets are read first, so that RefreshView shows their current state as well.
    // After a cancelled dialog nothing needs refreshing.
    connect(input, &QPushButton::clicked, this, [this, i] {
      WidgetsToControls();
      if (InputRange(session_.Race.ONinOddsLow[i], session_.Race.ONinOddsHigh[i],
                     large_->isChecked() ? 1 : 0))
        RefreshView();
    });
    // Each row's reset changes its own row only.
    connect(all, &QPushButton::clicked, this, [this, i] {
      // No input widget changes here, so no signal would follow; that is why Changed is called by
      // hand.
      session_.Race.ONinOddsLow[i] = 0;
      session_.Race.ONinOddsHigh[i] = 99999;
      Changed();
    });
    grid->addWidget(position, row, 0);
    grid->addWidget(caption, row, 1, 1, 2);
    grid->addWidget(oNinOdds_[i], row, 3, 1, 2);
    grid->addWidget(input, row, 5);
    grid->addWidget(all, row++, 6);
  }

  // The deviation of win shares.
  QCheckBox* tsd = Check(page, "ckbUseTSD", Q(u8"単勝シェアの標準偏差範囲の指定"));
  captions_[static_cast<size_t>(SxCaption::kUseTSD)] = tsd;
  QSpinBox* tsdLow = Spin(page, "speTSDLow", 0, 28);
  QSpinBox* tsdHigh = Spin(page, "speTSDHigh", 0, 100);
  connect(tsd, &QCheckBox::toggled, this, &TfmSRSIMX::Changed);
  for (QSpinBox* s : {tsdLow, tsdHigh})
    connect(s, &QSpinBox::valueChanged, this, &TfmSRSIMX::Changed);
  grid->addWidget(tsd, row, 0, 1, 2);
  // The two labels word the range as "from" and "below": with 5 and 10, a deviation of 5 is inside
  // and one of 10 is not.
  grid->addWidget(tsdLow, row, 2);
  grid->addWidget(new QLabel(Q(u8"以上～"), page), row, 3);
  grid->addWidget(tsdHigh, row, 4);
  grid->addWidget(new QLabel(Q(u8"未満"), page), row++, 5);
  // Columns 0 to 6 hold widgets; the empty column 7 takes the spare width so that they stay
  // together on the left.
  grid->setColumnStretch(7, 1);
}

// Makes one copy of the external-index choice and returns it for the caller to place. The race
// page passes 0 and gets names ending in "2", the bet page passes 1 and gets names without a
// number. Both copies report to the same slots, which receive the new value but no page number.
QWidget* TfmSRSIMX::IndexChoice(QWidget* page, int which) {
  auto* box = new QWidget(page);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  const std::string n = which == 0 ? "2" : "";
  useIndex_[static_cast<size_t>(which)] =
      Check(box, ("ckbUseIndex" + n).c_str(), Q(u8"外部指数を使う"));
  // The choices are read from Marks() once, while building, and before the connection below, so
  // that filling the box does not count as a choice by the user.
  indexBoxes_[static_cast<size_t>(which)] =
      Combo(box, ("cbxExtIndex" + n).c_str(), ExtIndexChoiceItems(Marks().ExtIndexList));
  QPushButton* number = Button(box, ("spbExtIndexNo" + n).c_str(), Q(u8"番号で選択"));
  row->addWidget(useIndex_[static_cast<size_t>(which)]);
  row->addWidget(indexBoxes_[static_cast<size_t>(which)], 1);
  row->addWidget(number);
  connect(useIndex_[static_cast<size_t>(which)], &QCheckBox::toggled, this,
          &TfmSRSIMX::UseIndexClicked);
  connect(indexBoxes_[static_cast<size_t>(which)], &QComboBox::currentIndexChanged, this,
          &TfmSRSIMX::IndexChosen);
  connect(number, &QPushButton::clicked, this, &TfmSRSIMX::AskIndexNumber);
  // The bet page's choice and button follow the box as the index controls do.
  if (which == 1) indexControls_.insert(indexControls_.end(), {indexBoxes_[1], number});
  return box;
}

void TfmSRSIMX::BuildIndexPanel(QWidget* page, QVBoxLayout* layout) {
  indexPanel_ = new QWidget(page);
  indexPanel_->setObjectName(QStringLiteral("pnIndexRace"));
  layout->addWidget(indexPanel_);
  auto* grid = new QGridLayout(indexPanel_);
  int row = 0;
  auto* title = Label(indexPanel_, "lbIndexRace",
                      Q(u8"－ 外部指数によるレースの選択 ( 指数は買い目条件と共通 ) －"));
  grid->addWidget(title, row++, 0, 1, 6);
  QWidget* choice = IndexChoice(indexPanel_, 0);
  // Must follow IndexChoice, which is what sets useIndex_[0].
  indexPanelCheck_ = useIndex_[0];
  grid->addWidget(choice, row++, 0, 1, 6);

  // One row: the rank (or position) spin, its caption, label, "入力" and "全".
  auto addRow = [&](const std::string& stem, QSpinBox* rank, const QString& caption,
                    SxCaption highlight, QLabel*& value, std::function<bool(int)> ask,
                    std::function<void()> all) {
    // Everything in the row is named from stem: "IndexV2" gives lbIndexV2, lbIndexV2Value,
    // spbIndexV2Input and spbIndexV2All.
    QLabel* cap = Label(indexPanel_, ("lb" + stem).c_str(), caption);
    captions_[static_cast<size_t>(highlight)] = cap;
    // value is a reference to the member that keeps the label, so the assignment stores it there
    // for later updates.
    value = Label(indexPanel_, ("lb" + stem + "Value").c_str(), {});
    QPushButton* input = Button(indexPanel_, ("spb" + stem + "Input").c_str(), Q(u8"入力"));
    QPushButton* reset = Button(indexPanel_, ("spb" + stem + "All").c_str(), Q(u8"全"));
    connect(rank, &QSpinBox::valueChanged, this, &TfmSRSIMX::Changed);
    // ask and all are copied into the lambdas. addRow itself captures its surroundings by
    // reference and can only be used within this method.
    connect(input, &QPushButton::clicked, this, [this, ask] {
      WidgetsToControls();
      if (ask(large_->isChecked() ? 1 : 0)) RefreshView();
    });
    connect(reset, &QPushButton::clicked, this, [this, all] {
      all();
      Changed();
    });
    grid->addWidget(new QLabel(Q(u8"指数順位"), indexPanel_), row, 0);
    grid->addWidget(rank, row, 1);
    grid->addWidget(cap, row, 2);
    grid->addWidget(value, row, 3);
    grid->addWidget(input, row, 4);
    grid->addWidget(reset, row++, 5);
  };
  // The row functions keep this reference after the method returns. It refers to the dialog's own
  // record, so they read and write the values as they are at the click.
  TSrSimxRace& r = session_.Race;
  // The highlight is found by adding i to kIndexV1, so i = 2 is the third enumerator from there.
  // The three must stay next to each other in SxCaption.
  for (size_t i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    addRow(
        "IndexV" + n, Spin(indexPanel_, ("speIndexRankV" + n).c_str(), 1, 18), Q(u8"位の指数範囲"),
        static_cast<SxCaption>(static_cast<int>(SxCaption::kIndexV1) + static_cast<int>(i)),
        indexV_[i],
        [&r, i](int option) {
          return AskIntField(r.IndexVLow[i], r.IndexVHigh[i], 0, 999999,
                             u8"指数の範囲を指定して下さい", option);
        },
        [&r, i] {
          // The reset writes the same limits the dialog above allows, so "全" stands for the widest
          // range that can be entered. The other rows with whole numbers do likewise.
          r.IndexVLow[i] = 0;
          r.IndexVHigh[i] = 999999;
        });
  }
  // Here the range is one of popularity, from 1 to 18, so the reset goes to 1 and not to 0 as for
  // the index values.
  for (size_t i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    addRow(
        "IndexN" + n, Spin(indexPanel_, ("speIndexRankN" + n).c_str(), 1, 18), Q(u8"位の人気範囲"),
        i == 0 ? SxCaption::kIndexN1 : SxCaption::kIndexN2, indexN_[i],
        [&r, i](int option) {
          return AskIntField(r.IndexNLow[i], r.IndexNHigh[i], 1, 18, u8"人気の範囲を指定して下さい",
                             option);
        },
        [&r, i] {
          r.IndexNLow[i] = 1;
          r.IndexNHigh[i] = 18;
        });
  }
  // Odds go through InputRange like the other odds ranges and not through AskIntField; the reset
  // gives 0 to 99999, as for the favourites' odds.
  addRow(
      "IndexO", Spin(indexPanel_, "speIndexRankO", 1, 18), Q(u8"位のオッズ範囲"),
      SxCaption::kIndexO, indexO_,
      [&r](int option) { return InputRange(r.IndexOLow, r.IndexOHigh, option); },
      [&r] {
        r.IndexOLow = 0;
        r.IndexOHigh = 99999;
      });
  // The reverse of the IndexN rows: the box chooses a position among the favourites, and the range
  // limits the index rank of that horse.
  addRow(
      "IndexNN", Spin(indexPanel_, "speNinkiNN", 1, 28), Q(u8"番人気の指数順位の範囲"),
      SxCaption::kIndexNN, indexNN_,
      [&r](int option) {
        return AskIntField(r.IndexNNLow, r.IndexNNHigh, 1, 18, u8"順位の範囲を指定して下さい",
                           option);
      },
      [&r] {
        r.IndexNNLow = 1;
        r.IndexNNHigh = 18;
      });
  // Column 6 lies beyond the last widget and takes the spare width.
  grid->setColumnStretch(6, 1);
}

}  // namespace zelq
