/*
 * Keeps a date in a masked line edit and converts between the masked text and plain digits.
 */
#include "screens/racelist/ui/dlog_date_edit8.h"

#include <algorithm>

namespace zelq {

DateEdit8::DateEdit8(const char* name, QWidget* parent) : QLineEdit(parent) {
  setObjectName(QString::fromLatin1(name));
  // In the mask, 0 allows a digit without requiring one, so half-typed dates are possible.
  setInputMask(QStringLiteral("0000年00月00日;_"));
  setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000年00月00日")) + 16);
}

std::string DateEdit8::date() const {
  std::string digits;
  // Drops the mask's 年, 月 and 日 and any unfilled places.
  for (QChar c : text()) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits.push_back(static_cast<char>(c.unicode()));
  }
  return digits;
}

void DateEdit8::setDate(std::string_view date8) {
  // Checks form only, not the calendar: "20241399" is accepted.
  const bool digits = date8.size() == 8 && std::all_of(date8.begin(), date8.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) {
    clear();
    return;
  }
  const QString d = QString::fromLatin1(date8.data(), 8);
  setText(d.left(4) + QStringLiteral("年") + d.mid(4, 2) + QStringLiteral("月") + d.mid(6, 2) + QStringLiteral("日"));
}

}  // namespace zelq
