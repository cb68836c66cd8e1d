/*
 * Makes a widget a drop target without subclassing it: an event filter answers its drops and the
 * drags that carry URLs, and hands the local paths of a drop to the callback in one call.
 */
#include "foundation/ui/file_drops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

class FileDropFilter : public QObject {
 public:
  FileDropFilter(QWidget* target, std::function<void(const std::vector<std::string>&)> onFiles)
      : QObject(target), onFiles_(std::move(onFiles)) {}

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
        // A web link has no local path and is skipped: two files and a link give two names.
        if (url.isLocalFile()) files.push_back(FromQString(url.toLocalFile()));
      }
      drop->acceptProposedAction();
      if (!files.empty()) onFiles_(files);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(const std::vector<std::string>&)> onFiles_;
};

}  // namespace

void AcceptFileDrops(QWidget* target,
                     std::function<void(const std::vector<std::string>&)> onFiles) {
  target->setAcceptDrops(true);
  // The filter is the target's child and is deleted with it, so whatever the callback captures
  // must live as long as the widget.
  target->installEventFilter(new FileDropFilter(target, std::move(onFiles)));
}

}  // namespace zelq
