/*
 * Shows one race's result and payouts in a child window, working on copies of the race card's
 * data. OpenResultPayoutWindow fills a new window's header, odds, arrival rows, going and weather,
 * and only then calls ShowResult, which sets the labels and runs FillRows for the grid and
 * LayoutGrid for the sizes. The cell, lap and payout texts come from the functions of
 * tsei_texts.h; the code here adds marks, colours, fonts and widths. Refresh messages and the
 * developer's standard time run FillRows again on the same copies, so nothing but marks, checks
 * and settings can change after opening.
 */
#include "screens/results/quick/ui/tsei_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/enlarge_switches.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/file_chooser.h"
#include "foundation/finish_codes.h"
#include "foundation/form_broadcast.h"
#include "foundation/mark_colors.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/output_files.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_times.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/simple_input_dialogs.h"
#include "foundation/weekdays.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_check_colors.h"
#include "screens/results/race/results_grid_output_file.h"
#include "screens/results/race/results_loader.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_standard_time_entry.h"
#include "screens/results/quick/tsei_texts.h"
#include "screens/results/race/ui/results_lap_strip_view.h"
#include "store/store_state.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

constexpr int kTseiImage = 4;
constexpr int kTseiScreenNo = 7;  // its "拡大" switch: app/enlarge_switches.h

// `chars` is the column's width in half-width characters; LayoutGrid turns it into pixels.
struct TseiColumn {
  const char8_t* title;
  int chars;
};
// The position in this table is the column number, and FillRows, LayoutGrid and the mark delegate
// use those numbers as literals (3 marks, 4 name, 5 check type, 13 odds). Moving or inserting a
// column means changing them all, and the order of `cells` in FillRows too.
constexpr TseiColumn kTseiColumns[] = {
    {u8"着", 2},     {u8"枠", 2},          {u8"馬", 2},    {u8"印", 2},     {u8"    馬 名", 19},
    {u8"Ｃ", 2},     {u8"タイム", 6},      {u8"着差", 6},  {u8"性齢", 4},   {u8"  騎手", 8},
    {u8"斤量", 4},   {u8"    調教師", 12}, {u8"人", 2},    {u8"オッズ", 6}, {u8"通過順", 12},
    {u8"馬体重", 7}, {u8"種牡馬", 14},     {u8"馬主", 14},
};
constexpr int kTseiColumnCount = static_cast<int>(std::size(kTseiColumns));

// Colours hold blue in the high byte and red in the low one: 0xFF0000 is blue and 0x0000FF is red.
constexpr Color kTseiMaroon = 0x000080, kTseiBlue = 0xFF0000, kTseiRed = 0x0000FF,
                kTseiSilver = 0xC0C0C0, kTseiWhite = 0xFFFFFF;

// "印": the marks of the sets in use side by side, each in its set's
// colour, with a line between them.
class TseiMarkDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Draws from the two lists FillRows stores in the item, the marks under UserRole and their
  // colours under UserRole + 1. The item's own display text is not painted.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QStringList marks = index.data(Qt::UserRole).toStringList();
    const QVariantList colours = index.data(Qt::UserRole + 1).toList();
    painter->save();
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>().color().isValid()
                                       ? index.data(Qt::BackgroundRole).value<QBrush>()
                                       : option.palette.base());
    // An equal share for each mark, rounded down: three marks in a 58-pixel cell get 19 pixels
    // each and one pixel stays free at the right. Without marks the division by zero is avoided.
    const int width = marks.isEmpty() ? 0 : option.rect.width() / static_cast<int>(marks.size());
    for (qsizetype i = 0; i < marks.size(); ++i) {
      const QRect cell(option.rect.left() + static_cast<int>(i) * width, option.rect.top(), width,
                       option.rect.height());
      painter->setPen(i < colours.size() ? colours[i].value<QColor>() : QColor(Qt::black));
      painter->drawText(cell, Qt::AlignCenter, marks[i]);
      // The line is the left edge of each piece after the first, so three marks have two lines
      // between them.
      if (i > 0) {
        painter->setPen(QColor(Qt::lightGray));
        painter->drawLine(cell.topLeft(), cell.bottomLeft());
      }
    }
    painter->restore();
  }
};

}  // namespace

