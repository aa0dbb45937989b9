#pragma once
// Messages, the error-report file, screen metrics and the file primitives.
#include "types.h"

#include <QObject>
#include <QStringList>
#include <functional>

int16_t ShowMessage(MessageRecord& m);
int16_t LogMessage(MessageRecord& m);
void GetScreenMetrics(ScreenMetrics& sm);

int16_t FileMissing(const QString& path);
int16_t DeleteFile(QString& path);
int16_t KillFile(QString& path);
int16_t MakeFolder(const QString& path);
int16_t AddToFileList(FileInfo& fi);

// The running list of opened files and of notes on files not found and folders not made.
// The e-books form shows it in its hidden box cmbllen and clears it when it unloads.
class FileList : public QObject {
    Q_OBJECT
public:
    static FileList& instance();
    QStringList items() const { return m_items; }
    int count() const { return static_cast<int>(m_items.size()); }
    void add(const QString& item);
    void clear();
    // Called before each addition; the e-books form uses it to be loaded when the list is reached.
    void setOnReach(std::function<void()> f) { m_onReach = std::move(f); }
    void reach() { if (m_onReach) m_onReach(); }
signals:
    void changed();
private:
    QStringList m_items;
    std::function<void()> m_onReach;
};
