/*
 * Shows a modal window with a list of files to start, in which the list widget itself is the only
 * store of the entries while the window is open. Items carry their full path in a data role, and
 * Entries() rebuilds a LaunchList from them whenever the order rules, the button states or the
 * saved file need one. Buttons, keys and drags end in the same few click methods, which change the
 * widget and then refresh the buttons. The constructor fills the list from the file and the
 * destructor writes it back.
 */
#include "settings/ui/tfm_launch.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

constexpr int kLaunchItemHeight = 36;
constexpr int kLaunchHelpContext = 36001;
// The full path is kept apart from the visible text, which is just LaunchList::DisplayName of it.
constexpr int kLaunchPathRole = Qt::UserRole;

// Silver rows of 36 pixels: the icon at (6, 2), the name at (44, 10).
class LaunchItemDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(r, selected ? option.palette.highlight() : QBrush(QColor(0xC0, 0xC0, 0xC0)));
    // An entry whose file was not found has no icon; its space stays blank so the names still line
    // up.
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull()) icon.paint(p, QRect(r.left() + 6, r.top() + 2, 32, 32));
    p->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    const QString name = index.data(Qt::DisplayRole).toString();
    p->drawText(QRect(r.left() + 44, r.top() + 10, r.width() - 44, r.height() - 10),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
  }
  // The base width covers the text, and 44 is added for the icon column that paint() leaves free.
  // The height ignores the font: 2 above the icon, 32 for it and 2 below make 36.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QSize s = QStyledItemDelegate::sizeHint(option, index);
    return {s.width() + 44, kLaunchItemHeight};
  }
};

// The list is its own drag source and accepts only its own drags; files
// from the desktop go to the window.
class LaunchListBox final : public QListWidget {
 public:
  explicit LaunchListBox(TfmLaunch* owner) : QListWidget(owner), owner_(owner) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
  }

 protected:
  // File drags have to be accepted here too: the list lies over the dialog, and a drag refused on
  // entry would never arrive at dropEvent, which hands files to the dialog.
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (e->source() == this || e->mimeData()->hasUrls()) {
      e->acceptProposedAction();
    } else {
      e->ignore();
    }
  }
  // Reordering happens during the drag, not at the drop: whenever the cursor is over a row, the
  // dragged entry is moved there at once. Below the last row itemAt gives null and nothing moves.
  void dragMoveEvent(QDragMoveEvent* e) override {
    if (e->source() != this) {
      if (e->mimeData()->hasUrls()) e->acceptProposedAction();
      return;
    }
    e->acceptProposedAction();
    const QListWidgetItem* over = itemAt(e->position().toPoint());
    if (over != nullptr) owner_->DragOver(row(over));
  }
  // Drops from elsewhere are passed to the dialog, whose own dropEvent decides about them. For the
  // list's own drag the action must not stay a move, because the view removes the dragged row
  // after a drag that ends as a move, and that row is the entry already in its new place.
  void dropEvent(QDropEvent* e) override {
    if (e->source() != this) {
      QCoreApplication::sendEvent(owner_, e);
      return;
    }
    // The entry already stands where it was dragged to.
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    owner_->DragOver(currentRow());
  }

 private:
  // Also the parent widget; it receives the row moves and the forwarded file drops.
  TfmLaunch* owner_;
};

}  // namespace

