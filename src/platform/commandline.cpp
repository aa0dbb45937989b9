#include "commandline.h"

#include "drivepaths.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace plat {
namespace {
QString programName(const QStringList& arguments) { return QFileInfo(arguments.value(0)).fileName(); }

// Prints the help or the version; nullopt for anything else.
std::optional<int> printText(const CommandLine& c) {
    if (c.action != CommandLine::Action::ShowHelp && c.action != CommandLine::Action::ShowVersion) return std::nullopt;
    QTextStream(stdout) << c.text;
    return 0;
}
} // namespace

CommandLine readCommandLine(const QStringList& arguments, const QProcessEnvironment& environment,
                            const QString& description) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    // Not addHelpOption(): its --help-all promises Qt's own options, which only process() lists.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption drives(QStringLiteral("drives"),
                                    QStringLiteral("Folder that holds one folder per drive letter (c, d, ...)."),
                                    QStringLiteral("DIR"));
    parser.addOption(drives);

    CommandLine out;
    if (!parser.parse(arguments)) {
        out.action = CommandLine::Action::Refuse;
        out.text = parser.errorText();
    } else if (parser.isSet(help)) {
        out.action = CommandLine::Action::ShowHelp;
        out.text = parser.helpText();
        // Qt's usage line names the running executable by its whole path, or by a placeholder
        // before the application object exists.
        out.text.replace(0, out.text.indexOf(u'\n'), QStringLiteral("Usage: %1 [options]").arg(programName(arguments)));
    } else if (parser.isSet(version)) {
        out.action = CommandLine::Action::ShowVersion;
        out.text = programName(arguments) + u' ' + QStringLiteral(KOLVATRA_VERSION) + u'\n';
    } else if (!parser.isSet(drives)) {
        out.drivesRoot = defaultDrivesRoot(environment);
    } else if (const QString dir = parser.values(drives).constFirst(); dir.isEmpty()) {
        // "--drives=" names no folder either; the working folder is not what was meant.
        out.action = CommandLine::Action::Refuse;
        out.text = QStringLiteral("Missing value after '--drives'.");
    } else {
        out.drivesRoot = QDir(dir).absolutePath();
    }
    return out;
}

std::optional<int> applyCommandLine(const QStringList& arguments, const QString& description) {
    const CommandLine c = readCommandLine(arguments, QProcessEnvironment::systemEnvironment(), description);
    if (c.action == CommandLine::Action::Run) {
        setDrivesRoot(c.drivesRoot);
        return std::nullopt;
    }
    if (c.action == CommandLine::Action::Refuse) {
        const QString name = programName(arguments);
        QTextStream(stderr) << name << ": " << c.text << "\nTry '" << name << " --help' for the options.\n";
        return 2;
    }
    return printText(c);
}

QStringList withoutQtOptions(const QStringList& arguments) {
    // The options QGuiApplication and QApplication take out of the arguments themselves; the
    // first group takes the next argument as its value unless written -name=value.
    static const QStringList withValue = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
        QStringLiteral("qwindowicon"), QStringLiteral("icon"), QStringLiteral("qwindowtitle"),
        QStringLiteral("title"), QStringLiteral("session"), QStringLiteral("display"), QStringLiteral("name"),
        QStringLiteral("style"), QStringLiteral("stylesheet")};
    static const QStringList alone = {
        QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
        QStringLiteral("dograb"), QStringLiteral("sync"), QStringLiteral("testability"),
        QStringLiteral("qmljsdebugger")};
    QStringList out;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (i == 0 || !a.startsWith(u'-') || a == QStringLiteral("--")) {
            out << a;
            continue;
        }
        // Qt takes "--platform" as "-platform", but "--drives" stays ours.
        QString name = a.mid(a.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype eq = name.indexOf(u'=');
        const bool hasValue = eq >= 0;
        if (hasValue) name.truncate(eq);
        if (withValue.contains(name)) {
            if (!hasValue) ++i;
            continue;
        }
        if (alone.contains(name)) continue;
        out << a;
    }
    return out;
}

std::optional<int> answerHelpOrVersion(int argc, char** argv, const QString& description) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Refused here, before the application object, which aborts where no display can be opened.
    const CommandLine c = readCommandLine(withoutQtOptions(arguments), QProcessEnvironment::systemEnvironment(), description);
    if (c.action == CommandLine::Action::Refuse) return applyCommandLine(withoutQtOptions(arguments), description);
    return printText(c);
}
} // namespace plat
