// A Qt Linguist file as the checks need it: its languages and each text with whether it is translated.
#pragma once

#include <QList>
#include <QString>

struct TranslatedText {
    QString context;
    QString source;
    bool countsSomething = false; // a text with %n, which takes a form for each count
    bool finished = false;        // translated, and every form of it filled in
};

struct TranslationFile {
    QString language;
    QString sourceLanguage;
    QList<TranslatedText> texts;

    // The file's language is its source texts' own, so only the forms of counts need translating.
    bool speaksSourceLanguage() const { return language.section(u'_', 0, 0) == sourceLanguage.section(u'_', 0, 0); }
    const TranslatedText* find(const TranslatedText& text) const;
};

// Reads the file; false when it cannot be read or is not a Linguist file.
bool ReadTranslationFile(const QString& path, TranslationFile* file);
