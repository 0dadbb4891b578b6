#pragma once

class Sandbox;

/// Adds to the package, for every table, a file with one row in which each cell is the number of its column, from 1,
/// so that a field shows which column filled it. A boolean cell is 1, a list cell such as column 5 is "5_50".
/// Tables that the game ships no file for get "<row type>.txt".
void addNumberedTables(const Sandbox& sandbox);
