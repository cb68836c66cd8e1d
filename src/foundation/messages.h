#pragma once
// Messages and questions for the user. Core code never shows a window itself:
// it asks through this interface, which the UI answers with a message box and
// tests answer from a script. Texts are code page 932.

#include <string_view>

namespace zelq {

enum class MessageKind { kInformation, kWarning, kError };
// kAppendOverwriteCancel is the same-name question of an output file
// ("同名ファイル処理選択": "追加", "上書き", "ｷｬﾝｾﾙ"); Esc or closing answers kCancel.
enum class Buttons { kYesNo, kYesNoCancel, kOkCancel, kAppendOverwriteCancel };
enum class Answer { kYes, kNo, kCancel, kOk, kAppend, kOverwrite };

class Messenger {
 public:
  virtual ~Messenger() = default;
  virtual void Show(std::string_view sjisText, MessageKind kind = MessageKind::kInformation) = 0;
  // `focus` is the button that has the focus when the question opens; an
  // answer that is not among the buttons means the first button.
  virtual Answer Ask(std::string_view sjisText, Buttons buttons = Buttons::kYesNo,
                     Answer focus = Answer::kYes) = 0;
};

}  // namespace zelq