TfmLaunch::TfmLaunch(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmLaunch"));
  setWindowTitle(Q(u8"ZELQ ランチャー"));
  SetHelpContext(this, kLaunchHelpContext);
  setAcceptDrops(true);
  auto* layout = new QHBoxLayout(this);
  list_ = new LaunchListBox(this);
  list_->setObjectName(QStringLiteral("lbLaunch"));
  list_->setItemDelegate(new LaunchItemDelegate(list_));
  list_->setMinimumSize(320, 5 * kLaunchItemHeight);
  layout->addWidget(list_, 1);
  auto* buttons = new QVBoxLayout();
  layout->addLayout(buttons);
  // Builds one button of the column. The object name is what button() searches for. With
  // autoDefault off, Enter on a focused button goes on to keyPressEvent and starts the entry. A
  // null click leaves the connection to the caller, as for the close button, whose QWidget::close
  // returns bool and does not fit the pointer type.
  const auto add = [&](const char8_t* caption, const char* name, void (TfmLaunch::*click)()) {
    auto* b = new QPushButton(Q(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    if (click != nullptr) connect(b, &QPushButton::clicked, this, click);
    buttons->addWidget(b);
    return b;
  };
  start_ = add(u8"実行", "btnStart", &TfmLaunch::StartClick);
  add(u8"追加", "btnAdd", &TfmLaunch::AddClick);
  delete_ = add(u8"削除", "btnDelete", &TfmLaunch::DeleteClick);
  up_ = add(u8"上へ", "btnUp", &TfmLaunch::UpClick);
  down_ = add(u8"下へ", "btnDown", &TfmLaunch::DownClick);
  buttons->addStretch(1);
  connect(add(u8"閉じる", "btnClose", nullptr), &QPushButton::clicked, this, &QWidget::close);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { StartClick(); });
  // Connected after the buttons exist, since UpdateButtons dereferences delete_, up_ and down_.
  connect(list_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });

  LaunchList entries;
  listRead_ = entries.Load(LaunchList::FileName());
  // After a failed load the window still opens and works, but listRead_ stays false, so changes
  // made in it are not written.
  if (!listRead_) {
    Shared().messenger().Show(
        SJ(u8"ファイル[") + LaunchList::FileName() + SJ(u8"]を読み込めません"),
        MessageKind::kWarning);
  }
  for (const std::string& p : entries.paths) AddEntry(p);
  UpdateButtons();
}

// A list file that could not be read is left as it is.
TfmLaunch::~TfmLaunch() {
  // The child widgets still exist here; the base class deletes them later, so Entries() can read
  // the items.
  if (listRead_) Entries().Save(LaunchList::FileName());
}

// Takes a path in the program's Shift_JIS form. A path already listed gets a second row. The
// buttons are not refreshed here; the callers do that once after adding.
void TfmLaunch::AddEntry(const std::string& path) {
  auto* item = new QListWidgetItem(ToQString(LaunchList::DisplayName(path)));
  item->setData(kLaunchPathRole, ToQString(path));
  item->setToolTip(ToQString(path));
  std::error_code ec;
  // The error_code overload reports a drive or path that cannot be queried as not existing instead
  // of throwing.
  if (std::filesystem::exists(SjisToPath(path), ec)) {
    const QFileInfo info(QString::fromStdString(SjisToPath(path).string()));
    item->setIcon(QFileIconProvider().icon(info));
  }
  list_->addItem(item);
}

// The index in paths equals the row in the list, so row numbers can be handed straight to the
// LaunchList methods.
LaunchList TfmLaunch::Entries() const {
  LaunchList l;
  for (int i = 0; i < list_->count(); ++i) {
    l.paths.push_back(FromQString(list_->item(i)->data(kLaunchPathRole).toString()));
  }
  return l;
}

QPushButton* TfmLaunch::button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

void TfmLaunch::StartClick() {
  const QListWidgetItem* item = list_->currentItem();
  // The current row can be unselected, for instance after a Ctrl+click on it, so both are checked.
  if (item == nullptr || !item->isSelected()) return;
  const std::string path = FromQString(item->data(kLaunchPathRole).toString());
  if (!StartLaunchEntry(path)) {
    Shared().messenger().Show(SJ(u8"[") + path + SJ(u8"] を起動できませんでした"),
                              MessageKind::kWarning);
  }
}

void TfmLaunch::AddClick() {
  const std::string file =
      SelectFileOwned(SJ(u8"起動ファイルの選択"), Shared().TextInDir,
                      SJ(u8"全てのﾌｧｲﾙ(*.*)|*.*|実行ﾌｧｲﾙ(*.exe)|*.exe"), false, this);
  // An empty name or a refused file adds nothing and shows no message.
  if (file.empty() || LaunchList::Refused(file)) return;
  AddEntry(file);
  UpdateButtons();
}