// Builds the widgets only. The race's data is assigned to the members after construction, so no
// race text can be set before ShowResult.
TfmTsei::TfmTsei(QWidget* parent) : ScreenWindow("fmTsei", parent) {
  setWindowTitle(Q(u8"レース結果・払い戻し"));
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(4, 4, 4, 4);
  auto* head = new QHBoxLayout;
  date_ = NamedLabel(body, "lbDate");
  meeting_ = NamedLabel(body, "lbKaisai");
  postTime_ = NamedLabel(body, "lbTime");
  raceNo_ = NamedLabel(body, "lbRaceNo");
  title_ = NamedLabel(body, "lbTitle");
  class_ = NamedLabel(body, "lbClass");
  distance_ = NamedLabel(body, "lbDistance");
  // A label leaves its background unpainted by default; without this the turf colour ShowResult
  // puts into the palette would not show.
  distance_->setAutoFillBackground(true);
  count_ = NamedLabel(body, "lbTosu");
  going_ = NamedLabel(body, "lbBaba");
  weather_ = NamedLabel(body, "lbTenko");
  for (QLabel* l :
       {date_, meeting_, postTime_, raceNo_, title_, class_, distance_, count_, going_, weather_}) {
    head->addWidget(l);
  }
  head->addStretch();
  top->addLayout(head);

  grid_ = new QTableWidget(body);
  grid_->setObjectName("sgTsei");
  grid_->setColumnCount(kTseiColumnCount);
  QStringList titles;
  for (const TseiColumn& c : kTseiColumns) titles << Q(c.title);
  grid_->setHorizontalHeaderLabels(titles);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setContextMenuPolicy(Qt::NoContextMenu);
  // The grid does not take ownership of a delegate, so the grid is made its parent and deletes it.
  grid_->setItemDelegateForColumn(3, new TseiMarkDelegate(grid_));
  top->addWidget(grid_, 1);

  auto* laps = new QGridLayout;
  lap_ = new LapStripView(body);
  lap_->setObjectName("pbLap");
  laps->addWidget(new QLabel(QStringLiteral("LAP"), body), 0, 0);
  laps->addWidget(lap_, 0, 1, 1, 3);
  pass_ = NamedLabel(body, "lbTuka");
  last_ = NamedLabel(body, "lbAgari");
  average_ = NamedLabel(body, "lbAve");
  laps->addWidget(new QLabel(Q(u8"通過"), body), 1, 0);
  laps->addWidget(pass_, 1, 1);
  laps->addWidget(new QLabel(Q(u8"上り"), body), 1, 2);
  laps->addWidget(last_, 1, 3);
  laps->addWidget(new QLabel(Q(u8"平均"), body), 2, 0);
  laps->addWidget(average_, 2, 1, 1, 3);
  top->addLayout(laps);

  auto* pays = new QGridLayout;
  // The order must be that of TseiPayoutTexts, because the same index picks the caption here and
  // the text in ShowResult.
  static const char8_t* const kPools[8] = {u8"単勝",   u8"複勝", u8"枠連",   u8"馬連",
                                           u8"ワイド", u8"馬単", u8"３連複", u8"３連単"};
  QFont fixed = MapFont(SJ(u8"ＭＳ ゴシック"), 9);
  for (int i = 0; i < 8; ++i) {
    pays->addWidget(new QLabel(Q(kPools[i]), body), 0, i);
    auto* p = NamedLabel(body, "lbPay");
    // Replaces the name all eight labels would share by a distinct one, "lbPay0" to "lbPay7".
    p->setObjectName(QStringLiteral("lbPay%1").arg(i));
    p->setFont(fixed);
    p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    payouts_[static_cast<size_t>(i)] = p;
    pays->addWidget(p, 1, i);
  }
  top->addLayout(pays);

  auto* foot = new QHBoxLayout;
  scratchedTitle_ = new QLabel(Q(u8"取消・除外馬"), body);
  scratched_ = NamedLabel(body, "lbTorikeshi");
  source_ = NamedLabel(body, "lbSource");
  foot->addWidget(scratchedTitle_);
  foot->addWidget(scratched_);
  foot->addStretch();
  foot->addWidget(source_);
  large_ = new QCheckBox(Q(u8"拡大"), body);
  large_->setObjectName("ckbLarge");
  // Set before the signal is connected, so restoring the stored switch neither writes it back nor
  // lays out a grid that has no data yet.
  large_->setChecked(EnlargeSwitchOn(Vlm(), kTseiScreenNo));
  connect(large_, &QCheckBox::toggled, this, [this](bool on) {
    SetEnlargeSwitch(Vlm(), kTseiScreenNo, on);
    LayoutGrid();
  });
  foot->addWidget(large_);
  // Developer mode only: the standard time, the formatted text and the records.
  developer_ = new QWidget(body);
  developer_->setObjectName("plDeveloper");
  auto* dev = new QHBoxLayout(developer_);
  dev->setContentsMargins(0, 0, 0, 0);
  auto* stdButton = new QPushButton(Q(u8"基準ﾀｲﾑ"), developer_);
  stdButton->setObjectName("btnStdTime");
  stdTime_ = NamedLabel(developer_, "lbStdTime");
  auto* output = new QPushButton(Q(u8"出力"), developer_);
  output->setObjectName("btnOutput");
  auto* records = new QPushButton(QStringLiteral("JVData"), developer_);
  records->setObjectName("btnJVData");
  for (QWidget* w : {static_cast<QWidget*>(stdButton), static_cast<QWidget*>(stdTime_),
                     static_cast<QWidget*>(output), static_cast<QWidget*>(records)}) {
    dev->addWidget(w);
  }
  connect(stdButton, &QPushButton::clicked, this, [this] { StandardTimeCommand(); });
  connect(output, &QPushButton::clicked, this, [this] { WriteText(); });
  connect(records, &QPushButton::clicked, this, [this] { ShowRaceRecords(); });
  // Read once, when the window is built, whereas ShowResult and FillRows ask for the mode on each
  // call.
  developer_->setVisible(Vlm().DeveloperMode);
  foot->addWidget(developer_);
  auto* closeButton = new QPushButton(Q(u8"閉じる"), body);
  closeButton->setObjectName("btnClose");
  connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
  foot->addWidget(closeButton);
  top->addLayout(foot);
  setWidget(body);
  move(ChildLeftDefault(), ChildTopDefault());
  // Comes last, since OnRefresh works on the grid and the checkbox, which must exist by then.
  Vlm().receivers().Add(this);
}

