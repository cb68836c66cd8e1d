// The training-video list's window, its opening from the main menu, the
// race-day menu and the horse data window.
#include "screens/extras/training_videos/ui/dcml_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/common_dialogs.h"
#include "foundation/data_paths.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/uma_keys.h"
#include "foundation/vga_colors.h"
#include "foundation/weekdays.h"
#include "store/ck_colors.h"
#include "store/kc_record.h"
#include "store/uma_index_entry.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/ui/check_badge.h"

namespace zelq {
namespace {

constexpr int kDcmlImage = 2;  // its picture in the window history
// Widths in characters, in the order of the columns; ApplyLayout multiplies them by the font unit.
constexpr int kDcmlColumnChars[kDcmlColumns] = {5, 18, 6, 16, 2, 4, 12};

// The horse of a list entry from the horse index, with its trainer.
bool DcmlHorseOf(std::string_view key, int year, DcmlHorse* horse) {
  UmaIndexEntry e;
  InitUmaIndexEntry(e, key, 0);
  TVLM& v = Vlm();
  // On a miss *horse is left as the caller passed it, so a fresh DcmlHorse keeps its defaults,
  // such as check type 999.
  if (v.FindHorseByPedigreeNo(e) < 0) return false;
  horse->name = std::string(TrimBlanks(e.UXName.view()));
  horse->sex = e.UXSex;
  // The pedigree number opens with the four-digit year the age counts from: 2020 and a training in
  // 2023 give age 3.
  horse->age = year - StrToIntZ(UmaKeyToKettoNum(key).substr(0, 4));
  horse->checkType = CheckHorses().CheckHorseTypeOr999(key);
  // The trainer stays empty when the horse has no trainer code or the record is not found; the
  // sort key and the grid cell both take an empty text as no trainer.
  horse->trainer.clear();
  if (e.UXChokCode > 0) {
    const KCRecord chok = v.GetChok(e.UXChokCode);
    if (chok.KCRecNo >= 0) {
      horse->trainer =
          std::string(ShozokuMark(chok.KCArea)) + std::string(TrimBlanks(chok.KCName.view()));
      horse->affiliation = chok.KCArea;
      horse->trainerCode = chok.KCCode;
    }
  }
  return true;
}

}  // namespace

// The check type of column "Ｃ", drawn as its badge (a role past the grid's).
constexpr int kDcmlCheckTypeRole = grid_role::kTag + 1;

// Draws the check badge over a cell. The base class paints first, so background and selection lie
// under the badge. The type comes from the model by its own role, and an invalid value means that
// no badge is drawn.
class DcmlBadgeDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant type = index.data(kDcmlCheckTypeRole);
    if (type.isValid()) DrawCheckBadge(painter, option.rect, type.toInt());
  }
};

