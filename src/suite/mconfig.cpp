/*
 * Supplies three configuration tables with default texts and gives bounds-checked access to their
 * cells. Each constructor calls reset(), which rebuilds one string list per column from the
 * constant rows here, so the lists have full length before a cell is read. Setters replace cells
 * in place and never change a list's size; a row out of range reads as empty text and a write to
 * it is dropped. In the FILE AID and FOLDERS tables takeLoadCopy() stores trimmed texts apart from
 * the live cells, and reset() empties that copy.
 */
#include "mconfig.h"

#include "platform/vbtext.h"

namespace {
// Lengths are kept as text like the other cells, so a blank stays distinct from "0"; they become
// numbers only when a reader converts them.
struct FileAidRow { const char* folder; const char* recl; const char* name; };
// The built-in texts of the FILE AID window, rows 0..46.
constexpr FileAidRow kFileAid[FileAidTable::kRows] = {
    {"C:\\quenbar\\dba\\fat", "150", "\\errrep16.dat"},
    {"\\quenbar\\dba\\cls", "150", "\\spprep16.dat"},
    {"\\quenbar\\dic\\adic", "", ""},
    {"\\quenbar\\dic\\pdic", "300", "\\spdrv300.dat"},
    {"\\quenbar\\dic\\tdic", "100", "\\classv1.dat"},
    {"\\quenbar\\dic\\vdic", "100", "\\subjecv1.dat"},
    {"\\quenbar\\books\\aud", "100", "\\lessonv1.dat"},
    {"\\quenbar\\books\\pic", "100", "\\qsmenuv1.dat"},
    {"\\quenbar\\books\\text", "500", "ClassData"},
    {"\\quenbar\\books\\vid", "300", "qna (question and answers)"},
    {"\\quenbar\\notes\\aud", "40", "typpno"},
    {"\\quenbar\\notes\\pic", "100", ""},
    {"C:\\quenbar\\notes\\text", "100", ""},
    {"C:\\quenbar\\notes\\vid", "100", ""},
    {"\\quenbar\\pepars\\aud", "100", ""},
    {"\\quenbar\\pepars\\pic", "", ""},
    {"\\quenbar\\pepars\\text", "", ""},
    {"\\quenbar\\papers\\vid", "", ""},
    {"\\quenbar\\qvx\\aud\\", "", ""},
    {"\\quenbar\\qvx\\pic\\", "", ""},
    {"\\quenbar\\qvx\\text\\", "", ""},
    {"\\quenbar\\qvx\\vid\\", "", ""},
    {"\\quenbar\\1TextBooks\\c10\\1English", "", ""},
    {"", "", ""},
    {"", "150", ""},
    {"C:\\quenbar\\dba\\fat\\qindxv1.dat", "100", "\\qindxv1.dat"},
    {"C:\\quenbar\\3Pictures\\logo_brevanix.jpg", "", ""},
    {"", "2000", "orv.dat"},
    {"C:\\quenbar\\dba\\fat", "300", "\\lumq1620.dat"},
    {"", "12", "\\reclen01.dat"},
    {"C:\\quenbar\\dba\\dic\\tdic", "7200", ""},
    {"C:\\quenbar\\2Docs\\Dictionary\\", "", ""},
    {"c:\\quenbar\\dba\\fat\\master\\web2000.dat", "2000", ""},
    {"", "500", ""},
    {"Spaces between Class and index", "70", ""},
    {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""},
    {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""},
};

// Row numbers are fixed addresses for other code: SubjectFileName takes its folder from row 5 and
// its record lengths from rows 7, 8 and 9, so moving a row changes which file is opened and how
// its records are cut.
struct EBooksRow { const char* sno; const char* fc; const char* path; const char* recl; };
constexpr EBooksRow kEBooks[15] = {
    {"", "", "", ""},  // no row 0
    {"1", "\\e-dba", "C:\\quenbar\\dba\\fat\\sporig16.dat", "6"},
    {"2", "live", "\\e-dba\\live", ""},
    {"3", "backup", "\\e-dba\\backup", ""},
    {"4", "demo", "\\e-dba\\demo", ""},
    {"5", "cls", "\\cls", ""},
    {"6", "dic", "\\dic ", "4000"},
    {"7", "qpa", "Record/Question papers file", "4500"},
    {"8", "orv", "Record Code for tavrin file", "1400"},
    {"9", "sub", "Record code for subject", "6000"},
    {"10", "", "C:\\quenbar\\dba\\fat\\errrep16.dat", "150"},
    {"11", "", "C:\\quenbar\\dba\\fat\\lumq1620.dat", "300"},
    {"12", "", "D:\\quenbar\\dba\\fat\\lumq1620.dat", "300"},
    {"13", "", "E:\\quenbar\\dba\\fat\\lumq1620.dat", "300"},
    {"14", "", "F:\\quenbar\\dba\\fat\\lumq1620.dat", "300"},
};

// Covers rows 0..27 only; FoldersTable::reset() makes the texts of rows 28..46 itself.
struct FolderRow { const char* folder; const char* recl; };
constexpr FolderRow kFolders[28] = {
    {"C:\\quenbar\\e-dba\\fat\\blankdoc.doc", ""},
    {"C:\\quenbar\\e-dba\\fat\\newdoc.doc", ""},
    {"C:\\quenbar\\notes\\docs\\", ""},
    {"C:\\quenbar\\notes\\mat\\", ""},
    {"C:\\quenbar\\notes\\tables\\", ""},
    {"C:\\quenbar\\dic\\adic\\", ""},
    {"C:\\quenbar\\dic\\pdic\\", ""},
    {"C:\\quenbar\\dic\\vdic\\", ""},
    {"C:\\quenbar\\books\\aud\\", ""},
    {"C:\\quenbar\\books\\pic\\", ""},
    {"C:\\quenbar\\books\\vid\\", ""},
    {"C:\\quenbar\\dba\\fat\\actc0001.dat", "100"},
    {"C:\\quenbar\\e-dba\\fat\\ulfn0001.dat", "100"},
    {"C:\\quenbar\\e-dba\\fat\\blanktbl.xls", "100"},
    {"C:\\quenbar\\e-dba\\fat\\newtbl.xls", "100"},
    {"C:\\quenbar\\1Docs\\Dictionary\\", ""},
    {"C:\\quenbar\\qvx\\aud\\", ""},
    {"C:\\quenbar\\qvx\\pic\\", ""},
    {"C:\\quenbar\\qvx\\vid\\", ""},
    {"C:\\quenbar\\qvx\\notes\\docs\\", ""},
    {"C:\\quenbar\\qvx\\notes\\mat\\", ""},
    {"C:\\quenbar\\qvx\\notes\\tables\\", ""},
    {"\\quenbar\\e-dba\\live\\dic", ""},
    {"\\quenbar\\e-dba\\live\\cls", ""},
    {"\\quenbar\\e-dba\\fat\\", ""},
    {"\\quenbar\\e-dba\\fat\\spdrv.dat", "228"},
    {"C:", ""},
    {"\\quenbar\\e-dba\\live", ""},
};

bool inRange(int row, int first, int last) { return row >= first && row <= last; }
// Checks against the list's real size, so a negative row or one past the end gives an empty string
// instead of an index failure.
QString cell(const QStringList& col, int row) { return (row >= 0 && row < col.size()) ? col[row] : QString(); }
void setCell(QStringList& col, int row, const QString& s) {
    if (row >= 0 && row < col.size()) col[row] = s;
}
} // namespace

