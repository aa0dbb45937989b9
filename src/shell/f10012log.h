#pragma once
// PASSWORD window: logs in, switches password protection on or off, and changes the password.
#include "mshell.h"
#include "shellform.h"
#include "suite/types.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

// The window a quarter of the screen high and two fifths wide, centred in the usable area; the
// captions, boxes and buttons at their designed places.
struct PasswordLayout {
    plat::TwipsRect window;
    std::array<plat::TwipsRect, 2> lblLabels;  // 0 beside txtnpwd, 1 beside txtpassw
    plat::TwipsRect txtpassw, txtnpwd;
    plat::TwipsRect cmdupwd, cmdok, cmdcancel;
};
PasswordLayout LayoutPasswordWindow(const ScreenMetrics& sm, const QSizeF& screenTwips);

class AppContext;
struct MasterRecord;

class f10012log : public ShellForm {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = true;
    explicit f10012log(AppContext& ctx);

    std::array<QLabel*, 2> lblLabels{};  // 0 "&Enter New Password:", 1 "&Enter Password:"
    QLineEdit* txtpassw;
    QLineEdit* txtnpwd;
    QPushButton* cmdupwd;
    QPushButton* cmdok;
    QPushButton* cmdcancel;

    void setMode(PasswordMode mode) { m_mode = mode; }
    PasswordMode mode() const { return m_mode; }

    void Form_Load();
    void cmdok_Click();
    void cmdupwd_Click();
    void cmdcancel_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool changing() const { return !txtnpwd->isHidden(); }
    // Protection to switch on once a change asked for in a window opened to switch it on is done.
    bool m_switchOnAfterChange = false;
    struct StepWords;
    static const StepWords kLogInWords, kChangeWords;
    // Reads the settings record afresh into `mr` and compares the typed password with it; when the
    // file is missing or can't be read, or the password is wrong, says so as `words` gives and
    // returns false.
    bool passwordChecked(MessageRecord& m, const StepWords& words, FileInfo& fi, MasterRecord& mr);
    bool writeProtection(bool on, QString& message);
    void handOver(const QString& message);
    // Shows the new-password box and hides OK: the next Change stores the new password, then
    // switches protection on when `switchOn`.
    void askForNewPassword(bool switchOn);

    AppContext& m_ctx;
    PasswordMode m_mode = PasswordMode::LogIn;
};
