#pragma once
// The seams between the routines and the desktop: message and input boxes, the clock, the
// message pop-up, the end of the program and the screen size. The program installs desktop
// implementations; tests install doubles. Nothing here needs widgets.
#include "mediaplayer.h"

#include <QDateTime>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace plat {

// Answers of message boxes, with the values the stored routines compare against.
enum Answer : int16_t { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };
// YesNoDefaultNo: Yes and No, Enter taking No (a Yes that ends what the class is shown).
enum class Buttons { OK, YesNo, OKCancel, YesNoCancel, YesNoDefaultNo };
// Whether a box of these buttons asks Yes or No.
constexpr bool asksYesNo(Buttons b) { return b == Buttons::YesNo || b == Buttons::YesNoCancel || b == Buttons::YesNoDefaultNo; }

// Every box of the program opens through these three calls, and none while this copy holds a
// file's lock (boxOpening, recordfile.h, tells the lock-rule watch of one that does).
class Dialogs {
public:
    virtual ~Dialogs() = default;
    int16_t messageBox(const QString& text, Buttons buttons, const QString& title);
    // nullopt when cancelled; the text as typed otherwise.
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& proposed);
    // Masked input, for passwords.
    std::optional<QString> passwordBox(const QString& prompt, const QString& title);
    // The print dialog for a job of that title: true when the user chose a printer (set on
    // `printer`), false for Cancel.
    bool printDialog(QPrinter& printer, const QString& title);

protected:
    virtual int16_t showMessage(const QString& text, Buttons buttons, const QString& title) = 0;
    virtual std::optional<QString> showInput(const QString& prompt, const QString& title, const QString& proposed) = 0;
    virtual std::optional<QString> showPassword(const QString& prompt, const QString& title) { return showInput(prompt, title, {}); }
    // No dialog of its own: nothing is printed.
    virtual bool showPrint(QPrinter& printer, const QString& title) {
        (void)printer;
        (void)title;
        return false;
    }
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The one-second message pop-up that ShowMessage shows.
class MessagePopup {
public:
    virtual ~MessagePopup() = default;
    virtual void show(const QString& text) = 0;
};

struct Services {
    std::shared_ptr<Dialogs> dialogs;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<MessagePopup> popup;
    // Makes the media player each playing window keeps (mediaplayer.h).
    MediaPlayerMaker mediaPlayers;

    std::function<void(int)> endProgram;        // ends the event loop of the program
    std::function<QSizeF()> screenTwips;        // full screen width and height in twips
    std::function<QStringList()> fontFamilies;  // font names the format dialogs list
    // Shown (true) while the program waits for a file's lock held by another copy, ended (false)
    // when the wait ends either way: a window that waits shows that it waits.
    std::function<void(bool)> awaitingLock;
    // Called again and again while such a wait lasts: the windows keep answering meanwhile.
    std::function<void()> awaitingLockGoesOn;
};

// The services in force; defaults are harmless stand-ins (boxes answer OK/cancel, real clock,
// no pop-up, a 1024 x 768 screen).
Services& services();
void installServices(const Services& s);
void resetServices();

Dialogs& dialogs();
// The two boxes the routines show most: a message with OK (its answer returned, for the
// routines that keep it), and a Yes/No question (true for Yes).
int16_t say(const QString& text);
bool askYesNo(const QString& text);
// A failure that comes back at every try (the error report on a full disk) is said the first
// time only: true then, false for the same words of the same kind until a try that worked ends
// every failure of that kind (failureOver). Services installed afresh start afresh.
bool firstOfFailure(const QString& kind, const QString& words);
void failureOver(const QString& kind);
QDateTime now();
void endProgram(int code = 0);
QSizeF screenTwips();
QStringList fontFamilies();

// The suite's application context while one lives (null otherwise). It is held here, beside the
// other installed services, so that no layer above the platform keeps a static of its own; only
// the context's constructor and destructor set it.
QObject* installedContext();
void setInstalledContext(QObject* context);
} // namespace plat
