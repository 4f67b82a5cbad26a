// Lists the texts a person would read that are not marked for translation: every string literal with a
// letter beyond ASCII (Czech) in the program's sources that is no part of a text lupdate extracts; and
// the marked texts a translation file does not translate in full: every text in a file of another
// language, the texts with a count in the source language's own.
// Usage: zapamo_unmarked_texts <lupdate> <include folder> <translation files, comma-separated> <source>...;
// exits 1 and names each one found.
#include "TranslationFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct Literal {
    int line;
    QString text;
};

bool extract(const QString& lupdate, const QString& includeFolder, const QStringList& sources, const QString& tsPath)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(lupdate, QStringList(sources) << QStringLiteral("-I") << includeFolder << QStringLiteral("-silent")
                                                << QStringLiteral("-ts") << tsPath);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A literal's text as the program sees it, for the escapes that texts use.
QString unescaped(const QByteArray& body)
{
    QByteArray text;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] != '\\' || i + 1 == body.size()) {
            text += body[i];
            continue;
        }
        const char next = body[++i];
        text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return QString::fromUtf8(text);
}

// The string literals of a C++ source outside comments and character literals.
QList<Literal> stringLiterals(const QByteArray& code)
{
    QList<Literal> literals;
    int line = 1;
    qsizetype i = 0;
    const auto skipTo = [&](const char* end) {
        const qsizetype found = code.indexOf(end, i);
        const qsizetype stop = found < 0 ? code.size() : found + qsizetype(qstrlen(end));
        line += int(code.mid(i, stop - i).count('\n'));
        i = stop;
    };
    while (i < code.size()) {
        const char c = code[i];
        if (code.mid(i, 2) == "//") {
            skipTo("\n");
        } else if (code.mid(i, 2) == "/*") {
            skipTo("*/");
        } else if (c == '"' || c == '\'') {
            const int start = line;
            qsizetype end = i + 1;
            while (end < code.size() && code[end] != c && code[end] != '\n')
                end += code[end] == '\\' ? 2 : 1;
            if (c == '"')
                literals.append({start, unescaped(code.mid(i + 1, end - i - 1))});
            // An unclosed quote, such as a digit separator's, ends at the line's end.
            i = end < code.size() && code[end] == c ? end + 1 : end;
        } else {
            line += c == '\n';
            ++i;
        }
    }
    return literals;
}

bool beyondAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7f && c.isLetter())
            return true;
    return false;
}

bool isPartOfAny(const QString& literal, const QList<TranslatedText>& marked)
{
    for (const TranslatedText& text : marked)
        if (text.source.contains(literal))
            return true;
    return false;
}

// Counts the marked texts the file leaves untranslated, naming each.
int untranslatedTexts(const QString& path, const QList<TranslatedText>& marked)
{
    TranslationFile file;
    if (!ReadTranslationFile(path, &file)) {
        std::printf("%s: not a translation file that can be read\n", qPrintable(path));
        return 1;
    }
    int untranslated = 0;
    for (const TranslatedText& text : marked) {
        if (file.speaksSourceLanguage() && !text.countsSomething)
            continue;
        const TranslatedText* own = file.find(text);
        if (own && own->finished)
            continue;
        std::printf("%s: %s in %s: \"%s\"\n", qPrintable(path), own ? "not translated in full" : "missing",
                    qPrintable(text.context), text.source.toUtf8().constData());
        ++untranslated;
    }
    return untranslated;
}

// Counts the Czech literals of a source that no marked text holds, naming each by file and line.
int unmarkedLiterals(const QString& source, const QList<TranslatedText>& marked)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("cannot read %s\n", qPrintable(source));
        return 1;
    }
    int unmarked = 0;
    for (const Literal& literal : stringLiterals(file.readAll())) {
        if (!beyondAscii(literal.text) || isPartOfAny(literal.text, marked))
            continue;
        std::printf("%s:%d: not marked for translation: \"%s\"\n", qPrintable(source), literal.line,
                    literal.text.toUtf8().constData());
        ++unmarked;
    }
    return unmarked;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: zapamo_unmarked_texts <lupdate> <include folder> <translation files> <source>...\n");
        return 2;
    }
    const QString lupdate = arguments.takeFirst();
    const QString includeFolder = arguments.takeFirst();
    const QStringList translationFiles = arguments.takeFirst().split(u',');
    const QTemporaryDir dir;
    const QString tsPath = dir.filePath(QStringLiteral("extracted.ts"));
    TranslationFile extracted;
    if (!dir.isValid() || !extract(lupdate, includeFolder, arguments, tsPath) || !ReadTranslationFile(tsPath, &extracted)) {
        std::fprintf(stderr, "lupdate did not extract the texts\n");
        return 2;
    }
    int unmarked = 0;
    for (const QString& source : arguments)
        unmarked += unmarkedLiterals(source, extracted.texts);
    if (unmarked > 0)
        std::printf("%d text(s) a person reads are not marked for translation\n", unmarked);
    int untranslated = 0;
    for (const QString& path : translationFiles)
        untranslated += untranslatedTexts(path, extracted.texts);
    if (untranslated > 0)
        std::printf("%d text(s) lack a finished translation; update the files with the target update_translations "
                    "and translate them\n", untranslated);
    return unmarked + untranslated > 0 ? 1 : 0;
}
