#pragma once

// Names a table's cases after their rows' descriptions, as GoogleTest takes them: letters and
// digits, the rest "_".

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace tallyvex::testing {

struct NamedAfterDescription
{
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    }
};

} // namespace tallyvex::testing
