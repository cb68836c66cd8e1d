// The card analysis's comments in bulk under "一括処理(&E)": one text for
// every shown runner through the comment editor, and the bulk delete. The
// decisions are in aden_bulk_comments.h.
#include <QAction>
#include <QApplication>
#include <QMenu>

#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_bulk_comments.h"
#include "screens/analysis/card_analysis/ui/aden_window_host.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "userdata/comment_edit.h"

namespace zelq {

void TfmAden::BuildBulkCommentMenus(QMenu* work) {
  // The kinds in menu order (the tags of the stores).
  static constexpr int kKinds[5] = {0, 1, 3, 4, 2};
  QMenu* set = work->addMenu(Q(u8"同一コメントの一括設定(&C)"));
  set->menuAction()->setObjectName(QStringLiteral("mmSetAllKYComm"));
  QMenu* del = work->addMenu(Q(u8"コメントの一括削除"));
  del->menuAction()->setObjectName(QStringLiteral("mmDelAllKYComm"));
  for (int kind : kKinds) {
    const QString caption = ToQString(AdenBulkCommentName(kind));
    QAction* s = set->addAction(caption);
    s->setObjectName(QStringLiteral("mmSetAllKYComm%1").arg(kind));
    connect(s, &QAction::triggered, this, [this, kind] {
      AdenWindowWorkHost host(this);
      SetAdenBulkComment(a_, host, kind, [](std::string_view caption, std::string* text) {
        text->clear();
        return ShowCommentEditor(text, caption, true) == kEditorChanged;
      });
      Repaint();
    });
    QAction* d = del->addAction(caption);
    d->setObjectName(QStringLiteral("mmDelAllKYComm%1").arg(kind));
    connect(d, &QAction::triggered, this, [this, kind] {
      AdenWindowWorkHost host(this);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      DeleteAdenBulkComment(a_, host, kind);
      QApplication::restoreOverrideCursor();
      Repaint();
    });
  }
}

}  // namespace zelq
