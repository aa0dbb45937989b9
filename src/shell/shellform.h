#pragma once
// The frame the shell's windows share: an optional menu bar over a client area whose
// controls are placed in twips, the window's back colour, and where the window stands.
#include "platform/ui/twips.h"

#include <QMenuBar>
#include <QWidget>
#include <cstdint>
#include <optional>

class ShellForm : public QWidget {
    Q_OBJECT
public:
    enum class Frame { None, FixedSingle };
    explicit ShellForm(const QString& name, const QString& caption);

    QWidget* client() const { return m_client; }
    QMenuBar* menuBar();  // made on first use

    // A stored colour (platform/ui/look.h); it reaches the controls that have none of their own.
    void setBackColor(int32_t value);
    // Where the window stands, in twips: for a child of the main window, inside its work area.
    void setFormRect(const plat::TwipsRect& r);
    std::optional<plat::TwipsRect> formRect() const { return m_rect; }
    void setMaximised(bool on);
    bool maximised() const { return m_maximised; }
    // A caption bar without system buttons, or none at all.
    void setFrame(Frame f);
    Frame frame() const { return m_frame; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void applyFrame();
    void applyPlacement();
    QWidget* m_client;
    QMenuBar* m_menuBar = nullptr;
    std::optional<plat::TwipsRect> m_rect;
    bool m_maximised = false;
    Frame m_frame = Frame::None;
};
