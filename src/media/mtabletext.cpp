#include "mtabletext.h"

#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

QString decodeDocumentText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return plat::fromAnsi(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

namespace {
// Line ends of any platform; a last empty line is no row.
QStringList lines(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList out = t.split(QLatin1Char('\n'));
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}
} // namespace

TableRows parseTabbed(const QString& text) {
    TableRows rows;
    for (const QString& line : lines(text)) rows << line.split(QLatin1Char('\t'));
    return rows;
}

TableRows parseCsv(const QString& text) {
    TableRows rows;
    QStringList row;
    QString cell;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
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
    if (any || quoted || !cell.isEmpty() || !row.isEmpty()) {
        row << cell;
        rows << row;
    }
    return rows;
}

std::optional<TableRows> ReadTableFile(const QString& windowsPath) {
    const plat::HostPath hp = plat::resolve(windowsPath);
    if (!hp.ok) return std::nullopt;
    const QString suffix = QFileInfo(hp.path).suffix().toLower();
    const bool csv = suffix == QLatin1String("csv");
    const bool tabbed = suffix == QLatin1String("tsv") || suffix == QLatin1String("tbl") || suffix == QLatin1String("xls") ||
                        suffix == QLatin1String("txt");
    if (!csv && !tabbed) return std::nullopt;
    QFile f;
    if (!plat::openRegularFile(f, hp.path, QIODevice::ReadOnly, nullptr)) return std::nullopt;
    const QByteArray bytes = f.readAll();
    // A workbook saved by a spreadsheet program is binary; only text tables are read.
    if (bytes.isEmpty() || bytes.contains('\0')) return std::nullopt;
    const QString text = decodeDocumentText(bytes);
    return csv ? parseCsv(text) : parseTabbed(text);
}
