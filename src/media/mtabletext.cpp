/*
 * Turns a table file's bytes into rows of text cells, or into a reason why there are none.
 * ReadTableFile narrows down step by step: the path, the ending, the opening, then the bytes
 * themselves. Only what passes is decoded and handed to the comma or tab parser. TableFileMessage
 * later words the outcome for the user. Nothing is kept between calls, so everything a caller
 * learns travels in the returned TableFile.
 */
#include "mtabletext.h"

#include "platform/drivepaths.h"
#include "platform/libraryfile.h"
#include "platform/recordfile.h"
#include "platform/textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

QString decodeDocumentText(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end count as an error, so such bytes take the
    // fallback too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding runs on conversion to QString, so hasError means something only after this
    // line.
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return plat::fromAnsi(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

namespace {
// Line ends of any platform; a last empty line is no row.
QStringList lines(const QString& text) {
    QString t = text;
    // The pair goes first: with lone \r replaced before it, "a\r\nb" would gain an empty line in
    // the middle.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList out = t.split(QLatin1Char('\n'));
    // Just one is dropped: "a\n\n" still gives "a" and an empty line, while empty text gives no
    // lines.
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}
} // namespace

TableRows parseTabbed(const QString& text) {
    TableRows rows;
    // Quotes are ordinary characters here, and rows may differ in length; an empty line becomes a
    // row of one empty cell.
    for (const QString& line : lines(text)) rows << line.split(QLatin1Char('\t'));
    return rows;
}

TableRows parseCsv(const QString& text) {
    TableRows rows;
    QStringList row;
    QString cell;
    // any tells that the current line has begun, even when its cells are still empty.
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                // A doubled quote stands for one and the cell stays open: "a ""b""" in quotes
                // reads as a "b".
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Commas and line ends inside quotes belong to the cell, so one row may span
                // several lines.
                cell += c;
            }
            continue;
        }
        any = true;
        if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << cell;
            cell.clear();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            any = false;
        } else {
            cell += c;
        }
    }
    // Ends a last line that has no line end: "a," gives "a" and an empty cell, while "a\n" adds no
    // second row.
    if (any || quoted || !cell.isEmpty() || !row.isEmpty()) {
        row << cell;
        rows << row;
    }
    return rows;
}

TableFile ReadTableFile(const QString& windowsPath) {
    TableFile out;
    const plat::LibraryFile file(windowsPath);
    // What stands where the table should be is said as such, never as a table not found.
    if (!file.refusal().isEmpty()) {
        out.result = TableFile::Result::Unreadable;
        out.why = file.refusal();
        return out;
    }
    if (!file.isFile()) return out;
    const plat::HostPath hp{true, file.libraryPath(), {}};
    const QString suffix = QFileInfo(hp.path).suffix().toLower();
    const bool csv = suffix == QLatin1String("csv");
    const bool tabbed = suffix == QLatin1String("tsv") || suffix == QLatin1String("tbl") || suffix == QLatin1String("xls") ||
                        suffix == QLatin1String("txt");
    // The result is set ahead of each check, so an early return already carries the right outcome.
    out.result = TableFile::Result::NotText;
    if (!csv && !tabbed) return out;
    QFile f;
    out.result = TableFile::Result::Unreadable;
    // Only a regular file: a pipe at the path would hold the window for ever.
    if (!plat::openRegularFile(f, hp.path, QIODevice::ReadOnly, &out.why)) return out;
    const QByteArray bytes = f.readAll();
    if (bytes.isEmpty()) {
        out.result = TableFile::Result::Empty;
        out.why = QStringLiteral("the file is empty");
        return out;
    }
    // A workbook saved by a spreadsheet program (a compound file, a zip of parts, or any binary
    // .xls) is no text table; bytes that no text holds in a text table's file are damage.
    // A spreadsheet's "Unicode text" is UTF-16 with its byte-order mark: text, NULs and all.
    const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    const bool binary = !utf16 && bytes.contains('\0');
    // These signatures count under any ending and are tested before damage; otherwise a zip named
    // .csv would be reported as damaged for its NULs.
    if (bytes.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) || bytes.startsWith("PK\x03\x04") ||
        (binary && suffix == QLatin1String("xls"))) {
        out.result = TableFile::Result::NotText;
        return out;
    }
    if (binary) {
        out.result = TableFile::Result::Damaged;
        out.why = QStringLiteral("the file is damaged: it holds NUL bytes, which no text table holds");
        return out;
    }
    QString text;
    if (utf16) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        // The two mark bytes only choose the byte order: FF FE 41 00 becomes "A".
        text = decoder.decode(bytes.mid(2));
    } else {
        text = decodeDocumentText(bytes);
    }
    out.rows = csv ? parseCsv(text) : parseTabbed(text);
    // Read does not promise rows: a file holding just a byte-order mark gives none.
    out.result = TableFile::Result::Read;
    return out;
}

QString TableFileMessage(const TableFile& file, const QString& name) {
    switch (file.result) {
    case TableFile::Result::Read: return {};
    case TableFile::Result::Missing: return QStringLiteral("File Not Found ( ") + name + QStringLiteral(" )");
    case TableFile::Result::NotText:
        return QStringLiteral("Can Not Read As A Table ( ") + name +
               QStringLiteral(" ): only text tables are read: comma-separated .csv, or tab-separated .tsv, .tbl, .txt "
                              "and .xls saved as text");
    case TableFile::Result::Empty:
    case TableFile::Result::Damaged:
    case TableFile::Result::Unreadable:
        return QStringLiteral("Can Not Read As A Table ( ") + name + QStringLiteral(" ): ") + file.why;
    }
    return {};
}
