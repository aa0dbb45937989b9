#pragma once
// The table files the tables window shows, read as text: comma-separated (.csv, quotes as
// spreadsheets write them) or tab-separated (.tsv, .tbl, and our own blank table blanktbl.xls).
// A spreadsheet's binary workbook has no reader here, and says so.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

using TableRows = QList<QStringList>;

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark dropped), else Windows-1252.
QString decodeDocumentText(const QByteArray& bytes);

TableRows parseCsv(const QString& text);
TableRows parseTabbed(const QString& text);

// What reading a table file gave: its rows, or why there are none.
struct TableFile {
    enum class Result { Read, Missing, NotText, Empty, Damaged, Unreadable };
    Result result = Result::Missing;
    TableRows rows;
    QString why;  // Empty, Damaged, Unreadable: what went wrong
};
// The rows of a table file by its ending. A kind without a reader (.xlsx, .doc) or a spreadsheet's
// own workbook, whatever its ending, is NotText; an empty file is Empty; a text table holding
// NUL bytes, which no text has, is Damaged; one that cannot be opened is Unreadable.
TableFile ReadTableFile(const QString& windowsPath);
// The message box text for a table file that could not be shown, name as the list shows it.
QString TableFileMessage(const TableFile& file, const QString& name);
