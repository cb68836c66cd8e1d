#include "settings/ui/setenv_comment_page.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "userdata/ui/template_menu_columns.h"
#include "settings/ui/setenv_folder_widgets.h"
#include "userdata/comment_editor_model.h"

namespace zelq {
namespace {

QString LabelText(const std::string& sjis) { return ToQString(sjis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// A double click on an entry edits it; below the last entry it adds one.
class TemplateListClicks : public QObject {
 public:
  TemplateListClicks(QListWidget* list, std::function<void(int)> edit, std::function<void()> add)
      : QObject(list), list_(list), edit_(std::move(edit)), add_(std::move(add)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    const QListWidgetItem* item = list_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (item != nullptr) {
      edit_(list_->row(item));
    } else {
      add_();
    }
    return true;
  }

 private:
  QListWidget* list_;
  std::function<void(int)> edit_;
  std::function<void()> add_;
};

}  // namespace

CommentPage::CommentPage(SetEnvModel& model, QWidget* parent)
    : SetEnvPage(model, parent),
      halves_{Half(CommentTemplateEditor(TemplateKind::kInput, &model.work().ComTemps, &CommentTemplates())),
              Half(CommentTemplateEditor(TemplateKind::kSearch, &model.work().ComTempsS, &CommentSearchTemplates()))} {
  setObjectName(QStringLiteral("CommentPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("コメント定型文・設定"));
  auto* both = new QHBoxLayout;
  both->addWidget(MakeHalf(0));
  both->addWidget(MakeHalf(1));
  layout->addLayout(both, 1);

  OptionBindings& b = bindings_;
  QCheckBox* gothic = b.Check(
      "ckbUseUiGothic", QStringLiteral("コメントを詰めて表示する (オフにすると、等幅フォントで表示されます)"), this);
  gothic->setToolTip(QStringLiteral("フォントは、オンで [MS UI Gothic] 、オフで[MSゴシック]が選択されます"));
  layout->addWidget(gothic);
  layout->addWidget(b.Check(
      "ckbUseLocalComm", QStringLiteral("地方競馬の予想・結果コメントの入力を可能にする (非サポート機能)"), this));
  layout->addWidget(b.Radio("rgEntKOL3", QStringLiteral("KOL出馬表用コメントデータ登録時の出走前コメントの処理"),
                            {QStringLiteral("登録しない"), QStringLiteral("KOL関係者コメントの後ろに追加する"),
                             QStringLiteral("予想コメントとして取り込む ( 常に上書きになりますので注意してください )")},
                            this));

  pmCommTemp_ = new QMenu(this);
  pmCommTemp_->setObjectName(QStringLiteral("pmCommTemp"));
  AddMenuItem("全定型文をクリップボードにコピー", &CommentPage::CopyAll);
  AddMenuItem("全定型文をファイルに出力", &CommentPage::OutputAll);
  pmCommTemp_->addSeparator();
  AddMenuItem("定型文をクリップボードから読み込む", &CommentPage::Paste);
  AddMenuItem("定型文をファイルから読み込む", &CommentPage::Load);
  pmCommTemp_->addSeparator();
  AddMenuItem("全定型文を元に戻す", &CommentPage::Reset, "この画面を開いたときの状態に戻します");
  pmCommTemp_->addSeparator();
  AddMenuItem("カーソル以上の定型文の削除", &CommentPage::DeleteAbove);
  AddMenuItem("カーソル以下の定型文の削除", &CommentPage::DeleteBelow);
  AddMenuItem("全定型文の削除", &CommentPage::DeleteAll);

  // The preview ends as every template menu does; its items do nothing.
  pmSelCommTemp_ = new QMenu(this);
  pmSelCommTemp_->setObjectName(QStringLiteral("pmSelCommTemp"));
}

void CommentPage::AddMenuItem(const char* caption, void (CommentPage::*act)(int), const char* hint) {
  QAction* a = pmCommTemp_->addAction(QString::fromUtf8(caption), this, [this, act] { (this->*act)(menuHalf_); });
  if (hint != nullptr) a->setToolTip(QString::fromUtf8(hint));
  pmCommTemp_->setToolTipsVisible(true);
}

QWidget* CommentPage::MakeHalf(int half) {
  const bool input = half == 0;
  auto* box = new QGroupBox(input ? QStringLiteral("◆コメント入力用の定型文の作成") : QStringLiteral("◆コメント検索用の定型文の作成"),
                            this);
  box->setObjectName(input ? QStringLiteral("gbCommTemp") : QStringLiteral("gbCommTempS"));
  auto* grid = new QGridLayout(box);
  Half& h = halves_[half];
  h.list = new QListWidget(box);
  h.list->setObjectName(input ? QStringLiteral("lbxCommTemp") : QStringLiteral("lbxCommTempS"));
  h.list->setDragDropMode(QAbstractItemView::InternalMove);
  h.list->setDefaultDropAction(Qt::MoveAction);
  connect(h.list, &QListWidget::currentRowChanged, this, [this, half] { ShowStatus(half); });
  // A drag moves the entry in the working copy the same way.
  connect(h.list->model(), &QAbstractItemModel::rowsMoved, this,
          [this, half](const QModelIndex&, int start, int, const QModelIndex&, int row) {
            const int to = row > start ? row - 1 : row;
            halves_[half].editor.MoveTo(start, to);
            ShowList(half, to);
          });
  h.list->viewport()->installEventFilter(new TemplateListClicks(
      h.list,
      [this, half](int row) {
        if (halves_[half].editor.Edit(row)) ShowList(half, row);
      },
      [this, half] {
        if (halves_[half].editor.Add()) ShowList(half, static_cast<int>(halves_[half].editor.list().size()) - 1);
      }));
  grid->addWidget(h.list, 0, 0, 7, 1);

  auto button = [&](const char* name, const QString& caption, int row, std::function<void()> act) {
    auto* b = new QPushButton(caption, box);
    b->setObjectName(QString::fromLatin1(name) + (input ? QString() : QStringLiteral("S")));
    connect(b, &QPushButton::clicked, this, std::move(act));
    grid->addWidget(b, row, 1);
    return b;
  };
  CommentTemplateEditor& e = h.editor;
  button("btnCTAdd", QStringLiteral("新規追加"), 0, [this, half, &e] {
    if (e.Add()) ShowList(half, static_cast<int>(e.list().size()) - 1);
  });
  button("btnCTUp", QStringLiteral("上へ"), 1, [this, half, &e] { ShowList(half, e.MoveUp(Row(half))); });
  button("btnCTDown", QStringLiteral("下へ"), 2, [this, half, &e] { ShowList(half, e.MoveDown(Row(half))); });
  button("btnCTDel", QStringLiteral("削除"), 3, [this, half, &e] {
    if (Row(half) < 0) return;
    ShowList(half, e.Delete(Row(half)));
    halves_[half].list->setFocus();
  });
  button("btnCTEdit", QStringLiteral("編集"), 4, [this, half, &e] {
    if (e.Edit(Row(half))) ShowList(half, Row(half));
  });
  QPushButton* menu = button("btnCTMenu", QStringLiteral("メニュー"), 5, [] {});
  connect(menu, &QPushButton::clicked, this, [this, half, menu] {
    menuHalf_ = half;
    pmCommTemp_->popup(menu->mapToGlobal(QPoint(0, menu->height())));
  });

  h.status = new QLabel(box);
  h.status->setObjectName(input ? QStringLiteral("lbCTStatus") : QStringLiteral("lbCTStatusS"));
  h.status->setWordWrap(true);
  grid->addWidget(h.status, 7, 0, 1, 2);
  QPushButton* preview = button("btnCTTest", QStringLiteral("メニュー表示テスト▼"), 8, [] {});
  grid->removeWidget(preview);
  grid->addWidget(preview, 8, 0, 1, 2, Qt::AlignLeft);
  connect(preview, &QPushButton::clicked, this, [this, half, preview] {
    BuildPreview(half);
    pmSelCommTemp_->popup(preview->mapToGlobal(QPoint(0, preview->height())));
  });
  return box;
}

void CommentPage::LoadControls() {
  bindings_.Load(model().work());
  ShowList(0, -1);
  ShowList(1, -1);
}

void CommentPage::StoreControls() { bindings_.Store(model().work()); }

int CommentPage::Row(int half) const { return halves_[half].list->currentRow(); }

void CommentPage::ShowList(int half, int row) {
  Half& h = halves_[half];
  const QSignalBlocker quiet(h.list);
  h.list->clear();
  for (const std::string& entry : h.editor.list()) h.list->addItem(ToQString(entry));
  h.list->setVisible(!h.editor.list().empty());
  if (row >= 0 && row < h.list->count()) h.list->setCurrentRow(row);
  ShowStatus(half);
}

void CommentPage::ShowStatus(int half) {
  Half& h = halves_[half];
  const QString text = LabelText(h.editor.StatusText(Row(half)));
  h.status->setText(text);
  h.status->setToolTip(text);
}

void CommentPage::BuildPreview(int half) {
  pmSelCommTemp_->clear();
  const TemplateMenu built = BuildTemplateMenu(halves_[half].editor.list(), SJ(u8"(定型文は設定されていません)"));
  if (!built.error.empty()) model().vlm().messenger().Show(built.error);
  AddTemplateMenuEntries(pmSelCommTemp_, built, [](QMenu* into, const TemplateMenuEntry& entry) {
    into->addAction(ToQString(entry.caption))->setEnabled(entry.kind == TemplateMenuEntry::kTemplate);
  });
  pmSelCommTemp_->addSeparator();
  pmSelCommTemp_->addAction(QStringLiteral("【設定】 定型文の作成"));
}

void CommentPage::CopyAll(int half) { halves_[half].editor.CopyAll(); }
void CommentPage::OutputAll(int half) { halves_[half].editor.OutputAll(); }

void CommentPage::Paste(int half) {
  if (halves_[half].editor.PasteFromClipboard() > 0) ShowList(half, Row(half));
}

void CommentPage::Load(int half) {
  if (halves_[half].editor.LoadFromFile() > 0) ShowList(half, Row(half));
}

void CommentPage::Reset(int half) {
  if (halves_[half].editor.Reset()) ShowList(half, -1);
}

void CommentPage::DeleteAbove(int half) {
  if (halves_[half].editor.DeleteAbove(Row(half))) ShowList(half, 0);
}

void CommentPage::DeleteBelow(int half) {
  const int row = Row(half);
  if (halves_[half].editor.DeleteBelow(row)) ShowList(half, row - 1);
}

void CommentPage::DeleteAll(int half) {
  if (halves_[half].editor.DeleteAll()) ShowList(half, -1);
}

}  // namespace zelq
