#pragma once
// The four shipped tables, read from the source tree, and a headless lab that loads them as the
// application does.

#include "support/Lab.h"

#include <fstream>
#include <sstream>
#include <string>

/// The bytes of one shipped table ("cdb.csv", ...), "" when it cannot be read.
inline std::string shippedTable(const std::string& name)
{
    std::ifstream in(std::string(KOLBRIN_SOURCE_DIR) + "/CSV/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShippedLab : public Lab {
public:
    explicit ShippedLab(std::uint64_t seed = 42)
        : Lab(seed, shippedTable("cdb.csv"), shippedTable("rdb.csv"), shippedTable("odb.csv"),
            shippedTable("ordb.csv"))
    {
    }
};
