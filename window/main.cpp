// Kalvo 2: the notebook window and the game behind it (RunGame.h).

#include "RunGame.h"

int main(int argc, char* argv[]) { return kalvo::runGame(argc, argv); }
