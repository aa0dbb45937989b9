#pragma once
// Our rich-text reader and writer for the documents window: groups, paragraphs and their
// alignment, bold, italic, underline, struck text, fonts, sizes, colours, \'hh bytes of the
// document's code page and \uN characters. Pictures, tables and other embedded objects are
// skipped; their text, where they have one, is kept.
#include <QByteArray>
#include <QTextDocument>

// Replaces doc's content; false (doc untouched) when the bytes are not rich text.
bool readRtf(const QByteArray& bytes, QTextDocument& doc);
// Rich text that readRtf reads back to the same text and character looks.
QByteArray writeRtf(const QTextDocument& doc);

// A document file by its content and ending: rich text, HTML (.htm, .html) or plain text.
// Word-processor and spreadsheet files without a reader here (.doc, .docx, .xls, .xlsx, ...)
// and binary files give false, as do a missing and an empty file; doc is then untouched and
// `why`, when given, says why in a user's words.
bool LoadDocumentFile(const QString& windowsPath, QTextDocument& doc, QString* why = nullptr);