// Undoes the Add of the constructor, so that no broadcast goes to a destroyed window.
TfmTsei::~TfmTsei() { Vlm().receivers().Remove(this); }

// The first two codes can change the font sizes or the number of mark sets, and so the column
// widths, which needs LayoutGrid as well. The other three only change what the cells show.
void TfmTsei::OnRefresh(int code, intptr_t) {
  switch (code) {
    case kRefreshLayout:
    case kRefreshMarksInUse:
      FillRows();
      LayoutGrid();
      break;
    case kRefreshMarks:
    case kRefreshKCCheck:
    case kRefreshCheckUma:
      FillRows();
      break;
    default:
      break;
  }
}

// Expects header, odds, rows, going, weather and parentNode to be set. The order inside matters:
// the standard time comes before FillRows, which compares with it, and LayoutGrid follows the
// texts, because the window's height is taken from the size hint.
void TfmTsei::ShowResult() {
  const TseiHeader h = TseiHeaderTexts(header);
  date_->setText(ToQString(h.date));
  meeting_->setText(ToQString(h.meeting));
  postTime_->setText(ToQString(h.postTime));
  raceNo_->setText(ToQString(h.raceNo));
  title_->setText(ToQString(h.title));
  title_->setVisible(!h.title.empty());
  class_->setText(ToQString(h.classLine));
  distance_->setText(ToQString(h.distance));
  QPalette pal = distance_->palette();
  pal.setColor(QPalette::Window, h.turf ? QColor(0, 255, 255) : QColor(Qt::white));
  distance_->setPalette(pal);
  count_->setText(ToQString(h.runnerCount));
  going_->setText(ToQString(BabaName(static_cast<uint8_t>(going))));
  weather_->setText(ToQString(WeatherName(static_cast<uint8_t>(weather))));
  // One rule serves both labels: codes 3 and 4 are blue, and an empty style sheet returns any
  // other code to the normal colour.
  for (auto [label, code] : {std::pair{going_, going}, std::pair{weather_, weather}}) {
    label->setStyleSheet(code == 3 || code == 4 ? QStringLiteral("color: blue") : QString());
  }

  if (Vlm().DeveloperMode) {
    // The standard-time tables are read when a window first needs them.
    if (!Store().StxTablesLoaded()) Store().LoadStxTables();
    standardTime_ = Store().GetRaceStx(PartText(header.raceKey, race_key::Race));
    stdTime_->setText(ToQString(TimeToText(standardTime_)));
  }
  FillRows();
  const bool jump = h.jump;
  const Denma& d = header;
  lap_->SetPieces(TseiLapPieces(odds.LapTimes, jump));
  lap_->setToolTip(ToQString(TseiLapHint(odds.LapTimes, jump)));
  const bool adjust = ResultsSettings().IsOn(results_flag::kAdjustLap);
  pass_->setText(ToQString(TseiPassText(odds.LapTimes, d.distance, jump, adjust)));
  last_->setText(ToQString(TseiLastText(odds.LapTimes, d.distance, jump)));
  average_->setText(ToQString(TseiAverageText(odds.WinnerTime, d.distance)));
  const std::array<std::string, 8> pays = TseiPayoutTexts(odds);
  for (size_t i = 0; i < 8; ++i) {
    // Each payout line ends in CR LF, so after the replacement one last line feed is cut off:
    // "a\r\nb\r\n" becomes "a\nb". A text of blanks alone becomes empty.
    QString text = ToQString(pays[i]);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    payouts_[i]->setText(text.trimmed().isEmpty() ? QString() : text.left(text.size() - 1));
  }
  const std::string scratched = TseiScratchedText(odds);
  scratchedTitle_->setVisible(!scratched.empty());
  scratched_->setText(ToQString(scratched));
  const std::string source = TseiSourceText(odds);
  QString sourceText = ToQString(source);
  sourceText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  source_->setText(sourceText);
  LayoutGrid();
  // Registers only while the window has no node, so a second ShowResult adds no second entry. The
  // caption is the source text with its CR LF kept, unlike the label's.
  if (node() == 0) Register(parentNode, kTseiImage, source);
  setWindowTitle(Q(u8"レース結果・払い戻し"));
}

