/*
 * Runs the welcome screen: moving captions, a menu, and a click or key anywhere that starts the
 * program. The constructor builds the controls and menus, then Form_Load places the captions and
 * shows where password protection stands. Starting, and turning protection on or off, go on
 * through f10014sav, which setNext tells what follows before it is shown. The protection state is
 * not kept here: it is read from the settings file again each time it is needed.
 */
#include "f10011sta.h"

#include "f10014sav.h"
#include "fileaid.h"
#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/minstall.h"
#include "suite/mtrap.h"
#include "unloadall.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace plat;

f10011sta::f10011sta(AppContext& ctx) : ShellForm(QStringLiteral("f10011sta"), QStringLiteral("WELCOME")), m_ctx(ctx) {
    // Colours carry red in the low byte, so the captions' 0x000000FF is red.
    setBackColor(0x00C0FFC0);
    // Red captions on the screen's own colour.
    buildCaptions(this, client(), QStringLiteral("QUENBAR"), 0x000000FF, 0x000000FF, std::nullopt);
    connect(tmr1, &QTimer::timeout, this, &f10011sta::tmr1_Timer);
    connect(tmr2, &QTimer::timeout, this, &f10011sta::tmr2_Timer);

    // Drive, folder and file lists that the design keeps hidden.
    drv11 = new QComboBox(client());
    drv11->setObjectName(QStringLiteral("drv11"));
    for (char c = 'a'; c <= 'z'; ++c)
        if (QDir(drivesRoot()).exists(QString(QChar(c)))) drv11->addItem(QStringLiteral("%1:").arg(QChar(c)));
    drv11->hide();
    // Connected only after the drives are added: the first item added to an empty combo box
    // changes its current text, and drv11_Change would then use dir11 before it is made.
    connect(drv11, &QComboBox::currentTextChanged, this, &f10011sta::drv11_Change);
    dir11 = new QListWidget(client());
    dir11->setObjectName(QStringLiteral("dir11"));
    dir11->hide();
    file11 = new QListWidget(client());
    file11->setObjectName(QStringLiteral("file11"));
    file11->hide();

    buildMenus();
    client()->installEventFilter(this);
    // A click anywhere starts; by keys the screen itself takes them, and Enter or Space starts.
    client()->setFocusPolicy(Qt::StrongFocus);
    client()->setAccessibleName(QStringLiteral("Start"));
    // Has to follow buildMenus, because Form_Load sets the marks on the protection items through
    // ShowProtectionState.
    Form_Load();
    tmr2->start();
}

void f10011sta::buildMenus() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Menu"));
    menu->setObjectName(QStringLiteral("mnumenu"));
    mnustart = menu->addAction(QStringLiteral("&Start"));
    mnustart->setObjectName(QStringLiteral("mnustart"));
    connect(mnustart, &QAction::triggered, this, &f10011sta::mnustart_Click);
    mnuexit = menu->addAction(QStringLiteral("&Exit"));
    mnuexit->setObjectName(QStringLiteral("mnuexit"));
    connect(mnuexit, &QAction::triggered, this, &f10011sta::mnuexit_Click);

    mnupp1 = menuBar()->addMenu(QStringLiteral("&Passwod Protection"));
    mnupp1->setObjectName(QStringLiteral("mnupp1"));
    mnupp1->setEnabled(false);  // until the settings file has told where protection stands
    // The empty first slot lets the index match mnupp_Click, where 1 is On and 2 is Off.
    const char* pp[] = {nullptr, "&On", "&Off"};
    for (int i = 1; i <= 2; ++i) {
        mnupp[i] = mnupp1->addAction(QString::fromLatin1(pp[i]));
        mnupp[i]->setObjectName(controlName("mnupp", i));
        mnupp[i]->setCheckable(true);
        // The mark moves only when the settings file changes, never by the click itself.
        connect(mnupp[i], &QAction::triggered, this, [this, i] {
            // By now Qt has already switched the clicked item's own mark; reading the file again
            // puts both marks back to what it says.
            ShowProtectionState(ReadProtectionState());
            mnupp_Click(i);
        });
    }

    mnudrvs = menuBar()->addMenu(QStringLiteral("&Drive"));
    mnudrvs->setObjectName(QStringLiteral("mnudrvs"));
    mnudrvs->menuAction()->setVisible(false);
    for (int i = 1; i <= 20; ++i) {
        // Item 1 is A, item 10 J and item 20 T. The J, L and P switched off below are items 10, 12
        // and 16.
        const QChar letter(char16_t(u'A' + i - 1));
        mnudrv[i] = mnudrvs->addAction(QString(letter) + u':');
        mnudrv[i]->setObjectName(controlName("mnudrv", i));
        if (letter == u'J' || letter == u'L' || letter == u'P') mnudrv[i]->setEnabled(false);
        connect(mnudrv[i], &QAction::triggered, this, [this, i] { mnudrv_Click(i); });
    }
}

