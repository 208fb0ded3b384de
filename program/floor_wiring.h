// How the floors meet. A floor calls the one above it only through a table
// of routines that the floor above fills; here every table is filled, in
// one place, floor by floor. The program does it first thing, and so does
// every test or tool that runs the whole game. Until it is done each such
// call does nothing.
#pragma once

void wire_the_floors();
