#pragma once
// Check boxes whose captions are longer than their designed width take a smaller type, all
// of them the same, down to 7 points, so that names such as "present participle" show whole.
#include <QCheckBox>
#include <QList>

inline void fitCaptions(const QList<QCheckBox*>& boxes, double points) {
    double size = points;
    for (QCheckBox* box : boxes) {
        QFont f = box->font();
        f.setPointSizeF(size);
        box->setFont(f);
        while (box->sizeHint().width() > box->width() && size > 7) {
            size -= 0.5;
            f.setPointSizeF(size);
            box->setFont(f);
        }
    }
    for (QCheckBox* box : boxes) {
        QFont f = box->font();
        f.setPointSizeF(size);
        box->setFont(f);
    }
}
