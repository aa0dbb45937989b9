#include "widgettools.h"

#include <gtest/gtest.h>

void choose(QComboBox* box, const QString& entry) {
    ASSERT_NE(box, nullptr);
    const int i = box->findText(entry);
    ASSERT_GE(i, 0) << entry.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
}

QStringList itemsOf(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}
