/*
 * Builds the common widgets of the settings pages and ties an editable combo box to a stored
 * history. The history follows the application's focus: entering the group fills the box, leaving
 * it writes the box's items back.
 */
#include "settings/ui/setenv_folder_widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/side_lists.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

BrowseGroup::BrowseGroup(const QString& title, QWidget* edit, const char* button, std::function<void()> browse,
                         QWidget* parent)
    : QGroupBox(title, parent),
      button_(new QPushButton(QStringLiteral("参照"), this)),
      column_(new QVBoxLayout(this)) {
  button_->setObjectName(QString::fromLatin1(button));
  button_->setAutoDefault(false);
  auto* row = new QHBoxLayout;
  column_->addLayout(row);
  // The caller made the edit under another parent. Moving it into the group also lets isAncestorOf
  // in KeepFileHistory find it.
  edit->setParent(this);
  row->addWidget(edit, 1);
  row->addWidget(button_);
  // The click calls browse without testing it, so it must not be an empty function.
  connect(button_, &QPushButton::clicked, this, [browse = std::move(browse)] { browse(); });
}

void FillFromHistory(QComboBox* box, const SideList& history) {
  const QString text = box->currentText();
  // Clearing and refilling an editable box changes its text, the first item added becoming
  // current. Signals are held back meanwhile, and the saved text is put back at the end.
  const QSignalBlocker quiet(box);
  box->clear();
  for (const std::string& item : history.items) box->addItem(ToQString(item));
  box->setEditText(text);
}

void KeepFileHistory(QGroupBox* group, QComboBox* box, SideList& history) {
  // The group as context ends the connection when it is destroyed; history is held by reference
  // and must live as long. Focus moving from the box to the button stays inside the group and does
  // nothing.
  QObject::connect(qApp, &QApplication::focusChanged, group, [group, box, &history](QWidget* was, QWidget* now) {
    const bool wasIn = was != nullptr && group->isAncestorOf(was);
    const bool nowIn = now != nullptr && group->isAncestorOf(now);
    if (!wasIn && nowIn) FillFromHistory(box, history);
    if (wasIn && !nowIn) {
      // The push comes first, so that the copy below takes over the new order.
      ComboMruPush(box, FromQString(box->currentText()));
      history.items.clear();
      for (int i = 0; i < box->count(); ++i) history.items.push_back(FromQString(box->itemText(i)));
    }
  });
}

QVBoxLayout* PageLayout(QWidget* page, const QString& heading) {
  auto* layout = new QVBoxLayout(page);
  auto* title = new QLabel(heading, page);
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  layout->addWidget(title);
  return layout;
}

FlowLayout* WrappingRow(QVBoxLayout* layout, QWidget* page) {
  page->setProperty(kWrappingRowsProperty, true);
  auto* row = new QWidget(page);
  auto* flow = new FlowLayout(row, 6);
  flow->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(row);
  return flow;
}

QLineEdit* NamedEdit(const char* name, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  return e;
}

QComboBox* NamedFileBox(const char* name, QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setEditable(true);
  // Enter adds no item; the list changes only through code.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setMaxVisibleItems(16);
  return c;
}

}  // namespace zelq
