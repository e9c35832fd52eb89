// The arena game: boots the framework from the boot scene on the headless player.
#include "apps/arena/ArenaMain.h"

int main(int argc, char** argv) { return Arena::ArenaMain(argc, argv); }
