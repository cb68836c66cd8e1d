#pragma once
// Messages and questions for the user. Core code never shows a window itself:
// it asks through this interface, which the UI answers with a message box and
// tests answer from a script. Texts are code page 932.

#include <string_view>

namespace zelq {

enum class MessageKind { kInformation, kWarning, kError };
enum class Buttons { kYesNo, kYesNoCancel, kOkCancel };
enum class Answer { kYes, kNo, kCancel, kOk };

class Messenger {
 public:
  virtual ~Messenger() = default;
  virtual void Show(std::string_view sjisText, MessageKind kind = MessageKind::kInformation) = 0;
  virtual Answer Ask(std::string_view sjisText, Buttons buttons = Buttons::kYesNo) = 0;
};

}  // namespace zelq
