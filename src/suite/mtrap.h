#pragma once
// The failure trap every routine runs under: record the error-location code, run the body,
// and on a failure report it the routine's own way and return the routine's failure result.
#include "types.h"

#include <QString>
#include <stdexcept>
#include <utility>

// Thrown inside a trapped body to give up (a file that would not open, a bad value).
struct RoutineFailure : std::runtime_error {
    explicit RoutineFailure(const QString& why) : std::runtime_error(why.toStdString()) {}
};
[[noreturn]] inline void fail(const QString& why = QString()) { throw RoutineFailure(why); }

int16_t ShowMessage(MessageRecord& m);

namespace trap {
enum class Report { Message, Box, Silent };
struct How {
    Report report = Report::Message;
    QString boxText;   // for Report::Box
    int16_t failResult = 1;
    QString messageText;  // for Report::Message: what the pop-up says
};
inline How message(int16_t failResult = 1) { return {Report::Message, {}, failResult, {}}; }
inline How message(const QString& text, int16_t failResult = 1) { return {Report::Message, {}, failResult, text}; }
inline How silent(int16_t failResult = 1) { return {Report::Silent, {}, failResult, {}}; }
inline How box(const QString& text, int16_t failResult = 1) { return {Report::Box, text, failResult, {}}; }
// Reports a failure the routine's way. The failure's own cause (the system's "No space left on
// device", a damaged file) joins the routine's text, so the user sees why and not only what;
// a silent trap leaves it in m.MessageText for the caller to say.
void report(MessageRecord& m, const How& how, const QString& cause = {});
// text, then ": " and the cause unless text already says it.
QString withCause(const QString& text, const QString& cause);
// A failure said in a box in place of the pop-up, with its cause, and noted in the error report
// as the pop-up's text is. The box comes first; no lock may be held while it waits.
int16_t sayLogged(const QString& text, const QString& cause = {});
}

// Runs body (returning int16_t) under the trap. Report::Message shows the record's text
// through ShowMessage; Report::Box shows a fixed OK box; Report::Silent only returns. Each
// with the cause given to fail().
template <class Body>
int16_t Trapped(MessageRecord& m, const char* locationCode, const trap::How& how, Body&& body) {
    m.LocationCode = QString::fromLatin1(locationCode);
    try {
        return std::forward<Body>(body)();
    } catch (const RoutineFailure& e) {
        trap::report(m, how, QString::fromStdString(e.what()));
        return how.failResult;
    } catch (const std::exception&) {
        trap::report(m, how);
        return how.failResult;
    }
}

// The same with a message record of its own, for a routine that needs the record for nothing
// else: the pop-up says how.messageText.
template <class Body>
int16_t Trapped(const char* locationCode, const trap::How& how, Body&& body) {
    MessageRecord m;
    m.MessageText = how.messageText;
    return Trapped(m, locationCode, how, std::forward<Body>(body));
}