// Rebuilds the grid from the window's copies and looks up marks and check colours afresh, which is
// why the refresh codes need no more than this call.
void TfmTsei::FillRows() {
  // Kept within 0 and kResultPlaces, so a negative count gives an empty grid and a large one does
  // not read past the last arrival place.
  const int n = std::min<int>(std::max(header.runnerCount, 0), kResultPlaces);
  // Drops the old items with their colours and fonts. The code below sets many of these only when
  // they apply and never resets them.
  grid_->setRowCount(0);
  std::vector<int> sets;
  std::string symbols = SJ(u8"印");
  for (int set = 1; set <= 8; ++set) {
    if (!ResultMarkSetInUse(set)) continue;
    sets.push_back(set);
    // Set 1 stands under the fixed "印"; each further set in use adds its own symbol to the column
    // title.
    if (set >= 2) symbols += MarkSymbolText(set);
  }
  grid_->horizontalHeaderItem(3)->setText(ToQString(symbols));
  const std::string yy = header.year;
  for (int r = 1; r <= n; ++r) {
    // rows[r - 1] belongs to arrival place r. Horse number 0 there means that no card row was
    // found, and the line is then shown from the odds record alone.
    const O_UD* runner =
        static_cast<size_t>(r - 1) < rows.size() && rows[static_cast<size_t>(r - 1)].OUUmaban != 0
            ? &rows[static_cast<size_t>(r - 1)]
            : nullptr;
    const TseiRow t = TseiRowTexts(odds, r, runner, yy);
    // An empty place is skipped, not taken as the end, so from there on the grid row can be lower
    // than r - 1.
    if (t.horse == 0) continue;
    const int row = grid_->rowCount();
    grid_->insertRow(row);
    std::string marks;
    QStringList markList;
    QVariantList markColours;
    for (int set : sets) {
      // Marks are looked up by the race key followed by the two-digit horse number, "07" for horse
      // 7.
      std::string m =
          GetUmaMark(PartText(header.raceKey, race_key::Race) + StrFormat("%2.2d", t.horse), set);
      // Two blanks stand for a missing mark, so the joined text keeps a place for each set.
      if (m.empty()) m = "  ";
      marks += m;
      markList << ToQString(m);
      markColours << ToQColor(TextColorOfKind(set));
    }
    // In the order of kTseiColumns. The empty string is column 5, filled further down only for a
    // check horse.
    const std::string cells[kTseiColumnCount] = {
        t.arrival, t.waku,   t.umaban,  marks,    t.name,   std::string(),
        t.time,    t.margin, t.sexAge,  t.jockey, t.kinryo, t.trainer,
        t.ninki,   t.odds,   t.corners, t.weight, t.sire,   t.owner};
    for (int c = 0; c < kTseiColumnCount; ++c) {
      auto* item = new QTableWidgetItem(ToQString(cells[c]));
      grid_->setItem(row, c, item);
    }
    // The joined marks stay in the item as text, while the delegate needs them one by one with
    // their colours.
    grid_->item(row, 3)->setData(Qt::UserRole, markList);
    grid_->item(row, 3)->setData(Qt::UserRole + 1, markColours);
    grid_->item(row, 0)->setBackground(ToQColor(kTseiSilver));
    // All colours up to the check type depend on the card's row, so without one the cells keep
    // their defaults.
    if (runner != nullptr && runner->OUWakuban != 0) {
      grid_->item(row, 1)->setBackground(ToQColor(WakuColor(runner->OUWakuban)));
      grid_->item(row, 1)->setForeground(ToQColor(WakuFontColor(runner->OUWakuban)));
      grid_->item(row, 8)->setForeground(ToQColor(SexFontColor(runner->OUSex)));
      grid_->item(row, 9)->setForeground(ToQColor(ShozokuColor(runner->OUKisi.KCArea)));
      grid_->item(row, 11)->setForeground(ToQColor(ShozokuColor(runner->OUChok.KCArea)));
      // Jockey and trainer on their check colours.
      const auto& checkColors = Vlm().MainWindow.KCCheckColor;
      for (auto [col, kc] : {std::pair{9, &runner->OUKisi}, std::pair{11, &runner->OUChok}}) {
        // Only 1 to 12 are used as an index into the check colours; any other value leaves the
        // background alone.
        if (kc->KCCheck >= 1 && kc->KCCheck <= 12) {
          grid_->item(row, col)->setBackground(
              ToQColor(static_cast<Color>(checkColors[kc->KCCheck])));
        }
      }
      // Comes after the affiliation and check colours on purpose: for such a jockey it replaces
      // both the font and the background.
      if (IsMarkedFlaggedJockey(runner->OUKisi)) {
        grid_->item(row, 9)->setForeground(ToQColor(kFlaggedJockeyFont));
        grid_->item(row, 9)->setBackground(ToQColor(kFlaggedJockeyBack));
      }
      // The name, sire and owner on their check colours; a name with
      // additional text, the sire and the owner in the narrower UI font.
      const QFont uiFont = MapFont("MS UI Gothic", grid_->font().pointSize());
      // White is passed in as the answer for "no check", so a result that is still white means
      // there is nothing to paint. Sire and owner below work the same way.
      const Color nameBack = CheckHorseNameBack(*runner, kTseiWhite);
      if (nameBack != kTseiWhite) grid_->item(row, 4)->setBackground(ToQColor(nameBack));
      if (HasAdditionalName(*runner)) grid_->item(row, 4)->setFont(uiFont);
      for (auto [col, back] : {std::pair{16, CheckSireBack(runner->OUFName.view(), kTseiWhite)},
                               std::pair{17, CheckOwnerBack(runner->OUOwnrName, kTseiWhite)}}) {
        if (back != kTseiWhite) grid_->item(row, col)->setBackground(ToQColor(back));
        grid_->item(row, col)->setFont(uiFont);
      }
      // "Ｃ": the check type of a check horse.
      const int type = CheckHorses().CheckHorseType(runner->OUIndex.UXCode.view());
      // A negative type means the horse is not a check horse, and the cell stays empty.
      if (type >= 0) {
        QTableWidgetItem* badge = grid_->item(row, 5);
        badge->setText(ToQString(CheckHorseList::CheckHorseTypeName(type)));
        badge->setBackground(ToQColor(CheckHorseList::CheckHorseTypeColor(type)));
        badge->setForeground(ToQColor(CheckHorseList::CheckHorseTypeFontColor(type)));
      }
    }
    // Looks at the second byte of the name text, after the leading mark: a digit there makes the
    // name red, anything else maroon. The size test covers an empty or one-byte name.
    const bool digitName = t.name.size() > 1 && t.name[1] >= '0' && t.name[1] <= '9';
    grid_->item(row, 4)->setForeground(ToQColor(digitName ? kTseiRed : kTseiMaroon));
    grid_->item(row, 7)->setForeground(ToQColor(r == 1 && t.margin.empty() ? kTseiRed : kTseiBlue));
    // Indexed by horse number, not by arrival place or grid row; the run time below is too.
    const int ninki = odds.TanNinki[static_cast<size_t>(t.horse)];
    if (ninki > 0) {
      grid_->item(row, 12)->setBackground(
          ToQColor(Top3Color(static_cast<uint8_t>(ninki), 0xFFFFFF, 0)));
    }
    const int time = odds.RunTime[static_cast<size_t>(t.horse)];
    // With both times known, the developer sees the difference in place of the odds; otherwise the
    // odds stay and are maroon.
    if (Vlm().DeveloperMode && standardTime_ > 0 && time > 0) {
      // The standard time less the horse's, around 100.
      const int diff = standardTime_ - time + 100;
      grid_->item(row, 13)->setText(ToQString(StrFormat("%3d", diff)));
      grid_->item(row, 13)->setBackground(ToQColor(HoseiTimeColor(diff, 0xFFFFFF)));
    } else {
      grid_->item(row, 13)->setForeground(ToQColor(kTseiMaroon));
    }
    grid_->item(row, 14)->setForeground(ToQColor(kTseiBlue));
    grid_->item(row, 15)->setForeground(ToQColor(kTseiMaroon));
  }
}

