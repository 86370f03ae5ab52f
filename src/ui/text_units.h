#pragma once

// The controls count a text's characters, code points; the toolkit's texts count UTF-16 units,
// two for a character beyond the Basic Multilingual Plane.

#include <cstddef>
#include <QString>

namespace tallyvex::ui {

// The code points of `text`: a surrogate pair is one.
inline std::size_t CodePoints(const QString& text)
{
    std::size_t count = 0;
    for (const QChar unit : text)
        count += unit.isLowSurrogate() ? 0 : 1;
    return count;
}

// Where character `position` (0 first) of `text` starts, in UTF-16 units; the text's length
// where it has no such character.
inline qsizetype UnitOfCharacter(const QString& text, std::size_t position)
{
    qsizetype unit = 0;
    for (std::size_t i = 0; i < position && unit < text.size(); ++i)
        unit += text.at(unit).isHighSurrogate() && unit + 1 < text.size() ? 2 : 1;
    return unit;
}

} // namespace tallyvex::ui
