#pragma once
// Messages, the error-report file, screen metrics and the file primitives.
#include "types.h"

#include <QObject>
#include <QStringList>

int16_t ShowMessage(MessageRecord& m);
// Lines one run's error report holds at most (150 MB); a report that reaches it starts again.
inline constexpr int32_t kMaxErrorReportLines = 999999;
int16_t LogMessage(MessageRecord& m);
void GetScreenMetrics(ScreenMetrics& sm);

int16_t FileMissing(const QString& path);
int16_t DeleteFile(QString& path);
int16_t KillFile(QString& path);
int16_t MakeFolder(const QString& path);
class FileList;
// Notes an opened file, or a note on one not found, in the running list the caller keeps.
int16_t AddToFileList(FileList& list, FileInfo& fi);
// The same for a path alone.
int16_t AddToFileList(FileList& list, const QString& path);

// The one rule for user text stored in a one-byte field: a text the field cannot keep byte
// for byte (Devanagari, say) would come back as question marks, so it is refused before
// anything is written. Says which row or box holds it and returns true when refused.
bool RefuseUnstorableText(const QString& where, const QString& text);
// What the refusal says, or nothing when the field can keep the text.
QString UnstorableTextMessage(const QString& where, const QString& text);
// Why a text can't be stored, naming the characters a record can't keep (the first three) and
// what it keeps: "holds characters that can't be stored ("ő"): a record keeps ...". Accented
// letters are Latin too, so the refusal names the letters rather than saying "Latin".
QString UnstorableWhy(const QString& text);

// The running list of opened files and of notes on files not found and folders not made,
// kept by the application context. The e-books form shows it in its hidden box cmbllen and
// clears it when it unloads.
class FileList : public QObject {
    Q_OBJECT
public:
    QStringList items() const { return m_items; }
    int count() const { return static_cast<int>(m_items.size()); }
    void add(const QString& item);
    void clear();
signals:
    void changed();
private:
    QStringList m_items;
};
