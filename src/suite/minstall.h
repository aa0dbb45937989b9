#pragma once
// The installed data a fresh drives root needs before the suite first starts: the folders
// under C:\quenbar that the program writes into, and the settings file lumq1620.dat with
// every record at its starting text and look. Run by kolvatra-setup; safe to run again,
// since it only adds what is missing and never changes an existing file.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The folders made when missing (Windows paths, parents first).
QStringList InstalledFolders();

// Number of records the fresh settings file holds (the last title record is 123).
inline constexpr int kSettingsRecords = 123;
// Record 96 holds the 13 book subjects' names, 15 characters each, numbered as the subject
// files are ("01. English" ... "13. Messages"); the e-books form finds a book's subject there.
inline constexpr int kSubjectNamesRecord = 96;
inline constexpr int kSubjectNameWidth = 15;
QString DefaultSubjectNames();

// The starting records of the settings file: record n at index n - 1, as they lie on disk.
QList<QByteArray> InitialSettingsRecords();

struct InstallReport {
    bool ok = true;
    QStringList made;      // folders and files made now
    QStringList kept;      // files that were already there
    QStringList problems;  // what could not be made, and why
};
// Makes what is missing under the current drives root.
InstallReport InstallData();

// What is said when the settings file is missing: `headline`, and, when the data folder itself
// was never prepared, where it was looked for and that kolvatra-setup prepares it.
QString MissingSettingsMessage(const QString& headline = QStringLiteral("Master File Not Found"));
