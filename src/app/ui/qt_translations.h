#pragma once
// Qt's own texts in Japanese: the standard buttons, the file, folder, font
// and colour dialogs and the context menus of the edit controls come from
// Qt, whose texts are English unless its translations are loaded. Debian
// ships them in qt6-translations-l10n.

namespace zelq {

// Loads Qt's Japanese translations into the application once; later calls
// do nothing. False when the translation files are not installed (the texts
// stay English).
bool InstallQtTranslations();

}  // namespace zelq