// cells_ keeps a reference to list_, so list_ has to stay declared before it in the class. Grid
// and list get the same lookup, which makes the sort order agree with the cells shown. The date is
// passed as a function and is read anew whenever a cell needs it.
TfmDcml::TfmDcml(QWidget* parent)
    : ScreenWindow("fmDCML", parent), cells_(list_, DcmlHorseOf, [] { return Vlm().TodayDate6; }) {
  setWindowTitle(Q(u8"調教映像リスト"));
  list_.set_lookup(DcmlHorseOf);
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* tools = new QHBoxLayout;
  const auto button = [&](QWidget* owner, QHBoxLayout* row, const char* name,
                          const char8_t* caption) {
    auto* b = new QPushButton(Q(caption), owner);
    b->setObjectName(QString::fromLatin1(name));
    // A click leaves the keyboard focus where it was, so the grid goes on getting the keys that
    // eventFilter watches.
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
    return b;
  };
  spbUpdateList_ = button(body, tools, "spbUpdateList", u8"リスト更新");
  QPushButton* closer = button(body, tools, "spbClose", u8"閉じる");
  closer->setToolTip(Q(u8"このウインドウを閉じる"));
  plRange_ = new QWidget(body);
  auto* range = new QHBoxLayout(plRange_);
  range->setContentsMargins(0, 0, 0, 0);
  spbThisYear_ = button(plRange_, range, "spbThisYear", u8"本年分");
  spbDispAll_ = button(plRange_, range, "spbDispAll", u8"全て");
  auto* group = new QButtonGroup(this);
  // Just one of the two range buttons is down at a time; DownloadLists reads that state to decide
  // which range to load again.
  group->setExclusive(true);
  for (QPushButton* b : {spbThisYear_, spbDispAll_}) {
    b->setCheckable(true);
    group->addButton(b);
  }
  spbThisYear_->setChecked(true);
  tools->addWidget(plRange_);
  tools->addStretch(1);
  layout->addLayout(tools);
  lbKensu_ = new QLabel(body);
  lbKensu_->setObjectName(QStringLiteral("lbKensu"));
  layout->addWidget(lbKensu_);
  auto* note = new QLabel(Q(u8"◆日付部分をダブルクリックすると調教映像が再生されます◆"), body);
  layout->addWidget(note);

  stack_ = new QStackedWidget(body);
  model_ = new GridModel(cells_, this);
  // Serves the delegate's role for column 4, the check column, and answers other requests with an
  // invalid value. The row counts from 0 here, as in CheckTypeAt.
  model_->moreData = [this](int row, int column, int role) {
    if (role != kDcmlCheckTypeRole || column != 4) return QVariant();
    const std::optional<int> type = cells_.CheckTypeAt(row);
    return type ? QVariant(*type) : QVariant();
  };
  dgDCML_ = new QTableView(stack_);
  dgDCML_->setObjectName(QStringLiteral("dgDCML"));
  dgDCML_->setModel(model_);
  // The view does not take ownership of a column delegate, so the grid is given as its parent to
  // delete it.
  dgDCML_->setItemDelegateForColumn(4, new DcmlBadgeDelegate(dgDCML_));
  dgDCML_->verticalHeader()->hide();
  dgDCML_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgDCML_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgDCML_->setContextMenuPolicy(Qt::CustomContextMenu);
  dgDCML_->horizontalHeader()->setSectionsClickable(true);
  // Key presses go to the focused table, not to this window, so they have to be caught on the
  // table.
  dgDCML_->installEventFilter(this);
  empty_ = NoDataLabel(stack_, Q(u8"該当リストがありません"));
  stack_->addWidget(dgDCML_);
  stack_->addWidget(empty_);
  // The label stands in until the first load ends in ShowList.
  stack_->setCurrentWidget(empty_);
  layout->addWidget(stack_, 1);
  setWidget(body);

  const auto popup = [this](const QPoint& global) {
    auto* menu = new QMenu(this);
    // popup() returns at once while the menu is still open, so the menu lives on the heap and
    // deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(Q(u8"調教映像リスト更新"), this, [this] { pmUpdateListClick(); });
    menu->addSeparator();
    menu->addAction(Q(u8"全調教映像リストの取得"), this, [this] { pmDownloadAllListClick(); });
    menu->addAction(Q(u8"指定年の調教映像リストの取得"), this, [this] { pmDownloadbyYearClick(); });
    menu->addSeparator();
    menu->addAction(Q(u8"この画面を閉じる(&X)"), this, [this] { close(); })
        ->setShortcut(QKeySequence(Qt::Key_F12));
    menu->popup(global);
  };
  // A scroll area reports the point in its viewport's coordinates; mapping it from the table
  // itself would shift the menu by the header's height.
  connect(dgDCML_, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint& at) { popup(dgDCML_->viewport()->mapToGlobal(at)); });
  connect(spbUpdateList_, &QPushButton::clicked, this, [this] { pmUpdateListClick(); });
  connect(closer, &QPushButton::clicked, this, [this] { close(); });
  connect(spbThisYear_, &QPushButton::clicked, this, [this] { spbThisYearClick(); });
  connect(spbDispAll_, &QPushButton::clicked, this, [this] { spbDispAllClick(); });
  // Sorting can look up the horse of every entry, hence the wait cursor. The model is reset
  // afterwards because the rows now stand for other entries.
  connect(dgDCML_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    list_.SortByColumn(section);
    model_->Reset();
    QApplication::restoreOverrideCursor();
  });
  // The view counts rows from 0, OpenCell and RowEntry from 1.
  connect(dgDCML_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { OpenCell(i.row() + 1, i.column()); });
}

