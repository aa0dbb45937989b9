#pragma once
// Papers PASSWORD screen: the access password before the exam paper menu opens, and the change
// of that password through Edit. No screen opens it, and none opens it to save a paper.
#include "platform/twips.h"
#include "suite/mcomdba.h"
#include "suite/types.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizeF>
#include <array>

// The screen a quarter of the usable height high and two fifths of its width wide, centred on
// the full screen.
plat::TwipsRect LayoutPapersPassword(const ScreenMetrics& sm, const QSizeF& screenTwips);

class AppContext;

class f0903log : public QDialog {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    explicit f0903log(AppContext& ctx);

    // OpenMenu: OK opens the exam paper menu once the password matches. Edit holds the window at
    // NewPassword, OK hidden, while the new password is typed.
    enum class Mode { OpenMenu, NewPassword };
    Mode mode() const { return m_mode; }

    std::array<QLabel*, 2> lblLabels{};
    QLineEdit* txtPwd;
    QLineEdit* txtnpwd;
    QPushButton* cmdupwd;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdok_Click();
    void cmdCancel_Click();
    void cmdupwd_Click();

    // Esc presses Cancel.
    void reject() override;

private:
    void Form_Load();
    // Record 78 of the settings file; false when the file is missing (said) or the record
    // cannot be read.
    bool readMaster(FileInfo& fi, MasterRecord& mr);
    void refuse(const QString& message);

    AppContext& m_ctx;
    Mode m_mode = Mode::OpenMenu;
};