// Derives all sizes from the font settings, the "拡大" switch and the mark sets in use, then fits
// the window to the space it has.
void TfmTsei::LayoutGrid() {
  TVLM& v = Vlm();
  const int percent = large_->isChecked() ? GetLargeScalePercent() : 100;
  // The pixels for one half-width character, at least 4 before scaling. A size of 9 at 150 percent
  // gives 9 * 150 / 100 = 13, so rows are 2 * 13 + 2 = 28 high and a 4-character column is 4 * 13
  // + 4 = 56 wide.
  const int unit = std::max(4, v.GridFontSize(0)) * percent / 100;
  grid_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1) * percent / 100)));
  grid_->verticalHeader()->setDefaultSectionSize(2 * unit + 2);
  int width = 0;
  for (int c = 0; c < kTseiColumnCount; ++c) {
    int chars = kTseiColumns[c].chars;
    if (c == 3) {
      // The 2 characters in the table are for set 1, and each other set in use adds 2: with sets
      // 1, 2 and 3 the column has 6. This must match the title and marks FillRows builds.
      for (int set = 2; set <= 8; ++set) chars += ResultMarkSetInUse(set) ? 2 : 0;
    }
    const int w = chars * unit + 4;
    grid_->setColumnWidth(c, w);
    // One more pixel per column for the grid line.
    width += w + 1;
  }
  const int dataRows = TseiDataRows(odds, header.runnerCount);
  const int gridHeight = grid_->horizontalHeader()->height() + dataRows * (2 * unit + 2) + 4;
  // Set as a minimum so that it enters the size hint used for the window's height below. Rows
  // beyond this number are reached by scrolling.
  grid_->setMinimumHeight(gridHeight);
  const int frameWidth = width + 14 * percent / 100 + 24;
  int widthLimit = v.ClientWidthLimit(), heightLimit = v.ClientHeightLimit();
  // Inside a workspace the limits grow to its viewport if that is larger. The lower bounds of 300
  // and 200 below keep very small limits from squeezing the window.
  if (mdiArea() != nullptr) {
    widthLimit = std::max(widthLimit, mdiArea()->viewport()->width());
    heightLimit = std::max(heightLimit, mdiArea()->viewport()->height());
  }
  resize(std::min(frameWidth, std::max(300, widthLimit)),
         std::min(sizeHint().height(), std::max(200, heightLimit)));
}

