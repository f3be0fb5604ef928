#include "support/RowName.h"

#include <cctype>

std::string testNameOf(std::string_view label)
{
    std::string name;
    bool wordStarts = true;
    for (const char c : label) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'') // "week's" is one word
            continue;
        if (!std::isalnum(byte) && c != '_') {
            wordStarts = true;
            continue;
        }
        name += wordStarts ? static_cast<char>(std::toupper(byte)) : c;
        wordStarts = false;
    }
    return name;
}
