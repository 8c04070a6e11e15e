/*
 * Gives list and map access that yields a shared empty container on mismatch.
 */
#include "platform/cValue.h"

const cValue::List& cValue::list() const
{
    static const List empty;
    return isList() ? std::get<List>(v) : empty;
}

const cValue::Map& cValue::map() const
{
    static const Map empty;
    return isMap() ? std::get<Map>(v) : empty;
}