// Lets the developer edit the race's standard time, starting from the current one. Cancelling or
// entering an unusable text changes nothing.
void TfmTsei::StandardTimeCommand() {
  const std::string key = PartText(header.raceKey, race_key::Race);
  std::string text = TimeToCode4(standardTime_);
  if (!RunInputBox(this, SJ(u8"基準タイムの入力"), SJ(u8"基準タイムを入力して下さい。"), &text))
    return;
  // Only a whole time is taken; anything else keeps the stored one.
  if (!IsWholeStandardTime(text)) return;
  const int value = StandardTimeOfText(text);
  // An unchanged value is neither stored nor broadcast.
  if (value != standardTime_) {
    if (!Store().SetRaceStx(value, key, false)) {
      Vlm().messenger().Show(SJ(u8"基準タイムを設定できませんでした"), MessageKind::kError);
    } else {
      // Set before the broadcast, so that receivers can already read which race has changed.
      Vlm().ChangedTimeRaceKey = key;
      BroadcastFormMessage(kRefreshStandardTime);
    }
  }
  // Read back from the store instead of taking the input, so after a failed write the label still
  // shows the stored time. The rows are refilled here because OnRefresh does not act on the
  // standard-time code.
  standardTime_ = Store().GetRaceStx(key);
  stdTime_->setText(ToQString(TimeToText(standardTime_)));
  FillRows();
}

