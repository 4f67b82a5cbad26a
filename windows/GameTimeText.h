// The time of a game as a person reads it: "1:23", and "1:02:03" past the hour.
#pragma once

#include <QString>

QString GameTimeText(int seconds);
