#pragma once
// The artwork file of a catalogue row, relative to the art root: the one place that turns the
// catalogue's file name into the path the art cache reads.

#include "chemdb/cVesselType.h"

#include <QString>

#include <string_view>

/// The row's artwork file ("vessels/Beaker1.svg"); "" for none or no row.
inline QString catalogueArt(const cVesselType* row)
{
    const std::string_view art = row ? row->art : std::string_view();
    return QString::fromUtf8(art.data(), static_cast<qsizetype>(art.size()));
}

/// The catalogue's artwork file for the view kind ("iTube" -> "apparatus/Tube.svg"); "" for none.
inline QString artFileOf(std::string_view kind)
{
    return catalogueArt(apparatusKind(kind));
}
