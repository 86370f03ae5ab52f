#pragma once

namespace tallyvex::testing {

// Keys typed into a field, and the text it then shows.
struct Typing
{
    const char* name;
    int mode;
    const char* field;
    const char* start; // typed over the whole text first
    const char* keys;
    int selectFrom; // -1: no selection before the keys
    const char* shown;
};

} // namespace tallyvex::testing
