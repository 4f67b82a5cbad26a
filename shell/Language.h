// The language the program speaks: Czech, its own, or English, as the desktop's language asks.
#pragma once

#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

enum class Language { Czech, English };

// The language for the desktop's languages in the order the person prefers them, as
// QLocale::uiLanguages() gives them ("cs-CZ", "en", "C" ...).
Language InterfaceLanguage(const QStringList& preferred);

// The program's translation and Qt's own for that language, installed into the application until they go.
using Translations = std::vector<std::unique_ptr<QTranslator>>;
Translations InstallTranslations(Language language);
