// The real X server the tester's real-X mode plays on.
#include "sequence/PrivateX.h"

#include "sequence/SelfProcess.h"
#include "support/XSession.h"

#include <QCoreApplication>

#include <sys/wait.h>

namespace {

// Set for the processes on the display.
constexpr char kOnPrivateX[] = "ZAPAMO_SEQUENCES_ON_PRIVATE_X";

// The processes started from here see the display's environment, and nothing of the desktop it ran on.
void takeEnvironment(const QProcessEnvironment& session)
{
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys()) {
        if (!session.contains(name))
            qunsetenv(qPrintable(name));
    }
    for (const QString& name : session.keys())
        qputenv(qPrintable(name), session.value(name).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

bool OnPrivateX()
{
    return qEnvironmentVariableIsSet(kOnPrivateX);
}

int RunOnPrivateX(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    XSession x;
    takeEnvironment(x.environment());
    qputenv(kOnPrivateX, "1");
    const int status = RunSelf(std::vector<std::string>(argv + 1, argv + argc), false);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
