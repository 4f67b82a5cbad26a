// The faults a search has found, one tab-separated line each.
#include "sequence/Findings.h"

#include <QFile>
#include <QRegularExpression>

// Stores findings as lines of six tab-separated fields, reads them back, and renders one as a
// table row. AppendFinding writes the fields in the order of the Field enum, by which ReadFindings
// indexes them, so the two must change together. This prefix marks the details that TableRow
// repeats in its comment.
const QString kBreaksOtherFirst = QStringLiteral("a plain replay first breaks: ");

namespace {

enum Field { kRule, kSeed, kSeconds, kWorld, kSteps, kDetail, kFieldCount };

// Tabs and line ends would break the line apart.
QString flat(QString text)
{
    // Each one is replaced by a single space, so the text keeps its length but does not come back
    // exactly as it was.
    return text.replace(u'\t', u' ').replace(u'\n', u' ');
}

// A test name from the rule's words, without accents: "the keyboard is on the menu bar" gives
// keyboardIsOnTheMenuBar.
QString nameFor(const QString& rule)
{
    QString name;
    // Form D splits an accented letter into its base letter and a combining mark; the next line
    // removes the mark, so "á" leaves "a".
    QString plain = rule.normalized(QString::NormalizationForm_D);
    plain.remove(QRegularExpression(QStringLiteral("[^\\x{0000}-\\x{007F}]")));
    const QStringList words = plain.split(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        // Articles are dropped only while the name is still empty, so a later "the" stays in it.
        if (name.isEmpty() && (word == QLatin1String("the") || word == QLatin1String("a") || word == QLatin1String("an")))
            continue;
        name += name.isEmpty() ? word.toLower() : word.left(1).toUpper() + word.mid(1).toLower();
    }
    return name;
}

} // namespace

std::vector<Finding> ReadFindings(const QString& path)
{
    std::vector<Finding> findings;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return findings;
    while (!file.atEnd()) {
        // chopped(1) takes off the line end that AppendFinding puts after each row.
        const QStringList fields = QString::fromUtf8(file.readLine()).chopped(1).split(u'\t');
        // A line with another number of fields is passed over; a blank one, for example, splits
        // into one field.
        if (fields.size() != kFieldCount)
            continue;
        Finding finding;
        finding.rule = fields[kRule];
        finding.seed = fields[kSeed].toUInt();
        finding.seconds = fields[kSeconds].toDouble();
        finding.world = World::Parse(fields[kWorld]).value_or(World{});
        finding.steps = ParseSteps(fields[kSteps]).value_or(Steps{});
        finding.detail = fields[kDetail];
        findings.push_back(finding);
    }
    return findings;
}

void AppendFinding(const QString& path, const Finding& finding)
{
    QFile file(path);
    if (!file.open(QIODevice::Append))
        throw std::runtime_error("cannot write the findings to " + path.toStdString());
    const QStringList fields = {flat(finding.rule),        QString::number(finding.seed),
                                QString::number(finding.seconds, 'f', 1), finding.world.Text(),
                                StepsText(finding.steps), flat(finding.detail)};
    file.write((fields.join(u'\t') + u'\n').toUtf8());
}

// A row that a plain replay takes to another fault first carries that in its comment.
QString TableRow(const Finding& finding)
{
    const QString note = finding.detail.startsWith(kBreaksOtherFirst) ? QStringLiteral("; ") + finding.detail : QString();
    // The first call fills %1 to %4 at once; each later one takes the lowest marker left, so their
    // order must follow %5, %6, %7.
    return QStringLiteral("{\"%1\", \"%2\", \"%3\"}, // %4; seed %5, found after %6 s%7")
        .arg(nameFor(finding.rule), finding.world.Text(), StepsText(finding.steps), finding.rule)
        .arg(finding.seed)
        .arg(finding.seconds, 0, 'f', 1)
        .arg(note);
}