// Builds the file from the data, not from the grid. The odds column therefore holds the odds even
// where the grid shows the standard-time difference, and marks and check types are left out.
void TfmTsei::WriteText() {
  const std::string file = SelectTextOutputFile(
      SJ(u8"成績ﾃﾞｰﾀ整形ﾃｷｽﾄ出力ﾌｧｲﾙ名の指定"),
      ResultsOutputName(header.year + header.month + header.dayOfMonth, header.raceKey, ".TXT"));
  if (file.empty()) return;
  std::vector<TseiRow> rowTexts;
  const int n = std::min<int>(std::max(header.runnerCount, 0), kResultPlaces);
  for (int r = 1; r <= n; ++r) {
    // The same choice of card row as in FillRows; the two must stay alike for the file and the
    // grid to list the same horses.
    const O_UD* runner =
        static_cast<size_t>(r - 1) < rows.size() && rows[static_cast<size_t>(r - 1)].OUUmaban != 0
            ? &rows[static_cast<size_t>(r - 1)]
            : nullptr;
    TseiRow t = TseiRowTexts(odds, r, runner, header.year);
    if (t.horse != 0) rowTexts.push_back(std::move(t));
  }
  const TseiHeader h = TseiHeaderTexts(header);
  const bool adjust = ResultsSettings().IsOn(results_flag::kAdjustLap);
  const std::string text =
      TseiFormattedText(h, rowTexts, TseiLapHint(odds.LapTimes, h.jump),
                        TseiPassText(odds.LapTimes, header.distance, h.jump, adjust),
                        TseiLastText(odds.LapTimes, header.distance, h.jump),
                        TseiAverageText(odds.WinnerTime, header.distance), TseiPayoutTexts(odds));
  OutputTextFile out;
  if (!OpenOutputTextFile(file, &out, 1)) return;
  out.Write(text);
  out.Close();
}

