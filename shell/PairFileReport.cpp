// What a person reads about the lines of a set's pair file that give no pair.
#include "shell/PairFileReport.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The translations' context for these sentences.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PairFileReport)
};

constexpr qint64 kBytesInMiB = 1024 * 1024;

// Gives the sentence without a line number, which PairFileReport puts in front. Every case returns
// and there is no default, so a compiler that checks switches can point out a new kind that has no
// sentence yet.
QString reasonOf(const PairFileProblem& problem)
{
    using Kind = PairFileProblem::Kind;
    switch (problem.kind) {
    case Kind::Unreadable:
        return Texts::tr("soubor nelze přečíst: není to obyčejný soubor, nebo je větší než %1 MiB")
            .arg(kMaxPairFileBytes / kBytesInMiB);
    case Kind::NoSeparator:
        return Texts::tr("chybí dvě jména obrázků oddělená „ = “");
    case Kind::NotUtf8:
        return Texts::tr("text není v kódování UTF-8");
    case Kind::Missing:
        return Texts::tr("obrázek „%1“ ve složce sady není").arg(problem.name);
    case Kind::NotJpeg:
        return Texts::tr("„%1“ není obrázek JPEG (*.jpg)").arg(problem.name);
    case Kind::LeftOut:
        return Texts::tr("obrázek „%1“ hra nepoužije: je to rub karet, nebo soubor jen pro čtení").arg(problem.name);
    case Kind::ListedTwice:
        return Texts::tr("obrázek „%1“ už je v jiné dvojici").arg(problem.name);
    }
    // Reached only by a value outside the cases above; its reason is then empty.
    return {};
}

} // namespace

QString PairFileReport(const QString& setDir, const PairFile& file)
{
    if (file.problems.empty())
        return {};
    // Folder and file name are joined as they are, so setDir must already end with its separator.
    QStringList lines{Texts::tr("V souboru dvojic sady „%1“ jsou chyby; hra hraje jen s dobrými řádky:")
                          .arg(setDir + file.fileName)};
    for (const PairFileProblem& problem : file.problems) {
        if (problem.line == 0)
            lines.append(reasonOf(problem));
        else
            lines.append(Texts::tr("řádek %1: %2").arg(QString::number(problem.line), reasonOf(problem)));
    }
    return lines.join(u'\n');
}
