#pragma once
// The sire-line explanation "JRA-VANデータによる血統系統解説" (TfmDJBE)
// without its widgets: the data service's explanation of the sire line a
// breeding horse belongs to, climbed up to the higher lines and back through
// a stack of at most 20 index lines, the keys of the window and its font
// size. An index line is a line of the sire-line index (keito_index.h):
// founder number at offsets 11-18, line code at 19-48, name at 49-84.

#include <array>
#include <string>

namespace zelq {

inline constexpr int kKeitoStackSize = 20;
// rgFontSize: 0 "小", 1 "中", 2 "大".
inline constexpr int kKeitoFontChoices = 3;

// What the window shows of the current line.
struct KeitoExplainView {
  std::string memo;   // memBTE; empty: the memo is hidden
  std::string roots;  // lbRoots: the chain of higher lines and the line's name
  bool upEnabled = false;
  bool backEnabled = false;
};

class KeitoExplain {
 public:
  enum class Climb { kShown, kNotFound, kNothing };

  // FormShow: the line of the breeding number (FindSireLineEntry, up its
  // sire line when it has none of its own), trimmed, becomes entry 0.
  void Open(int number);
  // ShowCurrentLine.
  KeitoExplainView CurrentView() const;
  // "上位系統へ": the line one level up becomes the current one; kNotFound
  // (the caller says "上位系統が見つかりません") when the index lacks it,
  // kNothing for a top line or a full stack.
  Climb UpTree();
  // "戻る": the line before; false at the first.
  bool Back();

  const std::string& CurrentLine() const { return stack_[position_]; }
  int position() const { return position_; }
  // The founder number of the current line.
  int number() const { return number_; }
  // Puts `line` at `position` as the current line, as climbing there would.
  void SetLine(int position, std::string line);

 private:
  std::array<std::string, kKeitoStackSize> stack_;
  int position_ = 0;
  int number_ = 0;
};

// "上位系統が見つかりません".
std::string KeitoNoHigherLineText();
// The main panel's caption when the memo is hidden: with an empty sire-line
// index the note that the data is not registered, else
// "※データが無いか、読み込めません".
std::string KeitoPanelCaption();

// The window's keys: Enter and "/" close, "+" climbs and "-" goes back (also
// while the buttons are disabled), Backspace goes back, F12 and Esc close.
enum class KeitoKey { kEnter, kSlash, kPlus, kMinus, kBackspace, kF12, kEscape, kOther };
enum class KeitoKeyAction { kNone, kClose, kUp, kBack };
KeitoKeyAction KeitoKeyActionOf(KeitoKey key);

// The font size of a choice: 10, 12 or 14 points; the window's scale
// percent is ten times it.
int KeitoFontPoints(int choice);
// The choice kept in [MAIN_WINDOW] WindowFlag2 character 9 (a digit); a
// digit out of range reads as "中".
int KeitoFontChoice();
void SetKeitoFontChoice(int choice);

}  // namespace zelq
