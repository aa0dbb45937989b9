// The programs' command line: any arguments (split at NUL bytes) are run, helped, versioned or
// refused, and a run always has a drives root.
#include "fuzzcheck.h"

#include "platform/commandline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QStringList args{QStringLiteral("/usr/bin/kolvatra")};
    for (const QByteArray& part : fuzz::bytesOf(data, size).split('\0')) args << QString::fromUtf8(part);
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), QStringLiteral("/home/pupil"));
    if (size > 0 && data[0] & 1) env.insert(QStringLiteral("KOLVATRA_DRIVES"), QStringLiteral("/srv/school"));
    const plat::CommandLine c = plat::readCommandLine(args, env, QStringLiteral("fuzz"));
    if (c.action == plat::CommandLine::Action::Run && c.drivesRoot.isEmpty()) fuzz::fail("a run without a drives root");
    if (c.action == plat::CommandLine::Action::Refuse && c.text.isEmpty()) fuzz::fail("a refusal without a reason");
    return 0;
}
