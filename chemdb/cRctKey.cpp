/*
 * Orders two portions by state, then identifier, so that either argument order gives the same pair
 * key.
 */
#include "chemdb/cRctKey.h"

namespace {

int rank(int state)
{
    switch (state) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    case 3:
        return 3;
    default:
        return -1;
    }
}

} // namespace

bool cRctKey::before(std::string_view a, int sa, std::string_view b, int sb)
{
    const int ra = rank(sa);
    const int rb = rank(sb);
    // One unranked state sends the whole comparison to the identifiers; equal identifiers count as
    // before.
    if (ra < 0 || rb < 0 || ra == rb)
        return a <= b;
    return ra < rb;
}

std::string cRctKey::pair(std::string_view a, int sa, std::string_view b, int sb)
{
    const bool aFirst = before(a, sa, b, sb);
    std::string key(aFirst ? a : b);
    key += '_';
    key += aFirst ? b : a;
    return key;
}
