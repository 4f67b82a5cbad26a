// A set's name as the settings file writes it: INI keys and values are compared without regard to case
// and cannot hold every character, so the name is spelled in plain ASCII that keeps case apart.
#pragma once

#include <QByteArray>
#include <QString>

// Lower-case letters, digits, "-", "_" and "." stay; every other byte of the name's UTF-8 becomes "%" and
// two upper-case hex digits: "Abeceda" is "%41beceda" and stays apart from "abeceda".
QByteArray EncodedSetName(const QString& name);
// False for text no name is written as, or for a name that is not UTF-8 (it names no listed folder).
bool DecodedSetName(const QByteArray& encoded, QString& name);
