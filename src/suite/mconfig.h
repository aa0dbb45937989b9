#pragma once
// The configuration tables: the texts of the FILE AID (fcomdba), EBooks (fcomdba1) and FOLDERS
// (fcomdba2) windows. Each table holds its built-in defaults until its window is loaded and
// edited, and returns to them when the window is unloaded. Readers take a cell's current text.
// The application context holds one of each.
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>

// FILE AID, rows 0..46: folder txt, record length txtrecl, file name txtfilename.
class FileAidTable : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 47;
    FileAidTable();

    QString txt(int row) const;
    QString txtrecl(int row) const;
    QString txtfilename(int row) const;
    void setTxt(int row, const QString& s);
    void setTxtrecl(int row, const QString& s);
    void setTxtfilename(int row, const QString& s);
    QString txtcurdrv() const { return m_curdrv; }
    QString txtnewdrv() const { return m_newdrv; }
    void setTxtcurdrv(const QString& s) { m_curdrv = s; }
    void setTxtnewdrv(const QString& s) { m_newdrv = s; }

    // Trimmed folder followed by the trimmed file name.
    QString path(int row) const;
    // The record-length text read as a number, to the nearest 32-bit integer; blank gives 0.
    int32_t recordLength(int row) const;

    // Back to the built-in defaults (the window was unloaded).
    void reset();
    // The path file's rows as OpenPathFile read them for the window (empty: none read): its save
    // writes over them only while the file still holds them.
    QByteArray shownRows;
    // Load-time copy taken when the window loads (trimmed texts, drive cut to 3).
    struct Copy { QStringList folder, recl, fileName; QString drive; };
    Copy loadCopy() const { return m_copy; }
    void takeLoadCopy();
signals:
    void changed();
private:
    QStringList m_txt, m_recl, m_name;
    QString m_curdrv, m_newdrv;
    Copy m_copy;
};

// EBooks, rows 1..14: serial txtdbfsno, code txtdbffc, path txtdbfpath, length txtdbfrecl, records txtdbfrecs.
class EBooksTable : public QObject {
    Q_OBJECT
public:
    static constexpr int kFirstRow = 1, kLastRow = 14;
    EBooksTable();
    QString txtdbfsno(int row) const;
    QString txtdbffc(int row) const;
    QString txtdbfpath(int row) const;
    QString txtdbfrecl(int row) const;
    QString txtdbfrecs(int row) const;
    void setTxtdbffc(int row, const QString& s);
    void setTxtdbfpath(int row, const QString& s);
    void setTxtdbfrecl(int row, const QString& s);
    void setTxtdbfrecs(int row, const QString& s);
    void setTxtdbfsno(int row, const QString& s);
    void reset();
private:
    QStringList m_sno, m_fc, m_path, m_recl, m_recs;  // index = row
};

// FOLDERS, rows 0..46: folder txt, record length txtrecl. Row 26 holds the table's drive.
class FoldersTable : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 47;
    FoldersTable();
    QString txt(int row) const;
    QString txtrecl(int row) const;
    void setTxt(int row, const QString& s);
    void setTxtrecl(int row, const QString& s);
    void reset();
    // The drive file's rows as OpenDriveFile read them (empty: none read), as shownRows above.
    QByteArray shownRows;
    struct Copy { QStringList folder, recl; };  // rows 0..26
    Copy loadCopy() const { return m_copy; }
    void takeLoadCopy();
private:
    QStringList m_txt, m_recl;
    Copy m_copy;
};
