// When the process dies of a fatal signal, says which sequence was being played: on the error output,
// and into a file for whoever started the process, so that the crash can be shrunk in fresh processes.
#pragma once

#include "sequence/Step.h"
#include "sequence/World.h"

// reportPath may be empty: then the sequence goes to the error output only.
void InstallCrashReport(const QString& reportPath);
// The world and the steps played so far, the last one being under way; kept ready for the handler.
void RecordPlaying(const World& world, const Steps& played);
// Between sequences nothing is playing, and a death then is no row's.
void RecordNothingPlaying();
