// The sentence a person reads for what went wrong with a file, in the program's language.
#pragma once

#include "FileError.h"

#include <QString>

QString FileErrorMessage(const FileError& error);