// Sets font, row height and column widths from the font sizes in the settings, with lower bounds
// that keep the grid readable. With a unit of 8 a row is 2 * 8 + 2 = 18 high, and the name column
// is 16 * 8 + 4 = 132 plus the cell size.
void TfmDcml::ApplyLayout() {
  TVLM& v = Vlm();
  const int unit = std::max(4, v.GridFontSize(0));
  dgDCML_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1))));
  dgDCML_->verticalHeader()->setDefaultSectionSize(2 * unit + 2);
  for (int c = 0; c < kDcmlColumns; ++c)
    dgDCML_->setColumnWidth(c, kDcmlColumnChars[c] * unit + v.MainWindow.CellSize + 4);
}

void TfmDcml::OpenList(WindowHistory::NodeId parent, const std::string& horseKey) {
  TVLM& v = Vlm();
  Register(parent, kDcmlImage, SJ(u8"調教映像リスト"));
  spbUpdateList_->setToolTip(ToQString(v.JvLink.ChokyoMvFromDate));
  // Has to run before the sum below, which reads the column widths it sets.
  ApplyLayout();
  // As wide as its columns, standing at the right edge of the client area.
  int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 5 + 16;
  for (int c = 0; c < kDcmlColumns; ++c) width += dgDCML_->columnWidth(c) + 1;
  // The client area limits the width, but a client area narrower than 400 still allows 400.
  width = std::min(width, std::max(400, v.ClientWidthLimit()));
  resize(width, std::max(300, v.ClientHeightLimit()));
  // The 0 keeps the left edge inside the client area when the window is wider than the room left.
  move(std::max(0, v.ClientWidthLimit() - width - 5), 0);
  ScreenWindow::SetKeys(12, KeyLabels({{12, u8"閉じる"}}), [this](int code) {
    setFocus();
    if (code == 12) close();
  });
  // The window is up before the list files are read, so a long load happens behind a visible
  // window.
  ShowWindow();
  // One horse is shown over all years, so the range buttons are hidden. The filter must be set
  // before the load, as LoadAll applies it while reading.
  if (!horseKey.empty()) {
    plRange_->hide();
    list_.set_filter(horseKey);
    // setChecked does not emit clicked, so the load is called directly.
    spbDispAll_->setChecked(true);
    spbDispAllClick();
  } else {
    spbThisYearClick();
  }
}

void TfmDcml::spbThisYearClick() {
  // While the flag is set the grid answers with blank cells, so no row is read from a list that is
  // being replaced. ShowList clears it.
  cells_.loading = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_.LoadThisYear(Vlm().CurYear, Vlm().TodayMonth);
  QApplication::restoreOverrideCursor();
  ShowList();
}

void TfmDcml::spbDispAllClick() {
  cells_.loading = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Only LoadAll applies the horse filter, so the list of one horse has to be loaded through here.
  list_.LoadAll(Vlm().CurYear, Vlm().TodayMonth);
  QApplication::restoreOverrideCursor();
  ShowList();
}

// Ends each load. The flag is cleared before the reset, because the view asks for its cells again
// after the reset and would otherwise get blanks.
void TfmDcml::ShowList() {
  cells_.loading = false;
  model_->Reset();
  lbKensu_->setText(ToQString(list_.CountText()));
  // The cast gives both branches one pointer type; label and table share only base classes.
  stack_->setCurrentWidget(list_.count() == 0 ? static_cast<QWidget*>(empty_) : dgDCML_);
}

bool TfmDcml::gridShown() const { return stack_->currentWidget() == dgDCML_; }

