#pragma once
// A selection box of the e-books form (class, subject, lesson, question menu, question
// number) as the box fillers see it.
#include <QString>
#include <QStringList>

inline constexpr const char* kAddRemove = "Add/Remove";

// One selection box: its entries and the chosen one. A sorted box gives an added entry its
// place by text.
class BookBox {
public:
    virtual ~BookBox() = default;
    virtual QStringList items() const = 0;
    virtual QString text() const = 0;
    virtual void addItem(const QString& text) = 0;
    virtual void removeItem(int index) = 0;
    virtual void clear() = 0;
    virtual void setEnabled(bool enabled) = 0;
    int count() const { return int(items().size()); }
};