void TfmLaunch::DeleteClick() {
  const int row = list_->currentRow();
  if (row < 0 || !list_->item(row)->isSelected()) return;
  // takeItem hands the item over to the caller, so it has to be deleted here.
  delete list_->takeItem(row);
  UpdateButtons();
}

// `to` is the row after the removal: with A, B, C, moving 0 to 2 takes A out, leaves B, C and
// inserts at 2, giving B, C, A. Taking the item out disturbs the current row, so the entry is
// selected again for the next step.
void TfmLaunch::MoveItem(int from, int to) {
  if (from == to) return;
  QListWidgetItem* item = list_->takeItem(from);
  list_->insertItem(to, item);
  Select(to);
}

void TfmLaunch::UpClick() {
  const int row = list_->currentRow();
  // The copy serves just to work out the new row; the widget is then changed to match and the copy
  // is dropped.
  LaunchList l = Entries();
  MoveItem(row, l.MoveUp(row));
  UpdateButtons();
}

void TfmLaunch::DownClick() {
  const int row = list_->currentRow();
  LaunchList l = Entries();
  MoveItem(row, l.MoveDown(row));
  UpdateButtons();
}

void TfmLaunch::DragOver(int row) {
  // The dragged entry is the current one, and MoveItem keeps it current, so the next call starts
  // from where it now stands.
  const int from = list_->currentRow();
  LaunchList l = Entries();
  MoveItem(from, l.DragTo(from, row));
  UpdateButtons();
}

void TfmLaunch::Select(int row) {
  list_->setCurrentRow(row);
  // Selected explicitly as well, because starting, deleting and UpdateButtons disregard a current
  // row that is not selected.
  if (QListWidgetItem* item = list_->item(row)) item->setSelected(true);
}

void TfmLaunch::UpdateButtons() {
  const int row = list_->currentRow();
  const bool selected = row >= 0 && list_->item(row)->isSelected();
  // Row -1 stands for no selection. The start button is left alone, as StartClick checks the
  // selection itself.
  const LaunchList::Buttons b = Entries().ButtonStates(selected ? row : -1);
  delete_->setEnabled(b.remove);
  up_->setEnabled(b.up);
  down_->setEnabled(b.down);
}

void TfmLaunch::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      StartClick();
      return;
    case Qt::Key_Escape:
    case Qt::Key_Slash:
      close();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void TfmLaunch::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfmLaunch::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Only the first URL counts: if it is not a local file, the drop is ignored even when later ones
  // are.
  if (urls.isEmpty() || !urls.first().isLocalFile()) return;
  // Only the first file of a drop is taken, with its whole path: a path cut
  // short would name another file or none.
  bool replaced = false;
  const std::string path = Utf8ToSjis(urls.first().toLocalFile().toStdString(), &replaced);
  if (replaced) {
    // A character the list file cannot hold would name another file.
    Shared().messenger().Show(SJ(u8"このファイル名は登録できません"), MessageKind::kWarning);
    return;
  }
  event->acceptProposedAction();
  AddEntry(path);
  UpdateButtons();
}

void RegisterLaunchCommand() {
  MenuCommand launch;
  launch.name = "mnLaunch";
  launch.menu = SJ(u8"ファイル(&F)");
  launch.caption = SJ(u8"外部プログラムの起動(&L)");
  launch.toolButton = SJ(u8"ﾗﾝﾁｬｰ");
  launch.run = [](const OpenContext& ctx) {
    {
      // The inner block destroys the window, and so writes the list file, before the menu panel is
      // shown.
      TfmLaunch window(static_cast<QWidget*>(ctx.owner));
      window.exec();
    }
    Vlm().ShowMenuPanelIfIdle();
  };
  Commands().Add(std::move(launch));
}

}  // namespace zelq
