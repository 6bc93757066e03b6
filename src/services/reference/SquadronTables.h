#pragma once
// Loaders of the squadron, country, map and dogfight tables from "ZEV_Squadron.txt",
// "ZEV_Countries.txt", "ZEV_Maps.txt" and "ZEV_DF.txt" in the program's folder. A missing
// file leaves its table empty without a message; a faulty line is logged under the
// loader's name and ends the reading, the rows read so far stay.
#include "services/reference/ReferenceTables.h"

struct AppPaths;
class ErrorLog;

// SquadronTable: consecutive lines with the same country name (column 2) form one record.
void LoadRegiments(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log);
// CountryTable. Returns true when at least one complete line was read: the flight pop-up's
// "Change Aircraft" is shown exactly then.
bool LoadAC(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log);
void LoadMaps(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log);
// Empties and refills DogfightTable, every row in the reserve pool ("R").
void ReadDogFight(ReferenceTables& tables, const AppPaths& paths, ErrorLog& log);