// Fetches and stores the lists of the range, then reads the month files again so that new entries
// appear. The fetcher's functions hold v by reference and are used only during this call.
void TfmDcml::DownloadLists(std::string_view from, std::string_view to) {
  TVLM& v = Vlm();
  DcmlFetcher fetcher{[&v](const std::string& day8, std::vector<std::string>& list) {
                        return v.FetchChokyoVideoList(day8, false, true, list);
                      },
                      [&v](const std::vector<std::string>& list) { v.LoadChokyoVideoList(list); }};
  // 0 stands for a refused range as well as for weeks without entries; the message covers both.
  if (DcmlDownloadLists(from, to, v.TodayDate6, fetcher) == 0) {
    // The fetch itself is quiet: a user who asked for lists hears that none came.
    v.messenger().Show(
        SJ(u8"現在、映像リストが取得できないか、または、\r\n該当期間の映像リストデータは登録されて"
           u8"いません."));
  }
  // The reload keeps the range on screen. A set filter calls for all years, because LoadThisYear
  // would ignore it.
  if (!list_.filter().empty() || spbDispAll_->isChecked()) {
    spbDispAllClick();
  } else {
    spbThisYearClick();
  }
}

// The first day fetched is the next Sunday, 070916, as the fetch steps forward before it tests a
// date.
void TfmDcml::pmDownloadAllListClick() { DownloadLists("070915", Vlm().TodayDate6); }

void TfmDcml::pmUpdateListClick() {
  TVLM& v = Vlm();
  // The start is worked out from the stored date before that date is moved to today. A last update
  // on 240131 gives the start 240110, so lists of the weeks before are fetched again.
  DownloadLists(DcmlUpdateFrom(v.JvLink.ChokyoMvFromDate), v.TodayDate6);
  v.JvLink.ChokyoMvFromDate = v.TodayDate6;
  spbUpdateList_->setToolTip(ToQString(v.JvLink.ChokyoMvFromDate));
}

void TfmDcml::pmDownloadbyYearClick() {
  TVLM& v = Vlm();
  // The box opens with the current year filled in; cancelling it leaves without a message.
  std::string answer = StrFormat("%4.4d", v.CurYear);
  if (!Dialogs().InputText(SJ(u8"西暦の指定"),
                           SJ(u8"映像リストを取得したい年を指定してください(2007～本年)"), &answer))
    return;
  std::string from, to, message;
  // An answer of blanks is refused with an empty message, so nothing is shown for it.
  if (DcmlYearRange(answer, v.CurYear, &from, &to, &message)) {
    DownloadLists(from, to);
  } else if (!message.empty()) {
    v.messenger().Show(message);
  }
}

void TfmDcml::OpenCell(int row, int column) {
  const std::string entry = list_.RowEntry(row);
  // A row outside the list gives an empty entry and does nothing.
  if (entry.empty()) return;
  // Columns 3 to 5, the name, check and sex and age cells, open the horse. The others, the
  // trainer's included, play the video of the entry.
  if (column >= 3 && column <= 5) {
    Vlm().Screens().Call(DispUmaDataReq{std::string(FieldView(entry, cv_entry::kHorseKey))},
                         OpenContext{node(), this});
  } else {
    Vlm().PlayChokyoVideo(entry);
  }
}

bool TfmDcml::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dgDCML_ && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Slash) {
      close();
      // Returning true ends the event here, so the table does not act on the key as well.
      return true;
    }
  }
  return ScreenWindow::eventFilter(watched, event);
}

namespace {

void OpenDcml(const OpenContext& ctx, WindowHistory::NodeId parent, const std::string& horseKey) {
  auto* w = NewChildScreen<TfmDcml>(ctx);
  w->OpenList(parent, horseKey);
}

}  // namespace

void RegisterDcmlScreens(ScreenRegistry& registry) {
  registry.Set<DispChokyoMovieListReq>([](const DispChokyoMovieListReq& r, const OpenContext& ctx) {
    // A list of one horse hangs under the window that asked for it; the general list hangs under
    // the race card's root, as it does when opened from the menu command.
    OpenDcml(ctx, r.horseKey.empty() ? Vlm().RaceCardRoot : ctx.parent, r.horseKey);
    return true;
  });
  Commands().Add({"pmDispChokyoMVListClick", 0, SJ(u8"ファイル(&F)"),
                  SJ(u8"取得済み調教映像リスト"), false, false, [](const OpenContext& ctx) {
                    Vlm().ShowMenuPanel(false);
                    OpenDcml(ctx, Vlm().RaceCardRoot, {});
                  }});
}

}  // namespace zelq
