#pragma once
// The artwork file of an apparatus view kind, as the catalogue names it.

#include "chemdb/cVesselType.h"

#include <QString>

#include <string_view>

/// The catalogue's artwork file for the view kind ("iTube" -> "apparatus/Tube.svg"); "" for none.
inline QString artFileOf(std::string_view kind)
{
    const cVesselType* row = apparatusKind(kind);
    const std::string_view art = row ? row->art : std::string_view();
    return QString::fromUtf8(art.data(), static_cast<qsizetype>(art.size()));
}
