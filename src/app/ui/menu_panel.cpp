/*
 * Stacks a word-wrapped status label over a column of buttons, one for each listed command that
 * the registry knows. A click runs the command with the main window's menu context and then reads
 * the data volume again, so the label follows what the command changed. RefreshStatus also feeds
 * the main status bar through the shared state.
 */
#include "app/ui/menu_panel.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "app/startup_steps.h"
#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

MenuPanel::MenuPanel(MainWindow& window) : QWidget(&window), status_(new QLabel(this)) {
  setObjectName(QStringLiteral("plMenu"));
  setMinimumWidth(320);
  auto* layout = new QVBoxLayout(this);
  status_->setObjectName(QStringLiteral("lbDataStatus"));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(status_);
  // The same commands as the menu, as buttons.
  for (const char* name :
       {"mmEntJvSetup", "mmEntJvDiff", "mmEntJvWeek", "mmEntJvRealtime", "spbDispWin5Data", "spbDispPsum"}) {
    const MenuCommand* c = Commands().Find(name);
    if (c == nullptr) continue;
    // Drops the mnemonic suffix of a menu caption: "Setup(&S)" becomes "Setup".
    auto* b = new QPushButton(
        ToQString(c->caption).remove(QRegularExpression(QStringLiteral("\\(&.\\)"))), this);
    b->setObjectName(QStringLiteral("btn_") + QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [this, &window, command = std::string(name)] {
      Commands().Run(command, 0, window.MenuContext());
      RefreshStatus();
    });
    layout->addWidget(b);
  }
  layout->addStretch(1);
}

void MenuPanel::RefreshStatus() {
  // Index 1 is the second CRLF-separated line; a text of one line leaves the status bar as it was.
  const QStringList lines = ToQString(DataVolumeText()).split(QStringLiteral("\r\n"));
  status_->setText(lines.join(QLatin1Char('\n')));
  // The status bar repeats the line of what the store holds.
  if (lines.size() > 1) Vlm().progress().SetStatusText(FromQString(lines[1]));
}

}  // namespace zelq
