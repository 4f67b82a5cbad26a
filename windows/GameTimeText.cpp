// The time of a game as a person reads it: "1:23", and "1:02:03" past the hour.
#include "windows/GameTimeText.h"

namespace {
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

QString GameTimeText(int seconds)
{
    const int hours = seconds / kSecondsPerHour;
    const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    const QString minutesAndSeconds = QStringLiteral("%1:%2").arg(hours > 0 ? twoDigits(minutes) : QString::number(minutes),
                                                                  twoDigits(seconds % kSecondsPerMinute));
    return hours > 0 ? QStringLiteral("%1:%2").arg(hours).arg(minutesAndSeconds) : minutesAndSeconds;
}