// Reads the race's records from the store by key, so it shows what is stored now and not the
// copies the window was opened with.
void TfmTsei::ShowRaceRecords() {
  const std::string key = PartText(header.raceKey, race_key::Race);
  std::string ra, hr, se;
  Store().ReadRaceRecords(key, ra, hr, se);
  RunDataDump(ra + hr + se, SJ(u8"成績データ [") + key + "]", false, this);
}

void TfmTsei::keyPressEvent(QKeyEvent* event) {
  // Only the slash of the numeric keypad closes the window; the one on the main keyboard goes to
  // the base class like other keys.
  const bool slash = event->key() == Qt::Key_Slash && (event->modifiers() & Qt::KeypadModifier);
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F12 || slash) {
    close();
    return;
  }
  ScreenWindow::keyPressEvent(event);
}

// Returns false and opens nothing while no horse is recorded in first place.
bool OpenResultPayoutWindow(const RaceCard& card, QWidget* owner) {
  const TOddsData& odds = card.odds;
  if (odds.Chakujun[1] == 0) return false;
  QMdiArea* area = WorkspaceOrMain(owner);
  auto* w = new TfmTsei;
  w->parentNode = card.ownNode;
  w->header = card.header;
  // The window keeps its own copies of the header, odds and runners, so it does not depend on the
  // card staying open or unchanged.
  w->odds = odds;
  const int n = std::min<int>(card.header.runnerCount, kResultPlaces);
  w->rows.resize(static_cast<size_t>(std::max(n, 0)));
  // Reorders the runners from card order to arrival order: if horse 7 is first, its row goes to
  // rows[0]. A place without a horse, or whose horse is not on the card, keeps a default row.
  for (int r = 1; r <= n; ++r) {
    const int h = odds.Chakujun[static_cast<size_t>(r)];
    for (const O_UD& u : card.runners) {
      if (h != 0 && u.OUUmaban == h) w->rows[static_cast<size_t>(r - 1)] = u;
    }
  }
  CardDayRow row;
  if (card.day != nullptr && card.day->RaceRow(card.raceIndex, row)) {
    // Only the low four bits hold the code used here, so 0x13 gives 3. Without a day row both
    // members keep their initial values.
    w->going = row.going & 0x0F;
    w->weather = row.weather & 0x0F;
  }
  // Must come before ShowResult, because LayoutGrid asks for the workspace to find its limits.
  // Showing the window last means it appears already filled and sized.
  if (area != nullptr) area->addSubWindow(w);
  w->ShowResult();
  w->ShowWindow();
  return true;
}

}  // namespace zelq
