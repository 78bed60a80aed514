// ZKLagerInventering: the stock-inventory edition of the administration
// suite. Usage: zklagerinventering [--drive-c DIR]
#include "gui/program.h"

int main(int argc, char** argv) { return zk::gui::runProgram(argc, argv); }
