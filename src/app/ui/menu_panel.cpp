#include "app/ui/menu_panel.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "app/startup_steps.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_text.h"

namespace zelq {

MenuPanel::MenuPanel(MainWindow& window) : QWidget(&window), status_(new QLabel(this)) {
  setObjectName(QStringLiteral("plMenu"));
  auto* layout = new QVBoxLayout(this);
  status_->setObjectName(QStringLiteral("lbDataStatus"));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(status_);
  // The same commands as the menu, as buttons.
  for (const char* name : {"mmEntJvSetup", "mmEntJvDiff", "mmEntJvWeek", "mmEntJvRealtime"}) {
    QAction* a = window.findAction(QString::fromLatin1(name));
    if (a == nullptr) continue;
    auto* b = new QPushButton(a->text().remove(QRegularExpression(QStringLiteral("\\(&.\\)"))),
                              this);
    b->setObjectName(QStringLiteral("btn_") + QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    layout->addWidget(b);
  }
  layout->addStretch(1);
}

void MenuPanel::RefreshStatus() {
  status_->setText(ToQString(DataVolumeText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace zelq
