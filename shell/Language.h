// The language the program speaks: Czech, its own, or English, as the desktop's language asks.
#pragma once

#include <QStringList>

enum class Language { Czech, English };

// The language for the desktop's languages in the order the person prefers them, as
// QLocale::uiLanguages() gives them ("cs-CZ", "en", "C" ...).
Language InterfaceLanguage(const QStringList& preferred);

// Loads the program's translation and Qt's own for that language into the application, for its lifetime.
void InstallTranslations(Language language);