void f10011sta::Form_Load() {
    MessageRecord m;
    Trapped(m, "601:02", trap::silent(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const StartLayout lay = LayoutStartScreen(sm, screenTwips());
        setFormRect(lay.window);
        tmr1->start();
        setMaximised(true);
        setFrame(Frame::None);
        // Placed before the settings file is read: tmr1 is already running, and a tick while the
        // message below is open would slide captions that have no place yet.
        placeCaptions(lay);
        ShowProtectionState({});
        const ProtectionState st = ReadProtectionState();
        // With no settings file the user is told so, and the state that was read is not passed on
        // to the menu.
        if (!st.fileFound) m.Result = say(MissingSettingsMessage());
        else ShowProtectionState(st);
        setCurrentDrive(QStringLiteral("C:"));
        setCurrentFolder(QStringLiteral("C:\\"));
        return 0;
    });
}

// A record that could not be read clears both marks, so the menu claims neither On nor Off.
// Enabling goes one way: once a record has been read, a later failed read does not grey the menu
// again.
void f10011sta::ShowProtectionState(const ProtectionState& s) {
    mnupp[1]->setChecked(s.recordRead && s.on);
    mnupp[2]->setChecked(s.recordRead && !s.on);
    if (s.recordRead) mnupp1->setEnabled(true);
}

bool f10011sta::eventFilter(QObject* watched, QEvent* e) {
    // The event type is tested before the casts, which are valid only for that type. The button's
    // release counts, not its press, and only inside the screen, so dragging off it before letting
    // go starts nothing.
    const bool clicked = e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
                         client()->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint());
    // Stays 0 for events other than a key press, which matches none of the keys compared below.
    const int key = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(e)->key() : 0;
    if (watched == client() && (clicked || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        Form_Click();
        // Stops the event here, so the screen does not handle it a second time.
        return true;
    }
    return ShellForm::eventFilter(watched, e);
}

void f10011sta::Form_Click() {
    Trapped("601:01", trap::message(), [&]() -> int16_t {
        mnustart_Click();
        return 0;
    });
}

void f10011sta::mnustart_Click() {
    Trapped("601:03", trap::silent(), [&]() -> int16_t {
        FileInfo fi;
        // Chosen before the PopFileData call, which gets only this record to work from; KillFile
        // then takes its path from the same record.
        fi.CatalogIndex = 12;
        PopFileData(fi);
        KillFile(fi.FullPath);
        // What Start leads to follows the settings file, so a moved mark cannot skip the password.
        const ProtectionState st = ReadProtectionState();
        ShowProtectionState(st);
        // A settings file that is there but can't be read asks for the password: failing open
        // would let anyone past it by making the file unreadable.
        if (st.unreadable) say(st.error + QStringLiteral(" The password is asked for."));
        f10014sav* splash = Forms::get<f10014sav>(m_ctx);
        // Only protection that is on, or a file that cannot be read, leads to the log-in; the
        // other branch passes no password mode. Either way setNext comes before showForm, so the
        // splash knows what follows when it appears.
        if (st.on || st.unreadable) {
            splash->lbl1->setText(QStringLiteral("Password On."));
            splash->setBackColor(0x000000FF);
            splash->setNext(PasswordMode::LogIn);
        } else {
            splash->lbl1->setText(QStringLiteral("Password Off."));
            splash->setBackColor(0x00FF0000);
            splash->setNext(std::nullopt);
        }
        Forms::showForm(splash);
        return 0;
    });
}

// Changes no setting and moves no mark itself; it only tells the splash which of the two password
// modes comes next. Any index but 1 counts as Off.
void f10011sta::mnupp_Click(int index) {
    Trapped("601:06", trap::message(), [&]() -> int16_t {
        f10014sav* splash = Forms::get<f10014sav>(m_ctx);
        splash->setNext(index == 1 ? PasswordMode::ProtectionOn : PasswordMode::ProtectionOff);
        Forms::showForm(splash);
        return 0;
    });
}

// The program ends with its last window; a window that keeps itself open keeps it running.
void f10011sta::mnuexit_Click() { UnloadAllForms(); }

void f10011sta::mnudrv_Click(int index) {
    // The drive comes from the item's caption, so item 3 passes "C:"; a change to the captions in
    // buildMenus changes what is passed here.
    ShowFileAid(m_ctx, trimBlanks(mnudrv[index]->text()));
}

void f10011sta::drv11_Change() {
    // For "c:" the property becomes "c:\". Only the path is noted; no rows are put in the list
    // here.
    dir11->setProperty("path", trimBlanks(drv11->currentText() + u'\\'));
}

// Separate from tmr2, so the captions and the title can each be paced or stopped without touching
// the other.
void f10011sta::tmr1_Timer() {
    Trapped("601:04", trap::message(), [&]() -> int16_t {
        slideCaptions();
        return 0;
    });
}

void f10011sta::tmr2_Timer() {
    Trapped("601:05", trap::message(), [&]() -> int16_t {
        circleTitle();
        return 0;
    });
}
