// The build's step that makes the delivered database files ahead, from the
// delivered scripts, so that a first start copies them instead of running
// the scripts (platform/data/install.h, deliveredDir):
//   zk_make_delivered SCRIPTS FOLDER
#include "platform/data/install.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zk_make_delivered SCRIPTS FOLDER\n";
        return 2;
    }
    try {
        zk::data::buildDelivered(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "zk_make_delivered: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
