/*
 * Builds one group with path, browse button and check box for each entry of OddsSources(), and
 * copies paths and switches between these controls and the working settings.
 */
#include "settings/ui/setenv_odds_pages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/ui/qt_text.h"
#include "settings/ui/setenv_folder_widgets.h"

namespace zelq {

OtherOddsPage::OtherOddsPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("OtherOddsPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("PATソフト・その他オッズ"));
  // The same index selects the source, its edit and its check box in each method here.
  for (int i = 0; i < kOddsSourceCount; ++i) {
    const OddsSource& s = OddsSources()[static_cast<size_t>(i)];
    edits_[i] = NamedEdit(s.edit, this);
    auto* group = new BrowseGroup(QString(), edits_[i], s.button, [this, i] { Browse(i); }, this);
    checks_[i] = new QCheckBox(QString::fromUtf8(s.caption), group);
    checks_[i]->setObjectName(QString::fromLatin1(s.check));
    group->column()->insertWidget(0, checks_[i]);
    layout->addWidget(group);
  }
  layout->addStretch(1);
}

void OtherOddsPage::LoadControls() {
  const SettingsWork& w = model().work();
  for (int i = 0; i < kOddsSourceCount; ++i) {
    const OddsSource& s = OddsSources()[static_cast<size_t>(i)];
    // s.value is a pointer to a member of Folders, so the table entry itself decides which path is
    // read and, in StoreControls, written.
    edits_[i]->setText(ToQString(w.Folders.*s.value));
    checks_[i]->setChecked(w.OddsFile.OddsFileFlag.IsOn(s.flagChar));
  }
}

void OtherOddsPage::StoreControls() {
  SettingsWork& w = model().work();
  for (int i = 0; i < kOddsSourceCount; ++i) {
    const OddsSource& s = OddsSources()[static_cast<size_t>(i)];
    w.Folders.*s.value = FromQString(edits_[i]->text());
    w.OddsFile.OddsFileFlag.SetOn(s.flagChar, checks_[i]->isChecked());
  }
}

void OtherOddsPage::Browse(int source) {
  const OddsSource& s = OddsSources()[static_cast<size_t>(source)];
  QLineEdit* edit = edits_[source];
  const std::string now = FromQString(edit->text());
  // Only the folder dialog is given the present path.
  const std::string chosen = s.folder ? SelectFolder(now, Utf8ToSjis(s.title))
                                      : SelectFile(0, Utf8ToSjis(s.title), false);
  // An empty result leaves the edit unchanged. A new path goes into the edit only and reaches the
  // settings with StoreControls.
  if (!chosen.empty() && chosen != now) edit->setText(ToQString(chosen));
}

}  // namespace zelq