FileAidTable::FileAidTable() { reset(); }

// The lists are emptied first because the loop appends: without that a second reset would leave
// the old texts in rows 0..46 and put the defaults behind them.
void FileAidTable::reset() {
    m_txt.clear(); m_recl.clear(); m_name.clear();
    shownRows.clear();
    for (const FileAidRow& r : kFileAid) {
        m_txt << QString::fromLatin1(r.folder);
        m_recl << QString::fromLatin1(r.recl);
        m_name << QString::fromLatin1(r.name);
    }
    m_curdrv = m_newdrv = QStringLiteral("C:");
    // From here loadCopy() returns empty lists until takeLoadCopy() runs again, so a reader must
    // not index them before then.
    m_copy = {};
    // Sent once, after every column is refilled, so a listener that reads the table back never
    // sees half of it. The call from the constructor reaches nobody, as nothing can be connected
    // yet.
    emit changed();
}

QString FileAidTable::txt(int row) const { return cell(m_txt, row); }
QString FileAidTable::txtrecl(int row) const { return cell(m_recl, row); }
QString FileAidTable::txtfilename(int row) const { return cell(m_name, row); }
// changed() goes out even when the text is the same or the row was refused, so a directly
// connected listener that writes a cell back on each signal would call itself without end.
void FileAidTable::setTxt(int row, const QString& s) { setCell(m_txt, row, s); emit changed(); }
void FileAidTable::setTxtrecl(int row, const QString& s) { setCell(m_recl, row, s); emit changed(); }
void FileAidTable::setTxtfilename(int row, const QString& s) { setCell(m_name, row, s); emit changed(); }

// No separator is put between the two parts; the file name has to bring its own backslash. Row 0
// by default joins "C:\quenbar\dba\fat" and "\errrep16.dat" into
// "C:\quenbar\dba\fat\errrep16.dat".
QString FileAidTable::path(int row) const { return plat::trimBlanks(txt(row)) + plat::trimBlanks(txtfilename(row)); }
int32_t FileAidTable::recordLength(int row) const { return plat::roundToInt32(plat::Val(txtrecl(row))); }

