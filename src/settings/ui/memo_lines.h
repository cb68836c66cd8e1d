#pragma once
// The lines of a plain-text memo as code page 932 texts, and back: the
// developer tools' boxes, whose commands work line by line.

#include <QPlainTextEdit>
#include <QStringList>
#include <string>
#include <vector>

#include "foundation/ui/qt_text.h"

namespace zelq {

// A memo of lines that are never wrapped, named `name`.
inline QPlainTextEdit* NewLineMemo(QWidget* parent, const char* name) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  return memo;
}

inline std::vector<std::string> MemoLines(const QPlainTextEdit* memo) {
  std::vector<std::string> lines;
  const QString text = memo->toPlainText();
  if (text.isEmpty()) return lines;
  for (const QString& l : text.split(QLatin1Char('\n'))) lines.push_back(FromQString(l));
  return lines;
}

inline QString MemoText(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& l : lines) out << ToQString(l);
  return out.join(QLatin1Char('\n'));
}

inline void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  memo->setPlainText(MemoText(lines));
}

}  // namespace zelq
