#pragma once

// Which code points a person can see for themselves in a line of text.

namespace tallyvex {

// Whether `character` draws as a visible mark of its own: a letter, mark, number, punctuation
// or symbol. Not so: the space and every other separator (line and paragraph separators,
// no-break and thin spaces), control and format characters (the soft hyphen, zero-width spaces
// and joiners, the byte order mark), private use, noncharacters, surrogates, unassigned code
// points, and the few characters fonts draw as nothing.
bool ShowsAsItself(char32_t character);

} // namespace tallyvex
