#pragma once
// "Language" pop-up: Add, Library or Cancel for the language clicked on the LANGUAGES MENU,
// for the E-DICTIONARY's Regional menu or the READER's regional item.
#include "platform/ui/clicklabel.h"

#include <QLineEdit>
#include <QWidget>
#include <array>

class AppContext;

class f0610add : public QWidget {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    explicit f0610add(AppContext& ctx);

    std::array<ClickLabel*, 3> lbl1{};  // "Add", "Library", "Cancel"

    // The language clicked on the LANGUAGES MENU, its opener (1 E-DICTIONARY, 2 READER) and its caption.
    void open(int language, int opener, const QString& caption);
    int language() const { return m_language; }
    int opener() const { return m_opener; }
    QString caption() const { return m_caption; }

    void lbl1_Click(int k);

private:
    void Form_Load();

    AppContext& m_ctx;
    int m_language = 0;
    int m_opener = 0;
    QString m_caption;
};
