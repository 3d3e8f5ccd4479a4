/*
 * Hands the command line to RunMain and returns its exit code.
 */
#include "app/lib/RunwayApp.h"

int main(int argc, char** argv) { return runway::RunMain(argc, argv); }
