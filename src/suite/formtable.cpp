/*
 * Three maps keyed by form number share no entries: format targets are held by value, heading
 * boxes as plain pointers that must be unbound before their box dies, and screens as QPointers
 * that turn null by themselves.
 */
#include "formtable.h"

void FormTable::setFormat(int32_t formNo, FormatTarget target) { m_formats[formNo] = std::move(target); }

void FormTable::removeFormat(int32_t formNo) { m_formats.erase(formNo); }

std::optional<FormatTarget> FormTable::format(int32_t formNo) const {
    const auto it = m_formats.find(formNo);
    if (it == m_formats.end()) return std::nullopt;
    return it->second;
}

void FormTable::bindTitle(int32_t formNo, TitleBox* box) { m_titles[formNo] = box; }

// The search goes by box, not by key, so one box bound under several numbers loses all its
// entries.
void FormTable::unbindTitle(TitleBox* box) {
    std::erase_if(m_titles, [box](const auto& e) { return e.second == box; });
}

TitleBox* FormTable::title(int32_t formNo) const {
    const auto it = m_titles.find(formNo);
    return it == m_titles.end() ? nullptr : it->second;
}

void FormTable::bindScreen(int32_t formNo, QObject* screen) { m_screens[formNo] = screen; }

QObject* FormTable::screen(int32_t formNo) const {
    const auto it = m_screens.find(formNo);
    return it == m_screens.end() ? nullptr : it->second.data();
}
