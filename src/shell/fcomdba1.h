#pragma once
// EBooks form: the configuration table of the book data folders and record lengths.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <map>

class fcomdba1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    fcomdba1();

    QLabel* lbltitle;
    std::map<int, QLabel*> lblhdr;  // 0..4, the column headings
    // Rows 1..14.
    std::map<int, QLineEdit*> txtdbfsno, txtdbffc, txtdbfpath, txtdbfrecl, txtdbfrecs;
    QLabel* lblcdate;
    std::map<int, QLineEdit*> txtdbcdate;  // 2..4
    QLabel *lblpage, *lblpwd;
    QLineEdit *txtpage, *txtpwd, *txtmsg;
    QPushButton *cmdshow, *cmdnext, *cmdback, *cmdupdate;
    QMenu* mnufile;
    QAction* mnuclose;

    void Form_Load();
    void mnuclose_Click();
    void showTable();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool m_unloaded = false;
};
