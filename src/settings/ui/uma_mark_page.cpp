/*
 * Lets the user set up eight horse marks and the three lists of marks they can offer. LoadControls
 * fills the controls from the model's working settings and StoreControls writes them back; in
 * between, the check boxes and combo boxes hold their own state, while list edits go straight into
 * lists_. The list boxes do not watch lists_, so a change there is followed by ShowList. Lists are
 * numbered 1 to 3 in calls, but boxes_ and edits_ count from 0, and one popup menu serves all
 * three lists through menuList_.
 */
#include "settings/ui/uma_mark_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/mark_colors.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "settings/setenv_mark_pages.h"
#include "settings/ui/mark_list_box.h"
#include "settings/ui/setenv_folder_widgets.h"
#include "settings/ui/setenv_option_widgets.h"

namespace zelq {
namespace {

// Item height at 100 percent; Rescale works from it.
constexpr int kUmaItemHeight = 20;

QPushButton* UmaButton(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  // Keeps a focused page button from taking Enter as the dialog's default button.
  b->setAutoDefault(false);
  return b;
}

QComboBox* Choices(const QString& name, const QStringList& items, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->addItems(items);
  return box;
}

int ScaledHeight(int base, int percent) { return ScaleByPercent(base, percent); }

}  // namespace

UmaMarkPage::UmaMarkPage(SetEnvModel& model, QWidget* parent)
    : SetEnvPage(model, parent), lists_(model.vlm(), model.work()) {
  setObjectName(QStringLiteral("UmaMarkPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("馬印の設定"));
  layout->addWidget(NoteLabel(QStringLiteral("馬印は、最大８個まで利用できます。また、選択メニュー用のリストも３種類 "
                                             "作成可能で、それぞれを自由に割り当てることができます。"),
                              this));
  auto* grid = new QGridLayout;
  BuildMarkRows(grid);
  layout->addLayout(grid);
  layout->addWidget(NoteLabel(QStringLiteral("ドラッグで順番の変更や他リストへの移動ができます / "
                                             "ソート時には、この順番でソートされますので、ブランク(無印)の位置に注意して下さい"),
                              this));
  auto* listRow = new QHBoxLayout;
  for (int n = 1; n <= 3; ++n) listRow->addWidget(BuildList(n), 1);
  layout->addLayout(listRow, 1);
  BuildListMenu();
}

void UmaMarkPage::BuildMarkRows(QGridLayout* grid) {
  // The position in this list is what gets stored as a digit and what picks the title colour, so
  // reordering the entries would change the meaning of saved settings.
  const QStringList colours = {QStringLiteral("黒"), QStringLiteral("赤"), QStringLiteral("青"), QStringLiteral("緑")};
  // Stored by position as well, 0 for A up to 6 for A+B+C; LoadControls relies on 6 being the
  // last.
  const QStringList choices = {QStringLiteral("　A"), QStringLiteral("　B"), QStringLiteral("　C"),
                               QStringLiteral(" A+B"), QStringLiteral(" A+C"), QStringLiteral(" B+C"),
                               QStringLiteral("A+B+C")};
  for (int n = 1; n <= 8; ++n) {
    const int row = n - 1;
    // U+FF10 is the full-width zero, so n = 3 gives U+FF13, "３".
    const QString digit = QString(QChar(0xFF10 + n));  // full-width digit
    use_[n] = new QCheckBox(QStringLiteral("[馬印%1] ").arg(digit), this);
    use_[n]->setObjectName(n == 1 ? QStringLiteral("CheckBox2") : QStringLiteral("ckbUseUMark%1").arg(n));
    // Mark 1 is always in use: its box is ticked and locked, and LoadControls and StoreControls
    // leave its use flag alone.
    if (n == 1) {
      use_[n]->setChecked(true);
      use_[n]->setEnabled(false);
    }
    colour_[n] = Choices(QStringLiteral("cbxUMarkColor%1").arg(n), colours, this);
    choice_[n] = Choices(QStringLiteral("cbxUMarkSel%1").arg(n), choices, this);
    title_[n] = new QLabel(this);
    title_[n]->setObjectName(QStringLiteral("sttUMark%1Title").arg(n));
    title_[n]->setMinimumWidth(40);
    title_[n]->setFrameShape(QFrame::Panel);
    title_[n]->setAlignment(Qt::AlignCenter);
    grid->addWidget(use_[n], row, 0);
    grid->addWidget(colour_[n], row, 1);
    grid->addWidget(choice_[n], row, 2);
    grid->addWidget(title_[n], row, 3);
    // Mark 1 has no edit button, because RefreshTitleColours gives it a fixed title.
    if (n >= 2) {
      QPushButton* set = UmaButton(this, QStringLiteral("spbSetUMark%1Title").arg(n), QStringLiteral("変更"));
      grid->addWidget(set, row, 4);
      connect(set, &QPushButton::clicked, this, [this, n] {
        if (lists_.EditTitle(n)) RefreshTitleColours();
      });
    }
    // Connected only after Choices has filled the box. Adding items moves the index from -1 to 0,
    // and RefreshTitleColours walks all eight rows, which do not all exist while this loop runs.
    connect(colour_[n], &QComboBox::currentIndexChanged, this, [this] { RefreshTitleColours(); });
  }
  grid->setColumnStretch(5, 1);
}

QWidget* UmaMarkPage::BuildList(int n) {
  const QChar letter = QLatin1Char(UmaMarkLists::Letter(n));
  auto* box = new QWidget(this);
  box->setObjectName(QStringLiteral("plUMark%1").arg(n));
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(new QLabel(QStringLiteral("[ リスト %1 ]").arg(letter), box));
  MarkListBox* list = boxes_[n - 1] = new MarkListBox(QStringLiteral("lbxUMark%1").arg(n).toLatin1().constData(),
                                                      kUmaItemHeight, box);
  // Lets the drop handler tell which list a dragged mark came from; it is zero-based, so the
  // handler adds 1.
  list->setProperty("tag", n - 1);
  list->SetPainter([this, n](QPainter* p, const QRect& r, int row, bool selected) {
    const MarkList& l = lists_.list(n);
    p->fillRect(r, ToQColor(static_cast<Color>(model().vlm().MainWindow.BackColor)));
    p->setPen(Qt::black);
    // The box may ask for a row past the end of the marks; it is then drawn as empty brackets
    // instead of reading outside the vector.
    const QString mark = row < l.count() ? ToQString(l.marks[static_cast<size_t>(row)]) : QString();
    p->drawText(r.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                (selected ? QStringLiteral("→") : QStringLiteral("　")) + QStringLiteral("[") + mark +
                    QStringLiteral("]"));
  });
  // Compared when a drag happens, by which time all three boxes exist. The list itself counts as a
  // source, which is what allows reordering by drag.
  list->AcceptDropsFrom([this](MarkListBox* source) {
    return source == boxes_[0] || source == boxes_[1] || source == boxes_[2];
  });
  list->dropped = [this, n](MarkListBox* source, int row, int at) {
    const int from = source->property("tag").toInt() + 1;
    // With from equal to n the mark moves within its list, otherwise it goes from one list to
    // another; both boxes are redrawn because both may have changed.
    lists_.DropMark(from, row, n, at);
    ShowList(from);
    ShowList(n);
  };
  column->addWidget(list, 1);
  QLineEdit* edit = edits_[n - 1] = new QLineEdit(box);
  edit->setObjectName(QStringLiteral("edUMark%1").arg(n));
  // Only shows the selected mark; changing it goes through EditMark.
  edit->setReadOnly(true);
  column->addWidget(edit);
  QPushButton* change = UmaButton(box, QStringLiteral("spbEditUMark%1").arg(n), QStringLiteral("変更"));
  QPushButton* remove = UmaButton(box, QStringLiteral("spbDelUMark%1").arg(n), QStringLiteral("削除"));
  QPushButton* up = UmaButton(box, QStringLiteral("spbUMarkUp%1").arg(n), QStringLiteral("上へ"));
  QPushButton* down = UmaButton(box, QStringLiteral("spbUMarkDown%1").arg(n), QStringLiteral("下へ"));
  auto* buttons = new QGridLayout;
  buttons->addWidget(change, 0, 0);
  buttons->addWidget(remove, 0, 1);
  buttons->addWidget(up, 1, 0);
  buttons->addWidget(down, 1, 1);
  column->addLayout(buttons);
  QPushButton* add = UmaButton(box, QStringLiteral("btnAddUMark%1").arg(n), QStringLiteral("印の新規追加"));
  add->setProperty("tag", n - 1);
  QPushButton* menu = UmaButton(box, QStringLiteral("spbUMarkMenu%1").arg(n), QStringLiteral("リスト %1 メニュー").arg(letter));
  column->addWidget(add);
  column->addWidget(menu);

  connect(list, &QListWidget::currentRowChanged, this, [this, n](int row) {
    // EditMark, DeleteMark and MoveMark are given only the list number, so the selection has to be
    // kept in lists_. Row is -1 when the box has no current row.
    lists_.list(n).selected = row;
    edits_[n - 1]->setText(ToQString(lists_.list(n).Selected()));
  });
  connect(list, &QListWidget::itemDoubleClicked, this, [this, n] {
    if (lists_.EditMark(n)) ShowList(n);
  });
  connect(change, &QPushButton::clicked, this, [this, n] {
    if (lists_.EditMark(n)) ShowList(n);
  });
  connect(remove, &QPushButton::clicked, this, [this, n] {
    // With nothing selected the focus stays where it is, too.
    if (!lists_.list(n).HasSelection()) return;
    lists_.DeleteMark(n);
    ShowList(n);
    // Hands the focus back to the list, so the user can go on from the keyboard.
    boxes_[n - 1]->setFocus();
  });
  connect(up, &QPushButton::clicked, this, [this, n] {
    // -1 is one place up, 1 one place down.
    lists_.MoveMark(n, -1);
    ShowList(n);
  });
  connect(down, &QPushButton::clicked, this, [this, n] {
    lists_.MoveMark(n, 1);
    ShowList(n);
  });
  connect(add, &QPushButton::clicked, this, [this, n] {
    if (lists_.AddMark(n)) ShowList(n);
  });
  // Opens under the button's lower left corner; popup needs screen coordinates, hence mapToGlobal.
  connect(menu, &QPushButton::clicked, this,
          [this, n, menu] { PopupListMenu(n, menu->mapToGlobal(QPoint(0, menu->height()))); });
  // The menu is the right-click menu of every control of the list.
  for (QWidget* w : std::initializer_list<QWidget*>{box, list, edit, change, remove, up, down, add, menu}) {
    // For the line edit this also replaces its built-in cut and paste menu. The requested position
    // is relative to w, so w has to do the mapping.
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, n, w](const QPoint& at) { PopupListMenu(n, w->mapToGlobal(at)); });
  }
  return box;
}

void UmaMarkPage::BuildListMenu() {
  pmUMarkMenu_ = new QMenu(this);
  pmUMarkMenu_->setObjectName(QStringLiteral("pmUMarkMenu"));
  menuTitle_ = pmUMarkMenu_->addAction(QString());
  // A disabled action serves as the heading; PopupListMenu writes the list's letter into it.
  menuTitle_->setEnabled(false);
  pmUMarkMenu_->addSeparator();
  const auto item = [this](const char* name, const QString& text, std::function<void(int)> act) {
    QAction* a = pmUMarkMenu_->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    // The list number is read when the action fires, not when the menu is built: opened over list
    // 2, the action works on list 2 and then redraws it. act is captured by copy, since the
    // parameter is gone by then.
    connect(a, &QAction::triggered, this, [this, act] {
      act(menuList_);
      ShowList(menuList_);
    });
  };
  // Reloads just the list the menu was opened for; LoadControls passes 0 instead and then shows
  // all three.
  item("pmUMarkReset", QStringLiteral("馬印リストを画面を開いたときの状態に戻す"),
       [this](int n) { lists_.LoadUmaMarkLists(n); });
  item("pmUMarkReload", QStringLiteral("馬印リストをZELQ起動時の状態に戻す"),
       [this](int n) { lists_.ReloadFromSettingsFile(n); });
  item("pmUMarkDelAll", QStringLiteral("全馬印リストの削除"), [this](int n) { lists_.DeleteAll(n); });
  pmUMarkMenu_->addSeparator();
  item("pmUMarkExpFile", QStringLiteral("馬印リストをファイルへエクスポートする"),
       [this](int n) { lists_.ExportToFile(n); });
  item("pmUMarkExpClip", QStringLiteral("馬印リストをクリップボードへエクスポートする"),
       [this](int n) { lists_.ExportToClipboard(n); });
  pmUMarkMenu_->addSeparator();
  item("pmUMarkImpFile", QStringLiteral("馬印リストへファイルからインポートする"),
       [this](int n) { lists_.ImportFromFile(n); });
  item("pmUMarkImpClip", QStringLiteral("馬印リストへクリップボードからインポートする"),
       [this](int n) { lists_.ImportFromClipboard(n); });
}

void UmaMarkPage::PopupListMenu(int n, const QPoint& at) {
  // Must be set before the menu opens: popup returns at once, and the chosen action finds its list
  // only through this member.
  menuList_ = n;
  menuTitle_->setText(QStringLiteral("<<　馬印 リスト　%1　一括処理メニュー >>").arg(QLatin1Char(UmaMarkLists::Letter(n))));
  pmUMarkMenu_->popup(at);
}

void UmaMarkPage::LoadControls() {
  const FlagString& flags = model().work().MainWindow.WindowFlag;
  for (int n = 1; n <= 8; ++n) {
    const UmaMarkFlagChars f = UmaMarkFlagsOf(n);
    if (n >= 2) use_[n]->setChecked(flags.IsOn(f.use));
    // A stored digit beyond the entries falls back to the last one: a colour digit of 7 selects
    // entry 3, and a lists digit of 9 selects entry 6 below.
    colour_[n]->setCurrentIndex(std::min(flags.Digit(f.colour), 3));
    choice_[n]->setCurrentIndex(std::min(flags.Digit(f.lists), 6));
  }
  // Has to come before the ShowList calls, which copy from lists_.
  lists_.LoadUmaMarkLists(0);
  for (int n = 1; n <= 3; ++n) {
    QPalette p = boxes_[n - 1]->palette();
    p.setColor(QPalette::Base, ToQColor(static_cast<Color>(model().work().MainWindow.BackColor)));
    boxes_[n - 1]->setPalette(p);
    ShowList(n);
  }
  // Still needed after the index changes above: a combo box sends no signal when its index stays
  // the same, and the titles may have changed.
  RefreshTitleColours();
}

void UmaMarkPage::StoreControls() {
  FlagString& flags = model().work().MainWindow.WindowFlag;
  for (int n = 1; n <= 8; ++n) {
    const UmaMarkFlagChars f = UmaMarkFlagsOf(n);
    if (n >= 2) flags.SetOn(f.use, use_[n]->isChecked());
    // Written as one character, so index 2 becomes '2'. A box without a selection reports -1,
    // which is stored as '0'.
    flags.Set(f.colour, static_cast<char>('0' + std::max(colour_[n]->currentIndex(), 0)));
    flags.Set(f.lists, static_cast<char>('0' + std::max(choice_[n]->currentIndex(), 0)));
  }
  // The marks themselves are not part of WindowFlag and are stored separately.
  lists_.StoreUmaMarkLists();
}

void UmaMarkPage::ShowList(int n) {
  boxes_[n - 1]->ShowMarks(lists_.list(n));
  // Set here as well as in the row handler, because editing a mark can change its text while the
  // current row, and so its signal, stays the same.
  edits_[n - 1]->setText(ToQString(lists_.list(n).Selected()));
}

void UmaMarkPage::RefreshTitleColours() {
  for (int n = 1; n <= 8; ++n) {
    // UMarkTitle is indexed by mark number, but entry 1 is not read here.
    title_[n]->setText(n == 1 ? QStringLiteral("印") : ToQString(model().work().MainWindow.UMarkTitle[static_cast<size_t>(n)]));
    QPalette p = title_[n]->palette();
    // The colour is passed as a negated index: entry 2 gives -2, and no selection counts as 0, the
    // first colour.
    p.setColor(QPalette::WindowText, ToQColor(TextColorOfKind(-std::max(colour_[n]->currentIndex(), 0))));
    title_[n]->setPalette(p);
  }
}

void UmaMarkPage::Rescale(int, int to) {
  // Works from the base height and ignores the old percentage, so switching back and forth adds no
  // rounding error: 150 percent gives 30, and 100 gives 20 again.
  for (MarkListBox* b : boxes_) b->SetItemHeight(ScaledHeight(kUmaItemHeight, to));
}

}  // namespace zelq
