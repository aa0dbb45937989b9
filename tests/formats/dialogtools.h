#pragma once
// Choosing an entry in a FORMAT dialog's list as a user would.
#include "formats/formatdialog.h"

#include <gtest/gtest.h>

inline void choose(FormatDialog* f, int list, const QString& entry) {
    QComboBox* box = f->cmb[list];
    const int i = box->findText(entry);
    ASSERT_GE(i, 0) << entry.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
}

inline QStringList itemsOf(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}
