#pragma once
// The count field of a counted record file's record 1, as the record's decoded form holds it.
// Writers set it as before (`r.Count = n`); the record's own encode and decode (Owner) reach
// its value, and nothing else does: a reader takes a count only from plat::readHeader, which
// checks it against the file, so the compiler finds any reader that would take it raw.
namespace plat {

template <typename T, typename Owner>
class WrittenCount {
public:
    constexpr WrittenCount() = default;
    WrittenCount& operator=(T value) {
        m_value = value;
        return *this;
    }

private:
    friend Owner;
    T m_value{};
};

} // namespace plat
