#pragma once
// The table files the tables window shows, read as text: comma-separated (.csv, quotes as
// spreadsheets write them) or tab-separated (.tsv, .tbl, and our own blank table blanktbl.xls).
// A spreadsheet's binary workbook has no reader here.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

using TableRows = QList<QStringList>;

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark dropped), else Windows-1252.
QString decodeDocumentText(const QByteArray& bytes);

TableRows parseCsv(const QString& text);
TableRows parseTabbed(const QString& text);

// The rows of a table file by its ending; nullopt for a kind without a reader, a binary file or
// one that cannot be read.
std::optional<TableRows> ReadTableFile(const QString& windowsPath);
