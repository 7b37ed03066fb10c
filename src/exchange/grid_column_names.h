#pragma once

#include "channel_csv_header.h"

#include <QString>

namespace k39 {

// The channel grid's column that a list's column fills, as the grid's header names it
// ("Duplex" and "Offset" fill "Tx Frequency"): what the user sees when rows are pasted.
QString gridColumnFilledBy(csvheader::Role role);

// Renames the map's columns to the grid's, so that every message of a paste names them so.
void nameColumnsAsTheGrid(csvheader::ColumnMap& map);

} // namespace k39
