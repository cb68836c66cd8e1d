/*
 * Runs a callback on each resize of a widget through an event filter that is a child of the owner
 * and ends with it.
 */
#include "foundation/ui/resize_watch.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace zelq {
namespace {

class ResizeWatch : public QObject {
 public:
  ResizeWatch(QObject* owner, std::function<void()> run) : QObject(owner), run_(std::move(run)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) run_();
    // Never swallows the event: the widget still handles its resize, after the callback.
    return false;
  }

 private:
  std::function<void()> run_;
};

}  // namespace

void WatchResize(QWidget* watched, QObject* owner, std::function<void()> run) {
  watched->installEventFilter(new ResizeWatch(owner, std::move(run)));
}

}  // namespace zelq
