// The course map dialog: the course's title and groups above, the picture
// and the explanation in the middle, the user's memo below, the fetch,
// text size and closing buttons at the bottom.
#include "screens/courses/map/ui/course_data_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/course_files.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// Builds a modal dialog whose picture, explanation, memo and group rows come from one CourseData
// member. The registered request handler creates it on the stack, calls Open, then LoadAll, then
// exec, so the widgets are filled before the event loop starts. mode_ picks which of two labels
// gets the picture and size_ sets the fonts; both start from the shared settings and go back there
// in the destructor. The memo box's modified flag decides whether a reload may replace its text,
// whether OK saves and whether closing asks first.
constexpr int kTrakHelpContext = 30010;
constexpr int kTrakPictureWidth = 500, kTrakPageWidth = 400;
const QColor kTrakSkyBlue(0xA6, 0xCA, 0xF0);

// CR LF texts as the boxes show them.
QString TrakText(std::string_view sjis) {
  return ToQString(sjis).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QPushButton* TrakButton(QWidget* parent, const char* name, const char8_t* text,
                        const char8_t* hint) {
  auto* b = new QPushButton(Q(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  if (hint != nullptr) b->setToolTip(Q(hint));
  return b;
}

// Both roles are set because a plain widget paints its back from Window and a text box from Base.
// Without the auto-fill flag a plain child widget would let its parent show through.
void PaintBack(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  p.setColor(QPalette::Base, colour);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// Takes what follows the last '/', so "data/a.gif" gives "a.gif"; a path without a slash comes
// back whole.
std::string TrakFileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The order of the steps matters: the main layout must exist before BuildTop and BuildBottom
// append to it, and BuildBottom must have made the size buttons before SetTextSize looks one up.
TfmTRAK::TfmTRAK(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmTRAK"));
  setWindowTitle(Q(u8"コース図・解説/コースメモ編集"));
  SetHelpContext(this, kTrakHelpContext);
  CourseDataState& s = CourseDataSettings();
  // A stored value other than 1 falls back to the picture view, so mode_ is 0 or 1 from here on.
  mode_ = s.TrakDispMode == 1 ? 1 : 0;
  // Ctrl held while the dialog opens asks for the page view.
  if ((QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0) mode_ = 1;
  // A stored size out of range is pulled to the nearer end: 7 becomes 2, -1 becomes 0.
  size_ = std::clamp(s.TrakFontSize, 0, 2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  BuildTop();

  auto* middle = new QWidget(this);
  auto* pictures = new QHBoxLayout(middle);
  pictures->setContentsMargins(0, 0, 0, 0);
  imgTRAK_ = new QLabel(middle);
  imgTRAK_->setObjectName(QStringLiteral("imgTRAK"));
  imgTRAK_->setFixedWidth(kTrakPictureWidth);
  imgTRAK_->setAlignment(Qt::AlignCenter);
  wbTRAK_ = new QLabel(middle);
  wbTRAK_->setObjectName(QStringLiteral("wbTRAK"));
  wbTRAK_->setFixedWidth(kTrakPageWidth);
  wbTRAK_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  memTrak_ = new QPlainTextEdit(middle);
  memTrak_->setObjectName(QStringLiteral("memTrak"));
  memTrak_->setReadOnly(true);
  PaintBack(memTrak_, kTrakSkyBlue);
  // Stands in the box until LoadCourseData puts the course's own explanation there.
  memTrak_->setPlainText(TrakText(CourseData::NoDataText()));
  pictures->addWidget(imgTRAK_);
  pictures->addWidget(wbTRAK_);
  pictures->addWidget(memTrak_, 1);

  plCourseMemo_ = new QWidget(this);
  plCourseMemo_->setObjectName(QStringLiteral("plCourseMemo"));
  PaintBack(plCourseMemo_, Qt::white);
  auto* memo = new QVBoxLayout(plCourseMemo_);
  memo->setContentsMargins(2, 2, 2, 2);
  memoCaption_ =
      new QLabel(Q(u8"コースメモ (ダブルクリックまたはF2で編集できます)"), plCourseMemo_);
  memoCaption_->setObjectName(QStringLiteral("lbCourseMemoCaption"));
  memCourseMemo_ = new QPlainTextEdit(plCourseMemo_);
  memCourseMemo_->setObjectName(QStringLiteral("memCourseMemo"));
  // The box stays hidden until LoadMemo finds text or EditMemo opens it; until then the caption
  // alone tells how to start a memo.
  memCourseMemo_->hide();
  memo->addWidget(memoCaption_);
  memo->addWidget(memCourseMemo_, 1);
  // Double clicks on the panel and its caption arrive through eventFilter. The memo box itself has
  // no filter, so a double click there keeps its usual text selection.
  plCourseMemo_->installEventFilter(this);
  memoCaption_->installEventFilter(this);

  auto* split = new QSplitter(Qt::Vertical, this);
  split->setObjectName(QStringLiteral("Splitter1"));
  split->addWidget(middle);
  split->addWidget(plCourseMemo_);
  // Spare height is shared three parts to the picture area and one to the memo.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 1);
  layout->addWidget(split, 1);
  BuildBottom();

  lbCourseName_->setContextMenuPolicy(Qt::CustomContextMenu);
  // A new menu is built for each request, so its check marks show the size in force at that
  // moment.
  connect(lbCourseName_, &QLabel::customContextMenuRequested, this,
          [this](const QPoint& at) { BuildPopup()->popup(lbCourseName_->mapToGlobal(at)); });
  resize(960, 620);
  SetTextSize(size_);
  // Registered last, once the group labels that OnRefresh fills exist.
  Vlm().receivers().Add(this);
}

// Runs however the dialog was closed, so the mode and size are kept after a cancel too. The mode
// may be one reached through Ctrl or through the fallback in LoadCourseData, and the next dialog
// then starts with it.
TfmTRAK::~TfmTRAK() {
  TVLM& v = Vlm();
  v.receivers().Remove(this);
  CourseDataState& s = CourseDataSettings();
  s.TrakDispMode = mode_;
  s.TrakFontSize = size_;
}

void TfmTRAK::BuildTop() {
  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("Panel1"));
  PaintBack(top, kTrakSkyBlue);
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(6, 4, 6, 4);
  lbCourseName_ = new QLabel(top);
  lbCourseName_->setObjectName(QStringLiteral("lbCourseName"));
  QFont bold = lbCourseName_->font();
  bold.setBold(true);
  lbCourseName_->setFont(bold);
  lbFileName_ = new QLabel(top);
  lbFileName_->setObjectName(QStringLiteral("lbFileName"));
  // Shown in developer mode alone; LoadCourseData and Download write the file name into it.
  lbFileName_->setVisible(Vlm().DeveloperMode);
  QPushButton* add = TrakButton(top, "spbAddCG", u8"コースグループに登録", nullptr);
  connect(add, &QPushButton::clicked, this, [this] { AddToCourseGroup(); });
  row->addWidget(lbCourseName_);
  row->addWidget(lbFileName_);
  row->addStretch(1);
  row->addWidget(add);
  layout()->addWidget(top);

  plCourseGroup_ = new QWidget(this);
  plCourseGroup_->setObjectName(QStringLiteral("plCourseGroup"));
  auto* grid = new QGridLayout(plCourseGroup_);
  grid->setContentsMargins(6, 2, 6, 2);
  grid->addWidget(new QLabel(Q(u8"◆登録済コースグループ"), plCourseGroup_), 0, 0, 1, 4);
  // Two groups share a grid row, each taking a mark column and a name column. Slot 3, for example,
  // goes to row 2 with its mark in column 2 and its name in column 3.
  for (int i = 0; i < kCourseGroupSlots; ++i) {
    auto* mark = new QLabel(plCourseGroup_);
    mark->setObjectName(QStringLiteral("sttCG%1").arg(i + 1));
    mark->setAlignment(Qt::AlignCenter);
    mark->setMinimumWidth(48);
    auto* name = new QLabel(plCourseGroup_);
    name->setObjectName(QStringLiteral("lbCG%1").arg(i + 1));
    for (QLabel* l : {mark, name}) {
      // The course-group pop-up: the course out of the label's group.
      l->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(l, &QLabel::customContextMenuRequested, this, [this, l](const QPoint& at) {
        QMenu menu(this);
        QAction* out = menu.addAction(Q(u8"このコースグループの登録から外す"));
        // The label's tooltip doubles as the key of the removal: ShowCourseGroups puts the slot's
        // hint there and it is handed back here. Changing the tooltip text would therefore break
        // this menu. A dismissed menu returns null, which does not match the action.
        if (menu.exec(l->mapToGlobal(at)) == out &&
            RemoveCourseGroupMemberOfHint(FromQString(l->toolTip()))) {
          ShowCourseGroups();
        }
      });
    }
    grid->addWidget(mark, 1 + i / 2, (i % 2) * 2);
    grid->addWidget(name, 1 + i / 2, (i % 2) * 2 + 1);
    sttCG_[static_cast<size_t>(i)] = mark;
    lbCG_[static_cast<size_t>(i)] = name;
  }
  lbMoreCG_ = new QLabel(plCourseGroup_);
  lbMoreCG_->setObjectName(QStringLiteral("lbMoreCG"));
  // With an even number of slots this is the first row below them.
  grid->addWidget(lbMoreCG_, 1 + kCourseGroupSlots / 2, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  plCourseGroup_->hide();
  layout()->addWidget(plCourseGroup_);
}

void TfmTRAK::BuildBottom() {
  auto* bottom = new QWidget(this);
  bottom->setObjectName(QStringLiteral("Panel3"));
  auto* row = new QHBoxLayout(bottom);
  row->setContentsMargins(2, 2, 2, 2);
  lbMemoFile_ = new QLabel(bottom);
  lbMemoFile_->setObjectName(QStringLiteral("lbMemoFile"));
  // A double click on the memo file name switches the display mode, see eventFilter.
  lbMemoFile_->installEventFilter(this);
  QPushButton* download = TrakButton(bottom, "spbDownload", u8"データ取得・更新",
                                     u8"最新のコース図・解説のデータをData Labから取得します");
  QPushButton* ok = TrakButton(bottom, "btnOK", u8"OK", u8"メモの内容を保存して閉じる");
  ok->setDefault(true);
  QPushButton* cancel =
      TrakButton(bottom, "btnCancel", u8"ｷｬﾝｾﾙ", u8"メモの内容を更新せずに閉じる");
  auto* sizes = new QGroupBox(Q(u8"文字サイズ等"), bottom);
  sizes->setObjectName(QStringLiteral("rgFontSize"));
  auto* sizeRow = new QHBoxLayout(sizes);
  sizeRow->setContentsMargins(4, 0, 4, 0);
  rgFontSize_ = new QButtonGroup(sizes);
  int id = 0;
  for (const char8_t* text : {u8"小", u8"中", u8"大"}) {
    auto* b = new QRadioButton(Q(text), sizes);
    // The ids 0, 1 and 2 are the size numbers themselves, so the click handler can pass its id
    // straight to SetTextSize.
    rgFontSize_->addButton(b, id++);
    sizeRow->addWidget(b);
  }
  // idClicked answers the user's clicks but not setChecked, so SetTextSize can check a button
  // without being called again.
  connect(rgFontSize_, &QButtonGroup::idClicked, this, [this](int choice) { SetTextSize(choice); });
  connect(download, &QPushButton::clicked, this, [this] { Download(); });
  connect(ok, &QPushButton::clicked, this, [this] { SaveAndClose(); });
  // reject ends in done, so a changed memo still brings up the question there.
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  row->addWidget(lbMemoFile_, 1);
  row->addWidget(download);
  row->addWidget(ok);
  row->addWidget(sizes);
  row->addWidget(cancel);
  layout()->addWidget(bottom);
}

// Searches all descendants by object name; null when no button has that name.
QPushButton* TfmTRAK::button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

// Replaces the whole CourseData, then sets the title before trying to open it. Only the groups and
// the display mode are prepared here; the memo and the files wait for LoadAll.
bool TfmTRAK::Open(const std::string& key) {
  data_ = CourseData(key);
  lbCourseName_->setText(ToQString(data_.CourseTitle()));
  if (Vlm().DeveloperMode) lbCourseName_->setToolTip(ToQString(key));
  if (!data_.Open()) return false;
  ShowCourseGroups();
  ApplyDisplayMode();
  return true;
}

void TfmTRAK::LoadAll() {
  ApplyDisplayMode();
  LoadMemo();
  // The fetch is tried just when the stored files gave nothing to show and the setting allows it.
  // Download reloads the view itself, so nothing more is needed afterwards.
  if (!LoadCourseData() && AutoDownloadCourseData()) Download();
}

// The explanation box is refilled even when the files are not found. The result is also false when
// they are found but neither view can show the picture, which lets LoadAll fetch them anew.
bool TfmTRAK::LoadCourseData() {
  // Override cursors are stacked, so this call needs its matching restore at the end; an early
  // return in between would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool found = data_.ReadCourseFiles();
  memTrak_->setPlainText(TrakText(data_.explanation()));
  if (found) {
    const std::string& path = data_.picturePath();
    if (Vlm().DeveloperMode) {
      lbFileName_->setText(ToQString(TrakFileName(path)));
      imgTRAK_->setToolTip(ToQString(path));
      wbTRAK_->setToolTip(ToQString(path));
      memTrak_->setToolTip(ToQString(SJ(u8"コメントサイズ： ")) +
                           QString::number(data_.explanation().size()) +
                           ToQString(SJ(u8" バイト")));
    }
    // A picture the picture view cannot read is tried once in the page view.
    const bool shown = ShowPicture(path);
    // mode_ must change before the second call, because ShowPicture chooses its reader by it, and
    // ApplyDisplayMode swaps the visible label. The page view then stays on for later loads and is
    // saved on closing. A failure that began in the page view gets no second try.
    if (!shown && mode_ == 0) {
      mode_ = 1;
      ApplyDisplayMode();
      found = ShowPicture(path);
    } else if (!shown) {
      found = false;
    }
  }
  QApplication::restoreOverrideCursor();
  return found;
}

// Loads into the label of the current mode: a QMovie for the page view, a still pixmap for the
// picture view. On failure the label keeps what it showed before.
bool TfmTRAK::ShowPicture(const std::string& path) {
  if (mode_ == 1) {
    // The label is the movie's parent, so a movie in use is freed with it; an unreadable one is
    // deleted at once.
    auto* movie = new QMovie(ToQString(path), QByteArray(), wbTRAK_);
    if (!movie->isValid()) {
      delete movie;
      return false;
    }
    // setMovie does not free the movie it replaces. deleteLater keeps the old one alive until the
    // label has moved to the new one.
    if (QMovie* old = wbTRAK_->movie()) old->deleteLater();
    wbTRAK_->setMovie(movie);
    movie->start();
    return true;
  }
  QImage image;
  if (!image.load(ToQString(path))) return false;
  imgTRAK_->setPixmap(QPixmap::fromImage(image));
  return true;
}

void TfmTRAK::Download() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string fetched;
  // The fetched name is shown in developer mode even if the data was not kept. Without kept data
  // the view stays as it is.
  const bool kept = data_.DownloadCourseData(&fetched);
  if (Vlm().DeveloperMode) lbFileName_->setText(ToQString(fetched));
  QApplication::restoreOverrideCursor();
  if (kept) LoadCourseData();
}

void TfmTRAK::LoadMemo() {
  // A memo being edited stays as typed (the display mode reloads the rest).
  if (memCourseMemo_->document()->isModified()) return;
  const std::string path = data_.MemoPath();
  // An empty path means the course can have no memo; EditMemo refuses on the same test.
  if (path.empty()) {
    memoCaption_->setText(Q(u8"このコースのコースメモは作成できません"));
    return;
  }
  std::string name = SJ(u8"　[コースメモファイル名]　") + TrakFileName(path);
  if (OldCourseMemoLayout()) name += SJ(u8"(旧仕様)");
  lbMemoFile_->setText(ToQString(name));
  lbMemoFile_->setToolTip(ToQString(path));
  const std::string text = data_.LoadMemo();
  // The file's lines, as the box shows them: the last line's end is no line.
  QString lines = TrakText(text);
  // A text of "a", "b" and a final line end would show an empty third line. Just one line end is
  // cut, so blank lines the user left at the end keep their place.
  if (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
  memCourseMemo_->setPlainText(lines);
  // The text as loaded counts as unchanged; from here the flag means the user typed something.
  memCourseMemo_->document()->setModified(false);
  // An empty memo does not open the box, nor does it hide one already open.
  if (!text.empty()) memCourseMemo_->show();
}

void TfmTRAK::EditMemo() {
  // Without this test the user could type a memo that has no file to go to.
  if (data_.MemoPath().empty()) {
    Vlm().messenger().Show(SJ(u8"このコースのコースメモは作成できません"));
    return;
  }
  memCourseMemo_->show();
  memCourseMemo_->setFocus();
}

void TfmTRAK::SaveAndClose() {
  if (memCourseMemo_->document()->isModified()) {
    // A failed save leaves the flag set and the dialog open, so the typed text is not lost.
    if (!data_.SaveMemo(FromQString(memCourseMemo_->toPlainText()))) return;
    // Cleared before accept, since accept ends in done, which would otherwise ask whether to
    // discard the text just saved.
    memCourseMemo_->document()->setModified(false);
  }
  accept();
}

// accept, reject, Escape and the window's close button all pass through here. Any answer but yes
// leaves the dialog open with the memo still marked as changed.
void TfmTRAK::done(int result) {
  if (memCourseMemo_->document()->isModified() &&
      Vlm().messenger().Ask(SJ(u8"メモの変更内容を破棄しますか？"), Buttons::kYesNo) !=
          Answer::kYes) {
    return;
  }
  QDialog::done(result);
}

void TfmTRAK::ShowCourseGroups() {
  const CourseMapGroups panel = data_.ShowCourseGroups();
  for (size_t i = 0; i < kCourseGroupSlots; ++i) {
    // With two groups, slots 0 and 1 are filled and the rest hidden; the hidden ones keep their
    // old text.
    const bool used = i < panel.groups.size();
    sttCG_[i]->setVisible(used);
    lbCG_[i]->setVisible(used);
    if (!used) continue;
    const CourseGroupSlot& slot = panel.groups[i];
    sttCG_[i]->setText(ToQString(slot.label));
    sttCG_[i]->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                 .arg(ToQColor(slot.back).name(), ToQColor(slot.font).name()));
    lbCG_[i]->setText(ToQString(slot.name));
    // Besides informing the user, the hint is what the labels' pop-up menu passes on to remove the
    // course from the group.
    sttCG_[i]->setToolTip(ToQString(slot.hint));
    lbCG_[i]->setToolTip(ToQString(slot.hint));
  }
  lbMoreCG_->setText(ToQString(panel.MoreText()));
  lbMoreCG_->setVisible(panel.more > 0);
  plCourseGroup_->setVisible(panel.height > 0);
}

void TfmTRAK::AddToCourseGroup() {
  const std::string& key = data_.key();
  // The key is 10 characters of race id, 4 of distance and 2 of track code: an ending of "160011"
  // gives distance 1600 and track code 11. On a key that is too short, substr could throw.
  if (key.size() < 16) return;
  if (AddCourseToGroupBySelect(key.substr(0, 10), StrToIntZ(key.substr(10, 4)),
                               StrToIntZ(key.substr(14, 2)))) {
    ShowCourseGroups();
  }
}

void TfmTRAK::ApplyDisplayMode() {
  SetTextSize(size_);
  imgTRAK_->setVisible(mode_ == 0);
  wbTRAK_->setVisible(mode_ == 1);
}

// Everything is loaded again because the other label may hold no picture yet, or an older one. A
// memo being edited survives, as LoadMemo skips it.
void TfmTRAK::ChangeDisplayMode() {
  mode_ = mode_ == 0 ? 1 : 0;
  LoadAll();
}

void TfmTRAK::SetTextSize(int choice) {
  size_ = std::clamp(choice, 0, 2);
  if (QAbstractButton* b = rgFontSize_->button(size_)) b->setChecked(true);
  const int points = CourseDataFontSize(size_);
  // The dialog is scaled with the text: 10 points is its own size.
  if (const int percent = points * 10; percent != scale_) {
    setFont(ScaledApplicationFont(percent));
    scale_ = percent;
  }
  // Done after the dialog's font, which spreads to child widgets; the two boxes then get their
  // exact point size.
  for (QPlainTextEdit* box : {memTrak_, memCourseMemo_}) {
    QFont f = box->font();
    f.setPointSize(points);
    box->setFont(f);
  }
}

QMenu* TfmTRAK::BuildPopup() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmTRAK"));
  // The menu deletes itself when closed, so a caller must not keep the pointer beyond that.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* mode = menu->addAction(Q(u8"画像の表示モードを切り換える"));
  mode->setObjectName(QStringLiteral("pmChangeDispMode"));
  connect(mode, &QAction::triggered, this, [this] { ChangeDisplayMode(); });
  QMenu* sizes = menu->addMenu(Q(u8"文字サイズ等の指定(&C)"));
  sizes->setObjectName(QStringLiteral("pmCharSize"));
  const char* names[] = {"pmCharSizeS", "M1", "B1"};
  int tag = 0;
  for (const char8_t* text : {u8"小(&S)", u8"中(&M)", u8"大(&B)"}) {
    QAction* a = sizes->addAction(Q(text));
    a->setObjectName(QString::fromLatin1(names[tag]));
    a->setCheckable(true);
    a->setChecked(tag == size_);
    // tag is captured by value, since the loop goes on changing it; each item keeps its own size
    // number.
    connect(a, &QAction::triggered, this, [this, tag] { SetTextSize(tag); });
    ++tag;
  }
  menu->addSeparator();
  QAction* add = menu->addAction(Q(u8"このコースをコースグループに登録する(&A)"));
  add->setObjectName(QStringLiteral("pmAddToCG"));
  connect(add, &QAction::triggered, this, [this] { AddToCourseGroup(); });
  return menu;
}

void TfmTRAK::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) ShowCourseGroups();  // the settings applied
}

// Returning true ends the event's delivery, so a double click handled here does not reach the
// widget. Everything else goes on to QDialog.
bool TfmTRAK::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == plCourseMemo_ || watched == memoCaption_) {
      EditMemo();
      return true;
    }
    if (watched == lbMemoFile_) {
      ChangeDisplayMode();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfmTRAK::keyPressEvent(QKeyEvent* event) {
  // Same path as the cancel button, including the question about a changed memo.
  if (event->key() == Qt::Key_F12) {
    reject();
    return;
  }
  if (event->key() == Qt::Key_F2) {
    EditMemo();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The handler blocks until the dialog closes and returns true for any way of closing; false means
// that Open failed. LoadAll runs before exec, so an automatic fetch happens before the dialog
// appears. ctx.owner must be a QWidget or null, as the cast checks nothing.
void RegisterCourseMapScreens(ScreenRegistry& registry) {
  registry.Set<DispCourseDataReq>([](const DispCourseDataReq& req, const OpenContext& ctx) {
    TfmTRAK dialog(static_cast<QWidget*>(ctx.owner));
    if (!dialog.Open(req.courseKey)) return false;
    dialog.LoadAll();
    dialog.exec();
    return true;
  });
}

}  // namespace zelq
