// A Qt Linguist file as the checks need it: its languages and each text with whether it is translated.
#include "TranslationFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// Reads a <translation> element, the reader on its start: finished when no form is left empty.
bool readTranslation(QXmlStreamReader& xml)
{
    // Any type (unfinished, vanished, obsolete) is a translation no one is shown.
    bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
    bool hasForms = false;
    QString plain;
    // An end tag closes the loop only if it is the translation's own. readElementText below
    // already moves past the end tag of each form.
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
        // On broken or cut-off XML the reader stops moving, so without this exit the loop would
        // never end.
        if (xml.atEnd())
            return false;
        if (xml.isCharacters())
            plain += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
            hasForms = true;
            // The read stands left of && so that the form is consumed even when finished is
            // already false. One empty form settles the result: "a", "", "b" gives false.
            finished = !xml.readElementText().isEmpty() && finished;
        }
    }
    // White space between the forms gathers in plain too, so plain decides only for a translation
    // without forms.
    return finished && (hasForms || !plain.isEmpty());
}

TranslatedText readMessage(QXmlStreamReader& xml, const QString& context)
{
    // finished is left at its default, so a message without a translation element counts as
    // unfinished.
    TranslatedText text{context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("message")) {
        if (xml.atEnd())
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            text.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            text.finished = readTranslation(xml);
    }
    return text;
}

} // namespace

// Compares everything but finished, which is what the caller wants to learn. The pointer leads
// into texts and holds only until that list changes; of duplicates the first is returned.
const TranslatedText* TranslationFile::find(const TranslatedText& text) const
{
    for (const TranslatedText& own : texts)
        if (own.context == text.context && own.source == text.source && own.countsSomething == text.countsSomething)
            return &own;
    return nullptr;
}

bool ReadTranslationFile(const QString& path, TranslationFile* file)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&input);
    QString context;
    bool isLinguistFile = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            isLinguistFile = true;
            file->language = xml.attributes().value(QLatin1String("language")).toString();
            file->sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            // The name stays in force for the messages that follow, until the next context brings
            // its own.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            file->texts.append(readMessage(xml, context));
        }
    }
    // Texts are appended as they are read, so after a false result the file may hold those before
    // the error.
    return isLinguistFile && !xml.hasError();
}
