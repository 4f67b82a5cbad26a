// The language the program speaks: Czech, its own, or English, as the desktop's language asks.
#include "shell/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>

namespace {

// The language part of a name such as "cs_CZ.UTF-8@euro" or "en-Latn-US", in lower case.
QString languageCode(const QString& name)
{
    static const QRegularExpression separator(QStringLiteral("[-_.@]"));
    return name.section(separator, 0, 0).toLower();
}

// A translator whose file is missing is left out.
void install(Translations& translations, const QString& file, const QString& folder = {})
{
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get()))
        translations.push_back(std::move(translator));
}

} // namespace

// Slovak readers read Czech; C, POSIX or no language at all mean the desktop asks for none, so the
// program speaks its own. A language without a translation hands over to the next one preferred, and
// English is for those who prefer none that the program speaks.
Language InterfaceLanguage(const QStringList& preferred)
{
    for (const QString& name : preferred) {
        const QString code = languageCode(name);
        if (code == u"cs" || code == u"sk" || code == u"c" || code == u"posix" || code.isEmpty())
            return Language::Czech;
        if (code == u"en")
            return Language::English;
    }
    return preferred.isEmpty() ? Language::Czech : Language::English;
}

// Czech needs its own file too: the source texts are Czech, but a source has one form for every count,
// and Czech counts take three.
Translations InstallTranslations(Language language)
{
    Translations translations;
    if (language == Language::English) {
        install(translations, QStringLiteral(":/i18n/zapamo_en.qm"));
        return translations;
    }
    install(translations, QStringLiteral(":/i18n/zapamo_cs.qm"));
    // Qt's own buttons and dialogs; without Debian's translations they stay in English.
    install(translations, QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return translations;
}
