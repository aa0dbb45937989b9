#pragma once
// PRONUNCIATION form: a keyboard of 67 phonetic symbols that writes into the E-DICTIONARY's
// pronunciation slots, key 67 a back-space.
#include "platform/ui/clicklabel.h"

#include <QMainWindow>
#include <array>

class AppContext;

class f0608key : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr bool kOverOpener = true;  // shown by Forms::showOver
    explicit f0608key(AppContext& ctx);

    QWidget* body;
    std::array<ClickLabel*, 68> p{};   // keys 1 to 67
    // The slot the next symbol goes into.
    int nextSlot() const { return m_nextSlot; }

    void p_Click(int key);
    // The E-DICTIONARY's slot click: the slot to write next, the keyboard beside its rows.
    void openAt(int slot);

protected:
    void resizeEvent(QResizeEvent* e) override;
    // The arrow keys move between the symbol keys: Left and Right to the one before and after,
    // Up and Down to the nearest in the row above and below.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
    int16_t LayoutPronunciationKeys();
    // The keys placed so far, wrapped to the window's width.
    void placeKeys();
    int m_placed = 0;
    int m_nextSlot = 1;
    AppContext& m_ctx;  // the E-DICTIONARY's word is there
};

