#pragma once
// The one place where code page 932 text meets QString.

#include <QString>
#include <string>
#include <string_view>

namespace zelq {

QString ToQString(std::string_view sjis);
std::string FromQString(const QString& text);

}  // namespace zelq
