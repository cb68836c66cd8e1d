#pragma once
// The masked date edit of the search dialogs: "0000年00月00日", its value
// the eight digits typed (fewer while incomplete, empty when blank).

#include <QLineEdit>

#include <string>
#include <string_view>

namespace zelq {

class DateEdit8 : public QLineEdit {
  Q_OBJECT

 public:
  DateEdit8(const char* name, QWidget* parent);
  std::string date() const;
  // Shows the digits of `date8`; anything else leaves the edit blank.
  void setDate(std::string_view date8);
};

}  // namespace zelq
