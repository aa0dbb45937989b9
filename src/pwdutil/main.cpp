// tornquil: the password utility; shows the suite's access password and sets a new one.
#include "fpwdlog.h"
#include "platform/commandline.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"

#include <QApplication>
#include <QFont>

namespace {
const char* const kDescription = "Shows the suite's access password and sets a new one.";
}

int main(int argc, char** argv) {
    const QString description = QString::fromLatin1(kDescription);
    if (const auto status = plat::answerHelpOrVersion(argc, argv, description)) return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tornquil"));
    if (const auto status = plat::applyCommandLine(app.arguments(), description)) return *status;
    plat::installDesktopServices();
    // The face and size the window was laid out for; drawn with a similar installed face.
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    plat::Forms::show<fpwdlog>();
    const int rc = app.exec();
    plat::Forms::unloadAll();
    return rc;
}
