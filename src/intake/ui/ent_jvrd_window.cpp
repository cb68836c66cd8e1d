/*
 * Runs one real-time fetch inside a small status window. InstallRealtimeWindow puts a runner into
 * the shared intake state; each call of it builds a window, hands over the kind and key through
 * SetRequest and then calls RealtimeFetch, which blocks until the fetch returns. The stop button
 * and the close box only raise the shared StopRequested flag during a fetch, so the window stays
 * until Run has come back.
 */
#include "intake/ui/ent_jvrd_window.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "intake/intake_state.h"
#include "intake/realtime_fetch.h"

namespace zelq {

EntJvrdWindow::EntJvrdWindow(QWidget* owner)
    : QDialog(owner), status_(new QLabel), stop_(new QPushButton) {
  setObjectName(QStringLiteral("fmEntJVRD"));
  setWindowTitle(ToQString(SJ(u8"リアルタイムデータのダウンロード")));
  setModal(true);
  status_->setObjectName(QStringLiteral("lbStatus"));
  status_->setMinimumWidth(320);
  stop_->setObjectName(QStringLiteral("btnStop"));
  stop_->setText(ToQString(SJ(u8" 中止")));
  stop_->setEnabled(false);
  connect(stop_, &QPushButton::clicked, this, [] { Intake().StopRequested = true; });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(stop_, 0, Qt::AlignHCenter);
}

void EntJvrdWindow::SetRequest(int kind, std::string key) {
  kind_ = kind;
  key_ = std::move(key);
  status_->setText(QStringLiteral("%1 : %2").arg(kind_).arg(ToQString(key_)));
}

int EntJvrdWindow::RealtimeFetch() {
  running_ = true;
  stop_->setEnabled(true);
  show();
  raise();
  // The fetch then blocks this thread, so pending events are handled first to let the window
  // appear.
  QCoreApplication::processEvents();
  IntakeState& v = Intake();
  zelq::RealtimeFetch fetch(v, v.jvLink());
  const int result = fetch.Run(kind_, key_);
  v.LastRealtimeCounts = fetch.counts();
  running_ = false;
  stop_->setEnabled(false);
  if (!keepOpen_) {
    hide();
    done(result >= 0 ? QDialog::Accepted : QDialog::Rejected);
  }
  return result;
}

void EntJvrdWindow::reject() {
  if (running_) {
    Intake().StopRequested = true;
    return;
  }
  QDialog::reject();
}

void InstallRealtimeWindow(QWidget* owner) {
  // The runner can outlive the owner widget; the guarded pointer turns null then, and the active
  // window takes its place.
  QPointer<QWidget> guarded(owner);
  Intake().RealtimeWindowRunner = [guarded](int kind, std::string_view key) {
    EntJvrdWindow window(guarded ? guarded.data() : QApplication::activeWindow());
    window.SetRequest(kind, std::string(key));
    return window.RealtimeFetch();
  };
}

void RemoveRealtimeWindow() { Intake().RealtimeWindowRunner = nullptr; }

}  // namespace zelq
