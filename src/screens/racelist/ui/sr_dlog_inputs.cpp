#include "screens/racelist/ui/sr_dlog_inputs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/jockey_trainer_choosers.h"
#include "app/tvlm.h"
#include "foundation/text_trim.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/sr_dlog_inputs.h"
#include "screens/racelist/sr_dlog_ranges.h"
#include "screens/racelist/ui/dlog_id_lists.h"
#include "screens/racelist/ui/sr_dlog_dialog.h"
#include "store/kc_record.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

// The index controls of the two pages.
constexpr const char* kHorseIndexRows[] = {"lbIndexV", "lbIndexR"};
constexpr const char* kRaceIndexRows[] = {"lbIndexVR1", "lbIndexVR2", "lbIndexNR1", "lbIndexNR2", "lbIndexOR1", "lbIndexNN1"};

// Everything the inputs add to one dialog; a child of the dialog.
class SrDlogInputs : public QObject {
 public:
  explicit SrDlogInputs(TfmSrDlog* d) : QObject(d), d_(d) {
    for (const SrRangeInput& in : SrRangeInputs()) ConnectRange(in);
    ConnectOddsLimit();
    ConnectPeople();
    ConnectCommentWords();
    ConnectTrackCodes();
    ConnectIndex();
    NameMarkSets();
    d_->SetAfterRefresh([this] { RefreshIndexView(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) {
      // A double click on a range label or a text field acts as its button.
      const auto it = doubleClicks_.find(watched);
      if (it != doubleClicks_.end()) {
        it->second->click();
        return true;
      }
    }
    if (event->type() == QEvent::FocusOut && !checking_) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // Leaving the box for another control of the dialog, not a pop-up or
      // another window.
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
        for (int kind : {0, 1}) {
          if (watched == box(kind) || watched == box(kind)->lineEdit()) CheckName(kind);
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  template <class T>
  T* child(const QString& name) const {
    return d_->findChild<T*>(name);
  }
  QPushButton* button(const std::string& name) const { return child<QPushButton>(QString::fromLatin1(name.c_str())); }
  QComboBox* box(int kind) const { return child<QComboBox>(kind == 0 ? QStringLiteral("cbxKishu") : QStringLiteral("cbxChokyo")); }

  // Drops the "not built yet" (or any earlier) handler of a button of the
  // dialog and gives it `action`.
  template <class F>
  void Rewire(QAbstractButton* b, F action) {
    if (b == nullptr) return;
    QObject::disconnect(b, &QAbstractButton::clicked, d_, nullptr);
    connect(b, &QAbstractButton::clicked, this, action);
  }
  void OnDoubleClick(QWidget* w, QAbstractButton* b) {
    if (w == nullptr || b == nullptr) return;
    doubleClicks_[w] = b;
    w->installEventFilter(this);
  }

  void ConnectRange(const SrRangeInput& in) {
    const std::string name = in.name;
    const SrRangeInput* row = &in;
    QPushButton* input = button(name + "Input");
    Rewire(input, [this, row] {
      InputSrRange(*row, d_->session().Cond, d_->largeBox()->isChecked(), valueType_, Vlm().CurYear);
      d_->RefreshCondView();
    });
    OnDoubleClick(child<QLabel>(QString::fromLatin1((name + "Value").c_str())), input);
    Rewire(button(name + "All"), [this, row] {
      d_->ControlsToCond();
      SetSrRangeAll(*row, d_->session().Cond);
      d_->RefreshCondView();
    });
  }

  void ConnectOddsLimit() {
    QPushButton* input = button("lbMNinOddsInput");
    Rewire(input, [this] {
      InputMNinOdds(d_->session().Cond);
      d_->RefreshCondView();
    });
    OnDoubleClick(child<QLabel>(QStringLiteral("lbMNinOddsValue")), input);
  }

  void ConnectPeople() {
    Rewire(button("ckbKisiRef"), [this] { Choose(0, {}, {}); });
    Rewire(button("ckbChokRef"), [this] { Choose(1, {}, {}); });
    for (int kind : {0, 1}) {
      box(kind)->installEventFilter(this);
      if (QLineEdit* e = box(kind)->lineEdit()) e->installEventFilter(this);
    }
    // The sire's name opens the sire chooser, as its "参照" does.
    OnDoubleClick(child<QLabel>(QStringLiteral("stKettoF")), button("spbKettoFRef"));
  }

  // The jockey or trainer list (over `codes` when given); a choice fills the
  // box and keeps its code.
  void Choose(int kind, const std::string& codes, const std::string& title) {
    KCRecord r;
    if (SelectCK(kind, &r, codes, title)) d_->SetPersonChoice(kind, r.KCCode, std::string(TrimView(r.KCName.view())));
  }

  void CheckName(int kind) {
    QComboBox* b = box(kind);
    if (!b->isEnabled()) return;
    const std::string text = FromQString(b->currentText());
    const PersonNameCheck check = kind == 0 ? CheckKisiName(text) : CheckChokName(text);
    if (!check.act) return;
    checking_ = true;
    Vlm().messenger().Show(check.message, MessageKind::kInformation);
    b->setEditText(QString());
    d_->ControlsToCond();
    d_->RefreshCondView();
    Choose(kind, check.codes, check.codes.empty() ? std::string() : std::string(TrimView(text)));
    checking_ = false;
  }

  void ConnectCommentWords() {
    auto* field = child<QLineEdit>(QStringLiteral("edRCommWord"));
    QPushButton* input = button("spbRCommWord");
    Rewire(input, [this, field] {
      if (!InputRCommWord(d_->session().Cond)) return;
      const QString words = ToQString(d_->session().Cond.RCommWord);
      field->setText(words);
      field->setToolTip(words);
      d_->RefreshCondView();
    });
    OnDoubleClick(field, input);
  }

  void ConnectTrackCodes() {
    QPushButton* b = button("spbJvTC");
    auto* edit = child<QLineEdit>(QStringLiteral("edJvTC"));
    if (b == nullptr || edit == nullptr) return;
    auto* menu = new QMenu(d_);
    menu->setObjectName(QStringLiteral("pmJvTC"));
    for (const TrackCodeItem& item : TrackCodeMenu()) {
      if (item.code < 0) {
        menu->addSeparator();
        continue;
      }
      QAction* a = menu->addAction(Q(item.text));
      const int code = item.code;
      connect(a, &QAction::triggered, this, [edit, code] { edit->setText(ToQString(TrackCodeText(code))); });
    }
    Rewire(b, [menu, edit] { menu->popup(edit->mapToGlobal(QPoint(0, edit->height()))); });
  }

  void ConnectIndex() {
    index_[0] = child<QComboBox>(QStringLiteral("cbxExtIndex2"));
    index_[1] = child<QComboBox>(QStringLiteral("cbxExtIndex"));
    use_[0] = child<QCheckBox>(QStringLiteral("ckbUseIndex2"));
    use_[1] = child<QCheckBox>(QStringLiteral("ckbUseIndex"));
    if (index_[0] == nullptr || index_[1] == nullptr || use_[0] == nullptr || use_[1] == nullptr) return;
    const std::vector<std::string> items = ExtIndexItems(Marks().ExtIndexList);
    for (QComboBox* b : index_) {
      const QSignalBlocker quiet(b);
      b->clear();
      for (const std::string& s : items) b->addItem(ToQString(s));
    }
    for (int i = 0; i < 2; ++i) {
      connect(index_[i], &QComboBox::currentIndexChanged, this, [this, i](int item) {
        if (syncing_) return;
        syncing_ = true;
        index_[1 - i]->setCurrentIndex(item);
        syncing_ = false;
        d_->RefreshCondView();
      });
      // A click only: showing the record leaves the open panel as it is.
      connect(use_[i], &QCheckBox::clicked, this, [this, i](bool on) {
        if (syncing_) return;
        syncing_ = true;
        d_->session().Cond.UseIndex = on;
        use_[1 - i]->setChecked(on);
        // Switched on, the chosen definition is read into slot 0 afresh.
        if (on) loadedItem_ = -2;
        syncing_ = false;
        d_->ControlsToCond();
        d_->RefreshCondView();
        d_->OpenPanel(i == 0 ? 5 : 0);
      });
    }
    for (const char* name : {"spbExtIndexNo2", "spbExtIndexNo"}) {
      Rewire(button(name), [this] {
        const int item = AskExtIndexNumber(index_[0]->count());
        if (item < 0) return;
        index_[0]->setCurrentIndex(item);
        index_[1]->setCurrentIndex(item);
      });
    }
  }

  // The index labels and the index controls' states, after the colours.
  void RefreshIndexView() {
    if (index_[0] == nullptr || refreshing_) return;
    refreshing_ = true;
    const TSrDlog& c = d_->session().Cond;
    // A definition is read into slot 0 only when the choice changed.
    if (index_[1]->currentIndex() != loadedItem_) {
      loadedItem_ = index_[1]->currentIndex();
      valueType_ = LoadExtIndexItem(loadedItem_);
    }
    const IndexLabels l = IndexRangeLabels(c, valueType_);
    const std::pair<const char*, const std::string*> labels[] = {
        {"lbIndexVR1Value", &l.vr1}, {"lbIndexVR2Value", &l.vr2}, {"lbIndexNR1Value", &l.nr1}, {"lbIndexNR2Value", &l.nr2},
        {"lbIndexOR1Value", &l.or1}, {"lbIndexNN1Value", &l.nn1}, {"lbIndexVValue", &l.v},     {"lbIndexRValue", &l.r}};
    for (const auto& [name, text] : labels) {
      if (auto* label = child<QLabel>(QString::fromLatin1(name))) label->setText(ToQString(*text));
    }
    // The race page's index panel follows UseIndex, its check box aside.
    if (QWidget* body = child<QWidget>(QStringLiteral("plCondBody5"))) {
      for (QWidget* w : body->findChildren<QWidget*>()) {
        if (w != use_[0]) w->setEnabled(c.UseIndex);
      }
    }
    // Boxes that differ are in the middle of a click, which brings them
    // into step itself.
    if (use_[0]->isChecked() == use_[1]->isChecked()) {
      const QSignalBlocker quiet(use_[0]);
      use_[0]->setChecked(c.UseIndex);
    }
    EnableIndexControls(c.UseIndex);
    refreshing_ = false;
  }

  // The horse page's index captions, labels and buttons, both index boxes
  // and both "番号で選択".
  void EnableIndexControls(bool on) {
    for (const char* row : kHorseIndexRows) {
      for (const char* part : {"", "Value", "Input"}) {
        if (auto* w = child<QWidget>(QString::fromLatin1(row) + QString::fromLatin1(part))) w->setEnabled(on);
      }
    }
    for (QComboBox* b : index_) b->setEnabled(on);
    for (const char* name : {"spbExtIndexNo2", "spbExtIndexNo"}) {
      if (QPushButton* b = button(name)) b->setEnabled(on);
    }
  }

  // The mark-set boxes show each set with its symbol.
  void NameMarkSets() {
    const std::vector<std::string> items = UMarkSetItems();
    for (const QString& name : {QStringLiteral("cbxUMark2"), QStringLiteral("cbxUMark3")}) {
      auto* b = child<QComboBox>(name);
      if (b == nullptr) continue;
      const QSignalBlocker quiet(b);
      for (int i = 0; i < b->count() && i < static_cast<int>(items.size()); ++i) {
        b->setItemText(i, ToQString(items[static_cast<size_t>(i)]));
      }
      // The list opens wider than the box, so the symbols show whole.
      b->view()->setMinimumWidth(b->sizeHint().width() * 6 / 5);
    }
  }

  TfmSrDlog* d_;
  std::map<QObject*, QAbstractButton*> doubleClicks_;
  std::array<QComboBox*, 2> index_{};
  std::array<QCheckBox*, 2> use_{};
  int valueType_ = 2, loadedItem_ = -2;
  bool syncing_ = false, refreshing_ = false, checking_ = false;
};

// Takes the files dropped on the dialog.
class SrDlogDrops : public QObject {
 public:
  SrDlogDrops(TfmSrDlog& d, TfmDlog& list) : QObject(&d), d_(d), list_(list) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      auto* drag = static_cast<QDropEvent*>(event);
      if (drag->mimeData()->hasUrls()) {
        drag->acceptProposedAction();
        return true;
      }
    } else if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      std::vector<std::string> files;
      for (const QUrl& url : drop->mimeData()->urls()) {
        if (url.isLocalFile()) files.push_back(FromQString(url.toLocalFile()));
      }
      drop->acceptProposedAction();
      if (files.empty()) return true;
      TfmDlog& list = list_;
      if (DropRaceIdListFiles(files, [&list](const std::vector<std::string>& lines) { return AddRaceIdList(list, lines); }) > 0) {
        // The races are in the list: the dialog ends as a cancel does.
        d_.reject();
      }
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TfmSrDlog& d_;
  TfmDlog& list_;
};

}  // namespace

void AttachSrDlogInputs(TfmSrDlog* dialog) { new SrDlogInputs(dialog); }

void AcceptSrDlogDrops(TfmSrDlog& dialog, TfmDlog& list) {
  dialog.setAcceptDrops(true);
  dialog.installEventFilter(new SrDlogDrops(dialog, list));
}

}  // namespace zelq
