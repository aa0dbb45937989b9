// Shows one of the E-DICTIONARY's side windows over the dictionary, for a screenshot on a real
// display (not a test): dicextras_screenshot DRIVES_DIR abbr|total|lang|key|typeahead [SECONDS].
// typeahead: "ap" typed into the search box over a few stored words, and its list opened.
#include "app/applications.h"
#include "dictionary/dictrecords.h"
#include "dictionary/f0601dic.h"
#include "dictionary/f0603sel.h"
#include "dictionary/f0607gra.h"
#include "dictionary/f0609lan.h"
#include "platform/drivepaths.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "screenshotkit.h"
#include "suite/appcontext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
// A letter file of n words, record 1 holding the count.
void writeLetter(QChar letter, int n) {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i) {
        DictWordRecord r;
        r.row(1) = QString(letter) + QString::number(i);
        r.RecordNo = i;
        r.WordCount = i == 1 ? n : i;
        r.SaveFlag = QStringLiteral("N");
        r.KeyRow = 1;
        bytes += r.encode();
    }
    const QString path = plat::hostPath(QStringLiteral("C:\\quenbar\\dba\\dic\\tdic\\") + letter + QStringLiteral("words.dat"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    StartScreenshot(argv[1]);
    AppContext context;
    ConnectApplications(context);
    const QString which = QString::fromLocal8Bit(argv[2]);

    f0601dic* dic = plat::Forms::get<f0601dic>(context);
    plat::Forms::showForm(dic);
    using W = AppContext::DictionaryWindow;
    // The side window opens once the dictionary is on the screen, as a user's click would.
    QTimer::singleShot(1500, &app, [&] {
    if (which == QLatin1String("abbr")) {
        context.requestDictionaryWindow(*dic, W::Abbreviations);
        f0607gra* f = plat::Forms::find<f0607gra>();
        f->mnuex->trigger();
        f->chk1[1]->setChecked(true);
    } else if (which == QLatin1String("total")) {
        writeLetter(u'a', 5);
        writeLetter(u'c', 7);
        writeLetter(u'm', 12);
        writeLetter(u'\u00e9', 3);  // letters outside a to z: their own line
        writeLetter(u'3', 2);
        dic->mnuwords[1]->trigger();
        f0603sel* f = plat::Forms::find<f0603sel>();
        for (int i : {1, 3, 13, 27}) f->chk1[size_t(i)]->click();
    } else if (which == QLatin1String("lang")) {
        dic->mnuregi[21]->trigger();
        plat::Forms::find<f0609lan>()->chk1[5]->click();
    } else if (which == QLatin1String("key")) {
        dic->p_Click(1);
    } else if (which == QLatin1String("typeahead")) {
        QByteArray bytes;
        const char* words[] = {"apple", "axe", "apricot", "ant", "appoint", "apron"};
        for (int i = 0; i < 6; ++i) {
            DictWordRecord r;
            r.row(1) = QLatin1String(words[i]);
            r.RecordNo = i + 1;
            r.WordCount = i == 0 ? 6 : i + 1;
            r.SaveFlag = QStringLiteral("N");
            r.KeyRow = 1;
            bytes += r.encode();
        }
        QFile f(plat::hostPath(QStringLiteral("C:\\quenbar\\dba\\dic\\tdic\\awords.dat")));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        f.close();
        dic->cmbword->setFocus(Qt::MouseFocusReason);
        for (const char c : {'a', 'p'}) {  // keys as the keyboard sends them, to the box with the focus
            const int key = Qt::Key_A + (c - 'a');
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QLatin1Char(c)));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QLatin1Char(c)));
            QApplication::sendEvent(QApplication::focusWidget(), &press);
            QApplication::sendEvent(QApplication::focusWidget(), &release);
        }
        dic->cmbword->showPopup();
    }
    });
    // Without a window manager the X server shows only the first window drawn; SHOT asks for
    // the screen as the windows stand, each drawn where it is, the last opened on top.
    if (qEnvironmentVariableIsSet("SHOT")) {
        QTimer::singleShot(4000, &app, [] {
            QImage screen(QGuiApplication::primaryScreen()->size(), QImage::Format_RGB32);
            screen.fill(Qt::black);
            QPainter painter(&screen);
            for (QWidget* w : plat::Forms::openForms())
                if (w->isVisible()) painter.drawPixmap(w->geometry().topLeft(), w->grab());
            for (QWidget* w : QApplication::topLevelWidgets())  // an opened list on top
                if (w->isVisible() && w->windowType() == Qt::Popup) painter.drawPixmap(w->geometry().topLeft(), w->grab());
            painter.end();
            screen.save(qEnvironmentVariable("SHOT"));
        });
    }
    return RunScreenshot(app, argc, argv, 3);
}