// Starts from an empty copy because the loop appends; a second call would otherwise give 94
// entries per column instead of 47. Direct indexing is sound here since the lists hold exactly
// kRows entries from reset() on.
void FileAidTable::takeLoadCopy() {
    m_copy = {};
    for (int r = 0; r < kRows; ++r) {
        m_copy.folder << plat::trimBlanks(m_txt[r]);
        m_copy.recl << plat::trimBlanks(m_recl[r]);
        m_copy.fileName << plat::trimBlanks(m_name[r]);
    }
    // Trimmed before it is cut, so leading blanks don't use up the three characters; the default
    // "C:" stays as it is.
    m_copy.drive = plat::trimBlanks(m_curdrv).left(3);
}

EBooksTable::EBooksTable() { reset(); }
// The blank row 0 is appended with the others, which keeps list index and row number equal. The
// records column has no built-in text and starts blank in all rows.
void EBooksTable::reset() {
    m_sno.clear(); m_fc.clear(); m_path.clear(); m_recl.clear(); m_recs.clear();
    for (const EBooksRow& r : kEBooks) {
        m_sno << QString::fromLatin1(r.sno);
        m_fc << QString::fromLatin1(r.fc);
        m_path << QString::fromLatin1(r.path);
        m_recl << QString::fromLatin1(r.recl);
        m_recs << QString();
    }
}
// The range 1..14 is checked rather than the list's size, because the lists do hold an entry 0
// that must stay out of reach for readers and setters alike.
QString EBooksTable::txtdbfsno(int row) const { return inRange(row, kFirstRow, kLastRow) ? m_sno[row] : QString(); }
QString EBooksTable::txtdbffc(int row) const { return inRange(row, kFirstRow, kLastRow) ? m_fc[row] : QString(); }
QString EBooksTable::txtdbfpath(int row) const { return inRange(row, kFirstRow, kLastRow) ? m_path[row] : QString(); }
QString EBooksTable::txtdbfrecl(int row) const { return inRange(row, kFirstRow, kLastRow) ? m_recl[row] : QString(); }
QString EBooksTable::txtdbfrecs(int row) const { return inRange(row, kFirstRow, kLastRow) ? m_recs[row] : QString(); }
void EBooksTable::setTxtdbfsno(int row, const QString& s) { if (inRange(row, kFirstRow, kLastRow)) m_sno[row] = s; }
void EBooksTable::setTxtdbffc(int row, const QString& s) { if (inRange(row, kFirstRow, kLastRow)) m_fc[row] = s; }
void EBooksTable::setTxtdbfpath(int row, const QString& s) { if (inRange(row, kFirstRow, kLastRow)) m_path[row] = s; }
void EBooksTable::setTxtdbfrecl(int row, const QString& s) { if (inRange(row, kFirstRow, kLastRow)) m_recl[row] = s; }
void EBooksTable::setTxtdbfrecs(int row, const QString& s) { if (inRange(row, kFirstRow, kLastRow)) m_recs[row] = s; }

FoldersTable::FoldersTable() { reset(); }
void FoldersTable::reset() {
    m_txt.clear(); m_recl.clear();
    shownRows.clear();
    for (int r = 0; r < kRows; ++r) {
        // The constant rows end at 27; reading kFolders beyond that would run past the array.
        if (r < 28) {
            m_txt << QString::fromLatin1(kFolders[r].folder);
            m_recl << QString::fromLatin1(kFolders[r].recl);
        } else {
            // Row 28 gets the backup folder, row 29 the demo folder, and rows 30..46 all get the
            // same "\quenbar\e-dba\" text.
            m_txt << (r == 28 ? QStringLiteral("\\quenbar\\e-dba\\backup")
                      : r == 29 ? QStringLiteral("\\quenbar\\e-dba\\demo")
                                : QStringLiteral("\\quenbar\\e-dba\\"));
            m_recl << QString();
        }
    }
    m_copy = {};
}
QString FoldersTable::txt(int row) const { return cell(m_txt, row); }
QString FoldersTable::txtrecl(int row) const { return cell(m_recl, row); }
void FoldersTable::setTxt(int row, const QString& s) { setCell(m_txt, row, s); }
void FoldersTable::setTxtrecl(int row, const QString& s) { setCell(m_recl, row, s); }
void FoldersTable::takeLoadCopy() {
    m_copy = {};
    // Stops at row 26, the drive's row, so the copy has 27 entries per column and not kRows; later
    // rows can be read only from the live table.
    for (int r = 0; r <= 26; ++r) {
        m_copy.folder << plat::trimBlanks(m_txt[r]);
        m_copy.recl << plat::trimBlanks(m_recl[r]);
    }
}
