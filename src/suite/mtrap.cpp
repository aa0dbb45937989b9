/*
 * Joins a failure's cause to the routine's text, stores that in the message record, then reports
 * by pop-up, by box or not at all.
 */
#include "mtrap.h"

#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "platform/vbtext.h"

namespace trap {
QString withCause(const QString& text, const QString& cause) {
    const QString why = plat::trimBlanks(plat::windowsNames(cause));
    const QString what = plat::trimBlanks(text);
    if (why.isEmpty() || what.contains(why)) return text;
    if (what.isEmpty()) return why;
    // "Failed:" with "disk full" gives "Failed: disk full", without a second colon.
    return what + (what.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(": ")) + why;
}

void report(MessageRecord& m, const How& how, const QString& cause) {
    m.MessageText = plat::windowsNames(withCause(m.MessageText, cause));
    switch (how.report) {
    case Report::Message: m.Result = ShowMessage(m); break;
    // The box shows boxText, so the cause is joined again here.
    case Report::Box: m.Result = plat::say(plat::windowsNames(withCause(how.boxText, cause))); break;
    case Report::Silent: break;
    }
}
}
