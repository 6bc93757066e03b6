#pragma once
// Loaders of the squadron, country, map and dogfight tables from "ZEV_Squadron.txt",
// "ZEV_Countries.txt", "ZEV_Maps.txt" and "ZEV_DF.txt" in the program's folder. A missing
// file leaves its table empty without a message; a faulty line is logged under the
// loader's name and ends the reading, the rows read so far stay.
#include "services/reference/ReferenceTables.h"

struct AppPaths;
class ErrorLog;

// SquadronTable: consecutive lines with the same country name (column 2) form one record.
// The sixth column, the tooltip, runs to the end of the line, commas included.
void LoadRegiments(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log);
// CountryTable. Returns true when at least one complete line was read: the flight pop-up's
// "Change Aircraft" needs this (CountriesRead).
bool LoadAC(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log);
// True when the tables the aircraft chooser needs were loaded: the countries file had a
// complete line and the aircraft and squadron tables have rows. The flight pop-up offers
// "Change Aircraft" only then.
bool ChangeAircraftOffered(const ReferenceTables& tables);
void LoadMaps(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log);
// Empties and refills DogfightTable, every row in the reserve pool ("R").
void ReadDogFight(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log);
