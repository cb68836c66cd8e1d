#pragma once
// Messages and questions of the core shown as Qt message boxes over the main
// window. Tests use RecordingMessenger instead, so no box ever waits there.

#include "foundation/messages.h"

class QWidget;

namespace zelq {

class QtMessenger final : public Messenger {
 public:
  explicit QtMessenger(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }

  void Show(std::string_view sjisText, MessageKind kind) override;
  Answer Ask(std::string_view sjisText, Buttons buttons, Answer focus) override;

 private:
  QWidget* parent_;
};

}  // namespace zelq
