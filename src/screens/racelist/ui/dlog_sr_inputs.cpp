#include "screens/racelist/ui/dlog_sr_inputs.h"

#include <QAbstractButton>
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
#include <map>
#include <string>
#include <vector>

#include "app/jockey_trainer_choosers.h"
#include "app/tvlm.h"
#include "foundation/text_trim.h"
#include "foundation/ui/file_drops.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_sr_inputs.h"
#include "screens/racelist/dlog_sr_ranges.h"
#include "screens/racelist/ui/dlog_id_lists.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "store/kc_record.h"

namespace zelq {
namespace {

// Everything the inputs add to one dialog; a child of the dialog.
class SrDlogInputs : public QObject {
 public:
  explicit SrDlogInputs(TfmSrDlog* d) : QObject(d), d_(d) {
    for (const SrRangeInput& in : SrRangeInputs()) ConnectRange(in);
    ConnectOddsLimit();
    ConnectPeople();
    ConnectCommentWords();
    ConnectTrackCodes();
    ConnectIndexNumber();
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

  // Gives a button of the dialog `action` in place of the dialog's own
  // handler (a range's "全" resets its pair there; here the table's pair).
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
      InputSrRange(*row, d_->session().Cond, d_->largeBox()->isChecked(), d_->indexValueType(), Vlm().CurYear);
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
    OnDoubleClick(child<QLabel>(QStringLiteral("sttKettoF")), button("spbKettoFRef"));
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
    // The dirt and jump codes stand in a second column.
    std::vector<MenuColumnItem> items;
    for (const TrackCodeItem& item : TrackCodeMenu()) {
      MenuColumnItem column;
      column.separator = item.code < 0;
      if (!column.separator) column.caption = Q(item.text);
      column.tag = item.code;
      column.newColumn = item.breakColumn;
      items.push_back(column);
    }
    AddMenuColumns(menu, QStringLiteral("pmJvTC"), items, [edit](int code) { edit->setText(ToQString(TrackCodeText(code))); });
    Rewire(b, [menu, edit] { menu->popup(edit->mapToGlobal(QPoint(0, edit->height()))); });
  }

  // "番号で選択" turns the race page's index box, which brings the other
  // box and the labels along.
  void ConnectIndexNumber() {
    auto* index = child<QComboBox>(QStringLiteral("cbxExtIndex2"));
    if (index == nullptr) return;
    for (const char* name : {"spbExtIndexNo2", "spbExtIndexNo"}) {
      Rewire(button(name), [index] {
        const int item = AskExtIndexNumber(index->count());
        if (item >= 0) index->setCurrentIndex(item);
      });
    }
  }

  TfmSrDlog* d_;
  std::map<QObject*, QAbstractButton*> doubleClicks_;
  bool checking_ = false;
};

}  // namespace

void AttachSrDlogInputs(TfmSrDlog* dialog) { new SrDlogInputs(dialog); }

void AcceptSrDlogDrops(TfmSrDlog& dialog, TfmDlog& list) {
  AcceptFileDrops(&dialog, [&dialog, &list](const std::vector<std::string>& files) {
    const auto add = [&list](const std::vector<std::string>& lines) {
      return AddRaceIdList(list, lines);
    };
    // The races are in the list: the dialog ends as a cancel does.
    if (DropRaceIdListFiles(files, add) > 0) dialog.reject();
  });
}

}  // namespace zelq
